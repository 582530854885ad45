// The four screens as the audience sees them, for a small cup and for one of 120
// competitors, at 1920 x 1080 and 1280 x 720 with the default font step. Each is grabbed to a
// PNG kept under the build folder, then checked through its widgets and scene items (texts,
// colours, places computed with the same fonts) and through the colour of areas of the grab.
#include "commun/coupe_de_test.h"
#include "commun/environnement_test_gui.h"
#include "classification/classement_general.h"
#include "data/etat.h"
#include "displays/cups_ecrans.h"
#include "displays/ecrans.h"
#include "displays/win1.h"
#include "displays/win2.h"
#include "displays/win3.h"
#include "displays/win4.h"

#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <memory>

namespace {
QString dossierArtefacts() { return QStringLiteral(DOSSIER_ARTEFACTS); }

// Saves the grab where a person can look at it, named after what it shows.
QImage capturer(QWidget &fenetre, const QString &nom)
{
    const QImage image = fenetre.grab().toImage();
    QDir().mkpath(dossierArtefacts());
    image.save(dossierArtefacts() + QLatin1Char('/') + nom + QStringLiteral(".png"));
    return image;
}

QList<QGraphicsSimpleTextItem *> textes(const QGraphicsScene &scene)
{
    QList<QGraphicsSimpleTextItem *> liste;
    for (QGraphicsItem *item : scene.items(Qt::AscendingOrder))
        if (auto *texte = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item))
            liste << texte;
    return liste;
}

QGraphicsSimpleTextItem *texte(const QGraphicsScene &scene, const QString &contenu)
{
    for (QGraphicsSimpleTextItem *t : textes(scene))
        if (t->text() == contenu)
            return t;
    return nullptr;
}

// A competitor's name on the series screen: whole, or with the first name cut to initials.
QGraphicsSimpleTextItem *nomDe(const QGraphicsScene &scene, const Evaluation &ev)
{
    QGraphicsSimpleTextItem *entier = texte(scene, ev.Nom + QLatin1Char(' ') + ev.Prenom);
    return entier ? entier : texte(scene, ev.Nom + QLatin1Char(' ') + initialesPrenom(ev.Prenom));
}

// Where an item's box lands in the window, in window pixels.
QRect dansLaFenetre(const QGraphicsView &vue, const QRectF &rectScene)
{
    const QRect dansVue = vue.mapFromScene(rectScene).boundingRect();
    return QRect(vue.viewport()->mapTo(vue.window(), dansVue.topLeft()), dansVue.size());
}

int luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

bool procheDe(QRgb c, const QColor &attendue, int ecart = 10)
{
    return qAbs(qRed(c) - attendue.red()) <= ecart && qAbs(qGreen(c) - attendue.green()) <= ecart
           && qAbs(qBlue(c) - attendue.blue()) <= ecart;
}
}  // namespace

