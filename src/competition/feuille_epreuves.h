#pragma once
// The event tree's part of the main window: the tree of the Events tab and the page each item
// opens, the preparation page of the next flying event and its generation, the events save.
// The pages of other parts and rooms open through signals.
#include "app/partie_feuille.h"

#include <QObject>

namespace Ui {
class feuillemain;
}
namespace ArbreEpreuves {
enum class Page;
}
class ModeleTableTri;
class QModelIndex;
class QStandardItemModel;
class QWidget;

class FeuilleEpreuves : public QObject, public PartieFeuille {
    Q_OBJECT
public:
    FeuilleEpreuves(Ui::feuillemain &ui, QWidget *fenetre);

    // Which events are finished, the cup's title and place: the step that follows a change of
    // the series or of the cup's file (ArbreEpreuves::actualiserEtatEpreuves).
    void actualiserEtatEpreuves();
    // The tree rebuilt from the state as it is; it computes nothing.
    void afficherArbre();
    // Makes a tree item current and runs the row handler on it, as a click would.
    void ouvrirElementArbre(const QModelIndex &index);
    void ouvrirSerie(int epreuve, int serie);
    void ouvrirEpreuve(int epreuve);
    void ouvrirEpreuves();
    // The first unfinished series of the first unfinished event.
    void allerAuTravailEnCours();
    // After a series was finished or reset: state updated, tree rebuilt, series shown again,
    // cup saved.
    void rouvrirSerieEtEnregistrer(int epreuve, int serie);

    void mainTabEpreuvesTreeViewRowClickedSlot(const QModelIndex &modelIndex);
    void mainTabEpreuvesGenererEpreuveToolButtonSlot();
    void mainTabEpreuvesSaveToolButtonSlot();
    void mainTabEpreuvesSaveOkSlot();

    // Preparation page (feuille_preparation.cpp).
    void nommerEpreuvePreparee();
    // The preparation list was sorted or replaced under its table.
    void listePrepareeRemplacee();
    void mainTabEpreuvesTriConserverSeriesToolButtonSlot();
    void mainTabEpreuvesTriSeriesToolButtonSlot();
    void mainTabEpreuvesPreparationDataIsDropedTableViewSlot(int row);

signals:
    void classementGeneralDemande();
    void classementEpreuveDemande(int numero);
    void notesStatiqueDemandees();
    void jugesStatiqueAActiver();
    void notesVolDemandees(int epreuve);
    void creneauAReinitialiser();
    // The public screens follow the page an item of the tree opened.
    void pageOuverte(ArbreEpreuves::Page page);
    void enregistrementDemande();

private:
    void decocherJuges(bool statiqueAussi);

    Ui::feuillemain &ui;
    QWidget *fenetre;
    QStandardItemModel *modeleArbre = nullptr;
    ModeleTableTri *modeleTri = nullptr;
};
