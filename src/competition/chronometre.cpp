/*
 * Keeps a flight slot's times in the shared EtatChrono with two monotonic timers: chronoTimer runs
 * from the first start, and chronoTimerPause runs from each stop. The sum of the pauses is
 * subtracted from chronoTimer's elapsed time. enMarche_ and lance_ live only here, so
 * reinitialiser must run before each new slot.
 */
#include "chronometre.h"

void Chronometre::reinitialiser(qint64 dureeMs, bool serieTerminee)
{
    e_.chronoDuree = qMax<qint64>(0, dureeMs);
    e_.chronoDureePauses = 0;
    e_.chronoTimerPause.invalidate();
    enMarche_ = false;
    lance_ = false;
    if (serieTerminee) {
        e_.chronoRestant = 0;
        e_.chronoEcoule = e_.chronoDuree;
    } else {
        e_.chronoEcoule = 0;
        e_.chronoRestant = e_.chronoDuree;
        e_.chronoEnPause = 0;
    }
}

Chronometre::Demarrage Chronometre::demarrer(bool decollageDonne)
{
    if (!decollageDonne || e_.chronoRestant <= 0)
        return Demarrage::Refuse;
    if (enMarche_)
        return Demarrage::SansEffet;
    const bool premier = !lance_;
    if (premier) {
        e_.chronoTimer.restart();
        e_.chronoDureePauses = 0;
    } else if (e_.chronoTimerPause.isValid()) {
        e_.chronoDureePauses += e_.chronoTimerPause.elapsed();
    }
    e_.chronoTimerPause.invalidate();
    e_.chronoEnPause = 0;
    enMarche_ = true;
    lance_ = true;
    actualiser();
    return premier ? Demarrage::Demarre : Demarrage::Repris;
}

bool Chronometre::arreter()
{
    if (!enMarche_)
        return false;
    actualiser();
    enMarche_ = false;
    e_.chronoEnPause = 1;
    e_.chronoTimerPause.restart();
    return true;
}

void Chronometre::actualiser()
{
    if (enMarche_) {
        const qint64 ecoule = e_.chronoTimer.elapsed() - e_.chronoDureePauses;
        // The elapsed time is clamped: with a duration of 300000 and 301200 elapsed, chronoEcoule
        // is 300000 and chronoRestant is 0.
        e_.chronoEcoule = qBound<qint64>(0, ecoule, e_.chronoDuree);
    }
    e_.chronoRestant = e_.chronoDuree - e_.chronoEcoule;
}
