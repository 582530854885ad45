// The page frame, the page breaks and the printed lines, without any printer: measures and
// pagination are integer rules, the lines are copies of the state, the pages draw on an image.
#include "commun/environnement_test.h"
#include "printing/cadre_page.h"
#include "printing/fichier_pdf.h"
#include "printing/impression_classements.h"
#include "printing/impression_series.h"

#include <QImage>
#include <QPainter>

// Checks the printing helpers without a printer, using data-driven QtTest slots. Each `_data` slot
// fills rows that its matching slot reads back with QFETCH. Page measures come from `mesurerPage`,
// and page breaks come from `paginerListeSeries` and `paginerClassement`, mostly on the small page
// built by `pageReduite`. Title, frequency, rank and PDF-name texts are compared as strings. Whole
// pages are drawn with `QPainter` onto a `QImage` and checked by sampling pixel colours at
// positions derived from the same measures. The metatype declarations let `PageLignes` and
// `Evaluation` vectors be used as QtTest columns.
Q_DECLARE_METATYPE(PageLignes)
Q_DECLARE_METATYPE(Evaluation)

namespace {
// A page where row tops go 10, 20, 30... and rows may reach `bas` (H - M); mm(4) is 4.
MesuresPage pageReduite(int bas)
{
    MesuresPage m;
    m.pixelsParMm = 1.0;
    m.M = 0;
    m.L = 10;
    m.Y0 = 0;
    m.H = bas;
    return m;
}

// Expands (series, count) pairs into one series number per printed row, the form the series
// pagination takes; for example {{1, 2}, {2, 1}} gives 1, 1, 2.
QVector<int> suite(std::initializer_list<std::pair<int, int>> seriesEtTailles)
{
    QVector<int> series;
    for (const auto &[serie, taille] : seriesEtTailles)
        for (int i = 0; i < taille; ++i)
            series << serie;
    return series;
}

Evaluation evaluation(const char *nom, int points, int critere11 = 0)
{
    Evaluation e;
    e.Nom = QString::fromUtf8(nom);
    // Orvik holds points times ten plus criterion 11, so equal points can still differ here:
    // evaluation("BRUN", 40, 5) gives 405 against ARNAUD's 401, and the event 1 case relies on
    // that difference being ignored on paper.
    e.Orvik = points * 10 + critere11;
    e.TotalPts = points;
    e.Critere11 = critere11;
    return e;
}

QStringList rangsEtNoms(const QVector<LigneClassement> &lignes)
{
    // Joining rank and name with '|' lets one QStringList comparison check both the order and the
    // "ex aequo" marks, for example "1 ex aequo|B".
    QStringList r;
    for (const LigneClassement &l : lignes)
        r << l.rang + QLatin1Char('|') + l.nom;
    return r;
}
}  // namespace

