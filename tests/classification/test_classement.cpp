/*
 * Checks the ranking rules shared by the classification tables. It covers how attribuerRangs turns
 * sorted totals into ranks and labels, how ordreStatique and ordreClassement order rows, and how
 * trierSerieEnCours sorts only the current series of the shared state. Small builders make records
 * that carry just the fields these rules read. A French default locale is set once so that any
 * locale-aware comparison would show in the name orders. The state is reset before every test
 * because the series tests write into it.
 */
#include "classification/classement.h"
#include "commun/environnement_test.h"
#include "data/etat.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {
// Only the total, the name and criteria 11 and 10 are set, since these are the fields the orders
// and ranks read.
Evaluation ev(int total, const QString &nom, int critere11 = 0, int critere10 = 0)
{
    Evaluation e;
    e.TotalPts = total;
    e.Nom = nom;
    e.Critere11 = critere11;
    e.Critere10 = critere10;
    return e;
}

// Copies the total and name so the same cases can run through the ClassementGeneral form of
// ordreClassement.
ClassementGeneral general(const Evaluation &e)
{
    ClassementGeneral c;
    c.TotalPts = e.TotalPts;
    c.Nom = e.Nom;
    return c;
}

// Serves both Evaluation and ClassementGeneral, since each exposes Nom and TotalPts.
template <typename Ligne>
QStringList noms(const QVector<Ligne> &lignes)
{
    QStringList resultat;
    for (const Ligne &l : lignes)
        resultat << l.Nom;
    return resultat;
}

template <typename Ligne>
QVector<int> totaux(const QVector<Ligne> &lignes)
{
    QVector<int> resultat;
    for (const Ligne &l : lignes)
        resultat << l.TotalPts;
    return resultat;
}

Serie serieDe(const QVector<Evaluation> &evaluations)
{
    Serie s;
    s.evaluations = evaluations;
    return s;
}
}  // namespace

// Lets QVector<Evaluation> serve as a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Evaluation)

class TestClassement : public QObject {
    Q_OBJECT
private slots:
    // Under a French collation É would sort with E and case would be ignored: the names
    // must still compare by code units.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void init() { etat().reinitialiser(); }

    void rangs_data()
    {
        QTest::addColumn<QVector<int>>("totaux");
        QTest::addColumn<QStringList>("libelles");
        QTest::addColumn<QVector<int>>("rangs");
        // 50 ranks 1 and the first 40 ranks 2. The next two 40s share rank 2, so the first 30 sits
        // at position 5 and ranks 5, and ranks 3 and 4 are skipped.
        QTest::addRow("groupes de trois et de deux")
            << QVector<int>{50, 40, 40, 40, 30, 30, 10}
            << QStringList{"1", "2", "2 ex aequo", "2 ex aequo", "5", "5 ex aequo", "7"}
            << QVector<int>{1, 2, 2, 2, 5, 5, 7};
        QTest::addRow("une ligne") << QVector<int>{17} << QStringList{"1"} << QVector<int>{1};
        // Zero totals tie like any other value, so all four share rank 1.
        QTest::addRow("tous a zero")
            << QVector<int>{0, 0, 0, 0} << QStringList{"1", "1 ex aequo", "1 ex aequo", "1 ex aequo"}
            << QVector<int>{1, 1, 1, 1};
        QTest::addRow("tete ex aequo") << QVector<int>{12, 12, 9}
                                       << QStringList{"1", "1 ex aequo", "3"} << QVector<int>{1, 1, 3};
        QTest::addRow("negatifs sous zero")
            << QVector<int>{3, 0, -2, -2, -7}
            << QStringList{"1", "2", "3", "3 ex aequo", "5"} << QVector<int>{1, 2, 3, 3, 5};
        QTest::addRow("groupe en fin de liste")
            << QVector<int>{9, 8, 1, 1} << QStringList{"1", "2", "3", "3 ex aequo"}
            << QVector<int>{1, 2, 3, 3};
        QTest::addRow("liste vide") << QVector<int>{} << QStringList{} << QVector<int>{};
    }
    void rangs()
    {
        QFETCH(QVector<int>, totaux);
        QFETCH(QStringList, libelles);
        QFETCH(QVector<int>, rangs);
        const Rangs r = attribuerRangs(totaux);
        QCOMPARE(r.libelles, libelles);
        QCOMPARE(r.rangs, rangs);
    }

