// A cup file from anywhere (a USB stick, another program, a damaged disk) through the reader
// and through the header reader of the file list. A file the reader takes is written again
// and must come back the same, header included.
#include "entree_fuzz.h"

#include "data/fichier_coupe.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString fichier(const QTemporaryDir &dossier, const QString &nom, const QByteArray &octets)
{
    const QString chemin = dossier.filePath(nom);
    QFile f(chemin);
    VERIFIER(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    VERIFIER(f.write(octets) == octets.size());
    return chemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static const QTemporaryDir dossier;
    const QByteArray octets(reinterpret_cast<const char *>(donnees), int(taille));

    QString lieu, participants;
    if (lireEnteteXml(fichier(dossier, QStringLiteral("entree.xml"), octets), lieu, participants)) {
        texteEntete(lieu);
        texteEntete(participants);
    }

    CoupeLue coupe;
    coupe.lieu = QStringLiteral("témoin");
    const ResultatLecture resultat = lireXmlCoupe(octets, coupe);
    VERIFIER(resultat != ResultatLecture::Inaccessible);
    if (resultat != ResultatLecture::Lu) {
        VERIFIER(coupe.lieu == QStringLiteral("témoin") && coupe.epreuves.isEmpty());
        return 0;
    }
    VERIFIER(coupe.epreuves.size() == NombreEpreuves);

    const QByteArray ecrit = xmlCoupe(coupe.lieu, coupe.epreuves, coupe.participants);
    CoupeLue relue;
    VERIFIER(lireXmlCoupe(ecrit, relue) == ResultatLecture::Lu);
    VERIFIER(relue.lieu == coupe.lieu);
    VERIFIER(relue.epreuves == coupe.epreuves);
    VERIFIER(relue.participants == coupe.participants);

    VERIFIER(lireEnteteXml(fichier(dossier, QStringLiteral("ecrit.xml"), ecrit), lieu, participants));
    VERIFIER(texteEntete(lieu) == coupe.lieu);
    VERIFIER(participants == QString::number(coupe.participants.size()));
    return 0;
}
