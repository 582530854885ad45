/*
 * Checks the table that one event's classification is written into. It covers the title, the
 * headers, the row order and ranks, and each cell's text, colour, alignment, flags and
 * flight-state icon, all read back through QAbstractItemModel. Builders make competitors whose
 * first name and club follow from their name and number, and make events from a string of series
 * states. Several tests fill the same ModeleClassement twice to show that a second fill rebuilds
 * the model rather than patching the earlier one. After the data rows every table carries 12 blank
 * rows, which the name reader uses as its stop.
 */
#include "classification/classement_epreuve.h"
#include "commun/environnement_test.h"
#include "commun/constructeurs.h"

#include <QIcon>
#include <QStandardItem>

namespace {
// The first name and club are derived from the name and number, so each competitor's cells differ.
Evaluation competiteur(int orvik, const QString &nom, int total = 0)
{
    Evaluation e;
    e.Orvik = orvik;
    e.Nom = nom;
    e.Prenom = QStringLiteral("Prénom ") + nom;
    e.Club = QStringLiteral("Club ") + QString::number(orvik);
    e.TotalPts = total;
    return e;
}

// Series states, one letter each: 'f' finished, 'o' open; two competitors per series.
Epreuve epreuveAvec(const QString &etats)
{
    Epreuve e;
    int orvik = 1;
    // Each letter adds a series of two competitors with consecutive numbers: "fo" gives NOM1 and
    // NOM2 in a finished series, then NOM3 and NOM4 in an open one.
    for (const QChar c : etats) {
        e.series << serie({competiteur(orvik, QStringLiteral("NOM%1").arg(orvik)),
                           competiteur(orvik + 1, QStringLiteral("NOM%1").arg(orvik + 1))},
                          c == QLatin1Char('f'));
        orvik += 2;
    }
    return e;
}

QString texte(const QAbstractItemModel &m, int ligne, int colonne)
{
    return m.index(ligne, colonne).data().toString();
}

QStringList nomsAffiches(const QAbstractItemModel &m)
{
    QStringList noms;
    // Reads column 2 until the first empty name, where the blank trailing rows begin; trimmed
    // removes the two spaces each name carries.
    for (int ligne = 0; ligne < m.rowCount() && !texte(m, ligne, 2).isEmpty(); ++ligne)
        noms << texte(m, ligne, 2).trimmed();
    return noms;
}

// Icons are compared through their 16-pixel images, rendered the same way for the model's icon and
// for the resource file.
QImage image(const QVariant &icone) { return icone.value<QIcon>().pixmap(16).toImage(); }
QImage image(const char *nom)
{
    return QIcon(QStringLiteral(":/icones/%1.png").arg(QLatin1String(nom))).pixmap(16).toImage();
}

// Events 3 and 5 have three count columns and the others two, so in those events the flight state
// sits one column further. For event 2 it follows 4 fixed columns, 2 counts and the Orvik number,
// giving index 7.
int colonneEtatDeVol(int numero) { return numero == 3 || numero == 5 ? 8 : 7; }
}  // namespace