    // Sorting then labelling: the order, and that tie-breaks never split a rank.
    void ordres_data()
    {
        QTest::addColumn<bool>("statique");
        QTest::addColumn<QVector<Evaluation>>("lignes");
        QTest::addColumn<QStringList>("ordre");
        QTest::addColumn<QStringList>("libelles");
        // ALPHA and BRAVO tie at 30 and differ only in criterion 11.
        const QVector<Evaluation> criteres{ev(30, "ALPHA", 2), ev(60, "HAUT"), ev(30, "BRAVO", 5),
                                           ev(50, "MOYEN"), ev(40, "BAS")};
        // Event 1 puts BRAVO, which has the higher criterion 11, ahead of ALPHA. Either way the
        // labels come from the totals alone, so the pair is 4 and 4 ex aequo.
        QTest::addRow("statique: critere 11 ordonne sans separer")
            << true << criteres << QStringList{"HAUT", "MOYEN", "BAS", "BRAVO", "ALPHA"}
            << QStringList{"1", "2", "3", "4", "4 ex aequo"};
        // Flight events ignore the criteria, so the name puts ALPHA first.
        QTest::addRow("autres epreuves: le nom seul departage")
            << false << criteres << QStringList{"HAUT", "MOYEN", "BAS", "ALPHA", "BRAVO"}
            << QStringList{"1", "2", "3", "4", "4 ex aequo"};
        // CHARLIE leads on criterion 11 (4 against 3). ALPHA and BRAVO tie on it, so criterion 10
        // puts BRAVO (4) before ALPHA (1).
        const QVector<Evaluation> critere10{ev(20, "ALPHA", 3, 1), ev(20, "BRAVO", 3, 4),
                                            ev(20, "CHARLIE", 4, 0)};
        QTest::addRow("statique: critere 10 apres critere 11")
            << true << critere10 << QStringList{"CHARLIE", "BRAVO", "ALPHA"}
            << QStringList{"1", "1 ex aequo", "1 ex aequo"};
        // With all criteria equal only the name is left: by code units, uppercase comes before
        // lowercase and É after every unaccented capital.
        QTest::addRow("statique: le nom en dernier, par codes")
            << true
            << QVector<Evaluation>{ev(20, "ÉMILE", 3, 2), ev(20, "ZED", 3, 2), ev(20, "Dupont", 3, 2),
                                   ev(20, "DUPONT", 3, 2)}
            << QStringList{"DUPONT", "Dupont", "ZED", "ÉMILE"}
            << QStringList{"1", "1 ex aequo", "1 ex aequo", "1 ex aequo"};
        QTest::addRow("majuscules avant minuscules")
            << false << QVector<Evaluation>{ev(10, "Dupont"), ev(10, "DUPONT")}
            << QStringList{"DUPONT", "Dupont"} << QStringList{"1", "1 ex aequo"};
        QTest::addRow("prefixe d'abord")
            << false << QVector<Evaluation>{ev(10, "DUPONTEL"), ev(10, "DUPONT")}
            << QStringList{"DUPONT", "DUPONTEL"} << QStringList{"1", "1 ex aequo"};
        QTest::addRow("accent apres Z")
            << false << QVector<Evaluation>{ev(0, "ÉMILE"), ev(0, "ZOLA"), ev(0, "EVE")}
            << QStringList{"EVE", "ZOLA", "ÉMILE"}
            << QStringList{"1", "1 ex aequo", "1 ex aequo"};
        // Totals decide before names, highest first, with negatives last.
        QTest::addRow("points avant le nom")
            << false << QVector<Evaluation>{ev(-4, "AA"), ev(0, "ZZ"), ev(7, "MM")}
            << QStringList{"MM", "ZZ", "AA"} << QStringList{"1", "2", "3"};
    }
    void ordres()
    {
        QFETCH(bool, statique);
        QFETCH(QVector<Evaluation>, lignes);
        QFETCH(QStringList, ordre);
        QFETCH(QStringList, libelles);
        // A strict order must answer false for an element against itself, as std::sort requires.
        for (const Evaluation &e : lignes) {
            QVERIFY(!ordreClassement(e, e));
            QVERIFY(!ordreStatique(e, e));
        }
        // std::sort is not stable, so the expected order must follow from the comparators alone
        // and not from the input order.
        QVector<Evaluation> triees = lignes;
        if (statique) {
            std::sort(triees.begin(), triees.end(), ordreStatique);
        } else {
            std::sort(triees.begin(), triees.end(),
                      [](const Evaluation &a, const Evaluation &b) { return ordreClassement(a, b); });
            // The general classification orders its records the same way.
            QVector<ClassementGeneral> generaux;
            for (const Evaluation &e : lignes)
                generaux << general(e);
            std::sort(generaux.begin(), generaux.end(),
                      [](const ClassementGeneral &a, const ClassementGeneral &b) {
                          return ordreClassement(a, b);
                      });
            QCOMPARE(noms(generaux), ordre);
        }
        QCOMPARE(noms(triees), ordre);
        // Ranks are taken from the sorted totals, so a tie-break can reorder rows but never give
        // them different ranks.
        QCOMPARE(attribuerRangs(totaux(triees)).libelles, libelles);
    }

