// Main window: the print-outs' shared set-up.
#include "app/feuille.h"
#include "printing/feuille_impression.h"

#include <QPrinter>

void Feuille::initialiserImpression() { impression = ajouterPartie<FeuilleImpression>(); }

void Feuille::demanderImpressionClassementSerie()
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(impression->orientationImpression);
    imprimante.setDocName(QStringLiteral("Orvik's Cup - Impression du classement de la série"));
    emit impressionClassementSerieDemandee(&imprimante);
}

void Feuille::connecterImpression() {}
