// The polling of the remotes as a state machine: steps fed with what the window shows.
#include "commun/environnement_test.h"
#include "modbus/scrutation.h"

#include <climits>

using Scrutation::Boucle;
using Scrutation::Contexte;
using Scrutation::Pas;

namespace {
Evaluation evaluation(int orvik, const char *nom, const char *prenom = "")
{
    Evaluation ev;
    ev.Orvik = orvik;
    ev.Nom = QString::fromLatin1(nom);
    ev.Prenom = QString::fromLatin1(prenom);
    return ev;
}

Serie serieDupontAdamMartin()
{
    Serie s;
    s.evaluations << evaluation(17, "DUPONT") << evaluation(4, "ADAM") << evaluation(9, "MARTIN");
    return s;
}

Contexte contexte(const Serie &s)
{
    Contexte c;
    c.volCourant = true;
    c.affectation = Scrutation::affectation(s);
    return c;
}

// The instructions sent by one whole cycle (eleven steps), one per step ("" for none).
QStringList cycle(Boucle &b, const Contexte &c, QStringList &file, QVector<Pas> *pas = nullptr)
{
    QStringList envoyees;
    for (int i = 0; i < 11; ++i) {
        const Pas p = b.pas(c, file);
        if (pas)
            *pas << p;
        envoyees << p.instruction;
        if (p.reponseAttendue)
            b.reponseRecue();
    }
    return envoyees;
}

constexpr qint64 Duree = 300000;
}  // namespace

class TestScrutation : public QObject {
    Q_OBJECT
private slots:
    void affectationAlphabetique()
    {
        Serie s;
        s.evaluations << evaluation(1, "DUPONT", "Paul") << evaluation(2, "ADAM") << evaluation(3, "DUPONT", "Anne")
                      << evaluation(4, "Dupont");
        // Case-sensitive order: upper case first.
        QCOMPARE(Scrutation::affectation(s), (QVector<int>{2, 3, 1, 4}));
    }

    void cycleDEcritureAlphabetique()
    {
        Boucle b;
        QStringList file;
        Contexte c = contexte(serieDupontAdamMartin());
        c.numerosAffiches = {0, 0, 0, 999, 0, 999, 0, 0, 0, 0};
        QVector<Pas> pas;
        const QStringList envoyees = cycle(b, c, file, &pas);
        QCOMPARE(envoyees, (QStringList{"",
                                        "01100002000102" "0004",   // ADAM
                                        "02100002000102" "0011",   // DUPONT, 17
                                        "03100002000102" "0009",   // MARTIN
                                        "",                        // already shows 999
                                        "0510000200010203E7", "", "0710000200010203E7", "0810000200010203E7",
                                        "0910000200010203E7", "0a10000200010203E7"}));
        QVERIFY(pas.at(0).ouvertureDeCycle);
        QCOMPARE(pas.at(0).delaiMs, Boucle::DelaiEcritureMs);
        QVERIFY(pas.at(1).reponseAttendue);
        QVERIFY(!pas.at(4).reponseAttendue);  // nothing written, nothing awaited
        QCOMPARE(pas.at(4).delaiMs, Boucle::DelaiEcritureMs);
        QVERIFY(pas.at(10).finDeCycle);
        // Write and read cycles alternate before the chronometer runs.
        QVERIFY(b.phaseLecture());
        QCOMPARE(cycle(b, c, file), (QStringList{"", "010300000007", "020300000007", "030300000007", "040300000007",
                                                 "050300000007", "060300000007", "070300000007", "080300000007",
                                                 "090300000007", "0a0300000007"}));
        QVERIFY(!b.phaseLecture());
    }

    void numeroDejaAfficheNonReecrit()
    {
        Boucle b;
        QStringList file;
        Contexte c = contexte(serieDupontAdamMartin());
        c.numerosAffiches = {4, 17, 9, 999, 999, 999, 999, 999, 999, 999};
        QVector<Pas> pas;
        QCOMPARE(cycle(b, c, file, &pas), QVector<QString>(11).toList());
        for (const Pas &p : pas)
            QVERIFY(!p.reponseAttendue);
    }

