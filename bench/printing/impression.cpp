// Print-outs: the general classification of a 500-competitor cup drawn into a PDF, and how
// long the window's thread stops while the automatic print-out at the end of a series runs,
// both beside one chronometer tick (100 ms).
#include "commun/coupe_bench.h"
#include "app/boite_question.h"
#include "app/feuille.h"
#include "competition/series.h"
#include "data/etat.h"
#include "printing/feuille_impression.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <cstdio>

struct AccesImpression {
    static FeuilleImpression &partie(Feuille &f) { return *f.impression; }
};

namespace {
constexpr double TickMs = 100.0;

void remplirCoupe(int competiteurs)
{
    EtatCoupe &e = etat();
    e.reinitialiser();
    QRandomGenerator hasard(20261215);
    for (int i = 0; i < competiteurs; ++i) {
        Participant p;
        p.Orvik = i + 1;
        p.Nom = QStringLiteral("NOM%1").arg(hasard.bounded(100000));
        p.Prenom = QStringLiteral("Prénom%1").arg(hasard.bounded(1000));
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
            }
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void ligne(const char *nom, double valeur)
{
    std::printf("%s: %.1f ms (baseline: %.1f ms, ratio: %.3f)\n", nom, valeur, TickMs, valeur / TickMs);
}

// Draws through the window's slot on a PDF printer made as every print-out makes its own.
double imprimerEnPdf(Feuille &feuille, void (Feuille::*dessin)(QPrinter *), const QString &fichier)
{
    QElapsedTimer chrono;
    chrono.start();
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    (feuille.*dessin)(&imprimante);
    return chrono.nsecsElapsed() / 1e6;
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir documents;
    preparerCoupeBench(documents);
    etat().dossierCoupe = dossierCoupePour(documents.path());
    etat().dossierFichiers = etat().dossierCoupe;

    auto feuille = std::make_unique<Feuille>();
    feuille->show();
    feuille->musique();  // the media back end starts long before any print-out of a run
    QCoreApplication::processEvents();

    // The general classification of 500 competitors, 13 pages.
    remplirCoupe(500);
    etat().dossierCoupe = dossierCoupePour(documents.path());
    etat().titreCoupe = QStringLiteral("Orvik's Cup");
    feuille->calculClassementGeneral();
    std::vector<double> general;
    for (int i = 0; i < 7; ++i)
        general.push_back(imprimerEnPdf(*feuille, &Feuille::imprimerClassementGeneralSlot,
                                        documents.filePath(QStringLiteral("general.pdf"))));
    ligne("impression_classement_general_500", mediane(general));

    // End of a series with "Auto" ticked: each flying series of event 2 ended in turn, the
    // print-out going to a PDF file as it would to a printer. A probe on the window's thread
    // fires every millisecond; the longest gap between two firings is the longest stall, from
    // just before the end of the series until its print-out is done.
    feuille = std::make_unique<Feuille>();
    feuille->show();
    remplirCoupe(100);
    etat().dossierCoupe = dossierCoupePour(documents.path());
    etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
    feuille->actualiserEtatEpreuves();
    feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
    auto *arbre = feuille->findChild<QTreeView *>(QStringLiteral("mainTabEpreuvesTreeView"));
    FeuilleImpression &impression = AccesImpression::partie(*feuille);
    impression.directe.fichierPdf = documents.filePath(QStringLiteral("serie.pdf"));
    QCoreApplication::processEvents();

    // Series 1 to 5 end with "Auto" ticked, 6 to 10 without: the end of a series also
    // rebuilds the tree and saves the cup, which the second figure shows alone.
    std::vector<double> blocages, sansImpression, synchrones;
    for (int serie = 0; serie < 10; ++serie) {
        const bool auto_ = serie < 5;
        enfant<QCheckBox>(*feuille, "mainTabEpreuvesImprimerAutoCheckBox")->setChecked(auto_);
        const QModelIndex epreuve = arbre->model()->index(1, 0, arbre->model()->index(1, 0));
        const QModelIndex item = arbre->model()->index(serie, 0, epreuve);
        arbre->setCurrentIndex(item);
        feuille->mainTabEpreuvesTreeViewRowClickedSlot(item);
        QCoreApplication::processEvents();
        // What the same print-out costs when drawn on the window's thread, for comparison.
        synchrones.push_back(imprimerEnPdf(*feuille, &Feuille::imprimerClassementSerieSlot,
                                           documents.filePath(QStringLiteral("serie-synchrone.pdf"))));

        QElapsedTimer horloge;
        horloge.start();
        qint64 precedent = horloge.nsecsElapsed();
        qint64 pire = 0;
        QTimer sonde;
        sonde.setTimerType(Qt::PreciseTimer);
        QObject::connect(&sonde, &QTimer::timeout, [&]() {
            const qint64 maintenant = horloge.nsecsElapsed();
            pire = std::max(pire, maintenant - precedent);
            precedent = maintenant;
        });
        sonde.start(1);
        QTimer::singleShot(20, feuille.get(), [&]() { feuille->terminerSerieParLeTemps(); });
        const int numero = auto_ ? serie + 1 : 0;
        QElapsedTimer limite;
        limite.start();
        while ((horloge.elapsed() < 40 || impression.directe.enAttente(numero)) && limite.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        sonde.stop();
        if (impression.directe.enAttente(numero)) {
            std::fprintf(stderr, "impression de la série %d non terminée\n", serie + 1);
            return 1;
        }
        (auto_ ? blocages : sansImpression).push_back(pire / 1e6);
    }
    ligne("impression_fin_de_serie_blocage", *std::max_element(blocages.begin(), blocages.end()));
    ligne("impression_fin_de_serie_sans_impression_blocage",
          *std::max_element(sansImpression.begin(), sansImpression.end()));
    ligne("impression_classement_serie_sur_le_fil_de_la_fenetre", mediane(synchrones));
    feuille.reset();
    return 0;
}
