// Main window: marks of event 1, the static judging.
#include "app/feuille.h"
#include "competition/feuille_notes.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/entete_debout.h"
#include "app/outils_vues.h"
#include "app/styles.h"
#include "competition/notes_statique.h"
#include "data/etat.h"

#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {
// Each judge button gets one sheet built from three rules: this resting red gradient, a :checked
// rule and a :disabled rule.
const QString styleJugeRepos = QStringLiteral(
    "QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFC0C0, stop: 1.0 #FF0000); "
    "border-style: solid; border-width:1px; border-radius:4px; border-color: black; }");
const QString styleJugeDesactive = QStringLiteral(
    "QToolButton:disabled { background:#E0E0E0; border-style: solid; border-width:1px; border-radius:4px; "
    "border-color: black; }");
// Orange checked look, set on a judge button once cliquerJugeStatique has made that judge current.
const QString styleJugeCoche = QStringLiteral(
    "QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFF0C0, stop: 1.0 #FFC000); "
    "border-style: solid; border-width:1px; border-radius:4px; border-color: black; }");
// Yellow checked look, part of the initial sheet that effacerSerieStatique also puts back.
const QString styleJugeCocheRemis = QStringLiteral(
    "QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFFFE0, stop: 1.0 #FFFF00); "
    "border-style: solid; border-width:1px; border-radius:4px; border-color: black; }");
}  // namespace

// Initial sheet for every static judge button: resting red, yellow when checked, grey when
// disabled.
QString styleInitialJugesStatique() { return styleJugeRepos + styleJugeCocheRemis + styleJugeDesactive; }

// Buttons are listed from judge 0 to judge 9, so a button's position is the series number used by
// cliquerJugeStatique and effacerSerieStatique.
QList<QToolButton *> boutonsJugesStatique(const Ui::feuillemain &ui)
{
    return {ui.mainTabEpreuve1Juge0ToolButton, ui.mainTabEpreuve1Juge1ToolButton,
            ui.mainTabEpreuve1Juge2ToolButton, ui.mainTabEpreuve1Juge3ToolButton,
            ui.mainTabEpreuve1Juge4ToolButton, ui.mainTabEpreuve1Juge5ToolButton,
            ui.mainTabEpreuve1Juge6ToolButton, ui.mainTabEpreuve1Juge7ToolButton,
            ui.mainTabEpreuve1Juge8ToolButton, ui.mainTabEpreuve1Juge9ToolButton};
}

// ---------------------------------------------------------------- the window's side

void Feuille::initialiserStatique()
{
    notes = ajouterPartie<FeuilleNotes>(*ui, this);
    // The coefficients are supplied as a callback, so the notes part reads the window's values at
    // each call instead of keeping a copy.
    notes->services.coefficients = [this] { return coefficients(); };
    for (QToolButton *juge : jugesStatique())
        juge->setStyleSheet(styleJugesStatiqueInitial());
}

void Feuille::connecterStatique()
{
    connect(ui->mainTabEpreuve1ResetEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuve1ResetEpreuveToolButtonSlot);
    connect(ui->mainTabEpreuve1TerminerEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuve1TerminerEpreuveToolButtonSlot);
    for (QToolButton *juge : jugesStatique())
        connect(juge, &QToolButton::clicked, this, &Feuille::mainTabEpreuve1JugeToolButtonSlot);
    auto *tabEpreuve1 = new QShortcut(QKeySequence(Qt::Key_Tab), ui->mainTabEpreuve1TableView, nullptr,
                                      nullptr, Qt::WindowShortcut);
    // Window context again: Tab anywhere in the active window moves to the next mark cell of event
    // 1.
    connect(tabEpreuve1, &QShortcut::activated, this, &Feuille::mainTabEpreuve1ShortcutSlot);

    connect(notes, &FeuilleNotes::arbreAAfficher, this, &Feuille::mainTabEpreuvesMainTreeViewAfficherSlot);
    connect(notes, &FeuilleNotes::serieAOuvrir, this, &Feuille::ouvrirSerieArbre);
    // Ending or clearing a series asks the window to reopen that series and save through this
    // signal.
    connect(notes, &FeuilleNotes::serieARouvrir, this, &Feuille::rouvrirSerieEtEnregistrer);
}

