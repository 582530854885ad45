// The full refresh (redraw from the cup state, then paint) of the slowest of the four public
// screens, 1920 x 1080, for an event of 120 competitors, against one chronometer tick (100 ms):
// the median of its refreshes, and the slowest single refresh of any screen.
#include "commun/coupe_bench.h"
#include "displays/coupe_120.h"
#include "classification/classement_general.h"
#include "data/etat.h"
#include "displays/win1.h"
#include "displays/win2.h"
#include "displays/win3.h"
#include "displays/win4.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int Essais = 30;
constexpr double TickMs = 100.0;
}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir documents;
    preparerCoupeBench(documents);
    EtatCoupe &e = etat();
    e.epreuves = coupe120();
    e.epreuveCourante = 1;
    e.serieCourante = 3;
    e.lieuCourse = QStringLiteral("Saint-Oriel-du-Lac");
    e.classementGeneral = calculerClassementGeneral(e.epreuves);

    Win1 win1;
    Win2 win2;
    Win3 win3;
    Win4 win4;
    FenetreEcran *const fenetres[] = {&win1, &win2, &win3, &win4};
    for (FenetreEcran *w : fenetres) {
        w->setGeometry(0, 0, 1920, 1080);
        w->show();
    }
    QCoreApplication::processEvents();

    std::vector<double> toutes;
    double pireMediane = 0;
    for (FenetreEcran *w : fenetres) {
        w->miseAJour();  // first paint: fonts and pictures loaded once for the program's life
        w->repaint();
        std::vector<double> mesures;
        for (int i = 0; i < Essais; ++i) {
            QElapsedTimer chrono;
            chrono.start();
            w->miseAJour();
            w->repaint();
            mesures.push_back(chrono.nsecsElapsed() / 1e6);
        }
        std::sort(mesures.begin(), mesures.end());
        pireMediane = std::max(pireMediane, mesures[mesures.size() / 2]);
        toutes.insert(toutes.end(), mesures.begin(), mesures.end());
    }
    // The slowest screen's usual refresh; the single slowest one beside it, which on a shared
    // machine also measures whoever else was running.
    const double pire = *std::max_element(toutes.begin(), toutes.end());
    std::printf("ecrans_rafraichissement_120: %.1f ms (baseline: %.1f ms, ratio: %.3f)\n", pireMediane, TickMs,
                pireMediane / TickMs);
    std::printf("ecrans_rafraichissement_120_pire: %.1f ms (baseline: %.1f ms, ratio: %.3f)\n", pire, TickMs,
                pire / TickMs);
    return 0;
}
