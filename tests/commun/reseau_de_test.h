#pragma once
// The judges' tablet stand-in (tools/tablette) as a real process on a loopback address, a
// loopback network of the test's own (a random 127.a.b.0/24 and a port found free there, so
// that suites run side by side, or beside a copy of the program, never meet) and a flood of
// datagrams from many senders of that network.
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <atomic>
#include <functional>
#include <thread>

struct ReseauDeTest {
    QString base;  // "127.a.b."
    quint16 port = 0;
    QString ip(int hote) const { return base + QString::number(hote); }

    // Hosts 1 to 9 of the subnet are free at the port and the port + 2.
    static ReseauDeTest choisir();
};

class TabletteTest {
public:
    // Starts the stand-in on `adresse` at `port`; `programme` empty: it listens only (the
    // display program's place). Waits until it listens.
    TabletteTest(const QString &adresse, quint16 port, const QString &programme, const QStringList &autres = {});
    ~TabletteTest();

    bool pret() const { return pret_; }
    void commande(const QString &ligne);

    // Datagrams received so far, oldest first, with the sender's "ip:port".
    struct Recu {
        QString expediteur;
        QByteArray octets;
    };
    QList<Recu> recus() const { return recus_; }
    QList<QByteArray> trames() const;
    void oublier() { recus_.clear(); }
    int envoyes() const { return envoyes_; }
    bool ligneCommencePar(const QString &debut) const;
    // Waits for a datagram that satisfies `condition` (looked for among all received).
    bool attendre(const std::function<bool(const QByteArray &)> &condition);
    bool attendreTrame(const QByteArray &trame);
    // Waits until the stand-in has sent `n` datagrams in all.
    bool attendreEnvois(int n);

private:
    void lire();

    QProcess processus_;
    QStringList lignes_;
    QList<Recu> recus_;
    int envoyes_ = 0;
    bool pret_ = false;
};

// Datagrams sent as fast as a thread can to host 1 of `reseau` at its port, from hosts
// `premierHote` to `dernierHote` in turn (those it can bind), until `arreter()` or the end of
// the object. `datagramme(i)` makes the i-th one, on the flood's thread.
class InondationUdp {
public:
    InondationUdp(const ReseauDeTest &reseau, int premierHote, int dernierHote,
                  std::function<QByteArray(int)> datagramme);
    ~InondationUdp();
    InondationUdp(const InondationUdp &) = delete;
    InondationUdp &operator=(const InondationUdp &) = delete;

    void arreter();
    int envoyes() const { return envoyes_; }

    // The largest datagram, of bytes that look random and are the same on every run; `decalage`
    // picks another such series.
    static QByteArray bruit(int decalage);

private:
    std::atomic<bool> arret_{false};
    std::atomic<int> envoyes_{0};
    std::thread fil_;
};
