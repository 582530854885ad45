#pragma once
// The one rule that turns a flight's counts into points: take-off (1 when true) and each count
// taken, times its coefficient. Typed marks, clicks, the simulated judges and the remote
// controls all go through it; they differ only in which counts they take.
#include "competition/coefficients.h"
#include "data/enregistrements.h"

#include <QFlags>

namespace PointsVol {

enum Compte {
    TouchAndGo = 0x01,
    Baguettes = 0x02,
    Pylones = 0x04,
    Coupes = 0x08,
    LimboEnVol = 0x10,
    LimboEnLooping = 0x20,
};
Q_DECLARE_FLAGS(Comptes, Compte)

// Touch-and-goes and the counts of flight event `epreuve` (1..4); touch-and-goes alone for
// any other index.
Comptes comptesDeLEpreuve(int epreuve);
// Every count of the record, whatever the event: what the remote controls and the simulated
// judges sum (the counts of the other events are 0 in a record flown by the program).
Comptes tousLesComptes();

// Counts have no upper bound and a cup file may hold any int. Each count × coefficient is
// exact in 64 bits and bounded to an int before it is summed, so that no sum of them can
// overflow; the sum is then bounded to what TotalPts holds. With counts and coefficients of
// 0 or more, as the program keeps them, that is the exact sum, or the largest int.
int points(const Evaluation &ev, const Coefficients &c, Comptes comptes);

}  // namespace PointsVol

Q_DECLARE_OPERATORS_FOR_FLAGS(PointsVol::Comptes)