    void commandesEnFileDAbord()
    {
        Boucle b;
        QStringList file{"00100001000102BC01", "00100001000102BC02"};
        const Contexte c = contexte(serieDupontAdamMartin());
        Pas p = b.pas(c, file);
        QCOMPARE(p.instruction, QStringLiteral("00100001000102BC01"));
        QVERIFY(p.commande);
        QCOMPARE(p.delaiMs, Boucle::DelaiCommandeMs);
        QCOMPARE(b.pas(c, file).instruction, QStringLiteral("00100001000102BC02"));
        QCOMPARE(b.indexTelecommande(), 0);  // the index does not move
        QVERIFY(file.isEmpty());
        p = b.pas(c, file);
        QVERIFY(p.ouvertureDeCycle);
    }

    void sansSerieRienNePart()
    {
        Boucle b;
        QStringList file{"00100001000102BC01"};
        Contexte c;
        const Pas p = b.pas(c, file);
        QVERIFY(p.instruction.isEmpty());
        QVERIFY(!p.reponseAttendue);
        QCOMPARE(file.size(), 1);  // kept for the series to come
    }

    void pauseChaqueCyclePuisUneReprise()
    {
        Boucle b;
        QStringList file;
        Contexte c = contexte(serieDupontAdamMartin());
        c.chronoEcoule = 60000;
        c.chronoRestant = Duree - 60000;
        c.startCoche = false;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(cycle(b, c, file).first(), QStringLiteral("00100001000102BC02"));
        QVERIFY(b.telecommandesEnPause());
        c.startCoche = true;
        QCOMPARE(cycle(b, c, file).first(), QStringLiteral("00100001000102BC03"));
        QCOMPARE(cycle(b, c, file).first(), QString());
        QCOMPARE(cycle(b, c, file).first(), QString());
    }

    void toujoursEnLectureUneFoisLeChronoLance()
    {
        Boucle b;
        QStringList file;
        Contexte c = contexte(serieDupontAdamMartin());
        c.chronoEcoule = 1000;
        c.chronoRestant = Duree - 1000;
        c.startCoche = true;
        cycle(b, c, file);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(cycle(b, c, file).at(1), QStringLiteral("010300000007"));
    }

    void troisCyclesAZeroUneSeuleFin()
    {
        Boucle b;
        QStringList file;
        Contexte c = contexte(serieDupontAdamMartin());
        c.chronoEcoule = Duree;
        c.chronoRestant = 0;
        c.startCoche = false;  // the chronometer stopped at the end: no pause broadcast then
        QVector<int> fins;
        for (int n = 1; n <= 6; ++n) {
            QVector<Pas> pas;
            const QStringList envoyees = cycle(b, c, file, &pas);
            QCOMPARE(envoyees.first(), QString());
            for (const Pas &p : pas)
                if (p.finDeSerie)
                    fins << n;
        }
        QCOMPARE(fins, QVector<int>{3});
    }

    // Every slot ends once, whatever the cycles saw of the one before: a series that ended
    // by time leaves its count behind.
    void chaqueCreneauFinitUneFois_data()
    {
        QTest::addColumn<int>("serieSuivante");
        QTest::addColumn<bool>("resetVu");
        QTest::addRow("série suivante vue à 00:00 d'emblée") << 1 << false;
        QTest::addRow("même série, remise à zéro vue puis revolée") << 0 << true;
        QTest::addRow("série suivante, remise à zéro vue") << 1 << true;
    }
    void chaqueCreneauFinitUneFois()
    {
        QFETCH(int, serieSuivante);
        QFETCH(bool, resetVu);
        Boucle b;
        QStringList file;
        Contexte c = contexte(serieDupontAdamMartin());
        c.epreuve = 2;
        c.serie = 0;
        c.chronoEcoule = Duree;
        c.chronoRestant = 0;
        const auto fins = [&](int cycles) {
            QVector<int> n;
            for (int k = 1; k <= cycles; ++k) {
                QVector<Pas> pas;
                cycle(b, c, file, &pas);
                for (const Pas &p : pas)
                    if (p.finDeSerie)
                        n << k;
            }
            return n;
        };
        QCOMPARE(fins(5), QVector<int>{3});

        c.serie = serieSuivante;
        if (resetVu) {
            c.chronoEcoule = 0;
            c.chronoRestant = Duree;
            QCOMPARE(fins(2), QVector<int>{});
            c.chronoEcoule = Duree;
            c.chronoRestant = 0;
        }
        QCOMPARE(fins(5), QVector<int>{3});
    }

