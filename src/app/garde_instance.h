#pragma once
// Lets one copy of the program run per machine. A marker segment exists while a copy
// runs; the system semaphore makes check-and-create atomic between two starts.
#include <QSharedMemory>
#include <QSystemSemaphore>

class GardeInstance {
public:
    GardeInstance(const QString &cleSemaphore = QStringLiteral("CoupeDesOrvik1"),
                  const QString &cleSegment = QStringLiteral("CoupeDesOrvik2"));

    // False when another copy runs; true when this copy may start (it then holds the marker,
    // unless the system offers no shared memory at all). A marker still held by a copy that
    // is ending (quit or killed a moment ago: the system lets go of its memory a little after
    // the process is reported gone) is waited for up to `attenteMs` before refusing.
    bool prendre(int attenteMs = 3000);
    bool tenue() const { return tenue_; }

private:
    enum class Essai { Tenue, Occupee, SansMarqueur };
    Essai essayer();

    QSystemSemaphore semaphore_;
    QSharedMemory segment_;
    bool tenue_ = false;
};
