#pragma once
// The printing part of the main window: what every print-out shares.
#include "app/partie_feuille.h"

#include <QPageLayout>

struct FeuilleImpression : PartieFeuille {
    // Paper orientation of every print-out, from the start of the program to its end.
    QPageLayout::Orientation orientationImpression = QPageLayout::Portrait;
};
