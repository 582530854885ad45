#pragma once
// The display-window part of the cup state: where the four public screens stand.
#include "data/enregistrements.h"

#include <array>

struct EtatFenetres {
    std::array<FenetreInfo, 4> fenetresInfo{};
    int nbLignesWin3 = 16;
};
