// Main window: marks of the flight events 2 to 5 and the simulated judges.
#include "app/feuille.h"
#include "competition/feuille_notes.h"
#include "ui_feuillemain.h"

#include "app/outils_vues.h"
#include "app/styles.h"
#include "classification/classement.h"
#include "competition/notes_vol.h"
#include "data/etat.h"

#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>

// Buttons run from judge 1 to judge 9 and then judge 0, so position k is button k+1 and judge 0 is
// tenth; simulerJugeVol clicks position juge - 1.
QList<QToolButton *> boutonsJugesVol(const Ui::feuillemain &ui)
{
    return {ui.mainTabEpreuvesJuge1ToolButton, ui.mainTabEpreuvesJuge2ToolButton,
            ui.mainTabEpreuvesJuge3ToolButton, ui.mainTabEpreuvesJuge4ToolButton,
            ui.mainTabEpreuvesJuge5ToolButton, ui.mainTabEpreuvesJuge6ToolButton,
            ui.mainTabEpreuvesJuge7ToolButton, ui.mainTabEpreuvesJuge8ToolButton,
            ui.mainTabEpreuvesJuge9ToolButton, ui.mainTabEpreuvesJuge0ToolButton};
}

// ---------------------------------------------------------------- the window's side

void Feuille::connecterNotesVol()
{
    for (QToolButton *juge : jugesVol())
        connect(juge, &QToolButton::clicked, this, &Feuille::mainTabEpreuvesJugeToolButtonSlot);
    auto *tabEpreuves = new QShortcut(QKeySequence(Qt::Key_Tab), ui->mainTabEpreuvesTableView, nullptr,
                                      nullptr, Qt::WindowShortcut);
    connect(tabEpreuves, &QShortcut::activated, this, &Feuille::mainTabEpreuvesShortcutSlot);
}

QList<QToolButton *> Feuille::jugesVol() const { return boutonsJugesVol(*ui); }
void Feuille::afficherNotesVol(int epreuve) { notes->afficherNotesVol(epreuve); }
// Flight events 2 to 5 are entries 1 to 4 of etat().epreuves; entry 0 is the static event.
void Feuille::mainTabEpreuve2AfficherTableViewSlot() { notes->afficherNotesVol(1); }
void Feuille::mainTabEpreuve3AfficherTableViewSlot() { notes->afficherNotesVol(2); }
void Feuille::mainTabEpreuve4AfficherTableViewSlot() { notes->afficherNotesVol(3); }
void Feuille::mainTabEpreuve5AfficherTableViewSlot() { notes->afficherNotesVol(4); }
void Feuille::mainTabEpreuve2TableViewDataChangedSlot(const QModelIndex &i, const QModelIndex &) { notes->modifierNoteVol(1, i); }
void Feuille::mainTabEpreuve3TableViewDataChangedSlot(const QModelIndex &i, const QModelIndex &) { notes->modifierNoteVol(2, i); }
void Feuille::mainTabEpreuve4TableViewDataChangedSlot(const QModelIndex &i, const QModelIndex &) { notes->modifierNoteVol(3, i); }
void Feuille::mainTabEpreuve5TableViewDataChangedSlot(const QModelIndex &i, const QModelIndex &) { notes->modifierNoteVol(4, i); }
void Feuille::mainTabEpreuve2TableViewClickedSlot(const QModelIndex &i) { notes->cliquerNoteVol(1, i); }
void Feuille::mainTabEpreuve3TableViewClickedSlot(const QModelIndex &i) { notes->cliquerNoteVol(2, i); }
void Feuille::mainTabEpreuve4TableViewClickedSlot(const QModelIndex &i) { notes->cliquerNoteVol(3, i); }
void Feuille::mainTabEpreuve5TableViewClickedSlot(const QModelIndex &i) { notes->cliquerNoteVol(4, i); }
void Feuille::mainTabEpreuvesShortcutSlot() { notes->celluleVolSuivante(); }
void Feuille::mainTabEpreuvesJugeToolButtonSlot() { notes->cliquerJugeVol(qobject_cast<QToolButton *>(sender())); }
void Feuille::mainTabEpreuvesSimulationJugeToolButtonSlot() { notes->simulerJugeVol(); }
void Feuille::mainTabEpreuvesSimulationJugeDesactiveToolButtonSlot() { notes->relacherJugesVol(); }

// ---------------------------------------------------------------- the part

void FeuilleNotes::afficherNotesVol(int epreuve)
{
    // The title is set even when no series can be drawn; value() yields an empty event for an
    // out-of-range number, so the range test then fails and the table is left as it was.
    ui.mainTabEpreuvesTitreLabel->setText(NotesVol::description(epreuve).titre);
    EtatCoupe &e = etat();
    const QVector<Serie> &series = e.epreuves.value(epreuve).series;
    if (e.serieCourante < 0 || e.serieCourante >= series.size())
        return;
    QTableView *vue = ui.mainTabEpreuvesTableView;
    // Drops the old connections before the new model, so clicks and edits are not handled twice.
    disconnect(vue, nullptr, this, nullptr);
    auto *modele = new QStandardItemModel(this);
    NotesVol::remplir(*modele, series.at(e.serieCourante), epreuve);
    remplacerModele(vue, modele, this);
    // Records which event and series the grid shows; notesVolRecues compares these to decide
    // between an in-place refresh and a full redraw.
    epreuveGrilleVol = epreuve;
    serieGrilleVol = e.serieCourante;
    vue->scrollToTop();
    ajusterColonnes(vue, NotesVol::ColNom);
    // The table answers for the event it shows, whatever becomes current later.
    connect(modele, &QStandardItemModel::dataChanged, this,
            [this, epreuve](const QModelIndex &topLeft) { modifierNoteVol(epreuve, topLeft); });
    connect(vue, &QTableView::clicked, this, [this, epreuve](const QModelIndex &index) { cliquerNoteVol(epreuve, index); });
    appliquerStyle(vue, styleTableaux());
}

