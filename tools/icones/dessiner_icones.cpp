// Draws the program's icons into the folder given as argument:
//
//   dessiner-icones resources/icones
//
// The pictures are drawn by code rather than kept as hand-edited files, so the
// palette and line weights stay consistent and any of them can be redone.
//
// Square icons are drawn in a 64 x 64 logical space scaled to the image. Tree
// views show them down to 16 px, hence thick shapes and no detail that matters
// below a few units.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>

namespace {

// ---------------------------------------------------------------- palette

struct Teinte {
    // Three shades of one colour. Most shapes take clair at the top of their gradient or as a
    // highlight, base at the bottom or as a flat fill, and fonce for outlines and shadows.
    QColor clair;
    QColor base;
    QColor fonce;
};

// Named colour families shared by every icon, so the same green, red or blue keeps the same three
// shades from one picture to the next.
const Teinte vert{QColor(0x63, 0xD3, 0x7E), QColor(0x2E, 0xA0, 0x4F), QColor(0x1C, 0x73, 0x37)};
const Teinte rouge{QColor(0xF2, 0x7A, 0x70), QColor(0xD9, 0x3A, 0x33), QColor(0x99, 0x22, 0x1E)};
const Teinte bleu{QColor(0x6F, 0xB1, 0xF7), QColor(0x2F, 0x80, 0xED), QColor(0x1A, 0x55, 0xAD)};
const Teinte ambre{QColor(0xFF, 0xD3, 0x66), QColor(0xF2, 0xA5, 0x16), QColor(0xB0, 0x6C, 0x08)};
const Teinte jaune{QColor(0xFF, 0xF2, 0x9A), QColor(0xF7, 0xCB, 0x1A), QColor(0xB3, 0x8A, 0x00)};
const Teinte gris{QColor(0xE6, 0xE9, 0xED), QColor(0xB3, 0xBB, 0xC4), QColor(0x6E, 0x78, 0x84)};
const Teinte ardoise{QColor(0x66, 0x72, 0x80), QColor(0x3E, 0x48, 0x54), QColor(0x25, 0x2C, 0x34)};
const Teinte dossierJaune{QColor(0xFF, 0xD8, 0x7C), QColor(0xF4, 0xB7, 0x40), QColor(0xB9, 0x7E, 0x16)};

// Metal shades used only by the cups and the podium; dessinerCoupe spreads them across a
// horizontal band instead of a vertical gradient.
const Teinte orMetal{QColor(0xFF, 0xEC, 0x99), QColor(0xF2, 0xB8, 0x0C), QColor(0xA8, 0x74, 0x00)};
const Teinte argentMetal{QColor(0xFA, 0xFB, 0xFC), QColor(0xBF, 0xC7, 0xD0), QColor(0x78, 0x83, 0x90)};
const Teinte bronzeMetal{QColor(0xF6, 0xC6, 0x98), QColor(0xCD, 0x7F, 0x32), QColor(0x85, 0x4A, 0x16)};

// Paper colours for sheets, the disk label, the printer pages and the stopwatch dial; ligneTexte
// draws the grey strokes that stand for lines of text.
const QColor papier(0xFF, 0xFF, 0xFF);
const QColor papierOmbre(0xE4, 0xE9, 0xEF);
const QColor bordPapier(0x76, 0x82, 0x90);
const QColor ligneTexte(0xA9, 0xB3, 0xBE);

// ---------------------------------------------------------------- drawing helpers

QPen trait(const QColor &couleur, qreal epaisseur)
{
    // Round caps and joins, so short strokes and sharp corners stay soft when reduced to 16 px.
    QPen pen(couleur, epaisseur);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QLinearGradient degradeVertical(const QRectF &r, const QColor &haut, const QColor &bas)
{
    // The gradient runs from the rectangle's top edge to its bottom edge, so haut is the colour at
    // the top and bas the colour at the bottom, whatever the width.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    return g;
}

QColor transparence(QColor c, int alpha)
{
    // c is taken by value, so the caller's palette colour keeps its own alpha.
    c.setAlpha(alpha);
    return c;
}

void remplir(QPainter &p, const QPainterPath &forme, const Teinte &t, qreal bord = 2.0)
{
    // A width of zero or less means no outline; otherwise fonce draws the border at that width.
    p.setPen(bord > 0 ? trait(t.fonce, bord) : QPen(Qt::NoPen));
    // The gradient is fitted to the shape's own bounding box, so clair always lands on its top
    // edge and base on its bottom edge, wherever the shape sits.
    p.setBrush(degradeVertical(forme.boundingRect(), t.clair, t.base));
    p.drawPath(forme);
}

// A stroke turned into an area, so it can take a gradient and an outline of its own.
QPainterPath epaissir(const QPainterPath &ligne, qreal epaisseur)
{
    QPainterPathStroker s;
    s.setWidth(epaisseur);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    // simplified() merges the overlapping pieces the stroker makes, such as the two bars of a
    // cross, into one outline. A later outline then shows no seams where they meet.
    return s.createStroke(ligne).simplified();
}

QPainterPath cheminPolygone(std::initializer_list<QPointF> points)
{
    QPainterPath ch;
    // The closed polygon is what remplir and the fill brushes need; callers list the vertices in
    // drawing order.
    ch.addPolygon(QPolygonF(QVector<QPointF>(points)));
    ch.closeSubpath();
    return ch;
}

// Text as a path: no hinting, so it scales with the icon like any other shape.
QPainterPath cheminTexte(const QString &texte, const QPointF &centre, qreal taille)
{
    // Each glyph is laid out once at 100 px, then rescaled, so taille acts as a pixel size in the
    // icon's own units.
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setBold(true);
    police.setPixelSize(100);
    QPainterPath ch;
    ch.addText(0, 0, police, texte);
    const QRectF b = ch.boundingRect();
    QTransform t;
    const qreal k = taille / 100.0;
    t.translate(centre.x(), centre.y());
    t.scale(k, k);
    // Applied right to left: the text's box centre moves to the origin, is scaled by k, then moves
    // to centre. Each point p ends up at centre + k·(p − box centre); with taille 36, k is 0.36.
    t.translate(-b.center().x(), -b.center().y());
    return t.map(ch);
}

QPainterPath cheminCoche(const QRectF &r)
{
    QPainterPath ch;
    // Three points: the left edge at 55 % height, the bottom at 37 % width, then the top-right
    // corner. The rectangle (17, 19, 30, 25) gives (17, 32.75), (28.1, 44) and (47, 19).
    ch.moveTo(r.left(), r.top() + r.height() * 0.55);
    ch.lineTo(r.left() + r.width() * 0.37, r.bottom());
    ch.lineTo(r.right(), r.top());
    return ch;
}

QPainterPath cheminCroix(const QRectF &r)
{
    // Two open diagonals in separate subpaths; the result has no area, so it is either stroked or
    // thickened with epaissir.
    QPainterPath ch;
    ch.moveTo(r.topLeft());
    ch.lineTo(r.bottomRight());
    ch.moveTo(r.topRight());
    ch.lineTo(r.bottomLeft());
    return ch;
}

QPainterPath cheminFleche(const QPointF &de, const QPointF &vers, qreal tige, qreal tete, qreal longueurTete)
{
    // u is the unit direction and n its normal; de and vers must differ, since the direction is
    // divided by their distance.
    const QPointF d = vers - de;
    const qreal longueur = std::hypot(d.x(), d.y());
    const QPointF u = d / longueur;
    const QPointF n(-u.y(), u.x());
    // The head takes longueurTete off the end of the shaft. From (32, 51) to (32, 21) with a head
    // of 13, base is (32, 34), the shaft spans x 27.5–36.5 and the head spans 20–44.
    const QPointF base = vers - u * longueurTete;
    return cheminPolygone({de + n * tige / 2, base + n * tige / 2, base + n * tete / 2, vers,
                           base - n * tete / 2, base - n * tige / 2, de - n * tige / 2});
}

QPainterPath cheminEtoile(const QPointF &c, qreal rayon, qreal rayonInterieur, int branches = 5)
{
    QPolygonF poly;
    // Outer and inner vertices alternate, 2 × branches of them π/branches apart (36° for five),
    // starting at −90°, which points straight up because y grows downwards.
    for (int i = 0; i < branches * 2; ++i) {
        const qreal r = (i % 2 == 0) ? rayon : rayonInterieur;
        const qreal a = -M_PI / 2 + i * M_PI / branches;
        poly << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    QPainterPath ch;
    ch.addPolygon(poly);
    ch.closeSubpath();
    return ch;
}

QPainterPath cheminEtincelle(const QPointF &c, qreal r)
{
    // The curves run through control points only k from the centre, so each side bows inwards into
    // a four-pointed sparkle. Smaller k gives thinner points; with r 15.5, k is about 2.8.
    const qreal k = r * 0.18;
    QPainterPath ch;
    ch.moveTo(c.x(), c.y() - r);
    ch.quadTo(c.x() + k, c.y() - k, c.x() + r, c.y());
    ch.quadTo(c.x() + k, c.y() + k, c.x(), c.y() + r);
    ch.quadTo(c.x() - k, c.y() + k, c.x() - r, c.y());
    ch.quadTo(c.x() - k, c.y() - k, c.x(), c.y() - r);
    ch.closeSubpath();
    return ch;
}

// ---------------------------------------------------------------- shared shapes

void boiteArrondie(QPainter &p, const QRectF &r, qreal rayon, const QBrush &fond, const QPen &bord)
{
    p.setPen(bord);
    p.setBrush(fond);
    p.drawRoundedRect(r, rayon, rayon);
}

void boutonRond(QPainter &p, const QPointF &c, qreal r, const Teinte &t)
{
    const QRectF cadre(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setPen(trait(t.fonce, 2));
    // The body fades from clair to fonce rather than to base, so the button looks rounder than the
    // flat fills.
    p.setBrush(degradeVertical(cadre, t.clair, t.fonce));
    p.drawEllipse(cadre);
    // The reflection is an ellipse 1.44 r wide over the top 0.9 r of the button, fading from
    // half-opaque white to nothing.
    const QRectF reflet(c.x() - r * 0.72, c.y() - r * 0.9, r * 1.44, r * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(degradeVertical(reflet, QColor(255, 255, 255, 110), QColor(255, 255, 255, 0)));
    p.drawEllipse(reflet);
}

// Glossy lamp: glass lit from below, as a real LED seen through its lens.
void lampe(QPainter &p, const QPointF &c, qreal r, const Teinte &t)
{
    p.setPen(Qt::NoPen);
    // A grey rim of full radius r; the glass drawn next leaves 16 % of it showing.
    p.setBrush(degradeVertical(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), gris.clair, gris.fonce));
    p.drawEllipse(c, r, r);

    const qreal ri = r * 0.84;
    // The radial gradient is centred 0.45 ri below the middle, so the lightest shade sits low in
    // the glass. With r 28, ri is 23.5 and that centre is about 10.6 below.
    QRadialGradient verre(c + QPointF(0, ri * 0.45), ri * 1.25);
    verre.setColorAt(0, t.clair);
    verre.setColorAt(0.55, t.base);
    verre.setColorAt(1, t.fonce);
    p.setBrush(verre);
    // The glass outline scales with r at 5 %, so larger lamps keep the same proportions.
    p.setPen(trait(t.fonce.darker(130), r * 0.05));
    p.drawEllipse(c, ri, ri);

    const QRectF reflet(c.x() - ri * 0.62, c.y() - ri * 0.88, ri * 1.24, ri * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(degradeVertical(reflet, QColor(255, 255, 255, 230), QColor(255, 255, 255, 20)));
    p.drawEllipse(reflet);
}

// Flat on purpose: tree items must not look like the glossy lamps.
void pastille(QPainter &p, const QPointF &c, qreal r, const Teinte &t)
{
    // The outline is 0.16 r, 3.4 units for the status dots of radius 21, so the dot still shows a
    // border at 16 px.
    p.setPen(trait(t.fonce, r * 0.16));
    p.setBrush(t.base);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(transparence(t.clair, 150));
    // A small translucent dot up and to the left, 0.28 r wide, instead of a gradient; this keeps
    // the dot flat.
    p.drawEllipse(QPointF(c.x() - r * 0.3, c.y() - r * 0.3), r * 0.28, r * 0.28);
}

// Corner badge; the white ring keeps it apart from the icon underneath.
void macaron(QPainter &p, const QPointF &c, qreal r, const Teinte &t)
{
    // The white pen straddles the edge: with r 14 it is 3.5 wide, covering radius 12.25 to 15.75,
    // and separates the badge from whatever lies under it.
    p.setPen(QPen(Qt::white, r * 0.25));
    p.setBrush(degradeVertical(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), t.clair, t.base));
    p.drawEllipse(c, r, r);
    p.setPen(trait(t.fonce, r * 0.1));
    p.setBrush(Qt::NoBrush);
    // A thin dark ring at 1.12 r, 15.7 for r 14, lies on the outer edge of the white ring and
    // closes it off.
    p.drawEllipse(c, r * 1.12, r * 1.12);
}

QPainterPath cheminFeuille(const QRectF &r, qreal pli)
{
    // The page outline with its top-right corner cut off by pli in both directions.
    return cheminPolygone({r.topLeft(), QPointF(r.right() - pli, r.top()), QPointF(r.right(), r.top() + pli),
                           r.bottomRight(), r.bottomLeft()});
}

void feuille(QPainter &p, const QRectF &r, qreal pli, const QBrush &fond, const QColor &bord,
             const QColor &couleurPli)
{
    p.setPen(trait(bord, 2));
    p.setBrush(fond);
    p.drawPath(cheminFeuille(r, pli));
    // The fold triangle is drawn after the page, so it sits on top and keeps the same outline pen.
    p.setBrush(couleurPli);
    p.drawPath(cheminPolygone({QPointF(r.right() - pli, r.top()), QPointF(r.right() - pli, r.top() + pli),
                               QPointF(r.right(), r.top() + pli)}));
}

void feuilleBlanche(QPainter &p, const QRectF &r, qreal pli)
{
    feuille(p, r, pli, degradeVertical(r, papier, papierOmbre), bordPapier, papierOmbre.darker(110));
}

QPainterPath cheminDosDossier(const QRectF &r)
{
    // The tab is 18 % of the height. It runs flat to 36 % of the width, then slopes down to 46 %,
    // where the body's top edge begins.
    const qreal onglet = r.height() * 0.18;
    QPainterPath ch;
    ch.moveTo(r.left(), r.bottom());
    ch.lineTo(r.left(), r.top());
    ch.lineTo(r.left() + r.width() * 0.36, r.top());
    ch.lineTo(r.left() + r.width() * 0.46, r.top() + onglet);
    ch.lineTo(r.right(), r.top() + onglet);
    ch.lineTo(r.right(), r.bottom());
    ch.closeSubpath();
    return ch;
}

void dossierFerme(QPainter &p, const QRectF &r)
{
    const Teinte &t = dossierJaune;
    p.setPen(trait(t.fonce, 2));
    // The back is slightly darker than the front, so the tab reads as behind it.
    p.setBrush(t.base.darker(108));
    p.drawPath(cheminDosDossier(r));
    // The front covers the lower 70 %, leaving the tab and the top of the back visible.
    const QRectF face(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.7);
    p.setBrush(degradeVertical(face, t.clair, t.base));
    p.drawRoundedRect(face, 2, 2);
}

void dossierOuvert(QPainter &p, const QRectF &r)
{
    const Teinte &t = dossierJaune;
    p.setPen(trait(t.fonce, 2));
    // The back is darker than in the closed folder because the open front sits lower and shows
    // more of it.
    p.setBrush(t.base.darker(115));
    p.drawPath(cheminDosDossier(r));

    // The sheet sticking out is what tells it from the closed folder at 16 px.
    const QRectF page(r.left() + r.width() * 0.14, r.top() + r.height() * 0.12, r.width() * 0.74,
                      r.height() * 0.6);
    p.setPen(trait(bordPapier, 1.5));
    p.setBrush(papier);
    // The page is drawn between back and front, so only its upper part shows above the front flap.
    p.drawRect(page);

    const qreal haut = r.top() + r.height() * 0.4;
    // The front is a trapezoid leaning forward: its top runs from 20 % to 106 % of the width and
    // overhangs the right edge, its bottom from 0 to 94 %.
    const QPainterPath face = cheminPolygone({QPointF(r.left() + r.width() * 0.2, haut),
                                              QPointF(r.right() + r.width() * 0.06, haut),
                                              QPointF(r.right() - r.width() * 0.06, r.bottom()),
                                              QPointF(r.left(), r.bottom())});
    p.setPen(trait(t.fonce, 2));
    p.setBrush(degradeVertical(face.boundingRect(), t.clair, t.base));
    p.drawPath(face);
}

// ---------------------------------------------------------------- aeroplane, top view
// Own frame: nose up at (0, -48), tail at (0, 49), span 112.

QPainterPath fuselageAvion()
{
    // The fuselage is 12 wide at the front, tapers towards the tail and closes with small rounded
    // ends at y −48 and 49.
    QPainterPath ch;
    ch.moveTo(0, -48);
    ch.cubicTo(4.5, -48, 6, -42, 6, -34);
    ch.cubicTo(6, -20, 3, 20, 2.4, 44);
    ch.quadTo(2, 49, 0, 49);
    ch.quadTo(-2, 49, -2.4, 44);
    ch.cubicTo(-3, 20, -6, -20, -6, -34);
    ch.cubicTo(-6, -42, -4.5, -48, 0, -48);
    ch.closeSubpath();
    return ch;
}

QPainterPath aileAvion()
{
    QPainterPath ch;
    // The wing is one closed outline across both sides, root chord from y −26 to −8 on the axis,
    // rounded tips at x ±56.
    ch.moveTo(0, -26);
    ch.lineTo(-44, -25);
    ch.cubicTo(-52, -25, -56, -22, -56, -18.5);
    ch.cubicTo(-56, -15, -52, -12, -46, -12);
    ch.lineTo(0, -8);
    ch.lineTo(46, -12);
    ch.cubicTo(52, -12, 56, -15, 56, -18.5);
    ch.cubicTo(56, -22, 52, -25, 44, -25);
    ch.closeSubpath();
    return ch;
}

QPainterPath empennageAvion()
{
    // The tailplane is built like the wing, at y 32–43 with tips at ±21.
    QPainterPath ch;
    ch.moveTo(0, 32);
    ch.lineTo(-15, 34);
    ch.quadTo(-21, 35, -21, 38.5);
    ch.quadTo(-21, 42, -15, 42);
    ch.lineTo(0, 43);
    ch.lineTo(15, 42);
    ch.quadTo(21, 42, 21, 38.5);
    ch.quadTo(21, 35, 15, 34);
    ch.closeSubpath();
    return ch;
}

QPainterPath silhouetteAvion()
{
    // The union gives a single outline, so a translucent shadow or fill does not darken where the
    // parts overlap.
    return fuselageAvion().united(aileAvion()).united(empennageAvion());
}

QTransform placement(const QPointF &centre, qreal angle, qreal echelle)
{
    // Maps a point p of the aeroplane's frame to centre + rotation(angle) · echelle · p. The angle
    // is clockwise on screen because y points down.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.scale(echelle, echelle);
    return t;
}

// ---------------------------------------------------------------- table cell states

void dessinerActif(QPainter &p)
{
    const QRectF boite(5, 5, 54, 54);
    // A green box with a thick white check; the rectangle passed to cheminCoche fixes where the
    // check's corners fall.
    boiteArrondie(p, boite, 11, degradeVertical(boite, vert.clair, vert.base), trait(vert.fonce, 2.5));
    p.setPen(trait(Qt::white, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cheminCoche(QRectF(17, 19, 30, 25)));
}

void dessinerInactif(QPainter &p)
{
    const QRectF boite(5, 5, 54, 54);
    // The outer box runs from near-white at the top to grey, the inverse of the well inside it.
    boiteArrondie(p, boite, 11, degradeVertical(boite, QColor(0xF3, 0xF5, 0xF7), gris.base),
                  trait(gris.fonce, 2.5));
    // The inner well reads as an empty box, not just a grey one.
    const QRectF creux(15, 15, 34, 34);
    // The well's gradient is reversed (grey at the top, light at the bottom), which makes it look
    // sunken.
    boiteArrondie(p, creux, 6, degradeVertical(creux, gris.base, QColor(0xEE, 0xF1, 0xF4)),
                  trait(gris.fonce.lighter(115), 2));
}

void dessinerVide(QPainter &p)
{
    const QRectF boite(6, 6, 52, 52);
    QPen bord = trait(QColor(0xC9, 0xD0, 0xD8), 2.5);
    bord.setStyle(Qt::DashLine);
    // Dash lengths are in units of pen width, so at width 2.5 the dashes are 7.5 long with gaps of
    // 6.25.
    bord.setDashPattern({3, 2.5});
    // An almost transparent fill, so the empty cell keeps a faint body inside the dashed border.
    boiteArrondie(p, boite, 11, QColor(255, 255, 255, 40), bord);
}

// ---------------------------------------------------------------- audio player and stopwatch

QPainterPath cheminLecture(const QPointF &c, qreal h)
{
    // Shifted right so the triangle's centroid, not its box, sits on the centre.
    const qreal w = h * 0.9;
    // The tip is at c + 2w/3 and the back at c − w/3, which puts the centroid's x on c. With h 26,
    // w is 23.4, the back is at 24.2 and the tip at 47.6.
    return cheminPolygone({QPointF(c.x() - w / 3, c.y() - h / 2), QPointF(c.x() + 2 * w / 3, c.y()),
                           QPointF(c.x() - w / 3, c.y() + h / 2)});
}

void dessinerAudioPlay(QPainter &p)
{
    boutonRond(p, {32, 32}, 28, bleu);
    // A white pen three wide around the white fill rounds the triangle's corners.
    p.setPen(trait(Qt::white, 3));
    p.setBrush(Qt::white);
    p.drawPath(cheminLecture({32, 32}, 26));
}

void dessinerAudioPause(QPainter &p)
{
    boutonRond(p, {32, 32}, 28, bleu);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Two bars 9 wide with a 6-unit gap, centred on x 32.
    p.drawRoundedRect(QRectF(20, 18, 9, 28), 2, 2);
    p.drawRoundedRect(QRectF(35, 18, 9, 28), 2, 2);
}

void dessinerAudioStop(QPainter &p)
{
    boutonRond(p, {32, 32}, 28, bleu);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 20, 24, 24), 3, 3);
}

void dessinerChrono(QPainter &p)
{
    const QPointF c(32, 36);
    const qreal r = 23;

    QPainterPath poussoir;
    // The pusher on top is a cap and a neck, merged by simplified() into one outline before
    // filling.
    poussoir.addRoundedRect(QRectF(25, 3, 14, 6), 2.5, 2.5);
    poussoir.addRect(QRectF(29.5, 8, 5, 6));
    remplir(p, poussoir.simplified(), gris, 2);
    QPainterPath bouton;
    // The side button is defined straight above the centre in local coordinates and then rotated
    // 45° clockwise about c, which puts it on the upper right of the case.
    bouton.addRoundedRect(QRectF(-3.5, -29, 7, 8), 2, 2);
    remplir(p, placement(c, 45, 1).map(bouton), gris, 2);

    const QRectF boitier(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.setPen(trait(ardoise.fonce, 2));
    p.setBrush(degradeVertical(boitier, ardoise.clair, ardoise.fonce));
    p.drawEllipse(boitier);
    // The dial is inset 5 from the case, so a slate ring 5 wide frames it.
    const qreal rc = r - 5;
    p.setPen(Qt::NoPen);
    p.setBrush(degradeVertical(QRectF(c.x() - rc, c.y() - rc, 2 * rc, 2 * rc), papier, papierOmbre));
    p.drawEllipse(c, rc, rc);

    // The elapsed-time sector is what makes it read as a stopwatch at 16 px.
    const qreal angleAiguille = 60; // degrees clockwise from twelve
    QPainterPath secteur;
    secteur.moveTo(c);
    // Qt measures arc angles anticlockwise from three o'clock. Starting at 90° (twelve) with a
    // negative sweep runs clockwise and matches the hand at angleAiguille.
    secteur.arcTo(QRectF(c.x() - rc, c.y() - rc, 2 * rc, 2 * rc), 90, -angleAiguille);
    secteur.closeSubpath();
    p.setBrush(transparence(rouge.clair, 120));
    p.drawPath(secteur);

    p.setPen(trait(ardoise.base, 2.2));
    // Twelve ticks 30° apart; x uses sin and y −cos so that 0° is twelve and angles grow
    // clockwise. Every third tick starts at rc − 5 instead of rc − 3, which makes the quarters
    // longer.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        const qreal r1 = (i % 3 == 0) ? rc - 5 : rc - 3;
        p.drawLine(c + QPointF(std::sin(a) * r1, -std::cos(a) * r1),
                   c + QPointF(std::sin(a) * (rc - 1), -std::cos(a) * (rc - 1)));
    }

    const qreal a = qDegreesToRadians(angleAiguille);
    p.setPen(trait(rouge.base, 3));
    // The hand stops 3 short of the dial edge, inside the ticks, at the same angle as the sector's
    // edge.
    p.drawLine(c, c + QPointF(std::sin(a) * (rc - 3), -std::cos(a) * (rc - 3)));
    p.setPen(Qt::NoPen);
    p.setBrush(ardoise.base);
    p.drawEllipse(c, 3, 3);
}

void dessinerStart(QPainter &p)
{
    const QPainterPath triangle = cheminLecture({30, 32}, 44);
    // A thick dark stroke first, then the fill and a thinner base-coloured stroke over it. Only
    // the outer part of the first stroke survives, as a dark rim around a lighter border.
    p.setPen(trait(vert.fonce, 7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(triangle);
    p.setPen(trait(vert.base, 3.5));
    p.setBrush(degradeVertical(triangle.boundingRect(), vert.clair, vert.base));
    p.drawPath(triangle);
}

void dessinerPause(QPainter &p)
{
    // Two bars 17 wide at x 11 and 36 leave an 8-unit gap centred on 32.
    for (qreal x : {11.0, 36.0}) {
        QPainterPath barre;
        barre.addRoundedRect(QRectF(x, 8, 17, 48), 4, 4);
        remplir(p, barre, ambre, 2.5);
    }
}

// ---------------------------------------------------------------- cups and podium

void dessinerCoupe(QPainter &p, const Teinte &metal)
{
    // A horizontal gradient with a bright band reads as polished metal.
    auto brillance = [&](qreal gauche, qreal droite) {
        // Each part passes its own left and right x, so the bright band at 28 % falls across that
        // part rather than across the whole icon.
        QLinearGradient g(gauche, 0, droite, 0);
        g.setColorAt(0, metal.fonce);
        g.setColorAt(0.28, metal.clair);
        g.setColorAt(0.5, metal.base);
        g.setColorAt(0.85, metal.fonce);
        g.setColorAt(1, metal.base);
        return g;
    };
    const QPen bord = trait(metal.fonce.darker(125), 1.2);

    // Handles first, the bowl covers their ends.
    QPainterPath anses;
    anses.moveTo(19, 13);
    anses.cubicTo(5, 9, 4, 27, 22, 29);
    anses.moveTo(45, 13);
    anses.cubicTo(59, 9, 60, 27, 42, 29);
    // The handles are two open curves; thickening them to 3.6 gives areas that take the metal
    // gradient and the same outline as the rest.
    const QPainterPath ansesPleines = epaissir(anses, 3.6);
    p.setPen(bord);
    p.setBrush(brillance(4, 60));
    p.drawPath(ansesPleines);

    p.setBrush(brillance(27, 37));
    p.drawRect(QRectF(29, 34, 6, 9));
    p.drawRoundedRect(QRectF(26, 39, 12, 4), 2, 2);
    p.setBrush(brillance(22, 42));
    // Stem, collar and foot are drawn before the plinth and bowl, each with a gradient sized to
    // its own width.
    p.drawPath(cheminPolygone({{25, 44}, {39, 44}, {42, 49}, {22, 49}}));

    const QRectF socle(16, 49, 32, 11);
    boiteArrondie(p, socle, 2.5, degradeVertical(socle, ardoise.clair, ardoise.fonce), trait(ardoise.fonce, 1.2));
    p.setBrush(brillance(24, 40));
    p.setPen(bord);
    // A metal plate on the slate plinth, using the outline pen again because boiteArrondie left
    // the slate pen set.
    p.drawRoundedRect(QRectF(24, 52, 16, 5), 1, 1);

    QPainterPath vasque;
    vasque.moveTo(16, 7);
    vasque.lineTo(48, 7);
    vasque.cubicTo(48, 24, 41, 33, 35, 35);
    vasque.lineTo(29, 35);
    vasque.cubicTo(23, 33, 16, 24, 16, 7);
    vasque.closeSubpath();
    p.setBrush(brillance(16, 48));
    p.drawPath(vasque);
    // The rim is a narrow band over the bowl's top edge, with a vertical gradient so it catches
    // light differently from the bowl.
    p.setBrush(degradeVertical(QRectF(16, 5, 32, 5), metal.clair, metal.base));
    p.drawRoundedRect(QRectF(15, 5, 34, 4.5), 2, 2);

    p.setPen(trait(metal.fonce, 1));
    p.setBrush(metal.clair);
    // The star is drawn last, on the bowl's face, in the lightest shade of the same metal.
    p.drawPath(cheminEtoile({32, 19}, 7, 3));
}

// The three cups differ only in metal: gold, silver, bronze.
void dessinerCoupe1(QPainter &p) { dessinerCoupe(p, orMetal); }
void dessinerCoupe2(QPainter &p) { dessinerCoupe(p, argentMetal); }
void dessinerCoupe3(QPainter &p) { dessinerCoupe(p, bronzeMetal); }

void dessinerPodium(QPainter &p)
{
    struct Marche {
        QRectF cadre;
        // Points into the metal palette; each entry refers to one of the three file-level metal
        // shades.
        const Teinte *teinte;
        const char *rang;
    };
    // Winner's step last: it overlaps its neighbours' edges.
    const Marche marches[] = {
        {QRectF(4, 30, 19, 28), &argentMetal, "2"},
        {QRectF(41, 38, 19, 20), &bronzeMetal, "3"},
        {QRectF(22.5, 20, 19, 38), &orMetal, "1"},
    };
    // All steps share the same bottom edge at y 58; their heights 28, 20 and 38 give the order 2,
    // 3, 1.
    for (const Marche &m : marches) {
        const Teinte &t = *m.teinte;
        boiteArrondie(p, m.cadre, 1.5, degradeVertical(m.cadre, t.base, t.fonce), trait(t.fonce.darker(120), 1.2));
        p.setPen(Qt::NoPen);
        p.setBrush(t.clair);
        // A light band 3.5 tall along the top of each step, inset 0.6 so it stays inside the
        // outline.
        p.drawRect(QRectF(m.cadre.left() + 0.6, m.cadre.top() + 0.6, m.cadre.width() - 1.2, 3.5));

        // Each digit is centred on its step, 13 below the step's top, at size 11.
        const QPainterPath chiffre = cheminTexte(QString::fromLatin1(m.rang),
                                                 QPointF(m.cadre.center().x(), m.cadre.top() + 13), 11);
        p.setPen(trait(t.fonce.darker(140), 1.6));
        p.setBrush(Qt::white);
        p.drawPath(chiffre);
        p.setPen(Qt::NoPen);
        p.drawPath(chiffre);
    }
    p.setPen(trait(ardoise.base, 2));
    // A ground line just below the steps' bottom at 58, nearly the full width of the icon.
    p.drawLine(QPointF(2, 58.5), QPointF(62, 58.5));

    p.setPen(trait(orMetal.fonce, 1));
    p.setBrush(degradeVertical(QRectF(25, 3, 14, 14), orMetal.clair, orMetal.base));
    // The star sits over the winner's step, whose centre x is 22.5 + 9.5 = 32.
    p.drawPath(cheminEtoile({32, 11}, 8, 3.5));
}

// ---------------------------------------------------------------- files

void dessinerDelete(QPainter &p)
{
    // The two diagonals thickened to 13 become one cross-shaped area, so remplir can give it one
    // gradient and outline.
    const QPainterPath croix = epaissir(cheminCroix(QRectF(15, 15, 34, 34)), 13);
    remplir(p, croix, rouge, 2.5);
}

void dessinerDirectory(QPainter &p) { dossierFerme(p, QRectF(5, 10, 54, 44)); }

void dessinerOpen(QPainter &p) { dossierOuvert(p, QRectF(5, 10, 52, 44)); }

void dessinerFileDirUp(QPainter &p)
{
    dossierFerme(p, QRectF(5, 10, 54, 44));
    // From (32, 51) up to (32, 21): shaft 9 wide, head 24 wide and 13 long, inside the folder's
    // front.
    const QPainterPath fleche = cheminFleche({32, 51}, {32, 21}, 9, 24, 13);
    // A white stroke 5 wide under the outline 2 wide leaves a white margin 1.5 wide around the
    // arrow, keeping it apart from the yellow folder.
    p.setPen(trait(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fleche);
    remplir(p, fleche, bleu, 2);
}

void dessinerFichier(QPainter &p)
{
    const QRectF r(11, 4, 42, 56);
    feuilleBlanche(p, r, 13);
    p.setPen(trait(ligneTexte, 3.5));
    for (int i = 0; i < 5; ++i) {
        const qreal y = 25 + i * 7;
        const qreal fin = (i == 4) ? 34 : 45;
        p.drawLine(QPointF(18, y), QPointF(fin, y));
    }
}

void dessinerExcel(QPainter &p)
{
    const QRectF r(9, 4, 46, 56);
    const qreal pli = 13;
    feuille(p, r, pli, degradeVertical(r, vert.base, vert.fonce), vert.fonce.darker(120), vert.clair);
    // White cells on green: still reads as a spreadsheet at 16 px.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    for (int ligne = 0; ligne < 4; ++ligne) {
        for (int col = 0; col < 3; ++col) {
            // Three columns: the first at x 14, 12 wide, then two 9 wide at x 28 and 39. Four rows
            // 9 apart from y 22, each 6.5 tall.
            const qreal largeur = (col == 0) ? 12 : 9;
            const qreal x = (col == 0) ? 14 : 28 + (col - 1) * 11;
            p.drawRect(QRectF(x, 22 + ligne * 9, largeur, 6.5));
        }
    }
}

void disquette(QPainter &p)
{
    // The body is a square from 6 to 58 with its top-right corner cut from (49, 6) to (58, 15).
    const QPainterPath corps = cheminPolygone({{6, 6}, {49, 6}, {58, 15}, {58, 58}, {6, 58}});
    p.setPen(trait(bleu.fonce.darker(120), 2.5));
    p.setBrush(degradeVertical(corps.boundingRect(), bleu.base, bleu.fonce));
    p.drawPath(corps);

    const QRectF volet(17, 6, 28, 17);
    p.setPen(trait(gris.fonce, 1.5));
    p.setBrush(degradeVertical(volet, gris.clair, gris.base));
    p.drawRect(volet);
    p.setPen(Qt::NoPen);
    p.setBrush(ardoise.base);
    // The dark slot inside the shutter, to its right.
    p.drawRect(QRectF(35, 9, 6, 11));

    const QRectF etiquette(13, 31, 38, 27);
    p.setPen(trait(bleu.fonce, 1.5));
    p.setBrush(degradeVertical(etiquette, papier, papierOmbre));
    p.drawRoundedRect(etiquette, 2, 2);
    p.setPen(trait(ligneTexte, 2.5));
    p.drawLine(QPointF(19, 40), QPointF(45, 40));
    p.drawLine(QPointF(19, 48), QPointF(45, 48));
}

void dessinerSave(QPainter &p) { disquette(p); }

void dessinerSaveOk(QPainter &p)
{
    // Smaller disk, so the badge does not hide the shutter and label.
    p.save();
    // Scaling is about the origin, so the disk shrinks towards the top left, from 6–58 to about
    // 5.2–49.9, and leaves room for the badge in the lower right.
    p.scale(0.86, 0.86);
    disquette(p);
    // restore() drops the scale before the badge, so the badge and check are drawn at full size.
    p.restore();
    macaron(p, {46, 46}, 14, vert);
    p.setPen(trait(Qt::white, 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cheminCoche(QRectF(39, 40, 14, 11)));
}

void dessinerClear(QPainter &p)
{
    feuilleBlanche(p, QRectF(9, 4, 40, 56), 13);
    const QPainterPath grande = cheminEtincelle({45, 45}, 15.5);
    // White stroke first, then the filled sparkle, so the large sparkle gets a white margin where
    // it overlaps the sheet.
    p.setPen(trait(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grande);
    remplir(p, grande, ambre, 2);
    remplir(p, cheminEtincelle({26, 24}, 8), ambre, 1.5);
}

void dessinerImprimante(QPainter &p)
{
    // The waiting sheet is drawn first; the body from y 20 covers its lower part.
    const QRectF attente(16, 4, 32, 22);
    p.setPen(trait(bordPapier, 2));
    p.setBrush(degradeVertical(attente, papier, papierOmbre));
    p.drawRect(attente);

    const QRectF corps(4, 20, 56, 28);
    boiteArrondie(p, corps, 6, degradeVertical(corps, gris.clair, gris.base), trait(ardoise.base, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(vert.base);
    // A small green indicator near the body's right end.
    p.drawEllipse(QPointF(51, 29), 3, 3);

    p.setBrush(ardoise.fonce);
    // The slot is drawn before the output sheet, which covers it from y 40 and seems to come out
    // of it.
    p.drawRoundedRect(QRectF(12, 38, 40, 4), 1.5, 1.5);
    const QRectF sortie(16, 40, 32, 20);
    p.setPen(trait(bordPapier, 2));
    p.setBrush(degradeVertical(sortie, papier, papierOmbre));
    p.drawRect(sortie);
    p.setPen(trait(ligneTexte, 2.5));
    p.drawLine(QPointF(21, 48), QPointF(43, 48));
    p.drawLine(QPointF(21, 54), QPointF(37, 54));
}

void dessinerRefresh(QPainter &p)
{
    const QPointF c(32, 32);
    const qreal r = 20;
    const qreal ep = 8;
    // Turns an angle in degrees, anticlockwise from three o'clock, into a point on the circle; y
    // is negated because screen y grows downwards.
    auto point = [&](qreal degres, qreal rayon) {
        const qreal a = qDegreesToRadians(degres);
        return c + QPointF(std::cos(a) * rayon, -std::sin(a) * rayon);
    };

    // Both arcs and heads merged into one shape, so they share gradient and outline.
    QPainterPath forme;
    // Two arcs half a turn apart, from 165° and 345°, each running 125° clockwise to 40° and 220°.
    // This leaves two gaps where the heads point.
    for (qreal debut : {165.0, 345.0}) {
        const qreal fin = debut - 125;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), debut);
        arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), debut, fin - debut);
        forme = forme.united(epaissir(arc, ep));

        const qreal a = qDegreesToRadians(fin);
        // At angle a, moving clockwise, the direction of travel is (sin a, cos a) on screen. At
        // 40° it points down and to the right, so the head continues the arc.
        const QPointF tangente(std::sin(a), std::cos(a));
        const QPointF base = point(fin, r);
        const QPointF n(-tangente.y(), tangente.x());
        // The head is a triangle whose base is 20 across, centred on the arc's end, with its tip
        // 12 further along the direction of travel.
        forme = forme.united(cheminPolygone({base + n * 10, base + tangente * 12, base - n * 10}));
    }
    // Each united() leaves separate pieces; simplified() merges them into one outline before the
    // single fill.
    remplir(p, forme.simplified(), bleu, 2);
}

void dessinerHelp(QPainter &p)
{
    boutonRond(p, {32, 32}, 28, bleu);
    p.setPen(trait(bleu.fonce, 2));
    p.setBrush(Qt::white);
    // The mark is nudged half a unit down from the button's centre.
    p.drawPath(cheminTexte(QStringLiteral("?"), {32, 32.5}, 36));
}

void dessinerWindows(QPainter &p)
{
    // Stand first, the screen covers its top.
    p.setPen(trait(ardoise.fonce, 1.5));
    p.setBrush(degradeVertical(QRectF(26, 44, 12, 10), ardoise.clair, ardoise.base));
    // A trapezoid neck under the screen, then the base; the frame drawn next covers the neck's
    // top.
    p.drawPath(cheminPolygone({{27, 44}, {37, 44}, {39, 54}, {25, 54}}));
    const QRectF socle(14, 52, 36, 6);
    boiteArrondie(p, socle, 3, degradeVertical(socle, ardoise.clair, ardoise.fonce), trait(ardoise.fonce, 1.5));

    const QRectF cadre(3, 7, 58, 40);
    boiteArrondie(p, cadre, 4, degradeVertical(cadre, ardoise.clair, ardoise.fonce), trait(ardoise.fonce, 2));
    const QRectF ecran(8, 12, 48, 30);
    // The screen is inset 5 on each side inside the frame.
    boiteArrondie(p, ecran, 1.5, degradeVertical(ecran, bleu.clair, bleu.base), Qt::NoPen);

    // A title band and ranking rows: a public display, not any window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(QRectF(8, 12, 48, 6));
    p.setBrush(QColor(255, 255, 255, 170));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(12, 22 + i * 6.5, (i == 0) ? 36 : 30 - i * 4, 3.5), 1.5, 1.5);
}

// ---------------------------------------------------------------- lamps

void dessinerLedBleu(QPainter &p) { lampe(p, {32, 32}, 28, bleu); }
// Every lamp uses the same centre and radius, so the set only differs in colour.
void dessinerLedJaune(QPainter &p) { lampe(p, {32, 32}, 28, jaune); }
void dessinerLedRouge(QPainter &p) { lampe(p, {32, 32}, 28, rouge); }
void dessinerLedVert(QPainter &p) { lampe(p, {32, 32}, 28, vert); }

// The status dots are smaller than the lamps, radius 21 against 28, with the same layout.
void dessinerStatutBleu(QPainter &p) { pastille(p, {32, 32}, 21, bleu); }
void dessinerStatutJaune(QPainter &p) { pastille(p, {32, 32}, 21, jaune); }
void dessinerStatutRouge(QPainter &p) { pastille(p, {32, 32}, 21, rouge); }
void dessinerStatutVert(QPainter &p) { pastille(p, {32, 32}, 21, vert); }

// Network frame arrow; the lit one glows, the idle one keeps the same shape in grey.
void triangleReseau(QPainter &p, bool versLeBas, const Teinte &t, bool allume)
{
    // Both triangles span x 9 to 55 with 40 of height; the downward one sits at y 14–54 and the
    // upward one at 10–50.
    const QPainterPath triangle = versLeBas ? cheminPolygone({{9, 14}, {55, 14}, {32, 54}})
                                            : cheminPolygone({{32, 10}, {55, 50}, {9, 50}});
    if (allume) {
        // The halo has radius 32 about the centre, so it fills the whole 64-unit square and fades
        // to nothing at its edges.
        QRadialGradient halo(QPointF(32, 32), 32);
        halo.setColorAt(0, transparence(t.clair, 150));
        halo.setColorAt(1, transparence(t.clair, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(32, 32), 32, 32);
    }
    p.setPen(trait(t.fonce, 3));
    p.setBrush(degradeVertical(triangle.boundingRect(), t.clair, t.base));
    p.drawPath(triangle);
    if (allume) {
        // The highlight is a band under the downward triangle's top edge, or a small triangle near
        // the tip of the upward one.
        const QPainterPath reflet = versLeBas ? cheminPolygone({{17, 18}, {47, 18}, {43, 25}, {21, 25}})
                                              : cheminPolygone({{32, 17}, {38, 27}, {26, 27}});
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawPath(reflet);
    }
}

// Incoming frames: a downward arrow, red when lit and grey when idle. Outgoing frames are an
// upward arrow, green when lit.
void dessinerUdpIn(QPainter &p) { triangleReseau(p, true, rouge, true); }
void dessinerUdpInInactif(QPainter &p) { triangleReseau(p, true, gris, false); }
void dessinerUdpOut(QPainter &p) { triangleReseau(p, false, vert, true); }
void dessinerUdpOutInactif(QPainter &p) { triangleReseau(p, false, gris, false); }

// ---------------------------------------------------------------- logo and pictures

void dessinerVolLibre(QPainter &p)
{
    const QPointF c(32, 32);
    const qreal r = 30;
    const QRectF disque(c.x() - r, c.y() - r, 2 * r, 2 * r);

    // A white disc with a thin dark edge; the sky drawn inside it is 2.5 smaller and leaves a
    // white ring.
    p.setPen(trait(bleu.fonce, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(disque);
    const qreal ri = r - 2.5;
    const QRectF ciel(c.x() - ri, c.y() - ri, 2 * ri, 2 * ri);
    p.setPen(Qt::NoPen);
    p.setBrush(degradeVertical(ciel, bleu.clair, bleu.fonce));
    p.drawEllipse(ciel);

    p.save();
    QPainterPath clip;
    clip.addEllipse(ciel);
    // The clip keeps the trail and clouds inside the sky disc; restore() removes it before the
    // aeroplane, whose wing tips may cross the ring.
    p.setClipPath(clip);

    // Trail starting at the tail, widening and fading like a vapour trail.
    const QTransform place = placement({34, 29}, 42, 0.39);
    const QPointF queue = place.map(QPointF(0, 47));
    QPainterPath trainee;
    trainee.moveTo(queue);
    // The trail runs off the disc's left edge at x −2 between y 49 and 59; the clip cuts it at the
    // sky's edge.
    trainee.quadTo(12, 44, -2, 49);
    trainee.lineTo(-2, 59);
    trainee.quadTo(14, 55, queue.x(), queue.y());
    trainee.closeSubpath();
    // The gradient runs from transparent at (0, 54), near the trail's far end, to alpha 190 at the
    // tail, so the trail fades as it gets further from the aeroplane.
    QLinearGradient fondu(QPointF(0, 54), queue);
    fondu.setColorAt(0, QColor(255, 255, 255, 0));
    fondu.setColorAt(1, QColor(255, 255, 255, 190));
    p.setBrush(fondu);
    p.drawPath(trainee);

    p.setBrush(QColor(255, 255, 255, 60));
    // Two faint white ellipses low on the right form a cloud bank, drawn under the clip.
    p.drawEllipse(QPointF(46, 54), 12, 6);
    p.drawEllipse(QPointF(36, 58), 10, 6);
    p.restore();

    const QPainterPath avion = place.map(silhouetteAvion());
    p.setBrush(QColor(10, 30, 70, 70));
    // The shadow is the same outline shifted down and to the right, with no border because the pen
    // was still NoPen when save() ran.
    p.drawPath(avion.translated(1.8, 2.6));
    p.setPen(trait(bleu.fonce, 0.8));
    p.setBrush(degradeVertical(avion.boundingRect(), Qt::white, QColor(0xDD, 0xEB, 0xFA)));
    p.drawPath(avion);
}

// Transmitter seen from the front; returns the antenna tip, where the waves start.
QPointF radiocommande(QPainter &p, const QRectF &r)
{
    // The antenna stands from 3 inside the body's top-right corner, 5 right and 10 up. It is drawn
    // first so the body covers its foot.
    const QPointF pied(r.right() - 3, r.top() + 1);
    const QPointF bout = pied + QPointF(5, -10);
    p.setPen(trait(ardoise.fonce, 1.6));
    p.drawLine(pied, bout);
    p.setPen(Qt::NoPen);
    p.setBrush(ardoise.fonce);
    p.drawEllipse(bout, 1.3, 1.3);

    boiteArrondie(p, r, 4, degradeVertical(r, ardoise.clair, ardoise.fonce), trait(ardoise.fonce, 1));

    // A small screen centred at the top of the body and three dots near its bottom.
    const QRectF lcd(r.center().x() - 2.8, r.top() + 2.5, 5.6, 3.4);
    boiteArrondie(p, lcd, 0.8, QColor(0xB9, 0xE6, 0xC4), trait(ardoise.fonce, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(gris.base);
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(r.center().x() + i * 2.4, r.bottom() - 3), 0.8, 0.8);

    // Two sticks at 26 % of the width on each side of the centre, at 55 % of the height.
    for (qreal dx : {-r.width() * 0.26, r.width() * 0.26}) {
        const QPointF g(r.center().x() + dx, r.top() + r.height() * 0.55);
        const QRectF plaque(g.x() - 4, g.y() - 4, 8, 8);
        boiteArrondie(p, plaque, 1.8, degradeVertical(plaque, gris.clair, gris.base), trait(ardoise.fonce, 0.6));
        // Each stick leans 0.8 outwards from its side, with a small light dot on the knob as a
        // highlight.
        const QPointF pommeau = g + QPointF(dx > 0 ? 0.8 : -0.8, -3.6);
        p.setPen(trait(ardoise.fonce, 1.3));
        p.drawLine(g, pommeau);
        p.setPen(Qt::NoPen);
        p.setBrush(ardoise.fonce);
        p.drawEllipse(pommeau, 1.9, 1.9);
        p.setBrush(ardoise.clair);
        p.drawEllipse(pommeau + QPointF(-0.5, -0.5), 0.7, 0.7);
    }
    // For the body (6, 38, 21, 17) this tip is (29, 29).
    return bout;
}

void dessinerHelp1(QPainter &p)
{
    const QRectF fond(2, 2, 60, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(degradeVertical(fond, QColor(0xD6, 0xEA, 0xFD), QColor(0xF2, 0xF8, 0xFE)));
    p.drawEllipse(fond);
    p.setBrush(QColor(255, 255, 255, 230));
    // Small white ellipse groups form clouds: one at upper left, one at lower right.
    for (const QPointF &n : {QPointF(14, 20), QPointF(18.5, 17.5), QPointF(22, 20.5)})
        p.drawEllipse(n, 4.5, 3.3);
    for (const QPointF &n : {QPointF(44, 43), QPointF(48, 41), QPointF(51, 43.5)})
        p.drawEllipse(n, 3.8, 2.8);

    const QPointF antenne = radiocommande(p, QRectF(6, 38, 21, 17));

    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        // Three arcs of radius 4.1, 6.7 and 9.3 with alpha 190, 140 and 90. Each covers 0° to 60°,
        // in sixteenths of a degree as drawArc expects, and so opens towards the aeroplane at
        // upper right.
        const qreal rr = 1.5 + i * 2.6;
        p.setPen(trait(transparence(bleu.base, 240 - i * 50), 1.3));
        p.drawArc(QRectF(antenne.x() - rr, antenne.y() - rr, 2 * rr, 2 * rr), 0, 60 * 16);
    }

    // Bright colours and a blurred propeller: friendly, and clearly flying.
    const QTransform t = placement({46, 17}, 36, 0.26);
    p.setPen(trait(ardoise.fonce, 0.6));
    // The gradients are given in icon coordinates, so they cover the placed aeroplane without
    // depending on the transform.
    p.setBrush(degradeVertical(QRectF(20, 8, 40, 30), jaune.clair, jaune.base));
    p.drawPath(t.map(aileAvion()));
    p.drawPath(t.map(empennageAvion()));
    p.setBrush(degradeVertical(QRectF(30, 8, 20, 30), rouge.clair, rouge.base));
    p.drawPath(t.map(fuselageAvion()));
    QPainterPath verriere;
    verriere.addEllipse(QPointF(0, -34), 3.5, 7);
    p.setBrush(bleu.clair);
    p.drawPath(t.map(verriere));
    QPainterPath helice;
    // The propeller is a wide flat ellipse across the nose, drawn translucent so it looks like a
    // spinning blur.
    helice.addEllipse(QPointF(0, -50), 14, 2.2);
    p.setPen(trait(transparence(ardoise.base, 140), 0.4));
    p.setBrush(transparence(gris.base, 110));
    p.drawPath(t.map(helice));
    QPainterPath cone;
    cone.addEllipse(QPointF(0, -49), 2.5, 2.5);
    p.setPen(trait(ardoise.fonce, 0.5));
    p.setBrush(gris.clair);
    p.drawPath(t.map(cone));

    const QPointF bulle(47, 48);
    QPainterPath queue = cheminPolygone({{39, 51}, {35, 57}, {43, 54}});
    QPainterPath forme;
    forme.addEllipse(bulle, 10, 10);
    // The bubble and its tail are united into one outline, so no line shows where the tail meets
    // the circle.
    forme = forme.united(queue);
    p.setPen(trait(ambre.fonce, 1));
    p.setBrush(degradeVertical(forme.boundingRect(), ambre.clair, ambre.base));
    p.drawPath(forme);
    p.setPen(trait(ambre.fonce, 0.8));
    p.setBrush(Qt::white);
    // The question mark is centred on the bubble at size 13.
    p.drawPath(cheminTexte(QStringLiteral("?"), bulle, 13));
}

// Soft cloud made of overlapping blurred blobs.
void nuage(QPainter &p, const QPointF &c, qreal largeur, int opacite)
{
    struct Tache {
        qreal dx, dy, r;
    };
    // Each blob's offset and radius are fractions of largeur.
    const Tache taches[] = {{-0.32, 0.04, 0.2}, {-0.12, -0.08, 0.26}, {0.12, -0.04, 0.24},
                            {0.32, 0.06, 0.18}, {0.0, 0.08, 0.24}};
    p.save();
    p.setPen(Qt::NoPen);
    // Squash the gradients too, not only the ellipses, or the blobs get hard edges.
    p.translate(c);
    // Translate first, then squash: every blob, gradients included, becomes 0.6 as tall about the
    // cloud's centre c.
    p.scale(1, 0.6);
    for (const Tache &t : taches) {
        // dy is divided by 0.6 so that, after the squash, each vertical offset on screen is dy ·
        // largeur again. With largeur 620 the second blob is 161 across and 49.6 above c.
        const QPointF centre(t.dx * largeur, t.dy * largeur / 0.6);
        const qreal r = t.r * largeur;
        QRadialGradient g(centre, r);
        g.setColorAt(0, QColor(255, 255, 255, opacite));
        // A stop at half radius with 3/5 of the opacity, in integer arithmetic: 70 gives 42, so
        // the edge fades gradually.
        g.setColorAt(0.5, QColor(255, 255, 255, opacite * 3 / 5));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(g);
        p.drawEllipse(centre, r, r);
    }
    p.restore();
}

// Background of the public displays: low contrast, text drawn on it must stay readable.
void dessinerFond(QPainter &p)
{
    // Drawn in its own 1920 × 1080 units; the table gives it a repere of 1920, so the painter
    // scale is 1.
    const QRectF tout(0, 0, 1920, 1080);
    QLinearGradient ciel(tout.topLeft(), tout.bottomLeft());
    ciel.setColorAt(0, QColor(0x86, 0xB6, 0xE3));
    ciel.setColorAt(0.6, QColor(0xB4, 0xD3, 0xF0));
    ciel.setColorAt(1, QColor(0xD8, 0xE9, 0xF7));
    // The sky gradient covers every pixel with opaque colour, which is what lets rendre save this
    // image without alpha.
    p.fillRect(tout, ciel);

    QRadialGradient soleil(QPointF(1560, 160), 700);
    soleil.setColorAt(0, QColor(255, 255, 240, 80));
    soleil.setColorAt(1, QColor(255, 255, 240, 0));
    // The sun is a wide translucent glow over the top right, laid on top of the whole sky.
    p.fillRect(tout, soleil);

    // Six clouds of different sizes and opacities, in painting order; later ones lie over earlier
    // ones where they overlap.
    nuage(p, {300, 220}, 620, 70);
    nuage(p, {1180, 330}, 760, 55);
    nuage(p, {1750, 600}, 560, 50);
    nuage(p, {560, 760}, 820, 60);
    nuage(p, {1420, 930}, 700, 55);
    nuage(p, {80, 1000}, 500, 45);
}

// ---------------------------------------------------------------- icon table

struct Icone {
    // File name without extension; main adds ".png".
    const char *nom;
    // Size in pixels of the saved image.
    int largeur;
    int hauteur;
    qreal repere; // logical width the drawing function works in
    // Draws in a space where repere units span the image width.
    void (*dessiner)(QPainter &);
    // Drawn this many times finer, then reduced to the saved size, as a label that scales its
    // picture would. The help picture is only ever shown at 212 x 212: stored at that size, it
    // costs a quarter of the decoding at start-up and shows the same.
    int finesse = 1;
};

// Each entry becomes one PNG in the output folder. Square icons use a 64-unit repere whatever
// their pixel size, so the same drawing gives 64, 128 or 256 px.
const Icone icones[] = {
    {"actif", 64, 64, 64, dessinerActif},
    {"inactif", 64, 64, 64, dessinerInactif},
    {"vide", 64, 64, 64, dessinerVide},
    {"audioplay", 64, 64, 64, dessinerAudioPlay},
    {"audiopause", 64, 64, 64, dessinerAudioPause},
    {"audiostop", 64, 64, 64, dessinerAudioStop},
    {"chrono", 64, 64, 64, dessinerChrono},
    {"start", 64, 64, 64, dessinerStart},
    {"pause", 64, 64, 64, dessinerPause},
    {"clear", 64, 64, 64, dessinerClear},
    {"coupe1", 128, 128, 64, dessinerCoupe1},
    {"coupe2", 128, 128, 64, dessinerCoupe2},
    {"coupe3", 128, 128, 64, dessinerCoupe3},
    {"podium", 128, 128, 64, dessinerPodium},
    {"delete", 64, 64, 64, dessinerDelete},
    {"directory", 64, 64, 64, dessinerDirectory},
    {"open", 64, 64, 64, dessinerOpen},
    {"filedirup", 64, 64, 64, dessinerFileDirUp},
    {"fichier", 64, 64, 64, dessinerFichier},
    {"excel", 64, 64, 64, dessinerExcel},
    {"save", 64, 64, 64, dessinerSave},
    {"saveok", 64, 64, 64, dessinerSaveOk},
    {"imprimante", 64, 64, 64, dessinerImprimante},
    {"refresh", 64, 64, 64, dessinerRefresh},
    {"help", 64, 64, 64, dessinerHelp},
    {"help1", 212, 212, 64, dessinerHelp1, 2},
    {"fond", 1920, 1080, 1920, dessinerFond},
    {"vol_libre", 256, 256, 64, dessinerVolLibre},
    {"ledbleu", 64, 64, 64, dessinerLedBleu},
    {"ledjaune", 64, 64, 64, dessinerLedJaune},
    {"ledrouge", 64, 64, 64, dessinerLedRouge},
    {"ledvert", 64, 64, 64, dessinerLedVert},
    {"statutbleu", 64, 64, 64, dessinerStatutBleu},
    {"statutjaune", 64, 64, 64, dessinerStatutJaune},
    {"statutrouge", 64, 64, 64, dessinerStatutRouge},
    {"statutvert", 64, 64, 64, dessinerStatutVert},
    {"udpin", 64, 64, 64, dessinerUdpIn},
    {"udpininactif", 64, 64, 64, dessinerUdpInInactif},
    {"udpout", 64, 64, 64, dessinerUdpOut},
    {"udpoutinactif", 64, 64, 64, dessinerUdpOutInactif},
    {"windows", 64, 64, 64, dessinerWindows},
};

QImage rendre(const Icone &icone)
{
    // The canvas is finesse times the final size: the help picture is drawn at 424 × 424 before
    // being reduced to 212.
    QImage image(icone.largeur * icone.finesse, icone.hauteur * icone.finesse,
                 QImage::Format_ARGB32_Premultiplied);
    // The canvas starts fully transparent, so anything not drawn stays see-through in the PNG.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // The scale comes from the width alone and applies to both axes, so the drawing keeps its
    // proportions. For example 128 / 64 gives 2, 424 / 64 gives 6.625, and 1920 / 1920 gives 1.
    const qreal echelle = image.width() / icone.repere;
    p.scale(echelle, echelle);
    icone.dessiner(p);
    // The painter is ended before the image is replaced by its scaled copy.
    p.end();
    if (icone.finesse > 1)
        image = image.scaled(icone.largeur, icone.hauteur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Opaque pictures (the background) are saved without alpha: noticeably smaller.
    for (int y = 0; y < image.height(); ++y) {
        // The alpha test reads the raw pixels; in premultiplied format the alpha byte is stored
        // unchanged, so qAlpha still reports full opacity as 255.
        const QRgb *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A single pixel that is not fully opaque keeps the alpha channel for the whole image.
            if (qAlpha(ligne[x]) != 255)
                return image;
        }
    }
    // Only reached when every pixel is opaque, which is the case for the background.
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char *argv[])
{
    // No display needed, so it also runs on build machines.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment variable must be set before this object is created, or it has no effect on
    // the platform chosen.
    QGuiApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    // Exactly one argument, the output folder; anything else prints usage and exits with 2.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", qPrintable(arguments.value(0)));
        return 2;
    }
    QDir dossier(arguments.at(1));
    // mkpath(".") creates the folder and any missing parents, and succeeds if it already exists.
    if (!dossier.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dossier.path()));
        return 1;
    }

    // A failed write is counted and the loop goes on, so every icon is attempted before the exit
    // code reports the failure.
    int erreurs = 0;
    for (const Icone &icone : icones) {
        const QString chemin = dossier.filePath(QString::fromLatin1(icone.nom) + QStringLiteral(".png"));
        if (!rendre(icone).save(chemin, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            ++erreurs;
        }
    }
    // Exit codes: 0 when every file was written, 1 when any write failed or the folder could not
    // be made, 2 on bad arguments.
    return erreurs == 0 ? 0 : 1;
}
