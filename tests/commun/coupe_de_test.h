#pragma once
// Every window test starts from a fresh cup whose data folder lies in its own temporary
// documents folder, with no answer left queued for the dialogs.
#include "app/boite_question.h"
#include "data/chemins.h"
#include "data/etat.h"

#include <QTemporaryDir>

inline void preparerCoupeDeTest(const QTemporaryDir &documents)
{
    etat().reinitialiser();
    etat().dossierCoupe = dossierCoupePour(documents.path());
    etat().dossierFichiers = etat().dossierCoupe;
    BoiteQuestion::reinitialiser();
}