class TestCapturesEcrans : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> documents;

    void chargerCoupe(const QString &coupe)
    {
        EtatCoupe &e = etat();
        e.epreuves = coupe == QLatin1String("petite") ? petiteCoupe()
                     : coupe == QLatin1String("trente")  ? coupeDeTrente()
                                                         : grandeCoupe();
        e.epreuveCourante = 1;
        e.serieCourante = 1;
        e.lieuCourse = QStringLiteral("Saint-Oriel-du-Lac");
        e.classementGeneral = calculerClassementGeneral(e.epreuves);
    }
    template <typename Fenetre>
    void montrer(Fenetre &fenetre, const QSize &taille)
    {
        fenetre.resize(taille);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QCOMPARE(fenetre.size(), taille);
        fenetre.miseAJour();
    }
    static void tableauDesCas()
    {
        QTest::addColumn<QString>("coupe");
        QTest::addColumn<QSize>("taille");
        for (const char *coupe : {"petite", "trente", "grande"})
            for (const QSize &taille : {QSize(1920, 1080), QSize(1280, 720)})
                QTest::addRow("%s-coupe-%dx%d", coupe, taille.width(), taille.height()) << coupe << taille;
    }
    // Every text inside the view and none over another: nothing cut off, nothing overlapping.
    static void toutLisible(const QGraphicsView &vue)
    {
        const QList<QGraphicsSimpleTextItem *> liste = textes(*vue.scene());
        const QRect visible = vue.viewport()->rect();
        for (int i = 0; i < liste.size(); ++i) {
            const QRect ici = vue.mapFromScene(liste.at(i)->sceneBoundingRect()).boundingRect();
            if (!visible.contains(ici))
                QFAIL(qPrintable(QStringLiteral("coupé : %1").arg(liste.at(i)->text())));
            for (int j = i + 1; j < liste.size(); ++j)
                if (liste.at(i)->sceneBoundingRect().intersects(liste.at(j)->sceneBoundingRect()))
                    QFAIL(qPrintable(QStringLiteral("chevauchement : %1 / %2").arg(liste.at(i)->text(), liste.at(j)->text())));
        }
    }

    // The background picture covers the whole view: no black band at its sides or bottom.
    static void pasDeBandes(const QGraphicsView &vue, const QImage &image)
    {
        const QRect v = vue.viewport()->rect().adjusted(2, 2, -2, -2);
        for (const QPoint &p : {QPoint(v.left(), v.center().y()), QPoint(v.right(), v.center().y()), v.bottomLeft(),
                                v.bottomRight(), QPoint(v.center().x(), v.bottom())}) {
            const QRgb pixel = image.pixel(vue.viewport()->mapTo(vue.window(), p));
            QVERIFY2(luminance(pixel) > 8, qPrintable(QStringLiteral("(%1, %2) : %3").arg(p.x()).arg(p.y()).arg(pixel, 0, 16)));
        }
    }

    // The entries' size as the window shows them (the font's pixel size through the view's
    // scaling), at least `minimum`; the sizes are logged.
    static void verifierTailleDesTextes(const QGraphicsView &vue, const QString &coupe, const QSize &taille,
                                        qreal minimum)
    {
        qreal pixels = 0;
        for (QGraphicsSimpleTextItem *t : textes(*vue.scene()))
            if (t->brush().color() == QColor(255, 240, 128))
                pixels = t->font().pixelSize() * vue.transform().m11();
        qInfo("%s, coupe %s, %dx%d : textes de %.1f pixels", qPrintable(vue.window()->objectName()),
              qPrintable(coupe), taille.width(), taille.height(), pixels);
        QVERIFY2(pixels >= minimum, qPrintable(QStringLiteral("%1 < %2").arg(pixels).arg(minimum)));
    }
    // A small cup and the cup of 30 fill a screen with text a thirtieth of its height or more
    // (on the series and event screens, long first names cut to initials where need be);
    // 120 competitors are drawn smaller rather than cut off, never below 14 pixels on
    // 1920 x 1080, nor below 8 on 1280 x 720.
    static qreal minimumCoupe(const QString &coupe, const QSize &taille)
    {
        if (coupe == QLatin1String("grande"))
            return taille.height() >= 1080 ? 14 : 8;
        return taille.height() / 30.0;
    }
    // The event screen's 30 rows in two blocks: on 1280 x 720 the top band, as high as on a
    // large screen, leaves them less of the height, and the text reaches a fortieth of it.
    static qreal minimumEpreuve(const QString &coupe, const QSize &taille)
    {
        if (coupe == QLatin1String("trente") && taille.height() < 1080)
            return taille.height() / 40.0;
        return minimumCoupe(coupe, taille);
    }
