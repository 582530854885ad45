#pragma once
// The display program's UDP side: one socket bound to the chosen local address and port. Only
// datagrams from the program's address are read as frames; any other sender's are dropped and
// counted. What a frame means is the reader's business (lecteur_trames.h).
#include "etat_direct.h"

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

class ReceptionTrames : public QObject {
    Q_OBJECT
public:
    explicit ReceptionTrames(QObject *parent = nullptr);

    // Binds; false (and the reason in erreur()) when the address or port cannot be had.
    bool ecouter(const QHostAddress &adresse, quint16 port, const QHostAddress &programme);
    QString erreur() const { return socket_.errorString(); }
    quint16 port() const { return socket_.localPort(); }

    const EtatDirect &etat() const { return etat_; }
    quint64 rejetees() const { return rejetees_; }
    quint64 acceptees() const { return acceptees_; }

signals:
    // The state changed: a frame was accepted that shows something.
    void etatChange();
    // Datagrams were read, accepted or dropped (the counters moved).
    void datagrammesLus();

private:
    void lire();

    QUdpSocket socket_;
    quint32 programme_ = 0;
    EtatDirect etat_;
    quint64 rejetees_ = 0;
    quint64 acceptees_ = 0;
};
