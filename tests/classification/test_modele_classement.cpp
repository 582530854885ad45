/*
 * Checks that ModeleClassement, filled by remplirClassementEpreuve or remplirClassementGeneral,
 * shows the same cells, roles, flags and headers as a QStandardItemModel that TablesItems fills
 * item by item from the same data. commeLesItems runs that comparison over each event, the general
 * ranking, empty cups and event numbers outside the cup. enchainementSousLeTesteur refills one
 * model again and again under QAbstractItemModelTester and counts its resets. copieDuClassement
 * checks that the model keeps its own copy of what it was given. comparerCellules walks both
 * models, and memeValeur decides equality role by role.
 */
#include "classification/classement_epreuve.h"
#include "classification/classement_general.h"
#include "classification/coupe_tiree.h"
#include "classification/modele_classement.h"
#include "classification/tables_items.h"
#include "commun/environnement_test.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QStandardItemModel>

namespace {
// QIcon has no equality operator, so an icon is compared through the image of its 16-pixel pixmap.
QImage image(const QVariant &icone) { return icone.value<QIcon>().pixmap(16).toImage(); }

// Two values of one role are the same when they have one type and one value; icons, which
// do not compare, when they draw the same picture.
bool memeValeur(const QVariant &a, const QVariant &b, int role)
{
    // A valid value against an invalid one, or two types (an int 3 against the string "3"), fail
    // here, so QVariant's conversions can never make them equal.
    if (a.isValid() != b.isValid() || a.userType() != b.userType())
        return false;
    // Only a valid decoration is drawn; two invalid ones fall through to the plain comparison.
    if (role == Qt::DecorationRole && a.isValid())
        return image(a) == image(b);
    return a == b;
}

// Type and text together, for example "int(3)" against "QString(3)", make a type mismatch readable
// in the failure message.
QString decrire(const QVariant &v)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(v.typeName())).arg(v.toString());
}

// Every cell, every role up to the first user roles (but the one where QStandardItem keeps
// its flags), the roles each cell holds, every flag and every header.
void comparerCellules(const QAbstractItemModel &attendu, const QAbstractItemModel &modele)
{
    QCOMPARE(modele.rowCount(), attendu.rowCount());
    QCOMPARE(modele.columnCount(), attendu.columnCount());
    // Roles 0 through Qt::UserRole + 1 cover every built-in role and the first two user roles;
    // Qt::UserRole - 1 is skipped.
    QVector<int> roles;
    for (int role = 0; role <= Qt::UserRole + 1; ++role)
        if (role != Qt::UserRole - 1)
            roles << role;
    for (int ligne = 0; ligne < attendu.rowCount(); ++ligne)
        for (int colonne = 0; colonne < attendu.columnCount(); ++colonne) {
            const QModelIndex a = attendu.index(ligne, colonne);
            const QModelIndex m = modele.index(ligne, colonne);
            const QByteArray ou = QStringLiteral("ligne %1, colonne %2").arg(ligne).arg(colonne).toUtf8();
            // Flags are compared cell by cell, so a cell that is selectable or enabled in one
            // model only fails here.
            QVERIFY2(m.flags() == a.flags(), ou);
            for (int role : roles)
                QVERIFY2(memeValeur(m.data(role), a.data(role), role),
                         ou + " rôle " + QByteArray::number(role) + ": "
                             + decrire(m.data(role)).toUtf8() + " au lieu de "
                             + decrire(a.data(role)).toUtf8());
            // The roles each side reports through itemData must match, so a role held with an
            // empty value on one side only is caught.
            QVERIFY2(modele.itemData(m).keys() == attendu.itemData(a).keys(), ou);
        }
    for (Qt::Orientation sens : {Qt::Horizontal, Qt::Vertical}) {
        const int sections = sens == Qt::Horizontal ? attendu.columnCount() : attendu.rowCount();
        // Sections run from -1 to one past the last, so out-of-range header requests must answer
        // alike too.
        for (int section = -1; section <= sections; ++section)
            for (int role : roles)
                QVERIFY2(memeValeur(modele.headerData(section, sens, role),
                                    attendu.headerData(section, sens, role), role),
                         QByteArray("en-tête ") + QByteArray::number(section) + " rôle "
                             + QByteArray::number(role));
    }
    // The flags of the root index are compared as well.
    QCOMPARE(modele.flags(QModelIndex()), attendu.flags(QModelIndex()));
}
}  // namespace

