#pragma once
// The display program as a peer of the tests and benchmarks: frames sent from a chosen loopback
// address, the executable started on ports it picks, its page read over HTTP.
#include "commun/attente_test.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

// A socket bound to one loopback address, sending to the display program.
inline bool envoyer(const QString &depuis, const QByteArray &octets, quint16 port)
{
    QUdpSocket s;
    return s.bind(QHostAddress(depuis), 0) && s.writeDatagram(octets, QHostAddress::LocalHost, port) == octets.size();
}

inline QByteArray lireHttp(QNetworkAccessManager &reseau, const QUrl &url, int *statut = nullptr)
{
    QNetworkReply *r = reseau.get(QNetworkRequest(url));
    if (!QTest::qWaitFor([r] { return r->isFinished(); }, attenteMaxMs))
        return {};
    if (statut)
        *statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray corps = r->readAll();
    r->deleteLater();
    return corps;
}

// The display program started as the operator would start it, on ports it picks.
struct Programme {
    explicit Programme(const QString &executable) : chemin(executable) {}
    QString chemin;
    QProcess processus;
    quint16 portTrames = 0;
    quint16 portPage = 0;

    bool demarrer(const QStringList &plus)
    {
        processus.setProgram(chemin);
        processus.setArguments(QStringList{QStringLiteral("--adresse"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                                           QStringLiteral("0"), QStringLiteral("--programme"), QStringLiteral("127.0.0.1"),
                                           QStringLiteral("--port-web"), QStringLiteral("0")}
                               + plus);
        processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processus.start();
        if (!processus.waitForStarted(attenteMaxMs))
            return false;
        static const QRegularExpression pret(QStringLiteral("^PRET trames 127\\.0\\.0\\.1:(\\d+) page http://127\\.0\\.0\\.1:(\\d+)/"));
        QByteArray lu;
        while (!lu.contains('\n') && processus.waitForReadyRead(attenteMaxMs))
            lu += processus.readAll();
        const QRegularExpressionMatch m = pret.match(QString::fromUtf8(lu));
        if (!m.hasMatch())
            return false;
        portTrames = quint16(m.captured(1).toUInt());
        portPage = quint16(m.captured(2).toUInt());
        return true;
    }
    QUrl url(const QString &chemin) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(portPage).arg(chemin)); }
    ~Programme()
    {
        if (processus.state() != QProcess::NotRunning) {
            processus.terminate();
            if (!processus.waitForFinished(attenteMaxMs))
                processus.kill();
        }
    }
};

// A phone's stream, kept as a bare socket so that fifty of them are fifty connections from
// fifty addresses.
struct Flux {
    QTcpSocket socket;
    QByteArray recu;
    int dernier = -1;

    void ouvrir(quint16 port)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            recu += socket.readAll();
            // Each message is one line "data: {...,"etat":{"n":K,...}}"; a message cut by the
            // reads completes at the next one.
            int fin;
            while ((fin = recu.indexOf('\n')) >= 0) {
                const QByteArray ligne = recu.left(fin);
                recu.remove(0, fin + 1);
                // The state's number: its key "n" (no other key of the state is "n").
                const int etat = ligne.indexOf("\"etat\":{");
                const int n = etat < 0 ? -1 : ligne.indexOf("\"n\":", etat);
                if (ligne.startsWith("data: ") && n >= 0)
                    dernier = ligne.mid(n + 4, ligne.indexOf(',', n + 4) - n - 4).toInt();
            }
        });
        // Each phone its own address, as on the field: the server bounds what one address holds.
        static int suivant = 0;
        const int i = suivant++;
        socket.bind(QHostAddress(QStringLiteral("127.0.%1.%2").arg(1 + (i / 250) % 250).arg(1 + i % 250)));
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write("GET /evenements HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/event-stream\r\n\r\n");
    }
};
