#pragma once
// The remote-control room's part of the main window: the serial link, its receive buffer and
// journal, the timers of the polling and its state machine, and what the window shows of the
// remotes (lamps, judge labels, error counters, longest answer time). It reaches the other
// rooms through its signals and its one hook, which the window connects.
#include "app/partie_feuille.h"
#include "competition/coefficients.h"
#include "modbus/scrutation.h"
#include "modbus/trames_modbus.h"

#include <QByteArray>
#include <QObject>
#include <QTime>
#include <array>
#include <functional>
#include <optional>

namespace Ui {
class feuillemain;
}
class LiaisonSerie;
class ModeleTableModbus;
class QLabel;
class QModelIndex;
class QTimer;
class QToolButton;
class QWidget;

class FeuilleModbus : public QObject, public PartieFeuille {
    Q_OBJECT
public:
    // The program's waits before it talks to the bus on its own; tests shorten them where the
    // wait is not what they look at.
    struct Delais {
        int premierPasMs = 2000;   // from start-up to the first polling step
        int passeStatutMs = 1000;  // from a port opened to its status pass
    };

    // The window is the parent of the part, which is the parent of its port and timers.
    FeuilleModbus(Ui::feuillemain &ui, QWidget *fenetre);
    ~FeuilleModbus() override;

    // The coefficients of the Options tab as they stand, read when an answer is applied.
    std::function<Coefficients()> coefficients;

    // Sets up the room's views, opens the stored port and arms the first polling step.
    void demarrer();
    // A first step still pending is re-armed on the new delay.
    void reglerDelais(const Delais &delais);

    // Framing, send and receive.
    void ecrire(const QString &instruction);
    void lireDonnees();
    void analyser(const QByteArray &trame);
    // Connection and port list.
    void basculerConnexion();
    void actualiserPorts();
    void choisirPort(const QModelIndex &index);
    // Polling.
    void passeStatut();
    void pasDeScrutation();
    void absenceDeReponse();
    void cycleurBascule();
    // Judge button k (1..10) shows its number again after a blink.
    void retablirJuge(int k);
    // Error counters back to 0 and green.
    void remettreAZero(QToolButton *compteur);
    // Modbus tab.
    QString telecommandeChoisie() const;
    void envoyerATelecommandeChoisie(const QString &suite);
    void copierJournal() const;
    void effacerJournal();
    void remettreDureeMaxiAZero();

    // What the event run asks of the remotes. Both say nothing while the port is closed: the
    // marks are then typed, not awaited from the remotes.
    // Remotes (1..10) following a competitor of the running series that do not show its number.
    QVector<int> telecommandesSansLeurPilote() const;
    // Remotes answered during this flight series, and none brought a take-off or a count.
    bool telecommandesEnLigneSansNote() const;

    // What the link holds, for the tests' eyes.
    const QStringList &journal() const;
    QByteArray octetsEnAttente() const { return tampon_; }
    int dureeMaxiReponseMs() const { return dureeMaxiReponseMs_; }

signals:
    // The remaining time read "00:00" long enough: the series ends by the time limit.
    void serieTermineeParLeTemps();
    // The marks of flight event `epreuve` (1..4) changed by the remotes' last cycle.
    void notesAActualiser(int epreuve);
    // A polling cycle opened (the green lamp of the Options tab blinks).
    void cycleOuvert();

private:
    void journaliser(const QString &ligne);
    void portPerdu();
    void toutesLampesRouges();
    void appliquerLecture(const TramesModbus::Registres &registres);
    // Judge button k (1..10) blinks: unchecked or checked, text emptied, its label shows the
    // number (none: "---"); 250 ms later its number comes back.
    void clignoterJuge(int k, bool coche, std::optional<int> numero);
    // The step's context: what the window and the cup show now.
    Scrutation::Contexte contexte() const;
    void executer(const Scrutation::Pas &pas);
    bool cycleurArrete() const;
    QList<QLabel *> voyants() const;
    QList<QLabel *> etiquettesJuges() const;
    QList<QToolButton *> boutonsJuges() const;
    // The judges' labels of the remotes without their competitor's number stand out.
    void marquerEtiquettesSansPilote();
    // The answers of the remotes during the current flight series, for its end.
    void suivreSerie();

    Ui::feuillemain &ui;
    Delais delais;
    LiaisonSerie *portSerie = nullptr;
    ModeleTableModbus *modeleJournal = nullptr;
    QTimer *timerReponse = nullptr;
    // The one pending polling step: re-arming it replaces the step, never adds a second one.
    QTimer *pasSuivant = nullptr;
    bool premierPasFait = false;
    Scrutation::Boucle boucle;
    TramesModbus::Reassemblage reassemblage;
    QByteArray tampon_;           // bytes received and not yet a whole answer
    QTime heureEmission;          // of the last frame journaled as sent; null before any
    int dureeMaxiReponseMs_ = 0;  // longest answer time since the last reset
    // Number under each judge button, none shown as "---".
    std::array<std::optional<int>, Scrutation::NombreTelecommandes> numerosAffiches{};
    int compteurStatut = 1;  // next address of the status pass
    struct SuiviSerie {
        int epreuve = -1;
        int serie = -1;
        bool reponses = false;  // a remote answered a read
        bool notes = false;     // an answer brought a take-off or a count to a competitor
    } suivi;
};
