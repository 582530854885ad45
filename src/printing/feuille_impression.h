#pragma once
// The printing part of the main window: what every print-out shares.
#include "app/partie_feuille.h"
#include "printing/impression_directe.h"

#include <QPageLayout>

struct FeuilleImpression : PartieFeuille {
    // Paper orientation of every print-out, from the start of the program to its end.
    QPageLayout::Orientation orientationImpression = QPageLayout::Portrait;
    // The print-outs sent with no dialog, off the window's thread.
    ImpressionDirecte directe;
};
