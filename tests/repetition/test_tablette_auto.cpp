// The tablet stand-in's automatic judge against the program's own frames and interpreter, over
// loopback UDP: it registers even when it started before the program, acknowledges the lists
// of its judges only, and sends for each a marks frame the interpreter stores, one entry per
// competitor of the list, every mark within its criterion's bounds.
#include "commun/environnement_test.h"
#include "competition/series.h"
#include "network/interpreteur_udp.h"
#include "commun/reseau_de_test.h"
#include "network/trames_udp.h"
#include "commun/attente_test.h"

#include <QNetworkDatagram>
#include <QSet>
#include <QUdpSocket>

class TestTabletteAuto : public QObject {
    Q_OBJECT

private:
    // Event 1 of a cup of 30 in three series of ten, series 0 current, as after "Start".
    static EtatCompetition coupeDeTrente()
    {
        // Builds thirty competitors with Orvik numbers 200 to 229, spread over series by i % 3:
        // i=0 goes to series 1, i=1 to 2, i=2 to 3, so each series gets ten. The events are built
        // from the list only after trierEtNumeroter has run on it.
        EtatCompetition e;
        for (int i = 0; i < 30; ++i) {
            Participant p;
            p.Orvik = 200 + i;
            p.Nom = QStringLiteral("NOM%1").arg(i);
            p.Prenom = QStringLiteral("Prénom %1").arg(i);
            p.Serie = 1 + i % 3;
            e.participants << p;
        }
        trierEtNumeroter(e.participants);
        e.epreuves = epreuvesDeDepart(e.participants);
        e.epreuveCourante = 0;
        e.serieCourante = 0;
        return e;
    }

