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
    // unless the system offers no shared memory at all).
    bool prendre();
    bool tenue() const { return tenue_; }

private:
    QSystemSemaphore semaphore_;
    QSharedMemory segment_;
    bool tenue_ = false;
};
