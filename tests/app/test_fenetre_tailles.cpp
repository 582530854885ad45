// The main window on the screens of field laptops and of a desktop: at 1280 x 720, 1366 x 768
// and 1920 x 1080 every tab and every page of the events tab shows all its widgets inside the
// window (or inside a scroll area that can reach them), none on top of another, no text cut,
// and the marks tables without a horizontal scroll from 1366 x 768 on. Each tab is grabbed to
// a PNG kept under the build folder, for a person to look at.
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "commun/environnement_test_gui.h"
#include "app/boite_question.h"
#include "app/entete_debout.h"
#include "data/etat.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace {
QString dossierArtefacts() { return QStringLiteral(DOSSIER_ARTEFACTS); }

// The widgets the form names: Qt's own inner parts (viewports, scroll bars, tab bars) are
// checked through the widgets that hold them.
bool duFormulaire(const QWidget *w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

QString nomDe(const QWidget *w) { return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(); }

QString texteRect(const QRect &r) { return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The contents of a scroll area may be larger than the area: it scrolls to them.
bool contenuDefilant(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    const auto *zone = parent ? qobject_cast<const QScrollArea *>(parent->parentWidget()) : nullptr;
    return zone && zone->widget() == w;
}

// Views draw their own insides; their children are checked as views, not one by one.
bool dansUneVue(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QScrollArea *>(p))
            return false;
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    }
    return false;
}

// The width a button's text needs, every line of it, with the style's margins around it.
int largeurTexteBouton(const QAbstractButton *b)
{
    const QFontMetrics fm(b->font());
    int texte = 0;
    for (const QString &ligne : b->text().split(QLatin1Char('\n')))
        texte = qMax(texte, fm.horizontalAdvance(ligne));
    return texte;
}

// Everything wrong with the widgets under `racine`, one line each.
QStringList defauts(QWidget *racine)
{
    QStringList liste;
    const QList<QWidget *> tous = racine->findChildren<QWidget *>();
    for (QWidget *w : tous) {
        if (!w->isVisibleTo(racine->window()) || w->isWindow() || dansUneVue(w))
            continue;
        QWidget *parent = w->parentWidget();
        if (duFormulaire(w) && !contenuDefilant(w) && !parent->rect().contains(w->geometry()))
            liste << QStringLiteral("%1 %2 dépasse de %3 %4").arg(nomDe(w), texteRect(w->geometry()), nomDe(parent), texteRect(parent->rect()));

        // Below its minimum, a widget's text or frame is cut; a picture bounded by its maximum
        // size is drawn scaled instead.
        const QSize minimum = w->minimumSizeHint().boundedTo(w->maximumSize());
        if (duFormulaire(w) && (w->width() < minimum.width() || w->height() < minimum.height()))
            liste << QStringLiteral("%1 écrasé : %2x%3 pour %4x%5 au moins").arg(nomDe(w)).arg(w->width()).arg(w->height()).arg(minimum.width()).arg(minimum.height());

        if (auto *b = qobject_cast<QAbstractButton *>(w); b && duFormulaire(w) && !b->text().isEmpty()) {
            int disponible = b->contentsRect().width();
            if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
                disponible -= b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b);
            else if (auto *t = qobject_cast<QToolButton *>(b); t && !t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                disponible -= t->iconSize().width();
            if (largeurTexteBouton(b) > disponible)
                liste << QStringLiteral("%1 : texte « %2 » coupé (%3 px pour %4)").arg(nomDe(w), b->text()).arg(disponible).arg(largeurTexteBouton(b));
        }

        if (auto *barre = qobject_cast<QTabBar *>(w)) {
            const QFontMetrics fm(barre->font());
            const int marge = barre->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, barre);
            for (int i = 0; i < barre->count(); ++i)
                if (fm.horizontalAdvance(barre->tabText(i)) + marge > barre->tabRect(i).width() ||
                    !barre->rect().contains(barre->tabRect(i)))
                    liste << QStringLiteral("onglet « %1 » coupé").arg(barre->tabText(i));
        }

        if (!duFormulaire(w) || !parent)
            continue;
        for (QObject *o : parent->children()) {
            auto *voisin = qobject_cast<QWidget *>(o);
            if (!voisin || voisin == w || !duFormulaire(voisin) || voisin->isWindow() ||
                !voisin->isVisibleTo(racine->window()) || nomDe(voisin) < nomDe(w))
                continue;
            if (voisin->geometry().intersects(w->geometry()))
                liste << QStringLiteral("%1 %2 chevauche %3 %4").arg(nomDe(w), texteRect(w->geometry()), nomDe(voisin), texteRect(voisin->geometry()));
        }
    }
    return liste;
}

