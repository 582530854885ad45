// Main window: the Participants tab.
#include "app/feuille.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/styles.h"
#include "competition/grille_participants.h"
#include "data/etat.h"

#include <QScrollBar>
#include <QStandardItemModel>

using namespace GrilleParticipants;

void Feuille::connecterParticipants()
{
    connect(ui->mainTabParticipantsDeleteToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsDeleteToolButtonSlot);
    connect(ui->mainTabParticipantsSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsSaveToolButtonSlot);
}

void Feuille::participantsAfficherTableViewSlot()
{
    QTableView *vue = ui->mainTabParticipantsTableView;
    disconnect(vue, nullptr, this, nullptr);

    auto *modele = new QStandardItemModel(this);
    remplir(*modele, etat().participants);
    remplacerModele(vue, modele);
    vue->horizontalHeader()->setSectionsMovable(true);
    vue->setColumnHidden(ColIndex, true);

    ajusterColonnes(vue, ColNom);

    connect(vue, &QTableView::clicked, this, &Feuille::mainTabParticipantsTableViewClickedSlot);
    connect(modele, &QStandardItemModel::dataChanged, this, &Feuille::participantsTableViewDataChangedSlot);
    connect(modele, &QStandardItemModel::layoutChanged, this, &Feuille::participantsTableViewLayoutChangedSlot);
    vue->setStyleSheet(styleTableaux());
}

void Feuille::participantsTableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui->mainTabParticipantsTableView->model());
    if (modele && topLeft.isValid())
        ecrireModification(*modele, topLeft.row(), topLeft.column(), etat().participants);
}

void Feuille::mainTabParticipantsTableViewClickedSlot(const QModelIndex &modelIndex)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui->mainTabParticipantsTableView->model());
    // Focus leaves the cell so that the next click on it is again a fresh click.
    if (modele && basculer(*modele, modelIndex, etat().participants))
        ui->mainTabParticipantsSaveToolButton->setFocus(Qt::OtherFocusReason);
}

void Feuille::participantsTableViewLayoutChangedSlot()
{
    QTableView *vue = ui->mainTabParticipantsTableView;
    const QModelIndexList selection = vue->selectionModel() ? vue->selectionModel()->selectedIndexes()
                                                            : QModelIndexList();
    if (selection.size() > 1)
        vue->scrollTo(selection.first(), QAbstractItemView::EnsureVisible);
}

void Feuille::mainTabParticipantsDeleteToolButtonSlot()
{
    QTableView *vue = ui->mainTabParticipantsTableView;
    auto *modele = qobject_cast<QStandardItemModel *>(vue->model());
    if (!modele || !vue->selectionModel() || !vue->currentIndex().isValid())
        return;
    const int ligne = vue->currentIndex().row();
    const int k = indexDeLigne(*modele, ligne);
    QVector<Participant> &participants = etat().participants;
    if (k < 0 || k >= participants.size())
        return;
    participants.remove(k);
    participantsAfficherTableViewSlot();
    vue->setCurrentIndex(vue->model()->index(ligne, ColIndex));
}

void Feuille::mainTabParticipantsSaveToolButtonSlot()
{
    if (!nommerCoupeSiBesoin())
        return;
    enregistrerXmlCoupeDesOrvik(etat().fichierCoupe, false);
    // The grid is rebuilt at once, so the list may take the file's order here.
    trierParticipants(etat().participants, triParticipantsChoisi());
    participantsAfficherTableViewSlot();
    montrerSaveOk(ui->mainTabParticipantsSaveToolButton, &Feuille::mainTabParticipantsSaveOkSlot);
}

void Feuille::mainTabParticipantsSaveOkSlot()
{
    ui->mainTabParticipantsSaveToolButton->setIcon(icone(QStringLiteral("save")));
}
