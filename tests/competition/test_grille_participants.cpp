/*
 * Checks the participant grid functions on a plain QStandardItemModel, with no window involved.
 * GrilleBranchee fills the model from a participant list and, on each dataChanged, hands the
 * edited cell to ecrireModification, which writes it back into that same list; a test therefore
 * types into the model and then reads the list. Grid rows and list positions are kept apart:
 * indexDeLigne maps a row to its list entry, and spare rows map to -1. basculer is called
 * directly, as a click would be, and returns whether it changed anything.
 */
#include "commun/environnement_test.h"
#include "commun/constructeurs.h"
#include "competition/grille_participants.h"

#include <QIcon>

using namespace GrilleParticipants;

namespace {
// Icons are rendered to 16×16 images so two icons can be compared pixel by pixel; QIcon itself has
// no equality.
QImage image(const QVariant &icone) { return icone.value<QIcon>().pixmap(16, 16).toImage(); }
QImage image(const char *nom) { return QIcon(QString::fromLatin1(nom)).pixmap(16, 16).toImage(); }
}  // namespace

// The grid wired as the window wires it: every change of the model is written through.
class GrilleBranchee {
public:
    QVector<Participant> participants;
    QStandardItemModel modele;

    // remplir runs before the connection, so filling the model writes nothing back to the list.
    explicit GrilleBranchee(QVector<Participant> liste = {}) : participants(std::move(liste))
    {
        remplir(modele, participants);
        QObject::connect(&modele, &QStandardItemModel::dataChanged,
                         [this](const QModelIndex &hautGauche, const QModelIndex &) {
                             // A single setData reports one cell, so its top-left corner is the
                             // edited cell.
                             ecrireModification(modele, hautGauche.row(), hautGauche.column(), participants);
                         });
    }
    void taper(int ligne, int colonne, const QString &texte)
    {
        modele.setData(modele.index(ligne, colonne), texte, Qt::EditRole);
    }
    QString cellule(int ligne, int colonne) const { return modele.index(ligne, colonne).data().toString(); }
};

class TestGrilleParticipants : public QObject {
    Q_OBJECT
private slots:
    void listeVideDonne24LignesLibres()
    {
        GrilleBranchee g;
        // An empty list still gives 24 spare rows to type in.
        QCOMPARE(g.modele.rowCount(), 24);
        QCOMPARE(g.modele.columnCount(), 17);
        QCOMPARE(g.modele.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Orvik\nn°"));
        QCOMPARE(g.modele.headerData(15, Qt::Horizontal).toString(),
                 QStringLiteral("Caractéristiques\ndu moteur"));
        for (int ligne = 0; ligne < 24; ++ligne)
            QCOMPARE(indexDeLigne(g.modele, ligne), -1);
    }

    void saisieDansUneLigneLibreCreeUnParticipant()
    {
        GrilleBranchee g;
        // Typing into a spare row appends a participant with defaults: 2.4 GHz on, frequency 1
        // active, series 0.
        g.taper(0, ColOrvik, QStringLiteral("12"));
        QCOMPARE(g.participants.size(), 1);
        const Participant &p = g.participants.at(0);
        QCOMPARE(p.Orvik, 12);
        QVERIFY(p.Freq24GHz);
        QVERIFY(p.Frequence1Active);
        QVERIFY(!p.Frequence2Active && !p.Frequence3Active && !p.RepasPaye);
        QCOMPARE(p.Serie, 0);
        QCOMPARE(indexDeLigne(g.modele, 0), 0);
        QCOMPARE(image(g.modele.index(0, Col24GHz).data(Qt::DecorationRole)), image(":/icones/actif.png"));
        QCOMPARE(image(g.modele.index(0, ColRepasPaye).data(Qt::DecorationRole)), image(":/icones/inactif.png"));

        // Names are stored and shown in upper case; first names keep what was typed.
        g.taper(0, ColNom, QStringLiteral("dupont"));
        QCOMPARE(g.participants.at(0).Nom, QStringLiteral("DUPONT"));
        QCOMPARE(g.cellule(0, ColNom), QStringLiteral("DUPONT"));
        g.taper(0, ColPrenom, QStringLiteral("jean"));
        QCOMPARE(g.participants.at(0).Prenom, QStringLiteral("jean"));
        QCOMPARE(g.participants.size(), 1);

        // A second spare row becomes a second competitor.
        g.taper(3, ColNom, QStringLiteral("martin"));
        QCOMPARE(g.participants.size(), 2);
        QCOMPARE(g.participants.at(1).Nom, QStringLiteral("MARTIN"));
        // A participant created from the name column keeps Orvik 0.
        QCOMPARE(g.participants.at(1).Orvik, 0);
        QCOMPARE(indexDeLigne(g.modele, 3), 1);
    }

    void normalisationDesSaisies_data()
    {
        // Frequencies are shown with three decimals; zero, negative, non-numeric or comma input
        // leaves the cell empty, numbers drop leading zeros and non-numeric counts become 0.
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("affiche");
        QTest::addRow("frequence decimale") << int(ColFrequence1) << "35.1" << "35.100";
        QTest::addRow("frequence entiere") << int(ColFrequence2) << "41" << "41.000";
        QTest::addRow("frequence zero") << int(ColFrequence3) << "0" << "";
        QTest::addRow("frequence negative") << int(ColFrequence1) << "-2" << "";
        QTest::addRow("frequence texte") << int(ColFrequence1) << "abc" << "";
        QTest::addRow("frequence virgule") << int(ColFrequence1) << "35,1" << "";
        QTest::addRow("numero texte") << int(ColOrvik) << "douze" << "0";
        QTest::addRow("numero") << int(ColOrvik) << "007" << "7";
        QTest::addRow("repas") << int(ColRepasCdes) << "3" << "3";
        QTest::addRow("repas non numerique") << int(ColRepasCdes) << "trois" << "0";
        QTest::addRow("nom") << int(ColNom) << "Éric-dupont" << "ÉRIC-DUPONT";
        QTest::addRow("club tel quel") << int(ColClub) << " Aéro Club " << " Aéro Club ";
    }
    void normalisationDesSaisies()
    {
        QFETCH(int, colonne);
        QFETCH(QString, saisie);
        QFETCH(QString, affiche);
        GrilleBranchee g({participant(5, QStringLiteral("A"))});
        g.taper(0, colonne, saisie);
        QCOMPARE(g.cellule(0, colonne), affiche);
        Participant attendu = participant(5, QStringLiteral("A"));
        // Builds the expected record: only the typed field differs from the starting participant,
        // so any other change fails the equality.
        switch (colonne) {
        case ColFrequence1: attendu.Frequence1 = affiche; break;
        case ColFrequence2: attendu.Frequence2 = affiche; break;
        case ColFrequence3: attendu.Frequence3 = affiche; break;
        case ColOrvik: attendu.Orvik = affiche.toInt(); break;
        case ColRepasCdes: attendu.RepasCdes = affiche.toInt(); break;
        case ColNom: attendu.Nom = affiche; break;
        case ColClub: attendu.Club = affiche; break;
        }
        QCOMPARE(g.participants.size(), 1);
        QVERIFY(g.participants.at(0) == attendu);
    }

    void doublonsEnBlancSurRouge()
    {
        GrilleBranchee g({participant(3, "A"), participant(8, "B"), participant(3, "C")});
        const auto fond = [&](int ligne) { return g.modele.index(ligne, ColOrvik).data(Qt::BackgroundRole).value<QBrush>().color(); };
        const auto texte = [&](int ligne) { return g.modele.index(ligne, ColOrvik).data(Qt::ForegroundRole).value<QBrush>().color(); };
        // Orvik 3 is used twice, so both cells turn white on red; the unique 8 keeps magenta text
        // and no background.
        QCOMPARE(fond(0), QColor(255, 0, 0));
        QCOMPARE(fond(2), QColor(255, 0, 0));
        QCOMPARE(texte(0), QColor(Qt::white));
        QCOMPARE(texte(1), QColor(255, 0, 255));
        QVERIFY(!g.modele.index(1, ColOrvik).data(Qt::BackgroundRole).isValid());
        QCOMPARE(g.modele.rowCount(), 3 + 24);
        QCOMPARE(g.modele.index(0, ColNom).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 192));
    }

