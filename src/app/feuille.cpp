#include "feuille.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/feuille_app.h"
#include "app/outils_vues.h"
#include "data/etat.h"
#include "data/icones.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTableView>

Feuille::Feuille(QWidget *parent) : QMainWindow(parent), ui(new Ui::feuillemain)
{
    // The order matters: settings are read before the display windows and the network
    // exist, and every widget holds its value before any connection is made, so that
    // reading the settings triggers no slot. Each room brings up its own part.
    ui->setupUi(this);
    fondTransparent(ui->mainTabOptionsScrollArea);
    fondTransparent(ui->mainTabEpreuvesPreparationBoutonsScrollArea);
    suivreLargeurContenu(ui->mainTabEpreuvesPreparationBoutonsScrollArea);
    initialiserOptions();
    initialiserCompetition();

    initialiserChrono();
    initialiserImpression();
    initialiserCoupe();

    chargerParametres();
    options->chargerLogo();

    fichiersAfficherTableViewSlot();
    initialiserFenetres();

    connecterParticipants();
    connecterSeries();
    connecterEpreuves();
    connecterPreparation();
    connecterClassement();
    connecterNotesVol();
    connecterStatique();
    connecterChrono();
    options->connecter();

    initialiserModbus();
    initialiserReseau();
    initialiserAudio();

    actualiserEtatEpreuves();
    mainTabEpreuvesMainTreeViewAfficherSlot();
    audioAfficherTableViewSlot();
}

Feuille::~Feuille()
{
    // The parts go before the form, newest first: a player stopped here may still report to
    // the window. Grid models are children of the window.
    while (!parties.empty())
        parties.pop_back();
    delete ui;
}

void Feuille::keyPressEvent(QKeyEvent *event)
{
    // Keys that reach the window itself are swallowed.
    Q_UNUSED(event)
}

void Feuille::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The tables size their columns to the window.
    seriesAfficherTableViewSlot();
    const QWidget *page = ui->mainTabEpreuvesStackedWidget->currentWidget();
    const int epreuve = etat().epreuveCourante;
    if (page == ui->mainTabEpreuve1PageWidget || (page == ui->mainTabEpreuvesPageWidget && epreuve == 0))
        mainTabEpreuve1AfficherTableViewSlot();
    else if (page == ui->mainTabEpreuvesPageWidget && epreuve >= 1 && epreuve < NombreEpreuves)
        afficherNotesVol(epreuve);
}

void Feuille::closeEvent(QCloseEvent *event)
{
    // A developer's build folder named "release" closes without asking.
    const bool sansQuestion = QCoreApplication::applicationDirPath().contains(QLatin1String("release"));
    if (!sansQuestion
        && BoiteQuestion::demander(this, QStringLiteral("Voulez-vous quitter le logiciel ?"))
               == BoiteQuestion::Reponse::Non) {
        event->ignore();
        return;
    }
    fermerFenetres();
    enregistrerParametres();
    event->accept();
}

void Feuille::showEvent(QShowEvent *event) { event->accept(); }