// The on-demand table against the same table built item by item.
class TestModeleClassement : public QObject {
    Q_OBJECT
private slots:
    // Events 1 to 5 each come with and without series; 0 and 6 lie outside the five events; -1
    // stands for the general ranking, full and empty.
    void commeLesItems_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("vide");
        for (int numero = 1; numero <= 5; ++numero) {
            QTest::addRow("epreuve %d", numero) << numero << false;
            QTest::addRow("epreuve %d sans serie", numero) << numero << true;
        }
        QTest::addRow("numero 0") << 0 << false;
        QTest::addRow("numero 6") << 6 << false;
        QTest::addRow("general") << -1 << false;
        QTest::addRow("general vide") << -1 << true;
    }
    void commeLesItems()
    {
        QFETCH(int, numero);
        QFETCH(bool, vide);
        // epreuvesVides gives the cup with no series in its events, coupeTiree the full drawn cup.
        const QVector<Epreuve> epreuves = vide ? epreuvesVides() : coupeTiree();
        QStandardItemModel attendu;
        ModeleClassement modele;
        if (numero == -1) {
            const QVector<ClassementGeneral> classement = calculerClassementGeneral(epreuves);
            TablesItems::remplirGeneral(attendu, classement);
            remplirClassementGeneral(modele, classement);
        } else {
            // QVector::value gives a default Epreuve for an index out of range, so numbers 0 and 6
            // compare both tables built from an empty event.
            const Epreuve e = epreuves.value(numero - 1);
            TablesItems::remplirEpreuve(attendu, e, numero);
            remplirClassementEpreuve(modele, e, numero);
        }
        // For a real event of the full cup, the expected table must be large, so the comparison
        // does not pass on an almost empty table.
        if (!vide && numero >= 1 && numero <= 5)
            QVERIFY(attendu.rowCount() > 32 + 12);
        comparerCellules(attendu, modele);
    }

    // The tables the window shows one after the other, on one model under Qt's checker.
    void enchainementSousLeTesteur()
    {
        ModeleClassement modele;
        // In QtTest mode, any breach of the model rules the tester finds fails the current test.
        QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QVector<Epreuve> epreuves = coupeTiree();
        QSignalSpy remises(&modele, &QAbstractItemModel::modelReset);
        // The order includes 0, an event outside the cup, and goes back to lower numbers, so each
        // refill must shrink as well as grow the table correctly.
        for (int numero : {3, 1, 5, 0, 2}) {
            remplirClassementEpreuve(modele, epreuves.value(numero - 1), numero);
            QStandardItemModel attendu;
            TablesItems::remplirEpreuve(attendu, epreuves.value(numero - 1), numero);
            QCOMPARE(modele.rowCount(), attendu.rowCount());
            QCOMPARE(modele.columnCount(), attendu.columnCount());
        }
        remplirClassementGeneral(modele, calculerClassementGeneral(epreuves));
        // The general ranking has 11 columns.
        QCOMPARE(modele.columnCount(), 11);
        remplirClassementGeneral(modele, {});
        // An empty general ranking still has 12 rows.
        QCOMPARE(modele.rowCount(), 12);
        // Five event refills and two general ones give 7 resets, one per refill.
        QCOMPARE(remises.count(), 7);
    }

    // The table keeps what it was given: later changes to the cup show at the next refresh.
    void copieDuClassement()
    {
        QVector<Epreuve> epreuves = coupeTiree();
        QVector<ClassementGeneral> classement = calculerClassementGeneral(epreuves);
        ModeleClassement general, epreuve;
        remplirClassementGeneral(general, classement);
        remplirClassementEpreuve(epreuve, epreuves.at(1), 2);
        const QVariant nomGeneral = general.index(0, 2).data();
        const QVariant nomEpreuve = epreuve.index(0, 2).data();
        // The ranking and the event's series are renamed and then cleared after filling; the cells
        // must still show the names read before.
        classement[0].Nom = QStringLiteral("CHANGE");
        classement.clear();
        for (Serie &s : epreuves[1].series)
            for (Evaluation &ev : s.evaluations)
                ev.Nom = QStringLiteral("CHANGE");
        epreuves[1].series.clear();
        QCOMPARE(general.index(0, 2).data(), nomGeneral);
        QCOMPARE(epreuve.index(0, 2).data(), nomEpreuve);
        // The name read before must not already be "CHANGE", or the comparisons above would prove
        // nothing.
        QVERIFY(!nomEpreuve.toString().startsWith(QLatin1String("CHANGE")));
    }
};

ORVIK_TEST_MAIN_MODELE(TestModeleClassement)
#include "test_modele_classement.moc"