    void apresTriParEnTeteLaBonneFicheEstModifiee()
    {
        GrilleBranchee g({participant(1, "ZOE"), participant(2, "ADAM"), participant(3, "MARC")});
        // After sorting, row 0 shows ADAM, list entry 1; the edit must follow the row's list
        // entry, not its row number.
        g.modele.sort(ColNom, Qt::AscendingOrder);
        QCOMPARE(g.cellule(0, ColNom), QStringLiteral("ADAM"));
        g.taper(0, ColClub, QStringLiteral("Les Orviks"));
        QCOMPARE(g.participants.at(1).Club, QStringLiteral("Les Orviks"));
        QVERIFY(g.participants.at(0).Club.isEmpty());
        QVERIFY(g.participants.at(2).Club.isEmpty());
    }

    void basculerLesCasesIcones()
    {
        GrilleBranchee g({participant(1, "A")});
        // participant(1, "A") starts off 2.4 GHz, so the first toggle switches it on and returns
        // true.
        QVERIFY(basculer(g.modele, g.modele.index(0, Col24GHz), g.participants));
        QVERIFY(g.participants.at(0).Freq24GHz);
        QCOMPARE(image(g.modele.index(0, Col24GHz).data(Qt::DecorationRole)), image(":/icones/actif.png"));
        QVERIFY(basculer(g.modele, g.modele.index(0, ColRepasPaye), g.participants));
        QVERIFY(g.participants.at(0).RepasPaye);
        QVERIFY(basculer(g.modele, g.modele.index(0, Col24GHz), g.participants));
        QVERIFY(!g.participants.at(0).Freq24GHz);
        QCOMPARE(image(g.modele.index(0, Col24GHz).data(Qt::DecorationRole)), image(":/icones/inactif.png"));
        // Other columns and spare rows do nothing.
        QVERIFY(!basculer(g.modele, g.modele.index(0, ColNom), g.participants));
        // Row 5 is a spare row, so there is no record to toggle.
        QVERIFY(!basculer(g.modele, g.modele.index(5, Col24GHz), g.participants));
        QCOMPARE(g.participants.size(), 1);
        QVERIFY(g.participants.at(0).RepasPaye);
        // The icon cells cannot be edited.
        QVERIFY(!(g.modele.flags(g.modele.index(0, Col24GHz)) & Qt::ItemIsEditable));
    }

    void indexHorsListeIgnore()
    {
        GrilleBranchee g({participant(1, "A")});
        g.participants.clear();  // the list changed behind the grid
        // Row 0 now points past the end of the list, so both the write and the toggle are dropped
        // and no record is created.
        g.taper(0, ColNom, QStringLiteral("x"));
        QVERIFY(g.participants.isEmpty());
        QVERIFY(!basculer(g.modele, g.modele.index(0, Col24GHz), g.participants));
    }
};

ORVIK_TEST_MAIN_MODELE(TestGrilleParticipants)
#include "test_grille_participants.moc"
