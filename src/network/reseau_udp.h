#pragma once
// The tablets' transport: one UDP socket bound to the chosen local address and port, the
// receive path that learns the tablets' addresses and hands every datagram up, and the sending
// thread that pushes the frame of the second to every tablet (unicast) and, when asked, to the
// display program at the port + 2. It moves bytes and keeps the address lists; it reads and
// writes only the network's share of the state (EtatReseau): what a datagram means is the
// interpreter's (interpreteur_udp.h), applied by the window side; what is sent, the frame
// builders' (trames_udp.h).
#include "network/etat_reseau.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPair>
#include <QThread>
#include <mutex>

class QUdpSocket;
class ReseauUdp;

// Sends trameUdp once per start. Starting it while a run goes on has no effect: that second's
// frame is not sent, the next one carries the current state. Created at the first send and
// never deleted: when the transport goes it waits for the run and leaves the object idle.
class ThreadReseauUdp : public QThread {
    Q_OBJECT
public:
    explicit ThreadReseauUdp(ReseauUdp &reseau) : reseau_(reseau) {}
    ~ThreadReseauUdp() override;

protected:
    void run() override;

private:
    void envoyer();
    ReseauUdp &reseau_;
};

class ReseauUdp : public QObject {
    Q_OBJECT
public:
    // Bound of the tablets' list: its addresses are learned from outside input.
    static constexpr int MaxClients = 100;

    explicit ReseauUdp(EtatReseau &etat, QObject *parent = nullptr);
    ~ReseauUdp() override;

    // Local IPv4 addresses of the interfaces that run and are not loopback, each with the
    // interface's name.
    static QList<QPair<QString, QString>> adressesLocales();
    // An address as the lists hold it: IPv4 in dotted form, also when the socket reports it
    // mapped into IPv6.
    static QString texteAdresse(const QHostAddress &adresse);
    // Adds a tablet to the unicast destinations, kept sorted; false when it was known already or
    // the list is full.
    static bool ajouterClient(QStringList &clients, const QString &adresse);

    // (Re)opens the socket on reseauUdpIp and reseauUdpPort while the network is active; closes
    // it otherwise. False when a bind was tried and failed (erreurBind() says why).
    bool bindUdp();
    bool lie() const;
    QString erreurBind() const { return erreurBind_; }
    // Starts one send of trameUdp (nothing when it is empty).
    void emissionTrameUdp();
    // Waits for the send under way, if any (the tests and the window's end); what the run did
    // is then ordered before what the caller does next.
    void attendreEmission();

signals:
    // Every datagram read, whoever sent it: its bytes as they came and the sender's address
    // (texteAdresse). The receiver decides what they mean.
    void udpDatagrammeRecuSignal(QByteArray octets, QString expediteur);
    // A datagram came from another host (the receive picture blinks).
    void udpTrameRecueSignal();
    // A send starts (the send picture blinks).
    void udpEmissionSignal();
    // A tablet not heard from before joined the destinations.
    void udpClientAjouteSignal(QString adresse);

public slots:
    void readPendingDatagramsSlot();

private:
    friend class ThreadReseauUdp;

    EtatReseau &etat_;
    QUdpSocket *socketUdp = nullptr;
    // Serialises the two threads' uses of the socket: reading, binding and closing on the GUI
    // thread, writing on the sending thread.
    std::mutex verrouSocket_;
    ThreadReseauUdp *thread_ = nullptr;
    QString erreurBind_;
};
