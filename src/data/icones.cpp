// Before any Qt header: the icon engine factory below is linked into the program, not loaded.
#define QT_STATICPLUGIN
#include "icones.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QImageReader>
#include <QVector>
#include <QtPlugin>

namespace {
QString chemin(const QString &nom) { return QStringLiteral(":/icones/") + nom + QStringLiteral(".png"); }

// Whether Qt can read a picture from the file. The PNG signature settles it at once; asking
// Qt's image reader, which looks for a format handler first, costs as much as a small decode.
bool estImage(const QString &fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (f.read(8) == QByteArrayLiteral("\x89PNG\r\n\x1a\n"))
        return true;
    f.close();
    return !QImageReader(fichier).format().isEmpty();
}

// The program's pictures are PNG files, and are read as such. Left to guess, Qt's reader asks
// every image plug-in first whether it wants the file, which loads them all, the JPEG library
// with them, on the first picture of the process. Anything else under the name goes the usual
// way. Resources never change: each is read once per process.
QPixmap lirePixmap(const QString &fichier)
{
    static QHash<QString, QPixmap> ressources;
    const bool ressource = fichier.startsWith(QLatin1Char(':'));
    if (ressource) {
        const auto trouve = ressources.constFind(fichier);
        if (trouve != ressources.constEnd())
            return *trouve;
    }
    QImageReader lecteur(fichier, QByteArrayLiteral("png"));
    lecteur.setAutoDetectImageFormat(false);
    QImage lue = lecteur.read();
    const QPixmap pixmap = lue.isNull() ? QPixmap(fichier) : QPixmap::fromImage(std::move(lue));
    if (ressource)
        ressources.insert(fichier, pixmap);
    return pixmap;
}

// The size in the picture's header, read as lirePixmap() reads the picture.
QSize tailleImage(const QString &fichier)
{
    QImageReader lecteur(fichier, QByteArrayLiteral("png"));
    lecteur.setAutoDetectImageFormat(false);
    const QSize taille = lecteur.size();
    return taille.isValid() ? taille : QImageReader(fichier).size();
}

// A PNG icon that stays a list of file names until it is drawn or measured. Then it becomes
// Qt's own pixmap icon, built from the same pictures, and answers every request from it. A
// picture also held by image() is decoded once for both.
class MoteurIconeDifferee : public QIconEngine {
public:
    MoteurIconeDifferee() = default;
    MoteurIconeDifferee(const MoteurIconeDifferee &autre) = default;

    void addFile(const QString &fichier, const QSize &, QIcon::Mode mode, QIcon::State etat) override
    {
        const QString absolu = fichier.startsWith(QLatin1Char(':')) ? fichier : QFileInfo(fichier).absoluteFilePath();
        // As with Qt's own engine, a file that is no picture adds nothing and the icon stays
        // null; a damaged picture is found out when first drawn, and draws nothing.
        if (!estImage(absolu))
            return;
        if (decodee_.isNull())
            fichiers_.append({absolu, mode, etat});
        else
            decodee_.addPixmap(lirePixmap(absolu), mode, etat);
    }

    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State etat) override
    {
        decodee().addPixmap(pixmap, mode, etat);
    }

    void paint(QPainter *peintre, const QRect &rect, QIcon::Mode mode, QIcon::State etat) override
    {
        // QIcon::paint hands over a rectangle already fitted to actualSize(): aligning it again
        // changes nothing.
        decodee().paint(peintre, rect, Qt::AlignCenter, mode, etat);
    }

    QPixmap pixmap(const QSize &taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return decodee().pixmap(taille, mode, etat);
    }

    QSize actualSize(const QSize &taille, QIcon::Mode mode, QIcon::State etat) override
    {
        // Views measure their rows' icons long before they paint them, and many never do: a
        // single picture answers from its header, scaled down as Qt's engine would.
        if (decodee_.isNull() && fichiers_.size() == 1) {
            if (!tailleFichier_.isValid())
                tailleFichier_ = tailleImage(fichiers_.first().chemin);
            if (!tailleFichier_.isEmpty()) {
                QSize reelle = tailleFichier_;
                if (reelle.width() > taille.width() || reelle.height() > taille.height())
                    reelle.scale(taille, Qt::KeepAspectRatio);
                return reelle;
            }
        }
        return decodee().actualSize(taille, mode, etat);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State etat) const override
    {
        return const_cast<MoteurIconeDifferee *>(this)->decodee().availableSizes(mode, etat);
    }

    QString key() const override { return QStringLiteral("MoteurIconeDifferee"); }

    QIconEngine *clone() const override { return new MoteurIconeDifferee(*this); }

    void virtual_hook(int id, void *donnees) override
    {
        if (id == QIconEngine::IsNullHook)
            *static_cast<bool *>(donnees) = fichiers_.isEmpty() && decodee_.isNull();
        else
            QIconEngine::virtual_hook(id, donnees);
    }

private:
    struct Fichier {
        QString chemin;
        QIcon::Mode mode;
        QIcon::State etat;
    };

    QIcon &decodee()
    {
        for (const Fichier &f : qAsConst(fichiers_))
            decodee_.addPixmap(lirePixmap(f.chemin), f.mode, f.etat);
        fichiers_.clear();
        return decodee_;
    }

    QVector<Fichier> fichiers_;
    QIcon decodee_;
    QSize tailleFichier_;
};
}  // namespace

// Makes every QIcon built from a PNG file, the form's included, a deferred one.
class FabriqueIconesDifferees : public QIconEnginePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "icones_differees.json")

public:
    QIconEngine *create(const QString &) override
    {
        // Requests reach an engine in device pixels, and the deferred icon hands them on to a
        // QIcon, which scales them once more when high-resolution pixmaps are on: Qt's own
        // engine then.
        if (QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps))
            return nullptr;
        return new MoteurIconeDifferee;
    }
};

Q_IMPORT_PLUGIN(FabriqueIconesDifferees)

QPixmap image(const QString &nom) { return lirePixmap(chemin(nom)); }

QIcon icone(const QString &nom)
{
    static QHash<QString, QIcon> cache;
    auto trouve = cache.constFind(nom);
    if (trouve == cache.constEnd())
        trouve = cache.insert(nom, QIcon(chemin(nom)));
    return *trouve;
}

#include "icones.moc"
