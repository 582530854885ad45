/*
 * Checks the static-judging marks table. It covers how a series of evaluations is laid out in a
 * QStandardItemModel, how typed marks are bounded and written back into the series with the total
 * kept as their sum, and how rows stay tied to competitors by the number shown. It also covers the
 * helpers for random marks, clearing, judge count and Tab movement. TableBranchee wires the model
 * as the window does, so each setData on the model runs through ecrireNote before the test reads
 * either the model or the series. Refreshes run under a QSignalBlocker so that rewriting cells
 * does not loop back into the series.
 */
#include "commun/environnement_test.h"
#include "commun/constructeurs.h"
#include "competition/notes_statique.h"

#include <climits>

#include <QSet>
#include <QSignalBlocker>

using namespace NotesStatique;

namespace {
// Reads the colour of the brush the model holds under a role such as ForegroundRole or
// BackgroundRole.
QColor couleur(const QModelIndex &index, int role) { return index.data(role).value<QBrush>().color(); }
}  // namespace

// The table wired as the window wires it: every change of the model is written through.
class TableBranchee {
public:
    // Edited in place by every write-through, so tests read it to see what was stored.
    Serie serie;
    QStandardItemModel modele;
    bool modifie = false;  // what the last write-through returned

    // The leading :: reaches the free function serie, which the member of the same name would hide
    // inside the initializer. The model is filled before the connection is made, so filling writes
    // nothing back.
    explicit TableBranchee(const QVector<Evaluation> &evaluations) : serie(::serie(evaluations))
    {
        remplir(modele, serie);
        QObject::connect(&modele, &QStandardItemModel::dataChanged,
                         [this](const QModelIndex &hautGauche, const QModelIndex &) {
                             // Only the top-left cell of the changed range is written; the tests
                             // change one cell at a time, so that is the cell typed into.
                             modifie = ecrireNote(modele, hautGauche.row(), hautGauche.column(), serie);
                         });
    }
    void taper(int ligne, int colonne, const QString &texte)
    {
        // setData emits dataChanged through a direct connection, so the lambda above has run and
        // modifie is updated by the time this returns.
        modele.setData(modele.index(ligne, colonne), texte, Qt::EditRole);
    }
    // Display text of a cell; an empty cell or an index outside the model gives an empty string.
    QString cellule(int ligne, int colonne) const { return modele.index(ligne, colonne).data().toString(); }
};

