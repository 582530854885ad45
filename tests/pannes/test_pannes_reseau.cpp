// A flood of malformed and oversized datagrams from two hundred senders while a flight series
// runs: the chronometer counts exactly the time that passed, nobody stops or resets it without
// the password, and the marks of the series stay as they were.
#include "commun/attente_test.h"
#include "commun/coupe_de_test.h"
#include "commun/environnement_test_gui.h"
#include "commun/horloge_manuelle.h"
#include "app/boite_question.h"
#include "app/feuille.h"
#include "data/chemins.h"
#include "data/etat.h"
#include "network/tablette_test.h"
#include "settings/parametres.h"

#include <QToolButton>
#include <QTreeView>
#include <QUdpSocket>
#include <atomic>
#include <thread>

class TestPannesReseau : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> documents;
    std::unique_ptr<HorlogeManuelleInstallee> horloge;
    std::unique_ptr<Feuille> feuille;
    ReseauDeTest net;

    QToolButton *bouton(const char *nom) { return enfant<QToolButton>(*feuille, nom); }
    QTreeView *arbre() { return enfant<QTreeView>(*feuille, "mainTabEpreuvesTreeView"); }

private slots:
    void init()
    {
        documents = std::make_unique<QTemporaryDir>();
        horloge = std::make_unique<HorlogeManuelleInstallee>();
        preparerCoupeDeTest(*documents);
        net = ReseauDeTest::choisir();
        const QString dossier = etat().dossierCoupe;
        creerDossiersCoupe(dossier);
        Parametres p;
        p.reseauUdpIp = net.ip(1);
        p.reseauUdpPort = QString::number(net.port);
        p.reseauUdpActif = true;
        p.motDePasse = QStringLiteral("8062");
        QVERIFY(ecrireParametres(fichierParametres(dossier), p));
        etat().fichierCoupe = dossier + QStringLiteral("/Coupe.xml");
        feuille = std::make_unique<Feuille>();
        feuille->show();
        for (int i = 0; i < 10; ++i) {
            Participant x;
            x.Orvik = 101 + i;
            x.Nom = QStringLiteral("NOM%1").arg(i);
            x.Prenom = QStringLiteral("Zoé");
            x.Serie = 1;
            etat().participants << x;
        }
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        bouton("mainTabSeriesStartToolButton")->click();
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

        std::atomic<bool> arret{false};
        std::atomic<int> envoyes{0};
        const QString base = net.base;
        const quint16 port = net.port;
        std::thread inondation([&] {
            QList<QUdpSocket *> sockets;
            for (int h = 20; h < 220; ++h) {
                auto *socket = new QUdpSocket;
                if (socket->bind(QHostAddress(base + QString::number(h)), 0))
                    sockets << socket;
                else
                    delete socket;
            }
            QByteArray bruit(65507, '\0');
            for (int i = 0; i < bruit.size(); ++i)
                bruit[i] = char((i * 2654435761u) >> 13);
            for (int i = 0; !arret && !sockets.isEmpty(); ++i) {
                QByteArray d;
                switch (i % 8) {
                case 0: d = bruit; break;
                case 1: d = "<CHRONO_STOP_" + bruit.left(2000); break;
                case 2: d = "<CHRONO_STOP_8062x>"; break;
                case 3: d = QByteArray("<CHRONO_RESET_\0" "8062>", 19); break;
                case 4: d = "<CHRONO_START_" + QByteArray::number(i) + ">"; break;
                case 5: d = "<NOTATION_0>;101;N;P;999;9;9;9;9;9;9;9;9;9;9;9;</NOTATION>;"; break;
                case 6: d = "ACQ_" + QByteArray::number(qint64(i) * 7919); break;
                default: d = bruit.left(i % 1500); break;
                }
                sockets.at(i % sockets.size())->writeDatagram(d, QHostAddress(base + QStringLiteral("1")), port);
                ++envoyes;
            }
            qDeleteAll(sockets);
        });
        // Five seconds of the series go by under the flood, in steps of one tick.
        for (int pas = 0; pas < 50; ++pas) {
            horloge->avancer(100);
            QTest::qWait(10);
        }
        arret = true;
        inondation.join();
        qInfo("%d datagrammes envoyés pendant la série", int(envoyes));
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
            temoin.writeDatagram("<CHRONO_STOP_8062>", QHostAddress(net.ip(1)), port);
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
