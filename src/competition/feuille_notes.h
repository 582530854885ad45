#pragma once
// The marks' part of the main window: the marks table of event 1 (static judging) and of the
// flight events 2 to 5, their judges' buttons and the simulated judges.
#include "app/partie_feuille.h"
#include "competition/feuille_competition.h"

#include <QObject>

namespace Ui {
class feuillemain;
}
class QModelIndex;
class QToolButton;
class QWidget;
struct Serie;

class FeuilleNotes : public QObject, public PartieFeuille {
    Q_OBJECT
public:
    FeuilleNotes(Ui::feuillemain &ui, QWidget *fenetre);

    ServicesCoupe services;

    // Event 1 (feuille_statique.cpp).
    void afficherNotesStatique();
    void modifierNoteStatique(const QModelIndex &index);
    void cliquerNoteStatique(const QModelIndex &index);
    void celluleStatiqueSuivante();
    // The judges that have a series of event 1 can be clicked.
    void activerJugesStatique();
    void cliquerJugeStatique(QToolButton *bouton);
    void terminerSerieStatique();
    void effacerSerieStatique();
    // Marks for series `serie` stored by a judge's device. The grid never follows them: only
    // when it shows that very series does it take them, rebuilt in the order of the points
    // while the operator is away from it, rewritten in place while he is at it (an editor open
    // or the focus in the grid). The cell being typed keeps what he typed; committed, it is
    // the later word and replaces the device's mark for that one cell.
    void notesStatiqueRecues(int serie);

    // Events 2 to 5 (feuille_vol.cpp).
    void afficherNotesVol(int epreuve);
    // The remotes' marks of the current series of event `epreuve`, once per polling cycle. While
    // the operator is at the grid (an editor open or the focus in it) and the grid shows that
    // series, its cells are rewritten in place: the rows keep their order, the cell being typed
    // keeps what he typed and, committed, it is the later word for that cell. Otherwise the grid
    // is rebuilt in the order of the points.
    void notesVolRecues(int epreuve);
    void modifierNoteVol(int epreuve, const QModelIndex &index);
    void cliquerNoteVol(int epreuve, const QModelIndex &index);
    void celluleVolSuivante();
    void cliquerJugeVol(QToolButton *bouton);
    void simulerJugeVol();
    void relacherJugesVol();
    // The remotes' last cycle changed the marks of flight event `epreuve`: the grid shows them
    // as notesVolRecues() does, and the screens are told.
    void notesDistantesRecues(int epreuve);

signals:
    void arbreAAfficher();
    void serieAOuvrir(int epreuve, int serie);
    // A series finished or reset by hand: tree rebuilt, series shown again, cup saved.
    void serieARouvrir(int epreuve, int serie);
    // A mark of the running flight series changed (typed, clicked, simulated or from the
    // remotes): the standings on the public screens are out of date.
    void notesVolChangees();

private:
    // Series `serieCourante` of event 1, or nullptr.
    Serie *serieStatique();
    // The series of event 1 the marks grid was filled from, or nullptr: what is typed in the
    // grid goes there, whatever changed the current series since (a judge's button).
    Serie *serieDeLaGrille();
    void remplirGrilleStatique(int serie);

    int serieGrille = -1;
    // The event and series the flight grid was filled from.
    int epreuveGrilleVol = -1;
    int serieGrilleVol = -1;

    Ui::feuillemain &ui;
    QWidget *fenetre;
};
