// Main window: the classification page of the Events tab (each event and the whole cup).
#include "app/feuille.h"
#include "classification/feuille_classement.h"
#include "ui_feuillemain.h"

#include "app/outils_vues.h"
#include "app/styles.h"
#include "classification/classement_epreuve.h"
#include "classification/classement_general.h"
#include "classification/delegue_tailles.h"
#include "classification/modele_classement.h"
#include "competition/arbre_epreuves.h"
#include "data/etat.h"

// ---------------------------------------------------------------- the window's side

void Feuille::connecterClassement()
{
    // Every classification slot below goes through this part, so it must exist before the signals
    // connected here can fire.
    classement = ajouterPartie<FeuilleClassement>(*ui);
    connect(ui->mainTabEpreuvesClassemenGeneralToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesClassemenGeneralToolButtonSlot);
    connect(ui->mainTabEpreuvesClassementTableView, &QTableView::clicked, this,
            &Feuille::mainTabEpreuvesClassementTableViewSlot);
}

void Feuille::calculClassementGeneral()
{
    // Recomputes the shared list without touching the table. The page shows it only through
    // afficherClassementGeneral, which computes it again.
    etat().classementGeneral = calculerClassementGeneral(etat().epreuves);
}

// Each slot hands its fixed event number straight to the part.
void Feuille::afficherClassementEpreuve(int numero) { classement->afficherClassementEpreuve(numero); }
void Feuille::mainTabEpreuve1ClassementFinalAfficherTableViewSlot() { classement->afficherClassementEpreuve(1); }
void Feuille::mainTabEpreuve2ClassementFinalAfficherTableViewSlot() { classement->afficherClassementEpreuve(2); }
void Feuille::mainTabEpreuve3ClassementFinalAfficherTableViewSlot() { classement->afficherClassementEpreuve(3); }
void Feuille::mainTabEpreuve4ClassementFinalAfficherTableViewSlot() { classement->afficherClassementEpreuve(4); }
void Feuille::mainTabEpreuve5ClassementFinalAfficherTableViewSlot() { classement->afficherClassementEpreuve(5); }
// Any click in the table returns the focus to the tree, whatever cell was hit.
void Feuille::mainTabEpreuvesClassementTableViewSlot(const QModelIndex &) { classement->rendreLaMainALArbre(); }
void Feuille::mainTabEpreuvesClassementGeneralAfficherTableViewSlot() { classement->afficherClassementGeneral(); }
// The button opens the tree's item, so that the tree and the screens follow.
void Feuille::mainTabEpreuvesClassemenGeneralToolButtonSlot() { ouvrirEpreuvesArbre(); }

// ---------------------------------------------------------------- the part

FeuilleClassement::FeuilleClassement(Ui::feuillemain &ui) : ui(ui)
{
    // Sizing the columns to their contents measures each text once, not on every refresh.
    ui.mainTabEpreuvesClassementTableView->setItemDelegate(
        new DelegueTaillesRetenues(ui.mainTabEpreuvesClassementTableView));
}

ModeleClassement *FeuilleClassement::nouveauModeleClassement()
{
    // Each display builds a fresh model rather than refilling the previous one.
    auto *modele = new ModeleClassement(this);
    remplacerModele(ui.mainTabEpreuvesClassementTableView, modele, this);
    return modele;
}

void FeuilleClassement::afficherClassementEpreuve(int numero)
{
    // QVector::value gives a default-constructed Epreuve for a number outside the list, so the
    // title and table still build.
    const Epreuve epreuve = etat().epreuves.value(numero - 1);
    ui.mainTabEpreuvesClassementTitre2Label->setText(titreClassementEpreuve(epreuve, numero));
    ui.mainTabEpreuvesClassementTitre1Label->setText(ArbreEpreuves::nomEpreuve(numero - 1));
    // Filled once the model is on the view; its reset tells the view to reload.
    remplirClassementEpreuve(*nouveauModeleClassement(), epreuve, numero);
    // Resized after filling, so the caching delegate measures the new cells.
    ui.mainTabEpreuvesClassementTableView->resizeColumnsToContents();
    appliquerStyle(ui.mainTabEpreuvesClassementTableView, styleClassement());
}

void FeuilleClassement::rendreLaMainALArbre() { ui.mainTabEpreuvesTreeView->setFocus(Qt::OtherFocusReason); }

void FeuilleClassement::afficherClassementGeneral()
{
    EtatCoupe &e = etat();
    ui.mainTabEpreuvesClassementTitre2Label->setText(titreClassementGeneral(e.epreuves));
    ui.mainTabEpreuvesClassementTitre1Label->setText(QStringLiteral("Orvik's Cup"));
    // Stored in the shared state before display, so the rest of the program sees the same list the
    // page shows.
    e.classementGeneral = calculerClassementGeneral(e.epreuves);
    remplirClassementGeneral(*nouveauModeleClassement(), e.classementGeneral);
    ui.mainTabEpreuvesClassementTableView->resizeColumnsToContents();
    // The style sheet is set again on each display, after the columns are sized.
    appliquerStyle(ui.mainTabEpreuvesClassementTableView, styleClassement());
}
