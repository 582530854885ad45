/*
 * Sums the take-off term and the selected counts of a record, each multiplied by its coefficient.
 * Every product and the final sum are bounded separately, and the take-off term is added whatever
 * flags are chosen.
 */
#include "points_vol.h"

namespace PointsVol {
namespace {
// The count is widened before the multiplication, so e.g. 100000 × 100000 = 10^10 is exact before
// bornerPoints bounds it.
qint64 terme(int compte, int coefficient) { return bornerPoints(qint64(compte) * coefficient); }
}  // namespace

// The event indexes match NotesVol: 1 Baguettes, 2 Pylônes, 3 Chasse, 4 Limbo.
Comptes comptesDeLEpreuve(int epreuve)
{
    switch (epreuve) {
    case 1: return TouchAndGo | Baguettes;
    case 2: return TouchAndGo | Pylones;
    case 3: return TouchAndGo | Coupes;
    case 4: return TouchAndGo | LimboEnVol | LimboEnLooping;
    default: return TouchAndGo;
    }
}

Comptes tousLesComptes() { return TouchAndGo | Baguettes | Pylones | Coupes | LimboEnVol | LimboEnLooping; }

int points(const Evaluation &ev, const Coefficients &c, Comptes comptes)
{
    const struct {
        Compte compte;
        int Evaluation::*champ;
        int coefficient;
    } termes[] = {
        {TouchAndGo, &Evaluation::TouchAndGo, c.touchAndGo}, {Baguettes, &Evaluation::Baguettes, c.baguette},
        {Pylones, &Evaluation::Pylones, c.pylone},           {Coupes, &Evaluation::Coupes, c.coupe},
        {LimboEnVol, &Evaluation::LimboEnVol, c.limboEnVol}, {LimboEnLooping, &Evaluation::LimboEnLooping, c.limboEnLooping},
    };
    // Take-off is not one of the Compte flags, so it is counted for every flag set.
    qint64 somme = terme(ev.Decollage ? 1 : 0, c.decollage);
    for (const auto &t : termes)
        if (comptes.testFlag(t.compte))
            somme += terme(ev.*t.champ, t.coefficient);
    return bornerPoints(somme);
}

}  // namespace PointsVol
