#pragma once
// When the polling ends a flight series by the time limit. The series closes only once the
// remaining time has read "00:00" on three successive polling cycles: every cycle reads every
// remote, so the judges' last counts reach the marks before the finished series freezes them.
#include <QtGlobal>

class CompteurFinCreneau {
public:
    static constexpr int CyclesAZeroAvantLaFin = 3;

    // One polling cycle, with the chronometer's elapsed and remaining times in milliseconds.
    // True on the one cycle at which the end of the series must run: later cycles of the same
    // slot say false until the count starts again.
    bool cycle(qint64 ecouleMs, qint64 restantMs);

    // The count starts again; a new series, a reset chronometer and time given back do it too
    // through the times fed to cycle().
    void reinitialiser() { cyclesAZero_ = 0; }
    int cyclesAZero() const { return cyclesAZero_; }

private:
    int cyclesAZero_ = 0;  // successive cycles that found "00:00"
};