class TestNotesStatique : public QObject {
    Q_OBJECT
private slots:
    // The second competitor carries marks totalling 8 and the first has none, so the two total
    // backgrounds can be told apart.
    void presentationDeLaSerie()
    {
        Evaluation note = concurrent(7, QStringLiteral("MARTIN"), QStringLiteral("Léa"));
        note.Critere2 = 3;
        note.Critere11 = 5;
        note.TotalPts = 8;
        TableBranchee t({concurrent(12, QStringLiteral("DUPONT"), QStringLiteral("Jean")), note});
        QStandardItemModel &m = t.modele;

        // Fourteen columns; the rows are the two competitors plus 12 spare rows below them.
        QCOMPARE(m.columnCount(), 14);
        QCOMPARE(m.rowCount(), 2 + 12);
        for (int c = 0; c < NombreColonnes; ++c)
            QCOMPARE(m.headerData(c, Qt::Horizontal).toString(), entetes().at(c));
        // The header announces 20 points although the criteria maxima add up to 25, as
        // sommeDesCriteres shows.
        QCOMPARE(entetes().at(ColTotal), QStringLiteral("Total\npoints\n(20 pts)"));
        QCOMPARE(entetes().at(ColCritere2), QStringLiteral("Esthétique\ndu capot\n(3 pts)"));
        QCOMPARE(entetes().at(ColCritere11), QStringLiteral("Construction\nPlan Dravel\n(5 pts)"));

        QCOMPARE(t.cellule(0, ColOrvik), QStringLiteral("12"));
        // The name cell joins surname and first name with a space.
        QCOMPARE(t.cellule(0, ColNom), QStringLiteral("DUPONT Jean"));
        QCOMPARE(t.cellule(1, ColTotal), QStringLiteral("8"));
        QCOMPARE(t.cellule(1, ColCritere2), QStringLiteral("3"));
        QCOMPARE(t.cellule(1, ColCritere11), QStringLiteral("5"));
        // A criterion never set shows 0, not an empty cell.
        QCOMPARE(t.cellule(1, ColCritere10), QStringLiteral("0"));
        // Competitor numbers are drawn in magenta; the total is filled pink on row 0, whose total
        // is 0, and green on row 1, whose total is 8.
        QCOMPARE(couleur(m.index(0, ColOrvik), Qt::ForegroundRole), QColor(255, 0, 255));
        QCOMPARE(couleur(m.index(0, ColTotal), Qt::BackgroundRole), QColor(255, 192, 192));
        QCOMPARE(couleur(m.index(1, ColTotal), Qt::BackgroundRole), QColor(192, 255, 192));
        for (int c : {int(ColOrvik), int(ColTotal), int(ColCritere1), int(ColCritere11)})
            QCOMPARE(m.index(1, c).data(Qt::TextAlignmentRole).toInt(), 0x84);
        for (int c = ColOrvik; c <= ColTotal; ++c)
            QCOMPARE(m.flags(m.index(0, c)), Qt::ItemFlags(Qt::ItemIsEnabled));
        for (int c = ColCritere1; c < NombreColonnes; ++c)
            QVERIFY(m.flags(m.index(0, c)) & Qt::ItemIsEditable);
        // Row 2 is the first spare row and starts blank.
        QVERIFY(t.cellule(2, ColOrvik).isEmpty());
    }

    // The 12 spare rows are added whatever the series size: 40 competitors give 52 rows, with the
    // last competitor on row 39.
    void grandeSerieGardeDouzeLignesLibres()
    {
        QVector<Evaluation> liste;
        for (int i = 1; i <= 40; ++i)
            liste.append(concurrent(i, QStringLiteral("N%1").arg(i)));
        TableBranchee t(liste);
        QCOMPARE(t.modele.rowCount(), 52);
        QCOMPARE(t.cellule(39, ColOrvik), QStringLiteral("40"));
    }

    void bornageParColonne_data()
    {
        // Each row gives the column, the text typed and the value that must end up stored. Marks
        // are clamped to 0 through the column maximum, so the hood aesthetics mark (maximum 3)
        // stores 3 for 7 and 0 for -2. The plan column is all or nothing: any positive entry
        // stores 5. Text, decimals and empty input give 0 through QString::toInt.
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<int>("stocke");
        QTest::addRow("esthetique capot 7") << int(ColCritere2) << "7" << 3;
        QTest::addRow("esthetique capot -2") << int(ColCritere2) << "-2" << 0;
        QTest::addRow("esthetique capot 2") << int(ColCritere2) << "2" << 2;
        QTest::addRow("presence capot 1") << int(ColCritere1) << "1" << 1;
        QTest::addRow("presence haubans 3") << int(ColCritere9) << "3" << 1;
        QTest::addRow("roues 3") << int(ColCritere8) << "3" << 2;
        QTest::addRow("deco 4") << int(ColCritere10) << "4" << 4;
        QTest::addRow("deco 12") << int(ColCritere10) << "12" << 4;
        QTest::addRow("plan 1") << int(ColCritere11) << "1" << 5;
        QTest::addRow("plan 3") << int(ColCritere11) << "3" << 5;
        QTest::addRow("plan 9") << int(ColCritere11) << "9" << 5;
        QTest::addRow("plan 0") << int(ColCritere11) << "0" << 0;
        QTest::addRow("plan -4") << int(ColCritere11) << "-4" << 0;
        QTest::addRow("plan texte") << int(ColCritere11) << "oui" << 0;
        QTest::addRow("texte") << int(ColCritere4) << "abc" << 0;
        QTest::addRow("decimal") << int(ColCritere4) << "2.5" << 0;
        QTest::addRow("vide") << int(ColCritere6) << "" << 0;
    }
    void bornageParColonne()
    {
        QFETCH(int, colonne);
        QFETCH(QString, saisie);
        QFETCH(int, stocke);
        // Competitor B starts with Critere7 at 1 and a total of 1, so after the edit its total
        // must be 1 plus the stored mark, while competitor A must stay untouched.
        Evaluation depart = concurrent(4, QStringLiteral("B"));
        depart.Critere7 = 1;
        depart.TotalPts = 1;
        TableBranchee t({concurrent(3, QStringLiteral("A")), depart});
        t.taper(1, colonne, saisie);

        // borner applied to the parsed integer must agree with the full write-through.
        QCOMPARE(borner(colonne, saisie.toInt()), stocke);
        QCOMPARE(t.cellule(1, colonne), QString::number(stocke));
        Evaluation attendu = depart;
        // champCritere gives a pointer to the Evaluation member behind a criterion column, so the
        // expected evaluation is built through the same mapping.
        attendu.*champCritere(colonne) = stocke;
        attendu.TotalPts = 1 + stocke;
        QVERIFY(t.serie.evaluations.at(1) == attendu);
        QCOMPARE(t.cellule(1, ColTotal), QString::number(1 + stocke));
        QVERIFY(t.serie.evaluations.at(0) == concurrent(3, QStringLiteral("A")));
    }

