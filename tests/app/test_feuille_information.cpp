// The information line of the Events tab through the main window: each page starts with a
// clean line, a flight tells its series and state, and a message written during a flight is
// left for the operator to read before the flight's state comes back.
#include "commun/attente_test.h"
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "commun/environnement_test_gui.h"
#include "commun/horloge_manuelle.h"
#include "app/feuille.h"
#include "data/etat.h"

#include <QCheckBox>
#include <QToolButton>
#include <QTreeView>
#include <memory>

class TestFeuilleInformation : public BancFeuille {
    Q_OBJECT
    std::unique_ptr<HorlogeManuelle> horloge;

    void cliquer(const char *nom) { bouton(nom)->click(); }
    void avancer(qint64 ms) { horloge->avancer(ms); }

private slots:
    void init()
    {
        horloge = std::make_unique<HorlogeManuelle>();
        Horloge::installer(horloge.get());
        nouveauxDocuments();
        etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
        feuille = std::make_unique<Feuille>();
        montrerFeuille(QSize(1300, 800));
        enfant<QCheckBox>(*feuille, "mainTabModbusArretCycleurTramesCheckBox")->setChecked(true);
        demarrerAvec(inscrits({"DELTA", "ALPHA", "CHARLIE", "BRAVO"}, 2));
        montrerOnglet("mainTabEpreuves");
        arbre()->expand(itemEpreuve(1));
    }
    void cleanup()
    {
        feuille.reset();
        Horloge::installer(nullptr);
    }

