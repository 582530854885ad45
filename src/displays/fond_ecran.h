#pragma once
// The background picture of the series and cup screens, and the scale of their drawings.
#include <QPixmap>
#include <QString>
#include <QSize>
#include <functional>

class QColor;
class QFont;
class QGraphicsScene;
class QGraphicsSimpleTextItem;

// ":/icones/fond.png" under a dark veil: the screens' texts are light colours and must stand
// out from a light sky. Loaded once.
QPixmap fondEcran();
// Starts decoding that picture in the background, so that fondEcran() finds it ready;
// without it, fondEcran() decodes it on the spot.
void prechargerFondEcran();

// That picture scaled to cover a whole area, its proportions kept and its overflow cut
// evenly on both sides (fast transformation); kept for the last size asked.
class FondMisALEchelle {
public:
    const QPixmap &pourTaille(const QSize &taille);

private:
    QPixmap image_;
    QSize taille_;
};

// Scale at which a layout fits a view of largeur x hauteur: `visee` when it fits at that scale,
// else the largest of visee x 0.98^k (down to a floor) at which the layout made on the view's
// size divided by the scale ends inside it. `etendue` lays out on a size and gives the size
// reached.
qreal echelleQuiTient(qreal largeur, qreal hauteur, qreal visee,
                      const std::function<QSize(qreal largeur, qreal hauteur)> &etendue);

// A text of the series and cup screens: placed at (x, y), in its colour.
QGraphicsSimpleTextItem *ajouterTexte(QGraphicsScene &scene, const QString &texte, const QFont &police,
                                      const QColor &couleur, qreal x, qreal y);
