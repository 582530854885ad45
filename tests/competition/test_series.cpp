/*
 * Checks how competitors are sorted by series then name and numbered within each series, how a
 * start list is cut into series and turned into five start trials, and how a competitor becomes an
 * evaluation. Helpers build competitors from lines "series name" and read back names, positions or
 * series compositions, so each case compares plain string lists. Every competitor starts at
 * Position 7, which shows whether a call renumbered. The Orvik number records the input place, so
 * a record can be matched to its source after any reordering.
 */
#include "commun/environnement_test.h"
#include "competition/series.h"

namespace {
// Competitors written "series name", e.g. "3 B"; the Orvik number is the place in the input,
// so that a record can be found again after the sort.
QVector<Participant> inscrits(const QStringList &lignes)
{
    QVector<Participant> liste;
    for (const QString &ligne : lignes) {
        Participant p;
        p.Serie = ligne.section(QLatin1Char(' '), 0, 0).toInt();
        p.Nom = ligne.section(QLatin1Char(' '), 1);
        // Orvik is the 1-based input place, which lets the trier test find the source record with
        // avant.at(p.Orvik - 1).
        p.Orvik = liste.size() + 1;
        p.Prenom = QStringLiteral("Prénom ") + p.Nom;
        p.Club = QStringLiteral("Club ") + QString::number(p.Orvik);
        // 7 is never a number the code under test would give here, so an untouched Position stays
        // visible.
        p.Position = 7;
        liste.append(p);
    }
    return liste;
}

QStringList decrire(const QVector<Participant> &liste)
{
    QStringList lignes;
    for (const Participant &p : liste)
        lignes << QString::number(p.Serie) + QLatin1Char(' ') + p.Nom;
    return lignes;
}

QVector<int> positions(const QVector<Participant> &liste)
{
    QVector<int> resultat;
    for (const Participant &p : liste)
        resultat << p.Position;
    return resultat;
}

// Each series as its names separated by spaces.
QStringList composition(const QVector<Serie> &series)
{
    QStringList resultat;
    for (const Serie &s : series) {
        QStringList noms;
        for (const Evaluation &e : s.evaluations)
            noms << e.Nom;
        resultat << noms.join(QLatin1Char(' '));
    }
    return resultat;
}

// One competitor alone in series 1, then twelve in series 3 from L down to A: the sort must
// reverse them, and the expected single series has twelve names.
QStringList douzeEnSerie3()
{
    QStringList lignes{QStringLiteral("1 SEUL")};
    for (char c = 'L'; c >= 'A'; --c)
        lignes << QStringLiteral("3 ") + QLatin1Char(c);
    return lignes;
}
}  // namespace

class TestSeries : public QObject {
    Q_OBJECT
private slots:
    void trier_data()
    {
        QTest::addColumn<QStringList>("entree");
        QTest::addColumn<QStringList>("ordre");
        QTest::addColumn<QVector<int>>("rangs");
        // Trace: 3 B, 1 A, 3 A, 2 C sort to 1 A, 2 C, 3 A, 3 B; numbering restarts at each new
        // series, giving 1, 1, 1, 2.
        QTest::addRow("serie puis nom")
            << QStringList{"3 B", "1 A", "3 A", "2 C"} << QStringList{"1 A", "2 C", "3 A", "3 B"}
            << QVector<int>{1, 1, 1, 2};
        QTest::addRow("serie 0 numerotee en tete")
            << QStringList{"2 B", "0 C", "0 A", "2 A", "2 D"}
            << QStringList{"0 A", "0 C", "2 A", "2 B", "2 D"} << QVector<int>{1, 2, 1, 2, 3};
        // Names compare by character code: B (66) < Z (90) < b (98) < É (201), not in dictionary
        // order.
        QTest::addRow("ordre des codes, pas de la langue")
            << QStringList{"1 É", "1 b", "1 Z", "1 B"} << QStringList{"1 B", "1 Z", "1 b", "1 É"}
            << QVector<int>{1, 2, 3, 4};
        QTest::addRow("negatif avant 0")
            << QStringList{"0 A", "-1 B"} << QStringList{"-1 B", "0 A"} << QVector<int>{1, 1};
        QTest::addRow("liste vide") << QStringList{} << QStringList{} << QVector<int>{};
    }
    void trier()
    {
        QFETCH(QStringList, entree);
        QFETCH(QStringList, ordre);
        QFETCH(QVector<int>, rangs);
        const QVector<Participant> avant = inscrits(entree);
        QVector<Participant> liste = avant;
        trierEtNumeroter(liste);
        QCOMPARE(decrire(liste), ordre);
        QCOMPARE(positions(liste), rangs);
        // Whole records move, only their position changes.
        for (const Participant &p : liste) {
            // The source record with the new position copied in must equal the sorted one, so no
            // other field changed.
            Participant origine = avant.at(p.Orvik - 1);
            origine.Position = p.Position;
            QVERIFY(p == origine);
        }
    }