    // Once the chronometer has run every cycle reads; a remote found holding another number
    // than its competitor's (999 past the series) is written that number in its next step and
    // read again at once. A remote that keeps the wrong number is written once per cycle, no
    // more; those that hold theirs keep the plain read cycle.
    void numeroFauxReecritPuisRelu_data()
    {
        QTest::addColumn<int>("telecommande");
        QTest::addColumn<int>("lu");
        QTest::addColumn<QString>("ecriture");
        QTest::addRow("numéro d'une autre série") << 2 << 33 << "021000020001020011";
        QTest::addRow("aucun numéro") << 1 << 0 << "011000020001020004";
        QTest::addRow("pilote d'une autre télécommande") << 3 << 4 << "031000020001020009";
        QTest::addRow("au-delà de la série") << 10 << 17 << "0a10000200010203E7";
    }
    void numeroFauxReecritPuisRelu()
    {
        QFETCH(int, telecommande);
        QFETCH(int, lu);
        QFETCH(QString, ecriture);
        Boucle b;
        QStringList file;
        Contexte c = contexte(serieDupontAdamMartin());
        c.chronoEcoule = 1000;
        c.chronoRestant = Duree - 1000;
        c.startCoche = true;
        cycle(b, c, file);  // the cycle under way when START came
        QStringList lecture{QString()};
        for (int k = 1; k <= 10; ++k)
            lecture << TramesModbus::instructionLecture(k);
        QCOMPARE(cycle(b, c, file), lecture);

        b.numeroLu(telecommande, lu, c.affectation);
        QVERIFY(b.numeroAEcrire(telecommande));
        // The write takes the remote's step, its read follows: one step more in that cycle.
        QStringList attendu = lecture;
        attendu.insert(telecommande, ecriture);
        const auto cycleEntier = [&] {
            QStringList envoyees;
            Pas p;
            do {
                p = b.pas(c, file);
                envoyees << p.instruction;
                b.reponseRecue();
            } while (!p.finDeCycle && envoyees.size() < 20);
            return envoyees;
        };
        QCOMPARE(cycleEntier(), attendu);
        // Still wrong at the read after the write: written again on the next cycle, once.
        b.numeroLu(telecommande, lu, c.affectation);
        QCOMPARE(cycleEntier(), attendu);

        // Its competitor's number at last: plain read cycles again.
        b.numeroLu(telecommande, Scrutation::numeroAttribue(c.affectation, telecommande), c.affectation);
        QVERIFY(!b.numeroAEcrire(telecommande));
        QCOMPARE(cycle(b, c, file), lecture);
    }

    // What a remote was found to hold tells nothing once another series is current.
    void autreSerieOublieLesNumerosLus()
    {
        Boucle b;
        QStringList file;
        Contexte c = contexte(serieDupontAdamMartin());
        c.epreuve = 2;
        c.chronoEcoule = 1000;
        c.chronoRestant = Duree - 1000;
        c.startCoche = true;
        cycle(b, c, file);
        b.numeroLu(1, 33, c.affectation);
        c.serie = 1;
        const QStringList envoyees = cycle(b, c, file);
        QCOMPARE(envoyees.at(1), TramesModbus::instructionLecture(1));
        QVERIFY(!b.numeroAEcrire(1));
    }

    void sansLeurPilote_data()
    {
        QTest::addColumn<QVector<int>>("affiches");
        QTest::addColumn<QVector<int>>("sans");
        QTest::addRow("tous à jour") << QVector<int>{4, 17, 9, 999} << QVector<int>{};
        QTest::addRow("série précédente et ---") << QVector<int>{33, 17, 0, 0} << QVector<int>{1, 3};
        QTest::addRow("au-delà de la série ignorées") << QVector<int>{4, 17, 9, 12} << QVector<int>{};
    }
    void sansLeurPilote()
    {
        QFETCH(QVector<int>, affiches);
        QFETCH(QVector<int>, sans);
        Contexte c = contexte(serieDupontAdamMartin());
        for (int k = 0; k < affiches.size(); ++k)
            c.numerosAffiches[k] = affiches.at(k);
        QCOMPARE(Scrutation::sansLeurPilote(c), sans);
        c.volCourant = false;
        QCOMPARE(Scrutation::sansLeurPilote(c), QVector<int>{});
    }

