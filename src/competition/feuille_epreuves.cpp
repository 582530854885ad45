// Main window: the event tree, the page each item opens, event generation and the events save.
#include "app/feuille.h"
#include "competition/feuille_epreuves.h"
#include "competition/feuille_participants.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/information.h"
#include "competition/arbre_epreuves.h"
#include "competition/feuille_competition.h"
#include "competition/modele_table_tri.h"
#include "competition/preparation.h"
#include "competition/series.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "modbus/operations_telecommandes.h"

#include <QFileInfo>
#include <QTimer>

using namespace ArbreEpreuves;

namespace {
const QString styleArbre = QStringLiteral(
    "QTreeView::item:selected { border-color:#FF00FF; border-style:outset; border-width:2px; color:red; }"
    "QTreeView { alternate-background-color:#E0FFE0; background: white }");
}

// ---------------------------------------------------------------- the window's side

// The competition room's parts, before the settings fill their grids.
void Feuille::initialiserCompetition()
{
    participants = ajouterPartie<FeuilleParticipants>(*ui, this);
    participants->services.nommerCoupeSiBesoin = [this] { return nommerCoupeSiBesoin(); };
    // etat().fichierCoupe is read each time the service is called, not when it is wired, so a name
    // given later by nommerCoupeSiBesoin is the file written.
    participants->services.enregistrerCoupe = [this] { enregistrerXmlCoupeDesOrvik(etat().fichierCoupe, false); };
    participants->services.triParticipantsChoisi = [this] { return triParticipantsChoisi(); };
    initialiserStatique();
    // The events part must exist before connecterEpreuves, whose connections all go through this
    // pointer.
    epreuves = ajouterPartie<FeuilleEpreuves>(*ui, this);
}

void Feuille::connecterEpreuves()
{
    connect(ui->mainTabEpreuvesSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesSaveToolButtonSlot);
    connect(ui->mainTabEpreuvesGenererEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesGenererEpreuveToolButtonSlot);
    connect(ui->mainTabEpreuvesTreeView, &QTreeView::clicked, this,
            &Feuille::mainTabEpreuvesTreeViewRowClickedSlot);

    // Each page of the tree that belongs to another part or room is opened through one of these
    // signals, so the events part holds no pointer to those parts.
    connect(epreuves, &FeuilleEpreuves::classementGeneralDemande, this,
            &Feuille::mainTabEpreuvesClassementGeneralAfficherTableViewSlot);
    connect(epreuves, &FeuilleEpreuves::classementEpreuveDemande, this, &Feuille::afficherClassementEpreuve);
    connect(epreuves, &FeuilleEpreuves::notesStatiqueDemandees, this, &Feuille::mainTabEpreuve1AfficherTableViewSlot);
    connect(epreuves, &FeuilleEpreuves::jugesStatiqueAActiver, this, &Feuille::activerJugesStatique);
    connect(epreuves, &FeuilleEpreuves::notesVolDemandees, this, &Feuille::afficherNotesVol);
    connect(epreuves, &FeuilleEpreuves::creneauAReinitialiser, this,
            &Feuille::mainTabEpreuvesChronoResetToolButtonSlot);
    // Emitted after every row the handler does not redirect, Page::Aucune included, so the public
    // screens are refreshed even when no page changes.
    connect(epreuves, &FeuilleEpreuves::pageOuverte, this, &Feuille::rafraichirFenetresArbre);
    // The events save goes through the window's own save, not through the ServicesCoupe write that
    // the participants part uses.
    connect(epreuves, &FeuilleEpreuves::enregistrementDemande, this, &Feuille::enregistrerCoupeEtSauvegarde);
}

