/*
 * Checks the flight-event marks table. It covers the column layout of each event, how counts and
 * take-off combine into points with adjustable coefficients and saturate at the int limits, and
 * how typing and clicking write back into the series. TableBranchee wires the model as the window
 * does, passing the event and the coefficients current at each write, so changing coef later only
 * affects competitors written afterwards. Rows reach competitors by the number displayed; spare
 * rows and departed competitors keep typed text but store nothing. The simulation helpers are
 * driven with fixed draws or seeded generators so that their outcomes can be checked.
 */
#include "commun/environnement_test.h"
#include "commun/constructeurs.h"
#include "competition/notes_vol.h"

#include <QIcon>
#include <QSet>
#include <QSignalBlocker>

#include <climits>

using namespace NotesVol;

namespace {
// Event indexes as the window holds them.
constexpr int Baguettes = 1, Pylones = 2, Chasse = 3, Limbo = 4;

// Every count set, so that each event must pick its own.
Evaluation toutCompte(bool decollage)
{
    Evaluation ev = concurrent(1, QStringLiteral("A"));
    ev.Decollage = decollage;
    // The counts differ from one another, so a sum built from another event's count shows up as a
    // wrong total.
    ev.TouchAndGo = 4;
    ev.Baguettes = 2;
    ev.Pylones = 3;
    ev.Coupes = 1;
    ev.LimboEnVol = 2;
    ev.LimboEnLooping = 1;
    return ev;
}

// Sets the seven coefficients in this order: take-off, touch-and-go, stick, pylon, streamer, limbo
// in flight, limbo in a loop.
Coefficients coefficients(int decollage, int touchAndGo, int baguette, int pylone, int coupe,
                          int limboEnVol, int limboEnLooping)
{
    Coefficients c;
    c.decollage = decollage;
    c.touchAndGo = touchAndGo;
    c.baguette = baguette;
    c.pylone = pylone;
    c.coupe = coupe;
    c.limboEnVol = limboEnVol;
    c.limboEnLooping = limboEnLooping;
    return c;
}

// Icons are compared by rendering them to 16x16 images, since QIcon has no equality operator; the
// second overload loads a resource path directly.
QImage image(const QVariant &icone) { return icone.value<QIcon>().pixmap(16, 16).toImage(); }
QImage image(const char *nom) { return QIcon(QString::fromLatin1(nom)).pixmap(16, 16).toImage(); }
}  // namespace

// Lets Coefficients be carried through QTest data columns and QVariant.
Q_DECLARE_METATYPE(Coefficients)

// The table wired as the window wires it: every change of the model is written through with
// the coefficients of the moment.
class TableBranchee {
public:
    Serie serie;
    QStandardItemModel modele;
    // Read at every write-through, so a test may change epreuve or coef between edits.
    int epreuve;
    Coefficients coef;
    bool modifie = false;  // what the last write-through returned

    // The series is copied as given rather than rebuilt; the model is filled before the connection
    // is made, so the fill writes nothing back.
    TableBranchee(int epreuveDeVol, const QVector<Evaluation> &evaluations,
                  const Coefficients &c = Coefficients())
        : epreuve(epreuveDeVol), coef(c)
    {
        serie.evaluations = evaluations;
        remplir(modele, serie, epreuve);
        QObject::connect(&modele, &QStandardItemModel::dataChanged,
                         [this](const QModelIndex &hautGauche, const QModelIndex &) {
                             modifie = ecrireNote(modele, hautGauche.row(), hautGauche.column(),
                                                  serie, epreuve, coef);
                         });
    }
    void taper(int ligne, int colonne, const QString &texte)
    {
        modele.setData(modele.index(ligne, colonne), texte, Qt::EditRole);
    }
    // Forwards a click on a cell to NotesVol::cliquer, which toggles take-off or flight state and
    // returns true only when it acted.
    bool cliquer(int ligne, int colonne)
    {
        return NotesVol::cliquer(modele, modele.index(ligne, colonne), serie, epreuve, coef);
    }
    QString cellule(int ligne, int colonne) const { return modele.index(ligne, colonne).data().toString(); }
    QImage icone(int ligne, int colonne) const
    {
        return image(modele.index(ligne, colonne).data(Qt::DecorationRole));
    }
};

class TestNotesVol : public QObject {
    Q_OBJECT
private slots:
    void entetesParEpreuve_data()
    {
        // Every flight event shares position, number, name, take-off and total; then come its own
        // counts and touch-and-go, and the flight state comes last.
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("propres");
        const QString tg = QStringLiteral("Touch and Go");
        QTest::addRow("epreuve 2") << Baguettes << "Baguettes" << QStringList{"Baguettes", tg};
        QTest::addRow("epreuve 3") << Pylones << "Pylônes" << QStringList{"Pylones\nfranchis", tg};
        QTest::addRow("epreuve 4") << Chasse << "Chasse" << QStringList{"Banderoles\nCoupées", tg};
        QTest::addRow("epreuve 5") << Limbo << "Limbo"
                                   << QStringList{"Limbo en\nvol", "Limbo en\nlooping", tg};
    }
    void entetesParEpreuve()
    {
        QFETCH(int, epreuve);
        QFETCH(QString, titre);
        QFETCH(QStringList, propres);
        const QStringList attendus = QStringList{"Position", "Orvik n°", "Nom", "Décollage",
                                                 "Total\n  points  "}
                                     + propres + QStringList{"Etat\nde vol"};
        const Description &d = description(epreuve);
        QCOMPARE(d.titre, titre);
        QCOMPARE(d.entetes, attendus);
        // The flight state is the last column, and the last typed column sits just before it.
        QCOMPARE(d.colonneEtatDeVol, attendus.size() - 1);
        QCOMPARE(d.derniereSaisie(), attendus.size() - 2);

        TableBranchee t(epreuve, {concurrent(5, QStringLiteral("A"))});
        // Limbo has two counts of its own, hence 9 columns instead of 8; the rows are the one
        // competitor plus 12 spare rows.
        QCOMPARE(t.modele.columnCount(), epreuve == Limbo ? 9 : 8);
        QCOMPARE(t.modele.rowCount(), 1 + 12);
        for (int c = 0; c < attendus.size(); ++c)
            QCOMPARE(t.modele.headerData(c, Qt::Horizontal).toString(), attendus.at(c));
    }