    void sommeDesCriteres()
    {
        // Typing each column's maximum adds up to 25; the total is stored, shown, and equal to
        // total() of the evaluation.
        TableBranchee t({concurrent(1, QStringLiteral("A"))});
        for (int c = ColCritere1; c < NombreColonnes; ++c)
            t.taper(0, c, QString::number(maximum(c)));
        QCOMPARE(t.serie.evaluations.at(0).TotalPts, 25);
        QCOMPARE(t.cellule(0, ColTotal), QStringLiteral("25"));
        QCOMPARE(total(t.serie.evaluations.at(0)), 25);

        // Lowering one mark lowers the total by as much, without any cap at 20.
        t.taper(0, ColCritere10, QStringLiteral("1"));
        QVERIFY(t.modifie);
        // Critere10 goes from its maximum of 4 down to 1, so 25 - 3 = 22.
        QCOMPARE(t.serie.evaluations.at(0).TotalPts, 22);
        QCOMPARE(t.cellule(0, ColTotal), QStringLiteral("22"));
        // Writing the same mark through again changes nothing.
        QVERIFY(!ecrireNote(t.modele, 0, ColCritere10, t.serie));
        QCOMPARE(t.serie.evaluations.at(0).TotalPts, 22);
    }

    // Marks typed are bounded, but a file may hold any int: the sum stays meaningful.
    void sommeAuxValeursExtremes_data()
    {
        // The sum saturates instead of wrapping. INT_MAX - 10 plus ten marks of 1 is exactly
        // INT_MAX. INT_MIN plus ten marks of 1 is INT_MIN + 10. All eleven at INT_MIN stay at
        // INT_MIN.
        QTest::addColumn<int>("critere");
        QTest::addColumn<int>("autres");
        QTest::addColumn<int>("attendu");
        QTest::addRow("un critère max") << INT_MAX << 0 << INT_MAX;
        QTest::addRow("un critère max, les autres à 1") << INT_MAX << 1 << INT_MAX;
        QTest::addRow("tous max") << INT_MAX << INT_MAX << INT_MAX;
        QTest::addRow("juste ce qui tient") << INT_MAX - 10 << 1 << INT_MAX;
        QTest::addRow("tous min") << INT_MIN << INT_MIN << INT_MIN;
        QTest::addRow("un critère min, les autres à 1") << INT_MIN << 1 << INT_MIN + 10;
    }
    void sommeAuxValeursExtremes()
    {
        QFETCH(int, critere);
        QFETCH(int, autres);
        QFETCH(int, attendu);
        Evaluation ev = concurrent(1, QStringLiteral("A"));
        for (int c = ColCritere1; c < NombreColonnes; ++c)
            ev.*champCritere(c) = autres;
        ev.Critere4 = critere;
        QCOMPARE(total(ev), attendu);
    }

