#include "fond_ecran.h"
#include "data/icones.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>

QPixmap fondEcran()
{
    static const QPixmap fond = [] {
        QPixmap p = image(QStringLiteral("fond"));
        QPainter peintre(&p);
        peintre.fillRect(p.rect(), QColor(0, 0, 0, 170));
        return p;
    }();
    return fond;
}

const QPixmap &FondMisALEchelle::pourHauteur(int hauteur)
{
    if (image_.height() != hauteur)
        image_ = fondEcran().scaledToHeight(qMax(1, hauteur), Qt::FastTransformation);
    return image_;
}

qreal echelleQuiTient(qreal largeur, qreal hauteur, const std::function<QSize(qreal largeur, qreal hauteur)> &etendue)
{
    qreal echelle = 1;
    while (echelle > 0.3) {
        const QSize atteinte = etendue(largeur / echelle, hauteur / echelle);
        if (atteinte.width() <= largeur / echelle && atteinte.height() <= hauteur / echelle)
            break;
        echelle *= 0.98;
    }
    return echelle;
}

QGraphicsSimpleTextItem *ajouterTexte(QGraphicsScene &scene, const QString &texte, const QFont &police,
                                      const QColor &couleur, qreal x, qreal y)
{
    QGraphicsSimpleTextItem *item = scene.addSimpleText(texte, police);
    item->setBrush(couleur);
    item->setPos(x, y);
    return item;
}
