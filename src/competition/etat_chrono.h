#pragma once
// The chronometer part of the cup state: one flight slot, all times in milliseconds.
#include "data/horloge.h"

struct EtatChrono {
    qint64 chronoDuree = 300000;
    qint64 chronoEcoule = 0;
    qint64 chronoRestant = 0;
    qint64 chronoDureePauses = 0;
    int chronoEnPause = 0;  // 0 running or ready, 1 stopped by the operator, 2 ended by time
    MinuteurEcoule chronoTimer;
    MinuteurEcoule chronoTimerPause;
};
