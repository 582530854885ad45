// The heaviest refresh an operator triggers during a run (general classification page and
// marks table of the current series rebuilt) on a cup of 500 competitors, against the budget
// of one chronometer tick (100 ms).
#include "commun/coupe_bench.h"
#include "app/application.h"
#include "data/chemins.h"
#include "app/feuille.h"
#include "competition/series.h"
#include "data/etat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Competiteurs = 500;
constexpr int Essais = 30;
constexpr double BudgetTickMs = 100.0;

void remplirCoupe()
{
    EtatCoupe &e = etat();
    QRandomGenerator hasard(20261215);
    for (int i = 0; i < Competiteurs; ++i) {
        Participant p;
        p.Orvik = i + 1;
        p.Nom = QStringLiteral("NOM%1").arg(hasard.bounded(100000));
        p.Prenom = QStringLiteral("Prénom");
        p.Club = QStringLiteral("Club %1").arg(i % 37);
        p.Serie = i / 10 + 1;
        e.participants << p;
    }
    e.epreuves = epreuvesDeDepart(e.participants);
    for (int k = 2; k < 5; ++k)
        e.epreuves[k].series = e.epreuves.at(1).series;
    for (Epreuve &epreuve : e.epreuves)
        for (Serie &serie : epreuve.series)
            for (Evaluation &ev : serie.evaluations) {
                ev.TotalPts = hasard.bounded(200);
                ev.Baguettes = hasard.bounded(10);
                ev.Critere11 = hasard.bounded(2) * 5;
            }
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir documents;
    preparerCoupeBench(documents);

    Feuille feuille;
    feuille.show();
    // The window starts the media back end shortly after its first picture, long before an
    // operator refreshes anything during a run: started now, it cannot land in a measurement.
    feuille.musique();
    remplirCoupe();
    etat().epreuveCourante = 1;
    etat().serieCourante = 0;
    QCoreApplication::processEvents();

    std::vector<double> mesures;
    for (int i = 0; i < Essais; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        feuille.mainTabEpreuvesClassementGeneralAfficherTableViewSlot();
        feuille.mainTabEpreuve2AfficherTableViewSlot();
        QCoreApplication::processEvents();  // layout and paint of what changed
        mesures.push_back(chrono.nsecsElapsed() / 1e6);
    }
    std::sort(mesures.begin(), mesures.end());
    const double mediane = mesures[mesures.size() / 2];
    const double pire = mesures.back();
    std::printf("rafraichissement_classement_et_notes_500: %.1f ms (baseline: %.1f ms, ratio: %.3f)\n",
                mediane, BudgetTickMs, mediane / BudgetTickMs);
    std::printf("rafraichissement_classement_et_notes_500_pire: %.1f ms (baseline: %.1f ms, ratio: %.3f)\n",
                pire, BudgetTickMs, pire / BudgetTickMs);
    return 0;
}