void FeuilleNotes::notesVolRecues(int epreuve)
{
    QTableView *vue = ui.mainTabEpreuvesTableView;
    auto *modele = qobject_cast<QStandardItemModel *>(vue->model());
    EtatCoupe &e = etat();
    const Serie *serie = e.serieCouranteOuNul();
    // An in-place refresh needs the received event to be the current one, to be the one drawn, and
    // the drawn series to still be current.
    const bool memeSerie = epreuve == e.epreuveCourante && epreuve == epreuveGrilleVol && e.serieCourante == serieGrilleVol;
    if (!modele || !serie || !memeSerie || !operateurALaVue(vue)) {
        afficherNotesVol(epreuve);
        return;
    }
    {
        // Quiet: the open editor is not rewritten under the operator's fingers, and the
        // write-through has nothing to write back.
        const QSignalBlocker silence(modele);
        NotesVol::rafraichir(*modele, *serie, epreuve);
    }
    vue->viewport()->update();
}

void FeuilleNotes::modifierNoteVol(int epreuve, const QModelIndex &index)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui.mainTabEpreuvesTableView->model());
    EtatCoupe &e = etat();
    // Edits made while another event is current are dropped.
    if (!modele || !index.isValid() || e.epreuveCourante != epreuve || !e.serieCouranteOuNul())
        return;
    // ecrireNote reports whether the series changed, and only then are listeners told.
    if (NotesVol::ecrireNote(*modele, index.row(), index.column(), *e.serieCouranteOuNul(), epreuve, services.coefficients()))
        emit notesVolChangees();
}

void FeuilleNotes::cliquerNoteVol(int epreuve, const QModelIndex &index)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui.mainTabEpreuvesTableView->model());
    EtatCoupe &e = etat();
    if (!modele || e.epreuveCourante != epreuve || !e.serieCouranteOuNul())
        return;
    // A click that cliquer accepts moves the focus to the chrono start button.
    if (NotesVol::cliquer(*modele, index, *e.serieCouranteOuNul(), epreuve, services.coefficients())) {
        ui.mainTabEpreuvesChronoStartToolButton->setFocus(Qt::OtherFocusReason);
        emit notesVolChangees();
    }
}

void FeuilleNotes::celluleVolSuivante()
{
    QTableView *vue = ui.mainTabEpreuvesTableView;
    const Serie *serie = etat().serieCouranteOuNul();
    if (!vue->model() || !serie)
        return;
    const QModelIndex courant = vue->currentIndex();
    const QPoint suivante = NotesVol::celluleSuivante(courant.isValid() ? courant.row() : 0,
                                                      courant.isValid() ? courant.column() : 0,
                                                      serie->evaluations.size(), etat().epreuveCourante);
    vue->setCurrentIndex(vue->model()->index(suivante.x(), suivante.y()));
    vue->setFocus();
}

void FeuilleNotes::simulerJugeVol()
{
    EtatCoupe &e = etat();
    const Serie *serie = e.serieCouranteOuNul();
    // Stops when there is no current series, the static event is current, the chrono has run out
    // or is not started.
    if (!serie || e.epreuveCourante < 1 || e.chronoRestant == 0
        || !ui.mainTabEpreuvesChronoStartToolButton->isChecked())
        return;  // the chain ends here until a judge button is clicked by hand
    // A drawn number of 0 or less clicks no button, and since the next step is scheduled only from
    // a click, the chain also stops there.
    const int juge = NotesVol::jugeTire(serie->evaluations.size(), *QRandomGenerator::global());
    if (juge > 0)
        boutonsJugesVol(ui).at(juge - 1)->animateClick(100);
}

void FeuilleNotes::cliquerJugeVol(QToolButton *bouton)
{
    // Judge clicks do nothing outside simulation mode.
    if (!ui.mainTabOptionsSimulationCheckBox->isChecked())
        return;
    EtatCoupe &e = etat();
    const int juge = boutonsJugesVol(ui).indexOf(bouton);
    Serie *serie = e.serieCouranteOuNul();
    if (bouton && bouton->isChecked() && serie && juge >= 0) {
        // A checked button simulates that judge's exploit in the current event; the buttons are
        // released one second later.
        NotesVol::simulerExploit(*serie, juge, e.epreuveCourante, services.coefficients(), *QRandomGenerator::global());
        QTimer::singleShot(1000, this, &FeuilleNotes::relacherJugesVol);
        emit notesVolChangees();
    }
    // Whether or not a judge was checked, the series is sorted and the next simulated judge is
    // drawn one second later, which keeps the chain going.
    trierSerieEnCours(etat());
    QTimer::singleShot(1000, this, &FeuilleNotes::simulerJugeVol);
    if (NotesVol::epreuveDeVol(e.epreuveCourante))
        afficherNotesVol(e.epreuveCourante);
}

void FeuilleNotes::notesDistantesRecues(int epreuve)
{
    // Remote marks are always followed by a change signal, even when the grid was only redrawn.
    notesVolRecues(epreuve);
    emit notesVolChangees();
}

void FeuilleNotes::relacherJugesVol()
{
    for (QToolButton *bouton : boutonsJugesVol(ui))
        bouton->setChecked(false);
}
