/*
 * Checks how competitors are arranged for the next flying event. reporterEpreuvePrecedente copies,
 * by Orvik, each competitor's series and flying state from the previous event's evaluations.
 * listePreparee then returns a new list and leaves its argument unchanged: the still-flying series
 * come first, kept whole, and the landed competitors follow in series of ten. couperEtTrier later
 * splits any series above ten, sorts by name and renumbers series from one, while
 * trierEtRenumeroterPourGeneration only sorts and renumbers. The helpers build records and reduce
 * an arrangement to one string, so each case is a single text compare.
 */
#include "commun/environnement_test.h"
#include "commun/constructeurs.h"
#include "competition/preparation.h"

namespace {
// A competitor as the fill sees it: name, series of the previous event, still flying.
Participant participant(const QString &nom, int serie, bool enVol = false, const QString &prenom = QString())
{
    // Static, so every call across all tests hands ::participant the next number from 101 up, and
    // no two records built in one run share it.
    static int numero = 100;
    Participant p = ::participant(++numero, nom, serie, prenom);
    p.EtatDeVolPrecedent = enVol;
    // A club derived from the name gives each record a field outside the sort keys, so
    // preparationDeLEpreuve3 can check that whole records move, not just names.
    p.Club = QStringLiteral("Club ") + nom;
    return p;
}

// "NOM:serie.position" for each record, in list order: a whole arrangement in one compare.
QString resume(const QVector<Participant> &liste)
{
    QStringList morceaux;
    for (const Participant &p : liste) {
        // The first name is shown only when set, so records that share a name but differ in first
        // name stay distinct in the compare.
        const QString nom = p.Prenom.isEmpty() ? p.Nom : p.Nom + QLatin1Char('/') + p.Prenom;
        morceaux << QStringLiteral("%1:%2.%3").arg(nom).arg(p.Serie).arg(p.Position);
    }
    // An empty list joins to an empty string, which is what the "liste vide" rows expect.
    return morceaux.join(QLatin1Char(' '));
}

// n competitors named prefix01, prefix02... in series serie.
QVector<Participant> groupe(const QString &prefixe, int n, int serie, bool enVol)
{
    QVector<Participant> liste;
    for (int i = 1; i <= n; ++i)
        liste << participant(prefixe + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), serie, enVol);
    return liste;
}

// resume() of members premier..dernier of a groupe(), in one series from a given position.
QString attenduGroupe(const QString &prefixe, int premier, int dernier, int serie, int position = 1)
{
    QStringList morceaux;
    for (int i = premier; i <= dernier; ++i)
        morceaux << QStringLiteral("%1%2:%3.%4")
                        .arg(prefixe)
                        .arg(i, 2, 10, QLatin1Char('0'))
                        .arg(serie)
                        .arg(position++);
    return morceaux.join(QLatin1Char(' '));
}

Evaluation evaluation(const Participant &p, bool enVol)
{
    Evaluation e;
    e.Orvik = p.Orvik;
    e.Nom = p.Nom;
    e.EtatDeVol = enVol;
    return e;
}

QString joint(const QStringList &parties) { return parties.join(QLatin1Char(' ')); }
}  // namespace

// Registers the vector type so data columns can carry whole competitor lists.
Q_DECLARE_METATYPE(QVector<Participant>)

