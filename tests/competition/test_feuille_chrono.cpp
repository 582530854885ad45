// A flying series run through the main window, on a clock the test moves by hand.
#include "commun/attente_test.h"
#include "commun/environnement_test_gui.h"
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "commun/horloge_manuelle.h"
#include "app/boite_question.h"
#include "data/chemins.h"
#include "app/feuille.h"
#include "data/etat.h"
#include "modbus/compteur_fin_creneau.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QXmlStreamReader>
#include <memory>

// Each test starts in init() with fresh documents, a new manual clock installed as the time base,
// a shown main window, a cup of four competitors in two series, and the first series of event 1
// open. Displayed times are read through the window, which refreshes on its own timer, so checks
// on them use QTRY waits.
class TestFeuilleChrono : public BancFeuille {
    Q_OBJECT
    std::unique_ptr<HorlogeManuelle> horloge;

    void cliquer(const char *nom) { bouton(nom)->click(); }
    // Only the clock moves. The window sees the new time at its next refresh, not at once.
    void avancer(qint64 ms) { horloge->avancer(ms); }
    // Four competitors in two series, then "Start" in the Series tab.
    void demarrerCoupe() { demarrerAvec(inscrits({"DELTA", "ALPHA", "CHARLIE", "BRAVO"}, 2)); }
    // The backups of the cup's folder. Their names carry the wall clock to the second, as the
    // check in finDeSerieParLeTemps shows, so a move of 1100 ms makes any new backup get a
    // distinct name and appear in this list.
    QStringList fichiersDeSauvegarde()
    {
        return QDir(dossierBackup(etat().dossierCoupe)).entryList(QDir::Files);
    }

private slots:
    void init()
    {
        // A new clock for each test, installed before the window is built, so the window reads it
        // from its first moment.
        horloge = std::make_unique<HorlogeManuelle>();
        Horloge::installer(horloge.get());
        nouveauxDocuments();
        // The cup already has a file name, so saves go to Coupe.xml; nomAutomatiqueAffiche clears
        // it to test the unnamed case.
        etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
        feuille = std::make_unique<Feuille>();
        feuille->show();
        // The remote-control polling stays stopped: it would send, and so take out of the
        // queue, the instructions these tests read there.
        enfant<QCheckBox>(*feuille, "mainTabModbusArretCycleurTramesCheckBox")->setChecked(true);
        demarrerCoupe();
        // Event 1 is expanded and its first series opened; that series holds two of the four
        // competitors.
        arbre()->expand(itemEpreuve(1));
        ouvrir(itemSerie(1, 0));
        // Instructions queued while setting up are dropped, so each test sees only its own.
        etat().modbusInstructions.clear();
    }
    void cleanup()
    {
        // The window goes before the clock is taken out of the time base, so it never runs without
        // one.
        feuille.reset();
        Horloge::installer(nullptr);
    }

    void startRefuseAvantLeDecollage()
    {
        // Five minutes is the duration a new cup starts with.
        QCOMPARE(restant(), QStringLiteral("05:00"));
        // No take-off yet: the start is refused, nothing is queued for the remote controls, and
        // the tree stays usable.
        cliquer("mainTabEpreuvesChronoStartToolButton");
        QVERIFY(!bouton("mainTabEpreuvesChronoStartToolButton")->isChecked());
        QVERIFY(etat().modbusInstructions.isEmpty());
        QVERIFY(arbre()->isEnabled());
    }

    void creneauAvecPause()
    {
        // The take-off queues exactly one instruction and disables Save.
        cliquer("mainTabEpreuvesDecollageToolButton");
        QVERIFY(bouton("mainTabEpreuvesDecollageToolButton")->isChecked());
        QVERIFY(etat().decollageDonne);
        QVERIFY(!bouton("mainTabEpreuvesSaveToolButton")->isEnabled());
        QCOMPARE(etat().modbusInstructions, QStringList{"00100001000102BC01"});

        // The start queues another instruction, relabels the button and locks the tree for the
        // slot.
        cliquer("mainTabEpreuvesChronoStartToolButton");
        QCOMPARE(etat().modbusInstructions.last(), QStringLiteral("00100001000102BC04"));
        QCOMPARE(bouton("mainTabEpreuvesChronoStartToolButton")->text(), QStringLiteral("  STOP"));
        QVERIFY(!arbre()->isEnabled());
        avancer(60000);
        // A QTRY wait, because the display changes only at the window's next refresh.
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("01:00"), attenteMaxMs);
        QCOMPARE(restant(), QStringLiteral("04:00"));

