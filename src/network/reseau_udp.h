#pragma once
// The tablets' transport: one UDP socket bound to the chosen local address and port, the
// receive path that learns the tablets' addresses, and the sending thread that pushes the
// frame of the second to every tablet (unicast) and, when asked, to the display program at the
// port + 2. It moves bytes and keeps the address lists; what a datagram means is the
// interpreter's (interpreteur_udp.h), what is sent the frame builders' (trames_udp.h).
#include "data/etat.h"

#include <QHostAddress>
#include <QObject>
#include <QPair>
#include <QThread>
#include <functional>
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
    explicit ReseauUdp(EtatCoupe &etat, QObject *parent = nullptr);
    ~ReseauUdp() override;

    // Local IPv4 addresses of the interfaces that run and are not loopback, each with the
    // interface's name.
    static QList<QPair<QString, QString>> adressesLocales();
    // An address as the lists hold it: IPv4 in dotted form, also when the socket reports it
    // mapped into IPv6.
    static QString texteAdresse(const QHostAddress &adresse);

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
    // The password field as it stands, asked at each chronometer command.
    void definirMotDePasse(std::function<QString()> motDePasse) { motDePasse_ = std::move(motDePasse); }

signals:
    void udpReceptionNotationSignal();
    void udpReceptionChronoStartSignal();
    void udpReceptionChronoStopSignal();
    void udpReceptionChronoResetSignal();
    void udpReceptionMessageSignal(QString message);
    // A judge's button turns red (list acknowledged) or green (marks stored).
    void udpReceptionJugeSignal(int juge, bool notesRecues);
    // A datagram came from another host (the receive picture blinks).
    void udpTrameRecueSignal();
    // A send starts (the send picture blinks).
    void udpEmissionSignal();
    // The tablets heard from changed.
    void udpClientsSignal();

public slots:
    void readPendingDatagramsSlot();

private:
    friend class ThreadReseauUdp;
    void interpreterTrameUdp(const QByteArray &octets, const QString &adresse);

    EtatCoupe &etat_;
    QUdpSocket *socketUdp = nullptr;
    // Serialises the two threads' uses of the socket: reading, binding and closing on the GUI
    // thread, writing on the sending thread.
    std::mutex verrouSocket_;
    ThreadReseauUdp *thread_ = nullptr;
    QString erreurBind_;
    std::function<QString()> motDePasse_;
};
