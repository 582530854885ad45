#pragma once
// The remote-control room's part of the main window: the serial link, the journal's model,
// the timers of the polling and its state machine.
#include "app/partie_feuille.h"
#include "modbus/scrutation.h"
#include "modbus/trames_modbus.h"

#include <memory>

class LiaisonSerie;
class ModelTableModbus;
class QTimer;

struct FeuilleModbus : PartieFeuille {
    FeuilleModbus();
    ~FeuilleModbus() override;

    LiaisonSerie *portSerie = nullptr;  // child of the window
    // Made without a parent, so kept here; the view only shows it.
    std::unique_ptr<ModelTableModbus> modeleJournal;
    QTimer *timerReponseModbus = nullptr;
    // The one pending polling step: re-arming it replaces the step, never adds a second one.
    QTimer *pasSuivant = nullptr;
    Scrutation::Boucle boucle;
    TramesModbus::Reassemblage reassemblage;
    int compteurStatut = 1;  // next address of the status pass
};
