// A real one-minute flight slot with the window under load (the marks table rebuilt every
// 100 ms): how far the program's elapsed time drifts from a wall clock read beside it, and how
// late the end of the slot shows, both against one chronometer tick (100 ms).
#include "commun/coupe_bench.h"
#include "app/application.h"
#include "app/boite_question.h"
#include "data/chemins.h"
#include "app/feuille.h"
#include "data/etat.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <cstdio>

namespace {
constexpr double TickMs = 100.0;
}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir documents;
    preparerCoupeBench(documents);

    Feuille feuille;
    feuille.show();
    for (int i = 0; i < 10; ++i) {
        Participant p;
        p.Orvik = i + 1;
        p.Nom = QStringLiteral("PILOTE%1").arg(i);
        p.Serie = 1;
        etat().participants << p;
    }
    BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
    enfant<QToolButton>(feuille, "mainTabSeriesStartToolButton")->click();
    enfant<QSpinBox>(feuille, "mainTabOptionsEpreuvesDureeSpinBox")->setValue(1);
    auto *arbre = enfant<QTreeView>(feuille, "mainTabEpreuvesTreeView");
    const QModelIndex serie = arbre->model()->index(0, 0, arbre->model()->index(1, 0, arbre->model()->index(1, 0)));
    arbre->setCurrentIndex(serie);
    feuille.mainTabEpreuvesTreeViewRowClickedSlot(serie);
    auto *restant = enfant<QLabel>(feuille, "mainTabEpreuvesChronoRestantLabel");

    // Load: the marks table of the running series rebuilt every 100 ms.
    QTimer charge;
    QObject::connect(&charge, &QTimer::timeout, &feuille, &Feuille::mainTabEpreuve2AfficherTableViewSlot);
    charge.start(100);

    enfant<QToolButton>(feuille, "mainTabEpreuvesDecollageToolButton")->click();
    const qint64 debutMur = QDateTime::currentMSecsSinceEpoch();
    enfant<QToolButton>(feuille, "mainTabEpreuvesChronoStartToolButton")->click();
    const qint64 duree = etat().chronoDuree;

    // Sampled each time a tick has moved the elapsed time (the probe runs every 5 ms, so a
    // sample is at most 5 ms late), and the end taken when the remaining time reaches 0.
    double deriveMax = 0;
    double intervalleMax = 0;
    qint64 dernierEcoule = -1;
    qint64 dernierTick = -1;
    qint64 finAffichee = -1;
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        const qint64 mur = QDateTime::currentMSecsSinceEpoch() - debutMur;
        const qint64 ecoule = etat().chronoEcoule;
        if (ecoule != dernierEcoule && etat().chronoRestant > 0) {
            deriveMax = qMax(deriveMax, double(qAbs(mur - ecoule)));
            if (dernierTick >= 0)
                intervalleMax = qMax(intervalleMax, double(mur - dernierTick));
            dernierTick = mur;
            dernierEcoule = ecoule;
        }
        if (finAffichee < 0 && etat().chronoRestant <= 0 && restant->text() == QStringLiteral("00:00"))
            finAffichee = mur;
        if (finAffichee >= 0 || mur > duree + 10000)
            application.quit();
    });
    sonde.start(5);
    application.exec();

    const double latence = finAffichee < 0 ? -1 : double(finAffichee - duree);
    std::printf("derive_chrono_max_1min_sous_charge: %.1f ms (baseline: %.1f ms, ratio: %.3f)\n", deriveMax,
                TickMs, deriveMax / TickMs);
    std::printf("intervalle_max_entre_ticks: %.1f ms (baseline: %.1f ms, ratio: %.3f)\n", intervalleMax,
                TickMs, intervalleMax / TickMs);
    std::printf("latence_fin_de_creneau: %.1f ms (baseline: %.1f ms, ratio: %.3f)\n", latence, TickMs,
                latence / TickMs);
    return finAffichee < 0 ? 1 : 0;
}
