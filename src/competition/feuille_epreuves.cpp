// Main window: the event tree, the page each item opens, event generation and the events save.
#include "app/feuille.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "competition/arbre_epreuves.h"
#include "competition/model_table_tri.h"
#include "competition/preparation.h"
#include "competition/series.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "modbus/operations_telecommandes.h"

#include <QFileInfo>

using namespace ArbreEpreuves;

namespace {
const QString styleArbre = QStringLiteral(
    "QTreeView::item:selected { border-color:#FF00FF; border-style:outset; border-width:2px; color:red; }"
    "QTreeView { alternate-background-color:#E0FFE0; background: white }");
}

void Feuille::connecterEpreuves()
{
    connect(ui->mainTabEpreuvesSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesSaveToolButtonSlot);
    connect(ui->mainTabEpreuvesGenererEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesGenererEpreuveToolButtonSlot);
    connect(ui->mainTabEpreuvesTreeView, &QTreeView::clicked, this,
            &Feuille::mainTabEpreuvesTreeViewRowClickedSlot);
}

void Feuille::mainTabEpreuvesMainTreeViewAfficherSlot()
{
    EtatCoupe &e = etat();
    if (ui->mainTabOptionsSimulationCheckBox->isChecked())
        for (QToolButton *juge : jugesVol())
            juge->setChecked(false);
    recalculerTerminees(e.epreuves);
    if (!modeleArbre) {
        modeleArbre = new QStandardItemModel(this);
        ui->mainTabEpreuvesTreeView->setModel(modeleArbre);
    }
    Entete entete;
    entete.lieu = ui->mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    entete.titreDeFichier = !e.fichierCoupe.isEmpty();
    QDate date = Horloge::courante().dateHeure().date();
    if (entete.titreDeFichier) {
        entete.titre = titreDeFichier(e.fichierCoupe);
        e.titreCoupe = entete.titre;
        e.lieuCourse = entete.lieu;
        const QFileInfo fichier(cheminFichierCoupe(e.dossierCoupe, e.fichierCoupe));
        if (fichier.exists())
            date = fichier.lastModified().date();
    } else {
        entete.titre = QStringLiteral("Orvik's Cup");
    }
    entete.date = date.toString(QStringLiteral("dd/MM/yyyy"));
    remplir(*modeleArbre, e.epreuves, entete);

    QTreeView *arbre = ui->mainTabEpreuvesTreeView;
    arbre->expand(modeleArbre->index(0, 0));
    arbre->expand(indexEpreuves(*modeleArbre));
    if (!e.epreuves.value(0).EpreuveTerminee)
        arbre->expand(indexEpreuve(*modeleArbre, 0));
    else if (!e.epreuves.value(1).EpreuveTerminee)
        arbre->expand(indexEpreuve(*modeleArbre, 1));
    if (e.epreuves.value(0).series.isEmpty())
        ouvrirElementArbre(indexEpreuves(*modeleArbre));
    arbre->setStyleSheet(styleArbre);
}

void Feuille::ouvrirElementArbre(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    ui->mainTabEpreuvesTreeView->setCurrentIndex(index);
    mainTabEpreuvesTreeViewRowClickedSlot(index);
}

void Feuille::mainTabEpreuvesTreeViewRowClickedSlot(const QModelIndex &modelIndex)
{
    EtatCoupe &e = etat();
    if (e.epreuves.value(0).EpreuveTerminee)
        for (QToolButton *juge : jugesStatique())
            juge->setChecked(false);
    for (QToolButton *juge : jugesVol())
        juge->setChecked(false);
    const Decision d = decider(modelIndex.data().toString(), modelIndex.parent().data().toString(), e.epreuves);
    e.serieCourante = d.serie;
    if (d.changeEpreuve)
        e.epreuveCourante = d.epreuve;
    if (d.ouvrirAPlace >= 0 && modeleArbre) {
        ouvrirElementArbre(indexEpreuve(*modeleArbre, d.ouvrirAPlace));
        return;
    }
    QStackedWidget *pages = ui->mainTabEpreuvesStackedWidget;
    switch (d.page) {
    case Page::Aucune:
        break;
    case Page::ClassementGeneral:
        mainTabEpreuvesClassementGeneralAfficherTableViewSlot();
        pages->setCurrentWidget(ui->mainTabEpreuvesClassementPageWidget);
        break;
    case Page::ClassementEpreuve:
        afficherClassementEpreuve(d.epreuve + 1);
        pages->setCurrentWidget(ui->mainTabEpreuvesClassementPageWidget);
        if (d.epreuve == 0)
            activerJugesStatique();
        break;
    case Page::NotesEpreuve1:
        pages->setCurrentWidget(ui->mainTabEpreuve1PageWidget);
        mainTabEpreuve1AfficherTableViewSlot();
        activerJugesStatique();
        break;
    case Page::NotesEpreuves2a5:
        pages->setCurrentWidget(ui->mainTabEpreuvesPageWidget);
        afficherNotesVol(d.epreuve);
        mainTabEpreuvesChronoResetToolButtonSlot();
        // Remote controls: reset, then pause, before the series starts.
        Telecommandes::demander(e.modbusInstructions, Telecommandes::Operation::Reset);
        Telecommandes::demander(e.modbusInstructions, Telecommandes::Operation::Pause);
        break;
    case Page::Preparation:
        pages->setCurrentWidget(ui->mainTabEpreuvesPreparationPageWidget);
        // The page names the event it prepares at once, even on a list kept from before.
        nommerEpreuvePreparee();
        if (e.participantsPreparation.isEmpty())
            mainTabEpreuvesTriConserverSeriesToolButtonSlot();
        break;
    }
    rafraichirFenetresArbre(d.page);
}

