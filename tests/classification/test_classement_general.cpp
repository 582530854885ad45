/*
 * Checks the general classification. calculerClassementGeneral sums each competitor's points over
 * the five events, matching them by Orvik number and taking identity from event 1, then orders and
 * ranks the records. titreClassementGeneral picks the title, and remplirClassementGeneral writes
 * the table. Builders make competitors with a default name of NOM plus the number, find a record
 * by number, and flatten a record's five event points and total into one vector so that a single
 * comparison covers them.
 */
#include "classification/classement_general.h"
#include "commun/environnement_test.h"
#include "commun/constructeurs.h"

#include <climits>

namespace {
Evaluation competiteur(int orvik, int total, const QString &nom = QString())
{
    Evaluation e;
    e.Orvik = orvik;
    e.TotalPts = total;
    // An empty name falls back to NOM plus the number, so later events can give a competitor
    // another name.
    e.Nom = nom.isEmpty() ? QStringLiteral("NOM%1").arg(orvik) : nom;
    e.Prenom = QStringLiteral("Prénom%1").arg(orvik);
    e.Club = QStringLiteral("Club%1").arg(orvik);
    return e;
}

// Returns a pointer into the vector, or null when no record has that number; the pointer is valid
// only while the vector is unchanged.
const ClassementGeneral *record(const QVector<ClassementGeneral> &classement, int orvik)
{
    for (const ClassementGeneral &c : classement)
        if (c.Orvik == orvik)
            return &c;
    return nullptr;
}

QVector<int> points(const ClassementGeneral &c)
{
    return {c.PtsEpreuve1, c.PtsEpreuve2, c.PtsEpreuve3, c.PtsEpreuve4, c.PtsEpreuve5, c.TotalPts};
}

QString texte(const QAbstractItemModel &m, int ligne, int colonne)
{
    return m.index(ligne, colonne).data().toString();
}
}  // namespace

class TestClassementGeneral : public QObject {
    Q_OBJECT
private slots:
    void sommeDesCinqEpreuves()
    {
        QVector<Epreuve> epreuves = epreuvesVides();
        epreuves[0].series << serie({competiteur(1, 30), competiteur(2, 25)})
                           << serie({competiteur(3, 10)});
        // Later events list competitors in other orders and series, under other names.
        epreuves[1].series << serie({competiteur(3, 7, "AUTRE"), competiteur(1, 4)})
                           << serie({competiteur(2, 9)});
        epreuves[2].series << serie({competiteur(2, 100), competiteur(1, 5)});  // 3 is missing
        epreuves[3].series << serie({competiteur(1, 6), competiteur(2, -3), competiteur(3, 8)});
        epreuves[4].series << serie({competiteur(3, 2)}) << serie({competiteur(2, 1), competiteur(1, 0)});

        const QVector<ClassementGeneral> c = calculerClassementGeneral(epreuves);
        QCOMPARE(c.size(), 3);
        // Totals are 30+4+5+6+0 = 45, 25+9+100-3+1 = 132 and 10+7+0+8+2 = 27, so the order is 2,
        // 1, 3.
        QCOMPARE(points(*record(c, 1)), (QVector<int>{30, 4, 5, 6, 0, 45}));
        QCOMPARE(points(*record(c, 2)), (QVector<int>{25, 9, 100, -3, 1, 132}));
        QCOMPARE(points(*record(c, 3)), (QVector<int>{10, 7, 0, 8, 2, 27}));
        QCOMPARE(c.at(0).Orvik, 2);
        QCOMPARE(c.at(1).Orvik, 1);
        QCOMPARE(c.at(2).Orvik, 3);
        // The name, first name and club come from event 1, not from the AUTRE given in event 2.
        QCOMPARE(c.at(2).Nom, QStringLiteral("NOM3"));
        QCOMPARE(c.at(2).Prenom, QStringLiteral("Prénom3"));
        QCOMPARE(c.at(2).Club, QStringLiteral("Club3"));
        QCOMPARE(c.at(0).Classement, QStringLiteral("1"));
        QCOMPARE(c.at(2).Classement, QStringLiteral("3"));
    }

