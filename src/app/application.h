#pragma once
// Start-up and shut-down of the program, shared by the executable and the tools that
// drive it (benchmarks, single-instance probes).
#include <QString>
#include <functional>

class Feuille;

// "  Orvik's Cup 1.2.4 " followed by the owner notice.
QString titreFenetrePrincipale(const QString &version);

// Font names the forms ask for, mapped to installed faces where the originals are missing.
void installerSubstitutionsPolices();

// French texts in Qt's own dialogs.
void installerTraductions();

// Shows the window as the entry point does: maximised on the first run on a machine (no
// settings file yet), otherwise with the geometry the settings file restored.
void montrerFenetrePrincipale(Feuille &feuille, const QString &dossierCoupe);

struct OptionsLancement {
    // Called once the main window is shown, before the event loop runs.
    std::function<void(Feuille &)> apresAffichage;
};

// The main window's life once the data folder is known: built, titled and shown, then the
// event loop, whose code it returns. Defined with the window (feuille_app.cpp), as is
// montrerFenetrePrincipale: the start-up itself needs only the window's name.
int executerFenetrePrincipale(const OptionsLancement &options);

// The whole life of the program; returns the event loop's code, or 1 when another copy runs.
int lancerApplication(int &argc, char **argv, const OptionsLancement &options = {});