    void epreuveHorsVolNeDecritRien()
    {
        // Indexes 0, 5 and -1 are not flight events: they have no columns and take no clicks, and
        // a simulated feat leaves the evaluation untouched.
        for (int epreuve : {0, 5, -1}) {
            QVERIFY(!epreuveDeVol(epreuve));
            QCOMPARE(description(epreuve).nombreColonnes(), 0);
            TableBranchee t(epreuve, {concurrent(5, QStringLiteral("A"))});
            QCOMPARE(t.modele.columnCount(), 0);
            QVERIFY(!t.cliquer(0, ColDecollage));
        }
        Evaluation ev = concurrent(1, QStringLiteral("A"));
        simulerExploit(ev, 0, Coefficients(), 10);
        QVERIFY(ev == concurrent(1, QStringLiteral("A")));
    }

    void presentationDeLaSerie()
    {
        // b's stored total of 79 is shown as it is; filling the table does not recompute it from
        // the counts.
        Evaluation b = concurrent(9, QStringLiteral("BERT"), QStringLiteral("Zoé"));
        b.Decollage = true;
        b.EtatDeVol = false;
        b.LimboEnVol = 2;
        b.LimboEnLooping = 1;
        b.TouchAndGo = 3;
        b.TotalPts = 79;
        TableBranchee t(Limbo, {concurrent(4, QStringLiteral("ALIX"), QStringLiteral("Jean")), b});
        const QStandardItemModel &m = t.modele;
        // Position is the 1-based order of the competitor in the series.
        QCOMPARE(t.cellule(0, ColPosition), QStringLiteral("1"));
        QCOMPARE(t.cellule(1, ColPosition), QStringLiteral("2"));
        QCOMPARE(t.cellule(1, ColOrvik), QStringLiteral("9"));
        QCOMPARE(t.cellule(0, ColNom), QStringLiteral("ALIX Jean"));
        QCOMPARE(t.cellule(1, ColTotal), QStringLiteral("79"));
        // In Limbo, columns 5, 6 and 7 hold limbo in flight, limbo in a loop and touch-and-go.
        QCOMPARE(t.cellule(1, 5), QStringLiteral("2"));
        QCOMPARE(t.cellule(1, 6), QStringLiteral("1"));
        QCOMPARE(t.cellule(1, 7), QStringLiteral("3"));
        // Take-off and flight state are shown as active or inactive icons: A's default evaluation
        // shows take-off inactive and flight state active, and b shows the reverse.
        QCOMPARE(t.icone(0, ColDecollage), image(":/icones/inactif.png"));
        QCOMPARE(t.icone(1, ColDecollage), image(":/icones/actif.png"));
        QCOMPARE(t.icone(0, 8), image(":/icones/actif.png"));
        QCOMPARE(t.icone(1, 8), image(":/icones/inactif.png"));
        QCOMPARE(m.index(0, ColPosition).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 255));
        QCOMPARE(m.index(0, ColTotal).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 192, 192));
        QCOMPARE(m.index(1, ColTotal).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 255, 192));
        for (int c : {int(ColPosition), int(ColOrvik), int(ColTotal), 5, 6, 7})
            QCOMPARE(m.index(0, c).data(Qt::TextAlignmentRole).toInt(), 0x84);
        for (int c : {int(ColPosition), int(ColOrvik), int(ColNom), int(ColTotal)})
            QCOMPARE(m.flags(m.index(0, c)), Qt::ItemFlags(Qt::ItemIsEnabled));
        // Take-off and flight state are selectable but not editable; they change by click only.
        for (int c : {int(ColDecollage), 8})
            QCOMPARE(m.flags(m.index(0, c)), Qt::ItemFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        for (int c : {5, 6, 7})
            QVERIFY(m.flags(m.index(0, c)) & Qt::ItemIsEditable);
    }

    void pointsParEpreuve_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<Coefficients>("coef");
        QTest::addColumn<bool>("decollage");
        QTest::addColumn<int>("attendu");
        // The expected sums show the default coefficients: 10 for take-off, 3 per touch-and-go, 10
        // per stick, 5 per pylon, 30 per streamer, 15 per limbo in flight and 30 per loop. Only
        // the event's own counts enter the sum.
        const Coefficients defaut;
        // 4 touch-and-goes, 2 sticks, 3 pylons, 1 streamer, 2 limbos in flight, 1 in a loop.
        QTest::addRow("2 par defaut") << Baguettes << defaut << true << 10 + 4 * 3 + 2 * 10;
        QTest::addRow("3 par defaut") << Pylones << defaut << true << 10 + 4 * 3 + 3 * 5;
        QTest::addRow("4 par defaut") << Chasse << defaut << true << 10 + 4 * 3 + 30;
        QTest::addRow("5 par defaut") << Limbo << defaut << true << 10 + 4 * 3 + 2 * 15 + 30;
        QTest::addRow("2 sans decollage") << Baguettes << defaut << false << 4 * 3 + 2 * 10;
        QTest::addRow("5 sans decollage") << Limbo << defaut << false << 4 * 3 + 2 * 15 + 30;
        // Each coefficient is distinct, so a sum shows which ones were used; Chasse without
        // take-off gives 4 touch-and-goes × 5 plus one streamer × 13 = 33.
        const Coefficients autres = coefficients(20, 5, 7, 11, 13, 17, 19);
        QTest::addRow("2 modifies") << Baguettes << autres << true << 20 + 4 * 5 + 2 * 7;
        QTest::addRow("3 modifies") << Pylones << autres << true << 20 + 4 * 5 + 3 * 11;
        QTest::addRow("4 modifies") << Chasse << autres << false << 4 * 5 + 13;
        QTest::addRow("5 modifies") << Limbo << autres << true << 20 + 4 * 5 + 2 * 17 + 19;
        // Zero take-off, touch-and-go and limbo coefficients give 0, whatever the other events'
        // coefficients are.
        QTest::addRow("coefficients nuls") << Limbo << coefficients(0, 0, 9, 9, 9, 0, 0) << true << 0;
    }
    void pointsParEpreuve()
    {
        QFETCH(int, epreuve);
        QFETCH(Coefficients, coef);
        QFETCH(bool, decollage);
        QFETCH(int, attendu);
        QCOMPARE(points(toutCompte(decollage), epreuve, coef), attendu);
    }

    // Counts have no upper bound and a file may hold any int: the points stay the sum of the
    // terms while it fits, and the nearest value an int holds when it does not.
    void pointsAuxValeursExtremes_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<int>("compte");
        QTest::addColumn<Coefficients>("coef");
        QTest::addColumn<bool>("decollage");
        QTest::addColumn<int>("attendu");
        const Coefficients defaut;
        const Coefficients unites = coefficients(1, 1, 1, 1, 1, 1, 1);
        QTest::addRow("baguettes max, sans rien d'autre")
            << Baguettes << "Baguettes" << INT_MAX << unites << false << INT_MAX;
        // INT_MAX sticks at 1 point already fill an int, so the take-off point added on top is
        // held at INT_MAX.
        QTest::addRow("baguettes max et décollage")
            << Baguettes << "Baguettes" << INT_MAX << unites << true << INT_MAX;
        QTest::addRow("baguettes max × 10")
            << Baguettes << "Baguettes" << INT_MAX << defaut << true << INT_MAX;
        // INT_MAX / 10 sticks at 10 points give 2147483640; a take-off of 7 reaches INT_MAX
        // exactly, and a take-off of 8, which would overflow, is held at INT_MAX.
        QTest::addRow("juste ce qui tient")
            << Baguettes << "Baguettes" << INT_MAX / 10 << coefficients(7, 1, 10, 1, 1, 1, 1)
            << true << INT_MAX;
        QTest::addRow("un point de trop")
            << Baguettes << "Baguettes" << INT_MAX / 10 << coefficients(8, 1, 10, 1, 1, 1, 1)
            << true << INT_MAX;
        QTest::addRow("pylônes max × 100")
            << Pylones << "Pylones" << INT_MAX << coefficients(100, 100, 100, 100, 100, 100, 100)
            << true << INT_MAX;
        QTest::addRow("banderoles max × 30")
            << Chasse << "Coupes" << INT_MAX << defaut << false << INT_MAX;
        QTest::addRow("touch and go max")
            << Chasse << "TouchAndGo" << INT_MAX << defaut << false << INT_MAX;
        QTest::addRow("limbo en vol max")
            << Limbo << "LimboEnVol" << INT_MAX << defaut << true << INT_MAX;
        QTest::addRow("limbo en looping max")
            << Limbo << "LimboEnLooping" << INT_MAX << unites << false << INT_MAX;
        QTest::addRow("coefficient et compte max")
            << Limbo << "LimboEnVol" << INT_MAX
            << coefficients(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX) << true
            << INT_MAX;
        // A pylon count in the stick event is ignored, leaving only the default take-off of 10.
        QTest::addRow("compte d'une autre épreuve ignoré")
            << Baguettes << "Pylones" << INT_MAX << defaut << true << 10;
        // A negative count times 10 is held at INT_MIN.
        QTest::addRow("compte négatif lu d'un fichier")
            << Baguettes << "Baguettes" << INT_MIN << defaut << false << INT_MIN;
    }
    void pointsAuxValeursExtremes()
    {
        QFETCH(int, epreuve);
        QFETCH(QString, champ);
        QFETCH(int, compte);
        QFETCH(Coefficients, coef);
        QFETCH(bool, decollage);
        QFETCH(int, attendu);
        Evaluation ev = concurrent(1, QStringLiteral("A"));
        ev.Decollage = decollage;
        // Maps the field name of the data row to a pointer to the Evaluation member to set.
        const QHash<QString, int Evaluation::*> champs{
            {"TouchAndGo", &Evaluation::TouchAndGo}, {"Baguettes", &Evaluation::Baguettes},
            {"Pylones", &Evaluation::Pylones},       {"Coupes", &Evaluation::Coupes},
            {"LimboEnVol", &Evaluation::LimboEnVol},
            {"LimboEnLooping", &Evaluation::LimboEnLooping}};
        ev.*champs.value(champ) = compte;
        QCOMPARE(points(ev, epreuve, coef), attendu);
    }

    void saisieExtremeDonneDesPointsBornes()
    {
        // Take-off is clicked on first; sticks in column 5, then touch-and-go in column 6, are
        // typed at INT_MAX, and the total stays pinned at INT_MAX as more is added.
        TableBranchee t(Baguettes, {concurrent(1, QStringLiteral("A"))});
        QVERIFY(t.cliquer(0, ColDecollage));
        t.taper(0, 5, QStringLiteral("2147483647"));
        QCOMPARE(t.serie.evaluations.at(0).Baguettes, INT_MAX);
        QCOMPARE(t.serie.evaluations.at(0).TotalPts, INT_MAX);
        QCOMPARE(t.cellule(0, ColTotal), QStringLiteral("2147483647"));
        t.taper(0, 6, QStringLiteral("2147483647"));
        QCOMPARE(t.serie.evaluations.at(0).TotalPts, INT_MAX);
    }

    void exploitSimuleSurUnCompteAuMaximum_data()
    {
        // Every count starts at INT_MAX, and the draw picks which one the feat adds to: 0 a
        // touch-and-go, 50 the event's main count, 99 in Limbo a loop.
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("tirage");
        QTest::addRow("touch and go") << Baguettes << 0;
        QTest::addRow("baguettes") << Baguettes << 50;
        QTest::addRow("pylônes") << Pylones << 50;
        QTest::addRow("banderoles") << Chasse << 50;
        QTest::addRow("limbo en vol") << Limbo << 50;
        QTest::addRow("limbo en looping") << Limbo << 99;
    }
    void exploitSimuleSurUnCompteAuMaximum()
    {
        QFETCH(int, epreuve);
        QFETCH(int, tirage);
        Evaluation ev = concurrent(1, QStringLiteral("A"));
        ev.TouchAndGo = ev.Baguettes = ev.Pylones = ev.Coupes = ev.LimboEnVol = ev.LimboEnLooping =
            INT_MAX;
        simulerExploit(ev, epreuve, Coefficients(), tirage);
        // The count stays at the top instead of wrapping round to a negative number.
        for (int compte : {ev.TouchAndGo, ev.Baguettes, ev.Pylones, ev.Coupes, ev.LimboEnVol,
                           ev.LimboEnLooping})
            QCOMPARE(compte, INT_MAX);
        QVERIFY(ev.Decollage);
        QCOMPARE(ev.TotalPts, INT_MAX);
    }

    void exempleBaguettesSaisiPuisDecollageOte()
    {
        // With coefficients 20, 5 and 10: 3 sticks × 10 + 2 touch-and-goes × 5 + 20 for take-off =
        // 60. Clicking take-off off leaves 40, and row 0 keeps its 0.
        Evaluation ev = concurrent(3, QStringLiteral("A"));
        ev.Decollage = true;
        TableBranchee t(Baguettes, {concurrent(1, QStringLiteral("B")), ev},
                        coefficients(20, 5, 10, 5, 30, 15, 30));
        t.taper(1, 5, QStringLiteral("3"));
        QVERIFY(t.modifie);
        t.taper(1, 6, QStringLiteral("2"));
        QCOMPARE(t.serie.evaluations.at(1).Baguettes, 3);
        QCOMPARE(t.serie.evaluations.at(1).TouchAndGo, 2);
        QCOMPARE(t.serie.evaluations.at(1).TotalPts, 60);
        QCOMPARE(t.cellule(1, ColTotal), QStringLiteral("60"));

        QVERIFY(t.cliquer(1, ColDecollage));
        QVERIFY(!t.serie.evaluations.at(1).Decollage);
        QCOMPARE(t.serie.evaluations.at(1).TotalPts, 40);
        QCOMPARE(t.cellule(1, ColTotal), QStringLiteral("40"));
        QCOMPARE(t.icone(1, ColDecollage), image(":/icones/inactif.png"));
        QCOMPARE(t.serie.evaluations.at(0).TotalPts, 0);
    }

    void exempleLimboSaisiOuClique()
    {
        // In Limbo, 2 limbos in flight × 10 + 1 loop × 30 = 50, plus 20 for take-off; whether
        // take-off was set before typing or clicked afterwards, the total ends at 70.
        const Coefficients c = coefficients(20, 5, 10, 5, 30, 10, 30);
        Evaluation enVol = concurrent(3, QStringLiteral("A"));
        enVol.Decollage = true;
        TableBranchee saisi(Limbo, {enVol}, c);
        saisi.taper(0, 5, QStringLiteral("2"));
        saisi.taper(0, 6, QStringLiteral("1"));
        QCOMPARE(saisi.serie.evaluations.at(0).TotalPts, 70);
        QCOMPARE(saisi.cellule(0, ColTotal), QStringLiteral("70"));

        TableBranchee clique(Limbo, {concurrent(3, QStringLiteral("A"))}, c);
        clique.taper(0, 5, QStringLiteral("2"));
        clique.taper(0, 6, QStringLiteral("1"));
        QCOMPARE(clique.serie.evaluations.at(0).TotalPts, 50);
        QVERIFY(clique.cliquer(0, ColDecollage));
        QVERIFY(clique.serie.evaluations.at(0).Decollage);
        QCOMPARE(clique.serie.evaluations.at(0).TotalPts, 70);
        QCOMPARE(clique.cellule(0, ColTotal), QStringLiteral("70"));
        QCOMPARE(clique.icone(0, ColDecollage), image(":/icones/actif.png"));
    }

    void changerUnCoefficientNeRecalculePasLesTotaux()
    {
        // With the default pylon coefficient of 5, 4 pylons give 20 and 2 give 10. After raising
        // the coefficient to 50 and refilling, the stored totals are shown unchanged; only a later
        // write recomputes a competitor.
        TableBranchee t(Pylones, {concurrent(1, QStringLiteral("A")), concurrent(2, QStringLiteral("B"))});
        t.taper(0, 5, QStringLiteral("4"));
        t.taper(1, 5, QStringLiteral("2"));
        QCOMPARE(t.serie.evaluations.at(0).TotalPts, 20);
        QCOMPARE(t.serie.evaluations.at(1).TotalPts, 10);

        t.coef.pylone = 50;
        remplir(t.modele, t.serie, t.epreuve);
        QCOMPARE(t.cellule(0, ColTotal), QStringLiteral("20"));
        QCOMPARE(t.cellule(1, ColTotal), QStringLiteral("10"));

        // Only the competitor whose mark changes is counted with the new coefficient.
        t.taper(0, 6, QStringLiteral("1"));
        // 4 pylons × 50 plus 1 touch-and-go × 3, with no take-off.
        QCOMPARE(t.serie.evaluations.at(0).TotalPts, 4 * 50 + 3);
        QCOMPARE(t.serie.evaluations.at(1).TotalPts, 10);
        QCOMPARE(t.cellule(1, ColTotal), QStringLiteral("10"));
        t.coef.decollage = 100;
        QVERIFY(t.cliquer(1, ColDecollage));
        // Take-off is now worth 100, plus 2 pylons × 50; competitor 1 keeps the total it had.
        QCOMPARE(t.serie.evaluations.at(1).TotalPts, 100 + 2 * 50);
        QCOMPARE(t.serie.evaluations.at(0).TotalPts, 4 * 50 + 3);
    }

    void saisieDesComptes_data()
    {
        // Counts have a floor of 0 but no ceiling: negative, text, decimal and empty entries store
        // 0, while 250 is kept.
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<int>("stocke");
        QTest::addRow("touch and go -3") << Baguettes << 6 << "-3" << 0;
        QTest::addRow("touch and go abc") << Baguettes << 6 << "abc" << 0;
        QTest::addRow("touch and go vide") << Chasse << 6 << "" << 0;
        QTest::addRow("decimal") << Pylones << 5 << "2.5" << 0;
        QTest::addRow("sans borne") << Chasse << 5 << "250" << 250;
        QTest::addRow("limbo en vol") << Limbo << 5 << "3" << 3;
        QTest::addRow("limbo en looping") << Limbo << 6 << "2" << 2;
        QTest::addRow("limbo touch and go") << Limbo << 7 << "-1" << 0;
    }
    void saisieDesComptes()
    {
        QFETCH(int, epreuve);
        QFETCH(int, colonne);
        QFETCH(QString, saisie);
        QFETCH(int, stocke);
        Evaluation depart = concurrent(8, QStringLiteral("A"));
        // Take-off and every count start at 1, so the expected total, computed by points() with
        // default coefficients, checks that only the edited term moved.
        depart.Decollage = true;
        depart.TouchAndGo = 1;
        depart.Baguettes = depart.Pylones = depart.Coupes = depart.LimboEnVol = depart.LimboEnLooping = 1;
        TableBranchee t(epreuve, {depart});
        t.taper(0, colonne, saisie);

        Evaluation attendu = depart;
        // description(epreuve).champ(colonne) gives a pointer to the Evaluation member behind the
        // typed column.
        attendu.*description(epreuve).champ(colonne) = stocke;
        attendu.TotalPts = points(attendu, epreuve, Coefficients());
        QVERIFY(t.serie.evaluations.at(0) == attendu);
        QCOMPARE(t.cellule(0, colonne), QString::number(stocke));
        QCOMPARE(t.cellule(0, ColTotal), QString::number(attendu.TotalPts));
    }

    void colonnesNonSaisiesIgnorees()
    {
        // Total, name and the flight-state column of the stick event are not typed columns, so
        // edits there store nothing; column 8 lies beyond that event's eight columns.
        TableBranchee t(Baguettes, {concurrent(1, QStringLiteral("A"))});
        const Serie avant = t.serie;
        t.taper(0, ColTotal, QStringLiteral("99"));
        t.taper(0, ColNom, QStringLiteral("X"));
        t.taper(0, 7, QStringLiteral("5"));
        QVERIFY(t.serie == avant);
        QVERIFY(!ecrireNote(t.modele, 0, 8, t.serie, Baguettes, t.coef));
        QVERIFY(!ecrireNote(t.modele, -1, 5, t.serie, Baguettes, t.coef));
        QVERIFY(!t.cliquer(0, ColNom));
        QVERIFY(!t.cliquer(0, 5));
        // An invalid index is refused.
        QVERIFY(!NotesVol::cliquer(t.modele, QModelIndex(), t.serie, Baguettes, t.coef));
        // Column 7 is the flight state in event 2, a typed count in event 5.
        TableBranchee limbo(Limbo, {concurrent(1, QStringLiteral("A"))});
        QVERIFY(!limbo.cliquer(0, 7));
        QVERIFY(t.serie == avant);
    }

    void clicsSurDecollageEtEtatDeVol_data()
    {
        // The flight-state column is 7 in the stick event and 8 in Limbo.
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("colonneEtat");
        QTest::addRow("epreuve 2") << Baguettes << 7;
        QTest::addRow("epreuve 5") << Limbo << 8;
    }
    void clicsSurDecollageEtEtatDeVol()
    {
        QFETCH(int, epreuve);
        QFETCH(int, colonneEtat);
        Evaluation ev = concurrent(6, QStringLiteral("A"));
        // 2 touch-and-goes × 3 give the starting total of 6; take-off adds 10 to make 16, and
        // toggling the flight state twice leaves the total alone.
        ev.TouchAndGo = 2;
        ev.TotalPts = 6;
        TableBranchee t(epreuve, {concurrent(2, QStringLiteral("B")), ev});

        QVERIFY(t.cliquer(1, ColDecollage));
        QVERIFY(t.serie.evaluations.at(1).Decollage);
        QCOMPARE(t.serie.evaluations.at(1).TotalPts, 16);
        QCOMPARE(t.cellule(1, ColTotal), QStringLiteral("16"));
        QCOMPARE(t.icone(1, ColDecollage), image(":/icones/actif.png"));

        QVERIFY(t.cliquer(1, colonneEtat));
        QVERIFY(!t.serie.evaluations.at(1).EtatDeVol);
        QCOMPARE(t.icone(1, colonneEtat), image(":/icones/inactif.png"));
        QCOMPARE(t.serie.evaluations.at(1).TotalPts, 16);
        QVERIFY(t.cliquer(1, colonneEtat));
        QVERIFY(t.serie.evaluations.at(1).EtatDeVol);
        QCOMPARE(t.icone(1, colonneEtat), image(":/icones/actif.png"));

        QVERIFY(t.cliquer(1, ColDecollage));
        QVERIFY(!t.serie.evaluations.at(1).Decollage);
        QCOMPARE(t.serie.evaluations.at(1).TotalPts, 6);
        QCOMPARE(t.icone(1, ColDecollage), image(":/icones/inactif.png"));
        QVERIFY(t.serie.evaluations.at(0) == concurrent(2, QStringLiteral("B")));
    }

    void ligneSansConcurrentDeLaSerie()
    {
        // Unlike in the static table, spare rows here keep the typed text, though the
        // write-through still stores nothing.
        TableBranchee t(Baguettes, {concurrent(1, QStringLiteral("A")), concurrent(2, QStringLiteral("B")),
                                    concurrent(0, QStringLiteral("SANS"))});
        const Serie avant = t.serie;
        // Spare rows: the typed text stays, nothing is stored, even for the competitor numbered 0.
        t.taper(5, 5, QStringLiteral("4"));
        QCOMPARE(t.cellule(5, 5), QStringLiteral("4"));
        QVERIFY(!t.modifie);
        QVERIFY(!t.cliquer(5, ColDecollage));
        QVERIFY(t.serie == avant);

        // A competitor gone from the series since the fill.
        t.serie.evaluations.remove(1);
        const Serie sansB = t.serie;
        t.taper(1, 5, QStringLiteral("3"));
        QCOMPARE(t.cellule(1, 5), QStringLiteral("3"));
        QVERIFY(!t.cliquer(1, ColDecollage));
        QVERIFY(!t.cliquer(1, 7));
        QVERIFY(t.serie == sansB);

        // Reordered behind the table: the number shown still finds the right competitor.
        std::swap(t.serie.evaluations[0], t.serie.evaluations[1]);
        t.taper(0, 5, QStringLiteral("2"));
        // Row 0 shows competitor 1, now at index 1 after the swap.
        QCOMPARE(t.serie.evaluations.at(1).Baguettes, 2);
        QCOMPARE(t.serie.evaluations.at(0).Baguettes, 0);
        QVERIFY(t.cliquer(0, ColDecollage));
        QVERIFY(t.serie.evaluations.at(1).Decollage);
        QVERIFY(!t.serie.evaluations.at(0).Decollage);
    }

    // New counts behind the table, reordered by points, one competitor gone: each row is
    // rewritten by its number where it stands, quietly (nothing is written back through).
    void rafraichirSurPlace()
    {
        TableBranchee t(Limbo, {concurrent(1, QStringLiteral("A")), concurrent(2, QStringLiteral("B")),
                                concurrent(3, QStringLiteral("C"))});
        Serie recue = t.serie;
        Evaluation &b = recue.evaluations[1];
        b.Decollage = true;
        b.EtatDeVol = false;
        b.LimboEnVol = 2;
        b.LimboEnLooping = 1;
        b.TouchAndGo = 3;
        b.TotalPts = 79;
        recue.evaluations.remove(2);
        std::swap(recue.evaluations[0], recue.evaluations[1]);
        // Row 2 is competitor 3, still in the series at this point, so the 4 is stored and its
        // total recomputed; apresSaisie captures that state to show that rafraichir leaves the
        // series alone.
        t.modele.setData(t.modele.index(2, 5), QStringLiteral("4"));
        const Serie apresSaisie = t.serie;
        // Text on spare row 4 is kept, as on any spare row.
        t.modele.setData(t.modele.index(4, 5), QStringLiteral("x"));
        const QString totalDeC = t.cellule(2, ColTotal);
        QVERIFY(totalDeC.toInt() > 0);
        {
            const QSignalBlocker silence(&t.modele);
            rafraichir(t.modele, recue, Limbo);
        }
        QVERIFY(t.serie == apresSaisie);
        QCOMPARE(t.cellule(1, ColOrvik), QStringLiteral("2"));
        // Competitor 2 now leads recue, so its row shows position 1 while staying on row 1.
        QCOMPARE(t.cellule(1, ColPosition), QStringLiteral("1"));
        QCOMPARE(t.cellule(1, ColTotal), QStringLiteral("79"));
        QCOMPARE(t.modele.index(1, ColTotal).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 255, 192));
        QCOMPARE((QStringList{t.cellule(1, 5), t.cellule(1, 6), t.cellule(1, 7)}), (QStringList{"2", "1", "3"}));
        QCOMPARE(t.icone(1, ColDecollage), image(":/icones/actif.png"));
        QCOMPARE(t.icone(1, 8), image(":/icones/inactif.png"));
        QCOMPARE(t.cellule(0, ColOrvik), QStringLiteral("1"));
        QCOMPARE(t.cellule(0, ColPosition), QStringLiteral("2"));
        // Competitor 1 takes its total of 0 from recue, with the pink fill.
        QCOMPARE(t.cellule(0, ColTotal), QStringLiteral("0"));
        QCOMPARE(t.modele.index(0, ColTotal).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 192, 192));
        // A row whose competitor left, and a spare row, as they were.
        QCOMPARE(t.cellule(2, ColOrvik), QStringLiteral("3"));
        QCOMPARE(t.cellule(2, 5), QStringLiteral("4"));
        QCOMPARE(t.cellule(2, ColTotal), totalDeC);
        QCOMPARE(t.cellule(4, 5), QStringLiteral("x"));
        QCOMPARE(t.modele.rowCount(), 3 + LignesLibres);

        // Another event's layout, or no event, leaves the table alone.
        const QString avant = t.cellule(1, 6);
        recue.evaluations[0].LimboEnLooping = 7;
        // These calls run without a signal blocker; the check below shows that with another
        // event's layout or a non-flight event they leave the cells as they were.
        rafraichir(t.modele, recue, Baguettes);
        rafraichir(t.modele, recue, 0);
        QCOMPARE(t.cellule(1, 6), avant);
    }

    void toucheTabulation_data()
    {
        // With three competitors, columns that are not typed lead to the first count, column 5.
        // The last typed column (6 in the stick and hunt events, 7 in Limbo) and the stick event's
        // flight-state column move to column 5 of the next row, wrapping to row 0 after the last
        // competitor. From spare row 8 the column steps on but the row returns to 0.
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("ligneAttendue");
        QTest::addColumn<int>("colonneAttendue");
        // Three competitors in every case.
        QTest::addRow("2 dernier concurrent") << Baguettes << 2 << 6 << 0 << 5;
        QTest::addRow("2 depuis la position") << Baguettes << 1 << 0 << 1 << 5;
        QTest::addRow("2 depuis le decollage") << Baguettes << 1 << 3 << 1 << 5;
        QTest::addRow("2 compte suivant") << Baguettes << 0 << 5 << 0 << 6;
        QTest::addRow("2 fin de ligne") << Baguettes << 0 << 6 << 1 << 5;
        QTest::addRow("2 depuis l'etat de vol") << Baguettes << 1 << 7 << 2 << 5;
        QTest::addRow("4 fin de ligne") << Chasse << 1 << 6 << 2 << 5;
        QTest::addRow("5 jusqu'a la colonne 7") << Limbo << 0 << 6 << 0 << 7;
        QTest::addRow("5 fin de ligne") << Limbo << 0 << 7 << 1 << 5;
        QTest::addRow("5 dernier concurrent") << Limbo << 2 << 7 << 0 << 5;
        QTest::addRow("ligne libre") << Pylones << 8 << 5 << 0 << 6;
    }
    void toucheTabulation()
    {
        QFETCH(int, epreuve);
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(int, ligneAttendue);
        QFETCH(int, colonneAttendue);
        QCOMPARE(celluleSuivante(ligne, colonne, 3, epreuve), QPoint(ligneAttendue, colonneAttendue));
    }

    void exploitSimule_data()
    {
        // From a blank evaluation, each draw adds exactly one count and sets take-off, so the
        // total is that count's coefficient plus 10. In the stick event, draws 0 and 24 give a
        // touch-and-go and 25 a stick. In Limbo, 10 gives a touch-and-go, 25 and 97 a limbo in
        // flight, and 98 and 99 a loop.
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("tirage");
        QTest::addColumn<QString>("compte");
        QTest::addColumn<int>("total");  // default coefficients, from a blank sheet
        QTest::addRow("2 tirage 0") << Baguettes << 0 << "TouchAndGo" << 3 + 10;
        QTest::addRow("2 tirage 24") << Baguettes << 24 << "TouchAndGo" << 3 + 10;
        QTest::addRow("2 tirage 25") << Baguettes << 25 << "Baguettes" << 10 + 10;
        QTest::addRow("3 tirage 60") << Pylones << 60 << "Pylones" << 5 + 10;
        QTest::addRow("4 tirage 99") << Chasse << 99 << "Coupes" << 30 + 10;
        QTest::addRow("5 tirage 10") << Limbo << 10 << "TouchAndGo" << 3 + 10;
        QTest::addRow("5 tirage 25") << Limbo << 25 << "LimboEnVol" << 15 + 10;
        QTest::addRow("5 tirage 97") << Limbo << 97 << "LimboEnVol" << 15 + 10;
        QTest::addRow("5 tirage 98") << Limbo << 98 << "LimboEnLooping" << 30 + 10;
        QTest::addRow("5 tirage 99") << Limbo << 99 << "LimboEnLooping" << 30 + 10;
    }
    void exploitSimule()
    {
        QFETCH(int, epreuve);
        QFETCH(int, tirage);
        QFETCH(QString, compte);
        QFETCH(int, total);
        Evaluation ev = concurrent(1, QStringLiteral("A"));
        simulerExploit(ev, epreuve, Coefficients(), tirage);
        const QHash<QString, int> comptes{
            {"TouchAndGo", ev.TouchAndGo}, {"Baguettes", ev.Baguettes}, {"Pylones", ev.Pylones},
            {"Coupes", ev.Coupes}, {"LimboEnVol", ev.LimboEnVol}, {"LimboEnLooping", ev.LimboEnLooping}};
        // Every count other than the drawn one stays at 0.
        for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
            QCOMPARE(it.value(), it.key() == compte ? 1 : 0);
        QVERIFY(ev.Decollage);
        QCOMPARE(ev.TotalPts, total);
    }

    void exploitSimuleCompteToutEtDecollageSelonLaSomme()
    {
        // The simulated total adds every count to the take-off, not the event's rule.
        Evaluation ev = concurrent(1, QStringLiteral("A"));
        ev.TouchAndGo = 2;
        ev.Pylones = 1;
        simulerExploit(ev, Baguettes, Coefficients(), 50);
        QCOMPARE(ev.Baguettes, 1);
        // 2 touch-and-goes × 3 + 1 pylon × 5 + the new stick × 10 + take-off 10 = 31, although the
        // stick event's own rule would leave the pylon out.
        QCOMPARE(ev.TotalPts, 2 * 3 + 5 + 10 + 10);

        // Nothing worth a point: no take-off, and no take-off bonus.
        Evaluation nul = concurrent(1, QStringLiteral("A"));
        nul.Decollage = true;
        nul.TotalPts = 40;
        Coefficients c;
        c.touchAndGo = 0;
        // Draw 3 adds a touch-and-go worth 0, so take-off is cleared and the earlier total of 40
        // becomes 0.
        simulerExploit(nul, Chasse, c, 3);
        QCOMPARE(nul.TouchAndGo, 1);
        QVERIFY(!nul.Decollage);
        QCOMPARE(nul.TotalPts, 0);
    }

    void effacerRemetLaSerieAuDepart()
    {
        Serie serie;
        serie.SerieTerminee = true;
        for (int i = 0; i < 3; ++i) {
            Evaluation ev;
            ev.Orvik = i + 1;
            ev.Baguettes = ev.Pylones = ev.Coupes = ev.LimboEnVol = ev.LimboEnLooping = i + 2;
            ev.TouchAndGo = 4;
            ev.TotalPts = 99;
            ev.Decollage = true;
            ev.EtatDeVol = false;
            serie.evaluations << ev;
        }
        // Each evaluation returns to a default Evaluation with only its number kept, flight state
        // included.
        NotesVol::effacerNotes(serie);
        QVERIFY(serie.SerieTerminee);  // left to the caller
        for (int i = 0; i < 3; ++i) {
            Evaluation attendu;
            attendu.Orvik = i + 1;
            QVERIFY(serie.evaluations.at(i) == attendu);
        }
    }

    void simulationSurLaSerie()
    {
        QRandomGenerator generateur(99);
        Serie serie;
        serie.evaluations = {concurrent(1, QStringLiteral("A")), concurrent(2, QStringLiteral("B"))};
        const Serie avant = serie;
        // The index names the evaluation to credit; 2 is past the end of a two-element series and
        // -1 is negative, so both are refused and nothing changes.
        QVERIFY(!simulerExploit(serie, 2, Baguettes, Coefficients(), generateur));
        QVERIFY(!simulerExploit(serie, -1, Baguettes, Coefficients(), generateur));
        QVERIFY(serie == avant);

        const int tirages = 1000;
        for (int i = 0; i < tirages; ++i)
            QVERIFY(simulerExploit(serie, 1, Limbo, Coefficients(), generateur));
        const Evaluation &b = serie.evaluations.at(1);
        // Each call adds exactly one Limbo count, so the counts sum to the number of calls and the
        // other events' counts stay at 0.
        QCOMPARE(b.TouchAndGo + b.LimboEnVol + b.LimboEnLooping, tirages);
        QCOMPARE(b.Baguettes + b.Pylones + b.Coupes, 0);
        // A quarter of touch-and-goes, loops rare (2 in 100).
        QVERIFY2(b.TouchAndGo > 180 && b.TouchAndGo < 320, qPrintable(QString::number(b.TouchAndGo)));
        QVERIFY2(b.LimboEnLooping > 3 && b.LimboEnLooping < 50, qPrintable(QString::number(b.LimboEnLooping)));
        // The stored total equals the Limbo points of the counts.
        QCOMPARE(b.TotalPts, points(b, Limbo, Coefficients()));
        QVERIFY(serie.evaluations.at(0) == avant.evaluations.at(0));
    }

    void jugeDuClicSimule_data()
    {
        // jugeTire with a series size: 0 gives only 0, three or ten give judges 1 to n, and twelve
        // gives 0 to 10.
        QTest::addColumn<int>("evaluations");
        QTest::addColumn<QSet<int>>("possibles");
        QTest::addRow("serie vide") << 0 << QSet<int>{0};
        QTest::addRow("trois concurrents") << 3 << QSet<int>{1, 2, 3};
        QTest::addRow("dix concurrents") << 10 << QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::addRow("douze concurrents") << 12 << QSet<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void jugeDuClicSimule()
    {
        QFETCH(int, evaluations);
        QFETCH(QSet<int>, possibles);
        QRandomGenerator generateur(5);
        QSet<int> vus;
        // With a fixed seed, 2000 draws must show every possible value and nothing else.
        for (int i = 0; i < 2000; ++i)
            vus.insert(jugeTire(evaluations, generateur));
        QCOMPARE(vus, possibles);
    }
};

ORVIK_TEST_MAIN_MODELE(TestNotesVol)
#include "test_notes_vol.moc"
