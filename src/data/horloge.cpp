/*
 * Serves every reading of time from one clock that a test may install: a monotonic millisecond
 * scale counted from the process's first reading, and the wall clock. MinuteurEcoule reads
 * whichever clock is in force at each call.
 */
#include "horloge.h"

#include <QElapsedTimer>

namespace {
const Horloge horlogeSysteme{};
const Horloge *horlogeInstallee = nullptr;

qint64 origineMonotone()
{
    // Started on the first call only, so the scale's zero is that first reading.
    static QElapsedTimer origine = [] { QElapsedTimer t; t.start(); return t; }();
    return origine.nsecsElapsed() / 1000000;
}
}  // namespace

// Offset so that the scale never reaches the "invalid" marker, even right after start.
qint64 Horloge::maintenantMs() const { return origineMonotone() + 1000; }

QDateTime Horloge::dateHeure() const { return QDateTime::currentDateTime(); }

const Horloge &Horloge::courante() { return horlogeInstallee ? *horlogeInstallee : horlogeSysteme; }

void Horloge::installer(const Horloge *horloge) { horlogeInstallee = horloge; }

qint64 MinuteurEcoule::restart()
{
    const qint64 maintenant = Horloge::courante().maintenantMs();
    const qint64 ecoule = isValid() ? maintenant - debut_ : 0;
    debut_ = maintenant;
    return ecoule;
}

qint64 MinuteurEcoule::elapsed() const
{
    return isValid() ? Horloge::courante().maintenantMs() - debut_ : 0;
}