class TestClassementEpreuve : public QObject {
    Q_OBJECT
private slots:
    void titre_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("titre");
        // The title turns final only when every series is finished; an event with no series stays
        // provisional.
        QTest::addRow("sans serie") << 4 << "" << "Classement provisoire de l'épreuve 4";
        QTest::addRow("toutes finies") << 4 << "ff" << "Classement final de l'épreuve 4";
        QTest::addRow("une sur trois") << 2 << "foo" << "Classement provisoire de l'épreuve 2";
        QTest::addRow("derniere ouverte") << 5 << "ffo" << "Classement provisoire de l'épreuve 5";
        QTest::addRow("statique finie") << 1 << "f" << "Classement final de l'épreuve 1";
    }
    void titre()
    {
        QFETCH(int, numero);
        QFETCH(QString, series);
        QFETCH(QString, titre);
        QCOMPARE(titreClassementEpreuve(epreuveAvec(series), numero), titre);
    }

    void tousLesCompetiteursListes()
    {
        // One series finished out of three, and more rows than the model's starting size.
        Epreuve e;
        QStringList attendus;
        for (int s = 0; s < 3; ++s) {
            QVector<Evaluation> evaluations;
            for (int i = 0; i < 12; ++i) {
                // Numbers run from 100 to 135, all with three digits, so name order by code units
                // matches number order.
                const int orvik = 100 + 12 * s + i;
                // Only series 0 has points, 50 down to 39, and the 24 zeros then follow by name,
                // so the expected order is the creation order.
                evaluations << competiteur(orvik, QStringLiteral("NOM%1").arg(orvik), s == 0 ? 50 - i : 0);
                attendus << QStringLiteral("NOM%1").arg(orvik);
            }
            e.series << serie(evaluations, s == 0);
        }
        ModeleClassement m;
        remplirClassementEpreuve(m, e, 2);
        QCOMPARE(titreClassementEpreuve(e, 2), QStringLiteral("Classement provisoire de l'épreuve 2"));
        // 36 competitors plus the 12 blank rows.
        QCOMPARE(m.rowCount(), 36 + 12);
        QCOMPARE(nomsAffiches(m), attendus);  // series 1 by points, then the zeros by name
        // The trailing rows hold no data at all, not even empty strings.
        for (int ligne = 36; ligne < m.rowCount(); ++ligne)
            for (int colonne = 0; colonne < m.columnCount(); ++colonne)
                QVERIFY(!m.index(ligne, colonne).data().isValid());
    }

    // Event 1 looks at criteria 11 and 10 before the name; the flight events do not.
    void departage_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("ordre");
        // TETE leads with 31. Among the four at 30, criterion 11 puts DELTA (5) and CHARLIE (4)
        // first. BRAVO then comes before ALPHA, both at 1, on criterion 10 (3 against 0).
        QTest::addRow("statique") << 1 << QStringList{"TETE", "DELTA", "CHARLIE", "BRAVO", "ALPHA"};
        // Flight events ignore the criteria and order the tied four by name.
        for (int numero = 2; numero <= 5; ++numero)
            QTest::addRow("epreuve %d", numero)
                << numero << QStringList{"TETE", "ALPHA", "BRAVO", "CHARLIE", "DELTA"};
    }
    void departage()
    {
        QFETCH(int, numero);
        QFETCH(QStringList, ordre);
        Evaluation alpha = competiteur(1, "ALPHA", 30), bravo = competiteur(2, "BRAVO", 30),
                   charlie = competiteur(3, "CHARLIE", 30), delta = competiteur(4, "DELTA", 30);
        alpha.Critere11 = 1;
        bravo.Critere11 = 1;
        bravo.Critere10 = 3;
        charlie.Critere11 = 4;
        delta.Critere11 = 5;
        Epreuve e;
        e.series << serie({alpha, bravo}) << serie({charlie, competiteur(9, "TETE", 31), delta});
        ModeleClassement m;
        remplirClassementEpreuve(m, e, numero);
        QCOMPARE(nomsAffiches(m), ordre);
        // Only the group's first row, at position 1 with rank 2, holds a number; the other three
        // tied rows carry the text label.
        QCOMPARE(m.index(0, 0).data(), QVariant(1));
        QCOMPARE(m.index(1, 0).data(), QVariant(2));
        for (int ligne = 2; ligne < 5; ++ligne)
            QCOMPARE(m.index(ligne, 0).data(), QVariant(QStringLiteral("2 ex aequo")));
    }

    void exAequoEnTexte()
    {
        Epreuve e;
        e.series << serie({competiteur(1, "UN", 20), competiteur(2, "DEUX", 50)})
                 << serie({competiteur(3, "TROIS", 20)});
        ModeleClassement m;
        remplirClassementEpreuve(m, e, 3);
        // DEUX has 50, while TROIS and UN tie at 20 and T sorts before U.
        QCOMPARE(nomsAffiches(m), (QStringList{"DEUX", "TROIS", "UN"}));
        const QVariant premier = m.index(1, 0).data();
        const QVariant second = m.index(2, 0).data();
        // The row that opens the tie holds the rank as an int, and the next row holds it as text.
        QCOMPARE(premier.userType(), int(QMetaType::Int));
        QCOMPARE(premier.toInt(), 2);
        QCOMPARE(second.userType(), int(QMetaType::QString));
        QCOMPARE(second.toString(), QStringLiteral("2 ex aequo"));
    }

    // Every column of one competitor, event by event (the flight-state cell has no text).
    void cellules_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("textes");
        // Expected text per column: rank, total, then name and first name with two trailing
        // spaces. Next come the event's counts, the Orvik number, an empty flight-state cell for
        // events 2 to 5, and the club. Event 3 shows 7 pylons and 3 laps.
        QTest::addRow("1") << 1 << QStringList{"1", "17", "MARTIN  ", "Léa  ", "42", "Club du Pré"};
        QTest::addRow("2") << 2 << QStringList{"1", "17", "MARTIN  ", "Léa  ", "11", "16", "42", "", "Club du Pré"};
        QTest::addRow("3") << 3 << QStringList{"1", "17", "MARTIN  ", "Léa  ", "7", "3", "16", "42", "", "Club du Pré"};
        QTest::addRow("4") << 4 << QStringList{"1", "17", "MARTIN  ", "Léa  ", "13", "16", "42", "", "Club du Pré"};
        QTest::addRow("5") << 5 << QStringList{"1", "17", "MARTIN  ", "Léa  ", "14", "15", "16", "42", "", "Club du Pré"};
    }
    void cellules()
    {
        QFETCH(int, numero);
        QFETCH(QStringList, textes);
        Evaluation ev = competiteur(42, "MARTIN", 17);
        ev.Prenom = QStringLiteral("Léa");
        ev.Club = QStringLiteral("Club du Pré");
        ev.Baguettes = 11;
        ev.Pylones = 7;
        ev.Coupes = 13;
        ev.LimboEnVol = 14;
        ev.LimboEnLooping = 15;
        ev.TouchAndGo = 16;
        Epreuve e;
        e.series << serie({ev});
        ModeleClassement m;
        remplirClassementEpreuve(m, e, numero);
        QCOMPARE(m.columnCount(), textes.size());
        QCOMPARE(m.rowCount(), 1 + 12);
        for (int colonne = 0; colonne < textes.size(); ++colonne)
            QCOMPARE(texte(m, 0, colonne), textes.at(colonne));

        const auto couleur = [&m](int colonne) {
            return m.index(0, colonne).data(Qt::ForegroundRole).value<QBrush>().color();
        };
        const auto alignement = [&m](int colonne) {
            return m.index(0, colonne).data(Qt::TextAlignmentRole).toInt();
        };
        // The Orvik column is found by its text, so the count columns are those between index 4
        // and it.
        const int colonneOrvik = textes.indexOf("42");
        const int colonneClub = textes.size() - 1;
        QCOMPARE(couleur(0), QColor(255, 0, 255));
        QCOMPARE(couleur(1), QColor(0, 0, 255));
        for (int c : {0, 1, colonneOrvik})
            QCOMPARE(alignement(c), 0x84);
        for (int c : {2, 3, colonneClub})
            QVERIFY(!m.index(0, c).data(Qt::TextAlignmentRole).isValid());
        // Cells built as read-only carry exactly ItemIsEnabled.
        for (int c : {0, 1, 2, 3, colonneOrvik, colonneClub})
            QCOMPARE(m.flags(m.index(0, c)), Qt::ItemFlags(Qt::ItemIsEnabled));
        for (int c = 4; c < colonneOrvik; ++c) {
            QCOMPARE(couleur(c), QColor(0, 0, 255));
            QCOMPARE(alignement(c), 0x84);
            // Count cells keep a fresh QStandardItem's flags instead.
            QCOMPARE(m.flags(m.index(0, c)), QStandardItem().flags());
        }
        if (numero > 1)
            QCOMPARE(m.flags(m.index(0, colonneEtatDeVol(numero))),
                     Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    void toursDePylones_data()
    {
        QTest::addColumn<int>("pylones");
        QTest::addColumn<int>("tours");
        // Laps are half the pylons, rounded down.
        QTest::addRow("7 -> 3") << 7 << 3;
        QTest::addRow("8 -> 4") << 8 << 4;
        QTest::addRow("1 -> 0") << 1 << 0;
        QTest::addRow("0 -> 0") << 0 << 0;
    }
    void toursDePylones()
    {
        QFETCH(int, pylones);
        QFETCH(int, tours);
        Evaluation ev = competiteur(1, "PILOTE");
        ev.Pylones = pylones;
        Epreuve e;
        e.series << serie({ev});
        ModeleClassement m;
        remplirClassementEpreuve(m, e, 3);
        QCOMPARE(m.index(0, 4).data().toInt(), pylones);
        QCOMPARE(m.index(0, 5).data().toInt(), tours);
    }

    void iconesEtatDeVol_data()
    {
        QTest::addColumn<int>("numero");
        for (int numero = 2; numero <= 5; ++numero)
            QTest::addRow("epreuve %d", numero) << numero;
    }
    void iconesEtatDeVol()
    {
        QFETCH(int, numero);
        // The two resource icons must load and differ, or the icon checks below would pass on any
        // cell.
        QVERIFY(!image("actif").isNull());
        QVERIFY(image("actif") != image("inactif"));
        Evaluation enVol = competiteur(1, "AVOLE", 5);
        Evaluation pose = competiteur(2, "BPOSE", 1);
        pose.EtatDeVol = false;
        Epreuve e;
        // BPOSE is listed first, but AVOLE outranks it on points, so the rows come out swapped.
        e.series << serie({pose, enVol});
        ModeleClassement m;
        remplirClassementEpreuve(m, e, numero);
        QCOMPARE(m.headerData(colonneEtatDeVol(numero), Qt::Horizontal).toString(),
                 QStringLiteral("Etat\nde vol"));
        QCOMPARE(nomsAffiches(m), (QStringList{"AVOLE", "BPOSE"}));
        QCOMPARE(image(m.index(0, colonneEtatDeVol(numero)).data(Qt::DecorationRole)), image("actif"));
        QCOMPARE(image(m.index(1, colonneEtatDeVol(numero)).data(Qt::DecorationRole)), image("inactif"));
    }

    void entetes_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("entetes");
        const QStringList debut{"  Classement  ", "Total\npoints", "Nom", "Prénom"};
        QTest::addRow("statique") << 1 << debut + QStringList{"Orvik\nn°", "Club"};
        QTest::addRow("baguettes")
            << 2 << debut + QStringList{"Baguettes\ncassées", "Touch and\nGo", "Orvik n°", "Etat\nde vol", "Club"};
        QTest::addRow("pylones")
            << 3 << debut + QStringList{"Pylônes\nfranchis", "Tours de\nPylônes", "Touch and\nGo", "Orvik\nn°", "Etat\nde vol", "Club"};
        QTest::addRow("chasse")
            << 4 << debut + QStringList{"Coupes", "Touch and\nGo", "Orvik n°", "Etat\nde vol", "Club"};
        QTest::addRow("limbo")
            << 5 << debut + QStringList{"Limbo en\nvol", "Limbo en\nlooping", "Touch and\nGo", "Orvik n°", "Etat\nde vol", "Club"};
    }
    void entetes()
    {
        QFETCH(int, numero);
        QFETCH(QStringList, entetes);
        // Column counts for events 1 to 5, read at numero - 1.
        static const int colonnes[] = {6, 9, 10, 9, 10};
        QCOMPARE(entetes.size(), colonnes[numero - 1]);
        QCOMPARE(entetesClassementEpreuve(numero), entetes);

        // A model left by a wider, longer table is rebuilt, not patched.
        ModeleClassement m;
        // Twenty finished series give 40 rows. The earlier fill uses event 5, or event 3 when
        // testing 3, and both are ten columns wide.
        Epreuve grande = epreuveAvec("ffffffffffffffffffff");
        remplirClassementEpreuve(m, grande, numero == 3 ? 5 : 3);
        remplirClassementEpreuve(m, epreuveAvec("f"), numero);
        QCOMPARE(m.columnCount(), entetes.size());
        // One series of two competitors plus the 12 blank rows.
        QCOMPARE(m.rowCount(), 2 + 12);
        for (int c = 0; c < entetes.size(); ++c)
            QCOMPARE(m.headerData(c, Qt::Horizontal).toString(), entetes.at(c));
    }

    void epreuveSansSerie()
    {
        ModeleClassement m;
        // Event 4 with no series still gets its nine headers, but only the 12 blank rows.
        remplirClassementEpreuve(m, epreuveAvec("ff"), 2);
        remplirClassementEpreuve(m, Epreuve{}, 4);
        QCOMPARE(m.rowCount(), 12);
        QCOMPARE(m.columnCount(), 9);
        for (int ligne = 0; ligne < 12; ++ligne)
            for (int colonne = 0; colonne < 9; ++colonne)
                QVERIFY(!m.index(ligne, colonne).data().isValid());
    }

    void numeroHorsLimites_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addRow("0") << 0;
        QTest::addRow("6") << 6;
        QTest::addRow("-1") << -1;
    }
    void numeroHorsLimites()
    {
        QFETCH(int, numero);
        ModeleClassement m;
        remplirClassementEpreuve(m, epreuveAvec("ff"), 3);
        // A number with no table leaves no columns, even after a ten-column event 3 table, along
        // with the usual 12 rows.
        remplirClassementEpreuve(m, epreuveAvec("ff"), numero);
        QCOMPARE(m.rowCount(), 12);
        QCOMPARE(m.columnCount(), 0);
        QVERIFY(entetesClassementEpreuve(numero).isEmpty());
    }
};

ORVIK_TEST_MAIN_MODELE(TestClassementEpreuve)
#include "test_classement_epreuve.moc"
