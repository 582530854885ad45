/*
 * Drives CompteurFinCreneau with sequences of chronometer readings, elapsed and remaining time,
 * and checks on which polling cycles it reports the end of a slot. The table test feeds each row's
 * cycles to one fresh counter in order and records the 1-based cycle numbers at which cycle()
 * returned true. The second test follows cyclesAZero() through runs of zero readings and shows
 * that reinitialiser() empties the count, so a full new run of zeros is needed before the end is
 * reported again.
 */
#include "commun/environnement_test.h"
#include "modbus/compteur_fin_creneau.h"

namespace {
// One polling cycle as the counter sees the chronometer.
struct Cycle {
    // Milliseconds, like restant; a cycle holds both values of one reading, and the two always add
    // up to Duree in the constants below except DureeNulle.
    qint64 ecoule;
    qint64 restant;
};
constexpr qint64 Duree = 300000;
constexpr Cycle Zero{Duree, 0};          // time over
// With 999 ms left the display already shows 00:00, and the rows expect this reading to count
// toward the end just like Zero.
constexpr Cycle DerniereSeconde{Duree - 999, 999};  // still running, reads "00:00"
// A full second left shows 00:01 and is not a zero reading, so it breaks a run of zeros.
constexpr Cycle UneSeconde{Duree - 1000, 1000};     // reads "00:01"
constexpr Cycle Neuve{0, Duree};         // a new series, or a reset chronometer
constexpr Cycle RedonneDuTemps{60000, 240000};
constexpr Cycle DureeNulle{0, 0};        // a duration of 0: START is refused, nothing ran
}  // namespace

Q_DECLARE_METATYPE(QVector<Cycle>)

class TestCompteurFinCreneau : public QObject {
    Q_OBJECT
private slots:
    void cycles_data()
    {
        QTest::addColumn<QVector<Cycle>>("cycles");
        QTest::addColumn<QVector<int>>("fins");  // cycles (from 1) at which the series ends
        QTest::addRow("trois cycles a 00:00") << QVector<Cycle>{Zero, Zero, Zero} << QVector<int>{3};
        // Six zero readings in a row still end the series only once, at the third; later zeros
        // report nothing more.
        QTest::addRow("une seule fois") << QVector<Cycle>{Zero, Zero, Zero, Zero, Zero, Zero} << QVector<int>{3};
        QTest::addRow("deux ne suffisent pas") << QVector<Cycle>{Zero, Zero} << QVector<int>{};
        QTest::addRow("la derniere seconde lit deja 00:00")
            << QVector<Cycle>{DerniereSeconde, DerniereSeconde, Zero} << QVector<int>{3};
        QTest::addRow("00:01 n'est pas la fin") << QVector<Cycle>{UneSeconde, UneSeconde, UneSeconde} << QVector<int>{};
        // Zero, Zero, then UneSeconde breaks the run, so the count starts over and the three zeros
        // at cycles 4 to 6 end it at 6.
        QTest::addRow("successifs seulement")
            << QVector<Cycle>{Zero, Zero, UneSeconde, Zero, Zero, Zero} << QVector<int>{6};
        QTest::addRow("chronometre jamais lance") << QVector<Cycle>{DureeNulle, DureeNulle, DureeNulle}
                                                  << QVector<int>{};
        QTest::addRow("nouvelle serie: le compte repart")
            << QVector<Cycle>{Zero, Zero, Neuve, Zero, Zero, Zero} << QVector<int>{6};
        QTest::addRow("chronometre remis a zero: le compte repart")
            << QVector<Cycle>{Zero, Zero, DureeNulle, Zero, Zero, Zero} << QVector<int>{6};
        QTest::addRow("fin puis serie suivante")
            << QVector<Cycle>{Zero, Zero, Zero, Neuve, RedonneDuTemps, Zero, Zero, Zero} << QVector<int>{3, 8};
        QTest::addRow("temps rendu apres la fin")
            << QVector<Cycle>{Zero, Zero, Zero, RedonneDuTemps, Zero, Zero, Zero} << QVector<int>{3, 7};
    }
    void cycles()
    {
        QFETCH(QVector<Cycle>, cycles);
        QFETCH(QVector<int>, fins);
        CompteurFinCreneau compteur;
        QVector<int> vues;
        for (int i = 0; i < cycles.size(); ++i)
            if (compteur.cycle(cycles.at(i).ecoule, cycles.at(i).restant))
                vues << i + 1;
        QCOMPARE(vues, fins);
    }

    void reinitialiserRelanceLeCompte()
    {
        CompteurFinCreneau compteur;
        QVERIFY(!compteur.cycle(Zero.ecoule, Zero.restant));
        QVERIFY(!compteur.cycle(Zero.ecoule, Zero.restant));
        // Two zero readings are counted but are not yet the end.
        QCOMPARE(compteur.cyclesAZero(), 2);
        compteur.reinitialiser();
        QCOMPARE(compteur.cyclesAZero(), 0);
        QVERIFY(!compteur.cycle(Zero.ecoule, Zero.restant));
        QVERIFY(!compteur.cycle(Zero.ecoule, Zero.restant));
        QVERIFY(compteur.cycle(Zero.ecoule, Zero.restant));
        QVERIFY(!compteur.cycle(Zero.ecoule, Zero.restant));
        compteur.reinitialiser();
        // Every reading before the constant's count returns false, and the one that reaches it
        // returns true.
        for (int i = 1; i < CompteurFinCreneau::CyclesAZeroAvantLaFin; ++i)
            QVERIFY(!compteur.cycle(Zero.ecoule, Zero.restant));
        QVERIFY(compteur.cycle(Zero.ecoule, Zero.restant));
    }
};

ORVIK_TEST_MAIN_CORE(TestCompteurFinCreneau)
#include "test_compteur_fin_creneau.moc"
