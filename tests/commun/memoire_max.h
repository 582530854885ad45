#pragma once
// Peak resident memory of this process (VmHWM), for the figures of the tests and benchmarks.
#include <QByteArray>
#include <QFile>

// In kB; -1 where the kernel does not tell.
inline long memoireMaxKio()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
