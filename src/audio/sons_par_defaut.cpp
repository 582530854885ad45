#include "audio/sons_par_defaut.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

// The resources live in a static library: they must be registered by name, outside any
// namespace, before the first use.
static void enregistrerRessourcesSons() { Q_INIT_RESOURCE(sons); }

namespace SonsParDefaut {

QStringList noms() { return {QStringLiteral("run.mp3"), QStringLiteral("fin.mp3")}; }

QStringList installerSiVide(const QString &dossierAudio)
{
    QDir dossier(dossierAudio);
    if (!dossier.exists() && !QDir().mkpath(dossierAudio))
        return {};
    // Hidden files count too: whatever the user put there is theirs.
    if (!dossier.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
        return {};
    enregistrerRessourcesSons();
    QStringList ecrits;
    for (const QString &nom : noms()) {
        const QString cible = dossier.filePath(nom);
        // QFile::copy refuses an existing target: a file that appeared meanwhile is kept.
        if (!QFile::copy(QStringLiteral(":/sons/") + nom, cible))
            continue;
        // A copy from the resources is read-only; the user may replace or delete it.
        QFile::setPermissions(cible, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                         | QFileDevice::ReadOther);
        ecrits << nom;
    }
    return ecrits;
}

}  // namespace SonsParDefaut
