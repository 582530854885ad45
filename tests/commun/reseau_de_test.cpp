#include "commun/reseau_de_test.h"

#include "commun/attente_test.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <QtTest>

ReseauDeTest ReseauDeTest::choisir()
{
    // Retries until one draw passes every probe; a busy address or port only costs another draw.
    for (;;) {
        ReseauDeTest r;
        auto *alea = QRandomGenerator::global();
        // bounded's upper end is exclusive, so each octet is 1 to 254, e.g. "127.37.200.", and
        // never 0 or 255.
        r.base = QStringLiteral("127.%1.%2.").arg(alea->bounded(1, 255)).arg(alea->bounded(1, 255));
        // The port is 20000 to 59999, so port + 2 stays a valid port.
        r.port = quint16(alea->bounded(20000, 60000));
        bool libre = true;
        // Probes hosts 1 to 9 at the port and at port + 2. Each probe socket closes at the end of
        // its iteration, so a pass only shows the addresses were free at that moment.
        for (int hote = 1; hote <= 9 && libre; ++hote)
            for (int decalage : {0, 2}) {
                QUdpSocket essai;
                // Once one bind fails, the && skips the remaining binds, and the outer loop stops
                // at its next test.
                libre = libre && essai.bind(QHostAddress(r.ip(hote)), quint16(r.port + decalage));
            }
        if (libre)
            return r;
    }
}

TabletteTest::TabletteTest(const QString &adresse, quint16 port, const QString &programme,
                           const QStringList &autres)
{
    QStringList arguments{QStringLiteral("--adresse"), adresse, QStringLiteral("--port"), QString::number(port),
                          QStringLiteral("--brut")};
    if (!programme.isEmpty())
        arguments << QStringLiteral("--programme") << programme;
    processus_.setProcessChannelMode(QProcess::SeparateChannels);
    // Reads on every readyRead; canReadLine in lire() leaves a partial line in the buffer until
    // its newline arrives.
    QObject::connect(&processus_, &QProcess::readyReadStandardOutput, [this] { lire(); });
    processus_.start(QStringLiteral(CHEMIN_TABLETTE), arguments + autres);
    pret_ = processus_.waitForStarted(attenteMaxMs);
    QTRY_VERIFY_WITH_TIMEOUT(pret_ = ligneCommencePar("PRET"), attenteMaxMs);
}

TabletteTest::~TabletteTest()
{
    processus_.write("quitter\n");
    if (!processus_.waitForFinished(attenteMaxMs))
        processus_.kill();
    processus_.waitForFinished(attenteMaxMs);
}

void TabletteTest::commande(const QString &ligne) { processus_.write(ligne.toUtf8() + '\n'); }

// The same datagrams as recus(), in the same order, without their senders.
QList<QByteArray> TabletteTest::trames() const
{
    QList<QByteArray> t;
    for (const Recu &r : recus_)
        t << r.octets;
    return t;
}

// Looks at every line since the start, so a line printed long before the call still counts.
bool TabletteTest::ligneCommencePar(const QString &debut) const
{
    for (const QString &l : lignes_)
        if (l.startsWith(debut))
            return true;
    return false;
}

// Checks every datagram received so far, including those that came before the call, then sleeps 20
// ms in the event loop. Use oublier() first when only new datagrams should count.
bool TabletteTest::attendre(const std::function<bool(const QByteArray &)> &condition)
{
    QElapsedTimer minuteur;
    minuteur.start();
    for (;;) {
        for (const Recu &r : qAsConst(recus_))
            if (condition(r.octets))
                return true;
        if (minuteur.elapsed() > attenteMaxMs)
            return false;
        QTest::qWait(20);
    }
}

bool TabletteTest::attendreTrame(const QByteArray &trame)
{
    return attendre([&](const QByteArray &t) { return t == trame; });
}

// envoyes_ counts from the start of the process, so n is a total, not a number of new sends.
bool TabletteTest::attendreEnvois(int n)
{
    QElapsedTimer minuteur;
    minuteur.start();
    while (envoyes_ < n) {
        if (minuteur.elapsed() > attenteMaxMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

void TabletteTest::lire()
{
    while (processus_.canReadLine()) {
        const QString ligne = QString::fromUtf8(processus_.readLine()).trimmed();
        lignes_ << ligne;
        if (ligne.startsWith(QLatin1String("RECU "))) {
            // Expected as "RECU <sender> <hex>". value() gives an empty string for a missing part,
            // so a short line yields an empty sender or datagram instead of going out of range.
            const QStringList parties = ligne.split(QLatin1Char(' '));
            recus_ << Recu{parties.value(1), QByteArray::fromHex(parties.value(2).toLatin1())};
        } else if (ligne.startsWith(QLatin1String("ENVOYE "))) {
            ++envoyes_;
        }
    }
}

InondationUdp::InondationUdp(const ReseauDeTest &reseau, int premierHote, int dernierHote,
                             std::function<QByteArray(int)> datagramme)
{
    // reseau and datagramme are captured by value, so the caller's copies may go. The sockets are
    // created, used and deleted on this thread only.
    fil_ = std::thread([this, reseau, premierHote, dernierHote, datagramme] {
        QList<QUdpSocket *> sockets;
        for (int h = premierHote; h <= dernierHote; ++h) {
            auto *socket = new QUdpSocket;
            // Port 0 lets the system pick a source port. Hosts that cannot be bound are skipped,
            // and if none binds, the send loop below does not run at all.
            if (socket->bind(QHostAddress(reseau.ip(h)), 0))
                sockets << socket;
            else
                delete socket;
        }
        const QHostAddress cible(reseau.ip(1));
        for (int i = 0; !arret_ && !sockets.isEmpty(); ++i) {
            // Round robin: datagram i leaves from socket i % n; with 3 sockets, i = 4 goes out of
            // the second one.
            sockets.at(i % sockets.size())->writeDatagram(datagramme(i), cible, reseau.port);
            // Counts the attempt whatever writeDatagram returns.
            ++envoyes_;
            // Room for the receiving threads when the machine has few cores.
            if (i % 64 == 0)
                std::this_thread::yield();
        }
        qDeleteAll(sockets);
    });
}

InondationUdp::~InondationUdp() { arreter(); }

// After the first join, joinable() is false, so the destructor after an explicit arreter() does
// not join twice.
void InondationUdp::arreter()
{
    arret_ = true;
    if (fil_.joinable())
        fil_.join();
}

QByteArray InondationUdp::bruit(int decalage)
{
    // The 32-bit unsigned product of the index and a fixed constant wraps and is then shifted by
    // decalage. Nothing is random, so the bytes are identical on every run, and each shift gives a
    // different series.
    QByteArray octets(65507, '\0');
    for (int i = 0; i < octets.size(); ++i)
        octets[i] = char((i * 2654435761u) >> decalage);
    return octets;
}
