// The tablets' frames and their interpreter, without a socket: exact bytes both ways.
#include "commun/environnement_test.h"
#include "commun/horloge_manuelle.h"
#include "network/interpreteur_udp.h"
#include "network/trames_udp.h"

#include <limits>

using InterpreteurUdp::Chrono;
// Registered so Chrono can be a QTest data column and be read back with QFETCH in interpreter().
Q_DECLARE_METATYPE(Chrono)

namespace {
// Only the number, the two names and the club are set; every other field keeps its default, which
// is what the expected frames below print (total 0, for instance). fromUtf8 keeps the accented
// literals exact for byte comparisons.
Evaluation evaluation(int orvik, const char *nom, const char *prenom, const char *club = "Club")
{
    Evaluation ev;
    ev.Orvik = orvik;
    ev.Nom = QString::fromUtf8(nom);
    ev.Prenom = QString::fromUtf8(prenom);
    ev.Club = QString::fromUtf8(club);
    return ev;
}

// Five events; event 1 and event 3 with 4 series of 3 competitors (numbers s*10+1..s*10+3),
// series index 2 of event 1 holding competitor 17 last.
EtatCompetition coupe()
{
    EtatCompetition e;
    e.epreuves = epreuvesVides();
    // Only indices 0 and 2 (events 1 and 3) get series; index 1 stays without any, which the
    // "épreuve 2 sans série" row relies on.
    for (int epreuve : {0, 2})
        for (int s = 0; s < 4; ++s) {
            Serie serie;
            // Series s holds s*10+1..s*10+3: series 0 is 1, 2, 3 and series 2 is 21, 22, 23.
            serie.evaluations << evaluation(s * 10 + 1, "Arnaud", "Zoé") << evaluation(s * 10 + 2, "Bazin", "Léa")
                              << evaluation(s * 10 + 3, "Colin", "Émile");
            e.epreuves[epreuve].series << serie;
        }
    // This applies to event 1 only, so its series 2 reads 21, 22, 17. Marks frames naming 17 from
    // judge 2 land there, while event 3 keeps 23.
    e.epreuves[0].series[2].evaluations[2].Orvik = 17;
    // Event 1 and its series 0 are current unless a test changes them.
    e.epreuveCourante = 0;
    e.serieCourante = 0;
    // Only the COUPE frame copies this place name.
    e.lieuCourse = QStringLiteral("Saint-Oriel-du-Lac");
    return e;
}

// The input stores the address of e, so the caller's state must outlive the returned value. The
// two chrono texts are fixed so that expected headers can quote them.
TramesUdp::Entree entree(const EtatCompetition &e)
{
    TramesUdp::Entree x;
    x.competition = &e;
    x.ecoule = QStringLiteral("01:23");
    x.restant = QStringLiteral("03:37");
    return x;
}

// Renders the SERIES block independently of TramesUdp. The header is current event, current
// series, take-off flag, elapsed and remaining time. Then, for each series of the current event,
// there is a block with its 0-based index, the event and a finished flag, plus six fields per
// competitor. For coupe() it starts "<SERIES>;0;0;0;01:23;03:37;<0>;0;0;1;Arnaud;Zoé;Club;0;1;".
// It needs a valid current event because of at().
QString seriesAttendues(const EtatCompetition &e, const QString &ecoule, const QString &restant)
{
    // Written out field by field, apart from the builder.
    QString t = QStringLiteral("<SERIES>;%1;%2;%3;%4;%5;")
                    .arg(e.epreuveCourante)
                    .arg(e.serieCourante)
                    .arg(e.decollageDonne ? 1 : 0)
                    .arg(ecoule, restant);
    // Only the current event's series are listed; callers use event index 0 or 2.
    const QVector<Serie> &series = e.epreuves.at(e.epreuveCourante).series;
    for (int s = 0; s < series.size(); ++s) {
        // The series index here is 0-based, unlike the 1-based labels of the EPREUVE1 judge lists.
        t += QStringLiteral("<%1>;%2;%3;").arg(s).arg(e.epreuveCourante).arg(series[s].SerieTerminee ? 1 : 0);
        for (const Evaluation &ev : series[s].evaluations)
            t += QStringLiteral("%1;%2;%3;%4;%5;%6;")
                     .arg(ev.Orvik)
                     .arg(ev.Nom, ev.Prenom, ev.Club)
                     .arg(ev.TotalPts)
                     .arg(ev.EtatDeVol ? 1 : 0);
        // The closing tag repeats the same 0-based index.
        t += QStringLiteral("</%1>;").arg(s);
    }
    return t + QStringLiteral("</SERIES>;");
}

// Builds a raw marks datagram as a tablet would send it. For example, notation(2,
// {entreeNotes("17", 20, 1)}) gives "<NOTATION_2>;17;Nom;Prénom;20;" followed by eleven "1;" and
// then "</NOTATION>;". Passing fin = false drops the closing tag.
QByteArray notation(int juge, const QList<QStringList> &entrees, bool fin = true)
{
    QByteArray t = "<NOTATION_" + QByteArray::number(juge) + ">;";
    for (const QStringList &entree : entrees)
        for (const QString &champ : entree)
            t += champ.toUtf8() + ';';
    // Leaving out the closing tag is how rows build incomplete frames.
    if (fin)
        t += "</NOTATION>;";
    return t;
}

// Builds one competitor's 15 fields: number, two fixed names, total and eleven equal criteria.
// Index 4 is the first criterion and index 14 the eleventh, which notesEnregistrees overwrites.
QStringList entreeNotes(const QString &orvik, int total, int critere)
{
    QStringList champs{orvik, QStringLiteral("Nom"), QStringLiteral("Prénom"), QString::number(total)};
    for (int k = 0; k < 11; ++k)
        champs << QString::number(critere);
    return champs;
}
}  // namespace

