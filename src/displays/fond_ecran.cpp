#include "fond_ecran.h"
#include "data/icones.h"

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
