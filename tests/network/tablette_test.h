#pragma once
// The judges' tablet stand-in (tools/tablette) as a real process on a loopback address, and a
// loopback network of the test's own: a random 127.a.b.0/24 and a port found free there, so
// that suites run side by side, or beside a copy of the program, never meet.
#include "commun/attente_test.h"

#include <QByteArray>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <QtTest>
#include <functional>
#include <memory>

struct ReseauDeTest {
    QString base;  // "127.a.b."
    quint16 port = 0;
    QString ip(int hote) const { return base + QString::number(hote); }

    // Hosts 1 to 9 of the subnet are free at the port and the port + 2.
    static ReseauDeTest choisir()
    {
        for (;;) {
            ReseauDeTest r;
            auto *alea = QRandomGenerator::global();
            r.base = QStringLiteral("127.%1.%2.").arg(alea->bounded(1, 255)).arg(alea->bounded(1, 255));
            r.port = quint16(alea->bounded(20000, 60000));
            bool libre = true;
            for (int hote = 1; hote <= 9 && libre; ++hote)
                for (int decalage : {0, 2}) {
                    QUdpSocket essai;
                    libre = libre && essai.bind(QHostAddress(r.ip(hote)), quint16(r.port + decalage));
                }
            if (libre)
                return r;
        }
    }
};

class TabletteTest {
public:
    // Starts the stand-in on `adresse` at `port`; `programme` empty: it listens only (the
    // display program's place). Waits until it listens.
    TabletteTest(const QString &adresse, quint16 port, const QString &programme, const QStringList &autres = {})
    {
        QStringList arguments{QStringLiteral("--adresse"), adresse, QStringLiteral("--port"), QString::number(port),
                              QStringLiteral("--brut")};
        if (!programme.isEmpty())
            arguments << QStringLiteral("--programme") << programme;
        processus_.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&processus_, &QProcess::readyReadStandardOutput, [this] { lire(); });
        processus_.start(QStringLiteral(CHEMIN_TABLETTE), arguments + autres);
        pret_ = processus_.waitForStarted(attenteMaxMs);
        QTRY_VERIFY_WITH_TIMEOUT(pret_ = ligneCommencePar("PRET"), attenteMaxMs);
    }
    ~TabletteTest()
    {
        processus_.write("quitter\n");
        if (!processus_.waitForFinished(attenteMaxMs))
            processus_.kill();
        processus_.waitForFinished(attenteMaxMs);
    }

    bool pret() const { return pret_; }
    void commande(const QString &ligne) { processus_.write(ligne.toUtf8() + '\n'); }

    // Datagrams received so far, oldest first, with the sender's "ip:port".
    struct Recu {
        QString expediteur;
        QByteArray octets;
    };
    QList<Recu> recus() const { return recus_; }
    QList<QByteArray> trames() const
    {
        QList<QByteArray> t;
        for (const Recu &r : recus_)
            t << r.octets;
        return t;
    }
    void oublier() { recus_.clear(); }
    int envoyes() const { return envoyes_; }
    bool ligneCommencePar(const QString &debut) const
    {
        for (const QString &l : lignes_)
            if (l.startsWith(debut))
                return true;
        return false;
    }
    // Waits for a datagram that satisfies `condition` (looked for among all received).
    bool attendre(const std::function<bool(const QByteArray &)> &condition)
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
    bool attendreTrame(const QByteArray &trame)
    {
        return attendre([&](const QByteArray &t) { return t == trame; });
    }
    // Waits until the stand-in has sent `n` datagrams in all.
    bool attendreEnvois(int n)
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

private:
    void lire()
    {
        while (processus_.canReadLine()) {
            const QString ligne = QString::fromUtf8(processus_.readLine()).trimmed();
            lignes_ << ligne;
            if (ligne.startsWith(QLatin1String("RECU "))) {
                const QStringList parties = ligne.split(QLatin1Char(' '));
                recus_ << Recu{parties.value(1), QByteArray::fromHex(parties.value(2).toLatin1())};
            } else if (ligne.startsWith(QLatin1String("ENVOYE "))) {
                ++envoyes_;
            }
        }
    }

    QProcess processus_;
    QStringList lignes_;
    QList<Recu> recus_;
    int envoyes_ = 0;
    bool pret_ = false;
};
