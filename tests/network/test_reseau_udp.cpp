// The transport on real loopback UDP: the program's socket and sending thread, the tablet
// stand-in as the peer.
#include "commun/environnement_test.h"
#include "data/etat.h"
#include "network/interpreteur_udp.h"
#include "network/reseau_udp.h"
#include "commun/reseau_de_test.h"
#include "commun/attente_test.h"

#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QUdpSocket>
#include <mutex>

namespace {
// Resident memory of this process, in kB.
qint64 memoireResidente()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void ecrireTrame(const QString &trame, const QString &reponse = QString())
{
    EtatCoupe &e = etat();
    // tools/tsan-reseau.sh proves that its run can see a race: once more with the frame
    // written without the lock, where ThreadSanitizer must report one.
    static const bool sansVerrou = qEnvironmentVariableIsSet("ORVIK_TEMOIN_TSAN");
    std::unique_lock<VerrouReseau> verrou(e.mutexTrameUdp, std::defer_lock);
    if (!sansVerrou)
        verrou.lock();
    e.trameUdp = trame;
    e.reponseTrameUdp = reponse;
    ++e.generationTrameUdp;
}

// Event 1 current, series 0, four series of one competitor each.
void coupeEpreuve1()
{
    EtatCoupe &e = etat();
    e.epreuves = epreuvesVides();
    for (int s = 0; s < 4; ++s) {
        Serie serie;
        Evaluation ev;
        ev.Orvik = s + 1;
        serie.evaluations << ev;
        e.epreuves[0].series << serie;
    }
    e.epreuveCourante = 0;
    e.serieCourante = 0;
}
}  // namespace

class TestReseauUdp : public QObject {
    Q_OBJECT
    ReseauDeTest net;
    std::unique_ptr<ReseauUdp> reseau;

    void lier(bool actif = true)
    {
        EtatCoupe &e = etat();
        e.reseauUdpIp = net.ip(1);
        e.reseauUdpPort = QString::number(net.port);
        e.reseauUdpActif = actif;
        reseau = std::make_unique<ReseauUdp>(e);
        QCOMPARE(reseau->bindUdp(), true);
        QCOMPARE(reseau->lie(), actif);
    }

private slots:
    void init()
    {
        etat().reinitialiser();
        net = ReseauDeTest::choisir();
    }
    void cleanup() { reseau.reset(); }

    void tablettesEtDisplay()
    {
        lier();
        etat().reseauUdpDisplayActif = true;
        QSignalSpy ajouts(reseau.get(), &ReseauUdp::udpClientAjouteSignal);
        QSignalSpy recus(reseau.get(), &ReseauUdp::udpTrameRecueSignal);
        TabletteTest tablette(net.ip(2), net.port, net.ip(1));
        QVERIFY(tablette.pret());
        TabletteTest display(net.ip(1), quint16(net.port + 2), QString());
        QVERIFY(display.pret());
        QTRY_COMPARE_WITH_TIMEOUT(etat().adressesIpClients, QStringList{net.ip(2)}, attenteMaxMs);
        QCOMPARE(ajouts.size(), 1);
        QCOMPARE(ajouts.first().first().toString(), net.ip(2));

        const QString trame = QStringLiteral("<COUPE>;Saint-Oriel-du-Lac;7;180;1;Élodie;Ñoño;</COUPE>;");
        ecrireTrame(trame);
        reseau->emissionTrameUdp();
        QVERIFY(tablette.attendreTrame(trame.toUtf8()));
        QVERIFY(display.attendreTrame(trame.toUtf8()));
        // Both leave from the bound socket: its address and the configured port.
        const QString source = net.ip(1) + QLatin1Char(':') + QString::number(net.port);
        QCOMPARE(tablette.recus().first().expediteur, source);
        QCOMPARE(display.recus().first().expediteur, source);

        // A known tablet again: no second message, no second entry.
        tablette.commande(QStringLiteral("texte bonjour"));
        QTRY_COMPARE_WITH_TIMEOUT(recus.size(), 2, attenteMaxMs);
        QCOMPARE(ajouts.size(), 1);
        QCOMPARE(etat().adressesIpClients, QStringList{net.ip(2)});
    }

