/*
 * Checks the sortable preparation table model against a list of competitors that it edits in
 * place: its size, headers, per-role cell data and flags, and above all how a dragged row is
 * dropped into another series and renumbered. Each test builds a Banc, which owns the list, the
 * model over it, Qt's model checker and a spy on the model's move signal. A move is played the way
 * a view plays it: dropMimeData first, then removeRows on the dragged row's new place. The tests
 * check that this removal is accepted only right after an accepted drop. The last test repeats
 * some moves through a shown table view with a synthetic drop event.
 */
#include "commun/attente_test.h"
#include "commun/constructeurs.h"
#include "commun/environnement_test.h"
#include "competition/modele_table_tri.h"
#include "competition/preparation.h"
#include "data/etat.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QIcon>
#include <QMimeData>
#include <QTableView>
#include <memory>

namespace {
// Builds a competitor with a fresh number from a counter shared by every call, starting at 201, so
// no two records built here share a number. The flight-state flag follows that number's parity, so
// neighbours differ. The lowercased name goes in as the fourth argument, which the roles test
// reads back in the Prénom column.
Participant participant(const QString &nom, int serie, int position = 0)
{
    static int numero = 200;
    Participant p = ::participant(++numero, nom, serie, nom.toLower());
    p.Position = position;
    p.Club = QStringLiteral("Club ") + nom;
    p.EtatDeVolPrecedent = numero % 2;
    p.Frequence1 = QStringLiteral("35.100");
    return p;
}

// Series 1: A, B; 2: C, D; 3: E, F; 4: G, H.
QVector<Participant> quatreSeries()
{
    QVector<Participant> liste;
    int i = 0;
    for (const char *nom : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
        // Pairs consecutive letters into a series: for i = 5 (F), the series is 5 / 2 + 1 = 3 and
        // the position is 5 % 2 + 1 = 2, giving F:3.2.
        liste << participant(QString::fromLatin1(nom), i / 2 + 1, i % 2 + 1);
        ++i;
    }
    return liste;
}

// "NOM:serie.position" for each record, in list order.
QString resume(const QVector<Participant> &liste)
{
    QStringList morceaux;
    for (const Participant &p : liste)
        morceaux << QStringLiteral("%1:%2.%3").arg(p.Nom).arg(p.Serie).arg(p.Position);
    return morceaux.join(QLatin1Char(' '));
}

// Renders an icon to a 16×16 image so that two icons are compared by what they draw.
QImage image(const QVariant &icone) { return icone.value<QIcon>().pixmap(16, 16).toImage(); }

// The list after A, from row 0, is dropped at the end: it becomes the third of series 4, and B
// moves up to 1.1. Several drop positions below the last competitor lead to this same list.
const QString ApresDeplacementFinal = QStringLiteral("B:1.1 C:2.1 D:2.2 E:3.1 F:3.2 G:4.1 H:4.2 A:4.3");
}  // namespace

// A table whose drop handler a test can call. An offscreen test cannot start a real drag, and
// in internal-move mode the view takes only drops from a drag it started itself; drag-and-drop
// mode places a drop exactly the same way.
class VueTable : public QTableView {
public:
    using QTableView::dropEvent;
};

// The model on its list, watched by Qt's model checker, with the moves it reports.
class Banc {
public:
    // Declared first because members are built in declaration order and the model is built over
    // this very list; the tests read and replace it directly to see or drive the model's changes.
    QVector<Participant> liste;
    ModeleTableTri modele;
    // Runs Qt's consistency checks on every change the model reports and fails the running test
    // through QtTest on any breach.
    QAbstractItemModelTester testeur;
    // Records each emission of the model's move signal; its first argument is the row where the
    // moved competitor ends up.
    QSignalSpy deplacements;