// Header texts of a table that do not fit their column: a title standing up must fit the
// header's height, its lines side by side the column's width.
QStringList entetesCoupes(QTableView *vue)
{
    QStringList liste;
    QHeaderView *entete = vue->horizontalHeader();
    const auto *debout = qobject_cast<const EnteteDebout *>(entete);
    const int marges = 2 * vue->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, entete);
    QAbstractItemModel *m = vue->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (vue->isColumnHidden(c))
            continue;
        const bool leve = debout && debout->estDebout(c);
        const QFontMetrics fm(leve ? debout->policeDebout() : entete->font());
        const int longueurDisponible = leve ? entete->height() : vue->columnWidth(c);
        const QStringList lignes = m->headerData(c, Qt::Horizontal).toString().split(QLatin1Char('\n'));
        for (const QString &ligne : lignes)
            if (fm.horizontalAdvance(ligne) + marges > longueurDisponible)
                liste << QStringLiteral("%1 colonne %2 « %3 » : %4 px pour %5").arg(vue->objectName()).arg(c).arg(ligne).arg(longueurDisponible).arg(fm.horizontalAdvance(ligne));
        const int epaisseur = leve ? lignes.size() * fm.lineSpacing() : lignes.size() * fm.height();
        const int epaisseurDisponible = leve ? vue->columnWidth(c) : entete->height();
        if (epaisseur > epaisseurDisponible)
            liste << QStringLiteral("%1 colonne %2 : %3 lignes en %4 px").arg(vue->objectName()).arg(c).arg(lignes.size()).arg(epaisseurDisponible);
    }
    return liste;
}
}  // namespace

class TestFenetreTailles : public BancFeuille {
    Q_OBJECT

    QTabWidget *onglets() { return enfant<QTabWidget>(*feuille, "mainTabWidget"); }
    QStackedWidget *pile() { return enfant<QStackedWidget>(*feuille, "mainTabEpreuvesStackedWidget"); }

    void capturer(const QString &nom)
    {
        QDir().mkpath(dossierArtefacts());
        QVERIFY(feuille->grab().save(dossierArtefacts() + QLatin1Char('/') + nom + QStringLiteral(".png")));
    }

    // Two series of the flying events with long names, as at a real cup.
    void demarrer()
    {
        QVector<Participant> liste;
        for (int i = 0; i < 8; ++i)
            liste << participant(100 + i, QStringLiteral("DUPONT-LAMBERTIN%1").arg(i), 1 + i / 4,
                                 QStringLiteral("Jean-Christophe"));
        demarrerAvec(liste);
        BoiteQuestion::historique();
    }

    // The window at `taille`, each of its tabs and pages checked and grabbed.
    void verifierPartout(const QSize &taille, const QString &prefixe)
    {
        QCOMPARE(feuille->size(), taille);
        QStringList tousDefauts;
        const QStringList pagesEpreuves = {"mainTabEpreuvesClassementPageWidget", "mainTabEpreuve1PageWidget",
                                           "mainTabEpreuvesPageWidget", "mainTabEpreuvesPreparationPageWidget"};
        for (int i = 0; i < onglets()->count(); ++i) {
            QWidget *onglet = onglets()->widget(i);
            if (onglet->objectName() == QLatin1String("mainTabEpreuves")) {
                for (const QString &nom : pagesEpreuves) {
                    montrerOnglet("mainTabEpreuves");
                    if (nom == QLatin1String("mainTabEpreuve1PageWidget"))
                        ouvrir(itemSerie(0, 0));
                    else if (nom == QLatin1String("mainTabEpreuvesPageWidget"))
                        ouvrir(itemSerie(1, 0));
                    else if (nom == QLatin1String("mainTabEpreuvesClassementPageWidget"))
                        bouton("mainTabEpreuvesClassemenGeneralToolButton")->click();
                    else
                        pile()->setCurrentWidget(enfant<QWidget>(*feuille, qPrintable(nom)));
                    QCOMPARE(page(), nom);
                    QCoreApplication::processEvents();
                    for (const QString &d : defauts(feuille.get()))
                        tousDefauts << nom + QStringLiteral(" : ") + d;
                    capturer(prefixe + QLatin1Char('_') + nom);
                }
                continue;
            }
            onglets()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            for (const QString &d : defauts(feuille.get()))
                tousDefauts << onglet->objectName() + QStringLiteral(" : ") + d;
            capturer(prefixe + QLatin1Char('_') + onglet->objectName());
        }
        tousDefauts.removeDuplicates();
        if (!tousDefauts.isEmpty())
            QFAIL(qPrintable(QStringLiteral("\n") + tousDefauts.join(QLatin1Char('\n'))));
    }

private slots:
    void init()
    {
        nouveauxDocuments();
        feuille = std::make_unique<Feuille>();
    }
    void cleanup() { feuille.reset(); }