    // Spare rows keep nothing: a typed mark, or even an existing competitor's number, is erased
    // from the cell and the series stays as it was.
    void ligneLibreEffacee()
    {
        TableBranchee t({concurrent(1, QStringLiteral("A")), concurrent(0, QStringLiteral("SANS"))});
        const Serie avant = t.serie;
        t.taper(4, ColCritere2, QStringLiteral("2"));
        QVERIFY(t.cellule(4, ColCritere2).isEmpty());
        // A number typed where the competitor number goes does not turn the row into a
        // competitor's, not even one that exists.
        t.taper(5, ColOrvik, QStringLiteral("1"));
        QVERIFY(t.cellule(5, ColOrvik).isEmpty());
        t.taper(5, ColCritere1, QStringLiteral("1"));
        QVERIFY(t.cellule(5, ColCritere1).isEmpty());
        // No write on a spare row reports a change.
        QVERIFY(!t.modifie);
        QVERIFY(t.serie == avant);

        // A competitor numbered 0 still has a row of its own.
        t.taper(1, ColCritere1, QStringLiteral("1"));
        QCOMPARE(t.serie.evaluations.at(1).Critere1, 1);
        QCOMPARE(t.serie.evaluations.at(0).Critere1, 0);
    }

    // Rows are found by the number displayed, not by position in the series: after the swap, row 0
    // still reaches competitor 1, now stored at index 2.
    void ligneDontLeConcurrentAChange()
    {
        TableBranchee t({concurrent(1, QStringLiteral("A")), concurrent(2, QStringLiteral("B")),
                         concurrent(3, QStringLiteral("C"))});
        // The series moved behind the table: the number shown is the link.
        std::swap(t.serie.evaluations[0], t.serie.evaluations[2]);
        t.taper(0, ColCritere2, QStringLiteral("3"));
        QCOMPARE(t.serie.evaluations.at(2).Critere2, 3);
        QCOMPARE(t.serie.evaluations.at(0).Critere2, 0);

        // A competitor gone from the series: the typed text stays, nothing is stored.
        t.serie.evaluations.remove(1);
        const Serie avant = t.serie;
        // Row 1 shows competitor 2, who is no longer in the series; unlike on a spare row, the
        // typed text is left in the cell.
        t.taper(1, ColCritere4, QStringLiteral("2"));
        QCOMPARE(t.cellule(1, ColCritere4), QStringLiteral("2"));
        QVERIFY(t.serie == avant);
        QVERIFY(!t.modifie);
    }