    // Collects the Orvik numbers of a series as a set, so the comparison with a frame ignores
    // order and would hide any duplicate.
    static QSet<int> orviksDe(const Serie &serie)
    {
        QSet<int> n;
        for (const Evaluation &ev : serie.evaluations)
            n << ev.Orvik;
        return n;
    }

private slots:
    void jugeAutomatique_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<int>>("juges");
        // Each row's judges are the series indexes 0 to 2 that the tablet should handle; with no
        // --juge option it takes all three, and "juges 1 et 3" passes indexes 0 and 2.
        QTest::addRow("tous les juges") << QStringList() << QList<int>{0, 1, 2};
        QTest::addRow("juges 1 et 3") << QStringList{QStringLiteral("--juge"), QStringLiteral("0"),
                                                     QStringLiteral("--juge"), QStringLiteral("2")}
                                      << QList<int>{0, 2};
        QTest::addRow("juge 2 seul") << QStringList{QStringLiteral("--juge"), QStringLiteral("1")} << QList<int>{1};
    }

    void jugeAutomatique()
    {
        QFETCH(QStringList, options);
        QFETCH(QList<int>, juges);
        const ReseauDeTest reseau = ReseauDeTest::choisir();
        const QString programme = reseau.ip(1), adresseTablette = reseau.ip(2);

        // The stand-in starts first: its first registration meets no one.
        TabletteTest tablette(adresseTablette, reseau.port, programme,
                              QStringList{QStringLiteral("--auto"), QStringLiteral("--delai-notes"), QStringLiteral("0"),
                                          QStringLiteral("--graine"), QStringLiteral("11")}
                                  + options);
        QVERIFY(tablette.pret());
        // The tablet must have sent at least once before the program's address is bound, so the
        // "TABLETTE;" awaited afterwards can only come from a later registration.
        QTRY_VERIFY_WITH_TIMEOUT(tablette.envoyes() >= 1, attenteMaxMs);
        QUdpSocket socket;
        QVERIFY(socket.bind(QHostAddress(programme), reseau.port));

        QList<QByteArray> recus;
        auto recevoir = [&] {
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = socket.receiveDatagram();
                // The sender is reduced to its IPv4 form before the comparison, so an IPv4-mapped
                // sender still matches the tablet's address.
                QCOMPARE(QHostAddress(d.senderAddress().toIPv4Address()), QHostAddress(adresseTablette));
                recus << d.data();
            }
        };
        // The comma expression drains the socket on every retry before looking for the
        // registration.
        QTRY_VERIFY_WITH_TIMEOUT((recevoir(), recus.contains("TABLETTE;")), attenteMaxMs);

        EtatCompetition coupe = coupeDeTrente();
        EtatReseau etatReseau;
        // The lists always cover all three series, whatever the options, so the tablet itself must
        // keep only those of its own judges.
        const QByteArray listes = TramesUdp::trameEpreuve1(coupe.epreuves, {0, 1, 2}, nullptr).toUtf8();
        // The program sends the lists again until they are acknowledged: twice here.
        for (int fois = 0; fois < 2; ++fois)
            QCOMPARE(socket.writeDatagram(listes, QHostAddress(adresseTablette), reseau.port), qint64(listes.size()));

        QSet<int> acquittes, notes;
        QElapsedTimer attente;
        attente.start();
        int lus = 0;
        // The loop ends once every expected judge has sent marks, or on timeout. lus marks how far
        // recus has been interpreted, so each frame is interpreted once even as recus keeps
        // growing.
        while (notes.size() < juges.size() && attente.elapsed() < attenteMaxMs) {
            socket.waitForReadyRead(100);
            recevoir();
            for (; lus < recus.size(); ++lus) {
                const QByteArray trame = recus.at(lus);
                if (trame == "TABLETTE;")
                    continue;
                // interpreter updates coupe and etatReseau itself; the checks below read the
                // series it has filled.
                const InterpreteurUdp::Effet effet = InterpreteurUdp::interpreter(
                    trame, adresseTablette, QStringLiteral("8062"), coupe, etatReseau);
                if (trame.startsWith("ACQ_")) {
                    // For an acknowledgement, the judge is carried in boutonRouge, and it must be
                    // one the row expects.
                    QVERIFY2(juges.contains(effet.boutonRouge), trame.constData());
                    acquittes << effet.boutonRouge;
                    continue;
                }
                QVERIFY2(trame.startsWith("<NOTATION_"), trame.constData());
                QVERIFY(effet.notation);
                const int juge = effet.boutonVert;
                QVERIFY2(juges.contains(juge), trame.constData());
                // Marks from a judge count only after that judge's acknowledgement has been seen.
                QVERIFY2(acquittes.contains(juge), "marks before the acknowledgement");
                notes << juge;
                const Serie &serie = coupe.epreuves.at(0).series.at(juge);
                QVERIFY(serie.SerieTerminee);
                // One entry per competitor of the list, none more.
                const QStringList champs = QString::fromUtf8(trame).split(QLatin1Char(';'));
                QSet<int> dansLaTrame;
                // After field 0, each competitor takes 15 fields and its Orvik comes first. With
                // ten evaluations, the Orviks sit at fields 1, 16, …, 136 and "</NOTATION>" at
                // 151.
                for (int i = 1; i + 14 < champs.size(); i += 15)
                    dansLaTrame << champs.at(i).toInt();
                QCOMPARE(dansLaTrame, orviksDe(serie));
                QCOMPARE(champs.indexOf(QStringLiteral("</NOTATION>")), 1 + 15 * serie.evaluations.size());
                for (const Evaluation &ev : serie.evaluations) {
                    const int criteres[] = {ev.Critere1, ev.Critere2, ev.Critere3, ev.Critere4,
                                            ev.Critere5, ev.Critere6, ev.Critere7, ev.Critere8,
                                            ev.Critere9, ev.Critere10, ev.Critere11};
                    // These are the upper bounds of criteria 1 to 11. Criterion 11 is further held
                    // to 0 or 5, and the total must equal the sum.
                    const int maxima[] = {1, 3, 1, 3, 1, 3, 1, 2, 1, 4, 5};
                    int somme = 0;
                    for (int k = 0; k < 11; ++k) {
                        QVERIFY(criteres[k] >= 0 && criteres[k] <= maxima[k]);
                        somme += criteres[k];
                    }
                    QVERIFY(ev.Critere11 == 0 || ev.Critere11 == 5);
                    QCOMPARE(ev.TotalPts, somme);
                }
            }
        }
        // Marks and acknowledgements must cover exactly the expected judges. Only their series end
        // up finished: for example, "juge 2 seul" leaves series 0 and 2 open.
        QCOMPARE(notes, QSet<int>(juges.cbegin(), juges.cend()));
        QCOMPARE(acquittes, notes);
        for (int s = 0; s < 3; ++s)
            QCOMPARE(coupe.epreuves.at(0).series.at(s).SerieTerminee, juges.contains(s));
    }
};

ORVIK_TEST_MAIN_CORE(TestTabletteAuto)
#include "test_tablette_auto.moc"
