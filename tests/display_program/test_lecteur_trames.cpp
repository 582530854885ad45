// The display program's frame reader, fed with what the program's own frame builders write.
#include "commun/environnement_test.h"
#include "display_program/etat_direct.h"
#include "display_program/lecteur_trames.h"
#include "network/trames_udp.h"
#include "trames_abimees_test.h"

#include <QRandomGenerator>

using namespace LecteurTrames;

namespace {
// Sets only the identity fields; every other field keeps Evaluation's default, and coupe fills in
// the rest.
Evaluation evaluation(int orvik, const QString &nom, const QString &prenom, const QString &club)
{
    Evaluation ev;
    ev.Orvik = orvik;
    ev.Nom = nom;
    ev.Prenom = prenom;
    ev.Club = club;
    return ev;
}

// Events 1 to 5 with `series` series of `parSerie` competitors, numbered from 1, with points,
// flight marks and flight states that differ from one competitor to the next.
EtatCompetition coupe(int series, int parSerie)
{
    EtatCompetition e;
    // The loops below index events 0 to 4, so the list from epreuvesVides() must already hold at
    // least five events.
    e.epreuves = epreuvesVides();
    int orvik = 1;
    for (int s = 0; s < series; ++s)
        for (int k = 0; k < parSerie; ++k, ++orvik)
            for (int epreuve = 0; epreuve < 5; ++epreuve) {
                // Series are created on demand: each event gains series s when the first
                // competitor of that series is reached, so all five events end with the same
                // number of series holding the same competitors.
                if (e.epreuves[epreuve].series.size() <= s)
                    e.epreuves[epreuve].series.append(Serie());
                // The texts mix accents, angle brackets, an ampersand and double quotes, so every
                // round trip also checks that these characters survive. Clubs repeat every seven
                // competitors, since the club number is orvik % 7.
                Evaluation ev = evaluation(orvik, QStringLiteral("Nom%1 Élodie-Ç").arg(orvik),
                                           QStringLiteral("Prénom%1").arg(orvik),
                                           QStringLiteral("Club <%1> & \"Cie\"").arg(orvik % 7));
                // Points differ between events for the same competitor, and multiples of 13 lose
                // 5. For example, orvik 13 in epreuve index 2 gives (481 + 22) % 400 = 103, minus
                // 5, which is 98.
                ev.TotalPts = (orvik * 37 + epreuve * 11) % 400 - (orvik % 13 == 0 ? 5 : 0);
                // Each mark uses a different modulus, so neighbouring competitors differ in most
                // fields, and both values of each boolean occur.
                ev.Decollage = orvik % 3 == 0;
                ev.EtatDeVol = orvik % 5 != 0;
                ev.TouchAndGo = orvik % 4;
                ev.Baguettes = orvik % 6;
                ev.Pylones = orvik % 9;
                ev.Coupes = orvik % 2;
                ev.LimboEnVol = orvik % 8;
                ev.LimboEnLooping = orvik % 3;
                e.epreuves[epreuve].series[s].evaluations << ev;
            }
    // The first half of the series of epreuve index 2 are marked finished. With four series, that
    // is series 0 and 1, so the series frame carries both values of SerieTerminee.
    for (int s = 0; s < series / 2; ++s)
        e.epreuves[2].series[s].SerieTerminee = true;
    e.lieuCourse = QStringLiteral("Saint-Oriel-du-Lac");
    return e;
}

// Stores the address of e, so e must outlive the returned Entree. The two times are the fixed
// values that verifierSeries and verifierVol expect back.
TramesUdp::Entree entree(const EtatCompetition &e)
{
    TramesUdp::Entree x;
    x.competition = &e;
    x.ecoule = QStringLiteral("01:23");
    x.restant = QStringLiteral("03:37");
    return x;
}

QByteArray datagramme(const EtatCompetition &e, bool start = false, int pause = 0,
                      const QStringList &reponses = {})
{
    // Builds the datagram for the given state. Judges 0 and 1 are ticked, and any answers are
    // passed to seconde so they end up in the same datagram; allerRetourEpreuve1 checks that the
    // first answer leads the bytes.
    TramesUdp::Entree x = entree(e);
    x.startCoche = start;
    x.chronoEnPause = pause;
    x.jugesCoches[0] = x.jugesCoches[1] = true;
    // The reader takes bytes, so the built text is encoded as UTF-8 here, the same as when it is
    // sent.
    return TramesUdp::seconde(x, {}, reponses).trame.toUtf8();
}

// Builds the general ranking from the competitors of event index 0 and their points in that event,
// ordered from most points to fewest. It appends to classementGeneral without clearing it, so each
// test calls it once on a fresh state.
void classer(EtatCompetition &e)
{
    for (const Serie &s : e.epreuves[0].series)
        for (const Evaluation &ev : s.evaluations) {
            ClassementGeneral c;
            c.Orvik = ev.Orvik;
            c.TotalPts = ev.TotalPts;
            c.Nom = ev.Nom;
            c.Prenom = ev.Prenom;
            e.classementGeneral << c;
        }
    // std::sort is not stable, so tied competitors can come out in any order. verifierCoupe
    // compares against this same vector, which only needs the reader to keep the order in which
    // rows were sent.
    std::sort(e.classementGeneral.begin(), e.classementGeneral.end(),
              [](const ClassementGeneral &a, const ClassementGeneral &b) { return a.TotalPts > b.TotalPts; });
    for (int i = 0; i < e.classementGeneral.size(); ++i) {
        int rang = i + 1;
        bool suite = false;
        // Walks back over the earlier rows with the same points, so rang ends at the 1-based place
        // of the first of the group. For scores 300, 250 and 250: i=1 stops at once and gets "2";
        // i=2 steps back once and gets "2 ex aequo". The first row of a tie therefore carries no
        // suffix.
        for (int j = i; j > 0 && e.classementGeneral[j - 1].TotalPts == e.classementGeneral[i].TotalPts; --j) {
            rang = j;
            suite = true;
        }
        e.classementGeneral[i].Classement = QString::number(rang) + (suite ? QStringLiteral(" ex aequo") : QString());
    }
}

// The series frame's content against the state it was built from.
void verifierSeries(const TrameSeries &t, const EtatCompetition &e)
{
    // The series frame lists every series of the current event, numbered from 0. Each competitor
    // is compared field by field, with points and flight state only, not the flight marks.
    QVERIFY(t.presente);
    QCOMPARE(t.epreuve, e.epreuveCourante);
    QCOMPARE(t.serieCourante, e.serieCourante);
    QCOMPARE(t.decollage, e.decollageDonne);
    QCOMPARE(t.ecoule, QStringLiteral("01:23"));
    QCOMPARE(t.restant, QStringLiteral("03:37"));
    const QVector<Serie> &series = e.epreuves.at(e.epreuveCourante).series;
    QCOMPARE(t.series.size(), series.size());
    for (int s = 0; s < series.size(); ++s) {
        const SerieLue &lue = t.series.at(s);
        QCOMPARE(lue.numero, s);
        QCOMPARE(lue.terminee, series.at(s).SerieTerminee);
        QCOMPARE(lue.competiteurs.size(), series.at(s).evaluations.size());
        for (int k = 0; k < lue.competiteurs.size(); ++k) {
            const CompetiteurSerie &c = lue.competiteurs.at(k);
            const Evaluation &ev = series.at(s).evaluations.at(k);
            QCOMPARE(c.orvik, ev.Orvik);
            QCOMPARE(c.nom, ev.Nom);
            QCOMPARE(c.prenom, ev.Prenom);
            QCOMPARE(c.club, ev.Club);
            QCOMPARE(c.totalPts, ev.TotalPts);
            QCOMPARE(c.etatDeVol, ev.EtatDeVol);
        }
    }
}

// The flight frame covers only the current series and numbers it from 1 (serieCourante + 1), while
// the series frame numbers series from 0. It also carries every flight mark, the pause state and
// the start flag.
void verifierVol(const TrameEpreuve &t, const EtatCompetition &e, bool start, int pause)
{
    QVERIFY(t.presente);
    QCOMPARE(t.epreuve, e.epreuveCourante);
    QCOMPARE(t.serie, e.serieCourante + 1);
    QCOMPARE(t.chronoEnPause, pause);
    QCOMPARE(t.start, start);
    QCOMPARE(t.ecoule, QStringLiteral("01:23"));
    QCOMPARE(t.restant, QStringLiteral("03:37"));
    const QVector<Evaluation> &evs = e.epreuves.at(e.epreuveCourante).series.at(e.serieCourante).evaluations;
    QCOMPARE(t.competiteurs.size(), evs.size());
    for (int k = 0; k < evs.size(); ++k) {
        const CompetiteurVol &c = t.competiteurs.at(k);
        const Evaluation &ev = evs.at(k);
        QCOMPARE(c.nom, ev.Nom);
        QCOMPARE(c.prenom, ev.Prenom);
        QCOMPARE(c.orvik, ev.Orvik);
        QCOMPARE(c.totalPts, ev.TotalPts);
        QCOMPARE(c.decollage, ev.Decollage);
        QCOMPARE(c.touchAndGo, ev.TouchAndGo);
        QCOMPARE(c.baguettes, ev.Baguettes);
        QCOMPARE(c.pylones, ev.Pylones);
        QCOMPARE(c.coupes, ev.Coupes);
        QCOMPARE(c.limboEnVol, ev.LimboEnVol);
        QCOMPARE(c.limboEnLooping, ev.LimboEnLooping);
    }
}

// Rows are compared by position, so the reader must return the ranking rows in the order they were
// sent, with the ranking text exactly as it was sent.
void verifierCoupe(const TrameCoupe &t, const EtatCompetition &e)
{
    QVERIFY(t.presente);
    QCOMPARE(t.lieu, e.lieuCourse);
    QCOMPARE(t.lignes.size(), e.classementGeneral.size());
    for (int i = 0; i < t.lignes.size(); ++i) {
        const LigneCoupe &l = t.lignes.at(i);
        const ClassementGeneral &c = e.classementGeneral.at(i);
        QCOMPARE(l.orvik, c.Orvik);
        QCOMPARE(l.totalPts, c.TotalPts);
        QCOMPARE(l.classement, c.Classement);
        QCOMPARE(l.nom, c.Nom);
        QCOMPARE(l.prenom, c.Prenom);
    }
}

}  // namespace

