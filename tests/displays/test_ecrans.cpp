// What the public screens show, computed without widgets: chronometer texts, the preparation
// screen's choice, the event screen's order and blocks, the windows' placement.
#include "commun/environnement_test.h"
#include "displays/cups_ecrans.h"
#include "displays/ecrans.h"
#include "displays/modeles_ecrans.h"

#include <QAbstractItemModelTester>
#include <QBrush>

// Registering Bureau and FenetreInfo as metatypes lets placement_data use them as data columns and
// placement read them back with QFETCH.
Q_DECLARE_METATYPE(Bureau)
Q_DECLARE_METATYPE(FenetreInfo)

class TestEcrans : public QObject {
    Q_OBJECT

    static QStringList nomsPrepares(const Preparation &p)
    {
        // Each row becomes "Nom Prenom" (for example "ABEL" and "Marc" give "ABEL Marc"), so the
        // cases can compare whole lists of readable names.
        QStringList noms;
        for (const LignePreparation &l : p.lignes)
            noms << l.Nom + QLatin1Char(' ') + l.Prenom;
        return noms;
    }

private slots:
    // The text is minutes and seconds of whole seconds. 59999 ms drops its fraction and gives
    // 00:59. 3700000 ms is 61 min 40 s, and the minutes wrap modulo 60 to give 01:40, so hours
    // never show.
    void chrono_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("texte");
        QTest::addRow("zéro") << qint64(0) << "00:00";
        QTest::addRow("75 s") << qint64(75000) << "01:15";
        QTest::addRow("fraction de seconde tronquée") << qint64(59999) << "00:59";
        QTest::addRow("une heure et plus : minutes modulo 60") << qint64(3700000) << "01:40";
        QTest::addRow("cinq minutes") << qint64(300000) << "05:00";
    }
    void chrono()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, texte);
        QCOMPARE(texteChronoEcran(ms), texte);
    }

    // With no current event, or with an event but no current series, the result reports nothing to
    // change, so the screen keeps what it already shows.
    void preparationSansEpreuveNiSerie()
    {
        EtatCompetition c;
        c.epreuves = petiteCoupe();
        c.epreuveCourante = -1;
        QVERIFY(!preparationAAfficher(c).aChanger);
        c.epreuveCourante = 1;
        c.serieCourante = -1;
        QVERIFY(!preparationAAfficher(c).aChanger);
    }

    // The announced series, its title and its rows, by event, current series and take-off.
    void preparation_data()
    {
        // Event and series are zero-based indices, so "épreuve 2" in a row's name is index 1.
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("decollage");
        QTest::addColumn<bool>("titreChange");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("noms");
        const QStringList premiere{"ABEL Marc", "LEROY Anne", "NOËL Zoé"};
        const QStringList deuxieme{"BLANC Paul", "CARON Inès", "DUBOIS Éric", "MOREAU Luc"};
        const QStringList troisieme{"FAURE Léa", "GIRARD Hugo"};
        // From the first event (index 0), the screen looks ahead to the first series of the event
        // at index 1, whose title is "Cassé de baguettes".
        QTest::addRow("épreuve 1 : la première série de l'épreuve 1, annoncée pour l'épreuve 2")
            << 0 << 2 << false << true << "Cassé de baguettes - Série n° 1" << premiere;
        QTest::addRow("épreuve 2, avant le décollage : la série courante")
            << 1 << 1 << false << true << "Cassé de baguettes - Série n° 2" << deuxieme;
        QTest::addRow("épreuve 2, après le décollage : la suivante")
            << 1 << 1 << true << true << "Cassé de baguettes - Série n° 3" << troisieme;
        // Index 2 is the last series of event index 1. Once its take-off is given and the next
        // event has no series drawn, the provisional podium replaces the series list.
        QTest::addRow("épreuve 2, dernière série décollée, épreuve 3 pas tirée : le podium provisoire")
            << 1 << 2 << true << true << "Podium provisoire de la Orvik's Cup"
            << QStringList{"LEROY Anne", "BLANC Paul", "MOREAU Luc"};
        // The fixture's first series of event index 1 is already finished, so even without a
        // take-off the screen skips to series n° 2.
        QTest::addRow("série courante terminée : la suivante à voler")
            << 1 << 0 << false << true << "Cassé de baguettes - Série n° 2" << deuxieme;
    }
    void preparation()
    {
        QFETCH(int, epreuve);
        QFETCH(int, serie);
        QFETCH(bool, decollage);
        EtatCompetition c;
        c.epreuves = petiteCoupe();
        c.epreuveCourante = epreuve;
        c.serieCourante = serie;
        c.decollageDonne = decollage;
        const Preparation p = preparationAAfficher(c);
        // Every case here has something to show. The expected title is checked only when the
        // result says the title changes.
        QVERIFY(p.aChanger);
        QTEST(p.titreAChanger, "titreChange");
        if (p.titreAChanger)
            QTEST(p.titre, "titre");
        QTEST(nomsPrepares(p), "noms");
    }

    // After the last series of an event: the next event's first series when it is drawn,
    // else the podium of the cup as it stands (provisional before event 5 is over); never an
    // empty list.
    void preparationApresLaDerniereSerie_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<bool>("suivanteTiree");
        QTest::addColumn<bool>("terminee");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QStringList>("rangs");
        const QStringList podium{"LEROY Anne", "BLANC Paul", "MOREAU Luc"};
        const QStringList rangsPodium{"1", "2", "2 ex aequo"};
        QTest::addRow("épreuve 3 décollée, épreuve 4 tirée")
            << 2 << true << false << "Chasse au renard - Série n° 1" << QStringList{"ABEL Marc", "LEROY Anne", "NOËL Zoé"}
            << QStringList();
        QTest::addRow("épreuve 3 terminée, épreuve 4 pas encore tirée : podium provisoire")
            << 2 << false << true << "Podium provisoire de la Orvik's Cup" << podium << rangsPodium;
        QTest::addRow("épreuve 5 décollée : podium") << 4 << false << false << "Podium de la Orvik's Cup" << podium
                                                     << rangsPodium;
        QTest::addRow("épreuve 5 terminée : podium") << 4 << false << true << "Podium de la Orvik's Cup" << podium
                                                     << rangsPodium;
    }
    void preparationApresLaDerniereSerie()
    {
        QFETCH(int, epreuve);
        QFETCH(bool, suivanteTiree);
        QFETCH(bool, terminee);
        EtatCompetition c;
        c.epreuves = petiteCoupe();
        // Copying the three series of event index 1 gives the tested event a last series at index
        // 2. The next event is drawn the same way only when the case asks for it.
        c.epreuves[epreuve].series = c.epreuves.at(1).series;
        if (suivanteTiree)
            c.epreuves[epreuve + 1].series = c.epreuves.at(1).series;
        c.epreuveCourante = epreuve;
        c.serieCourante = 2;
        // Either the take-off of the last series is given or that series is finished. Both mean
        // the event's last series is past, which is the state under test.
        c.decollageDonne = !terminee;
        c.epreuves[epreuve].series[2].SerieTerminee = terminee;
        const Preparation p = preparationAAfficher(c);
        QVERIFY(p.aChanger && p.titreAChanger);
        QTEST(p.titre, "titre");
        QTEST(nomsPrepares(p), "noms");
        QTEST(p.rangs, "rangs");
        // The podium flag must match the presence of ranks. The drawn-event case has no ranks and
        // is not a podium.
        QCOMPARE(p.podium, !p.rangs.isEmpty());
    }

    // Eleven competitors: the first ten in stored order, then sorted by name and first name.
    void preparationDixPremiersParNom()
    {
        EtatCompetition c;
        c.epreuves = epreuvesVides();
        Serie s;
        // The eleventh name, "AAA", would sort first, but only the first ten in stored order are
        // kept before sorting, so it never appears.
        const char *noms[] = {"KAPPA", "BETA", "ALPHA", "BETA", "IOTA", "ETA", "DELTA", "GAMMA", "ZETA", "THETA", "AAA"};
        for (int i = 0; i < 11; ++i)
            s.evaluations << evaluationEcran(i + 1, QString::fromLatin1(noms[i]), i == 1 ? "Zoé" : "Ana");
        c.epreuves[1].series << s;
        c.epreuveCourante = 1;
        c.serieCourante = 0;
        const Preparation p = preparationAAfficher(c);
        QCOMPARE(nomsPrepares(p), QStringList({"ALPHA Ana", "BETA Ana", "BETA Zoé", "DELTA Ana", "ETA Ana",
                                               "GAMMA Ana", "IOTA Ana", "KAPPA Ana", "THETA Ana", "ZETA Ana"}));
        // Sorted place 2 is "BETA Zoé", which proves the rows keep their competitor's number
        // through the sort.
        QCOMPARE(p.lignes.at(2).Orvik, 2);
    }

    void lignesEpreuveParPointsPuisNom()
    {
        const QVector<LigneEpreuve> lignes = lignesEpreuveTriees(petiteCoupe().at(1));
        QStringList ordre;
        for (const LigneEpreuve &l : lignes)
            ordre << QStringLiteral("%1 %2").arg(l.TotalPts).arg(l.Nom);
        // Points decide first, from highest to lowest. Equal points fall back to the name, as with
        // BLANC before MOREAU at 30 and the four competitors at 0.
        QCOMPARE(ordre, QStringList({"40 LEROY", "30 BLANC", "30 MOREAU", "25 ABEL", "10 NOËL", "0 CARON",
                                     "0 DUBOIS", "0 FAURE", "0 GIRARD"}));
    }

    // Four blocks of N + 1 rows: with N = 16 and 30 competitors, block 0 holds places 1-17 and
    // block 1 places 18-30; with more than 4 (N + 1) the excess shows nowhere.
    void blocsDeLEcranEpreuve()
    {
        QVector<LigneEpreuve> lignes;
        // Competitor i gets 100 + i as its first value and 300 - i as its second, so place 30 (i =
        // 29) reads 129 and 271.
        for (int i = 0; i < 30; ++i)
            lignes << LigneEpreuve{100 + i, 300 - i, QStringLiteral("NOM%1").arg(i), QStringLiteral("P")};
        int n = 16;
        // The tester watches the model for as long as it lives, including across rafraichir, and
        // turns any break of the item-model rules into a test failure.
        ModelTableWin3 modele(lignes, n);
        QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // There are 16 columns, four per block. Within each block the first column is the place,
        // the second the first value, the third name and first name, and the fourth the second
        // value.
        QCOMPARE(modele.columnCount(), 16);
        QCOMPARE(modele.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Pilote"));
        QCOMPARE(modele.index(0, 0).data().toInt(), 1);
        // With N = 16 a block has 17 rows, so row 16 of block 0 is place 17 and block 1 starts at
        // place 18.
        QCOMPARE(modele.index(16, 0).data().toInt(), 17);
        QCOMPARE(modele.index(0, 4).data().toInt(), 18);
        QCOMPARE(modele.index(12, 5).data().toInt(), 129);
        QCOMPARE(modele.index(12, 4).data().toInt(), 30);
        QCOMPARE(modele.index(12, 6).data().toString(), QStringLiteral("NOM29 P"));
        QCOMPARE(modele.index(12, 7).data().toString(), QStringLiteral("271"));
        // Block 1 holds places 18 to 30, only 13 rows. Its row 13 is empty, block 2 (column 8) is
        // empty, and row 17 lies past every block.
        QVERIFY(!modele.index(13, 4).data().isValid());
        QVERIFY(!modele.index(0, 8).data().isValid());
        QVERIFY(!modele.index(17, 0).data().isValid());
        QCOMPARE(modele.index(3, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(214, 236, 242));
        QCOMPARE(modele.index(3, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 240, 192));

        // A larger font: N = 5, so 4 x 6 = 24 places show and 6 show nowhere.
        n = 5;
        // The model is expected to pick up the new N from the variable it was built with once it
        // is refreshed, with no new model made.
        modele.rafraichir();
        QSet<int> montres;
        // Column 4k is the place column of block k. Collecting the places across all rows gives
        // the set that is actually shown, here 1 to 24.
        for (int r = 0; r < modele.rowCount(); ++r)
            for (int k = 0; k < 4; ++k)
                if (modele.index(r, 4 * k).data().isValid())
                    montres.insert(modele.index(r, 4 * k).data().toInt());
        QCOMPARE(montres.size(), 24);
        QVERIFY(montres.contains(24) && !montres.contains(25));
    }

    void tableauPreparationDixLignes()
    {
        // A single competitor still fills a table of ten rows. The later rows are empty and the
        // shown row is padded with spaces, first name before name.
        QVector<LignePreparation> lignes{{7, "Club A", "ABEL", "Marc"}};
        const QStringList sansRangs;
        ModelTableWin2 modele(lignes, sansRangs);
        QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(modele.rowCount(), 10);
        QCOMPARE(modele.index(0, 0).data().toInt(), 1);
        QCOMPARE(modele.index(0, 2).data().toString(), QStringLiteral("  Marc ABEL  "));
        QCOMPARE(modele.index(0, 3).data().toString(), QStringLiteral("  Club A"));
        // 0x84 is Qt::AlignVCenter | Qt::AlignHCenter, so the number column is centred both ways.
        QCOMPARE(modele.index(0, 1).data(Qt::TextAlignmentRole).toInt(), 0x84);
        QVERIFY(!modele.index(1, 0).data().isValid());
        QCOMPARE(modele.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Orvik n°"));
    }

    // The podium's ranks stand in the Position column, ties as they are worded.
    void tableauPreparationRangs()
    {
        QVector<LignePreparation> lignes{{7, "Club A", "ABEL", "Marc"}, {8, "Club B", "BLANC", "Paul"}};
        const QStringList rangs{"1", "1 ex aequo"};
        // The ranks replace the computed positions row by row. A row past the end of the list
        // shows nothing, not even for the table's filler rows.
        ModelTableWin2 modele(lignes, rangs);
        QCOMPARE(modele.index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(modele.index(1, 0).data().toString(), QStringLiteral("1 ex aequo"));
        QVERIFY(!modele.index(2, 0).data().isValid());
    }

    // The text a screen aims at grows with its window, and each step adds to it.
    // A first name cut to initials for a narrow column: each part keeps its dash or space.
    void initialesPrenom_data()
    {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("initiales");
        QTest::addRow("simple") << "Anne" << "A.";
        QTest::addRow("accent") << "Éléonore" << "É.";
        QTest::addRow("composé") << "Jean-Baptiste" << "J.-B.";
        QTest::addRow("deux prénoms") << "Marie Claude" << "M. C.";
        QTest::addRow("minuscule") << "jean-luc" << "J.-L.";
        // Blanks around and between the parts are dropped, and a dash with nothing after it adds
        // no initial. Lower-case letters come out in upper case.
        QTest::addRow("blancs autour et doubles") << "  Marie  Claude " << "M. C.";
        QTest::addRow("tiret final") << "Jean-" << "J.";
        QTest::addRow("vide") << "" << "";
    }
    void initialesPrenom()
    {
        QFETCH(QString, prenom);
        QFETCH(QString, initiales);
        QCOMPARE(::initialesPrenom(prenom), initiales);
    }

    void tailleTexteVisee_data()
    {
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<int>("pas");
        QTest::addColumn<qreal>("minimum");
        QTest::addColumn<qreal>("maximum");
        // At step 0 the size is at least a thirtieth of the height (1080 / 30 = 36). Step 10
        // multiplies it by 1.8, landing between 68 and 70.
        QTest::addRow("1080, pas 0 : au moins un trentième") << 1080 << 0 << 36.0 << 40.0;
        QTest::addRow("720, pas 0") << 720 << 0 << 24.0 << 27.0;
        QTest::addRow("600, pas 0 : plus que les 16 px d'autrefois") << 600 << 0 << 20.0 << 23.0;
        QTest::addRow("1080, pas 10 : 1,8 fois") << 1080 << 10 << 68.0 << 70.0;
        // A step past the top is clamped to the last one and a negative step to zero, so these
        // rows expect the same bands as steps 10 and 0.
        QTest::addRow("pas hors bornes : celui du bout") << 1080 << 25 << 68.0 << 70.0;
        QTest::addRow("pas négatif : zéro") << 1080 << -3 << 36.0 << 40.0;
    }
    void tailleTexteVisee()
    {
        QFETCH(int, hauteur);
        QFETCH(int, pas);
        QFETCH(qreal, minimum);
        QFETCH(qreal, maximum);
        const qreal taille = ::tailleTexteVisee(hauteur, pas);
        QVERIFY2(taille >= minimum && taille <= maximum, qPrintable(QString::number(taille)));
        // Doubling the height must always give a larger size, whatever the step.
        QVERIFY(::tailleTexteVisee(hauteur * 2, pas) > taille);
    }

    void taillePourLigne_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("pas");
        QTest::addColumn<int>("attendue");
        // At step 0 the text is half the line (90 gives 45). Steps raise it while leaving room
        // before the next line, and a zero line still gets one pixel.
        QTest::addRow("ligne de 90, pas 0") << 90 << 0 << 45;
        QTest::addRow("ligne de 90, pas 10 : le texte ne touche pas la suivante") << 90 << 10 << 64;
        QTest::addRow("ligne de 50, pas 5") << 50 << 5 << 30;
        QTest::addRow("ligne nulle : un pixel") << 0 << 0 << 1;
    }
    void taillePourLigne()
    {
        QFETCH(int, ligne);
        QFETCH(int, pas);
        QTEST(::taillePourLigne(ligne, pas), "attendue");
    }

    // A screen never placed: full-screen on a screen other than the main window's when there
    // is one, else centred on the primary screen as before.
    void premiereOuverture_data()
    {
        QTest::addColumn<QVector<QRect>>("ecrans");
        QTest::addColumn<QRect>("principale");
        QTest::addColumn<QRect>("geometrie");
        QTest::addColumn<bool>("pleinEcran");
        const QRect hd(0, 0, 1920, 1080);
        const QRect projecteurADroite(1920, 0, 1280, 720);
        const QRect televisionAGauche(-1920, 0, 1920, 1080);
        // With one screen the 800 x 600 form is centred on it: (1920 - 800) / 2 = 560 and (1080 -
        // 600) / 2 = 240.
        QTest::addRow("un seul écran : centrée") << QVector<QRect>{hd} << QRect(100, 100, 1200, 800)
                                                 << QRect(560, 240, 800, 600) << false;
        QTest::addRow("projecteur à droite") << QVector<QRect>{hd, projecteurADroite} << QRect(100, 100, 1200, 800)
                                             << projecteurADroite << true;
        // The main window covers the whole primary screen, so the screen on the left is the other
        // one and is filled.
        QTest::addRow("télévision à gauche") << QVector<QRect>{hd, televisionAGauche} << QRect(0, 0, 1920, 1080)
                                             << televisionAGauche << true;
        // At x = 2000 the main window stands on the projector, so the primary screen is the other
        // one chosen.
        QTest::addRow("fenêtre principale sur le second : le principal")
            << QVector<QRect>{hd, projecteurADroite} << QRect(2000, 50, 1000, 600) << hd << true;
        // The main window lies within the first screen of the list, so of the two others the first
        // in list order, the projector, wins over the television.
        QTest::addRow("trois écrans, fenêtre sur le deuxième : le premier autre")
            << QVector<QRect>{hd, projecteurADroite, televisionAGauche} << QRect(0, 0, 1000, 600)
            << projecteurADroite << true;
    }
    void premiereOuverture()
    {
        QFETCH(QVector<QRect>, ecrans);
        QFETCH(QRect, principale);
        Bureau bureau;
        bureau.ecrans = ecrans;
        // The available areas equal the full screens here, so centring uses the full 1080 pixels
        // of height.
        bureau.disponibles = ecrans;
        const PremiereOuverture ouverture = ::premiereOuverture(bureau, principale, QSize(800, 600));
        QTEST(ouverture.geometrie, "geometrie");
        QTEST(ouverture.pleinEcran, "pleinEcran");
    }

    void placement_data()
    {
        QTest::addColumn<Bureau>("bureau");
        QTest::addColumn<FenetreInfo>("info");
        QTest::addColumn<QRect>("attendu");
        Bureau deux;
        deux.ecrans = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)};
        deux.disponibles = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 720)};
        Bureau un;
        un.ecrans = {QRect(0, 0, 1920, 1080)};
        un.disponibles = {QRect(0, 0, 1920, 1040)};
        // The values read as height, width, X and Y. A never-placed window is centred in the 1920
        // x 1040 area: (1040 - 600) / 2 = 220.
        QTest::addRow("jamais placée : centrée dans la zone disponible du principal")
            << deux << FenetreInfo{600, 800, 0, 0, 0} << QRect(560, 220, 800, 600);
        QTest::addRow("placée sur le second écran : gardée")
            << deux << FenetreInfo{700, 1000, 2000, 10, 0} << QRect(2000, 10, 1000, 700);
        // With the second screen gone, the 1000 x 700 window is centred on the primary screen:
        // (1920 - 1000) / 2 = 460 and (1040 - 700) / 2 = 170.
        QTest::addRow("second écran débranché depuis : centrée sur le principal")
            << un << FenetreInfo{700, 1000, 2000, 10, 0} << QRect(460, 170, 1000, 700);
        // At (1900, 1000) only 20 x 40 pixels would show inside the available area, which counts
        // as not visible.
        QTest::addRow("à peine un coin visible : centrée aussi")
            << un << FenetreInfo{600, 800, 1900, 1000, 0} << QRect(560, 220, 800, 600);
        // A window larger than the available area is cut down to that area and placed at its
        // origin.
        QTest::addRow("plus grande que le principal : ramenée à sa zone")
            << un << FenetreInfo{1400, 2500, -3000, 0, 0} << QRect(0, 0, 1920, 1040);
    }
    void placement()
    {
        QFETCH(Bureau, bureau);
        QFETCH(FenetreInfo, info);
        QTEST(placementFenetre(info, QSize(800, 600), bureau), "attendu");
    }

    void ecranDUnPoint()
    {
        Bureau b;
        b.ecrans = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)};
        b.disponibles = {QRect(0, 0, 1920, 1040), QRect(1920, 30, 1280, 690)};
        // A point is matched against the full screens and answered with that screen's available
        // area. A point on no screen, such as x = -500, falls back to the primary screen.
        QCOMPARE(b.disponibleEn(QPoint(2000, 5)), QRect(1920, 30, 1280, 690));
        QCOMPARE(b.disponibleEn(QPoint(5, 5)), QRect(0, 0, 1920, 1040));
        QCOMPARE(b.disponibleEn(QPoint(-500, 5)), QRect(0, 0, 1920, 1040));
    }
};

ORVIK_TEST_MAIN_CORE(TestEcrans)
#include "test_ecrans.moc"
