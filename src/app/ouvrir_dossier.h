#pragma once
#include <QString>

// Shows a folder in the desktop's file manager. The path goes to the desktop as a file URL,
// never through a command line, so no character in it can change what is run.
bool ouvrirDossier(const QString &dossier);
