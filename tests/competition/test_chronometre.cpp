/*
 * Drives the chronometer on a clock moved by hand and checks elapsed and remaining time across
 * starts, pauses, resets and finished series. A Creneau installs its clock as the time base for
 * its lifetime. After each move it calls actualiser, which is what refreshes the values the
 * chronometer writes into the shared EtatChrono. Table-driven runs encode starts, pauses and
 * advances as a list of numbers. The other cases check what a start returns: refused, started, no
 * effect or resumed.
 */
#include "commun/environnement_test.h"
#include "commun/horloge_manuelle.h"
#include "competition/chronometre.h"

using Demarrage = Chronometre::Demarrage;
// Registered so Demarrage can be a data column.
Q_DECLARE_METATYPE(Chronometre::Demarrage)

// A slot driven on a clock moved by hand.
class Creneau {
public:
    // Members are built in declaration order, so the clock and etat exist before chrono takes
    // etat.
    HorlogeManuelle horloge;
    EtatChrono etat;
    Chronometre chrono{etat};

    // The clock is removed when the slot goes, so a failing test does not leave the time base
    // pointing at a destroyed clock.
    Creneau() { Horloge::installer(&horloge); }
    ~Creneau() { Horloge::installer(nullptr); }
    void avancer(qint64 ms)
    {
        horloge.avancer(ms);
        // Without actualiser, etat would keep the values of the previous update.
        chrono.actualiser();
    }
};

class TestChronometre : public QObject {
    Q_OBJECT
private slots:
    // Each step: 'S' start, 'P' pause, 'A' n advance n ms; checked against elapsed/remaining.
    void creneauxAvecPauses_data()
    {
        QTest::addColumn<qint64>("duree");
        QTest::addColumn<QVector<qint64>>("pas");  // >0 advance, -1 start, -2 pause
        QTest::addColumn<qint64>("ecoule");
        QTest::addColumn<qint64>("restant");
        const qint64 cinq = 5 * 60000;
        QTest::addRow("cinq minutes d'un trait") << cinq << QVector<qint64>{-1, cinq} << cinq << qint64(0);
        // Start, 60 s, pause, 30 s paused, resume, then 210000 ms: only 270000 ms have run, so
        // 30000 remain and the paused time does not count.
        QTest::addRow("pause de 30 s: pas fini a 5 min") << cinq << QVector<qint64>{-1, 60000, -2, 30000, -1, cinq - 60000 - 30000} << cinq - 30000 << qint64(30000);
        // After the same pause, 240000 ms more reach the full 300000 ms.
        QTest::addRow("pause de 30 s: fini a 5 min 30") << cinq << QVector<qint64>{-1, 60000, -2, 30000, -1, cinq - 60000} << cinq << qint64(0);
        // Ten times the duration still stops elapsed time at the duration.
        QTest::addRow("jamais au-dela de la duree") << cinq << QVector<qint64>{-1, 10 * cinq} << cinq << qint64(0);
        QTest::addRow("la pause fige le temps") << cinq << QVector<qint64>{-1, 1000, -2, 999999} << qint64(1000) << cinq - 1000;
        QTest::addRow("pauses repetees") << cinq << QVector<qint64>{-1, 100, -2, 50, -1, 100, -2, 5000, -1, 100} << qint64(300) << cinq - 300;
        QTest::addRow("une heure") << qint64(3600000) << QVector<qint64>{-1, 1800000} << qint64(1800000) << qint64(1800000);
    }
    void creneauxAvecPauses()
    {
        QFETCH(qint64, duree);
        QFETCH(QVector<qint64>, pas);
        QFETCH(qint64, ecoule);
        QFETCH(qint64, restant);
        Creneau c;
        // false here matches terminee = false in demarrages: the series is open.
        c.chrono.reinitialiser(duree, false);
        for (qint64 p : pas) {
            if (p == -1)
                QVERIFY(c.chrono.demarrer(true) != Demarrage::Refuse);
            else if (p == -2)
                QVERIFY(c.chrono.arreter());
            else
                c.avancer(p);
            // Checked after every step, not only at the end: elapsed never passes the duration,
            // and elapsed plus remaining always equals it.
            QVERIFY(c.etat.chronoEcoule <= duree);
            QCOMPARE(c.etat.chronoEcoule + c.etat.chronoRestant, duree);
        }
        QCOMPARE(c.etat.chronoEcoule, ecoule);
        QCOMPARE(c.etat.chronoRestant, restant);
    }

