/*
 * Supplies the darkened background picture of the screens, decoded once on a worker thread and
 * turned into a pixmap on first use. prechargerFondEcran() only starts the decoding, and
 * fondEcran() waits for it, converts it and keeps the pixmap in a static. FondMisALEchelle keeps
 * one copy cut to the last size asked. echelleQuiTient() and ajouterTexte() help the screens fit
 * text and place it in their scenes.
 */
#include "fond_ecran.h"

#include <QGraphicsScene>
#include <QImageReader>
#include <QGraphicsSimpleTextItem>
#include <QPainter>

#include <future>

namespace {
// Decoding the full-screen picture takes tens of milliseconds: it is done off the window's
// thread, once the main window is up, so the first series shown does not hold the window up.
std::shared_future<QImage> &fondEnPreparation()
{
    // The function-local static starts the task on the first call only, whichever of
    // prechargerFondEcran() or fondEcran() makes it.
    static std::shared_future<QImage> fond = std::async(std::launch::async, [] {
        QImageReader lecteur(QStringLiteral(":/icones/fond.png"), QByteArrayLiteral("png"));
        // With the format given and detection turned off, the reader does not probe the data.
        lecteur.setAutoDetectImageFormat(false);
        QImage image = lecteur.read();
        if (!image.isNull()) {
            QPainter peintre(&image);
            // Black at alpha 170 of 255 painted over the picture darkens it, so light text stays
            // readable.
            peintre.fillRect(image.rect(), QColor(0, 0, 0, 170));
        }
        return image;
    }).share();
    return fond;
}
}  // namespace

void prechargerFondEcran() { fondEnPreparation(); }

QPixmap fondEcran()
{
    static const QPixmap fond = [] {
        std::shared_future<QImage> &enPreparation = fondEnPreparation();
        // get() blocks until decoding ends. The pixmap is made on the calling thread, which is why
        // the worker returns a QImage.
        const QPixmap pixmap = QPixmap::fromImage(enPreparation.get());
        enPreparation = {};  // the decoded copy is not kept beside the pixmap
        return pixmap;
    }();
    return fond;
}

const QPixmap &FondMisALEchelle::pourTaille(const QSize &taille)
{
    // At least 1 x 1, so an empty size never reaches scaled().
    const QSize voulue = taille.expandedTo(QSize(1, 1));
    if (taille_ != voulue) {
        taille_ = voulue;
        const QPixmap source = fondEcran();
        // A missing or unreadable picture gives an empty pixmap until the size changes.
        if (source.isNull()) {
            image_ = QPixmap();
            return image_;
        }
        // Scaled to cover the whole size, then the overflow is cut equally on both sides. A 1920 x
        // 1080 picture for 800 x 800 scales to 1422 x 800 and keeps x from 311.
        const QPixmap couvrante = source.scaled(voulue, Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
        image_ = couvrante.copy((couvrante.width() - voulue.width()) / 2, (couvrante.height() - voulue.height()) / 2,
                                voulue.width(), voulue.height());
    }
    return image_;
}

qreal echelleQuiTient(qreal largeur, qreal hauteur, qreal visee,
                      const std::function<QSize(qreal largeur, qreal hauteur)> &etendue)
{
    qreal echelle = visee;
    // Each try measures the content in a virtual area of largeur/echelle by hauteur/echelle and
    // shrinks the scale by 2 % until it fits. Below 0.3 the search stops: from a target of 1.0 it
    // stops after 60 tries.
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
