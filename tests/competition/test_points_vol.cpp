// The points of a flight, as every source of marks computes them.
#include "commun/environnement_test.h"
#include "competition/points_vol.h"

#include <climits>

using namespace PointsVol;

namespace {
// Counts in the order TouchAndGo, Baguettes, Pylones, Coupes, LimboEnVol, LimboEnLooping.
Evaluation avecComptes(bool decollage, const QVector<int> &comptes)
{
    Evaluation ev;
    ev.Decollage = decollage;
    // QVector::value returns 0 past the end, so a shorter list leaves the later counts at zero,
    // and the empty list of "decollage seul" leaves every count at zero.
    ev.TouchAndGo = comptes.value(0);
    ev.Baguettes = comptes.value(1);
    ev.Pylones = comptes.value(2);
    ev.Coupes = comptes.value(3);
    ev.LimboEnVol = comptes.value(4);
    ev.LimboEnLooping = comptes.value(5);
    return ev;
}

// One value for every coefficient, so a row can put all weights at the int limit or at zero.
Coefficients tousA(int valeur)
{
    Coefficients c;
    c.decollage = c.touchAndGo = c.baguette = c.pylone = c.coupe = c.limboEnVol = c.limboEnLooping = valeur;
    return c;
}
}  // namespace

// Lets the data table carry these types as columns.
Q_DECLARE_METATYPE(Coefficients)
Q_DECLARE_METATYPE(PointsVol::Comptes)

class TestPointsVol : public QObject {
    Q_OBJECT
private slots:
    void points_data()
    {
        QTest::addColumn<bool>("decollage");
        QTest::addColumn<QVector<int>>("comptes");
        QTest::addColumn<Comptes>("pris");
        QTest::addColumn<Coefficients>("coef");
        QTest::addColumn<int>("attendu");
        const Coefficients defaut;  // 10, 3, 10, 5, 30, 15, 30
        // Against the default weights these counts give 10 + 12 + 20 + 15 + 30 + 30 + 30 = 147 in
        // the first row.
        const QVector<int> chacun{4, 2, 3, 1, 2, 1};
        QTest::addRow("tous les comptes") << true << chacun << tousLesComptes() << defaut
                                          << 10 + 4 * 3 + 2 * 10 + 3 * 5 + 30 + 2 * 15 + 30;
        // The event rows show that touch-and-go always scores, and take-off whenever Decollage is
        // set. Each event adds only its own counts: event 2 Baguettes, 3 Pylones, 4 Coupes, 5 both
        // limbos.
        QTest::addRow("epreuve 2") << true << chacun << comptesDeLEpreuve(1) << defaut << 10 + 4 * 3 + 2 * 10;
        QTest::addRow("epreuve 3") << false << chacun << comptesDeLEpreuve(2) << defaut << 4 * 3 + 3 * 5;
        QTest::addRow("epreuve 4") << true << chacun << comptesDeLEpreuve(3) << defaut << 10 + 4 * 3 + 30;
        QTest::addRow("epreuve 5") << true << chacun << comptesDeLEpreuve(4) << defaut << 10 + 4 * 3 + 2 * 15 + 30;
        QTest::addRow("hors des epreuves de vol") << true << chacun << comptesDeLEpreuve(0) << defaut << 10 + 4 * 3;
        QTest::addRow("decollage seul") << true << QVector<int>{} << tousLesComptes() << defaut << 10;
        // Take-off 10, two touch-and-go at 3 and five pylons at 5 give 10 + 6 + 25 = 41.
        QTest::addRow("exemple des telecommandes")
            << true << QVector<int>{2, 0, 5} << comptesDeLEpreuve(2) << defaut << 41;
        // A term is bounded before the sum: a count beyond an int's reach does not swallow a
        // negative count read from a file.
        QTest::addRow("terme borne avant la somme")
            << false << QVector<int>{INT_MIN, INT_MAX} << tousLesComptes() << defaut << INT_MAX + INT_MIN;
        // Four products near 2^62 wrap round a 64-bit sum taken without bounds.
        QTest::addRow("quatre comptes au maximum")
            << false << QVector<int>{INT_MAX, INT_MAX, INT_MAX, INT_MAX} << tousLesComptes() << tousA(INT_MAX)
            << INT_MAX;
        // Baguettes INT_MAX / 10 = 214748364 times 10 gives 2147483640, and the take-off's 10
        // takes it past INT_MAX, so the total saturates instead of wrapping.
        QTest::addRow("somme au-dela d'un int")
            << true << QVector<int>{0, INT_MAX / 10} << comptesDeLEpreuve(1) << defaut << INT_MAX;
        // A negative count is not floored at zero: INT_MIN times 10 is bounded to INT_MIN and
        // becomes the score.
        QTest::addRow("compte negatif lu d'un fichier")
            << false << QVector<int>{0, INT_MIN} << comptesDeLEpreuve(1) << defaut << INT_MIN;
        QTest::addRow("coefficients nuls") << true << chacun << tousLesComptes() << tousA(0) << 0;
    }
    void points()
    {
        QFETCH(bool, decollage);
        QFETCH(QVector<int>, comptes);
        QFETCH(Comptes, pris);
        QFETCH(Coefficients, coef);
        QFETCH(int, attendu);
        QCOMPARE(PointsVol::points(avecComptes(decollage, comptes), coef, pris), attendu);
    }
};

ORVIK_TEST_MAIN_CORE(TestPointsVol)
#include "test_points_vol.moc"
