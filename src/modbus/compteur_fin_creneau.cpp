#include "compteur_fin_creneau.h"

namespace {
// The remaining time is shown in whole seconds rounded down: it reads "00:00" during the
// slot's last second already.
bool litZero(qint64 restantMs) { return restantMs < 1000; }
}  // namespace

bool CompteurFinCreneau::cycle(qint64 ecouleMs, qint64 restantMs)
{
    if (ecouleMs == 0) {
        // A chronometer that has not run: a new series or a reset one, nothing to end.
        cyclesAZero_ = 0;
        return false;
    }
    if (!litZero(restantMs)) {
        cyclesAZero_ = 0;
        return false;
    }
    ++cyclesAZero_;
    return cyclesAZero_ == CyclesAZeroAvantLaFin;
}