    void numeroterSansTrierSuitLesSuites()
    {
        // Without sorting, numbering follows runs: A 1, B 2, C restarts at 1, and D restarts at 1
        // again, although series 1 was seen before.
        QVector<Participant> liste = inscrits({"1 A", "1 B", "2 C", "1 D", "1 E"});
        numeroterPositions(liste);
        QCOMPARE(decrire(liste), QStringList({"1 A", "1 B", "2 C", "1 D", "1 E"}));
        QCOMPARE(positions(liste), QVector<int>({1, 2, 1, 1, 2}));
    }

    void nouvelleEvaluationCopieLesNoms()
    {
        Participant p = inscrits({"4 DURAND"}).at(0);
        p.Orvik = 42;
        // Whatever these fields hold, the evaluation must match one that carries only number,
        // names and club.
        p.Freq24GHz = true;
        p.Frequence1 = QStringLiteral("35.100");
        Evaluation attendue;
        attendue.Orvik = 42;
        attendue.Nom = QStringLiteral("DURAND");
        attendue.Prenom = QStringLiteral("Prénom DURAND");
        // Club 1 comes from the input place given by inscrits, before Orvik was changed to 42.
        attendue.Club = QStringLiteral("Club 1");
        attendue.EtatDeVol = true;
        attendue.Decollage = false;
        QVERIFY(nouvelleEvaluation(p) == attendue);
    }

    void start_data()
    {
        QTest::addColumn<QStringList>("entree");
        QTest::addColumn<QStringList>("series");
        QTest::addColumn<int>("plusGrande");
        // Trace: series 1 gives A B, 2 gives C, 5 gives D E; missing numbers make no empty series,
        // and the largest holds 2.
        QTest::addRow("numeros avec trous")
            << QStringList{"5 E", "1 B", "2 C", "5 D", "1 A"} << QStringList{"A B", "C", "D E"} << 2;
        QTest::addRow("sans numero en premiere serie")
            << QStringList{"2 D", "0 B", "1 C", "0 A"} << QStringList{"A B", "C", "D"} << 2;
        QTest::addRow("plus de dix gardes ensemble")
            << douzeEnSerie3() << QStringList{"SEUL", "A B C D E F G H I J K L"} << 12;
        QTest::addRow("personne numerote")
            << QStringList{"0 C", "0 A", "0 B"} << QStringList{"A B C"} << 3;
        QTest::addRow("liste vide") << QStringList{} << QStringList{} << 0;
    }
    void start()
    {
        QFETCH(QStringList, entree);
        QFETCH(QStringList, series);
        QFETCH(int, plusGrande);
        QVector<Participant> liste = inscrits(entree);
        // epreuvesDeDepart sorts the list it is given in place, as the comparison with
        // trierParSerieEtNom below checks.
        const QVector<Epreuve> epreuves = epreuvesDeDepart(liste);

        QVector<Participant> trie = inscrits(entree);
        trierParSerieEtNom(trie);
        QCOMPARE(decrire(liste), decrire(trie));
        QCOMPARE(positions(liste), QVector<int>(entree.size(), 7));  // Start does not renumber

        // Five trials, the second equal to the first and the last three without series.
        QCOMPARE(epreuves.size(), 5);
        for (const Epreuve &e : epreuves)
            QVERIFY(!e.EpreuveTerminee);
        QCOMPARE(composition(epreuves.at(0).series), series);
        QVERIFY(epreuves.at(1) == epreuves.at(0));
        for (int k = 2; k < 5; ++k)
            QVERIFY(epreuves.at(k).series.isEmpty());
        QCOMPARE(tailleMaximale(epreuves.at(0).series), plusGrande);

        for (const Serie &s : epreuves.at(0).series) {
            QVERIFY(!s.SerieTerminee);
            for (const Evaluation &e : s.evaluations) {
                // Each evaluation is matched to its competitor by Orvik number and must equal what
                // nouvelleEvaluation builds from it.
                const auto p = std::find_if(liste.cbegin(), liste.cend(),
                                            [&](const Participant &q) { return q.Orvik == e.Orvik; });
                QVERIFY(p != liste.cend());
                QVERIFY(e == nouvelleEvaluation(*p));
            }
        }
    }

    void seriesParSuiteCoupeAChaqueChangement()
    {
        // Runs, not distinct numbers: a list not sorted by series gives one series per run.
        const QVector<Serie> series = seriesParSuite(inscrits({"1 A", "1 B", "2 C", "1 D"}));
        QCOMPARE(composition(series), QStringList({"A B", "C", "D"}));
    }
};

ORVIK_TEST_MAIN_CORE(TestSeries)
#include "test_series.moc"