    // Each event's points fit an int; their sum may not.
    void totalAuxValeursExtremes_data()
    {
        QTest::addColumn<QVector<int>>("pointsParEpreuve");
        QTest::addColumn<int>("total");
        // Expected totals are the true sum held to the int range: INT_MAX twice stays at INT_MAX.
        QTest::addRow("deux épreuves au maximum")
            << QVector<int>{INT_MAX, INT_MAX, 0, 0, 0} << INT_MAX;
        QTest::addRow("toutes au maximum")
            << QVector<int>{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX} << INT_MAX;
        // 25 + (INT_MAX - 30) + 2 + 3 is exactly INT_MAX, and one more point is also held at
        // INT_MAX.
        QTest::addRow("juste ce qui tient") << QVector<int>{25, INT_MAX - 30, 2, 3, 0} << INT_MAX;
        QTest::addRow("un point de trop") << QVector<int>{25, INT_MAX - 30, 2, 3, 1} << INT_MAX;
        QTest::addRow("toutes au minimum")
            << QVector<int>{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN} << INT_MIN;
        // The sum as a whole fits, though its first terms do not.
        QTest::addRow("maximum puis négatifs") << QVector<int>{INT_MAX, INT_MAX, -5, INT_MIN, 0}
                                               << INT_MAX - 6;
    }
    void totalAuxValeursExtremes()
    {
        QFETCH(QVector<int>, pointsParEpreuve);
        QFETCH(int, total);
        QVector<Epreuve> epreuves = epreuvesVides();
        // Competitor 2 scores 0 in every event and is the record that competitor 1 is ranked
        // against.
        for (int k = 0; k < NombreEpreuves; ++k)
            epreuves[k].series << serie({competiteur(1, pointsParEpreuve.at(k)),
                                         competiteur(2, 0)});
        const QVector<ClassementGeneral> c = calculerClassementGeneral(epreuves);
        QCOMPARE(points(*record(c, 1)), pointsParEpreuve + QVector<int>{total});
        // Competitor 1 leads only with a positive total; at INT_MIN it falls behind the zero.
        QCOMPARE(c.at(0).Orvik, total > 0 ? 1 : 2);
    }

    void seuleLaStatiqueJugee()
    {
        QVector<Epreuve> epreuves = epreuvesVides();
        epreuves[0].series << serie({competiteur(5, 12), competiteur(6, 40)});
        epreuves[1].series << serie({competiteur(6, 0), competiteur(5, 0)});  // generated, not flown
        const QVector<ClassementGeneral> c = calculerClassementGeneral(epreuves);
        // Only event 1 counts, so 40 and 12 are the totals.
        QCOMPARE(points(c.at(0)), (QVector<int>{40, 0, 0, 0, 0, 40}));
        QCOMPARE(points(c.at(1)), (QVector<int>{12, 0, 0, 0, 0, 12}));

        ModeleClassement m;
        remplirClassementGeneral(m, c);
        for (int ligne = 0; ligne < 2; ++ligne) {
            // With the other events at zero, the total column equals the event 1 column.
            QCOMPARE(texte(m, ligne, 1), texte(m, ligne, 5));
            for (int colonne = 6; colonne <= 9; ++colonne)
                QCOMPARE(texte(m, ligne, colonne), QStringLiteral("0"));
        }
    }