// Every private slot is run by QtTest. A slot named X_data supplies the rows for slot X, and
// QFETCH reads the columns by name and type.
class TestPagesImpression : public QObject {
    Q_OBJECT

private slots:
    void mesures_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QSize>("logo");
        QTest::addColumn<QVector<int>>("attendu");  // M, F, L, B, Y0, G, trait
        // 1200 dpi: 47.24 pixels a millimetre.
        QTest::newRow("1200 dpi, logo carré") << 1200 << QSize(100, 100)
                                              << QVector<int>{283, 141, 282, 1417, 1700, 1417, 11};
        // 300 dpi: 11.81 a millimetre; every length truncated, the logo cell from the real 30 mm.
        QTest::newRow("300 dpi, logo large") << 300 << QSize(200, 100)
                                             << QVector<int>{70, 35, 70, 354, 424, 708, 2};
        // An invalid logo size leaves the logo cell G at 0, while every other length matches the
        // 300 dpi row with a logo.
        QTest::newRow("sans logo") << 300 << QSize() << QVector<int>{70, 35, 70, 354, 424, 0, 2};
    }
    void mesures()
    {
        QFETCH(int, resolution);
        QFETCH(QSize, logo);
        QFETCH(QVector<int>, attendu);
        // The page size is the same for each row, so only the resolution and the logo change the
        // expected lengths; W and H must come back exactly as given.
        const MesuresPage m = mesurerPage(resolution, QSize(2000, 3000), logo);
        // Comparing all seven lengths as one vector reports every differing value at once instead
        // of stopping at the first.
        QCOMPARE((QVector<int>{m.M, m.F, m.L, m.B, m.Y0, m.G, m.trait}), attendu);
        QCOMPARE(m.W, 2000);
        QCOMPARE(m.H, 3000);
    }

    void paginationDesSeries_data()
    {
        QTest::addColumn<QVector<int>>("series");
        QTest::addColumn<int>("bas");
        QTest::addColumn<QVector<PageLignes>>("attendu");
        // Rows of 10 from 10: 24 rows reach 250. After 12 rows (bottom 130) a series of 12
        // needs 130 + 13 x 10 - 4 = 256.
        QTest::newRow("la série suivante passe à la page") << suite({{1, 12}, {2, 12}}) << 250
                                                           << QVector<PageLignes>{{0, 12}, {12, 12}};
        // With 256 the second series ends exactly on the limit, so 256 is the smallest bottom that
        // keeps all 24 rows on one page.
        QTest::newRow("la série suivante tient") << suite({{1, 12}, {2, 12}}) << 256
                                                 << QVector<PageLignes>{{0, 24}};
        // A single series longer than a page is cut at the 24 rows that fit, and its last 6 rows
        // go on the next page.
        QTest::newRow("série plus haute qu'une page") << suite({{3, 30}}) << 250
                                                      << QVector<PageLignes>{{0, 24}, {24, 6}};
        // Nine rows of four series fit under 250, so series numbers that start at 0 or skip values
        // make no extra page break.
        QTest::newRow("série 0 d'abord, puis 1, 2 et 5") << suite({{0, 2}, {1, 3}, {2, 3}, {5, 1}}) << 250
                                                          << QVector<PageLignes>{{0, 9}};
        // Rows of 10 never fit under 5, yet each page still takes one row, so no row is dropped
        // and pagination keeps moving forward.
        QTest::newRow("page trop courte : une ligne par page") << suite({{1, 2}, {2, 1}}) << 5
                                                                << QVector<PageLignes>{{0, 1}, {1, 1}, {2, 1}};
        // An empty list gives no pages at all rather than one empty page.
        QTest::newRow("liste vide") << QVector<int>{} << 250 << QVector<PageLignes>{};
    }
    void paginationDesSeries()
    {
        QFETCH(QVector<int>, series);
        QFETCH(int, bas);
        QFETCH(QVector<PageLignes>, attendu);
        QCOMPARE(paginerListeSeries(series, pageReduite(bas)), attendu);
    }

    void paginationDesClassements_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("bas");
        QTest::addColumn<QVector<PageLignes>>("attendu");
        // Rankings break on rows alone, ignoring series. The 24th row starts at 240 and ends at
        // 250, exactly on the limit, so 24 rows make one full page.
        QTest::newRow("une page pleine") << 24 << 250 << QVector<PageLignes>{{0, 24}};
        QTest::newRow("une ligne de trop") << 25 << 250 << QVector<PageLignes>{{0, 24}, {24, 1}};
        QTest::newRow("trois pages") << 50 << 250 << QVector<PageLignes>{{0, 24}, {24, 24}, {48, 2}};
        // As with series, a page too short for any row still carries one row, so 2 rows give 2
        // pages.
        QTest::newRow("page trop courte") << 2 << 5 << QVector<PageLignes>{{0, 1}, {1, 1}};
        QTest::newRow("aucune ligne") << 0 << 250 << QVector<PageLignes>{};
    }
    void paginationDesClassements()
    {
        QFETCH(int, lignes);
        QFETCH(int, bas);
        QFETCH(QVector<PageLignes>, attendu);
        QCOMPARE(paginerClassement(lignes, pageReduite(bas)), attendu);
    }

    void frequence_data()
    {
        QTest::addColumn<bool>("ghz");
        QTest::addColumn<bool>("f1");
        QTest::addColumn<bool>("f2");
        QTest::addColumn<bool>("f3");
        QTest::addColumn<QString>("attendu");
        // The 2.4 GHz flag wins even when frequency 1 is active, and the text is then fixed, not a
        // stored frequency.
        QTest::newRow("2,4 GHz avant la fréquence 1") << true << true << false << false << "2,4 GHz";
        QTest::newRow("fréquence 2 seule") << false << false << true << false << "35.020 MHz";
        // With frequencies 2 and 3 both active, the lower-numbered one is printed, with " MHz"
        // appended to the stored value.
        QTest::newRow("la première active") << false << false << true << true << "35.020 MHz";
        QTest::newRow("fréquence 3 seule") << false << false << false << true << "41.000 MHz";
        // With nothing active the text is empty rather than a placeholder.
        QTest::newRow("aucune") << false << false << false << false << "";
    }
    void frequence()
    {
        QFETCH(bool, ghz);
        QFETCH(bool, f1);
        QFETCH(bool, f2);
        QFETCH(bool, f3);
        QFETCH(QString, attendu);
        Participant p;
        p.Freq24GHz = ghz;
        p.Frequence1Active = f1;
        p.Frequence2Active = f2;
        p.Frequence3Active = f3;
        p.Frequence1 = QStringLiteral("35.000");
        p.Frequence2 = QStringLiteral("35.020");
        p.Frequence3 = QStringLiteral("41.000");
        QCOMPARE(texteFrequence(p), attendu);
    }

    void titres_data()
    {
        QTest::addColumn<int>("epreuveCourante");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("sousTitre");
        // The title takes a 0-based event index, while the subtitle is given that index plus one,
        // as the slot below shows.
        QTest::newRow("épreuve 1") << 0 << "Epreuve 1" << "Classement de l'épreuve n° 1 : Jugement esthétique";
        QTest::newRow("épreuve 2") << 1 << "Epreuve 2 - Baguettes" << "Classement de l'épreuve n° 2 : Cassé de baguettes";
        QTest::newRow("épreuve 3") << 2 << "Epreuve 3 - Pylônes" << "Classement de l'épreuve n° 3 : Pylône racing";
        QTest::newRow("épreuve 4") << 3 << "Epreuve 4 - Chasse" << "Classement de l'épreuve n° 4 : Chasse au renard";
        QTest::newRow("épreuve 5") << 4 << "Epreuve 5 - Limbo" << "Classement de l'épreuve n° 5 : Limbo";
        // An index past the five events still gets a numbered title, "Epreuve 6", but no subtitle.
        QTest::newRow("hors des épreuves") << 5 << "Epreuve 6" << "";
    }
    void titres()
    {
        QFETCH(int, epreuveCourante);
        QFETCH(QString, titre);
        QFETCH(QString, sousTitre);
        QCOMPARE(titreEpreuveImprimee(epreuveCourante), titre);
        QCOMPARE(sousTitreEpreuve(epreuveCourante + 1), sousTitre);
    }

    void rangsImprimes_data()
    {
        QTest::addColumn<QVector<Evaluation>>("evaluations");
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<QStringList>("attendu");
        // The input is unsorted. Higher points rank first and equal points go by name. A tie
        // repeats the first rank with " ex aequo", and the next score takes its position, so 7, 7,
        // 5 gives 1, 1, 3.
        QTest::newRow("7, 7, 5") << QVector<Evaluation>{evaluation("C", 5), evaluation("B", 7), evaluation("A", 7)} << 2
                                 << QStringList{"1|A", "1 ex aequo|B", "3|C"};
        // Zero points still get ranks: all three tie at 1, listed by name.
        QTest::newRow("tous à 0") << QVector<Evaluation>{evaluation("Z", 0), evaluation("M", 0), evaluation("A", 0)} << 3
                                  << QStringList{"1|A", "1 ex aequo|M", "1 ex aequo|Z"};
        // The screen of event 1 puts BRUN first on criterion 11; paper ranks by name alone.
        QTest::newRow("épreuve 1 : le nom, pas les critères")
            << QVector<Evaluation>{evaluation("BRUN", 40, 5), evaluation("ARNAUD", 40, 1), evaluation("CAMUS", 50)} << 1
            << QStringList{"1|CAMUS", "2|ARNAUD", "2 ex aequo|BRUN"};
        // Negative points rank below zero rather than being dropped.
        QTest::newRow("négatifs sous zéro") << QVector<Evaluation>{evaluation("A", -3), evaluation("B", 0)} << 4
                                            << QStringList{"1|B", "2|A"};
    }
    void rangsImprimes()
    {
        QFETCH(QVector<Evaluation>, evaluations);
        QFETCH(int, epreuve);
        QFETCH(QStringList, attendu);
        // The printed rows are built from the evaluations and the event number, then reduced to
        // rank and name for comparison.
        QCOMPARE(rangsEtNoms(lignesClassement(evaluations, epreuve)), attendu);
    }

    // Each event prints its own mark, as stored (the pylons are not halved as on screen).
    void marquesDeChaqueEpreuve()
    {
        Evaluation e = evaluation("A", 1);
        e.Baguettes = 2;
        e.Pylones = 7;
        e.Coupes = 4;
        e.LimboEnVol = 5;
        e.LimboEnLooping = 6;
        e.TouchAndGo = 3;
        // Expected mark for events 1 to 5 in turn: 0 for event 1, then Baguettes 2, Pylones 7,
        // Coupes 4 and LimboEnVol 5.
        const QVector<int> attendues{0, 2, 7, 4, 5};
        for (int epreuve = 1; epreuve <= 5; ++epreuve) {
            // One evaluation must give exactly one row. Touch-and-go and looping limbo are checked
            // to be copied unchanged in every event.
            const LigneClassement l = lignesClassement({e}, epreuve).at(0);
            QCOMPARE(l.marque, attendues.at(epreuve - 1));
            QCOMPARE(l.touchAndGo, 3);
            QCOMPARE(l.limboLooping, 6);
        }
    }

    void documentsSansDonnees()
    {
        // Event 2 is indexed below, so this list must hold at least three events for the test to
        // run.
        QVector<Epreuve> epreuves = epreuvesVides();
        // An empty event list, an event with no series, a series index past the end and an event
        // index of -1 each give a document with no rows instead of failing.
        QVERIFY(documentClassementEpreuve({}, 0, "Coupe", "Lieu", "01/02/2026").lignes.isEmpty());
        QVERIFY(documentClassementEpreuve(epreuves, 2, "Coupe", "Lieu", "01/02/2026").lignes.isEmpty());
        QVERIFY(documentClassementSerie(epreuves, 2, 0, "Lieu", "01/02/2026").lignes.isEmpty());
        epreuves[2].series.resize(1);
        epreuves[2].series[0].evaluations << evaluation("A", 1);
        // Once event 2 has one series with one evaluation, that series prints exactly one row.
        QCOMPARE(documentClassementSerie(epreuves, 2, 0, "Lieu", "d").lignes.size(), 1);
        QVERIFY(documentClassementSerie(epreuves, 2, 1, "Lieu", "d").lignes.isEmpty());
        QVERIFY(documentClassementSerie(epreuves, -1, 0, "Lieu", "d").lignes.isEmpty());
        const DocumentClassement serie = documentClassementSerie(epreuves, 2, 0, "Lieu", "d");
        // Series index 0 is printed as number 1, with two spaces after the colon.
        QCOMPARE(serie.entete.sousTitre, QStringLiteral("Classement de la série n° :  1"));
        QVERIFY(!serie.entete.lieuAgrandi);
        const DocumentClassement general = documentClassementGeneral({}, "Coupe", "Lieu", "d");
        // The general ranking uses title margins of 8 and an enlarged place line; the event
        // ranking uses 4, and the series ranking does not enlarge the place.
        QCOMPARE(general.entete.margesTitre, 8);
        QVERIFY(general.entete.lieuAgrandi);
        QCOMPARE(documentClassementEpreuve(epreuves, 2, "Coupe", "Lieu", "d").entete.margesTitre, 4);
    }

    // The shrinking stops at 1 pixel for a title that fits at no size; it starts at 16 mm.
    void tailleDuTitre()
    {
        QImage image(10, 10, QImage::Format_RGB32);
        // 11811 dots per metre is 300 dots per inch, the same resolution given to `mesurerPage`,
        // so text measured on this image matches the page lengths.
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        const MesuresPage m = mesurerPage(300, QSize(2480, 3508), QSize(100, 100));
        // A width of -1 fits nothing, so shrinking goes down to 1 pixel. A huge width keeps the
        // starting size of `m.mm(16)`.
        QCOMPARE(tailleTitre(QStringLiteral("Orvik's Cup"), -1, m, &image), 1);
        QCOMPARE(tailleTitre(QStringLiteral("Orvik's Cup"), 1000000, m, &image), m.mm(16));
        // Eight margins leave less width than four, so the same long title can only get the same
        // size or a smaller one.
        const int longue = tailleTitre(QString(200, QLatin1Char('W')), m.W - 8 * m.M - m.G, m, &image);
        const int courte = tailleTitre(QString(200, QLatin1Char('W')), m.W - 4 * m.M - m.G, m, &image);
        QVERIFY(longue <= courte);
        QVERIFY(courte < m.mm(16));
    }

    // The same page drawn on an image: the frame's fills land where the measures put them.
    void pageSurUneImage()
    {
        const int resolution = 300;
        QImage image(2480, 3508, QImage::Format_RGB32);
        // 300 / 0.0254 is 11811.02, rounded to 11811.
        image.setDotsPerMeterX(qRound(resolution / 0.0254));
        image.setDotsPerMeterY(qRound(resolution / 0.0254));
        image.fill(Qt::white);
        // A solid blue logo makes its cell recognisable by a single pixel at the cell's centre.
        QImage logo(60, 40, QImage::Format_RGB32);
        logo.fill(QColor(0, 0, 255));
        const MesuresPage m = mesurerPage(resolution, image.size(), logo.size());

        QVector<Participant> participants(3);
        for (int i = 0; i < 3; ++i) {
            participants[i].Nom = QStringLiteral("NOM%1").arg(i);
            // i / 2 and i % 2 give series 1, 1, 2 with positions 1, 2, 1, matching the series list
            // paginated just below.
            participants[i].Serie = 1 + i / 2;
            participants[i].Position = 1 + i % 2;
        }
        const DocumentListeSeries d = documentListeSeries(participants, "Orvik's Cup", "Lieu", "01/02/2026");
        QPainter p(&image);
        const QVector<PageLignes> pages = paginerListeSeries({1, 1, 2}, m);
        QCOMPARE(pages, (QVector<PageLignes>{{0, 3}}));
        dessinerPageListeSeries(p, m, logo, d, pages, 0);
        p.end();

        const int dedans = m.trait + 3;  // inside a cell, clear of its border
        QCOMPARE(image.pixelColor(m.M + m.G / 2, m.M + m.B / 2), QColor(0, 0, 255));               // logo
        // The title band starts at Y0. Each later row starts one L lower, and probes are taken 15
        // mm in from the margin.
        QCOMPARE(image.pixelColor(m.M + dedans, m.Y0 + dedans), QColor(192, 192, 192));           // title band
        QCOMPARE(image.pixelColor(m.M + m.mm(15) + dedans, m.Y0 + m.L + dedans), QColor(242, 242, 242));
        QCOMPARE(image.pixelColor(m.M + m.mm(15) + dedans, m.Y0 + 2 * m.L + dedans), QColor(Qt::white));
        QCOMPARE(image.pixelColor(m.M + m.mm(15) + dedans, m.Y0 + 3 * m.L + dedans), QColor(242, 242, 242));
        // The closing bar under each series runs across the whole width.
        const int barre = int(m.pixelsParMm / 3);
        // Series 1 ends with the second row, at Y0 + 3L, and series 2 with the third, at Y0 + 4L.
        QCOMPARE(image.pixelColor(m.W / 2, m.Y0 + 3 * m.L - barre / 2 - 1), QColor(Qt::black));
        QCOMPARE(image.pixelColor(m.W / 2, m.Y0 + 4 * m.L - barre / 2 - 1), QColor(Qt::black));
        QCOMPARE(image.pixelColor(m.W / 2, m.Y0 + 2 * m.L - barre / 2 - 1), QColor(242, 242, 242));  // same series: no bar
        // Nothing below the last row.
        QCOMPARE(image.pixelColor(m.W / 2, m.Y0 + 4 * m.L + dedans), QColor(Qt::white));
    }
    // A page with room for three rows: a series of five goes on over two pages, its first
    // part without the closing bar, and each page starts its rows light grey again.
    void suiteSurLaPageSuivante()
    {
        const int resolution = 300;
        const MesuresPage essai = mesurerPage(resolution, QSize(2480, 3508), QSize());
        // The height makes the usable bottom, H - M, fall exactly at Y0 + 4L, the end of the third
        // row. The measures are then taken again for this height.
        const QSize taille(2480, essai.Y0 + 4 * essai.L + essai.M);
        const MesuresPage m = mesurerPage(resolution, taille, QSize());
        // Each page is drawn on its own white image at 300 dpi, so the two pages can be sampled
        // separately.
        auto page = [&](auto dessiner) {
            QImage image(taille, QImage::Format_RGB32);
            image.setDotsPerMeterX(qRound(resolution / 0.0254));
            image.setDotsPerMeterY(qRound(resolution / 0.0254));
            image.fill(Qt::white);
            QPainter p(&image);
            dessiner(p);
            return image;
        };
        const int dedans = m.trait + 3;
        const int barre = int(m.pixelsParMm / 3);
        const int basDuTiers = m.Y0 + 4 * m.L - barre / 2 - 1;  // in the bottom of the third row

        QVector<Participant> participants(5);
        for (int i = 0; i < 5; ++i)
            participants[i].Serie = 4;
        const DocumentListeSeries liste = documentListeSeries(participants, "T", "L", "D");
        const QVector<PageLignes> pagesListe = paginerListeSeries({4, 4, 4, 4, 4}, m);
        // Five rows of one series on a three-row page split as 3 and 2.
        QCOMPARE(pagesListe, (QVector<PageLignes>{{0, 3}, {3, 2}}));
        const QImage premiere = page([&](QPainter &p) { dessinerPageListeSeries(p, m, {}, liste, pagesListe, 0); });
        const QImage seconde = page([&](QPainter &p) { dessinerPageListeSeries(p, m, {}, liste, pagesListe, 1); });
        // The first page ends in the middle of series 4, so its third row shows no closing bar.
        QCOMPARE(premiere.pixelColor(m.W / 2, basDuTiers), QColor(242, 242, 242));
        // The second page holds the last two rows, so the series closes at the bottom of its
        // second row.
        QCOMPARE(seconde.pixelColor(m.W / 2, m.Y0 + 3 * m.L - barre / 2 - 1), QColor(Qt::black));
        // Row colours restart on the new page: its first row is light grey.
        QCOMPARE(seconde.pixelColor(m.M + m.mm(15) + dedans, m.Y0 + m.L + dedans), QColor(242, 242, 242));

        DocumentClassement classement;
        classement.epreuve = 2;
        for (int i = 0; i < 4; ++i)
            classement.lignes.append({QString::number(i + 1), 0, i, 0, 0, 0, "N", "P", "C"});
        // Four ranking rows on the same page split as 3 and 1, and only the second page is drawn.
        const QVector<PageLignes> pagesClassement = paginerClassement(4, m);
        QCOMPARE(pagesClassement, (QVector<PageLignes>{{0, 3}, {3, 1}}));
        const QImage suite = page([&](QPainter &p) { dessinerPageClassement(p, m, {}, classement, pagesClassement, 1); });
        // The fourth row would be white had the colours gone on from the first page.
        QCOMPARE(suite.pixelColor(m.M + dedans, m.Y0 + m.L + dedans), QColor(242, 242, 242));
    }

    // The PDF a preview proposes: in the data folder, after the print-out's name.
    void fichierPdf_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("fichier");
        QTest::addRow("nom du document") << "Orvik's Cup - Classement épreuve 3"
                                         << "/d/Coupe des Orvik/Orvik's Cup - Classement épreuve 3.pdf";
        // Slashes, backslashes and colons become '-', so "1/2 : A\B" ends up as "1-2 - A-B".
        QTest::addRow("separateurs") << "Séries 1/2 : A\\B" << "/d/Coupe des Orvik/Séries 1-2 - A-B.pdf";
        // Each of * ? " < > | becomes '-', while accents and apostrophes in other rows are kept.
        QTest::addRow("caracteres refuses ailleurs") << "a*b?c\"d<e>f|g" << "/d/Coupe des Orvik/a-b-c-d-e-f-g.pdf";
        // A name that is empty, only blanks or only dots falls back to "impression.pdf".
        QTest::addRow("vide") << "" << "/d/Coupe des Orvik/impression.pdf";
        QTest::addRow("blancs") << "   " << "/d/Coupe des Orvik/impression.pdf";
        QTest::addRow("points seuls") << ".." << "/d/Coupe des Orvik/impression.pdf";
        // A line break becomes '-' too, keeping the file name on one line.
        QTest::addRow("retour a la ligne") << "Liste\nsuite" << "/d/Coupe des Orvik/Liste-suite.pdf";
    }
    void fichierPdf()
    {
        QFETCH(QString, nom);
        QFETCH(QString, fichier);
        // The proposed file always sits directly in the given folder and ends in ".pdf".
        QCOMPARE(fichierPdfPropose(QStringLiteral("/d/Coupe des Orvik"), nom), fichier);
    }
};

ORVIK_TEST_MAIN_MODELE(TestPagesImpression)
#include "test_pages_impression.moc"
