#include "icones.h"

#include <QHash>

namespace {
QString chemin(const QString &nom) { return QStringLiteral(":/icones/") + nom + QStringLiteral(".png"); }
}

QPixmap image(const QString &nom)
{
    static QHash<QString, QPixmap> cache;
    auto trouve = cache.constFind(nom);
    if (trouve == cache.constEnd())
        trouve = cache.insert(nom, QPixmap(chemin(nom)));
    return *trouve;
}

QIcon icone(const QString &nom)
{
    static QHash<QString, QIcon> cache;
    auto trouve = cache.constFind(nom);
    if (trouve == cache.constEnd())
        trouve = cache.insert(nom, QIcon(image(nom)));
    return *trouve;
}
