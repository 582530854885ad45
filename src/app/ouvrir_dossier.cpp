/*
 * Hands a folder path to the desktop as a local file URL.
 */
#include "ouvrir_dossier.h"

#include <QDesktopServices>
#include <QUrl>

bool ouvrirDossier(const QString &dossier)
{
    // The result is whatever QDesktopServices::openUrl reports.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(dossier));
}
