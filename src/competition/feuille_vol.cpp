// Main window: marks of the flight events 2 to 5 and the simulated judges.
#include "app/feuille.h"
#include "ui_feuillemain.h"

#include "app/styles.h"
#include "classification/classement.h"
#include "competition/notes_vol.h"
#include "data/etat.h"

#include <QShortcut>
#include <QStandardItemModel>
#include <QTimer>

void Feuille::connecterNotesVol()
{
    for (QToolButton *juge : jugesVol())
        connect(juge, &QToolButton::clicked, this, &Feuille::mainTabEpreuvesJugeToolButtonSlot);
    auto *tabEpreuves = new QShortcut(QKeySequence(Qt::Key_Tab), ui->mainTabEpreuvesTableView, nullptr,
                                      nullptr, Qt::WindowShortcut);
    connect(tabEpreuves, &QShortcut::activated, this, &Feuille::mainTabEpreuvesShortcutSlot);
}

QList<QToolButton *> Feuille::jugesVol() const
{
    // Button "1" first, "10" (the judge numbered 0) last.
    return {ui->mainTabEpreuvesJuge1ToolButton, ui->mainTabEpreuvesJuge2ToolButton,
            ui->mainTabEpreuvesJuge3ToolButton, ui->mainTabEpreuvesJuge4ToolButton,
            ui->mainTabEpreuvesJuge5ToolButton, ui->mainTabEpreuvesJuge6ToolButton,
            ui->mainTabEpreuvesJuge7ToolButton, ui->mainTabEpreuvesJuge8ToolButton,
            ui->mainTabEpreuvesJuge9ToolButton, ui->mainTabEpreuvesJuge0ToolButton};
}

void Feuille::afficherNotesVol(int epreuve)
{
    ui->mainTabEpreuvesTitreLabel->setText(NotesVol::description(epreuve).titre);
    EtatCoupe &e = etat();
    const QVector<Serie> &series = e.epreuves.value(epreuve).series;
    if (e.serieCourante < 0 || e.serieCourante >= series.size())
        return;
    QTableView *vue = ui->mainTabEpreuvesTableView;
    disconnect(vue, nullptr, this, nullptr);
    auto *modele = new QStandardItemModel(this);
    NotesVol::remplir(*modele, series.at(e.serieCourante), epreuve);
    remplacerModele(vue, modele);
    vue->scrollToTop();
    ajusterColonnes(vue, NotesVol::ColNom);

    static void (Feuille::*const modifier[])(const QModelIndex &, const QModelIndex &) = {
        &Feuille::mainTabEpreuve2TableViewDataChangedSlot, &Feuille::mainTabEpreuve3TableViewDataChangedSlot,
        &Feuille::mainTabEpreuve4TableViewDataChangedSlot, &Feuille::mainTabEpreuve5TableViewDataChangedSlot};
    static void (Feuille::*const cliquer[])(const QModelIndex &) = {
        &Feuille::mainTabEpreuve2TableViewClickedSlot, &Feuille::mainTabEpreuve3TableViewClickedSlot,
        &Feuille::mainTabEpreuve4TableViewClickedSlot, &Feuille::mainTabEpreuve5TableViewClickedSlot};
    connect(modele, &QStandardItemModel::dataChanged, this, modifier[epreuve - 1]);
    connect(vue, &QTableView::clicked, this, cliquer[epreuve - 1]);
    appliquerStyle(vue, styleTableaux());
}

void Feuille::modifierNoteVol(int epreuve, const QModelIndex &index)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui->mainTabEpreuvesTableView->model());
    EtatCoupe &e = etat();
    if (!modele || !index.isValid() || e.epreuveCourante != epreuve || !e.serieCouranteOuNul())
        return;
    NotesVol::ecrireNote(*modele, index.row(), index.column(), *e.serieCouranteOuNul(), epreuve, coefficients());
}

