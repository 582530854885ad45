// Main window: the print-outs (series lists and classifications), their previews and the
// print-outs sent with no dialog.
#include "app/feuille.h"
#include "ui_feuillemain.h"

#include "competition/preparation.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "printing/feuille_impression.h"
#include "printing/impression_classements.h"
#include "printing/impression_series.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

namespace {
enum GenreClassement { ClassementEpreuve, ClassementSerie, ClassementDuGeneral };

QString texteImpressionEnAttente()
{
    return QStringLiteral("> Impression en attente : le service d'impression ne répond pas");
}

QString dateDuJour() { return Horloge::courante().dateHeure().date().toString(QStringLiteral("dd/MM/yyyy")); }
}  // namespace

void Feuille::initialiserImpression() { impression = ajouterPartie<FeuilleImpression>(); }

void Feuille::connecterImpression()
{
    connect(ui->mainTabSeriesImprimerSeriesToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabSeriesImprimerSeriesToolButtonSlot);
    connect(ui->mainTabEpreuvesImprimerApercuSeriesToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesImprimerSeriesApercuToolButtonSlot);
    connect(ui->mainTabEpreuvesImprimerSeriesToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesImprimerDirectSeriesToolButtonSlot);
    connect(ui->mainTabEpreuvesImprimerToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesImprimerToolButtonSlot);
}

DocumentListeSeries Feuille::documentSeries(bool preparation) const
{
    const EtatCoupe &e = etat();
    return documentListeSeries(preparation ? e.participantsPreparation : e.participants,
                               preparation ? titreEpreuveImprimee(e.epreuveCourante) : QStringLiteral("Orvik's Cup"),
                               ui->mainTabOptionsEpreuvesLieuCourseLineEdit->text(), dateDuJour());
}

DocumentClassement Feuille::documentClassementCourant(int genre) const
{
    const EtatCoupe &e = etat();
    const QString lieu = ui->mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    switch (genre) {
    case ClassementEpreuve:
        return documentClassementEpreuve(e.epreuves, e.epreuveCourante, e.titreCoupe, lieu, dateDuJour());
    case ClassementSerie:
        return documentClassementSerie(e.epreuves, e.epreuveCourante, e.serieCourante, lieu, dateDuJour());
    default:
        return documentClassementGeneral(e.classementGeneral, e.titreCoupe, lieu, dateDuJour());
    }
}

void Feuille::apercuImpression(const QString &nomDocument, void (Feuille::*dessin)(QPrinter *))
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(impression->orientationImpression);
    imprimante.setDocName(nomDocument);
    QPrintPreviewDialog apercu(&imprimante, this);
    apercu.setWindowFlags(Qt::Window);
    connect(&apercu, &QPrintPreviewDialog::paintRequested, this, dessin);
    apercu.setWindowState(apercu.windowState() | Qt::WindowMaximized);
    apercu.exec();
    impression->orientationImpression = imprimante.pageLayout().orientation();
}

void Feuille::imprimerDirectement(const QString &nomDocument,
                                  const std::function<bool(QPagedPaintDevice &)> &dessin,
                                  const std::function<void(QPrinter &)> &ensuite)
{
    const int numero = impression->directe.lancer(
        nomDocument, impression->orientationImpression, dessin,
        [this, ensuite](ImpressionDirecte::Resultat resultat, QPrinter &imprimante) {
            impression->orientationImpression = imprimante.pageLayout().orientation();
            if (resultat == ImpressionDirecte::Resultat::AucuneImprimante)
                afficherInformation(QStringLiteral("> Aucune imprimante : rien n'a été imprimé"));
            else if (resultat == ImpressionDirecte::Resultat::Echec)
                afficherInformation(QStringLiteral("> Erreur d'impression : rien n'a été imprimé"));
            else if (ui->mainTabEpreuvesInfoLabel->text() == texteImpressionEnAttente())
                afficherInformation(QStringLiteral("> Impression terminée"));
            if (ensuite)
                ensuite(imprimante);
        });
    // A print service that takes the connection and never answers holds the job for minutes.
    QTimer::singleShot(5000, this, [this, numero]() {
        if (impression->directe.enAttente(numero))
            afficherInformation(texteImpressionEnAttente());
    });
}

