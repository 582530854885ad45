#pragma once
// The event run's part of the main window: the chronometer of the flight slot and its tick.
#include "app/partie_feuille.h"
#include "competition/chronometre.h"

class QTimer;

struct FeuilleChrono : PartieFeuille {
    explicit FeuilleChrono(EtatChrono &etat) : chronometre(etat) {}

    Chronometre chronometre;
    // One single-shot tick timer (a child of the window), so a resume never starts a second chain.
    QTimer *tickChrono = nullptr;
};
