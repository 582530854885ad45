// Main window: the Participants tab.
#include "app/feuille.h"
#include "competition/feuille_participants.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/outils_vues.h"
#include "app/styles.h"
#include "competition/grille_participants.h"
#include "data/etat.h"

#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>

using namespace GrilleParticipants;

// ---------------------------------------------------------------- the window's side

void Feuille::connecterParticipants()
{
    // The table's own signals are connected anew in participantsAfficherTableViewSlot at each
    // rebuild of the grid; only the buttons are connected here.
    connect(ui->mainTabParticipantsDeleteToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsDeleteToolButtonSlot);
    connect(ui->mainTabParticipantsSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsSaveToolButtonSlot);
}

void Feuille::participantsAfficherTableViewSlot() { participants->participantsAfficherTableViewSlot(); }
void Feuille::participantsTableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &)
{
    participants->participantsTableViewDataChangedSlot(topLeft);
}
void Feuille::mainTabParticipantsTableViewClickedSlot(const QModelIndex &modelIndex)
{
    participants->mainTabParticipantsTableViewClickedSlot(modelIndex);
}
void Feuille::participantsTableViewLayoutChangedSlot() { participants->participantsTableViewLayoutChangedSlot(); }
void Feuille::mainTabParticipantsDeleteToolButtonSlot() { participants->mainTabParticipantsDeleteToolButtonSlot(); }
void Feuille::mainTabParticipantsSaveToolButtonSlot() { participants->mainTabParticipantsSaveToolButtonSlot(); }
void Feuille::mainTabParticipantsSaveOkSlot() { participants->mainTabParticipantsSaveOkSlot(); }

// ---------------------------------------------------------------- the part

FeuilleParticipants::FeuilleParticipants(Ui::feuillemain &ui, QWidget *fenetre) : ui(ui), fenetre(fenetre) {}

bool FeuilleParticipants::enregistrerListe()
{
    // When no name is given, nothing is written and the list keeps its order.
    if (!services.nommerCoupeSiBesoin())
        return false;
    services.enregistrerCoupe();
    // The grid is rebuilt at once, so the list may take the file's order here.
    trierParticipants(etat().participants, services.triParticipantsChoisi());
    return true;
}

void FeuilleParticipants::participantsAfficherTableViewSlot()
{
    QTableView *vue = ui.mainTabParticipantsTableView;
    // Without this, each rebuild would connect the view's clicked signal once more, and a click
    // would run the handler several times.
    disconnect(vue, nullptr, this, nullptr);

    auto *modele = new QStandardItemModel(this);
    remplir(*modele, etat().participants);
    remplacerModele(vue, modele, this);
    vue->horizontalHeader()->setSectionsMovable(true);
    // The hidden column links each row to its place in the list; the delete handler reads it back
    // through indexDeLigne, so moved rows still delete the right participant.
    vue->setColumnHidden(ColIndex, true);

    ajusterColonnes(vue, ColNom);

    connect(vue, &QTableView::clicked, this, &FeuilleParticipants::mainTabParticipantsTableViewClickedSlot);
    // Only the top-left cell of a change is passed on to be written into the list.
    connect(modele, &QStandardItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft) { participantsTableViewDataChangedSlot(topLeft); });
    connect(modele, &QStandardItemModel::layoutChanged, this,
            &FeuilleParticipants::participantsTableViewLayoutChangedSlot);
    vue->setStyleSheet(styleTableaux());
}

void FeuilleParticipants::participantsTableViewDataChangedSlot(const QModelIndex &topLeft)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui.mainTabParticipantsTableView->model());
    // The cast gives null when the view holds another kind of model, and then nothing is written.
    if (modele && topLeft.isValid())
        ecrireModification(*modele, topLeft.row(), topLeft.column(), etat().participants);
}

void FeuilleParticipants::mainTabParticipantsTableViewClickedSlot(const QModelIndex &modelIndex)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui.mainTabParticipantsTableView->model());
    // Focus leaves the cell so that the next click on it is again a fresh click.
    if (modele && basculer(*modele, modelIndex, etat().participants))
        ui.mainTabParticipantsSaveToolButton->setFocus(Qt::OtherFocusReason);
}

void FeuilleParticipants::participantsTableViewLayoutChangedSlot()
{
    QTableView *vue = ui.mainTabParticipantsTableView;
    const QModelIndexList selection = vue->selectionModel() ? vue->selectionModel()->selectedIndexes()
                                                            : QModelIndexList();
    // The scroll happens only when more than one cell is selected; the first selected cell is then
    // brought into view.
    if (selection.size() > 1)
        vue->scrollTo(selection.first(), QAbstractItemView::EnsureVisible);
}

void FeuilleParticipants::mainTabParticipantsDeleteToolButtonSlot()
{
    QTableView *vue = ui.mainTabParticipantsTableView;
    auto *modele = qobject_cast<QStandardItemModel *>(vue->model());
    if (!modele || !vue->selectionModel() || !vue->currentIndex().isValid())
        return;
    const int ligne = vue->currentIndex().row();
    // The participant is found through the hidden column, not the row number; an index outside the
    // list deletes nothing.
    const int k = indexDeLigne(*modele, ligne);
    QVector<Participant> &liste = etat().participants;
    if (k < 0 || k >= liste.size())
        return;
    liste.remove(k);
    participantsAfficherTableViewSlot();
    // The same row number now holds the next participant. After the last row is deleted, the index
    // is invalid and no row is current.
    vue->setCurrentIndex(vue->model()->index(ligne, ColIndex));
}

void FeuilleParticipants::mainTabParticipantsSaveToolButtonSlot()
{
    if (!enregistrerListe())
        return;
    // The grid is rebuilt so that it shows the list in the order it took after the write.
    participantsAfficherTableViewSlot();
    ui.mainTabParticipantsSaveToolButton->setIcon(icone(QStringLiteral("saveok")));
    // The save icon comes back one second later.
    QTimer::singleShot(1000, this, &FeuilleParticipants::mainTabParticipantsSaveOkSlot);
}

void FeuilleParticipants::mainTabParticipantsSaveOkSlot()
{
    ui.mainTabParticipantsSaveToolButton->setIcon(icone(QStringLiteral("save")));
}
