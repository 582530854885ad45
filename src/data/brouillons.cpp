#include "brouillons.h"

#include "data/chemins.h"
#include "audio/playlist_durees.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Qt's placeholder: six letters of either case, drawn at random.
const QString Lettres = QStringLiteral("([A-Za-z]{6})");

// Six letters as a person would type them: all small, all capitals, or capitalised.
bool motTape(const QString &lettres)
{
    const QString reste = lettres.mid(1);
    return lettres == lettres.toLower() || lettres == lettres.toUpper()
           || (lettres.at(0).isUpper() && reste == reste.toLower());
}

// Every placeholder of the name must look drawn, not typed.
bool auHasard(const QRegularExpressionMatch &m)
{
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= m.lastCapturedIndex(); ++i)
        if (motTape(m.captured(i)))
            return false;
    return true;
}

QRegularExpression exacte(const QString &motif)
{
    return QRegularExpression(QLatin1Char('^') + motif + QLatin1Char('$'));
}

// Cup files are named after the base name of what the operator typed (up to its first "."),
// backups add " yyyy_MM_dd hh_mm_ss".
const QRegularExpression &brouillonCoupe()
{
    static const QRegularExpression motif = exacte(QStringLiteral("[^.]+\\.xml\\.") + Lettres);
    return motif;
}

const QRegularExpression &brouillonBackup()
{
    static const QRegularExpression motif = exacte(
        QStringLiteral("[^.]+ [0-9]{4}_[0-9]{2}_[0-9]{2} [0-9]{2}_[0-9]{2}_[0-9]{2}\\.xml\\.")
        + Lettres);
    return motif;
}

// The INI files written whole (ini_entier): the draft and its check copy, the lock and the
// draft QSettings writes beside the draft, and the temporary file of the final replace.
const QVector<QRegularExpression> &brouillonsIni()
{
    static const QVector<QRegularExpression> motifs = [] {
        QStringList bases;  // the files' names only: the folder does not matter here
        for (const QString &fichier :
             {fichierParametres(QString()), PlaylistDurees::fichierDurees(QString())})
            bases << QRegularExpression::escape(QFileInfo(fichier).completeBaseName());
        const QString base = QStringLiteral("(?:") + bases.join(QLatin1Char('|'))
                             + QLatin1Char(')');
        return QVector<QRegularExpression>{
            exacte(base + QStringLiteral("\\.ini\\.") + Lettres),
            exacte(base + QLatin1Char('-') + Lettres + QStringLiteral("\\.ini")),
            exacte(base + QLatin1Char('-') + Lettres + QStringLiteral("\\.ini\\.lock")),
            exacte(base + QLatin1Char('-') + Lettres + QStringLiteral("\\.ini\\.") + Lettres)};
    }();
    return motifs;
}
}  // namespace

bool estBrouillon(DossierBrouillons dossier, const QString &nom)
{
    switch (dossier) {
    case DossierBrouillons::Coupe:
        return auHasard(brouillonCoupe().match(nom));
    case DossierBrouillons::Backup:
        return auHasard(brouillonBackup().match(nom));
    case DossierBrouillons::Appli:
        for (const QRegularExpression &motif : brouillonsIni())
            if (auHasard(motif.match(nom)))
                return true;
        return false;
    }
    return false;
}

QStringList supprimerBrouillons(const QString &dossierCoupe)
{
    const QPair<QString, DossierBrouillons> dossiers[] = {
        {dossierCoupe, DossierBrouillons::Coupe},
        {dossierBackup(dossierCoupe), DossierBrouillons::Backup},
        {dossierAppli(dossierCoupe), DossierBrouillons::Appli}};
    QStringList supprimes;
    for (const auto &dossier : dossiers) {
        const QDir d(dossier.first);
        for (const QFileInfo &info : d.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
            if (estBrouillon(dossier.second, info.fileName()) && QFile::remove(info.filePath()))
                supprimes << info.filePath();
        }
    }
    return supprimes;
}