    void rafraichirSurPlace()
    {
        TableBranchee t({concurrent(1, QStringLiteral("A")), concurrent(2, QStringLiteral("B")),
                         concurrent(3, QStringLiteral("C"))});
        // Competitor 2 first gets Critere4 = 2 through the table, which recue then overrides with
        // 3.
        t.taper(1, ColCritere4, QStringLiteral("2"));
        // New marks behind the table, then reordered by points; competitor 3 has left.
        Serie recue = t.serie;
        recue.evaluations[0].Critere1 = 1;
        recue.evaluations[0].Critere11 = 5;
        recue.evaluations[0].TotalPts = 6;
        recue.evaluations[1].Critere4 = 3;
        recue.evaluations[1].TotalPts = 3;
        recue.evaluations.remove(2);
        std::swap(recue.evaluations[0], recue.evaluations[1]);
        // These edits go through the write-through before the refresh: row 2's 9 is stored clamped
        // to 3 for competitor 3, giving a total of 3, and the x on spare row 5 is erased.
        t.modele.setData(t.modele.index(2, ColCritere2), QStringLiteral("9"));
        t.modele.setData(t.modele.index(5, ColCritere2), QStringLiteral("x"));
        {
            // Without the blocker, each cell rewritten by rafraichir would fire dataChanged and be
            // written back into t.serie, which still holds the old marks.
            const QSignalBlocker silence(&t.modele);
            rafraichir(t.modele, recue);
        }
        // Each row by its number, where it stood.
        QCOMPARE(t.cellule(0, ColOrvik), QStringLiteral("1"));
        QCOMPARE(t.cellule(0, ColCritere1), QStringLiteral("1"));
        QCOMPARE(t.cellule(0, ColCritere11), QStringLiteral("5"));
        QCOMPARE(t.cellule(0, ColTotal), QStringLiteral("6"));
        // The background follows the refreshed total.
        QCOMPARE(couleur(t.modele.index(0, ColTotal), Qt::BackgroundRole), QColor(192, 255, 192));
        QCOMPARE(t.cellule(1, ColOrvik), QStringLiteral("2"));
        QCOMPARE(t.cellule(1, ColCritere4), QStringLiteral("3"));
        QCOMPARE(t.cellule(1, ColTotal), QStringLiteral("3"));
        // A row whose competitor left, and a spare row, as they were.
        QCOMPARE(t.cellule(2, ColOrvik), QStringLiteral("3"));
        QCOMPARE(t.cellule(2, ColCritere2), QStringLiteral("3"));
        QCOMPARE(t.cellule(2, ColTotal), QStringLiteral("3"));
        QVERIFY(t.cellule(5, ColCritere2).isEmpty());
        // Refreshing neither adds nor removes rows, even though competitor 3 left.
        QCOMPARE(t.modele.rowCount(), 3 + LignesLibres);
    }

    void colonnesEtLignesHorsTable()
    {
        // Writes outside the criterion columns or outside the model's rows return false and leave
        // both the series and the cells unchanged.
        TableBranchee t({concurrent(1, QStringLiteral("A"))});
        const Serie avant = t.serie;
        QVERIFY(!ecrireNote(t.modele, 0, ColTotal, t.serie));
        QVERIFY(!ecrireNote(t.modele, 0, ColNom, t.serie));
        QVERIFY(!ecrireNote(t.modele, 0, NombreColonnes, t.serie));
        QVERIFY(!ecrireNote(t.modele, -1, ColCritere1, t.serie));
        QVERIFY(!ecrireNote(t.modele, 500, ColCritere1, t.serie));
        QVERIFY(t.serie == avant);
        // With no first name, the name cell keeps the trailing space.
        QCOMPARE(t.cellule(0, ColNom), QStringLiteral("A "));
        // Columns that are not criteria have a maximum of 0 and no member pointer.
        QCOMPARE(maximum(ColTotal), 0);
        QVERIFY(champCritere(ColTotal) == nullptr);
    }

    void jugesDisponibles_data()
    {
        // Active judges are the series count capped at ten: 0 gives 0, and 12 gives 10.
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("actifs");
        QTest::addRow("aucune serie") << 0 << 0;
        QTest::addRow("une serie") << 1 << 1;
        QTest::addRow("trois series") << 3 << 3;
        QTest::addRow("dix series") << 10 << 10;
        QTest::addRow("douze series") << 12 << 10;
    }
    void jugesDisponibles()
    {
        QFETCH(int, series);
        QFETCH(int, actifs);
        QCOMPARE(jugesActifs(series), actifs);
    }

    void troisSeriesDesactiventLesJuges4A10()
    {
        // With three series, judges 1 to 3 are active and every later judge is not.
        for (int juge = 1; juge <= NombreJuges; ++juge)
            QCOMPARE(juge <= jugesActifs(3), juge <= 3);
    }

