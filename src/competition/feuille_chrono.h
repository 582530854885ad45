#pragma once
// The event run's part of the main window: the chronometer of the flight slot and its tick,
// the take-off, START/STOP and the end of a series. What the run asks of other rooms (sounds,
// screens, the cup file, the print-out, the event tree) goes out as signals.
#include "app/partie_feuille.h"
#include "competition/chronometre.h"

#include <QObject>
#include <QVector>
#include <functional>

namespace Ui {
class feuillemain;
}
class QTimer;
class QWidget;

class FeuilleChrono : public QObject, public PartieFeuille {
    Q_OBJECT
public:
    FeuilleChrono(EtatChrono &etat, Ui::feuillemain &ui, QWidget *fenetre);

    // The elapsed and remaining times, here and on the screens.
    void afficherChrono();
    // The state of the flight on the information line (nothing when no flight is engaged).
    void afficherEtatVol();
    // Flight slot back to ready: START and take-off released, tree free, chronometer reset.
    void reinitialiserCreneau(bool serieTerminee);
    // The same when a slot is armed, running or paused, whatever the current series: for the
    // moments the cup is replaced under it.
    void arreterCreneauEnCours();
    // End of a series by the time limit; nothing on a series already ended.
    void terminerSerieParLeTemps();

    void mainTabEpreuvesDecollageToolButtonSlot();
    void mainTabEpreuvesChronoStartToolButtonSlot();
    void mainTabEpreuvesChronoResetToolButtonSlot();
    void mainTabEpreuvesResetOkSlot();
    void mainTabEpreuvesHorlogeSlot();
    void mainTabEpreuvesPause1Slot();
    void mainTabEpreuvesPause2Slot();
    void mainTabEpreuvesTerminerEpreuveToolButtonSlot();
    void mainTabEpreuvesResetEpreuveToolButtonSlot();
    void mainTabEpreuvesFinEpreuveSlot();

    // What the remote controls say of the running series; the window connects them to the
    // remote-control room. Unset, the run goes as without remotes.
    // Remotes (1..10) not yet showing their competitor's number.
    std::function<QVector<int>()> telecommandesSansLeurPilote;
    // Remotes answered during the series and none brought a take-off or a count.
    std::function<bool()> telecommandesEnLigneSansNote;

    Chronometre chronometre;
    // One single-shot tick timer, so a resume never starts a second chain.
    QTimer *tickChrono = nullptr;

signals:
    void sonDecollageDemande();
    void sonFinDemande();
    void sonDecollageArrete();
    // The chronometer changed: the public screens show it too.
    void chronoAffiche();
    // The take-off flag changed: the preparation screen follows it.
    void preparationARafraichir();
    void information(const QString &texte);
    // The cup as it stands now, with its dated backup.
    void enregistrementDemande();
    // The classification of the series just ended, on paper.
    void impressionClassementSerieDemandee();
    // The event tree rebuilt from the state, then one of its items opened as a click would.
    void arbreAAfficher();
    void serieAOuvrir(int epreuve, int serie);
    void epreuveAOuvrir(int epreuve);
    // A series finished or reset by hand: tree rebuilt, series shown again, cup saved.
    void serieARouvrir(int epreuve, int serie);

private:
    Ui::feuillemain &ui;
    QWidget *fenetre;
};
