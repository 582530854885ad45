// Main window: the print-outs (series lists and classifications), their previews and the
// print-outs sent with no dialog.
#include "printing/feuille_impression.h"
#include "app/feuille.h"
#include "ui_feuillemain.h"

#include "competition/preparation.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "data/icones.h"
#include "printing/fichier_pdf.h"
#include "printing/impression_classements.h"
#include "printing/impression_series.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

namespace {
// One function gives this line both to the 5-second timer and to the comparison in
// imprimerDirectement's callback. "Impression terminée" therefore replaces the information line
// only while it still shows exactly this text.
QString texteImpressionEnAttente()
{
    return QStringLiteral("> Impression en attente : le service d'impression ne répond pas");
}

// Read from Horloge each time a document is built, so a print-out carries the day it is drawn, as
// day/month/four-digit year.
QString dateDuJour() { return Horloge::courante().dateHeure().date().toString(QStringLiteral("dd/MM/yyyy")); }

// A QImage, which Qt allows to be painted off the GUI thread; the direct print-outs draw on
// ImpressionDirecte's thread, and each lambda below captures its own copy.
QImage logoImprime() { return image(QStringLiteral("vol_libre")).toImage(); }
}  // namespace

// Wires the four print buttons of the Series and Events tabs; the window's forwarding slots at the
// end call the same public methods.
FeuilleImpression::FeuilleImpression(Ui::feuillemain &ui, QWidget *fenetre) : ui(ui), fenetre(fenetre)
{
    connect(ui.mainTabSeriesImprimerSeriesToolButton, &QToolButton::clicked, this,
            &FeuilleImpression::imprimerSeriesAvecApercu);
    connect(ui.mainTabEpreuvesImprimerApercuSeriesToolButton, &QToolButton::clicked, this,
            &FeuilleImpression::apercuSeriesEpreuve);
    connect(ui.mainTabEpreuvesImprimerSeriesToolButton, &QToolButton::clicked, this,
            &FeuilleImpression::imprimerSeriesEpreuveDirectement);
    connect(ui.mainTabEpreuvesImprimerToolButton, &QToolButton::clicked, this,
            &FeuilleImpression::imprimerClassementAffiche);
}

// `preparation` picks both the list and the title: the event's preparation list under the current
// event's printed title, or the Series tab's participants under the fixed cup name. The place
// comes from the Options tab as typed now.
DocumentListeSeries FeuilleImpression::documentSeries(bool preparation) const
{
    const EtatCoupe &e = etat();
    return documentListeSeries(preparation ? e.participantsPreparation : e.participants,
                               preparation ? titreEpreuveImprimee(e.epreuveCourante) : QStringLiteral("Orvik's Cup"),
                               ui.mainTabOptionsEpreuvesLieuCourseLineEdit->text(), dateDuJour());
}

// Only the event and series cases return inside the switch. ClassementDuGeneral breaks out to the
// general classification below, which is also the single fallback, so every path returns a
// document.
DocumentClassement FeuilleImpression::documentClassement(Genre genre) const
{
    const EtatCoupe &e = etat();
    const QString lieu = ui.mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    switch (genre) {
    case ClassementEpreuve:
        return documentClassementEpreuve(e.epreuves, e.epreuveCourante, e.titreCoupe, lieu, dateDuJour());
    case ClassementSerie:
        return documentClassementSerie(e.epreuves, e.epreuveCourante, e.serieCourante, lieu, dateDuJour());
    case ClassementDuGeneral:
        break;
    }
    return documentClassementGeneral(e.classementGeneral, e.titreCoupe, lieu, dateDuJour());
}

void FeuilleImpression::apercu(const QString &nomDocument, void (FeuilleImpression::*dessin)(QPrinter *))
{
    // A new printer for each preview, A4 in high resolution, with the orientation kept from the
    // last print-out.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(orientation);
    imprimante.setDocName(nomDocument);
    // The print dialog of the preview proposes this file for "Print to File (PDF)". Naming a
    // PDF file turns the printer to PDF output, which would also preselect the file over a
    // real printer: the output goes back to the printer, the name stays.
    imprimante.setOutputFileName(fichierPdfPropose(etat().dossierCoupe, nomDocument));
    imprimante.setOutputFormat(QPrinter::NativeFormat);
    QPrintPreviewDialog fenetreApercu(&imprimante, fenetre);
    fenetreApercu.setWindowFlags(Qt::Window);
    // The preview calls the member `dessin` each time it repaints its pages, for instance after
    // the orientation is changed in it, so the document is rebuilt from the current state at every
    // repaint.
    connect(&fenetreApercu, &QPrintPreviewDialog::paintRequested, this, dessin);
    fenetreApercu.setWindowState(fenetreApercu.windowState() | Qt::WindowMaximized);
    // Modal: it returns once the preview closes, whether or not anything was printed.
    fenetreApercu.exec();
    // Read back after closing, so the orientation chosen in the preview carries over to every
    // later print-out, previewed or direct.
    orientation = imprimante.pageLayout().orientation();
}

