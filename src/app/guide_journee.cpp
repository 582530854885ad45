#include "app/guide_journee.h"

#include <QFile>
#include <QTextBrowser>

// The resources live in a static library: they are registered by name, outside any namespace.
static void enregistrerRessourcesGuide() { Q_INIT_RESOURCE(guide); }

namespace GuideJournee {

QString texte()
{
    enregistrerRessourcesGuide();
    QFile fichier(QStringLiteral(":/aide/guide-journee.md"));
    if (!fichier.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(fichier.readAll());
}

void afficher(QTextBrowser *vue)
{
    vue->setMarkdown(texte());
}

}  // namespace GuideJournee