    // Against the definition: a row equal to the one above shares its rank and says so; any
    // other row is ranked at its position, i.e. one more than the rows with a higher total.
    void rangsAleatoires()
    {
        // A fixed seed draws the same 2000 cases on every run.
        QRandomGenerator hasard(20220612);
        for (int essai = 0; essai < 2000; ++essai) {
            // Lengths run from 0 to 24, the empty list included.
            QVector<int> t(int(hasard.bounded(25)));
            const int ecart = 1 + int(hasard.bounded(12));  // small spreads make many ties
            // Values fall in [-ecart, ecart], so negatives and zero are covered.
            for (int &v : t)
                v = int(hasard.bounded(2 * ecart + 1)) - ecart;
            // attribuerRangs is fed totals in descending order, as a sorted table gives them.
            std::sort(t.begin(), t.end(), std::greater<int>());

            const Rangs r = attribuerRangs(t);
            QCOMPARE(r.rangs.size(), t.size());
            QCOMPARE(r.libelles.size(), t.size());
            for (int i = 0; i < t.size(); ++i) {
                // Counts the rows with a strictly higher total; the rank must be one more than
                // this count.
                const int superieurs = int(std::count_if(t.cbegin(), t.cend(),
                                                         [&](int v) { return v > t.at(i); }));
                QCOMPARE(r.rangs.at(i), superieurs + 1);
                if (i > 0 && t.at(i) == t.at(i - 1)) {
                    QCOMPARE(r.rangs.at(i), r.rangs.at(i - 1));
                    QCOMPARE(r.libelles.at(i), QString::number(r.rangs.at(i)) + " ex aequo");
                } else {
                    // A row that opens a group is ranked at its position, that is, its index plus
                    // one.
                    QCOMPARE(r.rangs.at(i), i + 1);
                    QCOMPARE(r.libelles.at(i), QString::number(i + 1));
                }
            }
        }
    }

    // The current series is sorted by points, then by name, and the criteria are not consulted.
    void serieEnCoursParPointsPuisNom_data()
    {
        QTest::addColumn<QVector<Evaluation>>("lignes");
        QTest::addColumn<QStringList>("ordre");
        QTest::addRow("tous a zero: par nom")
            << QVector<Evaluation>{ev(0, "MARTIN"), ev(0, "BERNARD"), ev(0, "DUBOIS")}
            << QStringList{"BERNARD", "DUBOIS", "MARTIN"};
        QTest::addRow("points puis nom")
            << QVector<Evaluation>{ev(0, "AUBERT"), ev(12, "ZOLA"), ev(12, "MARTIN"), ev(3, "BLANC")}
            << QStringList{"MARTIN", "ZOLA", "BLANC", "AUBERT"};
        QTest::addRow("criteres ignores")
            << QVector<Evaluation>{ev(5, "BRAVO", 1), ev(5, "ALPHA", 0)}
            << QStringList{"ALPHA", "BRAVO"};
    }
    void serieEnCoursParPointsPuisNom()
    {
        QFETCH(QVector<Evaluation>, lignes);
        QFETCH(QStringList, ordre);
        EtatCoupe &e = etat();
        e.epreuves = epreuvesVides();
        const Serie autre = serieDe({ev(0, "ZZ"), ev(9, "AA")});
        // The current series sits at event 2, index 1, behind a copy of an unsorted series that
        // also appears in event 1. Both copies must stay untouched, which shows that the indices
        // select exactly one series.
        e.epreuves[2].series << autre << serieDe(lignes);
        e.epreuves[1].series << autre;
        e.epreuveCourante = 2;
        e.serieCourante = 1;
        trierSerieEnCours(e);
        QCOMPARE(noms(e.epreuves.at(2).series.at(1).evaluations), ordre);
        QCOMPARE(e.epreuves.at(2).series.at(0), autre);
        QCOMPARE(e.epreuves.at(1).series.at(0), autre);
    }

    // Each row points the state at no sortable series: no series chosen, a series or event past
    // the end, the general classification (event -1), or an event that has no series.
    void serieEnCoursInvalide_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("serie");
        QTest::addRow("aucune serie") << 2 << -1;
        QTest::addRow("serie au-dela") << 2 << 1;
        QTest::addRow("classement general") << -1 << 0;
        QTest::addRow("epreuve au-dela") << 5 << 0;
        QTest::addRow("epreuve sans serie") << 3 << 0;
    }
    void serieEnCoursInvalide()
    {
        QFETCH(int, epreuve);
        QFETCH(int, serie);
        EtatCoupe &e = etat();
        e.epreuves = epreuvesVides();
        e.epreuves[0].series << serieDe({ev(0, "ZZ"), ev(9, "AA")});
        e.epreuves[2].series << serieDe({ev(0, "ZZ"), ev(9, "AA")});
        // The whole set of events is snapshotted, so any change to any series fails the
        // comparison.
        const QVector<Epreuve> avant = e.epreuves;
        e.epreuveCourante = epreuve;
        e.serieCourante = serie;
        trierSerieEnCours(e);
        QCOMPARE(e.epreuves, avant);
    }
};

ORVIK_TEST_MAIN_CORE(TestClassement)
#include "test_classement.moc"