    // The default is eight competitors in four series of two; an empty vector builds a model that
    // has only its trailing empty row.
    explicit Banc(QVector<Participant> depart = quatreSeries())
        : liste(std::move(depart)),
          modele(liste, couleursSeriesParDefaut()),
          testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest),
          deplacements(&modele, &ModeleTableTri::mainTabEpreuvesPreparationDataIsDropedTableViewSignal)
    {
    }

    // Asks the model to encode every column of one row, as a row-selecting view would; the caller
    // owns the returned data, hence the unique_ptr.
    std::unique_ptr<QMimeData> mimeDeLigne(int ligne) const
    {
        QModelIndexList cellules;
        for (int c = 0; c < modele.columnCount(); ++c)
            cellules << modele.index(ligne, c);
        return std::unique_ptr<QMimeData>(modele.mimeData(cellules));
    }

    // What a view does with a dragged row: the drop, then, once the drop took the move, the
    // removal of the dragged row where it stands after the insertion.
    bool glisser(int source, int ligne, int colonne = 0)
    {
        const std::unique_ptr<QMimeData> mime = mimeDeLigne(source);
        // A persistent index follows the dragged row while the insertion shifts the rows below it:
        // when H is dragged from row 7 to row 0, it stands at row 8 by removal time.
        const QPersistentModelIndex suivi(modele.index(source, 0));
        // A refused drop returns before any removal, so the list stays untouched.
        if (!modele.dropMimeData(mime.get(), Qt::MoveAction, ligne, colonne, QModelIndex()))
            return false;
        // The result is not checked; whether this removal is allowed is up to the model, and later
        // tests check that separately.
        modele.removeRows(suivi.row(), 1);
        return true;
    }

    int ligneSignalee() const
    {
        // Gives -1 both when no move was signalled and when more than one was, so a duplicate
        // signal cannot pass.
        return deplacements.size() == 1 ? deplacements.at(0).at(0).toInt() : -1;
    }
};

// Each slot is a separate QtTest case; a slot ending in _data feeds the slot of the same name one
// row at a time.
class TestModeleTableTri : public QObject {
    Q_OBJECT
private slots:
    void dimensionsEtEntetes()
    {
        Banc b;
        // Eight competitors give nine rows because the model adds one empty row after the last
        // competitor; that empty row is also the only row of an empty list.
        QCOMPARE(b.modele.rowCount(), 9);
        QCOMPARE(b.modele.columnCount(), 7);
        // The model is a flat table: a cell has no child rows.
        QCOMPARE(b.modele.rowCount(b.modele.index(0, 0)), 0);
        const QStringList entetes{"Série\nn°", "N°", "Etat\nde vol", "Nom", "Prénom",
                                  "   Orvik n°   ", "Club"};
        for (int s = 0; s < entetes.size(); ++s) {
            QCOMPARE(b.modele.headerData(s, Qt::Horizontal).toString(), entetes.at(s));
            QVERIFY(!b.modele.headerData(s, Qt::Horizontal, Qt::ToolTipRole).isValid());
        }
        // Past the seventh column, and on the vertical header, the model gives no header data.
        QVERIFY(!b.modele.headerData(7, Qt::Horizontal).isValid());
        QVERIFY(!b.modele.headerData(0, Qt::Vertical).isValid());

        Banc vide{QVector<Participant>()};
        QCOMPARE(vide.modele.rowCount(), 1);
        QCOMPARE(vide.modele.columnCount(), 7);
    }

