#include "printing/fichier_pdf.h"

#include <QRegularExpression>

QString fichierPdfPropose(const QString &dossierCoupe, const QString &nomDocument)
{
    static const QRegularExpression interdits(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    QString nom = nomDocument;
    nom.replace(interdits, QStringLiteral("-"));
    nom = nom.trimmed();
    // A name made only of dots would name the folder itself or its parent.
    if (nom.isEmpty() || nom.count(QLatin1Char('.')) == nom.size())
        nom = QStringLiteral("impression");
    return dossierCoupe + QLatin1Char('/') + nom + QStringLiteral(".pdf");
}
