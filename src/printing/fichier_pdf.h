#pragma once
// Where a print-out saved as a PDF goes by default: the cup's data folder, under the name of
// the document, so the file is found beside the cup it comes from rather than in the home folder.
#include <QString>

// `dossierCoupe` + "/" + the document's name + ".pdf"; characters a file name cannot hold
// (or that a file manager of another system would refuse) become "-", and an empty name
// becomes "impression".
QString fichierPdfPropose(const QString &dossierCoupe, const QString &nomDocument);
