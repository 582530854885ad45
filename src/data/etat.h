#pragma once
// The one cup in memory, seen by every part of the program. There is no change
// notification: whoever changes something refreshes the views concerned.
//
// The state is made of one part per subsystem, each defined beside its subsystem; the parts
// keep their members' names, so etat().epreuves or etat().chronoDuree read as one whole.
// A module that needs one part takes that part, not the whole.
#include "competition/etat_chrono.h"
#include "data/etat_competition.h"
#include "displays/etat_fenetres.h"
#include "modbus/etat_modbus.h"
#include "network/etat_reseau.h"

struct EtatCoupe : EtatCompetition, EtatChrono, EtatFenetres, EtatModbus, EtatReseau {
    // Back to the values the program starts with (used by tests between cases).
    void reinitialiser() { *this = EtatCoupe(); }
};

// The single instance of the cup state.
EtatCoupe &etat();