void Feuille::demanderImpressionClassementSerie()
{
    const DocumentClassement document = documentClassementCourant(ClassementSerie);
    const QImage logo = imageVolLibre.toImage();
    imprimerDirectement(
        QStringLiteral("Orvik's Cup - Impression du classement de la série"),
        [document, logo](QPagedPaintDevice &appareil) { return imprimerClassement(appareil, document, logo); },
        [this](QPrinter &imprimante) { emit impressionClassementSerieDemandee(&imprimante); });
}

// Series tab: the competitors as placed, always through a preview.
void Feuille::mainTabSeriesImprimerSeriesToolButtonSlot()
{
    mainTabSeriesTriToolButtonSlot();
    apercuImpression(QStringLiteral("Orvik's Cup - Impression des séries"), &Feuille::imprimerSeriesSlot);
}

void Feuille::imprimerSeriesSlot(QPrinter *printer) { imprimerSeries(printer); }

void Feuille::imprimerSeries(QPrinter *printer)
{
    imprimerListeSeries(*printer, documentSeries(false), imageVolLibre.toImage());
}

bool Feuille::preparerListeEpreuve()
{
    if (etat().epreuveCourante <= 0)
        return false;
    trierEtRenumeroterPourGeneration(etat().participantsPreparation);
    listePrepareeRemplacee();
    return true;
}

void Feuille::mainTabEpreuvesImprimerSeriesApercuToolButtonSlot()
{
    if (preparerListeEpreuve())
        apercuImpression(QStringLiteral("Orvik's Cup - Impression des séries de l'épreuve"),
                         &Feuille::imprimerSeriesEpreuveSlot);
}

void Feuille::mainTabEpreuvesImprimerDirectSeriesToolButtonSlot()
{
    if (!preparerListeEpreuve())
        return;
    const DocumentListeSeries document = documentSeries(true);
    const QImage logo = imageVolLibre.toImage();
    imprimerDirectement(QStringLiteral("Orvik's Cup - Séries épreuve %1").arg(etat().epreuveCourante + 1),
                        [document, logo](QPagedPaintDevice &appareil) {
                            return imprimerListeSeries(appareil, document, logo);
                        });
}

void Feuille::imprimerSeriesEpreuveSlot(QPrinter *printer)
{
    imprimerListeSeries(*printer, documentSeries(true), imageVolLibre.toImage());
}

void Feuille::mainTabEpreuvesImprimerToolButtonSlot()
{
    const EtatCoupe &e = etat();
    const QWidget *page = ui->mainTabEpreuvesStackedWidget->currentWidget();
    if (page == ui->mainTabEpreuvesClassementPageWidget) {
        if (e.epreuveCourante < 0)
            apercuImpression(QStringLiteral("Orvik's Cup - Classement général"),
                             &Feuille::imprimerClassementGeneralSlot);
        else if (e.serieCourante < 0)
            apercuImpression(QStringLiteral("Orvik's Cup - Classement épreuve %1").arg(e.epreuveCourante + 1),
                             &Feuille::imprimerClassementEpreuveSlot);
    } else if (page == ui->mainTabEpreuvesPageWidget && e.epreuveCourante >= 0 && e.serieCourante >= 0) {
        const DocumentClassement document = documentClassementCourant(ClassementSerie);
        const QImage logo = imageVolLibre.toImage();
        imprimerDirectement(QStringLiteral("Orvik's Cup - Classement épreuve %1 série %2")
                                .arg(e.epreuveCourante + 1)
                                .arg(e.serieCourante + 1),
                            [document, logo](QPagedPaintDevice &appareil) {
                                return imprimerClassement(appareil, document, logo);
                            });
    }
}

void Feuille::imprimerClassementEpreuveSlot(QPrinter *printer)
{
    imprimerClassement(*printer, documentClassementCourant(ClassementEpreuve), imageVolLibre.toImage());
}

void Feuille::imprimerClassementGeneralSlot(QPrinter *printer)
{
    imprimerClassement(*printer, documentClassementCourant(ClassementDuGeneral), imageVolLibre.toImage());
}

void Feuille::imprimerClassementSerieSlot(QPrinter *printer)
{
    imprimerClassement(*printer, documentClassementCourant(ClassementSerie), imageVolLibre.toImage());
}
