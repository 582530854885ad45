#pragma once
// The chronometer of a flight slot. Elapsed and remaining times come from the monotonic time
// base (see data/horloge.h), never from counting ticks: a busy or suspended event loop cannot
// make a slot longer or shorter, and tests drive whole slots with a clock of their own.
#include "competition/etat_chrono.h"

class Chronometre {
public:
    explicit Chronometre(EtatChrono &etat) : e_(etat) {}

    // Ready for a new slot of `dureeMs`; a finished series shows its time as used up.
    void reinitialiser(qint64 dureeMs, bool serieTerminee);

    enum class Demarrage {
        Refuse,     // before take-off, or no time left
        Demarre,    // first start of the slot: the remote controls get "run"
        Repris,     // after a pause
        SansEffet   // already running: a repeated START changes nothing
    };
    Demarrage demarrer(bool decollageDonne);
    // STOP; false when the chronometer was not running.
    bool arreter();
    bool enMarche() const { return enMarche_; }

    // Elapsed and remaining time from the time base, elapsed capped at the duration.
    void actualiser();
    bool tempsEcoule() const { return e_.chronoRestant <= 0; }

private:
    EtatChrono &e_;
    bool enMarche_ = false;
    bool lance_ = false;  // started at least once since the last reset
};