    void memeTotalParNom()
    {
        QVector<Epreuve> epreuves = epreuvesVides();
        // Totals are MARTIN 10+0, BERNARD 5+5, ZOLA 20-10 and PETIT 1, and the three at 10 are
        // ordered by name.
        epreuves[0].series << serie({competiteur(1, 10, "MARTIN"), competiteur(2, 5, "BERNARD"),
                                     competiteur(3, 20, "ZOLA"), competiteur(4, 1, "PETIT")});
        epreuves[1].series << serie({competiteur(2, 5), competiteur(1, 0)});
        epreuves[3].series << serie({competiteur(3, -10)});
        const QVector<ClassementGeneral> c = calculerClassementGeneral(epreuves);
        QStringList noms, rangs;
        for (const ClassementGeneral &r : c) {
            noms << r.Nom;
            rangs << r.Classement;
        }
        QCOMPARE(noms, (QStringList{"BERNARD", "MARTIN", "ZOLA", "PETIT"}));
        QCOMPARE(rangs, (QStringList{"1", "1 ex aequo", "1 ex aequo", "4"}));

        ModeleClassement m;
        remplirClassementGeneral(m, c);
        for (int ligne = 0; ligne < c.size(); ++ligne) {
            const QVariant rang = m.index(ligne, 0).data();
            QCOMPARE(rang.userType(), int(QMetaType::QString));  // text, also for a group's first
            QCOMPARE(rang.toString(), rangs.at(ligne));
            QCOMPARE(texte(m, ligne, 2), noms.at(ligne) + "  ");
        }
    }

    void titre_data()
    {
        QTest::addColumn<QString>("terminees");
        QTest::addColumn<QString>("titre");
        // The title is final only when every event is finished; an empty list stays provisional.
        const QString finale = QStringLiteral("Classement Général de la Orvik's Cup");
        const QString provisoire = QStringLiteral("Classement Général provisoire de la Orvik's Cup");
        QTest::addRow("cinq sur cinq") << "11111" << finale;
        QTest::addRow("quatre sur cinq") << "11110" << provisoire;
        QTest::addRow("la premiere seule") << "10000" << provisoire;
        QTest::addRow("aucune") << "00000" << provisoire;
        QTest::addRow("pas d'epreuve") << "" << provisoire;
    }
    void titre()
    {
        QFETCH(QString, terminees);
        QFETCH(QString, titre);
        // One event per character, so the empty string gives no events.
        QVector<Epreuve> epreuves(terminees.size());
        for (int i = 0; i < terminees.size(); ++i)
            epreuves[i].EpreuveTerminee = terminees.at(i) == QLatin1Char('1');
        QCOMPARE(titreClassementGeneral(epreuves), titre);
    }

    void numeroEnDoubleCrediteLePremier()
    {
        // Number 7 appears twice in event 1. Each entry becomes a record, but only the first,
        // PREMIER, collects the later events' points, 3+10+20 = 33, while SECOND keeps its 2.
        QVector<Epreuve> epreuves = epreuvesVides();
        epreuves[0].series << serie({competiteur(8, 1, "AUTRE")})
                           << serie({competiteur(7, 3, "PREMIER"), competiteur(7, 2, "SECOND")});
        epreuves[1].series << serie({competiteur(7, 10)});
        epreuves[4].series << serie({competiteur(7, 20)});
        const QVector<ClassementGeneral> c = calculerClassementGeneral(epreuves);
        QCOMPARE(c.size(), 3);
        QCOMPARE(c.at(0).Nom, QStringLiteral("PREMIER"));
        QCOMPARE(points(c.at(0)), (QVector<int>{3, 10, 0, 0, 20, 33}));
        QCOMPARE(c.at(1).Nom, QStringLiteral("SECOND"));
        QCOMPARE(points(c.at(1)), (QVector<int>{2, 0, 0, 0, 0, 2}));
    }

    void absentDeLaStatiqueIgnore()
    {
        QVector<Epreuve> epreuves = epreuvesVides();
        epreuves[0].series << serie({competiteur(1, 10), competiteur(2, 20)});
        // Number 99 scores 50 in each later event but is absent from event 1, so it gets no
        // record; competitor 1 gains k points in event k.
        for (int k = 1; k < NombreEpreuves; ++k)
            epreuves[k].series << serie({competiteur(99, 50), competiteur(1, k)});
        const QVector<ClassementGeneral> c = calculerClassementGeneral(epreuves);
        QCOMPARE(c.size(), 2);
        QVERIFY(!record(c, 99));
        // Competitor 1 totals 10+1+2+3+4 = 20, tying competitor 2's 20 from event 1 alone, so the
        // second row is 1 ex aequo.
        QCOMPARE(points(*record(c, 1)), (QVector<int>{10, 1, 2, 3, 4, 20}));
        QCOMPARE(points(*record(c, 2)), (QVector<int>{20, 0, 0, 0, 0, 20}));
        QCOMPARE(c.at(1).Classement, QStringLiteral("1 ex aequo"));
    }