void Feuille::allerAuTravailEnCours()
{
    if (!modeleArbre)
        return;
    const Emplacement ici = travailEnCours(etat().epreuves);
    if (ici.epreuve < 0) {
        ouvrirElementArbre(indexEpreuves(*modeleArbre));
        ui->mainTabEpreuvesTreeView->expand(indexEpreuves(*modeleArbre));
    } else if (ici.serie < 0) {
        ouvrirElementArbre(indexEpreuve(*modeleArbre, ici.epreuve));
    } else {
        ouvrirElementArbre(indexSerie(*modeleArbre, ici.epreuve, ici.serie));
    }
}

void Feuille::mainTabEpreuvesGenererEpreuveToolButtonSlot()
{
    EtatCoupe &e = etat();
    const int k = e.epreuveCourante;
    if (k < 2 || k >= e.epreuves.size())
        return;
    // Marks already flown in this event would otherwise vanish without a word. Asked before
    // the list is sorted, so that "Non" keeps the order the operator dragged it into.
    if (contientDesNotes(e.epreuves.at(k))
        && BoiteQuestion::demander(this, QStringLiteral("Attention : les notes déjà saisies dans cette "
                                                        "épreuve seront effacées ; voulez-vous continuer ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    trierEtRenumeroterPourGeneration(e.participantsPreparation);
    if (modeleTri)
        modeleTri->listeRemplacee();
    const QVector<Serie> series = seriesParSuite(e.participantsPreparation);
    if (tailleMaximale(series) > 10
        && BoiteQuestion::demander(this, QStringLiteral("Attention : présence de plus de 10 participants "
                                                        "dans une série ; voulez vous générer l'épreuve ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    e.epreuves[k].EpreuveTerminee = false;
    e.epreuves[k].series = series;
    mainTabEpreuvesMainTreeViewAfficherSlot();
    ui->mainTabWidget->setCurrentWidget(ui->mainTabEpreuves);
    ouvrirElementArbre(indexSerie(*modeleArbre, k, 0));
}

void Feuille::mainTabEpreuvesSaveToolButtonSlot()
{
    EtatCoupe &e = etat();
    if (e.fichierCoupe.isEmpty()) {
        QString nom = BoiteQuestion::choisirFichierAEnregistrer(
            this, QStringLiteral(" Enregistrer le fichier"), e.dossierCoupe);
        if (nom.isEmpty())
            return;
        if (!QFileInfo(nom).suffix().toUpper().contains(QLatin1String("XML")))
            nom += QStringLiteral(".xml");
        e.fichierCoupe = nom;
    }
    enregistrerCoupeEtSauvegarde();
    montrerSaveOk(ui->mainTabEpreuvesSaveToolButton, &Feuille::mainTabEpreuvesSaveOkSlot);
}

void Feuille::mainTabEpreuvesSaveOkSlot()
{
    ui->mainTabEpreuvesSaveToolButton->setIcon(icone(QStringLiteral("save")));
    mainTabEpreuvesMainTreeViewAfficherSlot();
    allerAuTravailEnCours();
}

void Feuille::rouvrirSerieEtEnregistrer(int epreuve, int serie)
{
    mainTabEpreuvesMainTreeViewAfficherSlot();
    ouvrirElementArbre(indexSerie(*modeleArbre, epreuve, serie));
    enregistrerCoupeEtSauvegarde();
}
