#pragma once
// The tablet-network part of the cup state. The sending thread reads it too: trameUdp and
// acquittementsNotations are guarded by mutexTrameUdp.
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

// A lock that stays with its owner: copying or resetting the state copies the values it
// guards, never the lock itself.
struct VerrouReseau : QMutex {
    VerrouReseau() = default;
    VerrouReseau(const VerrouReseau &) : QMutex() {}
    VerrouReseau &operator=(const VerrouReseau &) { return *this; }
};

struct EtatReseau {
    QString reseauUdpIp;
    QString reseauUdpPort = QStringLiteral("7700");
    bool reseauUdpActif = false;
    bool reseauUdpDisplayActif = false;
    QString trameUdp;
    QStringList adressesIpClients;
    QList<int> seriesAcquittees;
    QStringList acquittementsNotations;
    VerrouReseau mutexTrameUdp;
};
