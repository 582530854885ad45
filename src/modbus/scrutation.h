#pragma once
// The polling of the remote controls as a state machine with no port and no timer: each step
// is told what the window shows (current series, chronometer, numbers on the judges' labels)
// and says what to do (the frame to send, whether an answer is awaited, the delay before the
// next step, the end of the series). Answers and timeouts come in through their own calls.
#include "competition/coefficients.h"
#include "data/enregistrements.h"
#include "modbus/compteur_fin_creneau.h"
#include "modbus/trames_modbus.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace Scrutation {

constexpr int NombreTelecommandes = 10;

// Competitor numbers of the series in the order the remotes follow them: by Nom, then Prenom.
QVector<int> affectation(const Serie &serie);

// What a step sees.
struct Contexte {
    bool volCourant = false;  // a flight event and one of its series are current
    int epreuve = 0;          // which series that is: a new one starts the end count again
    int serie = 0;
    QVector<int> affectation;
    // Number shown under each judge button 1..10 (0 for "---").
    std::array<int, NombreTelecommandes> numerosAffiches{};
    qint64 chronoEcoule = 0;
    qint64 chronoRestant = 0;
    bool startCoche = false;  // the chronometer runs (not paused)
};

// What a step did.
struct Pas {
    QString instruction;   // to send; empty when nothing goes out
    bool commande = false;  // the instruction came from the queue
    bool reponseAttendue = false;
    int delaiMs = 0;        // before the next step, when no answer is awaited
    bool finDeSerie = false;
    // The step opened a cycle: the end-of-slot count and the broadcast pause or resume ran.
    bool ouvertureDeCycle = false;
    bool finDeCycle = false;  // the next step starts a new cycle
};

class Boucle {
public:
    static constexpr int DelaiCommandeMs = 500;
    static constexpr int DelaiLectureMs = 500;
    static constexpr int DelaiEcritureMs = 50;

    // One step; takes the first queued instruction when there is one.
    Pas pas(const Contexte &c, QStringList &instructions);

    // An answer came: true when the step that awaited it has not been followed yet, so the
    // next step is due. The wait ends here, so a second answer (to a manual command, to the
    // status pass, a duplicate) never starts a second chain of steps.
    bool reponseRecue();
    // The awaited answer did not come: the remote of the last step (1..10), 0 if none.
    int delaiDepasse();
    // Remote `adresse` (1..10) answered a read with `numero`. When that is not the number it is
    // given in `affectation` (its competitor's, 999 past the series), its next step in a read
    // cycle writes it that number and the step after reads it again at once: a series never
    // runs on remotes that follow nobody. Their counts run from the remotes' reset, whatever
    // number they hold, so the read after the write brings every count made so far.
    void numeroLu(int adresse, int numero, const QVector<int> &affectation);
    bool numeroAEcrire(int adresse) const;

    bool attendReponse() const { return attendReponse_; }
    int indexTelecommande() const { return index_; }
    bool phaseLecture() const { return phaseLecture_; }
    bool telecommandesEnPause() const { return enPause_; }
    int indexDernierPas() const { return indexDernierPas_; }
    const CompteurFinCreneau &compteurFin() const { return compteurFin_; }

private:
    int index_ = 0;
    bool phaseLecture_ = false;
    bool enPause_ = false;
    bool phaseDernierPas_ = false;
    int indexDernierPas_ = 0;
    bool attendReponse_ = false;
    CompteurFinCreneau compteurFin_;
    int epreuveComptee_ = -1;
    int serieComptee_ = -1;
    // Remotes whose last answer named another number than their own, for this series.
    std::array<bool, NombreTelecommandes> aReecrire_{};
    bool relecture_ = false;  // the last remote step wrote a number: the same remote is read next
    int epreuveAffectee_ = -1;
    int serieAffectee_ = -1;
};

// The number remote k (1..10) is given: its competitor's, or 999 past the series.
int numeroAttribue(const QVector<int> &affectation, int k);
// Remotes (1..10) followed by a competitor of the series whose shown number is not that
// competitor's ("---" included).
QVector<int> sansLeurPilote(const Contexte &c);

// How a read answer fell on the current series.
struct Application {
    bool auDelaDeLaSerie = false;  // the remote's number is above the series' size
    int evaluation = -1;           // index of the competitor matched, -1 if none
    bool notesChangees = false;
};
// Applies a remote's registers to the series of flight event `epreuve` (1..4): take-off,
// touch-and-goes, the event's count, the total with the coefficients. A finished series, or a
// number in no evaluation, changes nothing. The caller reorders the series.
Application appliquerLecture(Serie &serie, int epreuve, const Coefficients &c, const TramesModbus::Registres &r);

}  // namespace Scrutation