QString Feuille::styleJugesStatiqueInitial() { return styleInitialJugesStatique(); }
QList<QToolButton *> Feuille::jugesStatique() const { return boutonsJugesStatique(*ui); }
void Feuille::activerJugesStatique() { notes->activerJugesStatique(); }
void Feuille::mainTabEpreuve1AfficherTableViewSlot() { notes->afficherNotesStatique(); }
void Feuille::notesStatiqueRecues(int serie) { notes->notesStatiqueRecues(serie); }
void Feuille::mainTabEepreuve1TableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &)
{
    notes->modifierNoteStatique(topLeft);
}
void Feuille::mainTabEepreuve1TableViewClickedSlot(const QModelIndex &modelIndex) { notes->cliquerNoteStatique(modelIndex); }
void Feuille::mainTabEpreuve1ShortcutSlot() { notes->celluleStatiqueSuivante(); }
// sender() is the clicked judge button; a sender that is not in the button list is ignored by
// cliquerJugeStatique.
void Feuille::mainTabEpreuve1JugeToolButtonSlot() { notes->cliquerJugeStatique(qobject_cast<QToolButton *>(sender())); }
void Feuille::mainTabEpreuve1TerminerEpreuveToolButtonSlot() { notes->terminerSerieStatique(); }
void Feuille::mainTabEpreuve1ResetEpreuveToolButtonSlot() { notes->effacerSerieStatique(); }

// ---------------------------------------------------------------- the part

FeuilleNotes::FeuilleNotes(Ui::feuillemain &ui, QWidget *fenetre) : ui(ui), fenetre(fenetre)
{
    // Marks are a digit or two under long titles: on a narrow screen the titles stand up.
    for (QTableView *vue : {ui.mainTabEpreuve1TableView, ui.mainTabEpreuvesTableView})
        vue->setHorizontalHeader(new EnteteDebout(vue));
}

// Picks the series of event 0 chosen by etat().serieCourante; returns null when there are no
// events or the number is out of range, so every caller tests it.
Serie *FeuilleNotes::serieStatique()
{
    if (etat().epreuves.isEmpty())
        return nullptr;
    QVector<Serie> &series = etat().epreuves[0].series;
    const int s = etat().serieCourante;
    return s >= 0 && s < series.size() ? &series[s] : nullptr;
}

// Uses serieGrille, the series currently drawn, which can differ from serieCourante once a judge
// click has changed the current series.
Serie *FeuilleNotes::serieDeLaGrille()
{
    if (etat().epreuves.isEmpty())
        return nullptr;
    QVector<Serie> &series = etat().epreuves[0].series;
    return serieGrille >= 0 && serieGrille < series.size() ? &series[serieGrille] : nullptr;
}

void FeuilleNotes::afficherNotesStatique()
{
    // With no current series the grid keeps whatever it showed before.
    if (serieStatique())
        remplirGrilleStatique(etat().serieCourante);
}

void FeuilleNotes::remplirGrilleStatique(int serie)
{
    // serieGrille is set before the range check, so an out-of-range number is still recorded, and
    // later edits then find no series and do nothing.
    serieGrille = serie;
    const Serie *remplie = serieDeLaGrille();
    if (!remplie)
        return;
    QTableView *vue = ui.mainTabEpreuve1TableView;
    // Drops the old view's connections to this part so the click connection below is not stacked
    // on each redraw.
    disconnect(vue, nullptr, this, nullptr);
    auto *modele = new QStandardItemModel(this);
    NotesStatique::remplir(*modele, *remplie);
    remplacerModele(vue, modele, this);
    vue->scrollToTop();
    ajusterColonnes(vue, NotesStatique::ColNom);
    connect(vue, &QTableView::clicked, this, &FeuilleNotes::cliquerNoteStatique);
    // As in the series grid, only the top-left cell of a change is written back.
    connect(modele, &QStandardItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft) { modifierNoteStatique(topLeft); });
    vue->setStyleSheet(styleTableaux());
}

// Writes the edited cell into the drawn series, not into the current one, so an edit lands where
// the operator sees it.
void FeuilleNotes::modifierNoteStatique(const QModelIndex &index)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui.mainTabEpreuve1TableView->model());
    Serie *serie = serieDeLaGrille();
    if (modele && serie && index.isValid())
        NotesStatique::ecrireNote(*modele, index.row(), index.column(), *serie);
}

void FeuilleNotes::cliquerNoteStatique(const QModelIndex &index)
{
    // A click in any column up to the total moves the current cell to the first criterion of the
    // same row, where mark entry starts.
    if (index.isValid() && index.column() <= NotesStatique::ColTotal)
        ui.mainTabEpreuve1TableView->setCurrentIndex(index.sibling(index.row(), NotesStatique::ColCritere1));
}

