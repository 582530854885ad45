// Main window: the classification page of the Events tab (each event and the whole cup).
#include "app/feuille.h"
#include "ui_feuillemain.h"

#include "app/styles.h"
#include "classification/classement_epreuve.h"
#include "classification/classement_general.h"
#include "classification/delegue_tailles.h"
#include "classification/modele_classement.h"
#include "competition/arbre_epreuves.h"
#include "data/etat.h"

void Feuille::connecterClassement()
{
    connect(ui->mainTabEpreuvesClassemenGeneralToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesClassemenGeneralToolButtonSlot);
    connect(ui->mainTabEpreuvesClassementTableView, &QTableView::clicked, this,
            &Feuille::mainTabEpreuvesClassementTableViewSlot);
    // Sizing the columns to their contents measures each text once, not on every refresh.
    ui->mainTabEpreuvesClassementTableView->setItemDelegate(
        new DelegueTaillesRetenues(ui->mainTabEpreuvesClassementTableView));
}

ModeleClassement *Feuille::nouveauModeleClassement()
{
    auto *modele = new ModeleClassement(this);
    remplacerModele(ui->mainTabEpreuvesClassementTableView, modele);
    return modele;
}

void Feuille::afficherClassementEpreuve(int numero)
{
    const Epreuve epreuve = etat().epreuves.value(numero - 1);
    ui->mainTabEpreuvesClassementTitre2Label->setText(titreClassementEpreuve(epreuve, numero));
    ui->mainTabEpreuvesClassementTitre1Label->setText(ArbreEpreuves::nomEpreuve(numero - 1));
    remplirClassementEpreuve(*nouveauModeleClassement(), epreuve, numero);
    ui->mainTabEpreuvesClassementTableView->resizeColumnsToContents();
    appliquerStyle(ui->mainTabEpreuvesClassementTableView, styleClassement());
}

void Feuille::mainTabEpreuve1ClassementFinalAfficherTableViewSlot() { afficherClassementEpreuve(1); }
void Feuille::mainTabEpreuve2ClassementFinalAfficherTableViewSlot() { afficherClassementEpreuve(2); }
void Feuille::mainTabEpreuve3ClassementFinalAfficherTableViewSlot() { afficherClassementEpreuve(3); }
void Feuille::mainTabEpreuve4ClassementFinalAfficherTableViewSlot() { afficherClassementEpreuve(4); }
void Feuille::mainTabEpreuve5ClassementFinalAfficherTableViewSlot() { afficherClassementEpreuve(5); }

void Feuille::mainTabEpreuvesClassementTableViewSlot(const QModelIndex &)
{
    // The arrow keys keep moving in the tree after a look at the table.
    ui->mainTabEpreuvesTreeView->setFocus(Qt::OtherFocusReason);
}

void Feuille::calculClassementGeneral()
{
    etat().classementGeneral = calculerClassementGeneral(etat().epreuves);
}

void Feuille::mainTabEpreuvesClassementGeneralAfficherTableViewSlot()
{
    ui->mainTabEpreuvesClassementTitre2Label->setText(titreClassementGeneral(etat().epreuves));
    ui->mainTabEpreuvesClassementTitre1Label->setText(QStringLiteral("Orvik's Cup"));
    calculClassementGeneral();
    remplirClassementGeneral(*nouveauModeleClassement(), etat().classementGeneral);
    ui->mainTabEpreuvesClassementTableView->resizeColumnsToContents();
    appliquerStyle(ui->mainTabEpreuvesClassementTableView, styleClassement());
}

void Feuille::mainTabEpreuvesClassemenGeneralToolButtonSlot()
{
    if (modeleArbre)
        ouvrirElementArbre(ArbreEpreuves::indexEpreuves(*modeleArbre));
}