// Qt Test cases. The builder's output is compared text for text with expected frames, and raw
// datagrams are fed to InterpreteurUdp::interpreter against an EtatCompetition and an EtatReseau,
// with no socket involved.
class TestTramesUdp : public QObject {
    Q_OBJECT

private slots:
    // With judges 0 and 2 ticked, event 1 sends lists labelled <1> and <3>. Each list holds
    // number, name and first name, with no club, for that series. Series 2 ends with 17 from
    // coupe().
    void epreuve1JugesEnAttente()
    {
        EtatCompetition e = coupe();
        TramesUdp::Entree x = entree(e);
        // Judge index and series index are the same number: judge 2 gets series 2.
        x.jugesCoches[0] = x.jugesCoches[2] = true;
        // There are no acknowledged judges and no queued answers, so the judge lists go out.
        const TramesUdp::Seconde s = TramesUdp::secondeEpreuve1(x, {}, {});
        const QString attendu = QStringLiteral("<EPREUVE1>;"
                                               "<1>;1;Arnaud;Zoé;2;Bazin;Léa;3;Colin;Émile;</1>;"
                                               "<3>;21;Arnaud;Zoé;22;Bazin;Léa;17;Colin;Émile;</3>;"
                                               "</EPREUVE1>;")
                                + seriesAttendues(e, x.ecoule, x.restant);
        QCOMPARE(s.trame.toUtf8(), attendu.toUtf8());
        // jugesEnvoyes names the judges that received a list, in index order.
        QCOMPARE(s.jugesEnvoyes, (QList<int>{0, 2}));
        QVERIFY(s.reponse.isEmpty());
        // These fixed literals check the helper as well, so a change made to both the builder and
        // seriesAttendues would still fail here.
        QVERIFY(s.trame.startsWith(QStringLiteral("<EPREUVE1>;<1>;1;Arnaud;Zoé;2;Bazin;Léa;3;Colin;Émile;</1>;<3>;")));
        QVERIFY(s.trame.contains(QStringLiteral("</EPREUVE1>;<SERIES>;0;0;0;01:23;03:37;<0>;0;0;1;Arnaud;Zoé;Club;0;1;")));
    }

    // Columns: judges ticked, judges already acknowledged, and the judges expected to receive a
    // list.
    void epreuve1ListesFiltrees_data()
    {
        QTest::addColumn<QList<int>>("coches");
        QTest::addColumn<QList<int>>("acquittees");
        QTest::addColumn<QList<int>>("envoyes");
        QTest::addRow("aucun juge coché") << QList<int>{} << QList<int>{} << QList<int>{};
        // An acknowledged judge is skipped while the judges after it are still sent.
        QTest::addRow("juge acquitté omis") << QList<int>{0, 1, 3} << QList<int>{1} << QList<int>{0, 3};
        // Ticks go into an array, so the row's order does not matter. Judges are walked as 1, 2,
        // 4, and since event 1 has only series 0..3, the walk stops at 4.
        QTest::addRow("au-delà des séries, la liste s'arrête") << QList<int>{1, 4, 2} << QList<int>{}
                                                               << QList<int>{1, 2};
        // The first ticked judge already has no series, so no list is sent at all.
        QTest::addRow("premier hors des séries") << QList<int>{5, 9} << QList<int>{} << QList<int>{};
    }
    void epreuve1ListesFiltrees()
    {
        QFETCH(QList<int>, coches);
        QFETCH(QList<int>, acquittees);
        QFETCH(QList<int>, envoyes);
        EtatCompetition e = coupe();
        TramesUdp::Entree x = entree(e);
        for (int j : coches)
            x.jugesCoches[size_t(j)] = true;
        const TramesUdp::Seconde s = TramesUdp::secondeEpreuve1(x, acquittees, {});
        QCOMPARE(s.jugesEnvoyes, envoyes);
        QString listes;
        // The expected lists are rebuilt here with 1-based labels and three fields per competitor.
        for (int j : envoyes) {
            listes += QStringLiteral("<%1>;").arg(j + 1);
            for (const Evaluation &ev : e.epreuves[0].series[j].evaluations)
                listes += QStringLiteral("%1;%2;%3;").arg(ev.Orvik).arg(ev.Nom, ev.Prenom);
            listes += QStringLiteral("</%1>;").arg(j + 1);
        }
        QCOMPARE(s.trame, QStringLiteral("<EPREUVE1>;") + listes + QStringLiteral("</EPREUVE1>;")
                              + seriesAttendues(e, x.ecoule, x.restant));
    }

