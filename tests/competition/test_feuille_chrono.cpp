// A flying series run through the main window, on a clock the test moves by hand.
#include "commun/attente_test.h"
#include "commun/environnement_test_gui.h"
#include "commun/coupe_de_test.h"
#include "app/boite_question.h"
#include "app/chemins.h"
#include "app/feuille.h"
#include "data/etat.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <memory>

class TestFeuilleChrono : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> documents;
    std::unique_ptr<HorlogeManuelle> horloge;
    std::unique_ptr<Feuille> feuille;

    QToolButton *bouton(const char *nom) { return enfant<QToolButton>(*feuille, nom); }
    QString ecoule() { return enfant<QLabel>(*feuille, "mainTabEpreuvesChronoEcouleLabel")->text(); }
    QString restant() { return enfant<QLabel>(*feuille, "mainTabEpreuvesChronoRestantLabel")->text(); }
    QTreeView *arbre() { return enfant<QTreeView>(*feuille, "mainTabEpreuvesTreeView"); }
    QModelIndex itemEpreuve(int e) { return arbre()->model()->index(e, 0, arbre()->model()->index(1, 0)); }
    QModelIndex itemSerie(int e, int s) { return arbre()->model()->index(s, 0, itemEpreuve(e)); }
    void ouvrir(const QModelIndex &index)
    {
        arbre()->setCurrentIndex(index);
        feuille->mainTabEpreuvesTreeViewRowClickedSlot(index);
    }
    void cliquer(const char *nom) { bouton(nom)->click(); }
    void avancer(qint64 ms) { horloge->avancer(ms); }
    QStringList fichiersDeSauvegarde()
    {
        return QDir(dossierBackup(etat().dossierCoupe)).entryList(QDir::Files);
    }

