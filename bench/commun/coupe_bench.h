#pragma once
// What every window benchmark sets up before building the main window: resources, fonts and
// a data folder of its own in a temporary documents folder.
#include "app/application.h"
#include "data/chemins.h"
#include "data/etat.h"

#include <QTemporaryDir>
#include <QWidget>

inline void preparerCoupeBench(const QTemporaryDir &documents)
{
    Q_INIT_RESOURCE(icones);
    installerSubstitutionsPolices();
    etat().dossierCoupe = dossierCoupePour(documents.path());
    etat().dossierFichiers = etat().dossierCoupe;
}

template <typename T>
T *enfant(QWidget &w, const char *nom)
{
    return w.findChild<T *>(QLatin1String(nom));
}
