/*
 * Checks the event-tree helpers: event titles, recomputation of the finished flags, the item model
 * built from a cup, the routing decision taken when a tree row is chosen, the search for work in
 * progress, and the detection of marks already entered. Test cups come from coupe(), which takes
 * one string per event and adds one two-competitor series per letter, so each case reads as a
 * pattern such as "ff" or "fo". Icons are compared as 16-pixel images, rendered once from the
 * model's decoration and once from the resource files. This is why the entry point initialises the
 * icon resources.
 */
#include "commun/environnement_test.h"
#include "competition/arbre_epreuves.h"
#include "data/etat.h"

#include <QIcon>

using namespace ArbreEpreuves;

namespace {
// Competitors are numbered from premierNumero upward; serie(2, false, 11) holds NOM11 and NOM12.
Serie serie(int competiteurs, bool terminee, int premierNumero = 1)
{
    Serie s;
    s.SerieTerminee = terminee;
    for (int i = 0; i < competiteurs; ++i) {
        Evaluation ev;
        ev.Orvik = premierNumero + i;
        ev.Nom = QStringLiteral("NOM%1").arg(premierNumero + i);
        ev.Prenom = QStringLiteral("Prénom");
        s.evaluations << ev;
    }
    return s;
}

// Event e holds the given series states: 'f' finished, 'o' open.
QVector<Epreuve> coupe(const QStringList &etats)
{
    // Events without a string keep no series. Every series of event e starts at number 10 * e + 1,
    // so each series of event 1 holds NOM11 and NOM12.
    QVector<Epreuve> epreuves = epreuvesVides();
    for (int e = 0; e < etats.size(); ++e)
        for (const QChar c : etats.at(e))
            epreuves[e].series << serie(2, c == QLatin1Char('f'), 10 * e + 1);
    // The finished flags follow the series, as they would after loading a file.
    recalculerTerminees(epreuves);
    return epreuves;
}

// Both sides are rendered at 16 pixels, so the images compare at the same size.
QImage image(const QModelIndex &i) { return i.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(); }
QImage image(const char *nom) { return QIcon(QStringLiteral(":/icones/%1.png").arg(QLatin1String(nom))).pixmap(16).toImage(); }
}  // namespace

// Registered so that Page can be a data column of aiguillage.
Q_DECLARE_METATYPE(ArbreEpreuves::Page)

class TestArbreEpreuves : public QObject {
    Q_OBJECT
private slots:
    void textesEtTitre()
    {
        QCOMPARE(texteEpreuve(0), QStringLiteral("Epreuve n° 1 : Statique"));
        QCOMPARE(texteEpreuve(2), QStringLiteral("Epreuve n° 3 : Pylônes"));
        QCOMPARE(texteEpreuve(4), QStringLiteral("Epreuve n° 5 : Limbo"));
        // The folder and only the last extension are dropped, whatever the extension's case, and
        // the rest is upper-cased: "Coupe.2022.XmL" gives "COUPE.2022".
        QCOMPARE(titreDeFichier(QStringLiteral("/x/finale.xml")), QStringLiteral("FINALE"));
        QCOMPARE(titreDeFichier(QStringLiteral("Coupe.2022.XmL")), QStringLiteral("COUPE.2022"));
    }