// These keep the window's slot names; each one passes the call unchanged to the events part.
void Feuille::actualiserEtatEpreuves() { epreuves->actualiserEtatEpreuves(); }
void Feuille::mainTabEpreuvesMainTreeViewAfficherSlot() { epreuves->afficherArbre(); }
void Feuille::ouvrirElementArbre(const QModelIndex &index) { epreuves->ouvrirElementArbre(index); }
void Feuille::ouvrirSerieArbre(int epreuve, int serie) { epreuves->ouvrirSerie(epreuve, serie); }
void Feuille::ouvrirEpreuveArbre(int epreuve) { epreuves->ouvrirEpreuve(epreuve); }
void Feuille::ouvrirEpreuvesArbre() { epreuves->ouvrirEpreuves(); }
void Feuille::allerAuTravailEnCours() { epreuves->allerAuTravailEnCours(); }
void Feuille::rouvrirSerieEtEnregistrer(int epreuve, int serie) { epreuves->rouvrirSerieEtEnregistrer(epreuve, serie); }
void Feuille::mainTabEpreuvesTreeViewRowClickedSlot(const QModelIndex &modelIndex)
{
    epreuves->mainTabEpreuvesTreeViewRowClickedSlot(modelIndex);
}
void Feuille::mainTabEpreuvesGenererEpreuveToolButtonSlot() { epreuves->mainTabEpreuvesGenererEpreuveToolButtonSlot(); }
void Feuille::mainTabEpreuvesSaveToolButtonSlot() { epreuves->mainTabEpreuvesSaveToolButtonSlot(); }
void Feuille::mainTabEpreuvesSaveOkSlot() { epreuves->mainTabEpreuvesSaveOkSlot(); }

// ---------------------------------------------------------------- the part

FeuilleEpreuves::FeuilleEpreuves(Ui::feuillemain &ui, QWidget *fenetre)
    : modeleArbre(new QStandardItemModel(this)), ui(ui), fenetre(fenetre)
{
    // The view keeps this one model for the part's whole life; afficherArbre refills it through
    // remplir instead of swapping in a new one.
    ui.mainTabEpreuvesTreeView->setModel(modeleArbre);
    // A page the operator opens starts with a clean information line: what it said belonged
    // to the page left. Connected before the pages' own handlers, so that what they write
    // stays; pages the program opens itself (after a save, say) keep the line as it is.
    const auto pageChoisie = [&ui] { Information::pageChangee(ui.mainTabEpreuvesInfoLabel); };
    // Qt calls the slots of one signal in the order they were connected, so this connection must
    // be made before Feuille::connecterEpreuves links the same click to the row handler.
    connect(ui.mainTabEpreuvesTreeView, &QTreeView::clicked, this, pageChoisie);
    connect(ui.mainTabEpreuvesClassemenGeneralToolButton, &QToolButton::clicked, this, pageChoisie);
    connect(ui.mainTabEpreuvesGenererEpreuveToolButton, &QToolButton::clicked, this, pageChoisie);
}

void FeuilleEpreuves::actualiserEtatEpreuves()
{
    // The place is read from the Options tab at each call, so a place typed there is taken up at
    // the next refresh.
    ArbreEpreuves::actualiserEtatEpreuves(etat(), ui.mainTabOptionsEpreuvesLieuCourseLineEdit->text());
}

void FeuilleEpreuves::decocherJuges(bool statiqueAussi)
{
    // The flight judges' buttons are always released; the static judges' buttons only when the
    // caller asks for it.
    if (statiqueAussi)
        for (QToolButton *juge : boutonsJugesStatique(ui))
            juge->setChecked(false);
    for (QToolButton *juge : boutonsJugesVol(ui))
        juge->setChecked(false);
}

void FeuilleEpreuves::afficherArbre()
{
    const EtatCoupe &e = etat();
    // In simulation mode each redraw releases only the flight judges; the static judges keep their
    // state.
    if (ui.mainTabOptionsSimulationCheckBox->isChecked())
        decocherJuges(false);
    Entete entete;
    entete.lieu = ui.mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    // A cup with a file name takes its title from that name. Its date is the file's last change
    // when the file exists on disk, and the clock's current date otherwise: for a cup named but
    // not yet written, the file title comes with today's date.
    entete.titreDeFichier = !e.fichierCoupe.isEmpty();
    QDate date = Horloge::courante().dateHeure().date();
    if (entete.titreDeFichier) {
        entete.titre = titreDeFichier(e.fichierCoupe);
        const QFileInfo fichier(cheminFichierCoupe(e.dossierCoupe, e.fichierCoupe));
        if (fichier.exists())
            date = fichier.lastModified().date();
    } else {
        entete.titre = QStringLiteral("Orvik's Cup");
    }
    // Shown as day/month/four-digit year.
    entete.date = date.toString(QStringLiteral("dd/MM/yyyy"));
    remplir(*modeleArbre, e.epreuves, entete);

    QTreeView *arbre = ui.mainTabEpreuvesTreeView;
    // The root item is row 0, column 0. Only events 0 and 1 are checked for expansion: once both
    // are finished, no event is opened automatically.
    arbre->expand(modeleArbre->index(0, 0));
    arbre->expand(indexEpreuves(*modeleArbre));
    if (!e.epreuves.value(0).EpreuveTerminee)
        arbre->expand(indexEpreuve(*modeleArbre, 0));
    else if (!e.epreuves.value(1).EpreuveTerminee)
        arbre->expand(indexEpreuve(*modeleArbre, 1));
    // QVector::value gives a default event with no series when the list is empty, so a new cup and
    // an empty event list both open on the events item.
    if (e.epreuves.value(0).series.isEmpty())
        ouvrirEpreuves();
    arbre->setStyleSheet(styleArbre);
}