        // A tablet repeating START while the chronometer runs changes nothing.
        bouton("mainTabEpreuvesChronoStartToolButton")->setChecked(true);
        // Calling the slot with the button already checked is what a tablet's repeated START does.
        feuille->mainTabEpreuvesChronoStartToolButtonSlot();
        // No pause is recorded and the run instruction is not queued again.
        QCOMPARE(etat().chronoDureePauses, qint64(0));
        QCOMPARE(etat().modbusInstructions.count("00100001000102BC04"), 1);

        cliquer("mainTabEpreuvesChronoStartToolButton");  // pause
        // 1 marks a paused slot; 2 is seen after the end by time (921).
        QCOMPARE(etat().chronoEnPause, 1);
        avancer(30000);
        // Waiting 250 ms gives the window time to refresh; elapsed is still 60000 because paused
        // time does not count.
        QTest::qWait(250);
        QCOMPARE(etat().chronoEcoule, qint64(60000));
        // While paused the colon blinks.
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("01 00"), attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("01:00"), attenteMaxMs);

        cliquer("mainTabEpreuvesChronoStartToolButton");  // resume: no second "run"
        QCOMPARE(etat().modbusInstructions.count("00100001000102BC04"), 1);
        // The 30 s of pause are now added to the pause total.
        QCOMPARE(etat().chronoDureePauses, qint64(30000));
        // 60000 + 239000 = 299000 ms run, shown as 04:59.
        avancer(239000);
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("04:59"), attenteMaxMs);
        // 304000 ms have now run, but elapsed stops at 300000.
        avancer(5000);  // 5 min 30 s after the first start, and beyond
        QTRY_COMPARE_WITH_TIMEOUT(restant(), QStringLiteral("00:00"), attenteMaxMs);
        QCOMPARE(ecoule(), QStringLiteral("05:00"));
        QCOMPARE(etat().chronoEcoule, qint64(300000));

        // Time used up: START is refused from now on.
        cliquer("mainTabEpreuvesChronoStartToolButton");
        // After two clicks the button is not left checked, so no new slot runs once the time is
        // used up, and the tree is free again.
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
        // Printing on each end of series is turned on, so the end by time must request a
        // print-out.
        enfant<QCheckBox>(*feuille, "mainTabEpreuvesImprimerAutoCheckBox")->setChecked(true);
        QStringList impressions;
        // Each print request is recorded as resolution, page size, orientation and document name,
        // so the check can compare plain strings.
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

        // The end by time marks the series finished, sets chronoEnPause to 2, saves the cup and
        // writes exactly one backup.
        feuille->terminerSerieParLeTemps();
        QVERIFY(etat().epreuves.at(1).series.at(0).SerieTerminee);
        QCOMPARE(etat().chronoEnPause, 2);
        QVERIFY(QFile::exists(etat().dossierCoupe + "/Coupe.xml"));
        // The backup is stamped with the time base's wall clock.
        QCOMPARE(fichiersDeSauvegarde(),
                 QStringList{horloge->dateHeure().toString("'Coupe' yyyy_MM_dd hh_mm_ss'.xml'")});
        // The print-out runs off the window's thread and reports when it is done.
        QTRY_COMPARE_WITH_TIMEOUT(impressions,
                                  QStringList{"haute|A4|portrait|Orvik's Cup - Impression du classement de la série"},
                                  attenteMaxMs);
        // The tree stays on the series just ended, and Save is enabled again.
        QCOMPARE(arbre()->currentIndex(), itemSerie(1, 0));
        QVERIFY(bouton("mainTabEpreuvesSaveToolButton")->isEnabled());
        // The reopened series shows its time used up and refuses START.
        QCOMPARE(ecoule(), QStringLiteral("05:00"));
        QCOMPARE(restant(), QStringLiteral("00:00"));

        // A second end (the polling keeps seeing "00:00") does nothing more.
        avancer(1100);  // a new backup would get another name
        feuille->terminerSerieParLeTemps();
        QCOMPARE(fichiersDeSauvegarde().size(), 1);
        QCOMPARE(impressions.size(), 1);

        // The last series of the event chains to its classification three seconds later.
        ouvrir(itemSerie(1, 1));
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        avancer(300000);
        QTRY_COMPARE_WITH_TIMEOUT(restant(), QStringLiteral("00:00"), attenteMaxMs);
        // This is the event's last series, so a second print follows and the tree moves to the
        // event row, whose classification page is shown.
        feuille->terminerSerieParLeTemps();
        QTRY_COMPARE_WITH_TIMEOUT(impressions.size(), 2, attenteMaxMs);
        QVERIFY(etat().epreuves.at(1).series.at(1).SerieTerminee);
        QTRY_COMPARE_WITH_TIMEOUT(arbre()->currentIndex(), itemEpreuve(1), attenteMaxMs);
        QCOMPARE(enfant<QStackedWidget>(*feuille, "mainTabEpreuvesStackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("mainTabEpreuvesClassementPageWidget"));
    }

    // The end of an event's last series finishes the event itself: the tree's display
    // computes nothing, and the cup saved at that end already has the event finished.
    void finDeLaDerniereSerieTermineLEpreuve()
    {
        // A reference, so the flag changes below act on the window's own state.
        QVector<Serie> &series = etat().epreuves[1].series;
        QCOMPARE(series.size(), 2);
        series[0].SerieTerminee = true;
        series[1].SerieTerminee = true;
        // Refreshing the tree with both series finished still leaves EpreuveTerminee false: the
        // display computes nothing.
        feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
        QVERIFY(!etat().epreuves.at(1).EpreuveTerminee);
        // Series 1 is reopened so that a real end by time can close it.
        series[1].SerieTerminee = false;

        ouvrir(itemSerie(1, 1));
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        avancer(300000);
        QTRY_COMPARE_WITH_TIMEOUT(restant(), QStringLiteral("00:00"), attenteMaxMs);
        feuille->terminerSerieParLeTemps();
        // Ending the last series finishes event 1, and only event 1.
        QVERIFY(etat().epreuves.at(1).EpreuveTerminee);
        QVERIFY(!etat().epreuves.at(2).EpreuveTerminee);

        QFile fichier(etat().fichierCoupe);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&fichier);
        QStringList terminees;
        // Collects EpreuveTerminee, in file order, from every start element whose name begins with
        // EPREUVE except EPREUVES itself.
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name().startsWith(QLatin1String("EPREUVE"))
                && xml.name() != QLatin1String("EPREUVES"))
                terminees << xml.attributes().value(QLatin1String("EpreuveTerminee")).toString();
        }
        // One value per event, and only event 1 is saved as finished.
        QCOMPARE(terminees, (QStringList{"0", "1", "0", "0", "0"}));
        // The finished event then chains to its classification.
        QTRY_COMPARE_WITH_TIMEOUT(arbre()->currentIndex(), itemEpreuve(1), attenteMaxMs);
    }

    // The polling's end-of-slot rule fed with the window's chronometer once per cycle.
    void finParLeCycleurApresTroisCyclesA0000()
    {
        // The polling's end-of-slot counter, fed by hand here, one call per cycle.
        CompteurFinCreneau compteur;
        int fins = 0;
        const auto cycle = [&] {
            const bool fin = compteur.cycle(etat().chronoEcoule, etat().chronoRestant);
            // The count follows what the operator reads on the remaining time.
            QCOMPARE(compteur.cyclesAZero() > 0, restant() == QStringLiteral("00:00"));
            // Each end reported by the counter ends the series as the polling would.
            if (fin) {
                ++fins;
                feuille->terminerSerieParLeTemps();
            }
        };
        // Before take-off nothing runs, and no cycle is counted at zero.
        cycle();  // before take-off: nothing has run
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        // 299000 ms run: 04:59 elapsed, time still left, no count.
        avancer(299000);
        QTRY_COMPARE(ecoule(), QStringLiteral("04:59"));
        cycle();
        // At 299500 ms the remaining time already shows 00:00 while elapsed still shows 04:59. The
        // next two cycles count at zero without ending the series.
        avancer(500);
        QTRY_COMPARE(restant(), QStringLiteral("00:00"));
        cycle();
        cycle();
        QVERIFY(!etat().epreuves.at(1).series.at(0).SerieTerminee);
        // At 300000 ms, the third cycle at 00:00 ends the series exactly once, with one backup.
        avancer(500);
        QTRY_COMPARE(ecoule(), QStringLiteral("05:00"));
        cycle();
        QCOMPARE(fins, 1);
        QVERIFY(etat().epreuves.at(1).series.at(0).SerieTerminee);
        QCOMPARE(fichiersDeSauvegarde().size(), 1);
        // Five more cycles, 1.1 s apart, neither end the series again nor write another backup.
        for (int i = 0; i < 5; ++i) {
            avancer(1100);  // a new backup would get another name
            cycle();
        }
        QCOMPARE(fins, 1);
        QCOMPARE(fichiersDeSauvegarde().size(), 1);

        // The next series counts again from its own start.
        ouvrir(itemSerie(1, 1));
        // One cycle with the new series not yet started; after its start, again three cycles at
        // 00:00 are needed before the second end.
        cycle();
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        avancer(300000);
        QTRY_COMPARE(restant(), QStringLiteral("00:00"));
        cycle();
        cycle();
        QVERIFY(!etat().epreuves.at(1).series.at(1).SerieTerminee);
        cycle();
        QCOMPARE(fins, 2);
        QVERIFY(etat().epreuves.at(1).series.at(1).SerieTerminee);
    }

    void serieFinieALaMainNeSeTerminePasUneSecondeFois()
    {
        // The answer is queued for the confirmation the finish button asks for.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabEpreuvesTerminerEpreuveToolButton");
        QVERIFY(etat().epreuves.at(1).series.at(0).SerieTerminee);
        const int sauvegardes = fichiersDeSauvegarde().size();
        avancer(1100);  // a new backup would get another name
        // The series was already finished by hand, so the end by time saves nothing more.
        feuille->terminerSerieParLeTemps();
        QCOMPARE(fichiersDeSauvegarde().size(), sauvegardes);
    }

    void remiseAZeroDUneSerie()
    {
        // Marks and flags are set so the reset has something to clear.
        Serie &serie = etat().epreuves[1].series[0];
        serie.evaluations[0].Baguettes = 4;
        serie.evaluations[0].TotalPts = 50;
        serie.evaluations[0].Decollage = true;
        serie.evaluations[1].EtatDeVol = false;
        serie.evaluations[1].TouchAndGo = 2;
        serie.SerieTerminee = true;
        // Answering No leaves the marks in place.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        cliquer("mainTabEpreuvesResetEpreuveToolButton");
        QCOMPARE(etat().epreuves.at(1).series.at(0).evaluations.at(0).TotalPts, 50);
        // Answering Yes clears every mark, take-off and flight state, and reopens the series.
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
        // The series keeps its two competitors, ALPHA then DELTA.
        QCOMPARE(noms, (QStringList{"ALPHA", "DELTA"}));
        QCOMPARE(restant(), QStringLiteral("05:00"));
    }

    // After take-off, a tree row that is not a series leaves no current series: nothing of the
    // run may act then, or a slot would run that no end of series can close.
    void rienSansSerieCourante_data()
    {
        // 0 is a competitor row, 1 and 2 are the place and the date under the cup row, and 3 is
        // the top-level row 10.
        QTest::addColumn<int>("element");
        QTest::addRow("concurrent") << 0;
        QTest::addRow("lieu") << 1;
        QTest::addRow("date") << 2;
        QTest::addRow("ligne vide") << 3;
    }
    void rienSansSerieCourante()
    {
        QFETCH(int, element);
        // A mark that nothing below may clear or save.
        etat().epreuves[1].series[0].evaluations[0].Baguettes = 3;
        cliquer("mainTabEpreuvesDecollageToolButton");
        QVERIFY(bouton("mainTabEpreuvesDecollageToolButton")->isChecked());
        QAbstractItemModel *m = arbre()->model();
        const QModelIndex entete = m->index(0, 0);
        arbre()->expand(itemSerie(1, 0));
        const QModelIndex elements[] = {m->index(1, 0, itemSerie(1, 0)), m->index(0, 0, entete),
                                        m->index(1, 0, entete), m->index(10, 0)};
        cliquerArbre(elements[element]);
        // Any of these rows leaves no current series.
        QCOMPARE(etat().serieCourante, -1);
        etat().modbusInstructions.clear();
        BoiteQuestion::historique();

        QToolButton *start = bouton("mainTabEpreuvesChronoStartToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        QVERIFY(!start->isChecked());
        QCOMPARE(start->text(), QStringLiteral("  START"));
        QVERIFY(arbre()->isEnabled());
        QVERIFY(etat().modbusInstructions.isEmpty());
        // A minute passes with no slot running, so elapsed time stays at zero.
        avancer(60000);
        QTest::qWait(250);
        QCOMPARE(etat().chronoEcoule, qint64(0));
        QCOMPARE(ecoule(), QStringLiteral("00:00"));

        // Reset has no slot to reset: the take-off stays as it was.
        cliquer("mainTabEpreuvesChronoResetToolButton");
        QVERIFY(!bouton("mainTabEpreuvesChronoResetToolButton")->isChecked());
        QVERIFY(bouton("mainTabEpreuvesDecollageToolButton")->isChecked());
        QVERIFY(etat().decollageDonne);

        // Finishing or resetting by hand asks nothing; the end by time finishes and saves nothing.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabEpreuvesTerminerEpreuveToolButton");
        cliquer("mainTabEpreuvesResetEpreuveToolButton");
        QVERIFY(BoiteQuestion::historique().isEmpty());
        BoiteQuestion::reinitialiser();
        // The end by time with no current series finishes nothing, keeps the mark, and writes
        // neither the cup nor a backup.
        feuille->terminerSerieParLeTemps();
        for (const Epreuve &epreuve : etat().epreuves)
            for (const Serie &serie : epreuve.series)
                QVERIFY(!serie.SerieTerminee);
        QCOMPARE(etat().epreuves.at(1).series.at(0).evaluations.at(0).Baguettes, 3);
        QVERIFY(!QFile::exists(etat().dossierCoupe + "/Coupe.xml"));
        QVERIFY(fichiersDeSauvegarde().isEmpty());
    }

    // Replacing the cup while a slot runs or is paused stops the slot as Reset does, once the
    // operator has said yes; a refusal, or a file that cannot be read, leaves it going.
    void remplacerLaCoupeArreteLeCreneau_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("enPause");
        QTest::addColumn<bool>("oui");
        QTest::addColumn<bool>("arrete");
        QTest::addRow("Start") << "start" << false << true << true;
        QTest::addRow("Start en pause") << "start" << true << true << true;
        QTest::addRow("Start refusé") << "start" << false << false << false;
        QTest::addRow("ouvrir une coupe") << "ouvrir" << false << true << true;
        QTest::addRow("ouvrir une coupe en pause") << "ouvrir" << true << true << true;
        QTest::addRow("ouvrir refusé") << "ouvrir" << false << false << false;
        QTest::addRow("fichier endommagé") << "endommage" << false << true << false;
        QTest::addRow("nouvelle coupe") << "nouveau" << false << true << true;
        QTest::addRow("nouvelle coupe en pause") << "nouveau" << true << true << true;
    }
    void remplacerLaCoupeArreteLeCreneau()
    {
        QFETCH(QString, action);
        QFETCH(bool, enPause);
        QFETCH(bool, oui);
        QFETCH(bool, arrete);
        // The cup to open: this one as it stands, its work in progress on the static event.
        QVERIFY(feuille->enregistrerXmlCoupeDesOrvik(QStringLiteral("Autre"), false));
        const QString autre = etat().dossierCoupe + "/Autre.xml";
        if (action == "endommage") {
            QFile f(autre);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const QByteArray complet = f.readAll();
            // Cut to half its size, so the file cannot be read.
            QVERIFY(f.resize(complet.size() / 2));
        }
        QToolButton *start = bouton("mainTabEpreuvesChronoStartToolButton");
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        avancer(60000);
        QTRY_COMPARE(ecoule(), QStringLiteral("01:00"));
        if (enPause)
            cliquer("mainTabEpreuvesChronoStartToolButton");
        // A paused slot leaves the start button unchecked; either way the tree stays locked.
        QCOMPARE(start->isChecked(), !enPause);
        QVERIFY(!arbre()->isEnabled());

        BoiteQuestion::historique();
        // One answer for the one question each action is expected to ask.
        BoiteQuestion::repondreDavance(oui ? BoiteQuestion::Reponse::Oui : BoiteQuestion::Reponse::Non);
        if (action == "start") {
            montrerOnglet("mainTabSeries");
            cliquer("mainTabSeriesStartToolButton");
        } else if (action == "nouveau") {
            montrerOnglet("mainTabFichiers");
            cliquer("mainTabFichiersNouveauToolButton");
        } else {
            montrerOnglet("mainTabFichiers");
            auto *liste = enfant<QTableView>(*feuille, "mainTabFichiersTableView");
            int ligne = -1;
            // Looks for the row whose column 5 holds the saved file's path.
            for (int i = 0; i < liste->model()->rowCount(); ++i)
                if (liste->model()->index(i, 5).data().toString() == autre)
                    ligne = i;
            QVERIFY(ligne > 0);
            feuille->mainTabFichiersTableViewDoubleClickedSlot(liste->model()->index(ligne, 0));
        }
        QCOMPARE(BoiteQuestion::historique().size(), 1);

        // Each case that keeps the slot is a running one, so one more second shows 01:01.
        if (!arrete) {
            QCOMPARE(start->isChecked(), !enPause);
            QVERIFY(!arbre()->isEnabled());
            QVERIFY(bouton("mainTabEpreuvesDecollageToolButton")->isChecked());
            avancer(1000);
            QTRY_COMPARE(ecoule(), QStringLiteral("01:01"));
            return;
        }
        // Stopped as Reset would stop it: start unchecked and back to START, take-off cleared,
        // Save enabled, tree free, and time no longer counted.
        QVERIFY(!start->isChecked());
        QCOMPARE(start->text(), QStringLiteral("  START"));
        QVERIFY(!bouton("mainTabEpreuvesDecollageToolButton")->isChecked());
        QVERIFY(!etat().decollageDonne);
        QVERIFY(bouton("mainTabEpreuvesSaveToolButton")->isEnabled());
        QVERIFY(arbre()->isEnabled());
        avancer(60000);
        QTest::qWait(250);
        QCOMPARE(etat().chronoEcoule, qint64(0));

        // The next slot starts from its beginning and tells the remote controls to run.
        if (etat().epreuves.at(1).series.isEmpty())
            demarrerCoupe();
        // On the events tab, series 0 of event 1 must take a new take-off and start, and queue the
        // run instruction again.
        montrerOnglet("mainTabEpreuves");
        arbre()->expand(itemEpreuve(1));
        cliquerArbre(itemSerie(1, 0));
        QVERIFY(etat().serieCouranteOuNul() != nullptr);
        etat().modbusInstructions.clear();
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        QVERIFY(start->isChecked());
        QCOMPARE(etat().modbusInstructions.last(), QStringLiteral("00100001000102BC04"));
        avancer(1000);
        QTRY_COMPARE(ecoule(), QStringLiteral("00:01"));
    }

    // A cup never named gets a name at its first save: the information line shows that name,
    // whichever save gave it, and the cup and its backup share it.
    void nomAutomatiqueAffiche_data()
    {
        QTest::addColumn<QString>("enregistrement");
        QTest::addRow("fin par le temps") << "temps";
        QTest::addRow("série terminée à la main") << "terminer";
        QTest::addRow("série remise à zéro") << "reset";
        QTest::addRow("enregistrement des épreuves") << "epreuves";
    }
    void nomAutomatiqueAffiche()
    {
        QFETCH(QString, enregistrement);
        // With no file name, the cup has never been named.
        etat().fichierCoupe.clear();
        if (enregistrement == "temps") {
            cliquer("mainTabEpreuvesDecollageToolButton");
            cliquer("mainTabEpreuvesChronoStartToolButton");
            avancer(300000);
            QTRY_COMPARE(restant(), QStringLiteral("00:00"));
            feuille->terminerSerieParLeTemps();
        } else if (enregistrement == "terminer") {
            BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
            cliquer("mainTabEpreuvesTerminerEpreuveToolButton");
        } else if (enregistrement == "reset") {
            BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
            cliquer("mainTabEpreuvesResetEpreuveToolButton");
        } else {
            // The save dialog gets a name made of the extension alone. The check below lists
            // hidden files too, so a file literally named ".xml" would be seen.
            BoiteQuestion::repondreFichierDavance(etat().dossierCoupe + "/.xml");
            cliquer("mainTabEpreuvesSaveToolButton");
        }
        const QString fichier = etat().fichierCoupe;
        QVERIFY2(QFile::exists(fichier), qPrintable(fichier));
        // completeBaseName drops only the last suffix, so the stamped name stays whole.
        const QString nom = QFileInfo(fichier).completeBaseName();
        QVERIFY(nom.startsWith(QStringLiteral("Coupe ")));
        QVERIFY2(information().contains(nom), qPrintable(information()));
        // Exactly one cup file in the folder, hidden files included.
        QCOMPARE(QDir(etat().dossierCoupe).entryList({"*.xml"}, QDir::Files | QDir::Hidden),
                 QStringList{nom + ".xml"});
        const QStringList sauvegardes = fichiersDeSauvegarde();
        QCOMPARE(sauvegardes.size(), 1);
        // The backup's name is the cup's name followed by a space and its stamp.
        QVERIFY(sauvegardes.at(0).startsWith(nom + " "));
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuilleChrono)
#include "test_feuille_chrono.moc"
