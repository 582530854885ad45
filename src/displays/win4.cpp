/*
 * Draws the cup's general classification into a graphics scene scaled to its view, and animates
 * the window's title. Win4 creates its Win4Graphique once, on the first update that finds a
 * non-empty classification, and each resize or update rebuilds the whole scene. The drawing runs
 * the layout twice: first to measure how far the records reach, which picks the scale, then to
 * place the items at that scale. A single-shot timer drives the title, re-armed by each of its
 * steps.
 */
#include "win4.h"
#include "ui_win4.h"

#include "data/etat.h"
#include "displays/ecrans.h"
#include "displays/fond_ecran.h"

#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QResizeEvent>
#include <QTimer>
#include <QtMath>

Win4Graphique::Win4Graphique(Ui::win4 *ui, QObject *parent) : QGraphicsScene(parent), ui(ui) {}

Win4Graphique::~Win4Graphique() = default;

void Win4Graphique::affichageClassementFinal()
{
    const EtatCoupe &e = etat();
    // Every call rebuilds the scene from nothing, background included.
    clear();
    const qreal largeurVue = ui->graphicsView->width();
    const qreal hauteurVue = ui->graphicsView->height();

    // Drawn in units of a 16-pixel text, then the whole scene is scaled to the window.
    QFont badge(QStringLiteral("Arial Black"));
    badge.setPixelSize(TexteCoupe);
    QFont entree(QStringLiteral("Arial"));
    entree.setPixelSize(TexteCoupe);
    const QFontMetrics mesure(entree);
    const QColor bleu(0, 128, 255);

    const QVector<ClassementGeneral> &classement = e.classementGeneral;
    // Name widths are measured once and shared by both passes, so the measuring pass creates no
    // item.
    QVector<int> largeursNoms;
    largeursNoms.reserve(classement.size());
    for (const ClassementGeneral &c : classement)
        largeursNoms << mesure.horizontalAdvance(c.Nom + QLatin1Char(' ') + c.Prenom);

    // Records down and across in columns; `dessiner` false only measures where they end.
    const auto disposer = [&](qreal hauteur, bool dessiner) {
        int x = 20;
        int y = HautCoupe;
        int droiteLaPlusLoin = 0;
        QSize atteinte;
        for (int i = 0; i < classement.size(); ++i) {
            const ClassementGeneral &c = classement.at(i);
            if (dessiner) {
                // A slanted badge 40 units wide and 20 high; the rank is centred on its middle, at
                // x + 20, y + 9.
                const QPolygonF forme({QPointF(x + 6, y - 1), QPointF(x + 40, y - 1), QPointF(x + 34, y + 19),
                                       QPointF(x, y + 19)});
                addPolygon(forme, QPen(bleu), QBrush(bleu));
                QString rang = c.Classement;
                rang.remove(QStringLiteral("ex aequo"));
                QGraphicsSimpleTextItem *texteRang = ajouterTexte(*this, rang, badge, Qt::white, 0, 0);
                const QRectF cadre = texteRang->boundingRect();
                texteRang->setPos(x + 20 - cadre.width() / 2, y + 9 - cadre.height() / 2);
                ajouterTexte(*this, QString::number(c.TotalPts), entree, Qt::white, x + 50, y);
                ajouterTexte(*this, QString::number(c.Orvik), entree, QColor(255, 240, 128), x + 96, y);
                ajouterTexte(*this, c.Nom + QLatin1Char(' ') + c.Prenom, entree, Qt::white, x + DecalageNomCoupe, y);
            }
            // The column's right edge is the farthest name end in that column; it starts again at
            // 0 with each new column.
            droiteLaPlusLoin = qMax(droiteLaPlusLoin, x + DecalageNomCoupe + largeursNoms.at(i));
            // Example: the first record at x 20 with a name 100 wide reaches 20 + 136 + 100 = 256
            // across and 12 + max(20, text height) down.
            atteinte = atteinte.expandedTo(QSize(droiteLaPlusLoin, y + qMax(20, mesure.height())));
            // Only a record still to come moves the position, so the last one never opens an empty
            // column.
            if (i + 1 < classement.size()) {
                y += PasCoupe;
                // Example: height 100, text height 19: rows at 12, 36 and 60; the next y, 84,
                // gives 103 > 100, so a new column starts 32 right of the widest name, back at 12.
                if (y + mesure.height() > hauteur) {
                    x = droiteLaPlusLoin + EcartColonnesCoupe;
                    droiteLaPlusLoin = 0;
                    y = HautCoupe;
                }
            }
        }
        return atteinte;
    };

    // As large as the window's size asks, smaller where the classification would not fit.
    const qreal visee = tailleTexteVisee(ui->graphicsView->window()->height(), e.fenetresInfo[3].TailleFonte) / TexteCoupe;
    const qreal echelle =
        echelleQuiTient(largeurVue, hauteurVue, visee, [&](qreal, qreal h) { return disposer(h, false); });
    // The scene is sized in layout units, so after scaling it fills the view exactly: a view 800
    // wide at scale 2 gives a scene 400 wide.
    const qreal largeur = largeurVue / echelle;
    const qreal hauteur = hauteurVue / echelle;
    setSceneRect(0, 0, largeur, hauteur);
    ui->graphicsView->setTransform(QTransform::fromScale(echelle, echelle));

    // The background is added before the records, so at equal stacking order it lies beneath them.
    addPixmap(fond.pourTaille(QSize(qCeil(largeur), qCeil(hauteur))));
    // The same height as in the measurement, so the columns break where the scale expected.
    disposer(hauteur, true);
}