private slots:
    void init()
    {
        documents = std::make_unique<QTemporaryDir>();
        preparerCoupeDeTest(*documents);
    }

    // A name whole where it fits, its first name cut to initials where not, never less than
    // the surname.
    void nomAfficheSelonLaPlace()
    {
        QFont police(QStringLiteral("Arial"));
        police.setPixelSize(36);
        const QFontMetrics mesure(police);
        const QString entier = QStringLiteral("CHATEAUBRIAND Jean-Baptiste");
        QCOMPARE(nomAffiche("CHATEAUBRIAND", "Jean-Baptiste", mesure, mesure.horizontalAdvance(entier)), entier);
        QCOMPARE(nomAffiche("CHATEAUBRIAND", "Jean-Baptiste", mesure, mesure.horizontalAdvance(entier) - 1),
                 QStringLiteral("CHATEAUBRIAND J.-B."));
        QCOMPARE(nomAffiche("CHATEAUBRIAND", "Jean-Baptiste", mesure, 0), QStringLiteral("CHATEAUBRIAND J.-B."));
        QCOMPARE(nomAffiche("CHATEAUBRIAND", "", mesure, 0), QStringLiteral("CHATEAUBRIAND"));
    }

    void series_data() { tableauDesCas(); }
    void series()
    {
        QFETCH(QString, coupe);
        QFETCH(QSize, taille);
        chargerCoupe(coupe);
        Win1 fenetre;
        montrer(fenetre, taille);
        const QImage image = capturer(fenetre, QStringLiteral("win1-series-%1-coupe-%2x%3-serie2-en-cours")
                                                   .arg(coupe).arg(taille.width()).arg(taille.height()));
        const auto *vue = enfant<QGraphicsView>(fenetre, "graphicsView");
        const QGraphicsScene &scene = *fenetre.scene();
        QCOMPARE(enfant<QLabel>(fenetre, "titreLabel")->text(), QStringLiteral("Cassé de baguettes"));

        // Every series and every competitor, legible; a series that does not fit across starts
        // a new band on the left, under everything drawn before it.
        const QVector<Serie> &series = etat().epreuves.at(1).series;
        qreal basDesPrecedentes = 0;
        QPointF titrePrecedent(-1, -1);
        for (int i = 0; i < series.size(); ++i) {
            QGraphicsSimpleTextItem *titre = texte(scene, QStringLiteral("Série n° %1").arg(i + 1));
            QVERIFY(titre);
            if (i > 0 && titre->x() <= titrePrecedent.x()) {
                QCOMPARE(titre->x(), 20.0);
                QVERIFY(titre->y() > basDesPrecedentes);
            } else if (i > 0) {
                QCOMPARE(titre->y(), titrePrecedent.y());
            }
            titrePrecedent = titre->pos();
            for (const Evaluation &ev : series.at(i).evaluations)
                basDesPrecedentes = qMax(basDesPrecedentes, nomDe(scene, ev)->sceneBoundingRect().bottom());
            QCOMPARE(titre->brush().color(), QColor(0, 255, 255));
            for (const Evaluation &ev : series.at(i).evaluations) {
                QGraphicsSimpleTextItem *nom = nomDe(scene, ev);
                QVERIFY2(nom, qPrintable(ev.Nom));
                const QColor attendue = !series.at(i).SerieTerminee ? QColor(255, 255, 255)
                                        : ev.EtatDeVol              ? QColor(128, 255, 128)
                                                                    : QColor(255, 128, 128);
                QCOMPARE(nom->brush().color(), attendue);
            }
        }
        const int competiteurs = coupe == QLatin1String("petite") ? 9 : coupe == QLatin1String("trente") ? 30 : 120;
        QCOMPARE(textes(scene).size(), series.size() + 2 * competiteurs);
        toutLisible(*vue);
        verifierTailleDesTextes(*vue, coupe, taille, minimumCoupe(coupe, taille));

        // The running series (the second) framed in white: its texts inside, the others out.
        QRectF cadre;
        int lignes = 0;
        for (QGraphicsItem *item : scene.items())
            if (auto *ligne = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
                QCOMPARE(ligne->pen().color(), QColor(Qt::white));
                cadre |= ligne->sceneBoundingRect();
                ++lignes;
            }
        QCOMPARE(lignes, 4);
        for (int i = 0; i < series.size(); ++i)
            for (const Evaluation &ev : series.at(i).evaluations) {
                const QRectF boite = nomDe(scene, ev)->sceneBoundingRect();
                QCOMPARE(cadre.contains(boite), i == 1);
            }
        // In the grab: the frame's left edge is white, the background around is dark under
        // the light texts.
        const QPointF milieuGauche(cadre.left() + 0.5, cadre.center().y());
        const QPoint bord = vue->viewport()->mapTo(&fenetre, vue->mapFromScene(milieuGauche));
        int plusClair = 0;
        for (int dx = -1; dx <= 1; ++dx)
            plusClair = qMax(plusClair, luminance(image.pixel(bord + QPoint(dx, 0))));
        QVERIFY2(plusClair > 150, qPrintable(QString::number(plusClair)));
        const QPoint fond = vue->viewport()->mapTo(&fenetre, QPoint(vue->viewport()->width() - 6, vue->viewport()->height() - 6));
        QVERIFY(luminance(image.pixel(fond)) < 90);
        pasDeBandes(*vue, image);
        // The window's background is black around the view.
        QCOMPARE(image.pixel(3, image.height() - 3), qRgb(0, 0, 0));
    }

    void preparation_data() { tableauDesCas(); }
    void preparation()
    {
        QFETCH(QString, coupe);
        QFETCH(QSize, taille);
        chargerCoupe(coupe);
        Win2 fenetre;
        montrer(fenetre, taille);
        const QImage image = capturer(fenetre, QStringLiteral("win2-preparation-%1-coupe-%2x%3-serie2")
                                                   .arg(coupe).arg(taille.width()).arg(taille.height()));
        auto *table = enfant<QTableView>(fenetre, "tableView");
        QCOMPARE(enfant<QLabel>(fenetre, "titre2Label")->text(), QStringLiteral("Cassé de baguettes - Série n° 2"));
        const int attendus = coupe == QLatin1String("petite") ? 4 : 10;
        QCOMPARE(etat().lignesPreparation.size(), attendus);

        // Ten rows fill the table under its header, each taller than its text.
        int hauteur = 0;
        for (int r = 0; r < 10; ++r) {
            hauteur += table->rowHeight(r);
            QVERIFY(table->rowHeight(r) >= QFontMetrics(table->font()).height());
        }
        QCOMPARE(hauteur, table->viewport()->height());
        // Every text whole in its column, the columns within the table.
        int largeur = 0;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < attendus; ++r) {
                const QString texte = table->model()->index(r, c).data().toString();
                QVERIFY2(QFontMetrics(table->font()).horizontalAdvance(texte) <= table->columnWidth(c), qPrintable(texte));
            }
            largeur += table->columnWidth(c);
        }
        QVERIFY(largeur <= table->viewport()->width());
        // Ten rows for the whole height: text a thirtieth of it or more.
        const int pixels = QFontInfo(table->font()).pixelSize();
        qInfo("win2, coupe %s, %dx%d : police de %d pixels", qPrintable(coupe), taille.width(), taille.height(), pixels);
        QVERIFY2(pixels >= taille.height() / 30, qPrintable(QString::number(pixels)));
        // The header's light blue, the pilots' cells on black.
        const QHeaderView *entete = table->horizontalHeader();
        const QPoint dansEntete = entete->mapTo(&fenetre, QPoint(entete->sectionViewportPosition(2) + 4, entete->height() / 2));
        QVERIFY2(procheDe(image.pixel(dansEntete), QColor("lightblue"), 20), qPrintable(QString::number(image.pixel(dansEntete), 16)));
        const QRect cellule = table->visualRect(table->model()->index(9, 3));
        const QPoint dansCellule = table->viewport()->mapTo(&fenetre, cellule.bottomRight() - QPoint(4, 4));
        QCOMPARE(image.pixel(dansCellule), qRgb(0, 0, 0));
    }

    // At the end of the cup the preparation screen shows the podium, ties included, in
    // the same large rows.
    void preparationPodium()
    {
        chargerCoupe(QStringLiteral("petite"));
        EtatCoupe &e = etat();
        e.epreuves[4].series = e.epreuves.at(1).series;
        for (Serie &serie : e.epreuves[4].series)
            serie.SerieTerminee = true;
        e.epreuveCourante = 4;
        e.serieCourante = 2;
        Win2 fenetre;
        montrer(fenetre, QSize(1920, 1080));
        capturer(fenetre, QStringLiteral("win2-preparation-podium-1920x1080"));
        auto *table = enfant<QTableView>(fenetre, "tableView");
        QCOMPARE(enfant<QLabel>(fenetre, "titre1Label")->text(), QStringLiteral("Classement général"));
        QCOMPARE(enfant<QLabel>(fenetre, "titre2Label")->text(), QStringLiteral("Podium de la Orvik's Cup"));
        QStringList rangs;
        for (int r = 0; r < 10 && table->model()->index(r, 0).data().isValid(); ++r)
            rangs << table->model()->index(r, 0).data().toString();
        QCOMPARE(rangs, QStringList({"1", "2", "2 ex aequo"}));
        for (int r = 0; r < 3; ++r)
            QVERIFY2(QFontMetrics(table->font()).horizontalAdvance(table->model()->index(r, 0).data().toString())
                         <= table->columnWidth(0),
                     qPrintable(rangs.at(r)));
        QVERIFY2(QFontInfo(table->font()).pixelSize() >= 1080 / 30, qPrintable(QString::number(QFontInfo(table->font()).pixelSize())));
    }

    void epreuve_data() { tableauDesCas(); }
    void epreuve()
    {
        QFETCH(QString, coupe);
        QFETCH(QSize, taille);
        chargerCoupe(coupe);
        Win3 fenetre;
        montrer(fenetre, taille);
        const QImage image = capturer(fenetre, QStringLiteral("win3-epreuve-%1-coupe-%2x%3")
                                                   .arg(coupe).arg(taille.width()).arg(taille.height()));
        auto *table = enfant<QTableView>(fenetre, "tableView");
        QCOMPARE(enfant<QLabel>(fenetre, "titre2Label")->text(), QStringLiteral("Cassé de baguettes"));
        QCOMPARE(enfant<QLabel>(fenetre, "titre1Label")->text(), QStringLiteral("Classement provisoire de l'épreuve"));
        const int N = etat().nbLignesWin3;
        // The rows of each block fit under the header, all competitors shown in the blocks.
        QVERIFY((N + 1) * table->rowHeight(0) <= table->viewport()->height());
        const int total = coupe == QLatin1String("petite") ? 9 : coupe == QLatin1String("trente") ? 30 : 120;
        QVERIFY2(4 * (N + 1) >= total, qPrintable(QStringLiteral("N %1, ligne %2, vue %3, police %4")
                                                      .arg(N).arg(table->rowHeight(0)).arg(table->viewport()->height())
                                                      .arg(QFontMetrics(table->font()).height())));
        QSet<int> places;
        const QFontMetrics mesure(table->font());
        for (int r = 0; r <= N; ++r)
            for (int k = 0; k < 4; ++k) {
                const QModelIndex pos = table->model()->index(r, 4 * k);
                if (!pos.data().isValid())
                    continue;
                places.insert(pos.data().toInt());
                // The pilot named in full, or with his first name's initials.
                const LigneEpreuve &l = etat().lignesEpreuve.at(pos.data().toInt() - 1);
                const QString pilote = table->model()->index(r, 4 * k + 2).data().toString();
                QVERIFY2(pilote == l.Nom + QLatin1Char(' ') + l.Prenom
                             || pilote == l.Nom + QLatin1Char(' ') + initialesPrenom(l.Prenom),
                         qPrintable(pilote));
                // Nothing cut off: each text fits its column.
                for (int c = 4 * k; c < 4 * k + 4; ++c) {
                    const QString texte = table->model()->index(r, c).data().toString();
                    QVERIFY2(mesure.horizontalAdvance(texte) < table->columnWidth(c), qPrintable(QStringLiteral("%1 : %2 dans %3 (%4 %5 %6 %7)").arg(texte).arg(mesure.horizontalAdvance(texte)).arg(table->columnWidth(c)).arg(table->columnWidth(0)).arg(table->columnWidth(1)).arg(table->columnWidth(2)).arg(table->columnWidth(3))));
                }
            }
        QCOMPARE(places.size(), total);
        const int pixels = QFontInfo(table->font()).pixelSize();
        QVERIFY2(pixels >= minimumEpreuve(coupe, taille), qPrintable(QString::number(pixels)));
        qInfo("win3, coupe %s, %dx%d : police de %d pixels, %d lignes par bloc", qPrintable(coupe), taille.width(),
              taille.height(), pixels, N + 1);
        int largeur = 0;
        for (int c = 0; c < 16; ++c)
            largeur += table->columnWidth(c);
        QVERIFY2(largeur <= table->viewport()->width(), qPrintable(QString::number(largeur)));
        // The position cells' light blue in the grab.
        const QRect cellule = table->visualRect(table->model()->index(0, 0));
        const QPoint coin = table->viewport()->mapTo(&fenetre, cellule.topLeft() + QPoint(2, 2));
        QVERIFY(procheDe(image.pixel(coin), QColor(214, 236, 242)));
    }

    void coupe_data() { tableauDesCas(); }
    void coupe()
    {
        QFETCH(QString, coupe);
        QFETCH(QSize, taille);
        chargerCoupe(coupe);
        Win4 fenetre;
        montrer(fenetre, taille);
        const QImage image = capturer(fenetre, QStringLiteral("win4-coupe-%1-coupe-%2x%3")
                                                   .arg(coupe).arg(taille.width()).arg(taille.height()));
        const auto *vue = enfant<QGraphicsView>(fenetre, "graphicsView");
        const QGraphicsScene &scene = *fenetre.scene();
        const QVector<ClassementGeneral> &classement = etat().classementGeneral;
        bool exAequo = false;
        for (const ClassementGeneral &c : classement) {
            QVERIFY(texte(scene, c.Nom + QLatin1Char(' ') + c.Prenom));
            if (c.Classement.endsWith(QLatin1String(" ex aequo"))) {
                exAequo = true;
                // The badge shows the number and a space.
                QVERIFY(texte(scene, c.Classement.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')));
            }
        }
        QCOMPARE(exAequo, coupe != QLatin1String("trente"));
        // Down, then across: each new column starts at the top, 40 pixels right of the widest
        // name of the one before.
        qreal droiteColonne = 0;
        QPointF precedent(-1, -1);
        int colonnes = 1;
        for (const ClassementGeneral &c : classement) {
            const QGraphicsSimpleTextItem *nom = texte(scene, c.Nom + QLatin1Char(' ') + c.Prenom);
            if (precedent.x() >= 0 && nom->x() != precedent.x()) {
                ++colonnes;
                QCOMPARE(nom->y(), 12.0);
                QCOMPARE(nom->x() - 136, droiteColonne + 32);
                droiteColonne = 0;
            } else if (precedent.x() >= 0) {
                QCOMPARE(nom->y() - precedent.y(), 24.0);
            }
            droiteColonne = qMax(droiteColonne, nom->x() + QFontMetrics(nom->font()).horizontalAdvance(nom->text()));
            precedent = nom->pos();
        }
        QCOMPARE(colonnes > 1, coupe != QLatin1String("petite"));
        toutLisible(*vue);
        verifierTailleDesTextes(*vue, coupe, taille, minimumCoupe(coupe, taille));
        // The first badge's blue beside its rank, in the grab.
        const QRect badge = dansLaFenetre(*vue, QRectF(20 + 35, 16, 1, 1));
        QVERIFY(procheDe(image.pixel(badge.topLeft()), QColor(0, 128, 255), 30));
        pasDeBandes(*vue, image);
    }

    // The title: opaque "Orvik's Cup", then a fade to the venue and back, 30 s apart.
    void titreAlterne()
    {
        chargerCoupe(QStringLiteral("petite"));
        Win4 fenetre;
        montrer(fenetre, QSize(1280, 720));
        auto *titre = enfant<QLabel>(fenetre, "titreLabel");
        QCOMPARE(titre->text(), QStringLiteral("Orvik's Cup"));
        QCOMPARE(titre->palette().color(QPalette::WindowText).alpha(), 255);
        QStringList textes;
        int alphaMin = 255;
        for (int pas = 0; pas < 200 && textes.size() < 3; ++pas) {
            fenetre.titreSlot();
            alphaMin = qMin(alphaMin, titre->palette().color(QPalette::WindowText).alpha());
            if (textes.isEmpty() || textes.last() != titre->text())
                textes << titre->text();
            if (textes.size() == 2 && titre->palette().color(QPalette::WindowText).alpha() > 240 && pas % 2 == 0)
                capturer(fenetre, QStringLiteral("win4-coupe-titre-lieu"));
        }
        QCOMPARE(textes, QStringList({"Orvik's Cup", "Saint-Oriel-du-Lac", "Orvik's Cup"}));
        QCOMPARE(alphaMin, 0);
        // A refresh in the middle of a fade: opaque "Orvik's Cup" again.
        fenetre.titreSlot();
        fenetre.miseAJour();
        QCOMPARE(titre->text(), QStringLiteral("Orvik's Cup"));
        QCOMPARE(titre->palette().color(QPalette::WindowText).alpha(), 255);
    }
};

ORVIK_TEST_MAIN_GUI(TestCapturesEcrans)
#include "test_captures_ecrans.moc"