    void demarrages_data()
    {
        QTest::addColumn<qint64>("duree");
        QTest::addColumn<bool>("decollage");
        QTest::addColumn<bool>("terminee");
        QTest::addColumn<Chronometre::Demarrage>("resultat");
        // Starting needs a take-off, a non-zero duration and a series not finished; missing any
        // one of them gives Refuse.
        QTest::addRow("normal") << qint64(300000) << true << false << Demarrage::Demarre;
        QTest::addRow("avant le decollage") << qint64(300000) << false << false << Demarrage::Refuse;
        QTest::addRow("duree nulle") << qint64(0) << true << false << Demarrage::Refuse;
        QTest::addRow("serie terminee") << qint64(300000) << true << true << Demarrage::Refuse;
    }
    void demarrages()
    {
        QFETCH(qint64, duree);
        QFETCH(bool, decollage);
        QFETCH(bool, terminee);
        QFETCH(Chronometre::Demarrage, resultat);
        Creneau c;
        c.chrono.reinitialiser(duree, terminee);
        QCOMPARE(c.chrono.demarrer(decollage), resultat);
        // Only Demarre leaves the chronometer running.
        QCOMPARE(c.chrono.enMarche(), resultat == Demarrage::Demarre);
    }

    void startRepeteSansEffet()
    {
        Creneau c;
        c.chrono.reinitialiser(300000, false);
        QCOMPARE(c.chrono.demarrer(true), Demarrage::Demarre);
        c.avancer(40000);
        // A start while running returns SansEffet and changes nothing, so time keeps flowing:
        // 40000 + 20000 = 60000.
        QCOMPARE(c.chrono.demarrer(true), Demarrage::SansEffet);
        c.avancer(20000);
        QCOMPARE(c.etat.chronoEcoule, qint64(60000));
        QVERIFY(c.chrono.arreter());
        // A second pause in a row returns false.
        QVERIFY(!c.chrono.arreter());
        c.avancer(5000);
        // Only the first start of a slot is a "run"; resuming is not.
        QCOMPARE(c.chrono.demarrer(true), Demarrage::Repris);
        c.avancer(1000);
        // The 5 s spent paused do not count: 60000 + 1000 = 61000.
        QCOMPARE(c.etat.chronoEcoule, qint64(61000));
    }

    void serieTermineeRouverte()
    {
        Creneau c;
        // A finished series reopens with its full duration elapsed and 0 remaining, and later time
        // changes neither.
        c.chrono.reinitialiser(300000, true);
        QCOMPARE(c.etat.chronoEcoule, qint64(300000));
        QCOMPARE(c.etat.chronoRestant, qint64(0));
        QVERIFY(c.chrono.tempsEcoule());
        c.avancer(10000);
        QCOMPARE(c.etat.chronoRestant, qint64(0));
    }

    void reinitialiserApresUnCreneau()
    {
        Creneau c;
        c.chrono.reinitialiser(300000, false);
        c.chrono.demarrer(true);
        c.avancer(120000);
        c.chrono.arreter();
        c.avancer(7000);
        // A reset after two minutes of run and a 7 s pause clears elapsed time and the pause
        // total, and takes the new 240000 ms duration.
        c.chrono.reinitialiser(240000, false);
        QCOMPARE(c.etat.chronoEcoule, qint64(0));
        QCOMPARE(c.etat.chronoRestant, qint64(240000));
        QCOMPARE(c.etat.chronoDureePauses, qint64(0));
        QCOMPARE(c.chrono.demarrer(true), Demarrage::Demarre);
        c.avancer(1000);
        QCOMPARE(c.etat.chronoEcoule, qint64(1000));
    }
};

ORVIK_TEST_MAIN_CORE(TestChronometre)
#include "test_chronometre.moc"