void FeuilleEpreuves::ouvrirElementArbre(const QModelIndex &index)
{
    // An index that names no item, such as a series not in the tree, leaves the current page as it
    // is.
    if (!index.isValid())
        return;
    // setCurrentIndex emits no clicked signal, so the information line is not cleared for pages
    // the program opens itself.
    ui.mainTabEpreuvesTreeView->setCurrentIndex(index);
    mainTabEpreuvesTreeViewRowClickedSlot(index);
}

void FeuilleEpreuves::ouvrirSerie(int epreuve, int serie) { ouvrirElementArbre(indexSerie(*modeleArbre, epreuve, serie)); }
void FeuilleEpreuves::ouvrirEpreuve(int epreuve) { ouvrirElementArbre(indexEpreuve(*modeleArbre, epreuve)); }
void FeuilleEpreuves::ouvrirEpreuves() { ouvrirElementArbre(indexEpreuves(*modeleArbre)); }

void FeuilleEpreuves::mainTabEpreuvesTreeViewRowClickedSlot(const QModelIndex &modelIndex)
{
    EtatCoupe &e = etat();
    // Static judges stay checked while the operator moves through the tree, until event 1 (index
    // 0) is finished.
    decocherJuges(e.epreuves.value(0).EpreuveTerminee);
    // The decision rests on the texts of the item and of its parent, so the labels written by
    // remplir and those that decider expects must stay the same.
    const Decision d = decider(modelIndex.data().toString(), modelIndex.parent().data().toString(), e.epreuves);
    // The current series is set on every click, even when the decision keeps the current event.
    e.serieCourante = d.serie;
    if (d.changeEpreuve)
        e.epreuveCourante = d.epreuve;
    // The redirect goes back into this handler through ouvrirElementArbre with the event's item.
    // Only that inner call emits pageOuverte.
    if (d.ouvrirAPlace >= 0) {
        ouvrirEpreuve(d.ouvrirAPlace);
        return;
    }
    QStackedWidget *pages = ui.mainTabEpreuvesStackedWidget;
    switch (d.page) {
    case Page::Aucune:
        break;
    case Page::ClassementGeneral:
        emit classementGeneralDemande();
        pages->setCurrentWidget(ui.mainTabEpreuvesClassementPageWidget);
        break;
    case Page::ClassementEpreuve:
        // The signal takes the event's number, not its index: index 2 is sent as 3.
        emit classementEpreuveDemande(d.epreuve + 1);
        pages->setCurrentWidget(ui.mainTabEpreuvesClassementPageWidget);
        if (d.epreuve == 0)
            emit jugesStatiqueAActiver();
        break;
    case Page::NotesEpreuve1:
        pages->setCurrentWidget(ui.mainTabEpreuve1PageWidget);
        emit notesStatiqueDemandees();
        emit jugesStatiqueAActiver();
        break;
    case Page::NotesEpreuves2a5:
        pages->setCurrentWidget(ui.mainTabEpreuvesPageWidget);
        // Unlike the standings signal, this one takes the 0-based index.
        emit notesVolDemandees(d.epreuve);
        emit creneauAReinitialiser();
        // Remote controls: reset, then pause, before the series starts.
        Telecommandes::demander(e.modbusInstructions, Telecommandes::Operation::Reset);
        Telecommandes::demander(e.modbusInstructions, Telecommandes::Operation::Pause);
        break;
    case Page::Preparation:
        pages->setCurrentWidget(ui.mainTabEpreuvesPreparationPageWidget);
        // The page names the event it prepares at once, even on a list kept from before.
        nommerEpreuvePreparee();
        // An empty preparation list is built from the participants, as the keep-series button
        // would build it; a list kept from before stays as the operator arranged it.
        if (e.participantsPreparation.isEmpty())
            mainTabEpreuvesTriConserverSeriesToolButtonSlot();
        break;
    }
    emit pageOuverte(d.page);
}

