#include "garde_instance.h"

#include <QDeadlineTimer>
#include <QThread>

GardeInstance::GardeInstance(const QString &cleSemaphore, const QString &cleSegment)
    : semaphore_(cleSemaphore, 1, QSystemSemaphore::Open), segment_(cleSegment)
{
}

bool GardeInstance::prendre(int attenteMs)
{
    if (tenue_)
        return true;
    const QDeadlineTimer limite(attenteMs);
    bool attenteAnnoncee = false;
    for (;;) {
        const Essai essai = essayer();
        if (essai != Essai::Occupee)
            return true;
        // A copy that really runs keeps its marker for good: once the wait is over it is
        // refused, and a copy that was only ending has let go by then.
        if (limite.hasExpired())
            return false;
        if (!attenteAnnoncee) {
            qInfo("GardeInstance::prendre: marqueur tenu, attente de la fin d'une copie");
            attenteAnnoncee = true;
        }
        QThread::msleep(quint32(qBound<qint64>(1, limite.remainingTime(), 100)));
    }
}

GardeInstance::Essai GardeInstance::essayer()
{
    semaphore_.acquire();
    // A copy that crashed on Unix leaves its segment behind with nobody attached: detaching
    // from it as its last user removes it, whereas a running copy stays attached and keeps it.
    if (segment_.attach())
        segment_.detach();
    Essai essai = Essai::Occupee;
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
        if (tenue_)
            essai = Essai::Tenue;
        else if (segment_.error() != QSharedMemory::AlreadyExists)
            essai = Essai::SansMarqueur;
        if (essai == Essai::SansMarqueur)
            qWarning("GardeInstance: %s", qPrintable(segment_.errorString()));
    }
    semaphore_.release();
    return essai;
}