void FeuilleNotes::celluleStatiqueSuivante()
{
    QTableView *vue = ui.mainTabEpreuve1TableView;
    const Serie *serie = serieDeLaGrille();
    if (!vue->model() || !serie)
        return;
    const QModelIndex courant = vue->currentIndex();
    // Without a current cell the search starts from row 0, column 0; the returned point holds the
    // row in x and the column in y.
    const QPoint suivante = NotesStatique::celluleSuivante(courant.isValid() ? courant.row() : 0,
                                                           courant.isValid() ? courant.column() : 0,
                                                           serie->evaluations.size());
    vue->setCurrentIndex(vue->model()->index(suivante.x(), suivante.y()));
    vue->setFocus();
}

void FeuilleNotes::activerJugesStatique()
{
    // value(0) yields an empty event when none exist, giving a series count of 0; buttons from the
    // active count onward are disabled.
    const int actifs = NotesStatique::jugesActifs(etat().epreuves.value(0).series.size());
    const QList<QToolButton *> juges = boutonsJugesStatique(ui);
    for (int k = 0; k < juges.size(); ++k)
        juges.at(k)->setEnabled(k < actifs);
}

void FeuilleNotes::cliquerJugeStatique(QToolButton *bouton)
{
    const int juge = boutonsJugesStatique(ui).indexOf(bouton);
    if (juge < 0)
        return;
    EtatCoupe &e = etat();
    // The clicked judge's position becomes the current series.
    e.serieCourante = juge;
    bouton->setStyleSheet(styleJugeRepos + styleJugeCoche + styleJugeDesactive);
    // The judge counts as not acknowledged again: his list goes to his tablet until it answers.
    // Every entry goes: an acknowledgement then marks may have recorded him twice.
    e.seriesAcquittees.removeAll(juge);
    Serie *serie = serieStatique();
    // Outside simulation mode the click only selects the judge; in simulation a checked button
    // draws random marks for every evaluation and an unchecked one clears them.
    if (!ui.mainTabOptionsSimulationCheckBox->isChecked() || !serie)
        return;
    if (bouton->isChecked()) {
        for (Evaluation &ev : serie->evaluations)
            NotesStatique::noterAuHasard(ev, *QRandomGenerator::global());
    } else {
        NotesStatique::effacerNotes(*serie);
    }
    emit arbreAAfficher();
    // Redraws the tree and reopens series juge of event 0 so the new marks show.
    emit serieAOuvrir(0, juge);
}

void FeuilleNotes::terminerSerieStatique()
{
    Serie *serie = serieStatique();
    if (!serie
        || BoiteQuestion::demander(fenetre, QStringLiteral("Voulez-vous terminer l'épreuve pour cette série ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    // The series is flagged finished before the window reopens and saves it.
    serie->SerieTerminee = true;
    emit serieARouvrir(0, etat().serieCourante);
}

void FeuilleNotes::effacerSerieStatique()
{
    Serie *serie = serieStatique();
    if (!serie
        || BoiteQuestion::demander(fenetre, QStringLiteral("Attention : toutes les données de cette série "
                                                           "seront effacées ; voulez-vous poursuivre ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    const int s = etat().serieCourante;
    NotesStatique::effacerNotes(*serie);
    serie->SerieTerminee = false;
    // The series number can exceed the ten buttons; only a series that has a button gets its
    // initial style back.
    if (s < NotesStatique::NombreJuges)
        boutonsJugesStatique(ui).at(s)->setStyleSheet(styleInitialJugesStatique());
    emit serieARouvrir(0, s);
}

void FeuilleNotes::notesStatiqueRecues(int serie)
{
    QTableView *vue = ui.mainTabEpreuve1TableView;
    auto *modele = qobject_cast<QStandardItemModel *>(vue->model());
    const Serie *montree = serieDeLaGrille();
    // Only an update for the series drawn in the grid is shown; updates for other series are left
    // to a later redraw.
    if (serie != serieGrille || !modele || !montree)
        return;
    // When the operator is not at the table, the grid is rebuilt from scratch; otherwise its cells
    // are refreshed in place.
    if (!operateurALaVue(vue)) {
        remplirGrilleStatique(serie);
        return;
    }
    {
        // Quiet: the open editor is not rewritten under the operator's fingers, and the
        // write-through has nothing to write back.
        const QSignalBlocker silence(modele);
        NotesStatique::rafraichir(*modele, *montree);
    }
    // Blocked signals also keep the view from repainting itself, so the viewport is updated by
    // hand.
    vue->viewport()->update();
}
