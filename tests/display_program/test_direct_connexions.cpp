// The live page's server under what one phone can do to it, over real loopback TCP: the attacks
// come from one address (127.0.0.2, .4, .6…) and a phone at 127.0.0.3 must still get the page
// and its stream. A phone gone without a word is played two ways: a socket that stops reading
// (its window shuts), and, in a network namespace of the test's own, an address whose packets
// vanish.
#include "commun/attente_test.h"
#include "commun/environnement_test.h"
#include "display_program/serveur_direct.h"
#include "programme_direct_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// What the server grants one address (see LimitesConnexion).
constexpr int fluxParAdresse = 4;
constexpr int connexionsParAdresse = 8;

struct Prise {
    int fd = -1;
    Prise() = default;
    explicit Prise(int f) : fd(f) {}
    Prise(Prise &&o) noexcept : fd(o.fd) { o.fd = -1; }
    Prise &operator=(Prise &&o) noexcept
    {
        std::swap(fd, o.fd);
        return *this;
    }
    ~Prise()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// A TCP connection from one loopback address to the server on 127.0.0.1; a small receive
// buffer makes a reader whose window shuts after a few kilobytes.
Prise connecter(const char *depuis, quint16 port, int tamponReception = 0)
{
    Prise p(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (tamponReception > 0)
        ::setsockopt(p.fd, SOL_SOCKET, SO_RCVBUF, &tamponReception, sizeof tamponReception);
    sockaddr_in ici{};
    ici.sin_family = AF_INET;
    ::inet_pton(AF_INET, depuis, &ici.sin_addr);
    sockaddr_in serveur{};
    serveur.sin_family = AF_INET;
    serveur.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &serveur.sin_addr);
    if (::bind(p.fd, reinterpret_cast<sockaddr *>(&ici), sizeof ici) != 0
        || ::connect(p.fd, reinterpret_cast<sockaddr *>(&serveur), sizeof serveur) != 0)
        return Prise();
    return p;
}

bool envoyerTout(int fd, const QByteArray &octets)
{
    qsizetype fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = ::send(fd, octets.constData() + fait, size_t(octets.size() - fait), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        fait += n;
    }
    return true;
}

QByteArray requete(const char *chemin, bool fermer = true)
{
    return QByteArray("GET ") + chemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n"
           + (fermer ? "Connection: close\r\n" : "") + "\r\n";
}

// Reads until `assez` holds or the peer closes, within attenteMaxMs.
QByteArray lire(int fd, const std::function<bool(const QByteArray &)> &assez, bool *ferme = nullptr)
{
    QByteArray recu;
    QElapsedTimer t;
    t.start();
    while (!assez(recu) && t.elapsed() < attenteMaxMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char tampon[65536];
        const ssize_t n = ::recv(fd, tampon, sizeof tampon, 0);
        if (n <= 0) {
            if (ferme)
                *ferme = true;
            break;
        }
        recu.append(tampon, int(n));
    }
    return recu;
}

int statut(const QByteArray &reponse)
{
    return reponse.startsWith("HTTP/1.1 ") ? reponse.mid(9, 3).toInt() : 0;
}

// An answer whole (its body as long as it says) or, for a stream that is served, up to its
// first message.
bool reponseOuFlux(const QByteArray &r)
{
    const int finEnTete = r.indexOf("\r\n\r\n");
    if (finEnTete < 0)
        return false;
    if (statut(r) == 200)
        return r.contains("\ndata: ");
    static const QByteArray cle = "\r\nContent-Length: ";
    const int longueur = r.indexOf(cle);
    return longueur >= 0 && longueur < finEnTete
           && r.size() - finEnTete - 4 >= r.mid(longueur + cle.size(), finEnTete - longueur).split('\r').first().toInt();
}

// The page as a phone at `depuis` reads it: the status and the body.
QByteArray page(const char *depuis, quint16 port, int *code)
{
    Prise p = connecter(depuis, port);
    if (p.fd < 0 || !envoyerTout(p.fd, requete("/")))
        return {};
    const QByteArray r = lire(p.fd, [](const QByteArray &) { return false; });  // up to the close
    *code = statut(r);
    return r;
}

// A phone's stream: the connection, kept open, and what it received up to its first message.
Prise flux(const char *depuis, quint16 port, int *code, int tamponReception = 0)
{
    Prise p = connecter(depuis, port, tamponReception);
    *code = 0;
    if (p.fd < 0 || !envoyerTout(p.fd, requete("/evenements", false)))
        return p;
    *code = statut(lire(p.fd, reponseOuFlux));
    return p;
}

// Resident memory and its peak, in kB, of a process of this machine.
qint64 memoire(qint64 pid, const char *cle)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &ligne : f.readAll().split('\n'))
        if (ligne.startsWith(cle))
            return ligne.mid(int(qstrlen(cle))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The phone at 127.0.0.3 is served: the page whole, and a stream with the state.
void phoneServi(quint16 port)
{
    int code = 0;
    const QByteArray p = page("127.0.0.3", port, &code);
    QCOMPARE(code, 200);
    QVERIFY(p.contains("La coupe en direct"));
    Prise f = flux("127.0.0.3", port, &code);
    QCOMPARE(code, 200);
}

// A state of some kilobytes, as a cup's frame makes it, numbered n.
QByteArray etatDeTaille(int n, int octets)
{
    return "{\"n\":" + QByteArray::number(n) + ",\"vue\":\"series\",\"remplissage\":\"" + QByteArray(octets, 'x') + "\"}";
}
}  // namespace