    // A queued answer replaces the whole EPREUVE1 block even though a judge is ticked. Only one
    // answer is taken per frame, although three are queued.
    void reponsesALaPlaceDesListes()
    {
        EtatCompetition e = coupe();
        // Marking series 2 finished is what makes "<2>;0;1;" appear in the SERIES block.
        e.epreuves[0].series[2].SerieTerminee = true;
        TramesUdp::Entree x = entree(e);
        x.jugesCoches[0] = true;
        const QStringList file{QStringLiteral("NOTATIONS_ACQ_3"), QStringLiteral("NOTATIONS_ACQ_3"),
                               QStringLiteral("NOTATIONS_ACQ_3")};
        const TramesUdp::Seconde s = TramesUdp::secondeEpreuve1(x, {}, file);
        // The answer is followed directly by <SERIES>, with no separator between them.
        QCOMPARE(s.trame, QStringLiteral("NOTATIONS_ACQ_3") + seriesAttendues(e, x.ecoule, x.restant));
        QVERIFY(s.trame.startsWith(QStringLiteral("NOTATIONS_ACQ_3<SERIES>;0;0;0;")));
        QVERIFY(s.trame.contains(QStringLiteral("<2>;0;1;")));
        QCOMPARE(s.reponse, QStringLiteral("NOTATIONS_ACQ_3"));
        QVERIFY(s.jugesEnvoyes.isEmpty());
    }

