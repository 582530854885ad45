// The four public screens driven from the main window: shown and hidden by their buttons,
// placed, dragged, sized from the font sliders, refreshed by the event run, closed with it.
#include "commun/attente_test.h"
#include "commun/constructeurs.h"
#include "commun/banc_feuille.h"
#include "commun/environnement_test_gui.h"
#include "commun/horloge_manuelle.h"
#include "app/boite_question.h"
#include "app/feuille.h"
#include "data/chemins.h"
#include "data/etat.h"
#include "displays/cups_ecrans.h"
#include "displays/ecrans.h"
#include "displays/win1.h"
#include "displays/win4.h"
#include "competition/notes_vol.h"
#include "settings/parametres.h"

#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <memory>

Q_DECLARE_METATYPE(FenetreInfo)

namespace {
const char *const boutons[] = {"mainTabEpreuvesEcranSeriesToolButton", "mainTabEpreuvesEcranPreparationToolButton",
                               "mainTabEpreuvesEcranEpreuvesToolButton", "mainTabEpreuvesEcranCoupeToolButton"};
const char *const curseurs[] = {"mainTabOptionWin1HorizontalSlider", "mainTabOptionWin2HorizontalSlider",
                                "mainTabOptionWin3HorizontalSlider", "mainTabOptionWin4HorizontalSlider"};

// A primary screen of 1920 x 1080 with a task bar of 40 pixels.
Bureau bureauUnEcran()
{
    Bureau b;
    b.ecrans = {QRect(0, 0, 1920, 1080)};
    b.disponibles = {QRect(0, 0, 1920, 1040)};
    return b;
}

// The same with a second screen of 1280 x 720 on its right.
Bureau bureauDeuxEcrans()
{
    Bureau b = bureauUnEcran();
    b.ecrans << QRect(1920, 0, 1280, 720);
    b.disponibles << QRect(1920, 0, 1280, 720);
    return b;
}

// Height in the window, in pixels, of the lowest entry text of a colour drawn on a screen's
// scene (0 for none): what the audience sees, the scene's scaling included.
qreal hauteurDesTextes(const QGraphicsScene *scene, const QColor &couleur)
{
    qreal hauteur = 0;
    for (const QGraphicsItem *item : scene->items())
        if (const auto *texte = qgraphicsitem_cast<const QGraphicsSimpleTextItem *>(item))
            if (texte->brush().color() == couleur) {
                const QGraphicsView *vue = scene->views().value(0);
                const qreal ici = vue->mapFromScene(texte->sceneBoundingRect()).boundingRect().height();
                hauteur = hauteur == 0 ? ici : qMin(hauteur, ici);
            }
    return hauteur;
}
}  // namespace

class TestFenetres : public BancFeuille {
    Q_OBJECT
    std::unique_ptr<HorlogeManuelle> horloge;
    Bureau bureau;

    using BancFeuille::bouton;
    QToolButton *bouton(int i) { return enfant<QToolButton>(*feuille, boutons[i]); }
    static QWidget *fenetre(int i)
    {
        const QString nom = QStringLiteral("win%1").arg(i + 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == nom)
                return w;
        qFatal("fenêtre %d introuvable", i + 1);
        return nullptr;
    }
    template <typename T>
    static T *dans(int i, const char *nom) { return enfant<T>(*fenetre(i), nom); }
    QString ini() const { return fichierParametres(etat().dossierCoupe); }
    // The small cup's competitors registered in three series, then "Start" in the Series tab.
    void demarrerCoupe()
    {
        int serie = 1;
        QVector<Participant> inscrits;
        const QVector<Epreuve> coupe = petiteCoupe();
        for (const Serie &s : coupe.at(0).series) {
            for (const Evaluation &ev : s.evaluations)
                inscrits << participant(ev.Orvik, ev.Nom, serie, ev.Prenom);
            ++serie;
        }
        demarrerAvec(inscrits);
    }
    // The points the event screen shows for a competitor; empty when it does not show him.
    static QString pointsALEcran(const QTableView &table, int orvik)
    {
        const QAbstractItemModel *m = table.model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int k = 0; k < 4; ++k)
                if (m->index(r, 4 * k + 1).data().isValid() && m->index(r, 4 * k + 1).data().toInt() == orvik)
                    return m->index(r, 4 * k + 3).data().toString();
        return {};
    }
    static void glisser(QWidget *vue, Qt::MouseButton bouton, QPoint depuis, QPoint vers)
    {
        QMouseEvent appui(QEvent::MouseButtonPress, depuis, vue->mapToGlobal(depuis), bouton, bouton, {});
        QApplication::sendEvent(vue, &appui);
        QMouseEvent mouvement(QEvent::MouseMove, vers, vue->mapToGlobal(vers), Qt::NoButton, bouton, {});
        QApplication::sendEvent(vue, &mouvement);
        QMouseEvent relache(QEvent::MouseButtonRelease, vers, vue->mapToGlobal(vers), bouton, {}, {});
        QApplication::sendEvent(vue, &relache);
    }