// Qt data-driven tests: each slot ending in _data fills the rows that the slot of the same name
// fetches with QFETCH.
class TestLecteurTrames : public QObject {
    Q_OBJECT

private slots:
    void allerRetourEpreuveDeVol_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("pause");
        QTest::addColumn<bool>("decollage");
        // The epreuve and serie columns are 0-based indexes into coupe(4, 3), so serie stays
        // between 0 and 3. The pause values 0, 1 and 2 are carried through as plain integers.
        QTest::addRow("épreuve 2, première série, prête") << 1 << 0 << false << 0 << false;
        QTest::addRow("épreuve 3, série en vol") << 2 << 2 << true << 0 << true;
        QTest::addRow("épreuve 4, en pause") << 3 << 3 << false << 1 << true;
        QTest::addRow("épreuve 5, dernière série finie au temps") << 4 << 3 << false << 2 << false;
    }
    void allerRetourEpreuveDeVol()
    {
        QFETCH(int, epreuve);
        QFETCH(int, serie);
        QFETCH(bool, start);
        QFETCH(int, pause);
        QFETCH(bool, decollage);
        EtatCompetition e = coupe(4, 3);
        e.epreuveCourante = epreuve;
        e.serieCourante = serie;
        e.decollageDonne = decollage;
        const Datagramme d = lire(datagramme(e, start, pause));
        QVERIFY2(d.refus.isEmpty(), qPrintable(d.refus));
        verifierVol(d.epreuve, e, start, pause);
        verifierSeries(d.series, e);
        // With an event selected, the datagram carries the flight and series frames but no cup
        // frame.
        QVERIFY(!d.coupe.presente);
        QVERIFY(d.utile());
    }

    void allerRetourEpreuve1_data()
    {
        QTest::addColumn<QStringList>("reponses");
        QTest::addRow("listes des juges") << QStringList{};
        QTest::addRow("réponse collée à la trame des séries") << QStringList{QStringLiteral("NOTATIONS_ACQ_3")};
        QTest::addRow("réponse à la série 12") << QStringList{QStringLiteral("NOTATIONS_ACQ_12")};
    }
    void allerRetourEpreuve1()
    {
        QFETCH(QStringList, reponses);
        EtatCompetition e = coupe(4, 3);
        e.epreuveCourante = 0;
        e.serieCourante = 1;
        const QByteArray octets = datagramme(e, false, 0, reponses);
        // Without answers, the datagram opens with the event-1 tag and its series field. With
        // answers, the first answer comes first, followed directly by the series tag, with no
        // separator between them.
        QVERIFY(octets.startsWith(reponses.isEmpty() ? QByteArray("<EPREUVE1>;<1>;") : reponses.first().toUtf8() + "<SERIES>;"));
        const Datagramme d = lire(octets);
        QVERIFY2(d.refus.isEmpty(), qPrintable(d.refus));
        // Event index 0 produces no flight frame, only the series frame. pointVirguleDansUnTexte
        // relies on this when it checks the flight frame only for epreuve > 0.
        QVERIFY(!d.epreuve.presente);
        verifierSeries(d.series, e);
    }

    void allerRetourCoupe()
    {
        EtatCompetition e = coupe(4, 3);
        // Both indexes at -1 select the cup view, which carries the general ranking instead of
        // flight and series frames.
        e.epreuveCourante = -1;
        e.serieCourante = -1;
        classer(e);
        // Forces a tie between the first two rows after ranking and sets the label by hand. The
        // reader must return the "ex aequo" text as it was sent, not recompute it.
        e.classementGeneral[1].TotalPts = e.classementGeneral[0].TotalPts;
        e.classementGeneral[1].Classement = QStringLiteral("1 ex aequo");
        const Datagramme d = lire(datagramme(e));
        QVERIFY2(d.refus.isEmpty(), qPrintable(d.refus));
        verifierCoupe(d.coupe, e);
        QVERIFY(!d.series.presente);
        QCOMPARE(d.coupe.lignes.at(1).classement, QStringLiteral("1 ex aequo"));
    }

    // 50 series of 10: the whole event in one datagram, within what one UDP datagram carries.
    void coupeDe500()
    {
        EtatCompetition e = coupe(50, 10);
        e.epreuveCourante = 3;
        e.serieCourante = 27;
        const QByteArray vol = datagramme(e, true);
        // 65507 bytes is the largest payload of one UDP datagram over IPv4 (65535, less 8 bytes of
        // UDP header and 20 of IP header).
        QVERIFY2(vol.size() < 65507, qPrintable(QString::number(vol.size())));
        Datagramme d = lire(vol);
        QVERIFY2(d.refus.isEmpty(), qPrintable(d.refus));
        verifierVol(d.epreuve, e, true, 0);
        verifierSeries(d.series, e);
        int competiteurs = 0;
        for (const SerieLue &s : d.series.series)
            competiteurs += s.competiteurs.size();
        // 50 series of 10 make 500 competitors, all of whom must come back in the series frame.
        QCOMPARE(competiteurs, 500);

        // The same 500-competitor state is switched to the cup view, so the ranking holds 500
        // rows.
        e.epreuveCourante = -1;
        e.serieCourante = -1;
        classer(e);
        d = lire(datagramme(e));
        QVERIFY2(d.refus.isEmpty(), qPrintable(d.refus));
        QCOMPARE(d.coupe.lignes.size(), 500);
        verifierCoupe(d.coupe, e);
    }

    // The builders send a text's ";" as ",": the competitor, row or venue holding one reads
    // whole, with "," in its place, and every other one reads as it was sent.
    void pointVirguleDansUnTexte_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<int>("serie");
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("texte");
        QTest::addRow("nom, milieu d'une série") << 2 << "Nom" << 1 << 1 << "Dupont;Durand";
        QTest::addRow("prénom, premier de la première série") << 2 << "Prenom" << 0 << 0 << "Jean;Paul";
        QTest::addRow("club, dernier de la dernière série") << 2 << "Club" << 3 << 2 << "A;B;C";
        QTest::addRow("club fait d'un seul ;") << 1 << "Club" << 2 << 0 << ";";
        QTest::addRow("nom qui ressemble à des champs") << 4 << "Nom" << 2 << 1 << "12;1;0";
        QTest::addRow("nom en épreuve 1") << 0 << "Nom" << 1 << 2 << "Le;Gall";
        QTest::addRow("club Club;Virgule") << 3 << "Club" << 0 << 1 << "Club;Virgule";
    }
    void pointVirguleDansUnTexte()
    {
        QFETCH(int, epreuve);
        QFETCH(QString, champ);
        QFETCH(int, serie);
        QFETCH(int, rang);
        QFETCH(QString, texte);
        EtatCompetition e = coupe(4, 3);
        e.epreuveCourante = epreuve;
        e.serieCourante = serie;
        // casse refers into the state and modifie to one of its fields. The datagram is built with
        // the ";" text, then the same field is edited to hold "," so the verifiers compare against
        // what the reader should give back.
        Evaluation &casse = e.epreuves[epreuve].series[serie].evaluations[rang];
        QString &modifie = champ == QLatin1String("Nom") ? casse.Nom : champ == QLatin1String("Prenom") ? casse.Prenom : casse.Club;
        modifie = texte;
        const Datagramme d = lire(datagramme(e, true));
        QVERIFY2(d.refus.isEmpty(), qPrintable(d.refus));
        modifie.replace(QLatin1Char(';'), QLatin1Char(','));
        verifierSeries(d.series, e);
        if (epreuve > 0)
            verifierVol(d.epreuve, e, true, 0);
    }

    void pointVirguleDansLaCoupe_data()
    {
        QTest::addColumn<QString>("lieu");
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("prenom");
        // A rank of -1 changes only the venue. Rank 11 is the last of the twelve rows made by
        // coupe(4, 3).
        QTest::addRow("lieu") << "Terrain;Nord;" << -1 << "" << "";
        QTest::addRow("nom du premier") << "Lac" << 0 << "Le;Gall" << "";
        QTest::addRow("prénom du dernier") << "Lac" << 11 << "" << "Anne;Marie";
        QTest::addRow("nom du milieu qui ressemble à un classement") << "Lac" << 5 << "3;4 ex aequo;X" << "";
    }
    void pointVirguleDansLaCoupe()
    {
        QFETCH(QString, lieu);
        QFETCH(int, rang);
        QFETCH(QString, nom);
        QFETCH(QString, prenom);
        EtatCompetition e = coupe(4, 3);
        e.epreuveCourante = -1;
        e.serieCourante = -1;
        e.lieuCourse = lieu;
        classer(e);
        if (rang >= 0) {
            if (!nom.isEmpty())
                e.classementGeneral[rang].Nom = nom;
            if (!prenom.isEmpty())
                e.classementGeneral[rang].Prenom = prenom;
        }
        const Datagramme d = lire(datagramme(e));
        QVERIFY2(d.refus.isEmpty(), qPrintable(d.refus));
        // The replacement runs on every row and on the venue. Generated texts hold no ";", so only
        // the altered field actually changes.
        e.lieuCourse.replace(QLatin1Char(';'), QLatin1Char(','));
        for (ClassementGeneral &c : e.classementGeneral) {
            c.Nom.replace(QLatin1Char(';'), QLatin1Char(','));
            c.Prenom.replace(QLatin1Char(';'), QLatin1Char(','));
        }
        verifierCoupe(d.coupe, e);
    }

    // Fields are read by their place, not by their look: a name that reads as a tag is a name,
    // but where a name could end the flight frame's records the datagram is refused, not misread.
    void nomQuiSeLitCommeUneBalise_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("lu");
        // Only the flight-frame case is refused. There, a name equal to the closing tag could end
        // the records early, whereas in the other frames the name is read by its position.
        QTest::addRow("</SERIES> en épreuve 1") << 0 << "</SERIES>" << true;
        QTest::addRow("</1> en épreuve 1") << 0 << "</1>" << true;
        QTest::addRow("</EPREUVE1> en épreuve 1") << 0 << "</EPREUVE1>" << true;
        QTest::addRow("</COUPE> au classement") << -1 << "</COUPE>" << true;
        QTest::addRow("</EPREUVE> en vol") << 2 << "</EPREUVE>" << false;
    }
    void nomQuiSeLitCommeUneBalise()
    {
        QFETCH(int, epreuve);
        QFETCH(QString, nom);
        QFETCH(bool, lu);
        EtatCompetition e = coupe(4, 3);
        e.epreuveCourante = epreuve;
        // Series 1 is the one whose first competitor gets the name below. The cup view needs -1
        // for both indexes.
        e.serieCourante = epreuve < 0 ? -1 : 1;
        if (epreuve < 0) {
            classer(e);
            e.classementGeneral[2].Nom = nom;
        } else {
            e.epreuves[epreuve].series[1].evaluations[0].Nom = nom;
        }
        const Datagramme d = lire(datagramme(e, true));
        QCOMPARE(d.utile(), lu);
        // A refused datagram has no content to check.
        if (!lu)
            return;
        if (epreuve < 0)
            verifierCoupe(d.coupe, e);
        else
            verifierSeries(d.series, e);
    }

    // A datagram that does not read whole gives nothing, and the state shown stays the last good
    // one: the same JSON, received at the same time, from a flight state or a cup state alike.
    void trameAbimeeNeChangeRien_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // Builds three valid datagrams (flight, event 1 and cup) and checks that each is accepted
        // before tramesAbimees derives the damaged variants from them.
        EtatCompetition e = coupe(4, 3);
        e.epreuveCourante = 2;
        e.serieCourante = 1;
        const QByteArray vol = datagramme(e, true);
        e.epreuveCourante = 0;
        e.serieCourante = 0;
        const QByteArray epreuve1 = datagramme(e);
        e.epreuveCourante = e.serieCourante = -1;
        classer(e);
        const QByteArray cup = datagramme(e);
        for (const QByteArray &bon : {vol, epreuve1, cup})
            QVERIFY2(lire(bon).utile(), qPrintable(lire(bon).refus));
        for (const TrameAbimee &t : tramesAbimees(vol, epreuve1, cup))
            QTest::addRow("%s", qPrintable(t.nom)) << t.octets;
    }
    void trameAbimeeNeChangeRien()
    {
        QFETCH(QByteArray, octets);
        const Datagramme d = lire(octets);
        QVERIFY(!d.utile());
        QVERIFY(!d.refus.isEmpty());
        // A refused datagram must carry none of its three frames, not even the ones that read
        // correctly.
        QVERIFY(!d.series.presente && !d.epreuve.presente && !d.coupe.presente);
        EtatCompetition e = coupe(4, 3);
        e.epreuveCourante = 3;
        e.serieCourante = 2;
        const QByteArray vol = datagramme(e, true, 1);
        e.epreuveCourante = e.serieCourante = -1;
        classer(e);
        // For a flight state and a cup state alike: a good datagram applied at time 1000, then the
        // damaged one at 2000. The JSON, the reception time and the count of 1 accepted datagram
        // must all stay as they were.
        for (const QByteArray &bon : {vol, datagramme(e)}) {
            EtatDirect etat;
            QVERIFY(etat.appliquer(lire(bon), 1000));
            const QByteArray avant = etat.json();
            QVERIFY(!etat.appliquer(d, 2000));
            QCOMPARE(etat.json(), avant);
            QCOMPARE(etat.recuMs(), qint64(1000));
            QCOMPARE(etat.numero(), quint64(1));
        }
    }

    // Cut anywhere, or with bytes changed at random: the reader never reads past the datagram,
    // takes no part of a cut one, and a changed one it still takes has the shape it was sent with.
    void datagrammesAbimes()
    {
        EtatCompetition e = coupe(3, 4);
        e.epreuveCourante = 2;
        e.serieCourante = 1;
        const QByteArray entier = datagramme(e, true);
        // Every proper prefix, from the empty one up, must be refused.
        for (int n = 0; n < entier.size(); ++n)
            QVERIFY2(!lire(entier.left(n)).utile(), qPrintable(QString::number(n)));
        QVERIFY(lire(entier).utile());
        // A fixed seed makes the 2000 trials the same on every run.
        QRandomGenerator hasard(20261215);
        int refuses = 0;
        for (int essai = 0; essai < 2000; ++essai) {
            QByteArray abime = entier;
            // Changes 1 to 4 bytes per trial, since bounded(4) returns 0 to 3. A changed byte may
            // receive its old value, so some trials leave the datagram as it was.
            const int changes = 1 + int(hasard.bounded(4));
            for (int k = 0; k < changes; ++k)
                abime[int(hasard.bounded(abime.size()))] = char(hasard.bounded(256));
            const Datagramme d = lire(abime);
            if (!d.utile()) {
                ++refuses;
                continue;
            }
            // An accepted damaged datagram must keep the shape it was sent with, from coupe(3, 4):
            // three series of four, and four competitors in the flight frame.
            QCOMPARE(d.series.series.size(), 3);
            for (const SerieLue &s : d.series.series)
                QCOMPARE(s.competiteurs.size(), 4);
            QCOMPARE(d.epreuve.competiteurs.size(), 4);
        }
        // At least one trial must have been refused, so the loop did exercise the refusal path.
        QVERIFY(refuses > 0);
        // Hand-written inputs: empty, a lone separator, unmatched or repeated tags, an unknown
        // word, and frames with nothing inside. Each one must be refused with a reason.
        for (const QByteArray &brut : {QByteArray(), QByteArray(";"), QByteArray("<SERIES>;"), QByteArray("</SERIES>;"),
                                       QByteArray("<COUPE>;"), QByteArray("<COUPE>;</COUPE>;"),
                                       QByteArray("<SERIES>;<SERIES>;</SERIES>;"), QByteArray("TABLETTE;"),
                                       QByteArray("<EPREUVE>;</EPREUVE>;<SERIES>;1;0;0;a;b;</SERIES>;")}) {
            const Datagramme d = lire(brut);
            QVERIFY(!d.utile());
            QVERIFY(!d.refus.isEmpty());
        }
    }

    void classements_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("valide");
        // estClassement accepts a number alone or a number followed by exactly " ex aequo". Empty
        // text, a name, or a doubled space are rejected.
        QTest::addRow("rang") << "12" << true;
        QTest::addRow("ex aequo") << "3 ex aequo" << true;
        QTest::addRow("vide") << "" << false;
        QTest::addRow("texte") << "Dupont" << false;
        QTest::addRow("espace de trop") << "3  ex aequo" << false;
    }
    void classements()
    {
        QFETCH(QString, texte);
        QFETCH(bool, valide);
        QCOMPARE(estClassement(texte), valide);
    }
};

ORVIK_TEST_MAIN_CORE(TestLecteurTrames)
#include "test_lecteur_trames.moc"