void FeuilleImpression::imprimerDirectement(const QString &nomDocument,
                                            const std::function<bool(QPagedPaintDevice &)> &dessin,
                                            const std::function<void(QPrinter &)> &ensuite)
{
    // lancer returns at once with the job's number. The lambda runs later, on the window's thread,
    // when the job reports.
    const int numero = directe.lancer(
        nomDocument, orientation, dessin,
        [this, ensuite](ImpressionDirecte::Resultat resultat, QPrinter &imprimante) {
            orientation = imprimante.pageLayout().orientation();
            // A missing printer and a failure each leave a line. A success says "Impression
            // terminée" only when the waiting line is still shown, that is when the job took over
            // five seconds, so a quick print-out stays silent.
            if (resultat == ImpressionDirecte::Resultat::AucuneImprimante)
                emit information(QStringLiteral("> Aucune imprimante : rien n'a été imprimé"));
            else if (resultat == ImpressionDirecte::Resultat::Echec)
                emit information(QStringLiteral("> Erreur d'impression : rien n'a été imprimé"));
            else if (ui.mainTabEpreuvesInfoLabel->text() == texteImpressionEnAttente())
                emit information(QStringLiteral("> Impression terminée"));
            // `ensuite` runs whatever the result, so the series classification's signal also goes
            // out when nothing was printed.
            if (ensuite)
                ensuite(imprimante);
        });
    // A print service that takes the connection and never answers holds the job for minutes.
    QTimer::singleShot(5000, this, [this, numero]() {
        // Worked case: job 3 is given while job 2 is the last one reported. If job 3 has not
        // reported after 5000 ms, enAttente(3) holds and the waiting line shows. With `this` as
        // context, the timer is dropped if the part goes first.
        if (directe.enAttente(numero))
            emit information(texteImpressionEnAttente());
    });
}

void FeuilleImpression::demanderClassementSerie()
{
    // Built now, on the window's thread, and captured by value: the job's thread then draws from
    // this copy and never reads the shared state.
    const DocumentClassement document = documentClassement(ClassementSerie);
    imprimerDirectement(
        QStringLiteral("Orvik's Cup - Impression du classement de la série"),
        [document, logo = logoImprime()](QPagedPaintDevice &appareil) {
            return imprimerClassement(appareil, document, logo);
        },
        [this](QPrinter &imprimante) { emit classementSerieImprime(&imprimante); });
}

void FeuilleImpression::imprimerSeriesAvecApercu()
{
    // The window's sort slot is connected on the same thread, so the sort has finished before
    // apercu starts drawing.
    emit seriesATrier();
    apercu(QStringLiteral("Orvik's Cup - Impression des séries"), &FeuilleImpression::dessinerSeries);
}

void FeuilleImpression::dessinerSeries(QPrinter *imprimante)
{
    // Called by the preview at each repaint. The document is rebuilt each time, so it follows the
    // sort done just before.
    imprimerListeSeries(*imprimante, documentSeries(false), logoImprime());
}

bool FeuilleImpression::preparerListeEpreuve()
{
    // Index 0 is event 1, and a negative index means no event. Both leave the list untouched and
    // stop the caller.
    if (etat().epreuveCourante <= 0)
        return false;
    // Sorts the shared preparation list in place; the signal then lets the window show the new
    // order before anything is drawn.
    trierEtRenumeroterPourGeneration(etat().participantsPreparation);
    emit listePreparationRenumerotee();
    return true;
}

void FeuilleImpression::apercuSeriesEpreuve()
{
    if (preparerListeEpreuve())
        apercu(QStringLiteral("Orvik's Cup - Impression des séries de l'épreuve"),
               &FeuilleImpression::dessinerSeriesEpreuve);
}

void FeuilleImpression::imprimerSeriesEpreuveDirectement()
{
    if (!preparerListeEpreuve())
        return;
    const DocumentListeSeries document = documentSeries(true);
    // The document is copied after preparerListeEpreuve, so it holds the renumbered order. The job
    // name counts events from 1: index 2 prints as "Séries épreuve 3".
    imprimerDirectement(QStringLiteral("Orvik's Cup - Séries épreuve %1").arg(etat().epreuveCourante + 1),
                        [document, logo = logoImprime()](QPagedPaintDevice &appareil) {
                            return imprimerListeSeries(appareil, document, logo);
                        });
}

