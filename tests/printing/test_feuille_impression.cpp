// The print-outs through the window's real printing path: QPrinter in PDF mode, read back
// with poppler's tools; the previews; the direct print-outs with no printer, with a print
// service that never answers, and into a PDF file.
#include "commun/attente_test.h"
#include "commun/constructeurs.h"
#include "commun/environnement_test_gui.h"
#include "commun/banc_feuille.h"
#include "commun/horloge_manuelle.h"
#include "app/feuille.h"
#include "data/etat.h"
#include "printing/feuille_impression.h"
#include "app/boite_question.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTcpServer>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <memory>

// Hands the tests the Feuille's `impression` part by reference. The pointer is dereferenced, so
// the Feuille must own one.
struct AccesImpression {
    static FeuilleImpression &partie(Feuille &f) { return *f.impression; }
};

namespace {
using DessinFeuille = void (Feuille::*)(QPrinter *);

// What pdfinfo and pdftotext report about a printed file. A failed tool leaves the fields at zero
// or empty.
struct Pdf {
    int pages = 0;
    QString taille;  // "Page size" as pdfinfo gives it
    QString titre;
    // Entry i holds the text of page i + 1.
    QStringList textes;  // one per page
};

// Runs a program and returns its standard output. It returns an empty string if the program does
// not finish within attenteMaxMs or exits with a non-zero code, so callers see empty fields rather
// than an error.
QString sortie(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(attenteMaxMs) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the page count, size and title from pdfinfo with regexes. A missing line captures nothing,
// so the count stays 0 and no page is extracted. Each page is then run through pdftotext to
// standard output ("-"); -layout keeps the columns, so a row's cells stay on one line.
Pdf lirePdf(const QString &chemin)
{
    Pdf pdf;
    const QString info = sortie(QStringLiteral("pdfinfo"), {chemin});
    // For example, "Pages:          2" gives 2.
    pdf.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    // For example, "595.276 x 841.89 pts (A4)"; the tests read the width and height from it.
    pdf.taille = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(info).captured(1).trimmed();
    pdf.titre = QRegularExpression(QStringLiteral("Title:\\s+(.*)")).match(info).captured(1).trimmed();
    for (int i = 1; i <= pdf.pages; ++i)
        pdf.textes << sortie(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(i), QStringLiteral("-l"),
                              QString::number(i), chemin, QStringLiteral("-")});
    return pdf;
}

// Pictures of the pages for a person to look at, beside the build.
void garderImages(const QString &pdf, const QString &nom)
{
    // There is no file when nothing was printed, as in rienAImprimer.
    if (!QFile::exists(pdf))
        return;
    QDir().mkpath(QStringLiteral(DOSSIER_ARTEFACTS));
    // Renders at 60 dpi, writing one PNG per page whose name starts with `nom`.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                                   pdf, QStringLiteral(DOSSIER_ARTEFACTS "/") + nom});
}

// The names in the order they first appear in the text; absent names are missing from it.
QStringList dansLOrdre(const QString &texte, const QStringList &noms)
{
    // Each entry is the position of a name's first match and the name. Sorting the pairs orders
    // them by position.
    QVector<QPair<int, QString>> trouves;
    for (const QString &n : noms) {
        // The \b on both sides keeps "C0" from matching inside "C00"; only the first occurrence
        // counts.
        const int i = texte.indexOf(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(n))));
        // Absent names are dropped, so comparing the result with the expected list catches both
        // missing and misplaced names.
        if (i >= 0)
            trouves.append({i, n});
    }
    std::sort(trouves.begin(), trouves.end());
    QStringList r;
    for (const auto &t : trouves)
        r << t.second;
    return r;
}

// Left edge, in points, of the first word of page 1 that reads `mot`; -1 when absent.
double gaucheDuMot(const QString &chemin, const QString &mot)
{
    // -bbox makes pdftotext print HTML with one <word> element per word, carrying its box in
    // points; only page 1 is read.
    const QString html = sortie(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("1"), chemin,
                                                             QStringLiteral("-")});
    // Group 1 is xMin and group 2 is the word's text; this expects xMin to be the first attribute
    // of each <word>.
    const QRegularExpression mots(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto m = mots.globalMatch(html); m.hasNext();) {
        const auto trouve = m.next();
        // The whole word must match exactly; the first such word in the output wins.
        if (trouve.captured(2) == mot)
            return trouve.captured(1).toDouble();
    }
    return -1;
}

// The line of the text that holds a name, blanks squeezed.
QString ligneDe(const QString &texte, const QString &nom)
{
    // simplified() squeezes the -layout spacing, so a row such as "1     100   C00" becomes "1 100
    // C00", the form the expected rank strings use.
    for (const QString &l : texte.split(QLatin1Char('\n')))
        if (l.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(nom))))
            return l.simplified();
    return {};
}

// Wraps the global ::participant, which takes the number, name, series and first name in that
// order. The first name is "Prénom" followed by the number (for example "Prénom1"), and each
// participant gets the same club and the 2.4 GHz frequency.
Participant participant(const QString &nom, int serie, int orvik)
{
    Participant p = ::participant(orvik, nom, serie, QStringLiteral("Prénom") + QString::number(orvik));
    p.Club = QStringLiteral("Club des Ailes");
    p.Freq24GHz = true;
    return p;
}

