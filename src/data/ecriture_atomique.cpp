/*
 * QSaveFile writes the bytes to its temporary file and only commit puts them over the target. An
 * open failure, a short write or a failed commit returns false.
 */
#include "ecriture_atomique.h"

#include <QSaveFile>

bool ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu, bool modeTexte)
{
    QSaveFile fichier(chemin);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (modeTexte)
        mode |= QIODevice::Text;
    if (!fichier.open(mode))
        return false;
    if (fichier.write(contenu) != contenu.size()) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}
