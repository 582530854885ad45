#include "reception_trames.h"

#include "data/horloge.h"

#include <QNetworkDatagram>

ReceptionTrames::ReceptionTrames(QObject *parent) : QObject(parent)
{
    connect(&socket_, &QUdpSocket::readyRead, this, &ReceptionTrames::lire);
}

bool ReceptionTrames::ecouter(const QHostAddress &adresse, quint16 port, const QHostAddress &programme)
{
    bool ok = false;
    programme_ = programme.toIPv4Address(&ok);
    if (!ok)
        programme_ = 0;
    // Frames of a large cup exceed the default receive buffer of a busy second.
    socket_.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 1 << 20);
    return socket_.bind(adresse, port);
}

void ReceptionTrames::lire()
{
    bool change = false;
    bool lus = false;
    while (socket_.hasPendingDatagrams()) {
        // receiveDatagram sizes its buffer to the datagram: a cup of any size is read whole.
        const QNetworkDatagram d = socket_.receiveDatagram();
        if (!d.isValid())
            break;
        lus = true;
        bool ok = false;
        // A dual-stack socket shows IPv4 senders as ::ffff:a.b.c.d: compare the IPv4 value.
        const quint32 expediteur = d.senderAddress().toIPv4Address(&ok);
        if (!ok || programme_ == 0 || expediteur != programme_) {
            ++rejetees_;
            continue;
        }
        ++acceptees_;
        change = etat_.appliquer(LecteurTrames::lire(d.data()), Horloge::courante().maintenantMs()) || change;
    }
    if (lus)
        emit datagrammesLus();
    if (change)
        emit etatChange();
}