    // Each row leaves no current series. Event -1 selects the general ranking, which coupe()
    // leaves empty.
    void sansSerieCouranteRienNePart_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("serie");
        QTest::addColumn<bool>("reponses");
        QTest::addRow("épreuve 1, réponses en attente") << 0 << -1 << true;
        QTest::addRow("épreuve 1") << 0 << -1 << false;
        QTest::addRow("épreuve 3") << 2 << -1 << false;
        // Index 4 is past event 3's four series.
        QTest::addRow("épreuve 3, série au-delà") << 2 << 4 << false;
        // Event 2 (index 1) has no series, so series 0 does not exist there.
        QTest::addRow("épreuve 2 sans série") << 1 << 0 << false;
        // With the general ranking empty, nothing is sent whatever series is chosen.
        QTest::addRow("série choisie sous le classement général") << -1 << 0 << false;
        QTest::addRow("classement général vide") << -1 << -1 << false;
    }
    void sansSerieCouranteRienNePart()
    {
        QFETCH(int, epreuve);
        QFETCH(int, serie);
        QFETCH(bool, reponses);
        EtatCompetition e = coupe();
        e.epreuveCourante = epreuve;
        e.serieCourante = serie;
        TramesUdp::Entree x = entree(e);
        // Every judge is ticked, so an empty frame cannot come from unticked judges.
        x.jugesCoches.fill(true);
        const QStringList file = reponses ? QStringList{QStringLiteral("NOTATIONS_ACQ_1")} : QStringList{};
        const TramesUdp::Seconde s = TramesUdp::seconde(x, {}, file);
        QVERIFY(s.trame.isEmpty());
        // An answer not sent stays queued: the builder takes none.
        QVERIFY(s.reponse.isEmpty());
        QVERIFY(s.jugesEnvoyes.isEmpty());
    }

    // Event 3 (index 2) is a flight event. The row for Bazin carries number 2, the total, the
    // take-off flag and six flight counters, while the other two competitors print zeros.
    void epreuveDeVol()
    {
        EtatCompetition e = coupe();
        e.epreuveCourante = 2;
        e.serieCourante = 0;
        e.decollageDonne = true;
        Evaluation &ev = e.epreuves[2].series[0].evaluations[1];
        ev.TotalPts = 135;
        ev.Decollage = true;
        ev.TouchAndGo = 2;
        ev.Baguettes = 3;
        ev.Pylones = 4;
        ev.Coupes = 5;
        ev.LimboEnVol = 6;
        ev.LimboEnLooping = 7;
        TramesUdp::Entree x = entree(e);
        // The start tick appears in the flight header alongside the take-off flag.
        x.startCoche = true;
        // The flight header is expected to carry only "01:23" of this text, while the SERIES
        // header quoted at 223 keeps it whole.
        x.ecoule = QStringLiteral("Temps 01:23");
        x.restant = QStringLiteral("03:37");
        const TramesUdp::Seconde s = TramesUdp::seconde(x, {}, {});
        const QString vol = QStringLiteral("<EPREUVE>;2;1;0;1;01:23;03:37;"
                                           "Arnaud;Zoé;1;0;0;0;0;0;0;0;0;"
                                           "Bazin;Léa;2;135;1;2;3;4;5;6;7;"
                                           "Colin;Émile;3;0;0;0;0;0;0;0;0;"
                                           "</EPREUVE>;");
        QCOMPARE(s.trame, vol + seriesAttendues(e, x.ecoule, x.restant));
        // "2;0;1;" here is event 2, series 0 and take-off given.
        QVERIFY(s.trame.contains(QStringLiteral("</EPREUVE>;<SERIES>;2;0;1;Temps 01:23;03:37;<0>;2;0;")));
    }

    // Each ranking line is number, total, rank, name and first name, after the place name. Numbers
    // 7 and 9 come from 7 + 2 * i.
    void trameCoupe_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<QString>("attendu");
        QTest::addRow("classement") << 2
                                    << QStringLiteral("<COUPE>;Saint-Oriel-du-Lac;7;180;1 ex aequo;Arnaud;Zoé;"
                                                      "9;180;1 ex aequo;Bazin;Léa;</COUPE>;");
        // An empty ranking gives an empty frame, not a bare COUPE block.
        QTest::addRow("classement vide") << 0 << QString();
    }
    void trameCoupe()
    {
        QFETCH(int, lignes);
        QFETCH(QString, attendu);
        EtatCompetition e = ::coupe();
        // Setting event -1 with series -1 selects the general ranking frame.
        e.epreuveCourante = -1;
        e.serieCourante = -1;
        // Only two names exist, so no row may ask for more than two lines.
        const char *noms[][2] = {{"Arnaud", "Zoé"}, {"Bazin", "Léa"}};
        for (int i = 0; i < lignes; ++i) {
            ClassementGeneral c;
            c.Orvik = 7 + 2 * i;
            c.TotalPts = 180;
            c.Classement = QStringLiteral("1 ex aequo");
            c.Nom = QString::fromUtf8(noms[i][0]);
            c.Prenom = QString::fromUtf8(noms[i][1]);
            e.classementGeneral << c;
        }
        const TramesUdp::Seconde s = TramesUdp::seconde(entree(e), {}, {});
        QCOMPARE(s.trame, attendu);
    }

    // A ";" inside a text would end its field: every text a frame copies travels with "," in its
    // place, so the frame is the one a "," would have given.
    void pointVirguleDansUnTexte_data()
    {
        // epreuve -1 means the ranking. champ names the one text that receives the semicolons;
        // "ecoule" is the elapsed-time text.
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<QString>("champ");
        QTest::addRow("épreuve 1, nom dans une liste de juge") << 0 << "Nom";
        QTest::addRow("épreuve 1, prénom") << 0 << "Prenom";
        QTest::addRow("épreuve 1, club") << 0 << "Club";
        QTest::addRow("épreuve 3, nom en vol") << 2 << "Nom";
        QTest::addRow("épreuve 3, club") << 2 << "Club";
        QTest::addRow("épreuve 3, chronomètre") << 2 << "ecoule";
        QTest::addRow("coupe, lieu") << -1 << "lieu";
        QTest::addRow("coupe, nom") << -1 << "Nom";
        QTest::addRow("coupe, prénom") << -1 << "Prenom";
    }
    void pointVirguleDansUnTexte()
    {
        QFETCH(int, epreuve);
        QFETCH(QString, champ);
        // Every call builds the same state apart from the one text, so the two frames can be
        // compared whole.
        auto trame = [&](const QString &texte) {
            EtatCompetition e = coupe();
            e.epreuveCourante = epreuve;
            // The ranking needs series -1; events 1 and 3 use series 0, where competitor index 1
            // is Bazin.
            e.serieCourante = epreuve < 0 ? -1 : 0;
            TramesUdp::Entree x = entree(e);
            // The tick makes event 1 also send judge 0's list, where the names appear; the club
            // only appears in SERIES.
            x.jugesCoches[0] = true;
            if (epreuve < 0) {
                ClassementGeneral c;
                c.Orvik = 4;
                c.Classement = QStringLiteral("1");
                c.Nom = champ == QLatin1String("Nom") ? texte : QStringLiteral("Arnaud");
                c.Prenom = champ == QLatin1String("Prenom") ? texte : QStringLiteral("Zoé");
                e.classementGeneral << c;
                if (champ == QLatin1String("lieu"))
                    e.lieuCourse = texte;
            } else {
                // Competitor index 1 of series 0 is the one altered in both events.
                Evaluation &ev = e.epreuves[epreuve].series[0].evaluations[1];
                if (champ == QLatin1String("Nom"))
                    ev.Nom = texte;
                else if (champ == QLatin1String("Prenom"))
                    ev.Prenom = texte;
                else if (champ == QLatin1String("Club"))
                    ev.Club = texte;
                else
                    x.ecoule = texte;
            }
            return TramesUdp::seconde(x, {}, {}).trame;
        };
        // The trailing ";" of the text becomes ",", and the frame's own field separator follows
        // it, hence "Club,Virgule,;".
        const QString avecVirgule = trame(QStringLiteral("Club,Virgule;"));
        QVERIFY(!avecVirgule.isEmpty());
        QVERIFY(avecVirgule.contains(QStringLiteral("Club,Virgule,;")));
        // The same text written with semicolons must give exactly the same frame.
        QCOMPARE(trame(QStringLiteral("Club;Virgule;")), avecVirgule);
    }

    // Columns: raw datagram, current event and series, configured password, expected red and green
    // button indices (-1 for none), whether marks were taken, chrono command, log message,
    // resulting acknowledged judges, number of queued answers and the series marked.
    void interpreter_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("serie");
        QTest::addColumn<QString>("motDePasse");
        QTest::addColumn<int>("rouge");
        QTest::addColumn<int>("vert");
        QTest::addColumn<bool>("notation");
        QTest::addColumn<Chrono>("chrono");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("acquittees");
        QTest::addColumn<int>("reponses");
        QTest::addColumn<int>("serieNotee");  // -1: no marks frame taken

        const QString mdp = QStringLiteral("8062");
        const int max = std::numeric_limits<int>::max();
        // These are judge 2's marks for competitor 17, which sits in series 2 of event 1.
        const QByteArray notes2 = notation(2, {entreeNotes(QStringLiteral("17"), 20, 1)});
        // Acknowledging judge 3 lights red button 3 and records 3.
        QTest::addRow("acquittement juge 3") << QByteArray("ACQ_3") << 0 << 0 << mdp << 3 << -1 << false
                                             << Chrono::Aucun << QString() << QList<int>{3} << 0 << -1;
        // Judge 12 is recorded but gets no red button, because event 1 has no series 12.
        QTest::addRow("acquittement juge 12") << QByteArray("ACQ_12") << 0 << 0 << mdp << -1 << -1 << false
                                              << Chrono::Aucun << QString() << QList<int>{12} << 0 << -1;
        // Negative numbers are parsed and recorded too; with series 1 current, no button lights.
        QTest::addRow("acquittement négatif") << QByteArray("ACQ_-4") << 0 << 1 << mdp << -1 << -1 << false
                                              << Chrono::Aucun << QString() << QList<int>{-4} << 0 << -1;
        // A number beyond int is clamped to the largest int, as entier does.
        QTest::addRow("acquittement hors int") << QByteArray("ACQ_99999999999999999999") << 0 << 1 << mdp << -1
                                               << -1 << false << Chrono::Aucun << QString() << QList<int>{max} << 0
                                               << -1;
        // Without digits the number reads 0, and judge 0 has a series, so red button 0 lights.
        QTest::addRow("acquittement sans nombre") << QByteArray("ACQ_x") << 0 << 1 << mdp << 0 << -1 << false
                                                  << Chrono::Aucun << QString() << QList<int>{0} << 0 << -1;
        // Acknowledgements are only taken in event 1 with a current series.
        QTest::addRow("acquittement en vol") << QByteArray("ACQ_3") << 2 << 0 << mdp << -1 << -1 << false
                                             << Chrono::Aucun << QString() << QList<int>{} << 0 << -1;
        QTest::addRow("acquittement sans série") << QByteArray("ACQ_3") << 0 << -1 << mdp << -1 << -1 << false
                                                 << Chrono::Aucun << QString() << QList<int>{} << 0 << -1;
        // Expected: green button 2, judge 2 recorded and three answers queued.
        QTest::addRow("notes du juge 2") << notes2 << 0 << 0 << mdp << -1 << 2 << true << Chrono::Aucun
                                         << QString() << QList<int>{2} << 3 << 2;
        // Without the closing tag, the whole frame is expected to be ignored.
        QTest::addRow("notes sans fin") << notation(1, {entreeNotes(QStringLiteral("17"), 20, 1)}, false) << 0 << 0
                                        << mdp << -1 << -1 << false << Chrono::Aucun << QString() << QList<int>{}
                                        << 0 << -1;
        // Counting both tags there are only 15 fields, so the entry itself has 13, and the frame
        // also lacks the final ";".
        QTest::addRow("notes de 15 champs en tout")
            << QByteArray("<NOTATION_1>;17;N;P;5;1;1;1;1;1;1;1;1;1;</NOTATION>") << 0 << 0 << mdp << -1 << -1
            << false << Chrono::Aucun << QString() << QList<int>{} << 0 << -1;
        // Judge 40 has no series. The frame still counts as a marks frame naming 40, but nothing
        // is recorded or queued, and the final loop in interpreter() proves no series changed.
        QTest::addRow("notes d'une série absente") << notation(40, {entreeNotes(QStringLiteral("17"), 20, 1)}) << 0
                                                   << 0 << mdp << -1 << -1 << true << Chrono::Aucun << QString()
                                                   << QList<int>{} << 0 << 40;
        QTest::addRow("notes d'un juge négatif") << notation(-3, {entreeNotes(QStringLiteral("17"), 20, 1)}) << 0
                                                 << 0 << mdp << -1 << -1 << true << Chrono::Aucun << QString()
                                                 << QList<int>{} << 0 << -3;
        // A judge number beyond int is expected to be clamped, as with acknowledgements.
        QTest::addRow("notes d'un juge hors int")
            << QByteArray("<NOTATION_4294967297>;" + notation(0, {entreeNotes(QStringLiteral("17"), 20, 1)}).mid(14))
            << 0 << 0 << mdp << -1 << -1 << true << Chrono::Aucun << QString() << QList<int>{} << 0 << max;
        // Marks arriving during event 2 are ignored.
        QTest::addRow("notes en vol") << notes2 << 1 << 0 << mdp << -1 << -1 << false << Chrono::Aucun << QString()
                                      << QList<int>{} << 0 << -1;
        // A correct password in a flight event yields the command and a log line with the sender's
        // address.
        QTest::addRow("START, bon mot de passe") << QByteArray("<CHRONO_START_8062>") << 2 << 0 << mdp << -1 << -1
                                                 << false << Chrono::Start
                                                 << QStringLiteral("> [127.0.0.2] : START chrono") << QList<int>{}
                                                 << 0 << -1;
        QTest::addRow("STOP, mauvais mot de passe")
            << QByteArray("<CHRONO_STOP_8063>") << 2 << 0 << mdp << -1 << -1 << false << Chrono::Aucun
            << QStringLiteral("> [127.0.0.2] : STOP - ERREUR du MdP !") << QList<int>{} << 0 << -1;
        // An empty password in the frame is refused when one is configured. Event 4 (index 3)
        // accepts chrono commands as well.
        QTest::addRow("RESET, mot de passe vide") << QByteArray("<CHRONO_RESET_>") << 3 << 0 << mdp << -1 << -1
                                                  << false << Chrono::Aucun
                                                  << QStringLiteral("> [127.0.0.2] : RESET - ERREUR du MdP !")
                                                  << QList<int>{} << 0 << -1;
        // Only when both the configured password and the frame's are empty is the command
        // accepted.
        QTest::addRow("RESET, champ et trame vides") << QByteArray("<CHRONO_RESET_>") << 3 << 0 << QString() << -1
                                                     << -1 << false << Chrono::Reset
                                                     << QStringLiteral("> [127.0.0.2] : RESET chrono")
                                                     << QList<int>{} << 0 << -1;
        // The password must match exactly: a prefix here and an extension in the next row are both
        // refused.
        QTest::addRow("début du mot de passe") << QByteArray("<CHRONO_START_806>") << 2 << 0 << mdp << -1 << -1
                                               << false << Chrono::Aucun
                                               << QStringLiteral("> [127.0.0.2] : START - ERREUR du MdP !")
                                               << QList<int>{} << 0 << -1;
        QTest::addRow("mot de passe prolongé") << QByteArray("<CHRONO_START_80621>") << 2 << 0 << mdp << -1 << -1
                                               << false << Chrono::Aucun
                                               << QStringLiteral("> [127.0.0.2] : START - ERREUR du MdP !")
                                               << QList<int>{} << 0 << -1;
        // Case counts: "Juges" does not match "juges".
        QTest::addRow("majuscules comptées") << QByteArray("<CHRONO_STOP_Juges>") << 2 << 0 << QStringLiteral("juges")
                                             << -1 << -1 << false << Chrono::Aucun
                                             << QStringLiteral("> [127.0.0.2] : STOP - ERREUR du MdP !")
                                             << QList<int>{} << 0 << -1;
        // Chrono commands during event 1 are dropped silently, with no message.
        QTest::addRow("RESET pendant l'épreuve 1") << QByteArray("<CHRONO_RESET_8062>") << 0 << 0 << mdp << -1 << -1
                                                   << false << Chrono::Aucun << QString() << QList<int>{} << 0 << -1;
        QTest::addRow("START sans série") << QByteArray("<CHRONO_START_8062>") << 2 << -1 << mdp << -1 << -1 << false
                                          << Chrono::Aucun << QString() << QList<int>{} << 0 << -1;
        // These 4096 bytes come from a fixed formula, so the row is reproducible; they are
        // expected to change nothing.
        QByteArray bruit;
        for (int i = 0; i < 4096; ++i)
            bruit += char((i * 7919 + 13) & 0xFF);
        QTest::addRow("bruit binaire") << bruit << 0 << 0 << mdp << -1 << -1 << false << Chrono::Aucun << QString()
                                       << QList<int>{} << 0 << -1;
        // 65507 bytes is the largest UDP payload over IPv4.
        QTest::addRow("datagramme maximal") << QByteArray(65507, ';') << 0 << 0 << mdp << -1 << -1 << false
                                            << Chrono::Aucun << QString() << QList<int>{} << 0 << -1;
        // 13 is the length of "<NOTATION_1>;", so the frame is exactly 65507 bytes and has no
        // closing tag.
        QTest::addRow("notes maximales sans fin")
            << QByteArray("<NOTATION_1>;" + QByteArray(65507 - 13, ';')) << 0 << 0 << mdp << -1 << -1 << false
            << Chrono::Aucun << QString() << QList<int>{} << 0 << -1;
        // The explicit length keeps the embedded NUL and the "7" after it. The judge number reads
        // 2, not 27.
        QTest::addRow("NUL dans un acquittement") << QByteArray("ACQ_2\0" "7", 7) << 0 << 0 << mdp << 2 << -1
                                                  << false << Chrono::Aucun << QString() << QList<int>{2} << 0 << -1;
    }
    // Runs one datagram against coupe() with the row's current event and series, then compares
    // each effect field and checks what the interpreter may not touch.
    void interpreter()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, epreuve);
        QFETCH(int, serie);
        QFETCH(QString, motDePasse);
        QFETCH(int, rouge);
        QFETCH(int, vert);
        QFETCH(bool, notation);
        QFETCH(Chrono, chrono);
        QFETCH(QString, message);
        QFETCH(QList<int>, acquittees);
        QFETCH(int, reponses);
        QFETCH(int, serieNotee);
        EtatCompetition e = coupe();
        e.epreuveCourante = epreuve;
        e.serieCourante = serie;
        // The copy is taken before interpreting, for the series comparison at the end.
        const EtatCompetition avant = e;
        EtatReseau r;
        const InterpreteurUdp::Effet effet =
            InterpreteurUdp::interpreter(octets, QStringLiteral("127.0.0.2"), motDePasse, e, r);
        QCOMPARE(effet.boutonRouge, rouge);
        QCOMPARE(effet.boutonVert, vert);
        QCOMPARE(effet.notation, notation);
        QCOMPARE(effet.chrono, chrono);
        QCOMPARE(effet.message, message);
        // The log message must never echo the configured password.
        QVERIFY(motDePasse.isEmpty() || !effet.message.contains(motDePasse));
        QCOMPARE(r.seriesAcquittees, acquittees);
        QCOMPARE(r.acquittementsNotations.size(), reponses);
        // serieNotee only has meaning when a marks frame was taken.
        QCOMPARE(effet.notation ? effet.serieNotee : -1, serieNotee);
        // The current event and series are the operator's: no datagram moves them.
        QCOMPARE(e.epreuveCourante, epreuve);
        QCOMPARE(e.serieCourante, serie);
        // Only the series a marks frame names may change.
        for (int ep = 0; ep < NombreEpreuves; ++ep)
            for (int s = 0; s < e.epreuves[ep].series.size(); ++s)
                if (!(ep == 0 && vert >= 0 && s == vert))
                    QVERIFY2(e.epreuves[ep].series[s] == avant.epreuves[ep].series[s],
                             qPrintable(QStringLiteral("épreuve %1 série %2").arg(ep + 1).arg(s)));
    }

    // One frame from judge 2 carries four entries. Expected: the unknown number 99 is ignored, 17
    // and 21 are stored, and 22's truncated entry leaves it untouched with total 0.
    void notesEnregistrees()
    {
        EtatCompetition e = coupe();
        EtatReseau r;
        // Competitor 17 marked; an unknown number; competitor 22's entry cut short at the end.
        QStringList inconnu = entreeNotes(QStringLiteral("99"), 5, 1);
        // Keeping 10 of 15 fields cuts this entry short; it is the last one in the frame.
        QStringList coupee = entreeNotes(QStringLiteral("22"), 9, 1).mid(0, 10);
        QStringList dix7 = entreeNotes(QStringLiteral("17"), 22, 2);
        dix7[14] = QStringLiteral("5");
        // The first criterion is given eleven digits, which should clamp to the largest int.
        dix7[4] = QStringLiteral("99999999999");
        const QByteArray trame = notation(2, {inconnu, dix7, entreeNotes(QStringLiteral("21"), 7, 0), coupee});
        const InterpreteurUdp::Effet effet = InterpreteurUdp::interpreter(trame, QStringLiteral("127.0.0.2"),
                                                                           QStringLiteral("8062"), e, r);
        QVERIFY(effet.notation);
        QCOMPARE(effet.boutonVert, 2);
        const Serie &serie = e.epreuves[0].series[2];
        // Taking the marks marks the series finished.
        QVERIFY(serie.SerieTerminee);
        // The lookup is by number because the series is reordered. A default Evaluation comes back
        // when the number is absent.
        const auto trouver = [&](int orvik) {
            for (const Evaluation &ev : serie.evaluations)
                if (ev.Orvik == orvik)
                    return ev;
            return Evaluation{};
        };
        const Evaluation ev17 = trouver(17);
        QCOMPARE(ev17.TotalPts, 22);
        QCOMPARE(ev17.Critere1, std::numeric_limits<int>::max());
        // Criteria 2 to 10 keep the entry's value 2.
        QCOMPARE(ev17.Critere2, 2);
        QCOMPARE(ev17.Critere10, 2);
        QCOMPARE(ev17.Critere11, 5);
        QCOMPARE(trouver(21).TotalPts, 7);
        QCOMPARE(trouver(22).TotalPts, 0);
        QCOMPARE(trouver(22).Critere1, 0);
        // Reordered by points: 17 first.
        QCOMPARE(serie.evaluations.first().Orvik, 17);
        // Judge 2 gets three identical answers, labelled 3 like its list.
        QCOMPARE(r.acquittementsNotations, (QStringList{QStringLiteral("NOTATIONS_ACQ_3"), QStringLiteral("NOTATIONS_ACQ_3"),
                                                         QStringLiteral("NOTATIONS_ACQ_3")}));
        QCOMPARE(r.seriesAcquittees, QList<int>{2});

        // Marks sent again overwrite the earlier ones, and record the judge once.
        InterpreteurUdp::interpreter(notation(2, {entreeNotes(QStringLiteral("17"), 3, 0)}),
                                     QStringLiteral("127.0.0.2"), QString(), e, r);
        QCOMPARE(trouver(17).TotalPts, 3);
        QCOMPARE(r.seriesAcquittees, QList<int>{2});
    }

    void notesDUneEpreuveTerminee()
    {
        // The log time comes from the manual clock installed for this test's scope, which the
        // expected text shows as 14:03.
        HorlogeManuelleInstallee horloge;
        EtatCompetition e = coupe();
        // Once event 1 is finished, its marks are refused: the message is logged but nothing
        // changes.
        e.epreuves[0].EpreuveTerminee = true;
        const EtatCompetition avant = e;
        EtatReseau r;
        const InterpreteurUdp::Effet effet = InterpreteurUdp::interpreter(
            notation(1, {entreeNotes(QStringLiteral("17"), 20, 1)}), QStringLiteral("127.0.0.2"), QString(), e, r);
        QCOMPARE(effet.message, QStringLiteral("14:03 : Réception de notations !"));
        QVERIFY(!effet.notation);
        QVERIFY(e.epreuves == avant.epreuves);
        QCOMPARE(e.serieCourante, 0);
        QVERIFY(r.acquittementsNotations.isEmpty());
    }

    // Judges 10 to 4999 have no series, and their 4990 acknowledgements only fill the list up to
    // its cap.
    void listesBornees()
    {
        EtatCompetition e = coupe();
        EtatReseau r;
        for (int j = 10; j < 5000; ++j)
            InterpreteurUdp::interpreter("ACQ_" + QByteArray::number(j), QString(), QString(), e, r);
        QCOMPARE(r.seriesAcquittees.size(), InterpreteurUdp::MaxSeriesAcquittees);
        // A real judge always finds room.
        InterpreteurUdp::interpreter("ACQ_5", QString(), QString(), e, r);
        QVERIFY(r.seriesAcquittees.contains(5));
        QCOMPARE(r.seriesAcquittees.size(), InterpreteurUdp::MaxSeriesAcquittees);

        for (int k = 0; k < 500; ++k) {
            // serieCourante is reset before every frame, so each one sees series 0 current.
            e.serieCourante = 0;
            // k % 4 cycles through judges 0 to 3, each of whom has a series, so every frame queues
            // answers.
            InterpreteurUdp::interpreter(notation(k % 4, {entreeNotes(QStringLiteral("1"), 1, 0)}), QString(),
                                         QString(), e, r);
        }
        QCOMPARE(r.acquittementsNotations.size(), InterpreteurUdp::MaxAcquittementsNotations);
    }

    // Parsing rules: text and empty input give 0, and values outside int clamp to its nearest
    // bound, however many digits they have.
    void entiers_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("valeur");
        QTest::addRow("nombre") << QStringLiteral("42") << 42;
        QTest::addRow("négatif") << QStringLiteral("-7") << -7;
        QTest::addRow("texte") << QStringLiteral("abc") << 0;
        QTest::addRow("vide") << QString() << 0;
        QTest::addRow("au-delà de int") << QStringLiteral("2147483648") << std::numeric_limits<int>::max();
        QTest::addRow("très long") << QString(400, QLatin1Char('9')) << std::numeric_limits<int>::max();
        QTest::addRow("en deçà de int") << QStringLiteral("-2147483649") << std::numeric_limits<int>::min();
    }
    void entiers()
    {
        QFETCH(QString, texte);
        QFETCH(int, valeur);
        QCOMPARE(InterpreteurUdp::entier(texte), valeur);
    }
};

ORVIK_TEST_MAIN_CORE(TestTramesUdp)
#include "test_trames_udp.moc"
