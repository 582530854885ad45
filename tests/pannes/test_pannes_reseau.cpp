// A flood of malformed and oversized datagrams from two hundred senders while a flight series
// runs: the chronometer counts exactly the time that passed, nobody stops or resets it without
// the password, and the marks of the series stay as they were.
#include "commun/attente_test.h"
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "commun/environnement_test_gui.h"
#include "commun/horloge_manuelle.h"
#include "app/boite_question.h"
#include "app/feuille.h"
#include "data/chemins.h"
#include "data/etat.h"
#include "commun/reseau_de_test.h"
#include "settings/parametres.h"

#include <QToolButton>
#include <QTreeView>
#include <QUdpSocket>

class TestPannesReseau : public BancFeuille {
    Q_OBJECT
    std::unique_ptr<HorlogeManuelleInstallee> horloge;
    ReseauDeTest net;

private slots:
    void init()
    {
        horloge = std::make_unique<HorlogeManuelleInstallee>();
        nouveauxDocuments();
        net = ReseauDeTest::choisir();
        QVERIFY(parametrerTablettes(net));
        feuille = std::make_unique<Feuille>();
        feuille->show();
        QStringList noms;
        for (int i = 0; i < 10; ++i)
            noms << QStringLiteral("NOM%1").arg(i);
        demarrerAvec(inscrits(noms, 10, 101, QStringLiteral("Zoé")));
        QCOMPARE(etat().epreuves[0].series.size(), 1);
    }
    void cleanup()
    {
        feuille.reset();
        horloge.reset();
    }

    void inondationPendantUneSerieDeVol()
    {
        EtatCoupe &e = etat();
        e.epreuves[2].series = e.epreuves[0].series;
        // Marks already given in the series.
        for (int k = 0; k < e.epreuves[2].series[0].evaluations.size(); ++k) {
            Evaluation &ev = e.epreuves[2].series[0].evaluations[k];
            ev.Decollage = true;
            ev.Pylones = k + 1;
            ev.TotalPts = 10 + 5 * (k + 1);
        }
        feuille->actualiserEtatEpreuves();
        feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
        arbre()->expandAll();
        QAbstractItemModel *m = arbre()->model();
        const QModelIndex serie = m->index(0, 0, m->index(2, 0, m->index(1, 0)));
        arbre()->setCurrentIndex(serie);
        feuille->mainTabEpreuvesTreeViewRowClickedSlot(serie);
        QCOMPARE(e.epreuveCourante, 2);
        QCOMPARE(e.serieCourante, 0);
        bouton("mainTabEpreuvesDecollageToolButton")->click();
        QToolButton *start = bouton("mainTabEpreuvesChronoStartToolButton");
        start->click();
        QVERIFY(start->isChecked());
        const QVector<Epreuve> avant = e.epreuves;

        const QByteArray bruit = InondationUdp::bruit(13);
        InondationUdp inondation(net, 20, 219, [bruit](int i) -> QByteArray {
            switch (i % 8) {
            case 0: return bruit;
            case 1: return "<CHRONO_STOP_" + bruit.left(2000);
            case 2: return "<CHRONO_STOP_8062x>";
            case 3: return QByteArray("<CHRONO_RESET_\0" "8062>", 19);
            case 4: return "<CHRONO_START_" + QByteArray::number(i) + ">";
            case 5: return "<NOTATION_0>;101;N;P;999;9;9;9;9;9;9;9;9;9;9;9;</NOTATION>;";
            case 6: return "ACQ_" + QByteArray::number(qint64(i) * 7919);
            default: return bruit.left(i % 1500);
            }
        });
        // Five seconds of the series go by under the flood, in steps of one tick.
        for (int pas = 0; pas < 50; ++pas) {
            horloge->avancer(100);
            QTest::qWait(10);
        }
        inondation.arreter();
        const int envoyes = inondation.envoyes();
        qInfo("%d datagrammes envoyés pendant la série", envoyes);
        QVERIFY(envoyes > 1000);
        QTRY_COMPARE_WITH_TIMEOUT(e.chronoEcoule, qint64(5000), attenteMaxMs);
        QVERIFY(start->isChecked());
        QCOMPARE(e.chronoEnPause, 0);

        // The right password from one sender, repeated until it is heard: everything that sender
        // sent before it has been read by then.
        QUdpSocket temoin;
        QVERIFY(temoin.bind(QHostAddress(net.ip(3)), 0));
        QElapsedTimer attente;
        attente.start();
        while (start->isChecked() && attente.elapsed() < attenteMaxMs) {
            temoin.writeDatagram("<CHRONO_STOP_8062>", QHostAddress(net.ip(1)), net.port);
            QTest::qWait(200);
        }
        QVERIFY(!start->isChecked());
        QCOMPARE(e.chronoEcoule, qint64(5000));
        QCOMPARE(e.epreuveCourante, 2);
        QCOMPARE(e.serieCourante, 0);
        QVERIFY(e.epreuves == avant);
    }
};

ORVIK_TEST_MAIN_GUI(TestPannesReseau)
#include "test_pannes_reseau.moc"