class TestPreparation : public QObject {
    Q_OBJECT
private slots:
    // Event 2 flown as A, B, C (flying) then D (landed), E, F (flying); the competitors
    // were registered in another order and with other series numbers.
    void preparationDeLEpreuve3()
    {
        QVector<Participant> participants;
        for (const char *nom : {"F", "D", "B", "E", "A", "C"})
            participants << participant(QString::fromLatin1(nom), 7);
        // Captures the vector by reference, so a lookup after reporterEpreuvePrecedente sees the
        // updated series and flying state; an unknown name yields a default record.
        auto parNom = [&](const char *nom) {
            for (const Participant &p : participants)
                if (p.Nom == QLatin1String(nom))
                    return p;
            return Participant();
        };
        // Series are indexed from zero here but reported from one, so series[0] becomes Serie 1
        // and series[1] becomes Serie 2.
        Epreuve epreuve2;
        epreuve2.series.resize(2);
        for (const char *nom : {"A", "B", "C"})
            epreuve2.series[0].evaluations << evaluation(parNom(nom), true);
        epreuve2.series[1].evaluations << evaluation(parNom("D"), false)
                                       << evaluation(parNom("E"), true)
                                       << evaluation(parNom("F"), true);

        reporterEpreuvePrecedente(epreuve2, participants);
        const QVector<Participant> preparation = listePreparee(participants);

        // The flying series keep their previous order, A B C then E F, and the landed D opens a
        // new series after them.
        QCOMPARE(resume(preparation), QStringLiteral("A:1.1 B:1.2 C:1.3 E:2.1 F:2.2 D:3.1"));
        // The report changes records in place without reordering them: registration order stays F
        // D B E A C and no position is assigned.
        QCOMPARE(resume(participants), QStringLiteral("F:2.0 D:2.0 B:1.0 E:2.0 A:1.0 C:1.0"));
        QVERIFY(!parNom("D").EtatDeVolPrecedent);
        QVERIFY(parNom("E").EtatDeVolPrecedent);
        // Every other field travels with the record.
        for (const Participant &p : preparation) {
            // Only Serie and Position may differ, so they are copied from the result before the
            // whole-record compare.
            Participant attendu = parNom(p.Nom.toLatin1().constData());
            attendu.Serie = p.Serie;
            attendu.Position = p.Position;
            QCOMPARE(p, attendu);
        }
    }

    void reportDesResultats_data()
    {
        QTest::addColumn<int>("orvik");
        QTest::addColumn<bool>("enVol");
        QTest::addColumn<int>("serie");
        // Previous event: series 1 = 11 (flying), 12 (landed); series 2 = 13 (landed).
        QTest::addRow("serie 1 en vol") << 11 << true << 1;
        QTest::addRow("serie 1 posé") << 12 << false << 1;
        QTest::addRow("serie 2 posé") << 13 << false << 2;
        // Orvik 14 appears in no series, so the record keeps series 6 and its flying state.
        QTest::addRow("absent inchangé") << 14 << true << 6;
    }
    void reportDesResultats()
    {
        QFETCH(int, orvik);
        QFETCH(bool, enVol);
        QFETCH(int, serie);
        Epreuve precedente;
        precedente.series.resize(2);
        Evaluation e;
        e.Orvik = 11;
        precedente.series[0].evaluations << e;
        e.Orvik = 12;
        e.EtatDeVol = false;
        precedente.series[0].evaluations << e;
        // The same Evaluation is reused, so 13 keeps the EtatDeVol false set for 12 and both are
        // landed.
        e.Orvik = 13;
        precedente.series[1].evaluations << e;

        Participant p = participant(QStringLiteral("X"), 6, true);
        p.Orvik = orvik;
        // A non-zero position must come out unchanged, which shows the report does not renumber
        // positions.
        p.Position = 4;
        QVector<Participant> participants{p};
        reporterEpreuvePrecedente(precedente, participants);

        Participant attendu = p;
        attendu.EtatDeVolPrecedent = enVol;
        attendu.Serie = serie;
        // The report neither adds nor removes records.
        QCOMPARE(participants.size(), 1);
        QCOMPARE(participants.at(0), attendu);
    }

    void reportSansEpreuveNiParticipants()
    {
        QVector<Participant> participants{participant(QStringLiteral("A"), 3, true)};
        const QVector<Participant> avant = participants;
        // A default Epreuve has no series, so nothing is reported.
        reporterEpreuvePrecedente(Epreuve(), participants);
        QCOMPARE(participants, avant);

        Epreuve epreuve;
        epreuve.series.resize(1);
        epreuve.series[0].evaluations << Evaluation();
        QVector<Participant> aucun;
        // An evaluation with no matching competitor adds no record to an empty list.
        reporterEpreuvePrecedente(epreuve, aucun);
        QVERIFY(aucun.isEmpty());
    }

