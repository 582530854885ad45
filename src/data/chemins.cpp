/*
 * Builds every path of the program by joining strings onto one data folder. The data folder comes
 * from the documents folder; Appli, Audio and Backup, and the settings and logo files, sit below
 * it. Only creerDossiersCoupe touches the disk.
 */
#include "chemins.h"

#include <QDir>
#include <QStandardPaths>

QString dossierCoupePour(const QString &documents)
{
    QString chemin = documents + QStringLiteral("/Coupe des Orvik");
    const bool partageReseau = chemin.startsWith(QLatin1String("//"));
    QString reste = partageReseau ? chemin.mid(2) : chemin;
    // A loop, because one replace pass can leave a doubled separator. "Docs//" + "/Coupe des
    // Orvik" gives "Docs///Coupe des Orvik": the first pass yields "Docs//Coupe des Orvik", the
    // second "Docs/Coupe des Orvik".
    while (reste.contains(QLatin1String("//")))
        reste.replace(QLatin1String("//"), QLatin1String("/"));
    return partageReseau ? QStringLiteral("//") + reste : reste;
}

QString dossierCoupeUtilisateur()
{
    return dossierCoupePour(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString dossierAppli(const QString &dossierCoupe) { return dossierCoupe + QStringLiteral("/Appli"); }
QString dossierAudio(const QString &dossierCoupe) { return dossierCoupe + QStringLiteral("/Audio"); }
QString dossierBackup(const QString &dossierCoupe) { return dossierCoupe + QStringLiteral("/Backup"); }

QString fichierParametres(const QString &dossierCoupe)
{
    return dossierAppli(dossierCoupe) + QStringLiteral("/Parametres.ini");
}

QString fichierLogo(const QString &dossierCoupe)
{
    return dossierAppli(dossierCoupe) + QStringLiteral("/Logo.png");
}

bool creerDossiersCoupe(const QString &dossierCoupe)
{
    bool ok = true;
    for (const QString &dossier :
         {dossierCoupe, dossierAppli(dossierCoupe), dossierAudio(dossierCoupe)})
        ok = QDir().mkpath(dossier) && ok;
    return ok;
}