    void sansEpreuve()
    {
        // Both an empty list and five events without series give no records.
        QVERIFY(calculerClassementGeneral({}).isEmpty());
        QVERIFY(calculerClassementGeneral(epreuvesVides()).isEmpty());
    }

    void tableau()
    {
        ClassementGeneral r;
        r.PtsEpreuve1 = 11;
        r.PtsEpreuve2 = 12;
        r.PtsEpreuve3 = 13;
        r.PtsEpreuve4 = 14;
        r.PtsEpreuve5 = 15;
        r.TotalPts = 65;
        r.Orvik = 42;
        r.Classement = QStringLiteral("3 ex aequo");
        r.Club = QStringLiteral("Club du Pré");
        r.Nom = QStringLiteral("MARTIN");
        r.Prenom = QStringLiteral("Léa");
        // 40 rows exceed the 32 that the fill starts with.
        QVector<ClassementGeneral> liste(40, r);  // beyond the model's starting size

        ModeleClassement m;
        remplirClassementGeneral(m, liste);
        // A second fill with one record must leave no trace of the 40 earlier rows.
        remplirClassementGeneral(m, {r});  // rebuilt, nothing left from before
        QCOMPARE(m.columnCount(), 11);
        QCOMPARE(m.rowCount(), 1 + 12);
        const QStringList entetes{"Classement", "Total\npoints", "Nom", "Prénom", "Orvik\nn°",
                                  "Ep.\n 1", "Ep.\n 2", "Ep.\n 3", "Ep.\n 4", "Ep.\n 5", "Club"};
        QCOMPARE(entetesClassementGeneral(), entetes);
        const QStringList textes{"3 ex aequo", "65", "MARTIN  ", "Léa  ", "42", "11",
                                 "12", "13", "14", "15", "Club du Pré"};
        for (int colonne = 0; colonne < 11; ++colonne) {
            QCOMPARE(m.headerData(colonne, Qt::Horizontal).toString(), entetes.at(colonne));
            QCOMPARE(texte(m, 0, colonne), textes.at(colonne));
            const QModelIndex i = m.index(0, colonne);
            QCOMPARE(m.flags(i), Qt::ItemFlags(Qt::ItemIsEnabled));
            // The name, first name and club are the only columns without centring.
            const bool centre = colonne != 2 && colonne != 3 && colonne != 10;
            QCOMPARE(i.data(Qt::TextAlignmentRole).isValid(), centre);
            if (centre)
                QCOMPARE(i.data(Qt::TextAlignmentRole).toInt(), 0x84);
            const QColor couleur = i.data(Qt::ForegroundRole).value<QBrush>().color();
            if (colonne == 0)
                QCOMPARE(couleur, QColor(255, 0, 255));
            else if (colonne == 1 || (colonne >= 5 && colonne <= 9))
                QCOMPARE(couleur, QColor(0, 0, 255));
            else
                QVERIFY(!i.data(Qt::ForegroundRole).isValid());
        }
        // The row after the only record is blank.
        for (int colonne = 0; colonne < 11; ++colonne)
            QVERIFY(!m.index(1, colonne).data().isValid());

        // An empty list still sets the 11 headers and leaves 12 blank rows.
        remplirClassementGeneral(m, {});
        QCOMPARE(m.rowCount(), 12);
        QCOMPARE(m.columnCount(), 11);
    }
};

ORVIK_TEST_MAIN_MODELE(TestClassementGeneral)
#include "test_classement_general.moc"
