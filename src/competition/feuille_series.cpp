// Main window: the Series tab, "Trier" and "Start".
#include "app/feuille.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/styles.h"
#include "competition/arbre_epreuves.h"
#include "competition/grille_series.h"
#include "competition/series.h"
#include "data/etat.h"

#include <QShortcut>
#include <QStandardItemModel>

using namespace GrilleSeries;

namespace {
QStandardItemModel *modeleDe(QTableView *vue) { return qobject_cast<QStandardItemModel *>(vue->model()); }
}

void Feuille::connecterSeries()
{
    connect(ui->mainTabSeriesCouleurCheckBox, &QCheckBox::clicked, this,
            &Feuille::mainTabSeriesCouleurCheckBoxSlot);
    connect(ui->mainTabSeriesSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabSeriesSaveToolButtonSlot);
    connect(ui->mainTabSeriesStartToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabSeriesStartToolButtonSlot);
    connect(ui->mainTabSeriesTriToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabSeriesTriToolButtonSlot);
    // Tab types series numbers down the column instead of moving the focus.
    auto *tabSeries = new QShortcut(QKeySequence(Qt::Key_Tab), ui->mainTabSeriesTableView, nullptr,
                                    nullptr, Qt::WindowShortcut);
    connect(tabSeries, &QShortcut::activated, this, &Feuille::mainTabSeriesShortcutSlot);
}

void Feuille::seriesAfficherTableViewSlot()
{
    QTableView *vue = ui->mainTabSeriesTableView;
    disconnect(vue, nullptr, this, nullptr);
    auto *modele = new QStandardItemModel(this);
    const EtatCoupe &e = etat();
    remplir(*modele, e.participants, e.couleursSeries, ui->mainTabSeriesCouleurCheckBox->isChecked());
    remplacerModele(vue, modele);
    vue->horizontalHeader()->setSectionsMovable(true);
    vue->setColumnHidden(ColIndex, true);
    vue->resizeColumnsToContents();

    connect(vue, &QTableView::doubleClicked, this, &Feuille::mainTabSeriesTableViewDoubleClickedSlot);
    connect(vue, &QTableView::clicked, this, &Feuille::mainTabSeriesTableViewClickedSlot);
    connect(modele, &QStandardItemModel::dataChanged, this, &Feuille::seriesTableViewDataChangedSlot);
    connect(modele, &QStandardItemModel::layoutChanged, this, &Feuille::seriesTableViewLayoutChangedSlot);
    vue->setStyleSheet(styleTableaux());
    ui->mainTabSeriesSaveToolButton->setFocus(Qt::OtherFocusReason);
}

void Feuille::seriesTableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &)
{
    if (QStandardItemModel *modele = modeleDe(ui->mainTabSeriesTableView))
        ecrireSerie(*modele, topLeft, etat().participants);
}

void Feuille::mainTabSeriesTableViewClickedSlot(const QModelIndex &modelIndex)
{
    if (QStandardItemModel *modele = modeleDe(ui->mainTabSeriesTableView))
        cliquer(*modele, modelIndex, etat().participants);
    // The series number column keeps the focus so that the number can be typed.
    if (modelIndex.column() != ColSerie)
        ui->mainTabSeriesSaveToolButton->setFocus(Qt::OtherFocusReason);
}

void Feuille::mainTabSeriesTableViewDoubleClickedSlot(const QModelIndex &modelIndex)
{
    QStandardItemModel *modele = modeleDe(ui->mainTabSeriesTableView);
    const int colonne = modelIndex.column();
    if (!modele || colonne <= ColSerie || (colonne >= Col24GHz && colonne <= ColFrequence3))
        return;
    const QVector<Participant> &participants = etat().participants;
    const int k = indexDeLigne(*modele, modelIndex.row());
    if (k < 0 || k >= participants.size())
        return;
    const QString numero = QString::number(participants.at(k).Orvik);
    ui->mainTabWidget->setCurrentWidget(ui->mainTabParticipants);
    QTableView *grille = ui->mainTabParticipantsTableView;
    for (int ligne = 0; ligne < participants.size(); ++ligne) {
        if (grille->model()->index(ligne, 1).data().toString() != numero)
            continue;
        grille->setCurrentIndex(grille->model()->index(ligne, 0));
        const QModelIndexList choisis = grille->selectionModel()->selectedIndexes();
        if (choisis.size() > 1)
            grille->scrollTo(choisis.first(), QAbstractItemView::EnsureVisible);
    }
}

void Feuille::mainTabSeriesShortcutSlot()
{
    QTableView *vue = ui->mainTabSeriesTableView;
    const QModelIndex courant = vue->currentIndex();
    if (!courant.isValid())
        return;
    vue->setCurrentIndex(vue->model()->index(courant.row() + 1, ColSerie));
    vue->setFocus();
}

void Feuille::seriesTableViewLayoutChangedSlot()
{
    ui->mainTabSeriesSaveToolButton->setFocus();
    ui->mainTabSeriesTableView->clearSelection();
}

void Feuille::mainTabSeriesSaveToolButtonSlot()
{
    if (!nommerCoupeSiBesoin())
        return;
    enregistrerXmlCoupeDesOrvik(etat().fichierCoupe, false);
    // The grid is rebuilt at once, so the list may take the file's order here.
    trierParticipants(etat().participants, triParticipantsChoisi());
    seriesAfficherTableViewSlot();
    montrerSaveOk(ui->mainTabSeriesSaveToolButton, &Feuille::mainTabSeriesSaveOkSlot);
}

void Feuille::mainTabSeriesSaveOkSlot()
{
    ui->mainTabSeriesSaveToolButton->setIcon(icone(QStringLiteral("save")));
}

void Feuille::mainTabSeriesCouleurCheckBoxSlot() { seriesAfficherTableViewSlot(); }

void Feuille::mainTabSeriesTriToolButtonSlot()
{
    trierEtNumeroter(etat().participants);
    seriesAfficherTableViewSlot();
}

void Feuille::mainTabSeriesStartToolButtonSlot()
{
    EtatCoupe &e = etat();
    if (e.participants.isEmpty())
        return;
    if (BoiteQuestion::demander(this, QStringLiteral("Attention : les données de la coupe actuelle "
                                                     "seront écrasées ; voulez-vous continuer ?"))
        == BoiteQuestion::Reponse::Non)
        return;
    arreterCreneauEnCours();
    e.epreuves = epreuvesDeDepart(e.participants);
    seriesAfficherTableViewSlot();
    mainTabEpreuvesMainTreeViewAfficherSlot();
    ui->mainTabWidget->setCurrentWidget(ui->mainTabEpreuves);
    ouvrirElementArbre(ArbreEpreuves::indexSerie(*modeleArbre, 0, 0));
}