    void toutEstVisible_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addRow("1280x720") << QSize(1280, 720);
        QTest::addRow("1366x768") << QSize(1366, 768);
        QTest::addRow("1920x1080") << QSize(1920, 1080);
    }
    void toutEstVisible()
    {
        QFETCH(QSize, taille);
        montrerFeuille(taille);
        demarrer();
        verifierPartout(taille, QString::fromLatin1(QTest::currentDataTag()));
    }

    // The marks tables of both kinds of events show every column whole without scrolling
    // sideways, the names narrowed and the titles stood up if need be, and fit again when the
    // window changes size; on a wide screen the titles lie as they always have.
    void tablesDeNotesSansDefilement_data()
    {
        QTest::addColumn<QSize>("avant");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<bool>("titresDebout");
        QTest::addRow("1366x768 statique") << QSize() << QSize(1366, 768) << 0 << true;
        QTest::addRow("1366x768 vol") << QSize() << QSize(1366, 768) << 1 << true;
        QTest::addRow("1920x1080 statique") << QSize() << QSize(1920, 1080) << 0 << false;
        QTest::addRow("1920x1080 vol") << QSize() << QSize(1920, 1080) << 1 << false;
        QTest::addRow("1280x720 puis 1920x1080 statique") << QSize(1280, 720) << QSize(1920, 1080) << 0 << false;
        QTest::addRow("1280x720 puis 1920x1080 vol") << QSize(1280, 720) << QSize(1920, 1080) << 1 << false;
        QTest::addRow("1920x1080 puis 1366x768 statique") << QSize(1920, 1080) << QSize(1366, 768) << 0 << true;
    }
    void tablesDeNotesSansDefilement()
    {
        QFETCH(QSize, avant);
        QFETCH(QSize, taille);
        QFETCH(int, epreuve);
        QFETCH(bool, titresDebout);
        montrerFeuille(avant.isValid() ? avant : taille);
        demarrer();
        montrerOnglet("mainTabEpreuves");
        ouvrir(itemSerie(epreuve, 0));
        QCoreApplication::processEvents();
        if (avant.isValid()) {
            feuille->resize(taille);
            QCoreApplication::processEvents();
        }
        QCOMPARE(feuille->size(), taille);
        auto *vue = enfant<QTableView>(*feuille, epreuve == 0 ? "mainTabEpreuve1TableView" : "mainTabEpreuvesTableView");
        QVERIFY(vue->model() && vue->model()->columnCount() >= 8);
        auto *entete = qobject_cast<EnteteDebout *>(vue->horizontalHeader());
        QVERIFY(entete);
        QCOMPARE(entete->estLeve(), titresDebout);
        QVERIFY2(vue->horizontalHeader()->length() <= vue->viewport()->width(),
                 qPrintable(QStringLiteral("%1 px de colonnes pour %2 px").arg(vue->horizontalHeader()->length()).arg(vue->viewport()->width())));
        QCOMPARE(vue->horizontalScrollBar()->maximum(), 0);
        const QStringList coupes = entetesCoupes(vue);
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QLatin1Char('\n'))));
        // The names keep what is left of the width once the other columns are whole.
        QCOMPARE(vue->horizontalHeader()->length(), vue->viewport()->width());
    }

    // Standing titles are drawn, each inside its own section: a section with no dark pixel of
    // text would leave the operator guessing what the column holds.
    void titresDeboutDessines()
    {
        montrerFeuille(QSize(1366, 768));
        demarrer();
        montrerOnglet("mainTabEpreuves");
        ouvrir(itemSerie(0, 0));
        QCoreApplication::processEvents();
        auto *vue = enfant<QTableView>(*feuille, "mainTabEpreuve1TableView");
        auto *entete = qobject_cast<EnteteDebout *>(vue->horizontalHeader());
        QVERIFY(entete && entete->estLeve());
        const QImage image = entete->grab().toImage();
        int debout = 0;
        for (int c = 0; c < entete->count(); ++c) {
            if (!entete->estDebout(c))
                continue;
            ++debout;
            const QRect section(entete->sectionViewportPosition(c), 0, entete->sectionSize(c), entete->height());
            int encre = 0;
            for (int x = section.left() + 1; x < section.right(); ++x)
                for (int y = section.top() + 1; y < section.bottom(); ++y)
                    encre += qGray(image.pixel(x, y)) < 96;
            QVERIFY2(encre > 30, qPrintable(QStringLiteral("colonne %1 : %2 points de texte").arg(c).arg(encre)));
        }
        QCOMPARE(debout, entete->count() - 1);
    }
};

ORVIK_TEST_MAIN_GUI(TestFenetreTailles)
#include "test_fenetre_tailles.moc"