void FeuilleImpression::dessinerSeriesEpreuve(QPrinter *imprimante)
{
    imprimerListeSeries(*imprimante, documentSeries(true), logoImprime());
}

void FeuilleImpression::imprimerClassementAffiche()
{
    const EtatCoupe &e = etat();
    const QWidget *page = ui.mainTabEpreuvesStackedWidget->currentWidget();
    // The page on show decides. On the classification page, no current event (index below 0) gives
    // the general classification, and an event with no series selected gives that event's, both
    // through a preview. On the Events page, a selected event and series go straight to the
    // printer. Any other combination prints nothing.
    if (page == ui.mainTabEpreuvesClassementPageWidget) {
        if (e.epreuveCourante < 0)
            apercu(QStringLiteral("Orvik's Cup - Classement général"), &FeuilleImpression::dessinerClassementGeneral);
        else if (e.serieCourante < 0)
            apercu(QStringLiteral("Orvik's Cup - Classement épreuve %1").arg(e.epreuveCourante + 1),
                   &FeuilleImpression::dessinerClassementEpreuve);
    } else if (page == ui.mainTabEpreuvesPageWidget && e.epreuveCourante >= 0 && e.serieCourante >= 0) {
        const DocumentClassement document = documentClassement(ClassementSerie);
        // Numbers are shown from 1: event index 0 with series index 2 reads "épreuve 1 série 3".
        imprimerDirectement(QStringLiteral("Orvik's Cup - Classement épreuve %1 série %2")
                                .arg(e.epreuveCourante + 1)
                                .arg(e.serieCourante + 1),
                            [document, logo = logoImprime()](QPagedPaintDevice &appareil) {
                                return imprimerClassement(appareil, document, logo);
                            });
    }
}

// Each dessiner* function rebuilds its document at every call, so a preview repaint reflects any
// change to the state since the preview opened.
void FeuilleImpression::dessinerClassementEpreuve(QPrinter *imprimante)
{
    imprimerClassement(*imprimante, documentClassement(ClassementEpreuve), logoImprime());
}

void FeuilleImpression::dessinerClassementGeneral(QPrinter *imprimante)
{
    imprimerClassement(*imprimante, documentClassement(ClassementDuGeneral), logoImprime());
}

void FeuilleImpression::dessinerClassementSerie(QPrinter *imprimante)
{
    imprimerClassement(*imprimante, documentClassement(ClassementSerie), logoImprime());
}

// ---------------------------------------------------------------- the window's side

void Feuille::initialiserImpression()
{
    // The part gets the window's UI and the window as parent of its previews; its four signals are
    // then routed to the window's handlers.
    impression = ajouterPartie<FeuilleImpression>(*ui, this);
    connect(impression, &FeuilleImpression::information, this, &Feuille::afficherInformation);
    // Sorting stays with the window: the part only asks for it before the Series tab's preview.
    connect(impression, &FeuilleImpression::seriesATrier, this, &Feuille::mainTabSeriesTriToolButtonSlot);
    connect(impression, &FeuilleImpression::listePreparationRenumerotee, this,
            &Feuille::listePrepareeRemplacee);
    connect(impression, &FeuilleImpression::classementSerieImprime, this,
            &Feuille::impressionClassementSerieDemandee);
}

// Each of the window's print slots forwards to the part. Buttons, the end of a series and callers
// handing in a QPrinter all reach the same drawing code.
void Feuille::demanderImpressionClassementSerie() { impression->demanderClassementSerie(); }
void Feuille::mainTabSeriesImprimerSeriesToolButtonSlot() { impression->imprimerSeriesAvecApercu(); }
void Feuille::imprimerSeriesSlot(QPrinter *printer) { imprimerSeries(printer); }
void Feuille::imprimerSeries(QPrinter *printer) { impression->dessinerSeries(printer); }
void Feuille::mainTabEpreuvesImprimerSeriesApercuToolButtonSlot() { impression->apercuSeriesEpreuve(); }
void Feuille::mainTabEpreuvesImprimerDirectSeriesToolButtonSlot() { impression->imprimerSeriesEpreuveDirectement(); }
void Feuille::imprimerSeriesEpreuveSlot(QPrinter *printer) { impression->dessinerSeriesEpreuve(printer); }
void Feuille::mainTabEpreuvesImprimerToolButtonSlot() { impression->imprimerClassementAffiche(); }
void Feuille::imprimerClassementEpreuveSlot(QPrinter *printer) { impression->dessinerClassementEpreuve(printer); }
void Feuille::imprimerClassementGeneralSlot(QPrinter *printer) { impression->dessinerClassementGeneral(printer); }
void Feuille::imprimerClassementSerieSlot(QPrinter *printer) { impression->dessinerClassementSerie(printer); }