private slots:
    void init()
    {
        documents = std::make_unique<QTemporaryDir>();
        horloge = std::make_unique<HorlogeManuelle>();
        Horloge::installer(horloge.get());
        preparerCoupeDeTest(*documents);
        etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
        feuille = std::make_unique<Feuille>();
        feuille->show();
        const char *noms[] = {"DELTA", "ALPHA", "CHARLIE", "BRAVO"};
        for (int i = 0; i < 4; ++i) {
            Participant p;
            p.Orvik = i + 1;
            p.Nom = QString::fromLatin1(noms[i]);
            p.Serie = 1 + i / 2;
            etat().participants << p;
        }
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabSeriesStartToolButton");
        arbre()->expand(itemEpreuve(1));
        ouvrir(itemSerie(1, 0));
        etat().modbusInstructions.clear();
    }
    void cleanup()
    {
        feuille.reset();
        Horloge::installer(nullptr);
    }

    void startRefuseAvantLeDecollage()
    {
        QCOMPARE(restant(), QStringLiteral("05:00"));
        cliquer("mainTabEpreuvesChronoStartToolButton");
        QVERIFY(!bouton("mainTabEpreuvesChronoStartToolButton")->isChecked());
        QVERIFY(etat().modbusInstructions.isEmpty());
        QVERIFY(arbre()->isEnabled());
    }

    void creneauAvecPause()
    {
        cliquer("mainTabEpreuvesDecollageToolButton");
        QVERIFY(bouton("mainTabEpreuvesDecollageToolButton")->isChecked());
        QVERIFY(etat().decollageDonne);
        QVERIFY(!bouton("mainTabEpreuvesSaveToolButton")->isEnabled());
        QCOMPARE(etat().modbusInstructions, QStringList{"00100001000102BC01"});

        cliquer("mainTabEpreuvesChronoStartToolButton");
        QCOMPARE(etat().modbusInstructions.last(), QStringLiteral("00100001000102BC04"));
        QCOMPARE(bouton("mainTabEpreuvesChronoStartToolButton")->text(), QStringLiteral("  STOP"));
        QVERIFY(!arbre()->isEnabled());
        avancer(60000);
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("01:00"), attenteMaxMs);
        QCOMPARE(restant(), QStringLiteral("04:00"));

        // A tablet repeating START while the chronometer runs changes nothing.
        bouton("mainTabEpreuvesChronoStartToolButton")->setChecked(true);
        feuille->mainTabEpreuvesChronoStartToolButtonSlot();
        QCOMPARE(etat().chronoDureePauses, qint64(0));
        QCOMPARE(etat().modbusInstructions.count("00100001000102BC04"), 1);

        cliquer("mainTabEpreuvesChronoStartToolButton");  // pause
        QCOMPARE(etat().chronoEnPause, 1);
        avancer(30000);
        QTest::qWait(250);
        QCOMPARE(etat().chronoEcoule, qint64(60000));
        // While paused the colon blinks.
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("01 00"), attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("01:00"), attenteMaxMs);

        cliquer("mainTabEpreuvesChronoStartToolButton");  // resume: no second "run"
        QCOMPARE(etat().modbusInstructions.count("00100001000102BC04"), 1);
        QCOMPARE(etat().chronoDureePauses, qint64(30000));
        avancer(239000);
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("04:59"), attenteMaxMs);
        avancer(5000);  // 5 min 30 s after the first start, and beyond
        QTRY_COMPARE_WITH_TIMEOUT(restant(), QStringLiteral("00:00"), attenteMaxMs);
        QCOMPARE(ecoule(), QStringLiteral("05:00"));
        QCOMPARE(etat().chronoEcoule, qint64(300000));

        // Time used up: START is refused from now on.
        cliquer("mainTabEpreuvesChronoStartToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        QVERIFY(!bouton("mainTabEpreuvesChronoStartToolButton")->isChecked());
        QVERIFY(arbre()->isEnabled());
    }

    void uneHeureSAfficheSoixanteMinutes()
    {
        enfant<QSpinBox>(*feuille, "mainTabOptionsEpreuvesDureeSpinBox")->setValue(60);
        cliquer("mainTabEpreuvesChronoResetToolButton");
        QCOMPARE(restant(), QStringLiteral("60:00"));
        QCOMPARE(etat().chronoDuree, qint64(3600000));
    }

    void finDeSerieParLeTemps()
    {
        enfant<QCheckBox>(*feuille, "mainTabEpreuvesImprimerAutoCheckBox")->setChecked(true);
        QStringList impressions;
        connect(feuille.get(), &Feuille::impressionClassementSerieDemandee, this, [&impressions](QPrinter *p) {
            impressions << QStringLiteral("%1|%2|%3|%4")
                               .arg(p->resolution() >= 300 ? "haute" : "basse")
                               .arg(p->pageLayout().pageSize().id() == QPageSize::A4 ? "A4" : "autre")
                               .arg(p->pageLayout().orientation() == QPageLayout::Portrait ? "portrait" : "paysage")
                               .arg(p->docName());
        });
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        avancer(300000);
        QTRY_COMPARE_WITH_TIMEOUT(restant(), QStringLiteral("00:00"), attenteMaxMs);

        feuille->terminerSerieParLeTemps();
        QVERIFY(etat().epreuves.at(1).series.at(0).SerieTerminee);
        QCOMPARE(etat().chronoEnPause, 2);
        QVERIFY(QFile::exists(etat().dossierCoupe + "/Coupe.xml"));
        QCOMPARE(fichiersDeSauvegarde().size(), 1);
        QCOMPARE(impressions, QStringList{"haute|A4|portrait|Orvik's Cup - Impression du classement de la série"});
        QCOMPARE(arbre()->currentIndex(), itemSerie(1, 0));
        QVERIFY(bouton("mainTabEpreuvesSaveToolButton")->isEnabled());
        // The reopened series shows its time used up and refuses START.
        QCOMPARE(ecoule(), QStringLiteral("05:00"));
        QCOMPARE(restant(), QStringLiteral("00:00"));

        // A second end (the polling keeps seeing "00:00") does nothing more.
        QTest::qWait(1100);  // a new backup would get another name
        feuille->terminerSerieParLeTemps();
        QCOMPARE(fichiersDeSauvegarde().size(), 1);
        QCOMPARE(impressions.size(), 1);

        // The last series of the event chains to its classification three seconds later.
        ouvrir(itemSerie(1, 1));
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        avancer(300000);
        QTRY_COMPARE_WITH_TIMEOUT(restant(), QStringLiteral("00:00"), attenteMaxMs);
        feuille->terminerSerieParLeTemps();
        QCOMPARE(impressions.size(), 2);
        QVERIFY(etat().epreuves.at(1).series.at(1).SerieTerminee);
        QTRY_COMPARE_WITH_TIMEOUT(arbre()->currentIndex(), itemEpreuve(1), attenteMaxMs);
        QCOMPARE(enfant<QStackedWidget>(*feuille, "mainTabEpreuvesStackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("mainTabEpreuvesClassementPageWidget"));
    }

    void serieFinieALaMainNeSeTerminePasUneSecondeFois()
    {
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabEpreuvesTerminerEpreuveToolButton");
        QVERIFY(etat().epreuves.at(1).series.at(0).SerieTerminee);
        const int sauvegardes = fichiersDeSauvegarde().size();
        QTest::qWait(1100);
        feuille->terminerSerieParLeTemps();
        QCOMPARE(fichiersDeSauvegarde().size(), sauvegardes);
    }

    void remiseAZeroDUneSerie()
    {
        Serie &serie = etat().epreuves[1].series[0];
        serie.evaluations[0].Baguettes = 4;
        serie.evaluations[0].TotalPts = 50;
        serie.evaluations[0].Decollage = true;
        serie.evaluations[1].EtatDeVol = false;
        serie.evaluations[1].TouchAndGo = 2;
        serie.SerieTerminee = true;
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        cliquer("mainTabEpreuvesResetEpreuveToolButton");
        QCOMPARE(etat().epreuves.at(1).series.at(0).evaluations.at(0).TotalPts, 50);
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabEpreuvesResetEpreuveToolButton");
        const Serie &apres = etat().epreuves.at(1).series.at(0);
        QVERIFY(!apres.SerieTerminee);
        QStringList noms;
        for (const Evaluation &ev : apres.evaluations) {
            QCOMPARE(ev.TotalPts + ev.Baguettes + ev.TouchAndGo, 0);
            QVERIFY(!ev.Decollage);
            QVERIFY(ev.EtatDeVol);
            noms << ev.Nom;
        }
        QCOMPARE(noms, (QStringList{"ALPHA", "DELTA"}));
        QCOMPARE(restant(), QStringLiteral("05:00"));
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuilleChrono)
#include "test_feuille_chrono.moc"