    // A datagram from the program's own address goes up too, though it is no tablet; the
    // transport, which holds the whole cup state here, leaves what it says to the receiver.
    void datagrammeDeLaMemeAdresse()
    {
        lier();
        coupeEpreuve1();
        const int pointsAvant = etat().epreuves[0].series[0].evaluations.first().TotalPts;
        QSignalSpy recus(reseau.get(), &ReseauUdp::udpTrameRecueSignal);
        QSignalSpy datagrammes(reseau.get(), &ReseauUdp::udpDatagrammeRecuSignal);
        TabletteTest memePoste(net.ip(1), quint16(net.port + 4), QString());
        QVERIFY(memePoste.pret());
        QUdpSocket depuisLePoste;
        QVERIFY(depuisLePoste.bind(QHostAddress(net.ip(1)), 0));
        const QByteArray notes("<NOTATION_0>;1;A;B;99;9;9;9;9;9;9;9;9;9;9;9;</NOTATION>;");
        depuisLePoste.writeDatagram("ACQ_2", QHostAddress(net.ip(1)), net.port);
        depuisLePoste.writeDatagram(notes, QHostAddress(net.ip(1)), net.port);
        QTRY_COMPARE_WITH_TIMEOUT(datagrammes.size(), 2, attenteMaxMs);
        QCOMPARE(datagrammes.at(0).at(0).toByteArray(), QByteArray("ACQ_2"));
        QCOMPARE(datagrammes.at(1).at(0).toByteArray(), notes);
        QCOMPARE(datagrammes.at(1).at(1).toString(), net.ip(1));
        QVERIFY(etat().seriesAcquittees.isEmpty());
        QVERIFY(etat().acquittementsNotations.isEmpty());
        QCOMPARE(etat().epreuves[0].series[0].evaluations.first().TotalPts, pointsAvant);
        QVERIFY(!etat().epreuves[0].series[0].SerieTerminee);
        QVERIFY(etat().adressesIpClients.isEmpty());
        QCOMPARE(recus.size(), 0);
    }

    void reponseRetireeUneFoisEnvoyee()
    {
        lier();
        const QString reponse = QStringLiteral("NOTATIONS_ACQ_3");
        {
            std::lock_guard<VerrouReseau> verrou(etat().mutexTrameUdp);
            etat().acquittementsNotations = QStringList{reponse, reponse, reponse};
        }
        ecrireTrame(reponse + QStringLiteral("<SERIES>;0;0;0;00:00;05:00;</SERIES>;"), reponse);
        // No tablet and no display program: nothing leaves, the answer stays.
        reseau->emissionTrameUdp();
        reseau->attendreEmission();
        QCOMPARE(etat().acquittementsNotations.size(), 3);

        TabletteTest tablette(net.ip(2), net.port, net.ip(1));
        QVERIFY(tablette.pret());
        QTRY_COMPARE_WITH_TIMEOUT(etat().adressesIpClients.size(), 1, attenteMaxMs);
        reseau->emissionTrameUdp();
        QVERIFY(tablette.attendre([](const QByteArray &t) { return t.startsWith("NOTATIONS_ACQ_3<SERIES>;"); }));
        reseau->attendreEmission();
        QCOMPARE(etat().acquittementsNotations.size(), 2);
        // The same frame sent again takes no second answer.
        reseau->emissionTrameUdp();
        reseau->attendreEmission();
        QCOMPARE(etat().acquittementsNotations.size(), 2);
    }

    void inactifNeLieNiNEnvoie()
    {
        lier(false);
        etat().reseauUdpDisplayActif = true;
        etat().adressesIpClients = QStringList{net.ip(2)};
        ecrireTrame(QStringLiteral("<COUPE>;x;</COUPE>;"));
        reseau->emissionTrameUdp();
        reseau->attendreEmission();
        // A write on a closed socket would have bound it somewhere.
        QVERIFY(!reseau->lie());
    }

    void bindEchoueDitPourquoi()
    {
        QUdpSocket occupant;
        QVERIFY(occupant.bind(QHostAddress(net.ip(1)), net.port));
        EtatCoupe &e = etat();
        e.reseauUdpIp = net.ip(1);
        e.reseauUdpPort = QString::number(net.port);
        e.reseauUdpActif = true;
        ReseauUdp r(e);
        QVERIFY(!r.bindUdp());
        QVERIFY(!r.lie());
        QVERIFY(!r.erreurBind().isEmpty());
        occupant.close();
        QVERIFY(r.bindUdp());
        QVERIFY(r.erreurBind().isEmpty());
    }

