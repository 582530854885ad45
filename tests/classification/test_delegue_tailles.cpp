#include "classification/classement_epreuve.h"
#include "classification/classement_general.h"
#include "classification/coupe_tiree.h"
#include "classification/delegue_tailles.h"
#include "classification/modele_classement.h"
#include "commun/environnement_test_gui.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

namespace {
// One classification model shown in two tables alike, one measuring its cells with Qt's
// delegate, the other with the delegate that remembers sizes.
class DeuxTables {
public:
    ModeleClassement modele;
    QTableView qt;
    QTableView retenue;
    DelegueTaillesRetenues *delegue;

    DeuxTables() : delegue(new DelegueTaillesRetenues(&retenue))
    {
        retenue.setItemDelegate(delegue);
        for (QTableView *vue : {&qt, &retenue}) {
            vue->setEditTriggers(QAbstractItemView::NoEditTriggers);
            vue->setAlternatingRowColors(true);
            vue->setModel(&modele);
            vue->resize(700, 400);
            vue->show();
        }
    }

    void pourLesDeux(const std::function<void(QTableView &)> &faire)
    {
        faire(qt);
        faire(retenue);
    }

    void memesLargeurs(const char *etape)
    {
        pourLesDeux([](QTableView &vue) { vue.resizeColumnsToContents(); });
        QCOMPARE(retenue.horizontalHeader()->count(), modele.columnCount());
        for (int colonne = 0; colonne < modele.columnCount(); ++colonne)
            QVERIFY2(retenue.columnWidth(colonne) == qt.columnWidth(colonne),
                     QStringLiteral("%1, colonne %2: %3 au lieu de %4")
                         .arg(QString::fromUtf8(etape))
                         .arg(colonne)
                         .arg(retenue.columnWidth(colonne))
                         .arg(qt.columnWidth(colonne))
                         .toUtf8()
                         .constData());
    }
};
}  // namespace

class TestDelegueTailles : public QObject {
    Q_OBJECT
private slots:
    // Refresh after refresh, the columns come out as wide as Qt measures them, whatever
    // changed in between: the texts, the icons, the style sheet, the font.
    void memesLargeursQueQt()
    {
        DeuxTables t;
        QVector<Epreuve> epreuves = coupeTiree();
        remplirClassementGeneral(t.modele, calculerClassementGeneral(epreuves));
        t.memesLargeurs("général");
        t.pourLesDeux([](QTableView &vue) { vue.setStyleSheet(styleClassement()); });
        t.memesLargeurs("général, feuille de style");
        const int largeurNom = t.retenue.columnWidth(2);

        remplirClassementEpreuve(t.modele, epreuves.at(2), 3);
        t.memesLargeurs("épreuve 3");
        remplirClassementEpreuve(t.modele, epreuves.at(0), 1);
        t.memesLargeurs("épreuve 1");

        // A longer name widens its column at the next refresh.
        epreuves[0].series[1].evaluations[3].Nom = QStringLiteral("DE LA ROCHE-SUR-ORVIK");
        remplirClassementGeneral(t.modele, calculerClassementGeneral(epreuves));
        t.memesLargeurs("nom allongé");
        QVERIFY(t.retenue.columnWidth(2) > largeurNom);

        QFont police = t.qt.font();
        police.setPointSizeF(police.pointSizeF() * 1.6);
        t.pourLesDeux([&police](QTableView &vue) { vue.setFont(police); });
        t.memesLargeurs("police agrandie");

        // The same style object with other rules for the cells.
        t.pourLesDeux([](QTableView &vue) {
            vue.setStyleSheet(styleClassement() + QStringLiteral("QTableView::item { padding: 0px 9px }"));
        });
        t.memesLargeurs("cellules rembourrées");
        remplirClassementEpreuve(t.modele, epreuves.at(4), 5);
        t.memesLargeurs("épreuve 5, cellules rembourrées");
    }

    // The delegate watches the table; it must not take the table's keys as an editor's.
    void lesTouchesVontALaTable()
    {
        DeuxTables t;
        remplirClassementEpreuve(t.modele, coupeTiree().at(1), 2);
        QSignalSpy validations(t.delegue, &QAbstractItemDelegate::commitData);
        QSignalSpy fermetures(t.delegue, &QAbstractItemDelegate::closeEditor);
        t.retenue.setCurrentIndex(t.modele.index(0, 0));
        QTest::keyClick(&t.retenue, Qt::Key_Tab);
        QCOMPARE(t.retenue.currentIndex(), t.modele.index(0, 1));
        QTest::keyClick(&t.retenue, Qt::Key_Down);
        QCOMPARE(t.retenue.currentIndex(), t.modele.index(1, 1));
        QCOMPARE(validations.count(), 0);
        QCOMPARE(fermetures.count(), 0);
    }
};

ORVIK_TEST_MAIN_GUI(TestDelegueTailles)
#include "test_delegue_tailles.moc"
