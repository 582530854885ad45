#include "reseau_udp.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QUdpSocket>

ThreadReseauUdp::~ThreadReseauUdp() { wait(); }

void ThreadReseauUdp::run()
{
    envoyer();
    // The run's last word: whoever waits for it takes the same lock afterwards
    // (ReseauUdp::attendreEmission), so that what this thread read and wrote is ordered before
    // what comes next in a way ThreadSanitizer sees too; QThread::wait() orders it only through
    // Qt's own lock, which the sanitizer cannot see.
    std::lock_guard<VerrouReseau> fin(reseau_.etat_.mutexTrameUdp);
}

void ThreadReseauUdp::envoyer()
{
    EtatReseau &e = reseau_.etat_;
    QByteArray datagramme;
    QStringList clients;
    QString ip, reponse;
    quint64 generation = 0;
    quint16 port = 0;
    int portDisplay = 0;
    bool display = false;
    {
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        datagramme = e.trameUdp.toUtf8();
        // Deep copies: nothing this thread keeps shares memory with the GUI thread's values.
        for (const QString &adresse : qAsConst(e.adressesIpClients))
            clients << QString(adresse.constData(), adresse.size());
        ip = QString(e.reseauUdpIp.constData(), e.reseauUdpIp.size());
        reponse = QString(e.reponseTrameUdp.constData(), e.reponseTrameUdp.size());
        generation = e.generationTrameUdp;
        port = e.reseauUdpPort.toUShort();
        portDisplay = e.reseauUdpPort.toInt() + 2;
        display = e.reseauUdpDisplayActif;
    }
    if (datagramme.isEmpty())
        return;
    bool parti = false;
    {
        std::lock_guard<std::mutex> verrou(reseau_.verrouSocket_);
        QUdpSocket *socket = reseau_.socketUdp;
        // A closed socket would bind itself anywhere on the first write: the datagrams must
        // leave from the bound one, or not at all.
        if (!socket || socket->state() != QAbstractSocket::BoundState)
            return;
        for (const QString &adresse : qAsConst(clients))
            parti |= socket->writeDatagram(datagramme, QHostAddress(adresse), port) == datagramme.size();
        if (display)
            parti |= socket->writeDatagram(datagramme, QHostAddress(ip), quint16(portDisplay)) == datagramme.size();
    }
    if (parti && !reponse.isEmpty()) {
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        // Sent: the answer leaves the queue, once, however often this frame is sent again.
        if (e.generationReponseRetiree != generation) {
            e.acquittementsNotations.removeOne(reponse);
            e.generationReponseRetiree = generation;
        }
    }
}

ReseauUdp::ReseauUdp(EtatReseau &etat, QObject *parent) : QObject(parent), etat_(etat) {}

ReseauUdp::~ReseauUdp()
{
    // The thread object is kept, never deleted (it stays idle): deleting a QThread right after
    // wait() races, as far as ThreadSanitizer can tell, with the end of its run inside Qt.
    attendreEmission();
}

QList<QPair<QString, QString>> ReseauUdp::adressesLocales()
{
    QList<QPair<QString, QString>> adresses;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto drapeaux = interface.flags();
        if (!drapeaux.testFlag(QNetworkInterface::IsRunning) || drapeaux.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entree : interface.addressEntries())
            if (entree.ip().protocol() == QAbstractSocket::IPv4Protocol)
                adresses << qMakePair(entree.ip().toString(), interface.humanReadableName());
    }
    return adresses;
}

QString ReseauUdp::texteAdresse(const QHostAddress &adresse)
{
    bool ipv4 = false;
    const quint32 valeur = adresse.toIPv4Address(&ipv4);
    return ipv4 ? QHostAddress(valeur).toString() : adresse.toString();
}

bool ReseauUdp::ajouterClient(QStringList &clients, const QString &adresse)
{
    if (clients.contains(adresse) || clients.size() >= MaxClients)
        return false;
    clients << adresse;
    clients.sort(Qt::CaseSensitive);
    return true;
}

bool ReseauUdp::bindUdp()
{
    std::lock_guard<std::mutex> verrou(verrouSocket_);
    if (!socketUdp) {
        socketUdp = new QUdpSocket(this);
        connect(socketUdp, &QUdpSocket::readyRead, this, &ReseauUdp::readPendingDatagramsSlot);
    }
    if (socketUdp->state() != QAbstractSocket::UnconnectedState)
        socketUdp->abort();
    erreurBind_.clear();
    if (!etat_.reseauUdpActif)
        return true;
    const QHostAddress adresse(etat_.reseauUdpIp);
    const bool lie = !adresse.isNull()
                     && socketUdp->bind(adresse, etat_.reseauUdpPort.toUShort(), QAbstractSocket::DefaultForPlatform);
    if (lie) {
        qDebug() << "bind";
    } else {
        erreurBind_ = adresse.isNull() ? QStringLiteral("adresse locale invalide") : socketUdp->errorString();
        qDebug() << "no bind !";
    }
    return lie;
}

bool ReseauUdp::lie() const { return socketUdp && socketUdp->state() == QAbstractSocket::BoundState; }

void ReseauUdp::emissionTrameUdp()
{
    {
        std::lock_guard<VerrouReseau> verrou(etat_.mutexTrameUdp);
        if (etat_.trameUdp.isEmpty())
            return;
    }
    emit udpEmissionSignal();
    if (!thread_)
        thread_ = new ThreadReseauUdp(*this);
    thread_->start(QThread::InheritPriority);
}

void ReseauUdp::attendreEmission()
{
    if (!thread_)
        return;
    thread_->wait();
    std::lock_guard<VerrouReseau> apres(etat_.mutexTrameUdp);
}

void ReseauUdp::readPendingDatagramsSlot()
{
    QByteArray octets;
    QHostAddress expediteur;
    quint16 portExpediteur = 0;
    {
        std::lock_guard<std::mutex> verrou(verrouSocket_);
        if (!socketUdp || !socketUdp->hasPendingDatagrams())
            return;
        // One datagram per notification: under a flood the event loop still turns between two.
        const qint64 taille = socketUdp->pendingDatagramSize();
        octets.resize(int(qMax<qint64>(0, taille)));
        const qint64 lus = socketUdp->readDatagram(octets.data(), octets.size(), &expediteur, &portExpediteur);
        octets.resize(int(qMax<qint64>(0, lus)));
    }
    const QString adresse = texteAdresse(expediteur);
    if (adresse != etat_.reseauUdpIp && portExpediteur != 0) {
        emit udpTrameRecueSignal();
        bool ajoute = false;
        {
            std::lock_guard<VerrouReseau> verrou(etat_.mutexTrameUdp);
            ajoute = ajouterClient(etat_.adressesIpClients, adresse);
        }
        if (ajoute)
            emit udpClientAjouteSignal(adresse);
    }
    emit udpDatagrammeRecuSignal(octets, adresse);
}