// Pylones is twice the points, so 100 points gives the "200" that ends the expected row for C00.
// The first name is "P" followed by the number, for example "P1".
Evaluation evaluation(const QString &nom, int orvik, int points)
{
    Evaluation e;
    e.Nom = nom;
    e.Prenom = QStringLiteral("P") + QString::number(orvik);
    e.Orvik = orvik;
    e.TotalPts = points;
    e.Pylones = points * 2;
    e.TouchAndGo = 1;
    e.Club = QStringLiteral("Club");
    return e;
}

// Each value picks one set-up in preparerCas and one drawing method in impressionsEnPdf; the data
// table carries it as an int.
enum Cas { ListeSeries, SerieTropLongue, Preparation, ClassementEpreuve3, ClassementSerie, CasGeneral };
}  // namespace


// Needed so QList<QStringList> can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestFeuilleImpression : public BancFeuille {
    Q_OBJECT
    std::unique_ptr<HorlogeManuelleInstallee> horloge;

    // Replaces any previous window. The place "Pré-du-Lac" is set because the expected page
    // headers look for it.
    void nouvelleFeuille()
    {
        feuille = std::make_unique<Feuille>();
        feuille->show();
        enfant<QLineEdit>(*feuille, "mainTabOptionsEpreuvesLieuCourseLineEdit")->setText(QStringLiteral("Pré-du-Lac"));
    }

    // Runs an action and closes the preview it opens, if any; returns the preview's job name
    // and page count, or nothing.
    QPair<QString, int> apercuDe(const std::function<void()> &action)
    {
        // Stays an empty name with 0 pages when no preview opens; the tests compare against that
        // to mean "no preview".
        QPair<QString, int> vu;
        QTimer guet;
        // The preview runs a nested modal event loop, so this 10 ms poll fires while action() is
        // still blocked inside it. reject() ends that loop, and action() returns.
        connect(&guet, &QTimer::timeout, this, [&vu]() {
            if (auto *apercu = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
                vu = {apercu->printer()->docName(), apercu->findChild<QPrintPreviewWidget *>()->pageCount()};
                apercu->reject();
            }
        });
        guet.start(10);
        action();
        return vu;
    }

    // Prints through one Feuille drawing method into an A4, high-resolution PDF. The inner block
    // ends the QPrinter before the file is rendered and returned.
    QString imprimerEnPdf(DessinFeuille dessin, QPageLayout::Orientation orientation, const QString &nom)
    {
        const QString chemin = documents->filePath(nom + QStringLiteral(".pdf"));
        {
            QPrinter imprimante(QPrinter::HighResolution);
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(chemin);
            imprimante.setPageSize(QPageSize(QPageSize::A4));
            imprimante.setPageOrientation(orientation);
            (feuille.get()->*dessin)(&imprimante);
        }
        garderImages(chemin, nom);
        return chemin;
    }

    // Four competitors in two series, "Start", then the first series of event 2 opened.
    void demarrerCoupe()
    {
        // The names are not in alphabetical order. i / 2 puts DELTA and ALPHA in series 1, and
        // CHARLIE and BRAVO in series 2, with numbers 1 to 4.
        const char *noms[] = {"DELTA", "ALPHA", "CHARLIE", "BRAVO"};
        for (int i = 0; i < 4; ++i)
            etat().participants << participant(QString::fromLatin1(noms[i]), 1 + i / 2, i + 1);
        // The question that "Start" asks is answered Yes in advance.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        enfant<QToolButton>(*feuille, "mainTabSeriesStartToolButton")->click();
        arbre()->expand(itemEpreuve(1));
        ouvrir(itemSerie(1, 0));
    }

    // Builds the cup state for one Cas; the title set here appears in the classification headers.
    void preparerCas(int cas)
    {
        EtatCoupe &e = etat();
        e.titreCoupe = QStringLiteral("Coupe d'été des Orvik");
        switch (cas) {
        // Series 7, 5, 2 and 1 get ten rows each (i from 0 to 9), and series 0 only i = 8 and 9.
        // The names count down, so every series is typed in reverse order; for example, series 5
        // with i = 0 is S5N9, number 500. The sort slot then orders the list.
        case ListeSeries:
            // Two without a series, then series 1, 2, 5 and 7 of ten, typed out of order.
            for (int serie : {7, 5, 2, 1, 0})
                for (int i = (serie == 0 ? 8 : 0); i < 10; ++i)
                    e.participants << participant(QStringLiteral("S%1N%2").arg(serie).arg(9 - i), serie, serie * 100 + i);
            feuille->mainTabSeriesTriToolButtonSlot();
            break;
        // Fifty rows in series 3. Names are padded to two digits, for example L07, so every name
        // is distinct as a whole word.
        case SerieTropLongue:
            for (int i = 0; i < 50; ++i)
                e.participants << participant(QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')), 3, i + 1);
            feuille->mainTabSeriesTriToolButtonSlot();
            break;
        // Index 3 is event 4, "Epreuve 4 - Chasse". The series numbers 9, 2, 5, 2 are sparse and
        // repeated; apercuPuisOrientationGardee expects them renumbered 3, 1, 2, 1.
        case Preparation:
            e.epreuveCourante = 3;
            for (int i = 0; i < 4; ++i)
                e.participantsPreparation << participant(QStringLiteral("PREP%1").arg(i), QVector<int>{9, 2, 5, 2}.at(i), i + 1);
            break;
        case ClassementEpreuve3:
        case ClassementSerie:
            e.epreuves = epreuvesVides();
            // Round-robin over five series (i % 5). The points 100 - i / 2 give C00 and C01 100,
            // C02 and C03 99, and so on down to C44 at 78. The expected ranks are 1, 1 ex aequo,
            // 3, 3 ex aequo, ..., and 45 for C44.
            e.epreuves[2].series.resize(5);
            // 45 flyers, two by two on the same points: 1, 1 ex aequo, 3, 3 ex aequo...
            for (int i = 0; i < 45; ++i)
                e.epreuves[2].series[i % 5].evaluations << evaluation(QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')),
                                                                      i + 1, 100 - i / 2);
            e.epreuveCourante = 2;
            // -1 means the whole event; 1 is the second series. In that series, IRIS and ROSE tie
            // on 7 and VIOLETTE is third on 5.
            e.serieCourante = cas == ClassementSerie ? 1 : -1;
            if (cas == ClassementSerie)
                e.epreuves[2].series[1].evaluations = {evaluation("VIOLETTE", 1, 5), evaluation("ROSE", 2, 7),
                                                       evaluation("IRIS", 3, 7)};
            break;
        // Event 1 gives NOIR 10, BLANC 12 and GRIS 10; event 2 gives BLANC 0 and GRIS 5. The
        // expected general classification is GRIS 15, BLANC 12, NOIR 10, the sum over both events.
        // calculClassementGeneral runs before printing.
        case CasGeneral:
            e.epreuves = epreuvesVides();
            e.epreuves[0].series.resize(1);
            e.epreuves[0].series[0].evaluations = {evaluation("NOIR", 1, 10), evaluation("BLANC", 2, 12),
                                                   evaluation("GRIS", 3, 10)};
            e.epreuves[1].series.resize(1);
            e.epreuves[1].series[0].evaluations = {evaluation("BLANC", 2, 0), evaluation("GRIS", 3, 5)};
            e.epreuveCourante = -1;
            feuille->calculClassementGeneral();
            break;
        }
    }

private slots:
    void init()
    {
        horloge = std::make_unique<HorlogeManuelleInstallee>();
        nouveauxDocuments();
        // The cup file is set inside the data folder; the tests that end a series check that it
        // was saved there.
        etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
        nouvelleFeuille();
    }
    // Tears down in the reverse order of init: the window first, then the clock.
    void cleanup()
    {
        feuille.reset();
        horloge.reset();
    }

    void impressionsEnPdf_data()
    {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        // Every entry is a regular expression, so "Page\\s+1" accepts whatever spacing -layout
        // leaves.
        QTest::addColumn<QList<QStringList>>("parPage");  // texts each page holds
        QTest::addColumn<QStringList>("ordre");           // names, in page order
        QTest::addColumn<QStringList>("rangs");           // "name|rank label" on one row

        // The header texts each page of the series list must carry.
        const QStringList entete{"Orvik's Cup", "Pré-du-Lac", "12/06/2022", "Série", "N°", "Orvik", "Nom",
                                 "Prénom", "Fréquence", "Club", "2,4 GHz"};
        // Returns a copy of the header list with the page's own entries appended.
        auto avec = [](QStringList l, const QStringList &plus) { return l + plus; };
        // In portrait, page 1 holds series 0 to 5 and page 2 holds series 7. In landscape, the
        // data expects page 2 to start with series 5.
        QTest::newRow("séries, portrait")
            << int(ListeSeries) << QPageLayout::Portrait
            << QList<QStringList>{avec(entete, {"Page\\s+1", "S0N0", "S1N9", "S2N0", "S5N5"}),
                                  avec(entete, {"Page\\s+2", "S7N0", "S7N9"})}
            << QStringList{"S0N0", "S0N1", "S1N0", "S1N9", "S2N0", "S5N9", "S7N0", "S7N9"} << QStringList{};
        QTest::newRow("séries, paysage")
            << int(ListeSeries) << QPageLayout::Landscape
            << QList<QStringList>{avec(entete, {"Page\\s+1", "S0N1", "S1N0", "S2N9"}),
                                  avec(entete, {"Page\\s+2", "S5N0", "S7N9"})}
            << QStringList{"S0N0", "S1N0", "S2N0", "S2N9", "S5N0", "S7N9"} << QStringList{};
        // Fifty rows do not fit one page: L00 to L37 must be on page 1, and L41 to L49 on page 2.
        QTest::newRow("série plus longue qu'une page")
            << int(SerieTropLongue) << QPageLayout::Portrait
            << QList<QStringList>{{"Page\\s+1", "L00", "L37"}, {"Page\\s+2", "L41", "L49"}}
            << QStringList{"L00", "L37", "L41", "L49"} << QStringList{};
        QTest::newRow("préparation de l'épreuve 4")
            << int(Preparation) << QPageLayout::Portrait
            << QList<QStringList>{{"Epreuve 4 - Chasse", "Pré-du-Lac", "Page\\s+1", "PREP1", "PREP3", "PREP2", "PREP0"}}
            << QStringList{"PREP0", "PREP1", "PREP2", "PREP3"} << QStringList{};  // drawn as the list stands
        const QStringList enteteClassement{"Coupe d'été des Orvik", "Pré-du-Lac", "12/06/2022",
                                           "Classement de l'épreuve n° 3 : Pylône racing", "Classement", "Points",
                                           "Touch", "and Go", "Pylônes", "franchis", "Club"};
        // Each `rangs` entry is the name, then "|", then the text its squeezed line must start
        // with.
        QTest::newRow("classement de l'épreuve 3")
            << int(ClassementEpreuve3) << QPageLayout::Portrait
            << QList<QStringList>{avec(enteteClassement, {"Page\\s+1", "C00", "C01"}),
                                  avec(enteteClassement, {"Page\\s+2", "C44"})}
            << QStringList{"C00", "C01", "C02", "C20", "C43", "C44"}
            << QStringList{"C00|1 100 C00 P1 1 1 200", "C01|1 ex aequo 100 C01 P2 2 1 200",
                           "C02|3 99 C02", "C03|3 ex aequo 99", "C44|45 78"};
        QTest::newRow("classement de la série 2 de l'épreuve 3")
            << int(ClassementSerie) << QPageLayout::Portrait
            << QList<QStringList>{{"Epreuve 3 - Pylônes", "Classement de la série n° :\\s+2", "Page\\s+1", "Pré-du-Lac"}}
            << QStringList{"IRIS", "ROSE", "VIOLETTE"}
            << QStringList{"IRIS|1 7 IRIS", "ROSE|1 ex aequo 7 ROSE", "VIOLETTE|3 5 VIOLETTE"};
        QTest::newRow("classement général")
            << int(CasGeneral) << QPageLayout::Landscape
            << QList<QStringList>{{"Coupe d'été des Orvik", "Classement Général", "Page\\s+1", "Classement", "Points"}}
            << QStringList{"GRIS", "BLANC", "NOIR"}
            << QStringList{"GRIS|1 15 GRIS", "BLANC|2 12 BLANC", "NOIR|3 10 NOIR"};
    }
    // Sets up the case and prints it with the method mapped to it. It then checks the page count,
    // A4 size, orientation, each page's texts, the order of the names, and the start of each
    // ranked row.
    void impressionsEnPdf()
    {
        QFETCH(int, cas);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(QList<QStringList>, parPage);
        QFETCH(QStringList, ordre);
        QFETCH(QStringList, rangs);
        preparerCas(cas);
        // SerieTropLongue calls imprimerSeries directly rather than through the series slot. Each
        // entry is a Feuille member taking the QPrinter.
        static const QHash<int, DessinFeuille> dessins{
            {ListeSeries, &Feuille::imprimerSeriesSlot},
            {SerieTropLongue, &Feuille::imprimerSeries},
            {Preparation, &Feuille::imprimerSeriesEpreuveSlot},
            {ClassementEpreuve3, &Feuille::imprimerClassementEpreuveSlot},
            {ClassementSerie, &Feuille::imprimerClassementSerieSlot},
            {CasGeneral, &Feuille::imprimerClassementGeneralSlot},
        };
        // Turns the data tag into a file name by replacing each run of characters outside A-Z, a-z
        // and 0-9 with "-". For example, "séries, portrait" becomes "s-ries-portrait".
        const QString nom = QString::fromUtf8(QTest::currentDataTag())
                                .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        const Pdf pdf = lirePdf(imprimerEnPdf(dessins.value(cas), orientation, nom));

        QCOMPARE(pdf.pages, parPage.size());
        QVERIFY2(pdf.taille.endsWith(QLatin1String("(A4)")), qPrintable(pdf.taille));
        // In "595.276 x 841.89 pts (A4)", item 0 is the width and item 2 the height; a page wider
        // than it is tall is landscape.
        const QStringList cotes = pdf.taille.split(QLatin1Char(' '));
        const bool paysage = cotes.value(0).toDouble() > cotes.value(2).toDouble();
        QCOMPARE(paysage, orientation == QPageLayout::Landscape);
        for (int i = 0; i < parPage.size(); ++i)
            for (const QString &attendu : parPage.at(i))
                QVERIFY2(pdf.textes.at(i).contains(QRegularExpression(attendu)),
                         qPrintable(QStringLiteral("page %1 sans « %2 »").arg(i + 1).arg(attendu)));
        // Pages are joined with a form feed, so order is checked across page breaks too.
        QCOMPARE(dansLOrdre(pdf.textes.join(QLatin1Char('\f')), ordre), ordre);
        for (const QString &r : rangs) {
            const QString nomLigne = r.section(QLatin1Char('|'), 0, 0);
            // Joined with newlines, so ligneDe searches every page for the row.
            const QString ligne = ligneDe(pdf.textes.join(QLatin1Char('\n')), nomLigne);
            QVERIFY2(ligne.startsWith(r.section(QLatin1Char('|'), 1)), qPrintable(ligne));
        }
    }

    // The "Club" column moves right with the marks each event prints: 20 mm from event 1 to
    // events 2 to 4, 10 mm more for event 5's second limbo mark.
    void colonneClubSelonLEpreuve()
    {
        // Every event gets one series with MARTIN of club "Aérophile". Each event in turn is made
        // current, with serieCourante -1 for the whole event, printed, and measured.
        EtatCoupe &e = etat();
        e.epreuves = epreuvesVides();
        for (Epreuve &epreuve : e.epreuves) {
            epreuve.series.resize(1);
            epreuve.series[0].evaluations = {evaluation("MARTIN", 1, 3)};
            epreuve.series[0].evaluations[0].Club = QStringLiteral("Aérophile");
        }
        e.serieCourante = -1;
        QVector<double> club, nom;
        for (int k = 0; k < 5; ++k) {
            e.epreuveCourante = k;
            const QString chemin = imprimerEnPdf(&Feuille::imprimerClassementEpreuveSlot, QPageLayout::Portrait,
                                                 QStringLiteral("colonnes-epreuve-%1").arg(k + 1));
            club << gaucheDuMot(chemin, QStringLiteral("Aérophile"));
            nom << gaucheDuMot(chemin, QStringLiteral("MARTIN"));
        }
        // Points per millimetre: 72 / 25.4 ≈ 2.835, so 20 mm ≈ 56.7 pt and 30 mm ≈ 85.0 pt.
        const double mm = 72 / 25.4;
        for (int k = 0; k < 5; ++k) {
            // A positive edge means the word was found, since gaucheDuMot gives -1 when it is
            // absent.
            QVERIFY(club.at(k) > 0);
            QVERIFY(qAbs(nom.at(k) - nom.at(0)) < 0.5);
        }
        // k = 1 to 3 are events 2 to 4; the check allows 0.5 pt of rounding.
        for (int k = 1; k < 4; ++k)
            QVERIFY2(qAbs(club.at(k) - club.at(0) - 20 * mm) < 0.5, qPrintable(QString::number(club.at(k) - club.at(0))));
        QVERIFY2(qAbs(club.at(4) - club.at(0) - 30 * mm) < 0.5, qPrintable(QString::number(club.at(4) - club.at(0))));
    }

    // A very long name widens the "Nom" column for every row and moves what is right of it.
    void nomTresLongElargitLaColonne()
    {
        EtatCoupe &e = etat();
        // The same two rows are printed first alone, then with one very long name added. BREF must
        // not move, while the columns right of "Nom" must move at least 50 pt.
        e.participants = {participant("BREF", 1, 1), participant("COURT", 1, 2)};
        const QString court = imprimerEnPdf(&Feuille::imprimerSeries, QPageLayout::Portrait, QStringLiteral("noms-courts"));
        e.participants << participant("DELAPORTE-MONTGOLFIER-SAINTE-CROIX-DU-GRAND-LAC", 1, 3);
        const QString longs = imprimerEnPdf(&Feuille::imprimerSeries, QPageLayout::Portrait, QStringLiteral("nom-long"));
        QVERIFY(gaucheDuMot(court, QStringLiteral("BREF")) > 0);
        QVERIFY(qAbs(gaucheDuMot(court, QStringLiteral("BREF")) - gaucheDuMot(longs, QStringLiteral("BREF"))) < 0.5);
        // "Prénom1" is BREF's first name, and the other two are column headers.
        for (const QString &mot : {QStringLiteral("Prénom"), QStringLiteral("Prénom1"), QStringLiteral("Fréquence")})
            QVERIFY2(gaucheDuMot(longs, mot) > gaucheDuMot(court, mot) + 50, qPrintable(mot));
    }

    // Nothing to print prints no page: the PDF printer gets no painter at all.
    void rienAImprimer()
    {
        // With no events, the current event 2, series 0 points at nothing.
        etat().epreuves.clear();
        etat().epreuveCourante = 2;
        etat().serieCourante = 0;
        for (DessinFeuille d : {&Feuille::imprimerSeries, &Feuille::imprimerSeriesEpreuveSlot,
                                &Feuille::imprimerClassementEpreuveSlot, &Feuille::imprimerClassementSerieSlot,
                                &Feuille::imprimerClassementGeneralSlot}) {
            // Each method reuses the name "vide", so a file left by any of them also fails every
            // later check.
            const QString chemin = imprimerEnPdf(d, QPageLayout::Portrait, QStringLiteral("vide"));
            QVERIFY(!QFile::exists(chemin));
        }
    }

    // The preview renumbers the prepared series, shows the pages, and the orientation left in
    // it is the one of the next print-out, here a direct one.
    void apercuPuisOrientationGardee()
    {
        preparerCas(Preparation);
        QString nomDocument;
        bool fenetreMaximisee = false;
        int pagesApercu = 0;
        // The zero-delay shot runs inside the preview's modal loop once it opens; the QTRY waits
        // until the preview is the active modal widget. The shot records the preview, turns it to
        // landscape, and then rejects it.
        QTimer::singleShot(0, this, [&]() {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()),
                                     attenteMaxMs);
            auto *apercu = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            nomDocument = apercu->printer()->docName();
            fenetreMaximisee = apercu->windowState().testFlag(Qt::WindowMaximized)
                               && apercu->windowFlags().testFlag(Qt::Window);
            auto *vue = apercu->findChild<QPrintPreviewWidget *>();
            pagesApercu = vue->pageCount();
            // The orientation is changed on the preview's printer. The direct print-out that
            // follows is expected in landscape.
            vue->setLandscapeOrientation();
            apercu->reject();
        });
        enfant<QToolButton>(*feuille, "mainTabEpreuvesImprimerApercuSeriesToolButton")->click();
        QCOMPARE(nomDocument, QStringLiteral("Orvik's Cup - Impression des séries de l'épreuve"));
        QVERIFY(fenetreMaximisee);
        QCOMPARE(pagesApercu, 1);
        QStringList series;
        for (const Participant &p : etat().participantsPreparation)
            series << QStringLiteral("%1:%2.%3").arg(p.Nom).arg(p.Serie).arg(p.Position);
        // Series 2, 2, 5, 9 became 1, 1, 2, 3. Within series 1, PREP1 comes before PREP3, in list
        // order.
        QCOMPARE(series, (QStringList{"PREP1:1.1", "PREP3:1.2", "PREP2:2.1", "PREP0:3.1"}));

        const QString chemin = documents->filePath(QStringLiteral("directe.pdf"));
        // With fichierPdf set, the direct print-out is written into that file; the test then waits
        // until enAttente(1) is false.
        AccesImpression::partie(*feuille).directe.fichierPdf = chemin;
        enfant<QToolButton>(*feuille, "mainTabEpreuvesImprimerSeriesToolButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!AccesImpression::partie(*feuille).directe.enAttente(1), attenteMaxMs);
        garderImages(chemin, QStringLiteral("preparation-directe-paysage"));
        const Pdf pdf = lirePdf(chemin);
        QCOMPARE(pdf.pages, 1);
        QCOMPARE(pdf.titre, QStringLiteral("Orvik's Cup - Séries épreuve 4"));
        const QStringList cotes = pdf.taille.split(QLatin1Char(' '));
        QVERIFY2(pdf.taille.endsWith(QLatin1String("(A4)")) && cotes.value(0).toDouble() > cotes.value(2).toDouble(),
                 qPrintable(pdf.taille));
        QVERIFY(pdf.textes.at(0).contains(QLatin1String("Epreuve 4 - Chasse")));
    }

    // Series tab: sorted and numbered first, then a preview named for the series.
    void apercuDesSeries()
    {
        preparerCas(ListeSeries);
        // Reversing the list first makes the checks below prove that the button sorts and numbers
        // before it previews.
        std::reverse(etat().participants.begin(), etat().participants.end());
        QString nomDocument;
        int pages = 0;
        QTimer::singleShot(0, this, [&]() {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget()),
                                     attenteMaxMs);
            auto *apercu = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            nomDocument = apercu->printer()->docName();
            pages = apercu->findChild<QPrintPreviewWidget *>()->pageCount();
            apercu->accept();
        });
        enfant<QToolButton>(*feuille, "mainTabSeriesImprimerSeriesToolButton")->click();
        QCOMPARE(nomDocument, QStringLiteral("Orvik's Cup - Impression des séries"));
        QCOMPARE(pages, 2);
        QCOMPARE(etat().participants.first().Nom, QStringLiteral("S0N0"));
        QCOMPARE(etat().participants.last().Position, 10);
    }

    // Event 1 has no prepared series: neither button does anything.
    void preparationSansEffetSurLEpreuve1()
    {
        preparerCas(Preparation);
        // Index 0 is event 1. Neither the prepared list nor the information line may change;
        // processEvents lets any queued update land before the comparison.
        etat().epreuveCourante = 0;
        const QVector<Participant> avant = etat().participantsPreparation;
        const QString info = information();
        enfant<QToolButton>(*feuille, "mainTabEpreuvesImprimerSeriesToolButton")->click();
        enfant<QToolButton>(*feuille, "mainTabEpreuvesImprimerApercuSeriesToolButton")->click();
        QCOMPARE(etat().participantsPreparation, avant);
        QCoreApplication::processEvents();
        QCOMPARE(information(), info);
    }

    // The Events tab's print button follows the page shown.
    void boutonImprimerSelonLaPage()
    {
        demarrerCoupe();
        QToolButton *imprimer = enfant<QToolButton>(*feuille, "mainTabEpreuvesImprimerToolButton");
        const QString chemin = documents->filePath(QStringLiteral("bouton.pdf"));
        ImpressionDirecte &directe = AccesImpression::partie(*feuille).directe;
        directe.fichierPdf = chemin;

        // Marks page of series 2 of event 2: straight to the printer, named for the series.
        ouvrir(itemSerie(1, 1));
        QCOMPARE(apercuDe([imprimer]() { imprimer->click(); }), (QPair<QString, int>()));
        QTRY_VERIFY_WITH_TIMEOUT(!directe.enAttente(1), attenteMaxMs);
        const Pdf pdf = lirePdf(chemin);
        QCOMPARE(pdf.titre, QStringLiteral("Orvik's Cup - Classement épreuve 2 série 2"));
        QVERIFY(pdf.textes.value(0).contains(QRegularExpression(QStringLiteral("Classement de la série n° :\\s+2"))));
        // Only series 2's members, BRAVO and CHARLIE, appear, in that order.
        QCOMPARE(dansLOrdre(pdf.textes.value(0), {"ALPHA", "BRAVO", "CHARLIE", "DELTA"}),
                 (QStringList{"BRAVO", "CHARLIE"}));

        // The event's classification, then the general one: previews.
        ouvrir(itemEpreuve(1));
        QCOMPARE(enfant<QStackedWidget>(*feuille, "mainTabEpreuvesStackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("mainTabEpreuvesClassementPageWidget"));
        QCOMPARE(apercuDe([imprimer]() { imprimer->click(); }),
                 (QPair<QString, int>(QStringLiteral("Orvik's Cup - Classement épreuve 2"), 1)));
        // Top-level row 1, the parent of the events, opens the general classification, which sets
        // the current event to -1.
        ouvrir(arbre()->model()->index(1, 0));
        QCOMPARE(etat().epreuveCourante, -1);
        QCOMPARE(apercuDe([imprimer]() { imprimer->click(); }),
                 (QPair<QString, int>(QStringLiteral("Orvik's Cup - Classement général"), 1)));

        // Marks page of event 1: nothing.
        arbre()->expand(itemEpreuve(0));
        ouvrir(itemSerie(0, 0));
        QCOMPARE(enfant<QStackedWidget>(*feuille, "mainTabEpreuvesStackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("mainTabEpreuve1PageWidget"));
        QCOMPARE(apercuDe([imprimer]() { imprimer->click(); }), (QPair<QString, int>()));
        // Only the series print-out started a direct job; the event 1 page started nothing.
        QCOMPARE(directe.lancees(), 1);
    }

    void impressionDirecteSansImprimante()
    {
        preparerCas(Preparation);
        enfant<QToolButton>(*feuille, "mainTabEpreuvesImprimerSeriesToolButton")->click();
        // The message arrives asynchronously, so the comparison is retried until attenteMaxMs.
        QTRY_COMPARE_WITH_TIMEOUT(information(), QStringLiteral("> Aucune imprimante : rien n'a été imprimé"),
                                  attenteMaxMs);
    }

    // The automatic print-out at the end of a series, with no printer: the series is closed,
    // saved, the line says nothing was printed, and the run goes on to the classification.
    void finDeSerieSansImprimante()
    {
        demarrerCoupe();
        enfant<QCheckBox>(*feuille, "mainTabEpreuvesImprimerAutoCheckBox")->setChecked(true);
        int demandes = 0;
        // Counts each request for the series classification and checks the document name carried
        // by the printer.
        connect(feuille.get(), &Feuille::impressionClassementSerieDemandee, this, [&demandes](QPrinter *p) {
            QCOMPARE(p->docName(), QStringLiteral("Orvik's Cup - Impression du classement de la série"));
            ++demandes;
        });
        feuille->terminerSerieParLeTemps();
        // The series is closed and the cup file written, even though nothing could be printed.
        QVERIFY(etat().epreuves.at(1).series.at(0).SerieTerminee);
        QVERIFY(QFile::exists(etat().fichierCoupe));
        QTRY_COMPARE_WITH_TIMEOUT(information(), QStringLiteral("> Aucune imprimante : rien n'a été imprimé"),
                                  attenteMaxMs);
        QCOMPARE(demandes, 1);

        ouvrir(itemSerie(1, 1));
        feuille->terminerSerieParLeTemps();
        QTRY_COMPARE_WITH_TIMEOUT(demandes, 2, attenteMaxMs);
        // After the second series ends, the window must reach the event's classification page.
        QTRY_COMPARE_WITH_TIMEOUT(enfant<QStackedWidget>(*feuille, "mainTabEpreuvesStackedWidget")->currentWidget()->objectName(),
                                  QStringLiteral("mainTabEpreuvesClassementPageWidget"), attenteMaxMs);
    }

    // The same into a PDF file: the page holds the classification of the series just ended,
    // even though the window has moved on to the next series meanwhile.
    void finDeSerieVersUnFichier()
    {
        demarrerCoupe();
        const QString chemin = documents->filePath(QStringLiteral("fin-de-serie.pdf"));
        AccesImpression::partie(*feuille).directe.fichierPdf = chemin;
        enfant<QCheckBox>(*feuille, "mainTabEpreuvesImprimerAutoCheckBox")->setChecked(true);
        // ALPHA gets 9 points, so the expected row "1 9 ALPHA" proves the page holds series 1's
        // marks.
        etat().epreuves[1].series[0].evaluations[0].TotalPts = 9;
        feuille->terminerSerieParLeTemps();
        // Moving to series 2 before the print-out finishes; the PDF must still show series 1.
        ouvrir(itemSerie(1, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!AccesImpression::partie(*feuille).directe.enAttente(1), attenteMaxMs);
        garderImages(chemin, QStringLiteral("fin-de-serie"));
        const Pdf pdf = lirePdf(chemin);
        QCOMPARE(pdf.pages, 1);
        QVERIFY(pdf.textes.at(0).contains(QLatin1String("Epreuve 2 - Baguettes")));
        QVERIFY(pdf.textes.at(0).contains(QRegularExpression(QStringLiteral("Classement de la série n° :\\s+1"))));
        QCOMPARE(dansLOrdre(pdf.textes.at(0), {"ALPHA", "BRAVO", "CHARLIE", "DELTA"}), (QStringList{"ALPHA", "DELTA"}));
        QVERIFY(ligneDe(pdf.textes.at(0), QStringLiteral("ALPHA")).startsWith(QLatin1String("1 9 ALPHA")));
        QVERIFY(ligneDe(pdf.textes.at(0), QStringLiteral("DELTA")).startsWith(QLatin1String("2 0 DELTA")));
        QCOMPARE(information(), QStringLiteral("> Fichier enregistré ..."));
    }

    // A print service that takes the connection and never answers: the window is not held,
    // the line says the print-out waits, and closing the window is not held either.
    void serviceDImpressionMuet()
    {
        // The server accepts connections on localhost but never answers. CUPS_SERVER points the
        // print service at it, and the old value is put back at the end.
        QTcpServer muet;
        QVERIFY(muet.listen(QHostAddress::LocalHost));
        const QByteArray avant = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(muet.serverPort()));
        nouvelleFeuille();  // a new printing thread reads the print service's address on first use
        preparerCas(Preparation);

        int battements = 0;
        QTimer battement;
        connect(&battement, &QTimer::timeout, this, [&battements]() { ++battements; });
        // Ticks every 100 ms on the window's thread; a count above zero shows the event loop kept
        // running while the print-out waited.
        battement.start(100);
        enfant<QToolButton>(*feuille, "mainTabEpreuvesImprimerSeriesToolButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(information(),
                                  QStringLiteral("> Impression en attente : le service d'impression ne répond pas"),
                                  attenteMaxMs);
        QVERIFY(AccesImpression::partie(*feuille).directe.enAttente(1));
        // The window's thread kept ticking all along.
        QVERIFY(battements > 0);
        // The window is destroyed while its print-out still waits, before the environment is
        // restored.
        feuille.reset();
        qputenv("CUPS_SERVER", avant);
    }

    // The preview's print dialog proposes a PDF in the cup's data folder, named after the
    // print-out; choosing "Print to File (PDF)" and accepting writes it there.
    void pdfProposeDansLeDossierDeLaCoupe()
    {
        preparerCas(ListeSeries);
        const QString attendu = etat().dossierCoupe + QStringLiteral("/Orvik's Cup - Impression des séries.pdf");
        QString propose;
        bool pdfChoisi = false;
        QTimer guet;
        // Polls every 50 ms. On the preview, it triggers the preview's Print action. On the print
        // dialog, it stops polling, reads the proposed file name, selects the last printer entry,
        // and accepts only if the file field is enabled and its name unchanged.
        connect(&guet, &QTimer::timeout, this, [&]() {
            QWidget *modale = QApplication::activeModalWidget();
            if (auto *dialogue = qobject_cast<QPrintDialog *>(modale)) {
                guet.stop();
                auto *fichier = dialogue->findChild<QLineEdit *>(QStringLiteral("filename"));
                auto *imprimantes = dialogue->findChild<QComboBox *>(QStringLiteral("printers"));
                if (fichier && imprimantes) {
                    propose = fichier->text();
                    // The last entry is the PDF file; on a machine with printers the others
                    // are real ones, never used here.
                    imprimantes->setCurrentIndex(imprimantes->count() - 1);
                    pdfChoisi = fichier->isEnabled() && fichier->text() == propose;
                }
                if (pdfChoisi)
                    dialogue->accept();
                else
                    dialogue->reject();
            } else if (auto *apercu = qobject_cast<QPrintPreviewDialog *>(modale)) {
                // The preview's own "Print" action opens the print dialog.
                for (QAction *action : apercu->findChildren<QAction *>())
                    if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Print"))
                        && !action->text().contains(QStringLiteral("Setup")) && action->isEnabled()) {
                        // Triggered from a zero-delay shot, so the print dialog's modal loop
                        // starts after this timer slot returns and the poll keeps running inside
                        // it.
                        QTimer::singleShot(0, action, &QAction::trigger);
                        break;
                    }
            }
        });
        guet.start(50);
        enfant<QToolButton>(*feuille, "mainTabSeriesImprimerSeriesToolButton")->click();
        guet.stop();
        QCOMPARE(propose, attendu);
        QVERIFY(pdfChoisi);
        QFile pdf(attendu);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(attendu));
        // A file written as PDF starts with "%PDF-".
        QVERIFY(pdf.read(5) == "%PDF-");
        // Nothing went to the home folder.
        QVERIFY(QDir::home().entryList({"*.pdf"}, QDir::Files).isEmpty());
    }
};

int main(int argc, char **argv)
{
    // The test environment is created before the QApplication and destroyed after it. The icon
    // resources and font substitutions are installed before the first window is built.
    EnvironnementTest environnement;
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(icones);
    installerSubstitutionsPolices();
    TestFeuilleImpression test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_feuille_impression.moc"