    void ordreDePreparation_data()
    {
        QTest::addColumn<QVector<Participant>>("participants");
        QTest::addColumn<QString>("attendu");

        QTest::addRow("liste vide") << QVector<Participant>() << QString();

        // Still flying: one series kept whole, positions beyond ten included.
        QTest::addRow("douze en vol d'une serie")
            << groupe(QStringLiteral("V"), 12, 4, true) << attenduGroupe(QStringLiteral("V"), 1, 12, 1);

        // Flying competitors come first whatever their old number; the 23 landed then fill series
        // 2, 3 and 4 ten at a time, giving 10, 10 and 3.
        QTest::addRow("vingt-trois posés apres les volants")
            << (groupe(QStringLiteral("P"), 23, 1, false) + groupe(QStringLiteral("V"), 2, 2, true))
            << joint({attenduGroupe(QStringLiteral("V"), 1, 2, 1), attenduGroupe(QStringLiteral("P"), 1, 10, 2),
                      attenduGroupe(QStringLiteral("P"), 11, 20, 3), attenduGroupe(QStringLiteral("P"), 21, 23, 4)});

        // With no one flying, the landed start at series 1, and eleven split into 10 and 1.
        QTest::addRow("posés seulement") << groupe(QStringLiteral("P"), 11, 3, false)
                                         << joint({attenduGroupe(QStringLiteral("P"), 1, 10, 1),
                                                   attenduGroupe(QStringLiteral("P"), 11, 11, 2)});

        // Previous series 2 landed entirely: series 1 and 3 stay whole, even at eleven.
        QTest::addRow("serie precedente 2 toute posée")
            << (groupe(QStringLiteral("C"), 11, 3, true) + groupe(QStringLiteral("B"), 4, 2, false)
                + groupe(QStringLiteral("A"), 3, 1, true) + groupe(QStringLiteral("D"), 2, 1, false))
            << joint({attenduGroupe(QStringLiteral("A"), 1, 3, 1), attenduGroupe(QStringLiteral("C"), 1, 11, 2),
                      attenduGroupe(QStringLiteral("D"), 1, 2, 3), attenduGroupe(QStringLiteral("B"), 1, 4, 3, 3)});

        // Landed competitors are ordered by their old series before their names.
        QTest::addRow("posés par serie puis nom")
            << QVector<Participant>{participant("A", 2), participant("Z", 1), participant("M", 2, true),
                                    participant("B", 1, false, "y"), participant("B", 1, false, "x")}
            << QStringLiteral("M:1.1 B/x:2.1 B/y:2.2 Z:2.3 A:2.4");

        // Two flying series whose numbers differ only by the sort: each stays a series.
        QTest::addRow("volants de deux series")
            << QVector<Participant>{participant("A", 5, true), participant("B", 2, true),
                                    participant("C", 5, true), participant("D", 2, true)}
            << QStringLiteral("B:1.1 D:1.2 A:2.1 C:2.2");
    }
    void ordreDePreparation()
    {
        QFETCH(QVector<Participant>, participants);
        QFETCH(QString, attendu);
        // The copy lets the test show that listePreparee leaves its argument untouched.
        const QVector<Participant> avant = participants;
        const QVector<Participant> liste = listePreparee(participants);
        QCOMPARE(resume(liste), attendu);
        QCOMPARE(participants, avant);
    }

    void coupeEtTri_data()
    {
        QTest::addColumn<QVector<Participant>>("preparation");
        QTest::addColumn<QString>("attendu");

        QTest::addRow("liste vide") << QVector<Participant>() << QString();

        // Twelve in series 1 listed Z to K (not in name order): the first ten in list order
        // stay, the last two (L, K) open series 2 and every later series moves up by one.
        QVector<Participant> douze;
        // Under the cut, the first ten in list order stay in series 1 and are then sorted by name,
        // so Q to Z remain and L and K move; numbers are compacted, not shifted, which turns old
        // series 2 into 3 and leaves old series 4 as 4.
        for (const char *nom : {"Z", "Y", "X", "W", "V", "U", "T", "S", "R", "Q", "L", "K"})
            douze << participant(QString::fromLatin1(nom), 1, true);
        douze << participant("O", 2) << participant("N", 2) << participant("M", 4);
        QTest::addRow("douze coupés en dix et deux")
            << douze
            << QStringLiteral("Q:1.1 R:1.2 S:1.3 T:1.4 U:1.5 V:1.6 W:1.7 X:1.8 Y:1.9 Z:1.10 "
                              "K:2.1 L:2.2 N:3.1 O:3.2 M:4.1");

        QTest::addRow("vingt et un en dix, dix, un")
            << groupe(QStringLiteral("P"), 21, 3, false)
            << joint({attenduGroupe(QStringLiteral("P"), 1, 10, 1), attenduGroupe(QStringLiteral("P"), 11, 20, 2),
                      attenduGroupe(QStringLiteral("P"), 21, 21, 3)});

        // Gaps are closed, so series 1, 3 and 7 become 1, 2 and 3, and names are sorted within a
        // series, B before C.
        QTest::addRow("trous dans les numeros")
            << QVector<Participant>{participant("D", 1), participant("C", 3), participant("B", 3),
                                    participant("A", 7)}
            << QStringLiteral("D:1.1 B:2.1 C:2.2 A:3.1");

        // Exactly ten is not cut; only the series number changes, from 2 to 1.
        QTest::addRow("exactement dix") << groupe(QStringLiteral("P"), 10, 2, false)
                                        << attenduGroupe(QStringLiteral("P"), 1, 10, 1);
    }
    void coupeEtTri()
    {
        QFETCH(QVector<Participant>, preparation);
        QFETCH(QString, attendu);
        couperEtTrier(preparation);
        QCOMPARE(resume(preparation), attendu);
    }