    void inondationBornee()
    {
        lier();
        coupeEpreuve1();
        etat().epreuveCourante = 2;  // chronometer commands are read in a flight event
        QSignalSpy recus(reseau.get(), &ReseauUdp::udpTrameRecueSignal);
        // The receive path as the window runs it: every datagram through the interpreter.
        connect(reseau.get(), &ReseauUdp::udpDatagrammeRecuSignal, this,
                [](const QByteArray &octets, const QString &adresse) {
                    InterpreteurUdp::interpreter(octets, adresse, QStringLiteral("8062"), etat(), etat());
                });
        // Each turn of the event loop ticks once: the receive path must let it turn between two
        // datagrams while they keep coming.
        int toursPendantInondation = 0;
        QTimer tour;
        connect(&tour, &QTimer::timeout, [&] {
            if (!recus.isEmpty())
                ++toursPendantInondation;
        });
        tour.start(0);
        const qint64 memoireAvant = memoireResidente();

        const QByteArray bruit = InondationUdp::bruit(13);
        const QVector<QByteArray> contenus{bruit, bruit.left(1200), QByteArray(), "<CHRONO_START_faux>",
                                           QByteArray(65507, ';'), "ACQ_-77"};
        InondationUdp expediteur(net, 10, 249, [contenus](int i) -> QByteArray {
            return i % 6 == 2 ? "ACQ_" + QByteArray::number(i) : contenus[i % 6];
        });
        QElapsedTimer minuteur;
        minuteur.start();
        while ((toursPendantInondation < 200 || expediteur.envoyes() < 20000) && minuteur.elapsed() < attenteMaxMs)
            QTest::qWait(5);
        expediteur.arreter();
        const int envoyes = expediteur.envoyes();

        qInfo("%d datagrammes envoyés, %d lus, %d tours de boucle pendant l'inondation", int(envoyes),
              int(recus.size()), toursPendantInondation);
        QVERIFY(recus.size() > 0);
        QVERIFY2(toursPendantInondation >= 200, qPrintable(QStringLiteral("%1 tours").arg(toursPendantInondation)));
        QVERIFY(etat().adressesIpClients.size() <= ReseauUdp::MaxClients);
        QVERIFY(etat().seriesAcquittees.size() <= InterpreteurUdp::MaxSeriesAcquittees);
        QVERIFY(etat().acquittementsNotations.size() <= InterpreteurUdp::MaxAcquittementsNotations);
        QVERIFY2(memoireResidente() - memoireAvant < 64 * 1024,
                 qPrintable(QStringLiteral("%1 kB de plus").arg(memoireResidente() - memoireAvant)));
        // Still listening, still sending.
        TabletteTest tablette(net.ip(2), net.port, net.ip(1));
        QVERIFY(tablette.pret());
        QTRY_VERIFY_WITH_TIMEOUT(etat().adressesIpClients.contains(net.ip(2))
                                     || etat().adressesIpClients.size() == ReseauUdp::MaxClients,
                                 attenteMaxMs);
    }

    // The send path while the GUI thread rebuilds the frame, changes the destinations and reads
    // datagrams: every datagram that arrives is one whole frame. Built with ThreadSanitizer by
    // tools/tsan-reseau.sh.
    void envoiPendantLesChangements()
    {
        lier();
        TabletteTest tablette(net.ip(2), net.port, net.ip(1));
        QVERIFY(tablette.pret());
        TabletteTest display(net.ip(1), quint16(net.port + 2), QString());
        QVERIFY(display.pret());
        QTRY_COMPARE_WITH_TIMEOUT(etat().adressesIpClients.size(), 1, attenteMaxMs);
        const QByteArray remplissage(900, 'x');
        int envois = 0;
        for (int i = 0; i < 300; ++i) {
            ecrireTrame(QStringLiteral("TRAME;%1;").arg(i) + QString::fromLatin1(remplissage));
            {
                std::lock_guard<VerrouReseau> verrou(etat().mutexTrameUdp);
                etat().reseauUdpDisplayActif = i % 3 != 0;
                if (i == 150)
                    ReseauUdp::ajouterClient(etat().adressesIpClients, net.ip(3));
            }
            reseau->emissionTrameUdp();
            if (i % 10 == 0) {
                tablette.commande(QStringLiteral("texte ACQ_1"));
                ++envois;
            }
            QCoreApplication::processEvents();
        }
        reseau->attendreEmission();
        QVERIFY(tablette.attendreEnvois(envois + 1));
        QVERIFY(tablette.attendre([](const QByteArray &t) { return t.startsWith("TRAME;"); }));
        QVERIFY(display.attendre([](const QByteArray &t) { return t.startsWith("TRAME;"); }));
        const QRegularExpression entiere(QStringLiteral("^TRAME;[0-9]+;x{900}$"));
        for (const QByteArray &t : tablette.trames() + display.trames())
            QVERIFY2(entiere.match(QString::fromLatin1(t)).hasMatch(), t.left(40).constData());
    }
};

ORVIK_TEST_MAIN_CORE(TestReseauUdp)
#include "test_reseau_udp.moc"