    // An answer moves the loop on once: a second one (a duplicate, an answer to a manual command
    // or to the status pass) finds nothing awaited.
    void reponseEgareeSansSecondeChaine()
    {
        Boucle b;
        QStringList file;
        Contexte c = contexte(serieDupontAdamMartin());
        b.pas(c, file);  // housekeeping
        const Pas p = b.pas(c, file);
        QVERIFY(p.reponseAttendue);
        QVERIFY(b.attendReponse());
        QVERIFY(b.reponseRecue());
        QVERIFY(!b.reponseRecue());
        QVERIFY(!b.attendReponse());
        // After a timeout, the late answer finds nothing awaited either.
        b.pas(c, file);
        QCOMPARE(b.delaiDepasse(), 2);
        QVERIFY(!b.reponseRecue());
    }

    void application_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("adresse");
        QTest::addColumn<int>("orvik");
        QTest::addColumn<bool>("terminee");
        QTest::addColumn<int>("evaluation");
        QTest::addColumn<bool>("auDela");
        QTest::addColumn<int>("total");
        // Event 3 (Pylônes): 2 x 3 + 5 x 5 + 10.
        QTest::addRow("exemple des points") << 2 << 1 << 17 << false << 0 << false << 41;
        QTest::addRow("numero hors de la serie") << 2 << 1 << 555 << false << -1 << false << 0;
        QTest::addRow("serie terminee") << 2 << 1 << 17 << true << 0 << false << 0;
        QTest::addRow("telecommande au-dela de la serie") << 2 << 4 << 17 << false << 0 << true << 41;
        // Event 2 (Baguettes): 2 x 3 + 5 x 10 + 10.
        QTest::addRow("baguettes") << 1 << 1 << 17 << false << 0 << false << 66;
        // Event 5 (Limbo): 2 x 3 + 5 x 15 + 7 x 30 + 10.
        QTest::addRow("limbo") << 4 << 1 << 17 << false << 0 << false << 301;
    }
    void application()
    {
        QFETCH(int, epreuve);
        QFETCH(int, adresse);
        QFETCH(int, orvik);
        QFETCH(bool, terminee);
        QFETCH(int, evaluation);
        QFETCH(bool, auDela);
        QFETCH(int, total);
        Serie s = serieDupontAdamMartin();
        s.SerieTerminee = terminee;
        const Serie avant = s;
        TramesModbus::Registres r;
        r.adresse = adresse;
        r.orvik = orvik;
        r.decollage = 1;
        r.points = 5;
        r.touchAndGo = 2;
        r.loopings = 7;
        const Scrutation::Application a = Scrutation::appliquerLecture(s, epreuve, Coefficients(), r);
        QCOMPARE(a.evaluation, evaluation);
        QCOMPARE(a.auDelaDeLaSerie, auDela);
        if (evaluation < 0 || terminee) {
            QCOMPARE(s, avant);
            QVERIFY(!a.notesChangees);
            return;
        }
        const Evaluation &ev = s.evaluations.at(evaluation);
        QVERIFY(ev.Decollage);
        QCOMPARE(ev.TouchAndGo, 2);
        QCOMPARE(ev.TotalPts, total);
        QCOMPARE(ev.Pylones, epreuve == 2 ? 5 : 0);
        QCOMPARE(ev.Baguettes, epreuve == 1 ? 5 : 0);
        QCOMPARE(ev.LimboEnLooping, epreuve == 4 ? 7 : 0);
        QVERIFY(a.notesChangees);
        QCOMPARE(s.evaluations.at(1), avant.evaluations.at(1));
    }

    // Counts of another event kept in the record (a cup file may hold any int) enter the
    // total as in every other computation of points: each term bounded before the sum.
    void autresComptesBornesCommeAilleurs()
    {
        Serie s = serieDupontAdamMartin();
        Evaluation &dupont = s.evaluations[0];
        dupont.Baguettes = INT_MAX;  // 10 x INT_MAX: INT_MAX
        dupont.Coupes = INT_MIN;     // 30 x INT_MIN: INT_MIN
        TramesModbus::Registres r;
        r.adresse = 1;
        r.orvik = dupont.Orvik;
        r.decollage = 1;
        r.points = 5;
        r.touchAndGo = 2;
        const Scrutation::Application a = Scrutation::appliquerLecture(s, 2, Coefficients(), r);
        QCOMPARE(a.evaluation, 0);
        QCOMPARE(s.evaluations.at(0).TotalPts, INT_MAX + INT_MIN + 2 * 3 + 5 * 5 + 10);
    }
};

ORVIK_TEST_MAIN_CORE(TestScrutation)
#include "test_scrutation.moc"
