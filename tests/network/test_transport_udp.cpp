// The transport by itself, linked without the core library: a datagram goes up as it came, with
// its sender, and nothing but the list of destinations is touched, whatever the datagram says.
#include "commun/attente_test.h"
#include "commun/environnement_test.h"
#include "network/reseau_udp.h"
#include "commun/reseau_de_test.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <mutex>

// Tests ReseauUdp on its own against a real socket; `net` is replaced by a fresh ReseauDeTest
// before every test function and every data row.
class TestTransportUdp : public QObject {
    Q_OBJECT
    ReseauDeTest net;

    // Makes the transport listen on the first test address and the chosen port, with UDP enabled,
    // so bindUdp can succeed and the fake tablet knows where to send. The port is kept as text, as
    // EtatReseau stores it.
    static void lier(EtatReseau &e, const ReseauDeTest &net)
    {
        e.reseauUdpIp = net.ip(1);
        e.reseauUdpPort = QString::number(net.port);
        e.reseauUdpActif = true;
    }

private slots:
    void init() { net = ReseauDeTest::choisir(); }

    // The "octet nul" row passes the length 11 explicitly, so the zero byte and the "ACQ_3" after
    // it are kept; without the length, QByteArray stops at the zero. "vide" is a zero-length
    // datagram, and "grand" is 60000 bytes, still under the 65507-byte UDP payload limit.
    void datagrammeRemonteTelQuel_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addRow("acquittement") << QByteArray("ACQ_2");
        QTest::addRow("notes") << QByteArray("<NOTATION_0>;101;A;B;99;9;9;9;9;9;9;9;9;9;9;9;</NOTATION>;");
        QTest::addRow("chrono") << QByteArray("<CHRONO_START_8062>");
        QTest::addRow("octet nul") << QByteArray("ACQ_1\0ACQ_3", 11);
        QTest::addRow("vide") << QByteArray();
        QTest::addRow("grand") << QByteArray(60000, ';');
    }
    void datagrammeRemonteTelQuel()
    {
        QFETCH(QByteArray, octets);
        EtatReseau e;
        lier(e, net);
        ReseauUdp reseau(e);
        QVERIFY(reseau.bindUdp());
        QSignalSpy datagrammes(&reseau, &ReseauUdp::udpDatagrammeRecuSignal);
        QSignalSpy ajouts(&reseau, &ReseauUdp::udpClientAjouteSignal);
        QSignalSpy recus(&reseau, &ReseauUdp::udpTrameRecueSignal);
        QUdpSocket tablette;
        // Port 0 lets the system pick a free port; binding to ip(2) makes the sender address
        // differ from the program's own ip(1).
        QVERIFY(tablette.bind(QHostAddress(net.ip(2)), 0));
        // writeDatagram returns the bytes it sent, so this proves the whole datagram left,
        // including 0 for the empty row.
        QCOMPARE(tablette.writeDatagram(octets, QHostAddress(net.ip(1)), net.port), qint64(octets.size()));
        QTRY_COMPARE_WITH_TIMEOUT(datagrammes.size(), 1, attenteMaxMs);
        // Argument 0 of the signal is the payload, and argument 1 is the sender's address as text.
        QCOMPARE(datagrammes.first().at(0).toByteArray(), octets);
        QCOMPARE(datagrammes.first().at(1).toString(), net.ip(2));
        QCOMPARE(recus.size(), 1);
        QCOMPARE(ajouts.size(), 1);
        QCOMPARE(ajouts.first().first().toString(), net.ip(2));

        // What the datagram says is for whoever receives it: the transport took nothing of it.
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        // The lock_guard above holds e.mutexTrameUdp until the function returns, so these reads
        // run under it. Only the sender was learned; every other list and frame stays empty.
        QCOMPARE(e.adressesIpClients, QStringList{net.ip(2)});
        QVERIFY(e.seriesAcquittees.isEmpty());
        QVERIFY(e.acquittementsNotations.isEmpty());
        QVERIFY(e.trameUdp.isEmpty());
        QVERIFY(e.reponseTrameUdp.isEmpty());
    }

    // The program's own address is no tablet: its datagrams still go up, but it is not learned
    // and the receive picture does not blink.
    void datagrammeDuPosteLuiMeme()
    {
        EtatReseau e;
        lier(e, net);
        ReseauUdp reseau(e);
        QVERIFY(reseau.bindUdp());
        QSignalSpy datagrammes(&reseau, &ReseauUdp::udpDatagrammeRecuSignal);
        QSignalSpy recus(&reseau, &ReseauUdp::udpTrameRecueSignal);
        QUdpSocket poste;
        // Bound to ip(1), the transport's own address, so the datagram's sender is the program
        // itself.
        QVERIFY(poste.bind(QHostAddress(net.ip(1)), 0));
        poste.writeDatagram("ACQ_2", QHostAddress(net.ip(1)), net.port);
        QTRY_COMPARE_WITH_TIMEOUT(datagrammes.size(), 1, attenteMaxMs);
        QCOMPARE(datagrammes.first().at(0).toByteArray(), QByteArray("ACQ_2"));
        QCOMPARE(datagrammes.first().at(1).toString(), net.ip(1));
        // udpTrameRecueSignal is not emitted for the program's own datagrams, while
        // udpDatagrammeRecuSignal still was.
        QCOMPARE(recus.size(), 0);
        QVERIFY(e.adressesIpClients.isEmpty());
    }

    // Adds 1000 distinct addresses: for example, i = 205 gives 127.0.1.6. The list must stop at
    // MaxClients, come out in case-sensitive sorted order, and refuse a duplicate.
    void listeDesClientsBornee()
    {
        QStringList clients;
        for (int i = 0; i < 1000; ++i)
            ReseauUdp::ajouterClient(clients, QStringLiteral("127.0.%1.%2").arg(i / 200).arg(i % 200 + 1));
        QCOMPARE(clients.size(), ReseauUdp::MaxClients);
        QStringList triee = clients;
        triee.sort(Qt::CaseSensitive);
        QCOMPARE(clients, triee);
        // Adding an address that is already present returns false.
        QVERIFY(!ReseauUdp::ajouterClient(clients, clients.first()));
    }
};

ORVIK_TEST_MAIN_CORE(TestTransportUdp)
#include "test_transport_udp.moc"