class TestDirectConnexions : public QObject {
    Q_OBJECT

private slots:
    // One address opens 64 streams: it gets a few, the others are told to try again, and the
    // other phones keep their places. A stream it closes gives its place back.
    void fluxBornesParAdresse()
    {
        Programme programme(QStringLiteral(CHEMIN_DISPLAY));
        QVERIFY(programme.demarrer({QStringLiteral("--sans-fenetre")}));
        std::vector<Prise> attaque;
        for (int i = 0; i < 64; ++i) {
            attaque.push_back(connecter("127.0.0.2", programme.portPage));
            QVERIFY(attaque.back().fd >= 0);
            QVERIFY(envoyerTout(attaque.back().fd, requete("/evenements", false)));
        }
        int servis = 0;
        int refuses = 0;
        int premier = -1;
        for (int i = 0; i < int(attaque.size()); ++i) {
            const QByteArray r = lire(attaque[size_t(i)].fd, reponseOuFlux);
            if (statut(r) == 200) {
                ++servis;
                if (premier < 0)
                    premier = i;
            } else if (statut(r) == 503) {
                ++refuses;
                QVERIFY2(QString::fromUtf8(r).contains(QStringLiteral("Trop de")), r.constData());
            }
        }
        QCOMPARE(servis, fluxParAdresse);
        QCOMPARE(refuses, 64 - fluxParAdresse);

        phoneServi(programme.portPage);
        if (QTest::currentTestFailed())
            return;

        attaque[size_t(premier)] = Prise();
        int code = 0;
        // Found out at the next writes (the heartbeat's at worst); until then the address is
        // still told to try again.
        Prise revenu;
        QElapsedTimer t;
        t.start();
        while ((revenu = flux("127.0.0.2", programme.portPage, &code), code != 200) && t.elapsed() < attenteMaxMs)
            QTest::qWait(200);
        QCOMPARE(code, 200);
    }