Win4::Win4() : FenetreEcran(3), ui(new Ui::win4), titreTimer(new QTimer(this))
{
    ui->setupUi(this);
    preparer(ui->graphicsView, ui->logoLabel);
    titreTimer->setSingleShot(true);
    connect(titreTimer, &QTimer::timeout, this, &Win4::titreSlot);
    // The first title change comes 30 s after the window opens.
    titreTimer->start(30000);
}

Win4::~Win4() { delete ui; }

void Win4::colorerTitre(int alpha)
{
    QPalette palette = ui->titreLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 255, alpha));
    ui->titreLabel->setPalette(palette);
}

void Win4::miseAJour()
{
    // Each update puts the cup's name back at full opacity; the fade's own state is kept, so its
    // next step goes on from where it was.
    ui->titreLabel->setText(QStringLiteral("Orvik's Cup"));
    colorerTitre(255);
    // With no classification the view keeps whatever scene it had, or none.
    if (etat().classementGeneral.isEmpty())
        return;
    if (!scene_) {
        scene_ = new Win4Graphique(ui, this);
        scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
        ui->graphicsView->setScene(scene_);
    }
    scene_->affichageClassementFinal();
}

void Win4::titreSlot()
{
    // Trace: from 255 the alpha falls by 10 every 25 ms down to 5. The next step goes below 0,
    // which swaps the text and climbs from 0 back to 250. The step after 250 leaves the value at
    // 260, which arms the 30 s wait. That wait ends by clamping to 255 and fading out again.
    if (opacite < 0) {
        opacite = 0;
        disparition = false;
        const QString lieu = etat().lieuCourse;
        ui->titreLabel->setText(ui->titreLabel->text() == lieu ? QStringLiteral("Orvik's Cup") : lieu);
    } else if (opacite > 255) {
        opacite = 255;
        disparition = true;
    }
    colorerTitre(opacite);
    opacite += disparition ? -10 : 10;
    titreTimer->start(opacite > 254 ? 30000 : 25);
}

void Win4::resizeEvent(QResizeEvent *evenement)
{
    // The base class is served first. The title is resized next, then the scene is redrawn,
    // because the scale depends on the view's new size.
    FenetreEcran::resizeEvent(evenement);
    dimensionnerTitre(ui->titreLabel);
    miseAJour();
}
