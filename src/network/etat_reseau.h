#pragma once
// The tablet-network part of the cup state. The sending thread reads it too: trameUdp,
// reponseTrameUdp, acquittementsNotations and the destination values it copies are guarded by
// mutexTrameUdp.
#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>

// A non-recursive lock that stays with its owner: copying or resetting the state copies the
// values it guards, never the lock itself. It is a standard mutex rather than a QMutex because
// ThreadSanitizer follows pthread locks but not the futex path of Qt's uninstrumented library:
// under contention a QMutex would make it report races that are not there.
class VerrouReseau {
public:
    VerrouReseau() = default;
    VerrouReseau(const VerrouReseau &) {}
    VerrouReseau &operator=(const VerrouReseau &) { return *this; }
    void lock() { verrou_.lock(); }
    void unlock() { verrou_.unlock(); }
    bool tryLock() { return verrou_.try_lock(); }

private:
    std::mutex verrou_;
};

struct EtatReseau {
    QString reseauUdpIp;
    QString reseauUdpPort = QStringLiteral("7700");
    bool reseauUdpActif = false;
    bool reseauUdpDisplayActif = false;
    QString trameUdp;
    // The answer "NOTATIONS_ACQ_..." that trameUdp carries, if any: the sending thread takes it
    // off acquittementsNotations once a datagram holding it has left, not before, and once per
    // frame built (numbered by generationTrameUdp), however often that frame is sent.
    QString reponseTrameUdp;
    quint64 generationTrameUdp = 0;
    quint64 generationReponseRetiree = 0;
    QStringList adressesIpClients;
    QList<int> seriesAcquittees;
    QStringList acquittementsNotations;
    VerrouReseau mutexTrameUdp;
};