    // 72 connections from one address that send a byte every 4 s: the page stays served, and
    // each of them is answered and closed while it still trickles.
    void connexionsLentesCoupees()
    {
        Programme programme(QStringLiteral(CHEMIN_DISPLAY));
        QVERIFY(programme.demarrer({QStringLiteral("--sans-fenetre")}));
        const quint16 port = programme.portPage;

        constexpr int nombre = 72;
        std::atomic<bool> prets{false};
        std::vector<QByteArray> reponses(nombre);
        std::vector<bool> fermees(nombre, false);
        std::thread attaquant([&] {
            const QByteArray lente = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Lente: " + QByteArray(64, 'a') + "\r\n\r\n";
            std::vector<Prise> prises;
            for (int i = 0; i < nombre; ++i) {
                prises.push_back(connecter("127.0.0.4", port));
                if (prises.back().fd >= 0)
                    ::send(prises.back().fd, lente.constData(), 1, MSG_NOSIGNAL);
            }
            prets = true;
            QElapsedTimer t;
            t.start();
            qint64 dernierOctet = 0;
            int envoyes = 1;
            // Bounded: the attack ends by itself at twice the bound of every wait.
            while (t.elapsed() < 2 * attenteMaxMs && envoyes < lente.size()) {
                int ouvertes = 0;
                std::vector<pollfd> attente;
                for (int i = 0; i < nombre; ++i)
                    if (!fermees[size_t(i)] && prises[size_t(i)].fd >= 0)
                        attente.push_back(pollfd{prises[size_t(i)].fd, POLLIN, 0}), ++ouvertes;
                if (ouvertes == 0)
                    break;
                if (t.elapsed() - dernierOctet >= 4000) {
                    for (const pollfd &p : attente)
                        ::send(p.fd, lente.constData() + envoyes, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                    ++envoyes;
                    dernierOctet = t.elapsed();
                }
                if (::poll(attente.data(), attente.size(), 200) <= 0)
                    continue;
                for (int i = 0; i < nombre; ++i) {
                    for (const pollfd &p : attente) {
                        if (p.fd != prises[size_t(i)].fd || !p.revents)
                            continue;
                        char tampon[4096];
                        const ssize_t n = ::recv(p.fd, tampon, sizeof tampon, MSG_DONTWAIT);
                        if (n > 0)
                            reponses[size_t(i)].append(tampon, int(n));
                        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                            fermees[size_t(i)] = true;
                    }
                }
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(prets.load(), attenteMaxMs);
        phoneServi(port);
        attaquant.join();

        int trop = 0;
        for (int i = 0; i < nombre; ++i) {
            QVERIFY2(fermees[size_t(i)], qPrintable(QStringLiteral("connexion lente %1 jamais fermée").arg(i)));
            const int code = statut(reponses[size_t(i)]);
            QVERIFY2(code == 408 || code == 503, reponses[size_t(i)].constData());
            trop += code == 408;
        }
        // Those that got in were cut by their time, the others turned away at the door.
        QVERIFY(trop >= 1 && trop <= connexionsParAdresse);
    }

    // A connection that says nothing, or nothing more after its request, is closed.
    void connexionMuetteFermee()
    {
        Programme programme(QStringLiteral(CHEMIN_DISPLAY));
        QVERIFY(programme.demarrer({QStringLiteral("--sans-fenetre")}));
        Prise muette = connecter("127.0.0.7", programme.portPage);
        Prise apres = connecter("127.0.0.7", programme.portPage);
        QVERIFY(muette.fd >= 0 && apres.fd >= 0);
        QVERIFY(envoyerTout(apres.fd, requete("/etat.json", false)));
        bool ferme = false;
        const QByteArray r = lire(apres.fd, [](const QByteArray &) { return false; }, &ferme);
        QCOMPARE(statut(r), 200);
        QVERIFY(ferme);
        ferme = false;
        QVERIFY(lire(muette.fd, [](const QByteArray &) { return false; }, &ferme).isEmpty());
        QVERIFY(ferme);
    }

    // Four requests of 50 MB of headers: each is answered 431 after a few kilobytes and cut,
    // the program's memory stays far from what they would take, the page stays served.
    void enTetesEnormesRefuses()
    {
        Programme programme(QStringLiteral(CHEMIN_DISPLAY));
        QVERIFY(programme.demarrer({QStringLiteral("--sans-fenetre")}));
        const qint64 pid = programme.processus.processId();
        const qint64 avant = memoire(pid, "VmRSS:");
        QVERIFY(avant > 0);

        constexpr qint64 taille = 50LL * 1024 * 1024;
        constexpr int nombre = 4;
        std::vector<Prise> prises;
        std::vector<qint64> envoyes(nombre, 0);
        std::vector<QByteArray> reponses(nombre);
        std::vector<bool> finies(nombre, false);
        const QByteArray debut = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Enorme: ";
        const QByteArray morceau(64 * 1024, 'a');
        for (int i = 0; i < nombre; ++i) {
            prises.push_back(connecter("127.0.0.6", programme.portPage));
            QVERIFY(prises.back().fd >= 0);
            QVERIFY(envoyerTout(prises.back().fd, debut));
        }
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 2 * attenteMaxMs && std::count(finies.begin(), finies.end(), true) < nombre) {
            std::vector<pollfd> attente;
            for (int i = 0; i < nombre; ++i)
                attente.push_back(pollfd{prises[size_t(i)].fd, short(finies[size_t(i)] ? 0 : POLLIN | POLLOUT), 0});
            if (::poll(attente.data(), attente.size(), 200) <= 0)
                continue;
            for (int i = 0; i < nombre; ++i) {
                const short ev = attente[size_t(i)].revents;
                if (finies[size_t(i)] || !ev)
                    continue;
                if (ev & (POLLIN | POLLHUP | POLLERR)) {
                    char tampon[4096];
                    const ssize_t n = ::recv(prises[size_t(i)].fd, tampon, sizeof tampon, MSG_DONTWAIT);
                    if (n > 0)
                        reponses[size_t(i)].append(tampon, int(n));
                    else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                        finies[size_t(i)] = true;
                }
                if (!finies[size_t(i)] && (ev & POLLOUT) && envoyes[size_t(i)] < taille) {
                    const ssize_t n = ::send(prises[size_t(i)].fd, morceau.constData(), size_t(morceau.size()),
                                             MSG_NOSIGNAL | MSG_DONTWAIT);
                    if (n > 0)
                        envoyes[size_t(i)] += n;
                    else if (errno != EAGAIN && errno != EINTR)
                        finies[size_t(i)] = true;
                }
            }
        }
        const qint64 pic = memoire(pid, "VmHWM:");
        qInfo("mémoire du programme : %lld kB avant, pic %lld kB ; octets acceptés : %lld %lld %lld %lld", avant, pic,
              envoyes[0], envoyes[1], envoyes[2], envoyes[3]);
        for (int i = 0; i < nombre; ++i) {
            QVERIFY2(finies[size_t(i)], "en-têtes énormes jamais coupés");
            // A sender that never stops is cut by a reset, which may throw away the answer it
            // had not read yet (a loaded machine reads late): the answer, when it is there, is
            // the 431; the request below, which stops, always reads it.
            if (!reponses[size_t(i)].isEmpty())
                QCOMPARE(statut(reponses[size_t(i)]), 431);
            // What the system's buffers took before the cut, far below the 50 MB sent.
            QVERIFY2(envoyes[size_t(i)] < taille / 4, qPrintable(QString::number(envoyes[size_t(i)])));
        }
        // Far from the hundreds of megabytes these requests would hold if read whole.
        QVERIFY2(pic < avant + 64 * 1024, qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(avant).arg(pic)));

        // Headers over the bound from a sender that then waits for the answer: told so.
        Prise trop = connecter("127.0.0.6", programme.portPage);
        QVERIFY(trop.fd >= 0);
        QVERIFY(envoyerTout(trop.fd, debut + QByteArray(16 * 1024, 'a') + "\r\n\r\n"));
        QCOMPARE(statut(lire(trop.fd, [](const QByteArray &r) { return r.contains("\r\n\r\n"); })), 431);
        phoneServi(programme.portPage);
    }

    // A phone that stops reading: its window shuts under the frames of each second, and its
    // stream is let go.
    void fluxSansLecteurLibere()
    {
        ServeurDirect serveur(64);
        QVERIFY(serveur.demarrer(QStringLiteral("127.0.0.1"), 0));
        int n = 1;
        serveur.publier(etatDeTaille(n, 3000));
        int code = 0;
        Prise muet = flux("127.0.0.5", serveur.port(), &code, 4096);
        QCOMPARE(code, 200);
        QTRY_COMPARE_WITH_TIMEOUT(serveur.clients(), 1, attenteMaxMs);

        QTimer frames;
        connect(&frames, &QTimer::timeout, [&] { serveur.publier(etatDeTaille(++n, 3000)); });
        frames.start(1000);
        QElapsedTimer t;
        t.start();
        QTRY_COMPARE_WITH_TIMEOUT(serveur.clients(), 0, 2 * attenteMaxMs);
        qInfo("flux sans lecteur libéré après %lld ms", t.elapsed());
        QVERIFY(muet.fd >= 0);  // never closed on our side
    }

    // A phone gone from the network: nothing it was sent arrives, nothing comes back; only
    // the heartbeat is written. Needs a network namespace of the test's own.
    void fluxPerduLibere()
    {
        if (qgetenv("ORVIK_RESEAU_PRIVE") != "1")
            QSKIP("pas d'espace réseau propre (unshare refusé) : adresse injoignable impossible ici");
        ServeurDirect serveur(64);
        QVERIFY(serveur.demarrer(QStringLiteral("127.0.0.1"), 0));
        serveur.publier(etatDeTaille(1, 500));
        int code = 0;
        Prise perdu = flux("127.0.0.9", serveur.port(), &code);
        QCOMPARE(code, 200);
        QTRY_COMPARE_WITH_TIMEOUT(serveur.clients(), 1, attenteMaxMs);

        const QStringList route{QStringLiteral("route"), QStringLiteral("blackhole"), QStringLiteral("127.0.0.9/32"),
                                QStringLiteral("table"), QStringLiteral("local")};
        QCOMPARE(QProcess::execute(QStringLiteral("ip"), QStringList{route.first(), QStringLiteral("add")} + route.mid(1)), 0);
        QElapsedTimer t;
        t.start();
        QTRY_COMPARE_WITH_TIMEOUT(serveur.clients(), 0, 2 * attenteMaxMs);
        qInfo("flux perdu libéré après %lld ms", t.elapsed());
        QCOMPARE(QProcess::execute(QStringLiteral("ip"), QStringList{route.first(), QStringLiteral("del")} + route.mid(1)), 0);
        QVERIFY(perdu.fd >= 0);

        // The phone back on the network opens its page again.
        Prise revenu = flux("127.0.0.9", serveur.port(), &code);
        QCOMPARE(code, 200);
    }
};

int main(int argc, char **argv)
{
    EnvironnementTest environnement;
    QCoreApplication application(argc, argv);
    TestDirectConnexions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_direct_connexions.moc"