private slots:
    void init()
    {
        horloge = std::make_unique<HorlogeManuelle>();
        Horloge::installer(horloge.get());
        bureau = bureauUnEcran();
        installerBureau(&bureau);
        nouveauxDocuments();
        etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
        feuille = std::make_unique<Feuille>();
        feuille->show();
    }
    void cleanup()
    {
        feuille.reset();
        installerBureau(nullptr);
        Horloge::installer(nullptr);
    }

    void fenetresCacheesSansTitre()
    {
        const QStringList titres{"Séries", "Préparation", "Epreuves", "Coupe"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!fenetre(i)->isVisible());
            QVERIFY(fenetre(i)->isWindow());
            QCOMPARE(fenetre(i)->windowFlags(), Qt::Window | Qt::CustomizeWindowHint);
            QCOMPARE(fenetre(i)->windowTitle(), titres.at(i));
            QCOMPARE(fenetre(i)->minimumSize(), QSize(800, 600));
            QVERIFY(!bouton(i)->isChecked());
        }
    }

    // The four screen buttons join the Events tab's bar without widening the window beyond
    // its minimum of 1280 pixels.
    void boutonsDansLaBarre()
    {
        QCOMPARE(feuille->minimumWidth(), 1280);
        QVERIFY2(feuille->minimumSizeHint().width() <= 1280, qPrintable(QString::number(feuille->minimumSizeHint().width())));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(bouton(i)->isCheckable());
            QCOMPARE(bouton(i)->contextMenuPolicy(), Qt::CustomContextMenu);
        }
    }

    // First use: centred at the form's size in the primary screen's available area; hidden by
    // its button, the window stores where it was and the settings file is written.
    void premiereApparitionCentreePuisMasquee_data()
    {
        QTest::addColumn<int>("i");
        for (int i = 0; i < 4; ++i)
            QTest::addRow("Win%d", i + 1) << i;
    }
    void premiereApparitionCentreePuisMasquee()
    {
        QFETCH(int, i);
        QVERIFY(!QFile::exists(ini()));
        bouton(i)->click();
        QVERIFY(bouton(i)->isChecked());
        QVERIFY(fenetre(i)->isVisible());
        QCOMPARE(fenetre(i)->geometry(), QRect(560, 220, 800, 600));

        fenetre(i)->move(700, 300);
        bouton(i)->click();
        QVERIFY(!fenetre(i)->isVisible());
        QVERIFY(!bouton(i)->isChecked());
        const FenetreInfo attendu{600, 800, 700, 300, 0};
        QVERIFY(etat().fenetresInfo[size_t(i)] == attendu);
        QVERIFY(QFile::exists(ini()));
        QVERIFY(lireParametres(ini()).fenetresInfo[size_t(i)] == attendu);

        // The next show puts it back where it was.
        bouton(i)->click();
        QCOMPARE(fenetre(i)->pos(), QPoint(700, 300));
        QCOMPARE(fenetre(i)->size(), QSize(800, 600));
    }

    // A stored (0, 0) reads as never placed; a placement on a screen unplugged since comes
    // back to the primary screen.
    void placementsALaMontree_data()
    {
        QTest::addColumn<FenetreInfo>("info");
        QTest::addColumn<QRect>("attendu");
        QTest::addRow("(0, 0) recentrée") << FenetreInfo{700, 900, 0, 0, 0} << QRect(560, 220, 800, 600);
        QTest::addRow("sur l'écran principal") << FenetreInfo{700, 900, 40, 30, 0} << QRect(40, 30, 900, 700);
        QTest::addRow("sur le bord gauche") << FenetreInfo{700, 900, -200, 30, 0} << QRect(-200, 30, 900, 700);
        QTest::addRow("sur un écran débranché") << FenetreInfo{700, 900, 2100, 50, 0} << QRect(510, 170, 900, 700);
    }
    void placementsALaMontree()
    {
        QFETCH(FenetreInfo, info);
        etat().fenetresInfo[2] = info;
        QFETCH(QRect, attendu);
        bouton(2)->click();
        // A stored place is where the frame stands; a centred window has its content centred.
        const bool stockee = attendu.topLeft() == QPoint(info.X, info.Y);
        QCOMPARE(stockee ? fenetre(2)->frameGeometry().topLeft() : fenetre(2)->geometry().topLeft(), attendu.topLeft());
        QCOMPARE(fenetre(2)->size(), attendu.size());
    }

    void glisserAvecLeBoutonGaucheSeulement_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("vue");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QPoint>("deplacement");
        QTest::addRow("séries, gauche") << 0 << "graphicsView" << int(Qt::LeftButton) << QPoint(35, -20);
        QTest::addRow("séries, droit") << 0 << "graphicsView" << int(Qt::RightButton) << QPoint(0, 0);
        QTest::addRow("épreuve, gauche") << 2 << "tableView" << int(Qt::LeftButton) << QPoint(-50, 12);
        QTest::addRow("épreuve, droit") << 2 << "tableView" << int(Qt::RightButton) << QPoint(0, 0);
    }
    void glisserAvecLeBoutonGaucheSeulement()
    {
        QFETCH(int, i);
        QFETCH(QString, vue);
        QFETCH(int, bouton);
        QFETCH(QPoint, deplacement);
        this->bouton(i)->click();
        const QPoint avant = fenetre(i)->pos();
        auto *zone = enfant<QAbstractScrollArea>(*fenetre(i), vue.toLatin1().constData());
        glisser(zone->viewport(), Qt::MouseButton(bouton), QPoint(100, 100), QPoint(135, 80) + QPoint(-35, 20) + deplacement);
        QCOMPARE(fenetre(i)->pos(), avant + deplacement);
        QCOMPARE(QPoint(etat().fenetresInfo[size_t(i)].X, etat().fenetresInfo[size_t(i)].Y),
                 deplacement.isNull() ? QPoint(0, 0) : avant + deplacement);
    }

    // A slider moved while its window is hidden changes the stored size and draws nothing;
    // the next refresh uses it. A visible window is redrawn at once.
    void tailleDePoliceSelonLaVisibilite()
    {
        demarrerCoupe();
        ouvrir(itemSerie(1, 1));
        bouton(0)->click();
        auto *win1 = qobject_cast<Win1 *>(fenetre(0));
        QVERIFY(win1 && win1->scene());
        const QColor jaune(255, 240, 128);
        const qreal auPas0 = hauteurDesTextes(win1->scene(), jaune);
        QVERIFY(auPas0 > 16);

        enfant<QSlider>(*feuille, curseurs[0])->setValue(10);
        QCOMPARE(etat().fenetresInfo[0].TailleFonte, 10);
        const qreal auPas10 = hauteurDesTextes(win1->scene(), jaune);
        QVERIFY2(auPas10 > auPas0 * 1.2, qPrintable(QStringLiteral("%1 / %2").arg(auPas10).arg(auPas0)));
        // The whole drawing scales: rows keep their step in scene units.
        QList<qreal> lignes;
        for (const QGraphicsItem *item : win1->scene()->items(Qt::AscendingOrder))
            if (const auto *texte = qgraphicsitem_cast<const QGraphicsSimpleTextItem *>(item))
                if (texte->brush().color() == jaune && texte->x() == 20)
                    lignes << texte->y();
        QVERIFY(lignes.size() >= 3);
        QCOMPARE(lignes.at(1) - lignes.at(0), 24.0);
        QCOMPARE(lignes.at(2) - lignes.at(1), 24.0);

        // With no current event the series screen keeps its drawing.
        const int elements = win1->scene()->items().size();
        etat().epreuveCourante = -1;
        win1->miseAJour();
        QCOMPARE(win1->scene()->items().size(), elements);
        QCOMPARE(enfant<QLabel>(*win1, "titreLabel")->text(), QStringLiteral("Cassé de baguettes"));
        etat().epreuveCourante = 1;

        bouton(0)->click();
        enfant<QSlider>(*feuille, curseurs[0])->setValue(3);
        QCOMPARE(etat().fenetresInfo[0].TailleFonte, 3);
        QCOMPARE(hauteurDesTextes(win1->scene(), jaune), auPas10);
        win1->miseAJour();
        const qreal auPas3 = hauteurDesTextes(win1->scene(), jaune);
        QVERIFY(auPas3 > auPas0 && auPas3 < auPas10);

        // The cup screen, hidden, is not drawn by its slider.
        ouvrir(arbre()->model()->index(1, 0));
        auto *win4 = qobject_cast<Win4 *>(fenetre(3));
        const int elementsAvant = win4->scene() ? win4->scene()->items().size() : 0;
        const qreal hauteurAvant = win4->scene() ? hauteurDesTextes(win4->scene(), jaune) : 0;
        enfant<QSlider>(*feuille, curseurs[3])->setValue(7);
        QCOMPARE(etat().fenetresInfo[3].TailleFonte, 7);
        QCOMPARE(win4->scene() ? hauteurDesTextes(win4->scene(), jaune) : 0, hauteurAvant);
        QCOMPARE(win4->scene() ? win4->scene()->items().size() : 0, elementsAvant);
        bouton(3)->click();
        QVERIFY(win4->scene());
        const qreal auPas7 = hauteurDesTextes(win4->scene(), jaune);
        enfant<QSlider>(*feuille, curseurs[3])->setValue(0);
        QVERIFY2(hauteurDesTextes(win4->scene(), jaune) < auPas7,
                 qPrintable(QStringLiteral("%1 / %2").arg(hauteurDesTextes(win4->scene(), jaune)).arg(auPas7)));
    }

    // The chronometer tick writes the labels of the visible series, preparation and event
    // screens; the cup screen has none, a hidden screen keeps its own.
    void chronometreDesEcrans()
    {
        demarrerCoupe();
        ouvrir(itemSerie(1, 1));
        bouton(0)->click();
        bouton(2)->click();
        bouton("mainTabEpreuvesDecollageToolButton")->click();
        bouton("mainTabEpreuvesChronoStartToolButton")->click();
        horloge->avancer(75000);
        QTRY_COMPARE_WITH_TIMEOUT(dans<QLabel>(0, "tempsEcouleLabel")->text(), QStringLiteral("01:15"), attenteMaxMs);
        QCOMPARE(dans<QLabel>(0, "tempsRestantLabel")->text(), QStringLiteral("03:45"));
        QTRY_COMPARE_WITH_TIMEOUT(dans<QLabel>(2, "tempsEcouleLabel")->text(), QStringLiteral("01:15"), attenteMaxMs);
        QCOMPARE(dans<QLabel>(1, "tempsEcouleLabel")->text(), QStringLiteral("00:00"));

        bouton("mainTabEpreuvesChronoStartToolButton")->click();  // pause
        etat().chronoEcoule = 3700000;
        etat().chronoRestant = 75000;
        qobject_cast<Win1 *>(fenetre(0))->afficherChrono();
        QCOMPARE(dans<QLabel>(0, "tempsEcouleLabel")->text(), QStringLiteral("01:40"));
        QCOMPARE(dans<QLabel>(0, "tempsRestantLabel")->text(), QStringLiteral("01:15"));
    }

    // The preparation screen announces the series to get ready: the current one, the next
    // once the take-off is given, the current one again when the slot is reset.
    void preparationSuitLeDecollage()
    {
        demarrerCoupe();
        bouton(1)->click();
        auto *titre = dans<QLabel>(1, "titre2Label");
        auto *table = dans<QTableView>(1, "tableView");
        ouvrir(itemSerie(1, 1));
        QCOMPARE(titre->text(), QStringLiteral("Cassé de baguettes - Série n° 2"));
        QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("  Paul BLANC  "));
        bouton("mainTabEpreuvesDecollageToolButton")->click();
        QCOMPARE(titre->text(), QStringLiteral("Cassé de baguettes - Série n° 3"));
        QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("  Léa FAURE  "));
        QVERIFY(!table->model()->index(2, 2).data().isValid());
        bouton("mainTabEpreuvesChronoResetToolButton")->click();
        QCOMPARE(titre->text(), QStringLiteral("Cassé de baguettes - Série n° 2"));

        // Ten rows fill the table below its header, inside its frame.
        int hauteur = 0;
        for (int r = 0; r < 10; ++r)
            hauteur += table->rowHeight(r);
        QCOMPARE(hauteur, table->height() - 2 * table->frameWidth() - table->horizontalHeader()->height());
    }

    // Clicks in the tree refresh the screens of what they open, hidden or not.
    void arbreRafraichitLesEcrans()
    {
        demarrerCoupe();
        ouvrir(itemSerie(1, 0));
        QCOMPARE(dans<QLabel>(0, "titreLabel")->text(), QStringLiteral("Cassé de baguettes"));
        QCOMPARE(dans<QLabel>(1, "titre2Label")->text(), QStringLiteral("Cassé de baguettes - Série n° 1"));
        ouvrir(itemEpreuve(0));
        QCOMPARE(dans<QLabel>(2, "titre2Label")->text(), QStringLiteral("Jugement esthétique"));
        QCOMPARE(etat().lignesEpreuve.size(), 9);
        ouvrir(arbre()->model()->index(1, 0));
        auto *win4 = qobject_cast<Win4 *>(fenetre(3));
        QVERIFY(win4->scene());
        QCOMPARE(etat().classementGeneral.size(), 9);
    }

    void recentrerSurLaFenetrePrincipale()
    {
        feuille->setGeometry(100, 80, 1400, 900);
        feuille->mainTabEpreuvesEcranEpreuvesMenuCentrerSlot();
        QVERIFY(fenetre(2)->isVisible());
        QVERIFY(bouton(2)->isChecked());
        const QPoint attendu(feuille->x() + (feuille->width() - 800) / 2, feuille->y() + (feuille->height() - 600) / 2);
        QCOMPARE(fenetre(2)->pos(), attendu);
        QCOMPARE(fenetre(2)->size(), QSize(800, 600));
        QVERIFY(etat().fenetresInfo[2] == (FenetreInfo{600, 800, attendu.x(), attendu.y(), 0}));
        QVERIFY(!QFile::exists(ini()));
    }

    // On the second screen, "Dimensionner à la taille de l'écran" fills that screen.
    void agrandirSurLeSecondEcran()
    {
        bureau = bureauDeuxEcrans();
        etat().fenetresInfo[0] = FenetreInfo{600, 800, 2000, 40, 0};
        bouton(0)->click();
        QCOMPARE(fenetre(0)->pos(), QPoint(2000, 40));
        feuille->mainTabEpreuvesEcranSeriesMenuAgrandirSlot();
        const QSize cadre = fenetre(0)->frameGeometry().size() - fenetre(0)->size();
        QCOMPARE(fenetre(0)->frameGeometry(), QRect(1920, 0, 1280, 720));
        QVERIFY(etat().fenetresInfo[0]
                == (FenetreInfo{720 - cadre.height(), 1280 - cadre.width(), 1920, 0, 0}));
        QVERIFY(bouton(0)->isChecked());
    }

    // A screen never placed opens full-screen on the second screen when there is one; on a
    // single screen it opens as before, a window centred on it.
    void premiereOuvertureSurLeSecondEcran_data()
    {
        QTest::addColumn<bool>("deuxEcrans");
        QTest::addRow("deux écrans") << true;
        QTest::addRow("un écran") << false;
    }
    void premiereOuvertureSurLeSecondEcran()
    {
        QFETCH(bool, deuxEcrans);
        bureau = deuxEcrans ? bureauDeuxEcrans() : bureauUnEcran();
        feuille->move(100, 100);
        for (int i = 0; i < 4; ++i) {
            bouton(i)->click();
            QVERIFY(fenetre(i)->isVisible());
            QCOMPARE(fenetre(i)->isFullScreen(), deuxEcrans);
            if (!deuxEcrans)
                QCOMPARE(fenetre(i)->size(), QSize(800, 600));
            bouton(i)->click();
        }
    }

    // "Dimensionner à la taille de l'écran" lays the event screen out for its new size at
    // once: larger text, more rows, before anything else refreshes it.
    void agrandirRedisposeLEcranDEpreuve()
    {
        bureau = bureauUnEcran();
        demarrerCoupe();
        ouvrir(itemSerie(1, 1));
        etat().fenetresInfo[2] = FenetreInfo{600, 800, 300, 200, 0};
        bouton(2)->click();
        auto *table = enfant<QTableView>(*fenetre(2), "tableView");
        const int avant = QFontMetrics(table->font()).height();
        feuille->mainTabEpreuvesEcranEpreuvesMenuAgrandirSlot();
        QVERIFY(fenetre(2)->height() > 900);
        const int apres = QFontMetrics(table->font()).height();
        QVERIFY2(apres > avant, qPrintable(QStringLiteral("%1 -> %2").arg(avant).arg(apres)));
        QVERIFY((etat().nbLignesWin3 + 1) * table->verticalHeader()->defaultSectionSize() <= table->viewport()->height());
    }

    // The event screen follows the running event: a series page opened (a series ended, the
    // next one started) shows the marks as they now stand, under a provisional title until
    // every series of the event is finished.
    void lEcranDEpreuveSuitLEpreuve()
    {
        demarrerCoupe();
        ouvrir(itemSerie(1, 1));
        bouton(2)->click();
        auto *table = enfant<QTableView>(*fenetre(2), "tableView");
        auto *titre = enfant<QLabel>(*fenetre(2), "titre1Label");
        QCOMPARE(titre->text(), QStringLiteral("Classement provisoire de l'épreuve"));
        QVector<Serie> &series = etat().epreuves[etat().epreuveCourante].series;
        QVERIFY(!series.isEmpty() && !series.at(0).evaluations.isEmpty());
        Evaluation &premier = series[0].evaluations.last();
        premier.TotalPts = 9999;
        for (Serie &serie : series)
            serie.SerieTerminee = true;
        ouvrir(itemSerie(1, 0));
        QCOMPARE(table->model()->index(0, 2).data().toString(), premier.Nom + QLatin1Char(' ') + premier.Prenom);
        QCOMPARE(table->model()->index(0, 3).data().toString(), QStringLiteral("9999"));
        QCOMPARE(titre->text(), QStringLiteral("Classement final de l'épreuve"));
    }

    // A mark typed in the flight grid while a series runs reaches the event screen shown,
    // with nothing else refreshing it; so does a click on the take-off cell.
    void lEcranDEpreuveSuitChaqueNote()
    {
        demarrerCoupe();
        ouvrir(itemSerie(1, 1));
        bouton(2)->click();
        const auto *table = enfant<QTableView>(*fenetre(2), "tableView");
        auto *vue = enfant<QTableView>(*feuille, "mainTabEpreuvesTableView");
        QAbstractItemModel *grille = vue->model();
        const int orvik = grille->index(0, NotesVol::ColOrvik).data().toInt();
        const auto total = [orvik] {
            for (const Evaluation &ev : etat().serieCouranteOuNul()->evaluations)
                if (ev.Orvik == orvik)
                    return ev.TotalPts;
            return -1;
        };
        QCOMPARE(pointsALEcran(*table, orvik), QStringLiteral("0"));
        grille->setData(grille->index(0, NotesVol::ColPremiereSaisie), QStringLiteral("3"));
        QVERIFY(total() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(pointsALEcran(*table, orvik), QString::number(total()), attenteMaxMs);
        const int avant = total();
        int ligne = -1;
        for (int r = 0; r < grille->rowCount() && ligne < 0; ++r)
            if (grille->index(r, NotesVol::ColOrvik).data().toInt() == orvik)
                ligne = r;
        QVERIFY(ligne >= 0);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(grille->index(ligne, NotesVol::ColDecollage)).center());
        QVERIFY(total() != avant);
        QTRY_COMPARE_WITH_TIMEOUT(pointsALEcran(*table, orvik), QString::number(total()), attenteMaxMs);
    }

    // Quitting closes the screens, each recording where it stands, and writes the file.
    void fermetureDuLogiciel()
    {
        bouton(1)->click();
        fenetre(1)->move(333, 222);
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        QVERIFY(feuille->close());
        QVERIFY(!fenetre(1)->isVisible());
        QCOMPARE(lireParametres(ini()).fenetresInfo[1].X, 333);
        QCOMPARE(lireParametres(ini()).fenetresInfo[1].Y, 222);
    }
};

ORVIK_TEST_MAIN_GUI(TestFenetres)
#include "test_fenetres.moc"
