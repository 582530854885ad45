#pragma once
// The display windows' part of the main window: the four public screens, hidden until their
// button shows them, kept as long as the window.
#include "app/partie_feuille.h"
#include "displays/win1.h"
#include "displays/win2.h"
#include "displays/win3.h"
#include "displays/win4.h"

#include <array>
#include <memory>

struct FeuilleFenetres : PartieFeuille {
    std::unique_ptr<Win1> win1 = std::make_unique<Win1>();
    std::unique_ptr<Win2> win2 = std::make_unique<Win2>();
    std::unique_ptr<Win3> win3 = std::make_unique<Win3>();
    std::unique_ptr<Win4> win4 = std::make_unique<Win4>();

    // Win1 ... Win4, in the order of fenetresInfo.
    std::array<FenetreEcran *, 4> toutes() const { return {win1.get(), win2.get(), win3.get(), win4.get()}; }
};
