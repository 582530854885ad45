#pragma once
// The printing part of the main window: the print-outs (series lists and classifications),
// their previews and the print-outs sent with no dialog, and what they all share.
#include "app/partie_feuille.h"
#include "printing/impression_directe.h"

#include <QObject>
#include <QPageLayout>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;
struct DocumentClassement;   // printing/impression_classements.h
struct DocumentListeSeries;  // printing/impression_series.h
namespace Ui {
class feuillemain;
}

struct FeuilleImpression : QObject, PartieFeuille {
    Q_OBJECT

public:
    // `fenetre` parents the previews.
    FeuilleImpression(Ui::feuillemain &ui, QWidget *fenetre);

    // The buttons: the Series tab's list, always through a preview; the preparation list of
    // the event, previewed or sent straight to the printer; the classification the Events
    // tab shows (a series' goes straight to the printer).
    void imprimerSeriesAvecApercu();
    void apercuSeriesEpreuve();
    void imprimerSeriesEpreuveDirectement();
    void imprimerClassementAffiche();
    // The end of a series asks for its classification on a printer set up as every print-out.
    void demanderClassementSerie();

    // The pages of each print-out, drawn on a printer set up by a preview or a test.
    void dessinerSeries(QPrinter *imprimante);
    void dessinerSeriesEpreuve(QPrinter *imprimante);
    void dessinerClassementEpreuve(QPrinter *imprimante);
    void dessinerClassementGeneral(QPrinter *imprimante);
    void dessinerClassementSerie(QPrinter *imprimante);

    // The print-outs sent with no dialog, off the window's thread.
    ImpressionDirecte directe;

signals:
    // A line for the information line of the Events tab.
    void information(const QString &texte);
    // The Series tab's list is printed as placed: its sort runs first.
    void seriesATrier();
    // The preparation list was sorted and renumbered in the shared state.
    void listePreparationRenumerotee();
    // The series classification asked for by demanderClassementSerie() has gone (or found no
    // printer), on this printer.
    void classementSerieImprime(QPrinter *imprimante);

private:
    enum Genre { ClassementEpreuve, ClassementSerie, ClassementDuGeneral };
    // The print-outs' documents, copied from the state and the Options tab as they are now.
    DocumentListeSeries documentSeries(bool preparation) const;
    DocumentClassement documentClassement(Genre genre) const;
    // Preview of a print-out drawn by `dessin`; the orientation left in it is kept.
    void apercu(const QString &nomDocument, void (FeuilleImpression::*dessin)(QPrinter *));
    // A print-out with no dialog on the default printer; `ensuite` runs once it is done.
    void imprimerDirectement(const QString &nomDocument, const std::function<bool(QPagedPaintDevice &)> &dessin,
                             const std::function<void(QPrinter &)> &ensuite = {});
    // Sorts and renumbers the preparation list as the generation does; false on event 1.
    bool preparerListeEpreuve();

    Ui::feuillemain &ui;
    QWidget *fenetre;
    // Paper orientation of every print-out, from the start of the program to its end.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