    // A message of one page (here what a print-out without a printer says) is gone once the
    // operator opens another page, and stays gone on the next one.
    void pageSuivanteSansLeMessage_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("serie");
        QTest::addRow("vers une autre serie") << 1 << 1;
        QTest::addRow("vers le statique") << 0 << 0;
        QTest::addRow("vers la meme serie") << 1 << 0;
    }
    void pageSuivanteSansLeMessage()
    {
        QFETCH(int, epreuve);
        QFETCH(int, serie);
        cliquerArbre(itemSerie(1, 0));
        feuille->udpReceptionMessageSlot(QStringLiteral("> Aucune imprimante : rien n'a été imprimé"));
        QCOMPARE(information(), QStringLiteral("> Aucune imprimante : rien n'a été imprimé"));
        arbre()->expand(itemEpreuve(epreuve));
        cliquerArbre(itemSerie(epreuve, serie));
        QCOMPARE(information(), QString());
        cliquerArbre(itemEpreuve(0));
        QCOMPARE(information(), QString());
    }

    // A message written after the page opened is shown: the clean line is only the page's start.
    void messageDeLaNouvellePage()
    {
        cliquerArbre(itemSerie(1, 1));
        feuille->udpReceptionMessageSlot(QStringLiteral("> Fichier enregistré ..."));
        QCOMPARE(information(), QStringLiteral("> Fichier enregistré ..."));
    }

    // The general classification's button opens a page too.
    void boutonDuClassementGeneral()
    {
        cliquerArbre(itemSerie(1, 0));
        feuille->udpReceptionMessageSlot(QStringLiteral("> Aucune imprimante : rien n'a été imprimé"));
        bouton("mainTabEpreuvesClassemenGeneralToolButton")->click();
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesClassementPageWidget"));
        QCOMPARE(information(), QString());
    }

    // "Générer l'épreuve" leaves the preparation page for the new event's first series.
    void generationDeLEpreuve()
    {
        for (Epreuve *epreuve : {&etat().epreuves[0], &etat().epreuves[1]})
            for (Serie &serie : epreuve->series)
                serie.SerieTerminee = true;
        feuille->actualiserEtatEpreuves();
        feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
        cliquerArbre(itemEpreuve(2));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPreparationPageWidget"));
        feuille->udpReceptionMessageSlot(QStringLiteral("> Aucune imprimante : rien n'a été imprimé"));
        cliquer("mainTabEpreuvesGenererEpreuveToolButton");
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPageWidget"));
        QCOMPARE(information(), QString());
    }

    // A page the program opens by itself after writing a message keeps it: the end of a
    // series saves the cup, then shows the work in progress.
    void pageOuverteParLeProgramme()
    {
        cliquerArbre(itemSerie(1, 0));
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        avancer(300000);
        QTRY_COMPARE_WITH_TIMEOUT(restant(), QStringLiteral("00:00"), attenteMaxMs);
        feuille->terminerSerieParLeTemps();
        QCOMPARE(information(), QStringLiteral("> Fichier enregistré ..."));
    }

    void etatsDuVol()
    {
        cliquerArbre(itemSerie(1, 1));
        QCOMPARE(information(), QString());
        cliquer("mainTabEpreuvesDecollageToolButton");
        QCOMPARE(information(), QStringLiteral("> Épreuve 2 — série 2 : décollage, en attente du départ"));
        cliquer("mainTabEpreuvesChronoStartToolButton");
        QCOMPARE(information(), QStringLiteral("> Épreuve 2 — série 2 : en vol, 05:00 restantes"));
        avancer(72000);
        QTRY_COMPARE_WITH_TIMEOUT(information(), QStringLiteral("> Épreuve 2 — série 2 : en vol, 03:48 restantes"),
                                  attenteMaxMs);
        cliquer("mainTabEpreuvesChronoStartToolButton");  // STOP
        QCOMPARE(information(), QStringLiteral("> Épreuve 2 — série 2 : en pause, 03:48 restantes"));
        // Reset of the chronometer: no flight engaged any more.
        cliquer("mainTabEpreuvesChronoResetToolButton");
        QCOMPARE(information(), QString());
    }

    // A series ended by the time, opened again later, says it is over.
    void serieTerminee()
    {
        cliquerArbre(itemSerie(1, 0));
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        avancer(300000);
        QTRY_COMPARE_WITH_TIMEOUT(restant(), QStringLiteral("00:00"), attenteMaxMs);
        feuille->terminerSerieParLeTemps();
        cliquerArbre(itemEpreuve(0));
        arbre()->expand(itemEpreuve(1));
        cliquerArbre(itemSerie(1, 0));
        QCOMPARE(information(), QStringLiteral("> Épreuve 2 — série 1 : terminée"));
    }

    // A message of START (as the remote controls' check writes one) is not covered by the
    // chronometer's ticks at once; once read, the flight's state comes back by itself.
    void messageAuStartTenu()
    {
        cliquerArbre(itemSerie(1, 0));
        cliquer("mainTabEpreuvesDecollageToolButton");
        cliquer("mainTabEpreuvesChronoStartToolButton");
        const QString message = QStringLiteral("> Télécommandes sans numéro de pilote : 3");
        feuille->udpReceptionMessageSlot(message);
        for (int seconde = 1; seconde <= 4; ++seconde) {
            avancer(1000);
            QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("00:0%1").arg(seconde), attenteMaxMs);
            QCOMPARE(information(), message);
        }
        avancer(1500);
        QTRY_COMPARE_WITH_TIMEOUT(information(), QStringLiteral("> Épreuve 2 — série 1 : en vol, 04:54 restantes"),
                                  attenteMaxMs);
    }

    // The same while the flight waits for START: no tick comes, the line still comes back.
    void messageAvantLeDepartTenu()
    {
        cliquerArbre(itemSerie(1, 0));
        feuille->udpReceptionMessageSlot(QStringLiteral("> [10.0.0.2] connecté"));
        cliquer("mainTabEpreuvesDecollageToolButton");
        QCOMPARE(information(), QStringLiteral("> [10.0.0.2] connecté"));
        avancer(6000);
        QTRY_COMPARE_WITH_TIMEOUT(information(),
                                  QStringLiteral("> Épreuve 2 — série 1 : décollage, en attente du départ"),
                                  attenteMaxMs);
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuilleInformation)
#include "test_feuille_information.moc"
