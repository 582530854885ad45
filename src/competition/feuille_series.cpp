// Main window: the Series tab, "Trier" and "Start".
#include "app/feuille.h"
#include "competition/feuille_participants.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/outils_vues.h"
#include "app/styles.h"
#include "competition/arbre_epreuves.h"
#include "competition/grille_series.h"
#include "competition/series.h"
#include "data/etat.h"

#include <QShortcut>
#include <QStandardItemModel>
#include <QTimer>

using namespace GrilleSeries;

namespace {
// Yields null when the view has no model or its model is not a QStandardItemModel; every caller
// tests the result before touching the grid.
QStandardItemModel *modeleDe(QTableView *vue) { return qobject_cast<QStandardItemModel *>(vue->model()); }
}

// ---------------------------------------------------------------- the window's side

void Feuille::connecterSeries()
{
    // Each connect here is a plain connection, so calling this method a second time would run
    // every slot twice per signal.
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
    // The shortcut belongs to the table view but has window context, so Tab triggers it anywhere
    // in the active window, not only while the table has focus.
    connect(tabSeries, &QShortcut::activated, this, &Feuille::mainTabSeriesShortcutSlot);

    // The Start button emits these three in turn: stop the running slot, redraw the events tree,
    // then open series 0 of event 0.
    connect(participants, &FeuilleParticipants::creneauAArreter, this, &Feuille::arreterCreneauEnCours);
    connect(participants, &FeuilleParticipants::arbreAAfficher, this,
            &Feuille::mainTabEpreuvesMainTreeViewAfficherSlot);
    connect(participants, &FeuilleParticipants::serieAOuvrir, this, &Feuille::ouvrirSerieArbre);
}

// The window-side slots below only forward to the participants part, which holds the logic and the
// shared state access.
void Feuille::seriesAfficherTableViewSlot() { participants->seriesAfficherTableViewSlot(); }
void Feuille::seriesTableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &)
{
    participants->seriesTableViewDataChangedSlot(topLeft);
}
void Feuille::mainTabSeriesTableViewClickedSlot(const QModelIndex &modelIndex)
{
    participants->mainTabSeriesTableViewClickedSlot(modelIndex);
}
void Feuille::mainTabSeriesTableViewDoubleClickedSlot(const QModelIndex &modelIndex)
{
    participants->mainTabSeriesTableViewDoubleClickedSlot(modelIndex);
}
void Feuille::mainTabSeriesShortcutSlot() { participants->mainTabSeriesShortcutSlot(); }
void Feuille::seriesTableViewLayoutChangedSlot() { participants->seriesTableViewLayoutChangedSlot(); }
void Feuille::mainTabSeriesSaveToolButtonSlot() { participants->mainTabSeriesSaveToolButtonSlot(); }
void Feuille::mainTabSeriesSaveOkSlot() { participants->mainTabSeriesSaveOkSlot(); }
// The colour option is read only while the model is filled, so toggling it needs a full rebuild of
// the table.
void Feuille::mainTabSeriesCouleurCheckBoxSlot() { participants->seriesAfficherTableViewSlot(); }
void Feuille::mainTabSeriesTriToolButtonSlot() { participants->mainTabSeriesTriToolButtonSlot(); }
void Feuille::mainTabSeriesStartToolButtonSlot() { participants->mainTabSeriesStartToolButtonSlot(); }

// ---------------------------------------------------------------- the part

void FeuilleParticipants::seriesAfficherTableViewSlot()
{
    QTableView *vue = ui.mainTabSeriesTableView;
    // Drops every connection from the old view to this part before the new model goes in, so the
    // clicked and double-click connections below are not stacked on each redisplay.
    disconnect(vue, nullptr, this, nullptr);
    auto *modele = new QStandardItemModel(this);
    const EtatCoupe &e = etat();
    remplir(*modele, e.participants, e.couleursSeries, ui.mainTabSeriesCouleurCheckBox->isChecked());
    remplacerModele(vue, modele, this);
    vue->horizontalHeader()->setSectionsMovable(true);
    // The index column stays in the model while hidden; indexDeLigne reads it to map a view row
    // back to its participant, even after headers are moved or rows sorted.
    vue->setColumnHidden(ColIndex, true);
    vue->resizeColumnsToContents();

    connect(vue, &QTableView::doubleClicked, this, &FeuilleParticipants::mainTabSeriesTableViewDoubleClickedSlot);
    connect(vue, &QTableView::clicked, this, &FeuilleParticipants::mainTabSeriesTableViewClickedSlot);
    // Only the top-left cell of a change is passed on, so a change spanning several cells writes
    // back just its first one.
    connect(modele, &QStandardItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft) { seriesTableViewDataChangedSlot(topLeft); });
    // A layout change, such as a header sort, clears the selection and takes the focus off the
    // table.
    connect(modele, &QStandardItemModel::layoutChanged, this, &FeuilleParticipants::seriesTableViewLayoutChangedSlot);
    vue->setStyleSheet(styleTableaux());
    ui.mainTabSeriesSaveToolButton->setFocus(Qt::OtherFocusReason);
}