    void epreuveTermineeRecalculee_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<bool>("terminee");
        // An event with no series is not finished.
        QTest::addRow("sans serie") << "" << false;
        QTest::addRow("une ouverte") << "fo" << false;
        QTest::addRow("toutes finies") << "ff" << true;
    }
    void epreuveTermineeRecalculee()
    {
        QFETCH(QString, series);
        QFETCH(bool, terminee);
        QVector<Epreuve> epreuves = coupe({series});
        // The flag is inverted first, so the case passes only if recalculation overwrites it.
        epreuves[0].EpreuveTerminee = !terminee;  // a stale flag from a file
        recalculerTerminees(epreuves);
        QCOMPARE(epreuves.at(0).EpreuveTerminee, terminee);
    }

    void etatDeLaCoupeActualise_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("lieu");
        QTest::addRow("coupe d'un fichier") << "/x/finale.xml" << "FINALE" << "Terrain";
        // Without a file the title and place stay as they were.
        QTest::addRow("coupe sans fichier") << "" << "AVANT" << "Ailleurs";
    }
    void etatDeLaCoupeActualise()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, titre);
        QFETCH(QString, lieu);
        EtatCoupe e;
        // Both flags are set against what the series say; actualiserEtatEpreuves must correct both
        // of them.
        e.epreuves = coupe({"ff", "fo"});
        e.epreuves[0].EpreuveTerminee = false;
        e.epreuves[1].EpreuveTerminee = true;
        e.fichierCoupe = fichier;
        e.titreCoupe = QStringLiteral("AVANT");
        e.lieuCourse = QStringLiteral("Ailleurs");
        actualiserEtatEpreuves(e, QStringLiteral("Terrain"));
        QVERIFY(e.epreuves.at(0).EpreuveTerminee);
        QVERIFY(!e.epreuves.at(1).EpreuveTerminee);
        QCOMPARE(e.titreCoupe, titre);
        QCOMPARE(e.lieuCourse, lieu);
    }

    void contenuDeLArbre()
    {
        QStandardItemModel m;
        const QVector<Epreuve> epreuves = coupe({"ff", "fo", "", "", ""});
        // With the second field true the cup row is painted blue; the second model below passes
        // false and gets no foreground at all.
        remplir(m, epreuves, {QStringLiteral("FINALE"), true, QStringLiteral("Pré-vert"), QStringLiteral("12/06/2022")});
        QCOMPARE(m.rowCount(), 64);
        const QModelIndex coupeIdx = m.index(0, 0);
        QCOMPARE(coupeIdx.data().toString(), QStringLiteral("FINALE"));
        QCOMPARE(coupeIdx.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
        QCOMPARE(m.index(0, 0, coupeIdx).data().toString(), QStringLiteral("Pré-vert"));
        QCOMPARE(m.index(1, 0, coupeIdx).data().toString(), QStringLiteral("12/06/2022"));
        QCOMPARE(image(m.index(1, 0, coupeIdx)), image("statutbleu"));
        QCOMPARE(indexEpreuves(m).data().toString(), QStringLiteral("Epreuves"));
        // The "Epreuves" row holds one child per event, five here.
        QCOMPARE(m.rowCount(indexEpreuves(m)), 5);
        // As traced here: event 0 ("ff") shows red, event 1 (one open series) shows green, and
        // event 2 (no series) shows yellow. Series rows follow the same colours at 542 and 543.
        QCOMPARE(image(indexEpreuve(m, 0)), image("statutrouge"));
        QCOMPARE(image(indexEpreuve(m, 1)), image("statutvert"));
        QCOMPARE(image(indexEpreuve(m, 2)), image("statutjaune"));
        // Series are shown from 1, while indexSerie counts from 0.
        QCOMPARE(indexSerie(m, 1, 1).data().toString(), QStringLiteral("Série 2"));
        QCOMPARE(image(indexSerie(m, 1, 0)), image("statutrouge"));
        QCOMPARE(image(indexSerie(m, 1, 1)), image("statutvert"));
        const QModelIndex premier = m.index(0, 0, indexSerie(m, 1, 0));
        // The first series of event 1 starts at number 11, and a competitor row reads "name
        // first-name".
        QCOMPARE(premier.data().toString(), QStringLiteral("NOM11 Prénom"));
        // Event 2 has no series, so there is no index to find.
        QVERIFY(!indexSerie(m, 2, 0).isValid());

        QStandardItemModel sansFichier;
        remplir(sansFichier, epreuvesVides(), {QStringLiteral("Orvik's Cup"), false, QString(), QString()});
        QVERIFY(!sansFichier.index(0, 0).data(Qt::ForegroundRole).isValid());
        // An empty cup's events have no child rows.
        QCOMPARE(sansFichier.rowCount(indexEpreuve(sansFichier, 0)), 0);
    }

    void aiguillage_data()
    {
        QTest::addColumn<QStringList>("etats");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("epreuve");  // -2: unchanged
        QTest::addColumn<int>("serie");
        QTest::addColumn<int>("aPlace");
        QTest::addColumn<ArbreEpreuves::Page>("page");
        const QStringList enCours = {"ff", "fo", "", "", ""};
        const QStringList finie = {"ff", "ff", "ff", "ff", "ff"};
        // The "Epreuves" row itself, with no parent text, opens the general classification and
        // selects no event.
        QTest::addRow("epreuves") << enCours << "Epreuves" << "" << -1 << -1 << -1 << Page::ClassementGeneral;
        QTest::addRow("statique") << enCours << "Epreuve n° 1 : Statique" << "Epreuves" << 0 << -1 << -1 << Page::ClassementEpreuve;
        QTest::addRow("serie statique") << enCours << "Série 2" << "Epreuve n° 1 : Statique" << 0 << 1 << -1 << Page::NotesEpreuve1;
        QTest::addRow("baguettes") << enCours << "Epreuve n° 2 : Baguettes" << "Epreuves" << 1 << -1 << -1 << Page::ClassementEpreuve;
        // With the static event still open, choosing Baguettes opens event 0 in its place and
        // shows no page. The same rule appears at 572 and 573: the event before an unfinished one
        // is opened instead.
        QTest::addRow("baguettes sans series") << QStringList{"oo"} << "Epreuve n° 2 : Baguettes" << "Epreuves" << 1 << -1 << 0 << Page::Aucune;
        QTest::addRow("serie baguettes") << enCours << "Série 1" << "Epreuve n° 2 : Baguettes" << 1 << 0 << -1 << Page::NotesEpreuves2a5;
        QTest::addRow("serie limbo") << finie << "Série 2" << "Epreuve n° 5 : Limbo" << 4 << 1 << -1 << Page::NotesEpreuves2a5;
        QTest::addRow("pylones avant la fin des baguettes") << enCours << "Epreuve n° 3 : Pylônes" << "Epreuves" << 2 << -1 << 1 << Page::Aucune;
        QTest::addRow("chasse avant la fin des pylones") << QStringList{"ff", "ff", "of"} << "Epreuve n° 4 : Chasse" << "Epreuves" << 3 << -1 << 2 << Page::Aucune;
        // Once the previous event is finished, Pylônes with no series, or with none finished, goes
        // to preparation. One finished series is enough for its classification (576).
        QTest::addRow("pylones a preparer") << QStringList{"ff", "ff", ""} << "Epreuve n° 3 : Pylônes" << "Epreuves" << 2 << -1 << -1 << Page::Preparation;
        QTest::addRow("pylones generes non commences") << QStringList{"ff", "ff", "oo"} << "Epreuve n° 3 : Pylônes" << "Epreuves" << 2 << -1 << -1 << Page::Preparation;
        QTest::addRow("pylones commences") << QStringList{"ff", "ff", "fo"} << "Epreuve n° 3 : Pylônes" << "Epreuves" << 2 << -1 << -1 << Page::ClassementEpreuve;
        // Rows that are neither an event nor a series, such as a competitor, the place or an empty
        // line, leave the event unchanged and open nothing.
        QTest::addRow("nom d'un competiteur") << enCours << "NOM1 Prénom" << "Série 1" << -2 << -1 << -1 << Page::Aucune;
        QTest::addRow("lieu") << enCours << "Pré-vert" << "FINALE" << -2 << -1 << -1 << Page::Aucune;
        QTest::addRow("ligne vide") << enCours << "" << "" << -2 << -1 << -1 << Page::Aucune;
        // Matching is case sensitive: "epreuves" matches no row.
        QTest::addRow("casse differente") << enCours << "epreuves" << "" << -2 << -1 << -1 << Page::Aucune;
    }
    void aiguillage()
    {
        QFETCH(QStringList, etats);
        QFETCH(QString, texte);
        QFETCH(QString, parent);
        QFETCH(int, epreuve);
        QFETCH(int, serie);
        QFETCH(int, aPlace);
        QFETCH(ArbreEpreuves::Page, page);
        // The decision depends only on the row's text, its parent's text and the cup.
        const Decision d = decider(texte, parent, coupe(etats));
        QCOMPARE(d.changeEpreuve, epreuve != -2);
        if (epreuve != -2)
            QCOMPARE(d.epreuve, epreuve);
        QCOMPARE(d.serie, serie);
        QCOMPARE(d.ouvrirAPlace, aPlace);
        QCOMPARE(int(d.page), int(page));
    }

    void travailEnCours_data()
    {
        QTest::addColumn<QStringList>("etats");
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("serie");
        // A new cup starts at event 0 with no series.
        QTest::addRow("coupe neuve") << QStringList{} << 0 << -1;
        // In "fof" the first open series is index 1, so the work in progress is there.
        QTest::addRow("statique entamee") << QStringList{"fof"} << 0 << 1;
        // With events 0 and 1 finished and event 2 holding no series yet, the work is event 2,
        // with series -1.
        QTest::addRow("pylones a generer") << QStringList{"ff", "ff"} << 2 << -1;
        // When everything is finished, there is nothing in progress: -1, -1.
        QTest::addRow("tout fini") << QStringList{"f", "f", "f", "f", "f"} << -1 << -1;
    }
    void travailEnCours()
    {
        QFETCH(QStringList, etats);
        QFETCH(int, epreuve);
        QFETCH(int, serie);
        const Emplacement ici = ArbreEpreuves::travailEnCours(coupe(etats));
        QCOMPARE(ici.epreuve, epreuve);
        QCOMPARE(ici.serie, serie);
    }

    void notesDejaSaisies()
    {
        // One open three-competitor series with nothing marked.
        Epreuve e;
        e.series << serie(3, false);
        QVERIFY(!contientDesNotes(e));
        // An event with no series has no marks.
        QVERIFY(!contientDesNotes(Epreuve{}));
        // Each copy changes a single field, to show that a pylon count, a take-off, or a flight
        // state of false each counts as marks.
        Epreuve pylones = e;
        pylones.series[0].evaluations[2].Pylones = 4;
        QVERIFY(contientDesNotes(pylones));
        Epreuve decollage = e;
        decollage.series[0].evaluations[0].Decollage = true;
        QVERIFY(contientDesNotes(decollage));
        Epreuve abandon = e;
        abandon.series[0].evaluations[1].EtatDeVol = false;
        QVERIFY(contientDesNotes(abandon));
    }
};

ORVIK_TEST_MAIN_MODELE(TestArbreEpreuves)
#include "test_arbre_epreuves.moc"