    // The whole chain the operator goes through: fill, then cut.
    void douzeEnVolPuisCoupe()
    {
        QVector<Participant> liste =
            listePreparee(groupe(QStringLiteral("V"), 12, 1, true) + groupe(QStringLiteral("P"), 3, 2, false));
        QCOMPARE(resume(liste), joint({attenduGroupe(QStringLiteral("V"), 1, 12, 1),
                                       attenduGroupe(QStringLiteral("P"), 1, 3, 2)}));
        // The fill kept the twelve flying together; only this cut splits them into 10 and 2 and
        // pushes the landed to series 3.
        couperEtTrier(liste);
        QCOMPARE(resume(liste), joint({attenduGroupe(QStringLiteral("V"), 1, 10, 1),
                                       attenduGroupe(QStringLiteral("V"), 11, 12, 2),
                                       attenduGroupe(QStringLiteral("P"), 1, 3, 3)}));
    }

    void generation_data()
    {
        QTest::addColumn<QVector<Participant>>("preparation");
        QTest::addColumn<QString>("attendu");
        QTest::addRow("liste vide") << QVector<Participant>() << QString();
        // Series 2, 2, 5 and 9 compact to 1, 1, 2 and 3.
        QTest::addRow("series 2, 2, 5, 9")
            << QVector<Participant>{participant("A", 2), participant("B", 2), participant("C", 5),
                                    participant("D", 9)}
            << QStringLiteral("A:1.1 B:1.2 C:2.1 D:3.1");
        // Sorted by old series, then name, then first name: A/x before A/y before B, while A with
        // old series 5 comes after them.
        QTest::addRow("desordre et noms")
            << QVector<Participant>{participant("Z", 9), participant("B", 2), participant("A", 5),
                                    participant("A", 2, false, "y"), participant("A", 2, false, "x")}
            << QStringLiteral("A/x:1.1 A/y:1.2 B:1.3 A:2.1 Z:3.1");
        // Generation never cuts, so eleven stay in one series.
        QTest::addRow("plus de dix gardés")
            << groupe(QStringLiteral("P"), 11, 4, false) << attenduGroupe(QStringLiteral("P"), 1, 11, 1);
    }
    void generation()
    {
        QFETCH(QVector<Participant>, preparation);
        QFETCH(QString, attendu);
        trierEtRenumeroterPourGeneration(preparation);
        QCOMPARE(resume(preparation), attendu);
    }

    void textesDeLaPage_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("bouton");
        // Events are indexed from 0, so index 2 is event 3. Only indices 2 to 4 give a title and a
        // button, and the button names the index plus one.
        QTest::addRow("classement general") << -1 << "" << "";
        QTest::addRow("statique") << 0 << "" << "";
        QTest::addRow("baguettes") << 1 << "" << "";
        QTest::addRow("pylones") << 2 << "Pylônes" << "Générer l'épreuve 3";
        QTest::addRow("chasse") << 3 << "Chasse" << "Générer l'épreuve 4";
        QTest::addRow("limbo") << 4 << "Limbo" << "Générer l'épreuve 5";
        QTest::addRow("hors liste") << 5 << "" << "";
    }
    void textesDeLaPage()
    {
        QFETCH(int, epreuve);
        QFETCH(QString, titre);
        QFETCH(QString, bouton);
        QCOMPARE(titreEpreuvePreparee(epreuve), titre);
        QCOMPARE(texteBoutonGenerer(epreuve), bouton);
    }
};

ORVIK_TEST_MAIN_CORE(TestPreparation)
#include "test_preparation.moc"