void FeuilleParticipants::seriesTableViewDataChangedSlot(const QModelIndex &topLeft)
{
    if (QStandardItemModel *modele = modeleDe(ui.mainTabSeriesTableView))
        ecrireSerie(*modele, topLeft, etat().participants);
}

void FeuilleParticipants::mainTabSeriesTableViewClickedSlot(const QModelIndex &modelIndex)
{
    if (QStandardItemModel *modele = modeleDe(ui.mainTabSeriesTableView))
        cliquer(*modele, modelIndex, etat().participants);
    // The series number column keeps the focus so that the number can be typed.
    if (modelIndex.column() != ColSerie)
        ui.mainTabSeriesSaveToolButton->setFocus(Qt::OtherFocusReason);
}

// Columns up to the series column and the 2.4 GHz to frequency 3 range are ignored; any other
// column jumps to that participant on the Participants tab.
void FeuilleParticipants::mainTabSeriesTableViewDoubleClickedSlot(const QModelIndex &modelIndex)
{
    QStandardItemModel *modele = modeleDe(ui.mainTabSeriesTableView);
    const int colonne = modelIndex.column();
    if (!modele || colonne <= ColSerie || (colonne >= Col24GHz && colonne <= ColFrequence3))
        return;
    const QVector<Participant> &liste = etat().participants;
    const int k = indexDeLigne(*modele, modelIndex.row());
    if (k < 0 || k >= liste.size())
        return;
    // The match is on the Orvik number shown in column 1 of the participants grid; when two
    // participants share a number, each matching row becomes current in turn and the last one
    // stays.
    const QString numero = QString::number(liste.at(k).Orvik);
    ui.mainTabWidget->setCurrentWidget(ui.mainTabParticipants);
    QTableView *grille = ui.mainTabParticipantsTableView;
    for (int ligne = 0; ligne < liste.size(); ++ligne) {
        if (grille->model()->index(ligne, 1).data().toString() != numero)
            continue;
        grille->setCurrentIndex(grille->model()->index(ligne, 0));
        const QModelIndexList choisis = grille->selectionModel()->selectedIndexes();
        if (choisis.size() > 1)
            grille->scrollTo(choisis.first(), QAbstractItemView::EnsureVisible);
    }
}

// Moves to the series cell of the next row, whatever column is current: row 3 goes to row 4. Past
// the last row the index is invalid, the current index is cleared and the next Tab returns early.
void FeuilleParticipants::mainTabSeriesShortcutSlot()
{
    QTableView *vue = ui.mainTabSeriesTableView;
    const QModelIndex courant = vue->currentIndex();
    if (!courant.isValid())
        return;
    vue->setCurrentIndex(vue->model()->index(courant.row() + 1, ColSerie));
    vue->setFocus();
}

void FeuilleParticipants::seriesTableViewLayoutChangedSlot()
{
    ui.mainTabSeriesSaveToolButton->setFocus();
    ui.mainTabSeriesTableView->clearSelection();
}

void FeuilleParticipants::mainTabSeriesSaveToolButtonSlot()
{
    // A failed save leaves the table and the icon unchanged.
    if (!enregistrerListe())
        return;
    seriesAfficherTableViewSlot();
    ui.mainTabSeriesSaveToolButton->setIcon(icone(QStringLiteral("saveok")));
    // The icon shows the saved state for 1000 ms, then the follow-up slot restores the plain save
    // icon.
    QTimer::singleShot(1000, this, &FeuilleParticipants::mainTabSeriesSaveOkSlot);
}

void FeuilleParticipants::mainTabSeriesSaveOkSlot()
{
    ui.mainTabSeriesSaveToolButton->setIcon(icone(QStringLiteral("save")));
}

void FeuilleParticipants::mainTabSeriesTriToolButtonSlot()
{
    // Sorting and numbering change the shared participant list in place; the redisplay then
    // rebuilds the rows and their hidden indices from the new order.
    trierEtNumeroter(etat().participants);
    seriesAfficherTableViewSlot();
}

void FeuilleParticipants::mainTabSeriesStartToolButtonSlot()
{
    EtatCoupe &e = etat();
    // With no participants there is nothing to build events from, so Start does nothing and asks
    // nothing.
    if (e.participants.isEmpty())
        return;
    if (BoiteQuestion::demander(fenetre, QStringLiteral("Attention : les données de la coupe actuelle "
                                                        "seront écrasées ; voulez-vous continuer ?"))
        == BoiteQuestion::Reponse::Non)
        return;
    // The running slot is stopped before e.epreuves is replaced, so nothing is in progress while
    // the events are rebuilt from the participants.
    emit creneauAArreter();
    e.epreuves = epreuvesDeDepart(e.participants);
    // The event state is brought up to date with the race place typed on the Options tab before
    // the tables and tree are redrawn.
    ArbreEpreuves::actualiserEtatEpreuves(e, ui.mainTabOptionsEpreuvesLieuCourseLineEdit->text());
    seriesAfficherTableViewSlot();
    emit arbreAAfficher();
    ui.mainTabWidget->setCurrentWidget(ui.mainTabEpreuves);
    emit serieAOuvrir(0, 0);
}
