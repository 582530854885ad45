// Main window: the preparation page, where the series of the next flying event are arranged.
#include "app/feuille.h"
#include "competition/feuille_epreuves.h"
#include "ui_feuillemain.h"

#include "app/styles.h"
#include "competition/modele_table_tri.h"
#include "competition/preparation.h"
#include "data/etat.h"

// ---------------------------------------------------------------- the window's side

void Feuille::connecterPreparation()
{
    // The drop on the preparation table is connected in the part, once its model exists.
    connect(ui->mainTabEpreuvesTriConserverSeriesToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesTriConserverSeriesToolButtonSlot);
    connect(ui->mainTabEpreuvesTriSeriesToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesTriSeriesToolButtonSlot);
}

void Feuille::listePrepareeRemplacee() { epreuves->listePrepareeRemplacee(); }
void Feuille::mainTabEpreuvesTriConserverSeriesToolButtonSlot()
{
    epreuves->mainTabEpreuvesTriConserverSeriesToolButtonSlot();
}
void Feuille::mainTabEpreuvesTriSeriesToolButtonSlot() { epreuves->mainTabEpreuvesTriSeriesToolButtonSlot(); }
void Feuille::mainTabEpreuvesPreparationDataIsDropedTableViewSlot(int row)
{
    epreuves->mainTabEpreuvesPreparationDataIsDropedTableViewSlot(row);
}

// ---------------------------------------------------------------- the part

void FeuilleEpreuves::nommerEpreuvePreparee()
{
    // The title and the generate button's text both come from the current event's index.
    const int k = etat().epreuveCourante;
    ui.mainTabEpreuvesPreparationTitre1Label->setText(titreEpreuvePreparee(k));
    ui.mainTabEpreuvesGenererEpreuveToolButton->setText(texteBoutonGenerer(k));
}

void FeuilleEpreuves::listePrepareeRemplacee()
{
    // Nothing is done until the table model has been created by the first keep-series call.
    if (modeleTri)
        modeleTri->listeRemplacee();
}

void FeuilleEpreuves::mainTabEpreuvesTriConserverSeriesToolButtonSlot()
{
    EtatCoupe &e = etat();
    const int k = e.epreuveCourante;
    // Same bounds as generation: event k-1 is read below, and indexes 0 and 1 are never prepared.
    if (k < 2 || k >= e.epreuves.size())
        return;
    nommerEpreuvePreparee();
    // The previous event is carried into the participants before the list is built, and any
    // arrangement already in the preparation list is replaced.
    reporterEpreuvePrecedente(e.epreuves.at(k - 1), e.participants);
    e.participantsPreparation = listePreparee(e.participants);

    QTableView *vue = ui.mainTabEpreuvesPreparationTriSeriesTableView;
    // The model is created and the view set up on the first call; later calls only tell the model
    // that its list was replaced.
    if (!modeleTri) {
        modeleTri = new ModeleTableTri(e.participantsPreparation, e.couleursSeries, this);
        vue->setModel(modeleTri);
        vue->verticalHeader()->hide();
        vue->horizontalHeader()->setStretchLastSection(true);
        vue->setDragEnabled(true);
        vue->setDropIndicatorShown(true);
        vue->setDefaultDropAction(Qt::MoveAction);
        // Rows are moved within the table only. With overwrite off, a dropped row goes between two
        // rows instead of over one.
        vue->setDragDropMode(QAbstractItemView::InternalMove);
        vue->setDragDropOverwriteMode(false);
        connect(modeleTri, &ModeleTableTri::mainTabEpreuvesPreparationDataIsDropedTableViewSignal, this,
                &FeuilleEpreuves::mainTabEpreuvesPreparationDataIsDropedTableViewSlot);
    } else {
        modeleTri->listeRemplacee();
    }
    vue->resizeColumnsToContents();
    vue->setStyleSheet(styleTableaux());
}

void FeuilleEpreuves::mainTabEpreuvesTriSeriesToolButtonSlot()
{
    // The table is told after the sort, so it does not show the old rows.
    couperEtTrier(etat().participantsPreparation);
    listePrepareeRemplacee();
}

void FeuilleEpreuves::mainTabEpreuvesPreparationDataIsDropedTableViewSlot(int row)
{
    QTableView *vue = ui.mainTabEpreuvesPreparationTriSeriesTableView;
    // After a drop, the first cell of the row given by the model becomes current.
    if (vue->model())
        vue->setCurrentIndex(vue->model()->index(row, 0));
}