void Feuille::cliquerNoteVol(int epreuve, const QModelIndex &index)
{
    auto *modele = qobject_cast<QStandardItemModel *>(ui->mainTabEpreuvesTableView->model());
    EtatCoupe &e = etat();
    if (!modele || e.epreuveCourante != epreuve || !e.serieCouranteOuNul())
        return;
    if (NotesVol::cliquer(*modele, index, *e.serieCouranteOuNul(), epreuve, coefficients()))
        ui->mainTabEpreuvesChronoStartToolButton->setFocus(Qt::OtherFocusReason);
}

void Feuille::mainTabEpreuve2AfficherTableViewSlot() { afficherNotesVol(1); }
void Feuille::mainTabEpreuve3AfficherTableViewSlot() { afficherNotesVol(2); }
void Feuille::mainTabEpreuve4AfficherTableViewSlot() { afficherNotesVol(3); }
void Feuille::mainTabEpreuve5AfficherTableViewSlot() { afficherNotesVol(4); }
void Feuille::mainTabEpreuve2TableViewDataChangedSlot(const QModelIndex &i, const QModelIndex &) { modifierNoteVol(1, i); }
void Feuille::mainTabEpreuve3TableViewDataChangedSlot(const QModelIndex &i, const QModelIndex &) { modifierNoteVol(2, i); }
void Feuille::mainTabEpreuve4TableViewDataChangedSlot(const QModelIndex &i, const QModelIndex &) { modifierNoteVol(3, i); }
void Feuille::mainTabEpreuve5TableViewDataChangedSlot(const QModelIndex &i, const QModelIndex &) { modifierNoteVol(4, i); }
void Feuille::mainTabEpreuve2TableViewClickedSlot(const QModelIndex &i) { cliquerNoteVol(1, i); }
void Feuille::mainTabEpreuve3TableViewClickedSlot(const QModelIndex &i) { cliquerNoteVol(2, i); }
void Feuille::mainTabEpreuve4TableViewClickedSlot(const QModelIndex &i) { cliquerNoteVol(3, i); }
void Feuille::mainTabEpreuve5TableViewClickedSlot(const QModelIndex &i) { cliquerNoteVol(4, i); }

void Feuille::mainTabEpreuvesShortcutSlot()
{
    QTableView *vue = ui->mainTabEpreuvesTableView;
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

void Feuille::mainTabEpreuvesSimulationJugeToolButtonSlot()
{
    EtatCoupe &e = etat();
    const Serie *serie = e.serieCouranteOuNul();
    if (!serie || e.epreuveCourante < 1 || e.chronoRestant == 0
        || !ui->mainTabEpreuvesChronoStartToolButton->isChecked())
        return;  // the chain ends here until a judge button is clicked by hand
    const int juge = NotesVol::jugeTire(serie->evaluations.size(), *QRandomGenerator::global());
    if (juge > 0)
        jugesVol().at(juge - 1)->animateClick(100);
}

void Feuille::mainTabEpreuvesJugeToolButtonSlot()
{
    if (!ui->mainTabOptionsSimulationCheckBox->isChecked())
        return;
    EtatCoupe &e = etat();
    auto *bouton = qobject_cast<QToolButton *>(sender());
    const int juge = jugesVol().indexOf(bouton);
    Serie *serie = e.serieCouranteOuNul();
    if (bouton && bouton->isChecked() && serie && juge >= 0) {
        NotesVol::simulerExploit(*serie, juge, e.epreuveCourante, coefficients(), *QRandomGenerator::global());
        QTimer::singleShot(1000, this, &Feuille::mainTabEpreuvesSimulationJugeDesactiveToolButtonSlot);
    }
    trierSerieEnCours(etat());
    QTimer::singleShot(1000, this, &Feuille::mainTabEpreuvesSimulationJugeToolButtonSlot);
    if (NotesVol::epreuveDeVol(e.epreuveCourante))
        afficherNotesVol(e.epreuveCourante);
}

void Feuille::mainTabEpreuvesSimulationJugeDesactiveToolButtonSlot()
{
    for (QToolButton *bouton : jugesVol())
        bouton->setChecked(false);
}
