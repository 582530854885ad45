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

// That picture scaled to a height (fast transformation), kept for the last height asked.
class FondMisALEchelle {
public:
    const QPixmap &pourHauteur(int hauteur);

private:
    QPixmap image_;
};

// Scale at which a layout fits a view of largeur x hauteur: 1 when it fits as it is, else
// the largest of 0.98^k (down to a floor) at which the layout made on the view's size divided
// by the scale ends inside it. `etendue` lays out on a size and gives the size reached.
qreal echelleQuiTient(qreal largeur, qreal hauteur, const std::function<QSize(qreal largeur, qreal hauteur)> &etendue);

// A text of the series and cup screens: placed at (x, y), in its colour.
QGraphicsSimpleTextItem *ajouterTexte(QGraphicsScene &scene, const QString &texte, const QFont &police,
                                      const QColor &couleur, qreal x, qreal y);
