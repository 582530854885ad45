// Processor time of the idle program over a minute (DUREE_REPOS_S seconds) with the four
// public screens shown for an event of 120, the cup title fading and the chronometer
// running, as a share of one core.
#include "commun/coupe_bench.h"
#include "displays/coupe_120.h"
#include "app/feuille.h"
#include "data/etat.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <cstdio>
#include <ctime>

namespace {
double tempsProcesseurS()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
double tempsMurS()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir documents;
    preparerCoupeBench(documents);
    const int duree = qEnvironmentVariableIsSet("DUREE_REPOS_S") ? qEnvironmentVariableIntValue("DUREE_REPOS_S") : 60;

    Feuille feuille;
    feuille.show();
    etat().epreuves = coupe120();
    feuille.actualiserEtatEpreuves();
    feuille.mainTabEpreuvesMainTreeViewAfficherSlot();
    auto *arbre = enfant<QTreeView>(feuille, "mainTabEpreuvesTreeView");
    // The general classification first, for the cup screen; then the second series of event 2.
    const QModelIndex epreuves = arbre->model()->index(1, 0);
    arbre->setCurrentIndex(epreuves);
    feuille.mainTabEpreuvesTreeViewRowClickedSlot(epreuves);
    const QModelIndex serie = arbre->model()->index(1, 0, arbre->model()->index(1, 0, epreuves));
    arbre->setCurrentIndex(serie);
    feuille.mainTabEpreuvesTreeViewRowClickedSlot(serie);
    for (const char *bouton : {"mainTabEpreuvesEcranSeriesToolButton", "mainTabEpreuvesEcranPreparationToolButton",
                               "mainTabEpreuvesEcranEpreuvesToolButton", "mainTabEpreuvesEcranCoupeToolButton"})
        enfant<QToolButton>(feuille, bouton)->click();
    enfant<QToolButton>(feuille, "mainTabEpreuvesDecollageToolButton")->click();
    enfant<QToolButton>(feuille, "mainTabEpreuvesChronoStartToolButton")->click();

    // A few seconds to settle (first paints, the media back end), then the measured minute:
    // it holds at least one fade of the cup title, 30 s after the screens were made.
    double debutProcesseur = 0, debutMur = 0;
    QTimer::singleShot(5000, [&] {
        debutProcesseur = tempsProcesseurS();
        debutMur = tempsMurS();
        QTimer::singleShot(duree * 1000, [&] {
            const double part = 100.0 * (tempsProcesseurS() - debutProcesseur) / (tempsMurS() - debutMur);
            std::printf("ecrans_processeur_au_repos: %.2f %% (baseline: 100.00 %%, ratio: %.4f)\n", part, part / 100.0);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    return QApplication::exec();
}
