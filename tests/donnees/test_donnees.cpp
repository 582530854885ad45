/*
 * Checks the shared cup state that etat() returns: its defaults, that reinitialiser empties it in
 * place, how its UDP-frame lock behaves on copy and reset, the defaults of empty trials,
 * evaluations and participants, equality, series colours, and the elapsed-time timer on a manual
 * and on the system clock. init resets the shared state before each test, so no test sees values
 * left by another. The clock tests rely on HorlogeManuelleInstallee being in force only while it
 * is in scope.
 */
#include "commun/environnement_test.h"
#include "commun/horloge_manuelle.h"
#include "data/etat.h"

class TestDonnees : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function; etat() is one shared object, so without this an earlier
    // test's values would leak into the next.
    void init() { etat().reinitialiser(); }

    void valeursInitiales()
    {
        const EtatCoupe &e = etat();
        QVERIFY(e.epreuves.isEmpty());
        QVERIFY(e.participants.isEmpty());
        QCOMPARE(e.epreuveCourante, 0);
        QCOMPARE(e.serieCourante, 0);
        QCOMPARE(e.decollageDonne, false);
        QCOMPARE(e.chronoDuree, qint64(300000));
        QCOMPARE(e.chronoEcoule, qint64(0));
        QCOMPARE(e.chronoRestant, qint64(0));
        QCOMPARE(e.chronoDureePauses, qint64(0));
        QCOMPARE(e.chronoEnPause, 0);
        QVERIFY(!e.chronoTimerPause.isValid());
        QCOMPARE(e.reseauUdpPort, QStringLiteral("7700"));
        QCOMPARE(e.versionLogiciel, QStringLiteral("1.2.4"));
        QCOMPARE(e.nbLignesWin3, 16);
        // Each window slot, however many fenetresInfo holds, starts at 800 by 600 at the origin
        // with font size 0.
        for (const FenetreInfo &f : e.fenetresInfo) {
            QCOMPARE(f.H, 600);
            QCOMPARE(f.L, 800);
            QCOMPARE(f.X, 0);
            QCOMPARE(f.Y, 0);
            QCOMPARE(f.TailleFonte, 0);
        }
    }

    void reinitialiserEfface()
    {
        EtatCoupe &e = etat();
        e.participants.append(Participant{});
        e.epreuveCourante = 3;
        e.fenetresInfo[2].X = 55;
        e.trameUdp = QStringLiteral("x");
        e.reinitialiser();
        QVERIFY(e.participants.isEmpty());
        QCOMPARE(e.epreuveCourante, 0);
        QCOMPARE(e.fenetresInfo[2].X, 0);
        QVERIFY(e.trameUdp.isEmpty());
        // reinitialiser resets the object in place: etat() still returns the same address, so
        // references taken before the reset stay valid.
        QCOMPARE(&etat(), &e);
    }

    void verrouDuReseauResteAuSien()
    {
        // Resetting or copying the state copies what the lock guards, never the lock: the
        // thread that holds it keeps it, and a copy starts free.
        EtatCoupe &e = etat();
        e.trameUdp = QStringLiteral("trame");
        // The original's lock is taken from this thread before copying, to show that the copy's
        // lock does not inherit that hold.
        QVERIFY(e.mutexTrameUdp.tryLock());
        EtatCoupe copie = e;
        QCOMPARE(copie.trameUdp, QStringLiteral("trame"));
        QVERIFY(copie.mutexTrameUdp.tryLock());
        copie.mutexTrameUdp.unlock();
        e.reinitialiser();
        QVERIFY(e.trameUdp.isEmpty());
        // The reset kept the hold taken above, so tryLock fails; a single unlock then frees it.
        QVERIFY(!e.mutexTrameUdp.tryLock());
        e.mutexTrameUdp.unlock();
        QVERIFY(e.mutexTrameUdp.tryLock());
        e.mutexTrameUdp.unlock();
    }

    void epreuvesVidesEtEnregistrements()
    {
        const QVector<Epreuve> epreuves = epreuvesVides();
        QCOMPARE(epreuves.size(), 5);
        for (const Epreuve &ep : epreuves) {
            QVERIFY(!ep.EpreuveTerminee);
            QVERIFY(ep.series.isEmpty());
        }
        const Evaluation ev;
        // Of the evaluation flags checked, EtatDeVol starts true and Decollage starts false.
        QVERIFY(ev.EtatDeVol);
        QVERIFY(!ev.Decollage);
        QCOMPARE(ev.TotalPts + ev.Critere1 + ev.Critere11 + ev.LimboEnLooping, 0);
        const Participant p;
        QVERIFY(!p.Freq24GHz && !p.RepasPaye && !p.EtatDeVolPrecedent);
        QCOMPARE(p.Serie + p.Orvik + p.Position + p.RepasCdes, 0);
        QVERIFY(p.Nom.isEmpty() && p.Frequence1.isEmpty());
    }

    void egalites()
    {
        Participant a, b;
        a.Nom = b.Nom = QStringLiteral("Dupont");
        QVERIFY(a == b);
        b.TelephonePortable = QStringLiteral("06");
        QVERIFY(a != b);
        Evaluation x, y;
        y.Critere7 = 2;
        // One differing field, numeric or flag, is enough to make two evaluations unequal.
        QVERIFY(x != y);
        y.Critere7 = 0;
        y.EtatDeVol = false;
        QVERIFY(x != y);
    }

    void couleursDesSeries_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<QString>("couleur");
        QTest::addRow("serie 1") << 1 << "#EEE4FD";
        QTest::addRow("serie 7") << 7 << "#FDE550";
        QTest::addRow("serie 10") << 10 << "#FB4647";
        // Colours repeat over the ten defaults: series 11 gets the same colour as series 1, and
        // series 23 checks a later round of the cycle.
        QTest::addRow("serie 11 reprend la 1") << 11 << "#EEE4FD";
        QTest::addRow("serie 23") << 23 << "#98F5FC";
        // Series 0 and negative series have no colour and yield an empty string.
        QTest::addRow("serie 0 sans couleur") << 0 << "";
        QTest::addRow("negatif sans couleur") << -4 << "";
    }
    void couleursDesSeries()
    {
        QFETCH(int, serie);
        QFETCH(QString, couleur);
        QCOMPARE(couleursSeriesParDefaut().size(), 10);
        QCOMPARE(couleurSerie(couleursSeriesParDefaut(), serie), couleur);
    }

    void minuteurSurHorlogeManuelle()
    {
        // While this object lives, MinuteurEcoule and Horloge::courante() read a clock that moves
        // only on avancer, so elapsed values are exact.
        HorlogeManuelleInstallee horloge;
        MinuteurEcoule m;
        QVERIFY(!m.isValid());
        // A timer that was never started reports 0 elapsed.
        QCOMPARE(m.elapsed(), qint64(0));
        m.start();
        QVERIFY(m.isValid());
        horloge.avancer(1500);
        QCOMPARE(m.elapsed(), qint64(1500));
        // restart returns the time counted so far (1500) and counts again from now, so 20 ms later
        // elapsed reads 20.
        QCOMPARE(m.restart(), qint64(1500));
        horloge.avancer(20);
        QCOMPARE(m.elapsed(), qint64(20));
        m.invalidate();
        QVERIFY(!m.isValid());
    }

    void dateHeureDeLHorlogeEnVigueur()
    {
        {
            HorlogeManuelleInstallee horloge;
            const QDateTime reglee(QDate(2023, 1, 2), QTime(23, 59, 59, 500));
            horloge.reglerDateHeure(reglee);
            QCOMPARE(Horloge::courante().dateHeure(), reglee);
            const qint64 avant = Horloge::courante().maintenantMs();
            horloge.avancer(600);
            // 23:59:59.500 plus 600 ms gives 00:00:00.100 on the next day, so the date rolls over
            // along with the time.
            QCOMPARE(Horloge::courante().dateHeure(), QDateTime(QDate(2023, 1, 3), QTime(0, 0, 0, 100)));
            QCOMPARE(Horloge::courante().maintenantMs() - avant, qint64(600));
        }
        // The system's wall clock is back once the test's clock is gone.
        const QDateTime avant = QDateTime::currentDateTime();
        const QDateTime lue = Horloge::courante().dateHeure();
        // The system clock's value can't be predicted, so it is bracketed between two readings.
        QVERIFY(avant <= lue && lue <= QDateTime::currentDateTime());
    }

    void horlogeSystemeMonotone()
    {
        MinuteurEcoule m;
        m.start();
        QVERIFY(m.isValid());
        // A real wait on the system clock; the check accepts 25 ms rather than the full 30.
        QTest::qWait(30);
        const qint64 ecoule = m.elapsed();
        QVERIFY2(ecoule >= 25, qPrintable(QString::number(ecoule)));
    }
};

ORVIK_TEST_MAIN_CORE(TestDonnees)
#include "test_donnees.moc"
