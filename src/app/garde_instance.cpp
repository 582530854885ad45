#include "garde_instance.h"

GardeInstance::GardeInstance(const QString &cleSemaphore, const QString &cleSegment)
    : semaphore_(cleSemaphore, 1, QSystemSemaphore::Open), segment_(cleSegment)
{
}

bool GardeInstance::prendre()
{
    if (tenue_)
        return true;
    semaphore_.acquire();
    // A copy that crashed on Unix leaves its segment behind with nobody attached: detaching
    // from it as its last user removes it, whereas a running copy stays attached and keeps it.
    if (segment_.attach())
        segment_.detach();
    bool peutDemarrer = false;
    if (segment_.attach()) {
        segment_.detach();
    } else {
        tenue_ = segment_.create(1, QSharedMemory::ReadWrite);
        // On Unix the segment's key comes from the inode of a key file in the temporary folder.
        // A crashed copy whose key file was since deleted leaves a segment that the key file
        // just made can match; nobody is attached to it, so it is cleared the same way.
        if (!tenue_ && segment_.error() == QSharedMemory::AlreadyExists && segment_.attach()) {
            segment_.detach();
            tenue_ = segment_.create(1, QSharedMemory::ReadWrite);
        }
        // A marker that cannot be made for another reason (no shared memory, rights) must not
        // lock the operator out: the copy starts unguarded.
        peutDemarrer = tenue_ || segment_.error() != QSharedMemory::AlreadyExists;
        if (!tenue_)
            qWarning("GardeInstance: %s", qPrintable(segment_.errorString()));
    }
    semaphore_.release();
    return peutDemarrer;
}