    void notesAuHasardDansLesBornes()
    {
        // A fixed seed makes the draws repeat from run to run.
        QRandomGenerator generateur(20240611);
        QVector<QSet<int>> vues(NombreColonnes);
        int cinq = 0;
        const int tirages = 2000;
        for (int i = 0; i < tirages; ++i) {
            Evaluation ev = concurrent(1, QStringLiteral("A"));
            // A bogus total that noterAuHasard must replace with the sum of the drawn marks.
            ev.TotalPts = 99;
            noterAuHasard(ev, generateur);
            int somme = 0;
            for (int c = ColCritere1; c < NombreColonnes; ++c) {
                const int note = ev.*champCritere(c);
                QVERIFY2(note >= 0 && note <= maximum(c), qPrintable(entetes().at(c)));
                vues[c].insert(note);
                somme += note;
            }
            QVERIFY(ev.Critere11 == 0 || ev.Critere11 == 5);
            cinq += ev.Critere11 == 5;
            QCOMPARE(ev.TotalPts, somme);
        }
        // Every value from 0 to the maximum must come up for the first ten criteria; the plan
        // criterion only ever draws 0 or 5.
        for (int c = ColCritere1; c < ColCritere11; ++c)
            for (int note = 0; note <= maximum(c); ++note)
                QVERIFY2(vues[c].contains(note), qPrintable(QStringLiteral("%1 jamais tiré en colonne %2").arg(note).arg(c)));
        QCOMPARE(vues[ColCritere11], (QSet<int>{0, 5}));
        // Four aircraft in five are built to plan (a draw above 20 of 0..99).
        QVERIFY2(cinq > tirages * 70 / 100 && cinq < tirages * 88 / 100, qPrintable(QString::number(cinq)));
    }

    void effacerRemetLesNotesAZero()
    {
        // Random marks plus a forced plan mark give effacerNotes something to clear. Each
        // evaluation must return to its freshly built state, keeping number, names and TouchAndGo,
        // and SerieTerminee stays set.
        QRandomGenerator generateur(7);
        Serie s = serie({concurrent(1, QStringLiteral("A"), QStringLiteral("a")), concurrent(2, QStringLiteral("B"))});
        s.SerieTerminee = true;
        s.evaluations[1].TouchAndGo = 4;
        for (Evaluation &ev : s.evaluations) {
            noterAuHasard(ev, generateur);
            ev.Critere11 = 5;
            ev.TotalPts = total(ev);
        }
        effacerNotes(s);
        Evaluation b = concurrent(2, QStringLiteral("B"));
        b.TouchAndGo = 4;
        QVERIFY(s.evaluations.at(0) == concurrent(1, QStringLiteral("A"), QStringLiteral("a")));
        QVERIFY(s.evaluations.at(1) == b);
        QVERIFY(s.SerieTerminee);
    }

    void toucheTabulation_data()
    {
        // celluleSuivante gives the cell Tab moves to, as QPoint(row, column). With three
        // competitors, it moves from the number or total columns to the first criterion, column 3.
        // From the last criterion, 13, it moves to column 3 of the next row, wrapping from the
        // last competitor back to row 0. From spare row 6 the column still steps on but the row
        // returns to 0, and with no evaluations it stays on row 0.
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("evaluations");
        QTest::addColumn<int>("ligneAttendue");
        QTest::addColumn<int>("colonneAttendue");
        QTest::addRow("depuis le numero") << 0 << 0 << 3 << 0 << 3;
        QTest::addRow("depuis le total") << 1 << 2 << 3 << 1 << 3;
        QTest::addRow("critere suivant") << 1 << 3 << 3 << 1 << 4;
        QTest::addRow("vers le dernier critere") << 1 << 12 << 3 << 1 << 13;
        QTest::addRow("fin de ligne") << 1 << 13 << 3 << 2 << 3;
        QTest::addRow("dernier concurrent") << 2 << 13 << 3 << 0 << 3;
        QTest::addRow("ligne libre") << 6 << 5 << 3 << 0 << 6;
        QTest::addRow("serie vide") << 0 << 13 << 0 << 0 << 3;
    }
    void toucheTabulation()
    {
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(int, evaluations);
        QFETCH(int, ligneAttendue);
        QFETCH(int, colonneAttendue);
        QCOMPARE(celluleSuivante(ligne, colonne, evaluations), QPoint(ligneAttendue, colonneAttendue));
    }
};

ORVIK_TEST_MAIN_MODELE(TestNotesStatique)
#include "test_notes_statique.moc"