void FeuilleEpreuves::allerAuTravailEnCours()
{
    // A negative event means nothing is in progress; a negative series means the event has no
    // series to open yet.
    const Emplacement ici = travailEnCours(etat().epreuves);
    if (ici.epreuve < 0) {
        ouvrirEpreuves();
        ui.mainTabEpreuvesTreeView->expand(indexEpreuves(*modeleArbre));
    } else if (ici.serie < 0) {
        ouvrirEpreuve(ici.epreuve);
    } else {
        ouvrirSerie(ici.epreuve, ici.serie);
    }
}

void FeuilleEpreuves::mainTabEpreuvesGenererEpreuveToolButtonSlot()
{
    EtatCoupe &e = etat();
    const int k = e.epreuveCourante;
    // Indexes 0 and 1 are never generated here. These are the same bounds the keep-series handler
    // uses, and that handler reads event k-1.
    if (k < 2 || k >= e.epreuves.size())
        return;
    // Marks already flown in this event would otherwise vanish without a word. Asked before
    // the list is sorted, so that "Non" keeps the order the operator dragged it into.
    if (contientDesNotes(e.epreuves.at(k))
        && BoiteQuestion::demander(fenetre, QStringLiteral("Attention : les notes déjà saisies dans cette "
                                                           "épreuve seront effacées ; voulez-vous continuer ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    // The sort stays in place and the table is told about it even if the operator then answers
    // "Non" to the question on series size.
    trierEtRenumeroterPourGeneration(e.participantsPreparation);
    listePrepareeRemplacee();
    const QVector<Serie> series = seriesParSuite(e.participantsPreparation);
    // A series of 11 participants, for example, brings the question; 10 or fewer do not.
    if (tailleMaximale(series) > 10
        && BoiteQuestion::demander(fenetre, QStringLiteral("Attention : présence de plus de 10 participants "
                                                           "dans une série ; voulez vous générer l'épreuve ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    // The event's series are replaced as a whole. Then the finished flags are refreshed before the
    // tree is redrawn, and the first series is opened on the Events tab.
    e.epreuves[k].series = series;
    actualiserEtatEpreuves();
    afficherArbre();
    ui.mainTabWidget->setCurrentWidget(ui.mainTabEpreuves);
    ouvrirSerie(k, 0);
}

void FeuilleEpreuves::mainTabEpreuvesSaveToolButtonSlot()
{
    EtatCoupe &e = etat();
    // A cup with no file name asks for one first; if the dialog is cancelled, nothing is saved.
    if (e.fichierCoupe.isEmpty()) {
        QString nom = BoiteQuestion::choisirFichierAEnregistrer(
            fenetre, QStringLiteral(" Enregistrer le fichier"), e.dossierCoupe);
        if (nom.isEmpty())
            return;
        // The check ignores case and accepts any suffix containing XML: "coupe" becomes
        // "coupe.xml", "coupe.XML" is kept, and "coupe.txt" becomes "coupe.txt.xml".
        if (!QFileInfo(nom).suffix().toUpper().contains(QLatin1String("XML")))
            nom += QStringLiteral(".xml");
        e.fichierCoupe = nom;
        // The tree's title and date come from the new file name.
        actualiserEtatEpreuves();
    }
    // The window's slot runs directly on the same thread, so the save is done before the icon
    // changes.
    emit enregistrementDemande();
    ui.mainTabEpreuvesSaveToolButton->setIcon(icone(QStringLiteral("saveok")));
    // One second later the icon comes back, and the tree is redrawn and taken to the work in
    // progress. The timer is tied to this part and dies with it.
    QTimer::singleShot(1000, this, &FeuilleEpreuves::mainTabEpreuvesSaveOkSlot);
}

void FeuilleEpreuves::mainTabEpreuvesSaveOkSlot()
{
    ui.mainTabEpreuvesSaveToolButton->setIcon(icone(QStringLiteral("save")));
    afficherArbre();
    allerAuTravailEnCours();
}

void FeuilleEpreuves::rouvrirSerieEtEnregistrer(int epreuve, int serie)
{
    // The state is refreshed before the tree is rebuilt, so the finished flags are drawn as they
    // now are; the series is shown again before the save.
    actualiserEtatEpreuves();
    afficherArbre();
    ouvrirSerie(epreuve, serie);
    emit enregistrementDemande();
}
