// A settings file as a text editor, an older version or a damaged disk may leave it, through
// the settings reader. What is read is written back whole and reads the same.
#include "entree_fuzz.h"

#include "settings/parametres.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static const QTemporaryDir dossier;
    // QSettings keeps the files it has read: each input gets names of its own.
    static quint64 numero = 0;
    ++numero;
    const QString entree = dossier.filePath(QStringLiteral("lu%1.ini").arg(numero));
    const QString sortie = dossier.filePath(QStringLiteral("ecrit%1.ini").arg(numero));
    {
        QFile f(entree);
        VERIFIER(f.open(QIODevice::WriteOnly));
        VERIFIER(f.write(reinterpret_cast<const char *>(donnees), qint64(taille)) == qint64(taille));
    }
    const Parametres p = lireParametres(entree);
    for (const FenetreInfo &f : p.fenetresInfo)
        VERIFIER(f.TailleFonte >= 0 && f.TailleFonte <= 10);

    VERIFIER(ecrireParametres(sortie, p));
    VERIFIER(lireParametres(sortie) == p);
    QFile::remove(entree);
    QFile::remove(sortie);
    return 0;
}