    void roles_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("enVol");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("attendu");
        // Alignment is expected as a plain int, and the comparison below also checks that the
        // model reports that type.
        const int centre = 0x84;
        const QVariant rien;
        const int affiche = Qt::DisplayRole, aligne = Qt::TextAlignmentRole, texte = Qt::ForegroundRole,
                  fond = Qt::BackgroundRole, icone = Qt::DecorationRole, edition = Qt::EditRole,
                  bulle = Qt::ToolTipRole;
        QTest::addRow("serie") << 3 << 1 << true << 0 << affiche << QVariant(3);
        QTest::addRow("serie centree") << 3 << 1 << true << 0 << aligne << QVariant(centre);
        QTest::addRow("serie bleu fonce") << 3 << 1 << true << 0 << texte << QVariant(QColor(0, 0, 192));
        // Series 11 gets the same background as series 1, while series 10 has its own, as if
        // colours repeat after ten series; series 0 gets none.
        QTest::addRow("couleur serie 1") << 1 << 1 << true << 0 << fond << QVariant(QColor("#EEE4FD"));
        QTest::addRow("couleur serie 10") << 10 << 1 << true << 0 << fond << QVariant(QColor("#FB4647"));
        QTest::addRow("couleur serie 11") << 11 << 1 << true << 0 << fond << QVariant(QColor("#EEE4FD"));
        QTest::addRow("couleur serie 12") << 12 << 1 << true << 0 << fond << QVariant(QColor("#CCACDE"));
        QTest::addRow("serie 0 sans fond") << 0 << 1 << true << 0 << fond << rien;
        QTest::addRow("position") << 1 << 7 << true << 1 << affiche << QVariant(7);
        QTest::addRow("position centree") << 1 << 7 << true << 1 << aligne << QVariant(centre);
        // Position 10 is still shown in green on no background; position 11, past ten in a series,
        // turns white on red.
        QTest::addRow("position 10 verte") << 1 << 10 << true << 1 << texte << QVariant(QColor(0, 192, 0));
        QTest::addRow("position 10 sans fond") << 1 << 10 << true << 1 << fond << rien;
        QTest::addRow("position 11 blanche") << 1 << 11 << true << 1 << texte << QVariant(QColor(Qt::white));
        QTest::addRow("position 11 sur rouge") << 1 << 11 << true << 1 << fond << QVariant(QColor(255, 0, 0));
        // The state column shows no text; only its icon tells whether the competitor was in
        // flight.
        QTest::addRow("etat texte vide") << 1 << 1 << true << 2 << affiche << QVariant(QString());
        QTest::addRow("etat en vol") << 1 << 1 << true << 2 << icone
                                     << QVariant(QIcon(QStringLiteral(":/icones/actif.png")));
        QTest::addRow("etat posé") << 1 << 1 << false << 2 << icone
                                   << QVariant(QIcon(QStringLiteral(":/icones/inactif.png")));
        QTest::addRow("etat sans alignement") << 1 << 1 << true << 2 << aligne << rien;
        QTest::addRow("nom") << 1 << 1 << true << 3 << affiche << QVariant(QStringLiteral("NOM"));
        QTest::addRow("nom sans alignement") << 1 << 1 << true << 3 << aligne << rien;
        QTest::addRow("nom sans couleur") << 1 << 1 << true << 3 << texte << rien;
        QTest::addRow("nom sans icone") << 1 << 1 << true << 3 << icone << rien;
        QTest::addRow("nom non editable") << 1 << 1 << true << 3 << edition << rien;
        QTest::addRow("prenom") << 1 << 1 << true << 4 << affiche << QVariant(QStringLiteral("nom"));
        QTest::addRow("orvik") << 1 << 1 << true << 5 << affiche << QVariant(42);
        QTest::addRow("orvik centre") << 1 << 1 << true << 5 << aligne << QVariant(centre);
        QTest::addRow("club") << 1 << 1 << true << 6 << affiche << QVariant(QStringLiteral("Les Orviks"));
        QTest::addRow("club sans infobulle") << 1 << 1 << true << 6 << bulle << rien;
    }
    void roles()
    {
        QFETCH(int, serie);
        QFETCH(int, position);
        QFETCH(bool, enVol);
        QFETCH(int, colonne);
        QFETCH(int, role);
        QFETCH(QVariant, attendu);
        Participant p = participant(QStringLiteral("NOM"), serie, position);
        p.EtatDeVolPrecedent = enVol;
        p.Orvik = 42;
        p.Club = QStringLiteral("Les Orviks");
        Banc b{{p}};
        const QVariant obtenu = b.modele.index(0, colonne).data(role);
        // An invalid expectation means the role must give nothing; on failure, the unexpected
        // value is printed.
        if (!attendu.isValid()) {
            QVERIFY2(!obtenu.isValid(), qPrintable(obtenu.toString()));
        } else if (attendu.userType() == QMetaType::QColor) {
            QCOMPARE(obtenu.userType(), int(QMetaType::QBrush));
            QCOMPARE(obtenu.value<QBrush>().color(), attendu.value<QColor>());
        } else if (attendu.userType() == QMetaType::QIcon) {
            QCOMPARE(obtenu.userType(), int(QMetaType::QIcon));
            // The expected icon must really load from the resources; otherwise two null images
            // would compare equal and prove nothing.
            QVERIFY(!image(attendu).isNull());
            QCOMPARE(image(obtenu), image(attendu));
        } else {
            QCOMPARE(obtenu.userType(), attendu.userType());
            QCOMPARE(obtenu, attendu);
        }
    }

    void ligneVideSansDonnees()
    {
        Banc b;
        // Row 8 is the trailing empty row: every standard role below Qt::UserRole, in every
        // column, must be invalid.
        for (int c = 0; c < b.modele.columnCount(); ++c)
            for (int role = 0; role < Qt::UserRole; ++role)
                QVERIFY(!b.modele.index(8, c).data(role).isValid());
    }

    void douzeEnVolEnRougeJusquALaCoupe()
    {
        QVector<Participant> douze;
        for (int i = 0; i < 12; ++i) {
            Participant p = participant(QStringLiteral("V%1").arg(i, 2, 10, QLatin1Char('0')), 2);
            p.EtatDeVolPrecedent = true;
            douze << p;
        }
        // Twelve competitors, all in series 2: after listePreparee, only the eleventh and twelfth
        // rows get the red position background.
        Banc b{listePreparee(douze)};
        const auto fondRouge = [&](int ligne) {
            return b.modele.index(ligne, ModeleTableTri::ColPosition).data(Qt::BackgroundRole).value<QBrush>().color()
                   == QColor(255, 0, 0);
        };
        for (int ligne = 0; ligne < 12; ++ligne)
            QCOMPARE(fondRouge(ligne), ligne >= 10);

        QSignalSpy reinitialisations(&b.modele, &QAbstractItemModel::modelReset);
        // The list is cut and sorted behind the model's back, and listeRemplacee is what tells the
        // model. It must cause exactly one model reset, after which the first ten rows are in
        // series 1 and the last two in series 2, none of them red.
        couperEtTrier(b.liste);
        b.modele.listeRemplacee();
        QCOMPARE(reinitialisations.size(), 1);
        for (int ligne = 0; ligne < 12; ++ligne) {
            QVERIFY(!fondRouge(ligne));
            QCOMPARE(b.modele.index(ligne, ModeleTableTri::ColSerie).data().toInt(), ligne < 10 ? 1 : 2);
        }
    }

    void listeRemplaceeSuitLaListe()
    {
        Banc b{QVector<Participant>()};
        QSignalSpy reinitialisations(&b.modele, &QAbstractItemModel::modelReset);
        // A list replaced outside the model shows only after listeRemplacee; clearing it again
        // leaves just the empty row.
        b.liste = quatreSeries();
        b.modele.listeRemplacee();
        QCOMPARE(reinitialisations.size(), 1);
        QCOMPARE(b.modele.rowCount(), 9);
        QCOMPARE(b.modele.index(7, ModeleTableTri::ColNom).data().toString(), QStringLiteral("H"));
        b.liste.clear();
        b.modele.listeRemplacee();
        QCOMPARE(b.modele.rowCount(), 1);
        QVERIFY(!b.modele.index(0, 0).data().isValid());
    }

    void drapeaux()
    {
        Banc b;
        const QVector<Participant> avant = b.liste;
        // Competitor cells can be dragged but not edited; setData and setItemData are refused and
        // leave the list as it was.
        const Qt::ItemFlags cellule = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
        for (int c = 0; c < 7; ++c)
            QCOMPARE(b.modele.flags(b.modele.index(3, c)), cellule);
        QVERIFY(!(b.modele.flags(b.modele.index(8, 0)) & Qt::ItemIsDragEnabled));
        QVERIFY(!(b.modele.flags(b.modele.index(8, 0)) & Qt::ItemIsDropEnabled));
        // Drops are taken between rows, at the invalid root index; the empty row takes neither
        // drags nor drops.
        QVERIFY(b.modele.flags(QModelIndex()) & Qt::ItemIsDropEnabled);
        QCOMPARE(b.modele.supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
        QVERIFY(!b.modele.setData(b.modele.index(0, ModeleTableTri::ColNom), QStringLiteral("X")));
        QVERIFY(!b.modele.setItemData(b.modele.index(0, ModeleTableTri::ColNom),
                                      {{Qt::DisplayRole, QStringLiteral("X")}}));
        QCOMPARE(b.liste, avant);
    }

    void deplacement_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<int>("ligneDeplacee");
        const QString inchange = QStringLiteral("A:1.1 B:1.2 C:2.1 D:2.2 E:3.1 F:3.2 G:4.1 H:4.2");
        // Row 4 is the lower half of D, the last of series 2 (or the upper half of E).
        QTest::addRow("serie 1 sous la fin de la serie 2")
            << 0 << 4 << 0 << "B:1.1 C:2.1 D:2.2 A:2.3 E:3.1 F:3.2 G:4.1 H:4.2" << 3;
        // Same drop row 4 as above, but G comes from below: it becomes the first of series 3,
        // pushing E and F to 3.2 and 3.3. A, coming from above, ended last of series 2.
        QTest::addRow("serie 4 au meme endroit")
            << 6 << 4 << 0 << "A:1.1 B:1.2 C:2.1 D:2.2 G:3.1 E:3.2 F:3.3 H:4.1" << 4;
        // The drop column does not matter: the same move onto the Nom column gives the same
        // result.
        QTest::addRow("lache sur la colonne Nom")
            << 0 << 4 << 3 << "B:1.1 C:2.1 D:2.2 A:2.3 E:3.1 F:3.2 G:4.1 H:4.2" << 3;
        QTest::addRow("vers le debut") << 7 << 0 << 0 << "H:1.1 A:1.2 B:1.3 C:2.1 D:2.2 E:3.1 F:3.2 G:4.1" << 0;
        // E, dropped at row 6 before G, stays in series 3 but now after F; it ends at row 5
        // because its old row 4 was removed.
        QTest::addRow("dans sa propre serie") << 4 << 6 << 0 << "A:1.1 B:1.2 C:2.1 D:2.2 F:3.1 E:3.2 G:4.1 H:4.2" << 5;
        // Rows 8 and 9, the two halves of the empty row, and -1, a drop below the table, all
        // append A to series 4.
        QTest::addRow("haut de la ligne vide") << 0 << 8 << 0 << ApresDeplacementFinal << 7;
        QTest::addRow("bas de la ligne vide") << 0 << 9 << 0 << ApresDeplacementFinal << 7;
        QTest::addRow("zone vide sous le tableau") << 0 << -1 << 0 << ApresDeplacementFinal << 7;
        // Dropping a row just above or just below itself changes nothing, yet the move is still
        // signalled at its row.
        QTest::addRow("juste au-dessus d'elle-meme") << 2 << 2 << 0 << inchange << 2;
        QTest::addRow("juste en dessous d'elle-meme") << 2 << 3 << 0 << inchange << 2;
        QTest::addRow("dernier vers la fin") << 7 << 8 << 0 << inchange << 7;
    }
    void deplacement()
    {
        QFETCH(int, source);
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(QString, attendu);
        QFETCH(int, ligneDeplacee);
        Banc b;
        // A copy taken before the move, to compare against the record that arrives.
        const Participant deplace = b.liste.at(source);
        QVERIFY(b.glisser(source, ligne, colonne));
        QCOMPARE(resume(b.liste), attendu);
        // Nine rows remain after the drop's insertion and the removal of the dragged row.
        QCOMPARE(b.modele.rowCount(), 9);
        QCOMPARE(b.ligneSignalee(), ligneDeplacee);
        // The whole record travels, only its place in the series changes.
        Participant arrive = b.liste.at(ligneDeplacee);
        // Only series and position may differ, so they are copied over before the whole records
        // are compared.
        arrive.Serie = deplace.Serie;
        arrive.Position = deplace.Position;
        QCOMPARE(arrive, deplace);
        QCOMPARE(b.modele.index(ligneDeplacee, ModeleTableTri::ColOrvik).data().toInt(), deplace.Orvik);
        QVERIFY(!b.modele.index(8, 0).data().isValid());
    }

    void seulDeSaSerieLaisseUnTrou()
    {
        // Four competitors, each alone in a series. Moving C from row 2 to row 1 empties series 3,
        // which stays empty, with D still at 4.1, until trierEtRenumeroterPourGeneration closes
        // the gap.
        Banc b{{participant("A", 1, 1), participant("B", 2, 1), participant("C", 3, 1), participant("D", 4, 1)}};
        QVERIFY(b.glisser(2, 1));
        QCOMPARE(resume(b.liste), QStringLiteral("A:1.1 C:2.1 B:2.2 D:4.1"));
        QCOMPARE(b.ligneSignalee(), 1);
        trierEtRenumeroterPourGeneration(b.liste);
        QCOMPARE(resume(b.liste), QStringLiteral("A:1.1 B:2.1 C:2.2 D:3.1"));
    }

    void serieAgrandieAuDelaDeDix()
    {
        QVector<Participant> liste;
        for (int i = 0; i < 10; ++i)
            liste << participant(QStringLiteral("S%1").arg(i), 1, i + 1);
        liste << participant(QStringLiteral("T"), 2, 1);
        Banc b{liste};
        // T, alone in series 2, is dropped among series 1 at row 5 and joins it. Series 1 then has
        // eleven competitors, and the eleventh, at row 10, gets the red background.
        QVERIFY(b.glisser(10, 5));
        QCOMPARE(b.liste.at(5).Serie, 1);
        QCOMPARE(b.liste.at(10).Position, 11);
        QCOMPARE(b.modele.index(10, ModeleTableTri::ColPosition).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(255, 0, 0));
    }

    void depotRefuse_data()
    {
        QTest::addColumn<bool>("surUneCellule");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("donneesEtrangeres");
        // Each row gives one reason to refuse: a drop onto a cell rather than between rows, a copy
        // even though the model lists copy among its supported actions, an ignored action, or data
        // the model did not encode.
        QTest::addRow("sur une cellule") << true << int(Qt::MoveAction) << false;
        QTest::addRow("copie") << false << int(Qt::CopyAction) << false;
        QTest::addRow("action ignoree") << false << int(Qt::IgnoreAction) << false;
        QTest::addRow("donnees etrangeres") << false << int(Qt::MoveAction) << true;
    }
    void depotRefuse()
    {
        QFETCH(bool, surUneCellule);
        QFETCH(int, action);
        QFETCH(bool, donneesEtrangeres);
        Banc b;
        const QVector<Participant> avant = b.liste;
        std::unique_ptr<QMimeData> mime = b.mimeDeLigne(0);
        if (donneesEtrangeres) {
            mime.reset(new QMimeData);
            mime->setText(QStringLiteral("A"));
        }
        // Onto a cell, the row is -1 and the parent is the cell; otherwise, the drop goes between
        // rows at row 4.
        const QModelIndex parent = surUneCellule ? b.modele.index(4, 3) : QModelIndex();
        const int ligne = surUneCellule ? -1 : 4;
        QVERIFY(!b.modele.dropMimeData(mime.get(), Qt::DropAction(action), ligne, -1, parent));
        QCOMPARE(b.liste, avant);
        QCOMPARE(b.modele.rowCount(), 9);
        // Even if the source row were removed regardless, no competitor is lost.
        QVERIFY(!b.modele.removeRows(0, 1));
        QCOMPARE(b.liste, avant);
        // No refused drop emits the move signal.
        QCOMPARE(b.deplacements.size(), 0);
    }

    void lignesNonDeplaceesHorsDepot()
    {
        Banc b;
        const QVector<Participant> avant = b.liste;
        // Outside a drop, the model refuses to insert or remove rows, whether at the end or out of
        // range.
        QVERIFY(!b.modele.insertRows(9, 1));
        QVERIFY(!b.modele.insertRows(-1, 1));
        QVERIFY(!b.modele.removeRows(0, 1));
        QCOMPARE(b.liste, avant);

        // A completed move does not leave the next removal armed.
        QVERIFY(b.glisser(0, 4));
        const QVector<Participant> apres = b.liste;
        // The removal that completes a move is taken once; a second removal after it is refused.
        QVERIFY(!b.modele.removeRows(0, 1));
        QCOMPARE(b.liste, apres);
        QCOMPARE(b.deplacements.size(), 1);
    }

    void ligneVideForceeNeLaissePasDeFicheVide()
    {
        Banc b;
        const QVector<Participant> avant = b.liste;
        // The empty row is not draggable; if a view forced it, the drop's placeholder goes.
        QVERIFY(b.glisser(8, 2));
        // Forcing the empty row through a drop must neither add a blank record nor signal a move.
        QCOMPARE(b.liste, avant);
        QCOMPARE(b.modele.rowCount(), 9);
        QCOMPARE(b.deplacements.size(), 0);
    }

    void listeVide()
    {
        Banc b{QVector<Participant>()};
        // With no competitor, the only row is the empty one, which cannot be dragged; forcing it
        // anyway still leaves the list empty.
        QCOMPARE(b.modele.flags(b.modele.index(0, 0)) & Qt::ItemIsDragEnabled, Qt::ItemFlags());
        QVERIFY(b.glisser(0, 0));
        QVERIFY(b.liste.isEmpty());
        QCOMPARE(b.modele.rowCount(), 1);
        QCOMPARE(b.deplacements.size(), 0);
    }

    // The same moves released over a real table, which chooses the row and column itself.
    void depotSurUneVraieVue_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("ligneVisee");
        QTest::addColumn<int>("colonneVisee");
        QTest::addColumn<int>("moitie");  // -1 upper half, 1 lower half, 0 below the table
        QTest::addColumn<QString>("attendu");
        QTest::addRow("moitie basse de D, sur le nom")
            << 0 << 3 << 3 << 1 << "B:1.1 C:2.1 D:2.2 A:2.3 E:3.1 F:3.2 G:4.1 H:4.2";
        QTest::addRow("moitie haute de E, sur le numero")
            << 6 << 4 << 1 << -1 << "A:1.1 B:1.2 C:2.1 D:2.2 G:3.1 E:3.2 F:3.3 H:4.1";
        QTest::addRow("moitie haute de la ligne vide") << 0 << 8 << 0 << -1 << ApresDeplacementFinal;
        QTest::addRow("zone vide sous le tableau") << 0 << 8 << 0 << 0 << ApresDeplacementFinal;
    }
    void depotSurUneVraieVue()
    {
        QFETCH(int, source);
        QFETCH(int, ligneVisee);
        QFETCH(int, colonneVisee);
        QFETCH(int, moitie);
        QFETCH(QString, attendu);
        Banc b;
        VueTable vue;
        vue.setModel(&b.modele);
        vue.setSelectionMode(QAbstractItemView::SingleSelection);
        vue.setSelectionBehavior(QAbstractItemView::SelectRows);
        vue.setDragEnabled(true);
        vue.setDropIndicatorShown(true);
        vue.setDefaultDropAction(Qt::MoveAction);
        vue.setDragDropMode(QAbstractItemView::DragDrop);
        // With overwrite mode off, a drop inserts new rows rather than replacing the item under
        // it.
        vue.setDragDropOverwriteMode(false);
        vue.resize(800, 600);
        vue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vue, attenteMaxMs));
        // As the application would, the signalled row becomes the view's current index, so the
        // test can check that this index follows the moved competitor.
        QObject::connect(&b.modele, &ModeleTableTri::mainTabEpreuvesPreparationDataIsDropedTableViewSignal,
                         &vue, [&vue, &b](int ligne) { vue.setCurrentIndex(b.modele.index(ligne, 0)); });

        vue.selectRow(source);
        const std::unique_ptr<QMimeData> mime(b.modele.mimeData(vue.selectionModel()->selectedIndexes()));
        const QRect cellule = vue.visualRect(b.modele.index(ligneVisee, colonneVisee));
        // With row height h, moitie 1 aims h/4 below the centre, inside the lower half, and -1
        // aims h/4 above it; moitie 0 aims two row heights below the target row, the last one,
        // past the table.
        const QPoint point = moitie == 0 ? QPoint(cellule.center().x(), cellule.bottom() + 2 * cellule.height())
                                         : cellule.center() + QPoint(0, moitie * cellule.height() / 4);
        // The 800×600 viewport must contain the point, and for a drop below the table, no cell may
        // lie under it.
        QVERIFY(vue.viewport()->rect().contains(point));
        QVERIFY(moitie != 0 || !vue.indexAt(point).isValid());
        QDropEvent depot(point, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        // The view itself turns the point into a row and column before handing the data to the
        // model.
        vue.dropEvent(&depot);
        QVERIFY(depot.isAccepted());
        QCOMPARE(depot.dropAction(), Qt::MoveAction);
        // The view's own follow-up to a move: remove the selected row where it now stands.
        const QModelIndexList selection = vue.selectionModel()->selectedRows();
        QCOMPARE(selection.size(), 1);
        b.modele.removeRows(selection.first().row(), 1);

        QCOMPARE(resume(b.liste), attendu);
        QCOMPARE(b.deplacements.size(), 1);
        QCOMPARE(vue.currentIndex().row(), b.ligneSignalee());
        // The current row must hold the dragged competitor, whose letter is at index source in
        // "ABCDEFGH", matching the order from quatreSeries.
        QCOMPARE(b.liste.at(vue.currentIndex().row()).Nom, QString(QLatin1Char("ABCDEFGH"[source])));
    }
};

int main(int argc, char **argv)
{
    EnvironnementTest environnement;
    // A full QApplication rather than a core one, since the tests create widgets and render icons.
    QApplication application(argc, argv);
    // Loads the icon resources that the role tests open through their :/icones paths.
    Q_INIT_RESOURCE(icones);
    TestModeleTableTri test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_modele_table_tri.moc"
