// Main window: the cup file, the Files tab and the participant lists.
#include "data/feuille_data.h"
#include "app/feuille.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/information.h"
#include "app/ouvrir_dossier.h"
#include "app/outils_vues.h"
#include "app/styles.h"
#include "data/chemins.h"
#include "data/csv_participants.h"
#include "data/ecriture_atomique.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "data/liste_fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSet>

// Sets the cup state to five empty events and the default colours, then connects the Files and
// participant buttons to their handlers.
FeuilleDonnees::FeuilleDonnees(Ui::feuillemain &ui, QWidget *fenetre) : ui(ui), fenetre(fenetre)
{
    EtatCoupe &e = etat();
    // With the five events in place, epreuveCourante 0 finds a record from the start.
    e.epreuves = epreuvesVides();
    e.couleursSeries = couleursSeriesParDefaut();

    connect(ui.mainTabFichiersDeleteToolButton, &QToolButton::clicked, this, &FeuilleDonnees::supprimerFichiers);
    connect(ui.mainTabFichiersDirectoryToolButton, &QToolButton::clicked, this,
            &FeuilleDonnees::ouvrirDossierCoupe);
    connect(ui.mainTabFichiersNouveauToolButton, &QToolButton::clicked, this, &FeuilleDonnees::nouvelleCoupe);
    connect(ui.mainTabFichiersSaveToolButton, &QToolButton::clicked, this, &FeuilleDonnees::enregistrerSous);
    connect(ui.mainTabFichiersTableView, &QTableView::clicked, this, &FeuilleDonnees::fichierClique);
    connect(ui.mainTabFichiersTableView, &QTableView::doubleClicked, this, &FeuilleDonnees::ouvrirFichier);
    connect(ui.mainTabParticipantsExcelOpenToolButton, &QToolButton::clicked, this, &FeuilleDonnees::importerCsv);
    connect(ui.mainTabParticipantsExcelSaveToolButton, &QToolButton::clicked, this, &FeuilleDonnees::exporterCsv);
}

TriParticipants FeuilleDonnees::triParticipantsChoisi() const
{
    // Any state of the radio buttons other than the Orvik one sorts by name.
    return ui.mainTabOptionsTriParticipantsOrvikRadioButton->isChecked() ? TriParticipants::ParOrvik
                                                                         : TriParticipants::ParNom;
}

void FeuilleDonnees::afficherInformation(const QString &texte)
{
    Information::message(ui.mainTabEpreuvesInfoLabel, texte);
}

// Writes the cup as XML through an atomic write and returns whether it was written. With
// sauvegarde, the copy goes to Backup/ with the clock's date and time in its path. A name without
// base name is replaced by an automatic one dated today, which also becomes fichierCoupe.
bool FeuilleDonnees::enregistrerCoupe(QString nom, bool sauvegarde)
{
    EtatCoupe &e = etat();
    if (QFileInfo(nom).baseName().isEmpty()) {
        // A cup never named would otherwise be written as a hidden ".xml" the list never shows.
        nom = nomCoupeAutomatique(e.dossierCoupe, Horloge::courante().dateHeure().date());
        e.fichierCoupe = cheminFichierCoupe(e.dossierCoupe, nom);
        afficherInformation(QStringLiteral("> Coupe enregistrée sous le nom « %1 »").arg(nom));
    }
    // The write fails in a missing folder, so both folders are made before every save, the backup
    // one included.
    QDir().mkpath(e.dossierCoupe);
    QDir().mkpath(dossierBackup(e.dossierCoupe));
    const QString chemin = sauvegarde
                               ? cheminSauvegardeCoupe(e.dossierCoupe, nom, Horloge::courante().dateHeure())
                               : cheminFichierCoupe(e.dossierCoupe, nom);
    // The file gets the chosen order; the list in memory keeps its own, because a grid on
    // screen links its rows to the records by position and a save may come at any moment.
    QVector<Participant> tries = e.participants;
    // Only the copy is sorted: e.participants keeps its order.
    trierParticipants(tries, triParticipantsChoisi());
    // The place is read from the options field as shown, so an edit not yet stored elsewhere is
    // saved.
    const QString lieu = ui.mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    return ecrireFichierAtomique(chemin, xmlCoupe(lieu, e.epreuves, tries));
}

bool FeuilleDonnees::chargerCoupe(const QString &chemin)
{
    CoupeLue coupe;
    // The whole file is read into a CoupeLue before the state is touched. On Inaccessible or
    // Endommage, the participants, events and place field stay as they were; only Endommage tells
    // the operator.
    switch (lireFichierCoupe(chemin, coupe)) {
    case ResultatLecture::Inaccessible:
        return false;
    case ResultatLecture::Endommage:
        afficherInformation(QStringLiteral("> Fichier endommagé, la coupe actuelle est conservée : %1")
                                .arg(QFileInfo(chemin).fileName()));
        return false;
    case ResultatLecture::Lu:
        break;
    }
    EtatCoupe &e = etat();
    ui.mainTabOptionsEpreuvesLieuCourseLineEdit->setText(coupe.lieu);
    // Loaded competitors are put in the chosen order, unlike a save, which leaves memory unsorted.
    trierParticipants(coupe.participants, triParticipantsChoisi());
    e.participants = coupe.participants;
    // The preparation list is cleared on every successful load.
    e.participantsPreparation.clear();
    e.epreuves = coupe.epreuves;
    return true;
}

void FeuilleDonnees::enregistrerCoupeEtSauvegarde()
{
    // A cup named by this save keeps the line that gives its name: the operator must learn
    // what it was saved under.
    const bool nommeeIci = QFileInfo(etat().fichierCoupe).baseName().isEmpty();
    // Both calls pass fichierCoupe as read at their own moment, so the backup uses any name the
    // first write gave.
    const bool ecrit = enregistrerCoupe(etat().fichierCoupe, false);
    // An unnamed cup written fine shows only the naming line. A failed write always shows the
    // error. A named cup written fine shows the saved line.
    if (!ecrit || !nommeeIci)
        afficherInformation(ecrit ? QStringLiteral("> Fichier enregistré ...")
                                  : QStringLiteral("> Erreur d'enregistrement du fichier !"));
    // The backup is written whether or not the main write succeeded, and its result is not shown.
    enregistrerCoupe(etat().fichierCoupe, true);
}

bool FeuilleDonnees::nommerCoupeSiBesoin()
{
    EtatCoupe &e = etat();
    // A cup that already has a file name is not asked about again.
    if (!e.fichierCoupe.isEmpty())
        return true;
    const QString nom = BoiteQuestion::choisirFichierAEnregistrer(
        fenetre, QStringLiteral(" Enregistrer le fichier"), e.dossierCoupe);
    // Cancelling the dialog returns false and leaves fichierCoupe empty.
    if (nom.isEmpty())
        return false;
    e.fichierCoupe = nom;
    return true;
}

// ---------------------------------------------------------------- Files tab

void FeuilleDonnees::afficherFichiers()
{
    QTableView *vue = ui.mainTabFichiersTableView;
    // Each call lists dossierFichiers again and puts a new model on the view in place of the old
    // one.
    remplacerModele(vue, modeleListeFichiers(listerFichiersCoupe(etat().dossierFichiers), fenetre), this);
    vue->horizontalHeader()->setSectionsMovable(true);
    // The path column stays in the model, where ouvrirFichier and supprimerFichiers read it, but
    // is not shown.
    vue->setColumnHidden(ColChemin, true);
    vue->resizeColumnsToContents();
    // Columns ColFichier to ColParticipants get 50 pixels beyond the width of their content.
    for (int colonne = ColFichier; colonne <= ColParticipants; ++colonne)
        vue->setColumnWidth(colonne, vue->columnWidth(colonne) + 50);
    vue->setStyleSheet(styleTableaux());
}

// A single click only moves focus to the Save button; nothing is opened.
void FeuilleDonnees::fichierClique() { ui.mainTabFichiersSaveToolButton->setFocus(); }

void FeuilleDonnees::ouvrirFichier(const QModelIndex &index)
{
    EtatCoupe &e = etat();
    // The path is read from the same row's hidden path column, whichever cell was double-clicked.
    const QString chemin = index.sibling(index.row(), ColChemin).data().toString();
    if (chemin.isEmpty())
        return;
    // A folder row browses into that folder, with no question and no change to the cup.
    if (QFileInfo(chemin).isDir()) {
        e.dossierFichiers = chemin;
        afficherFichiers();
        return;
    }
    QString lieu, nombre;
    // A file whose XML header cannot be read is ignored without any question asked.
    if (!lireEnteteXml(chemin, lieu, nombre))
        return;
    if (BoiteQuestion::demander(fenetre, QStringLiteral("Attention : les données de la coupe actuelle "
                                                        "seront écrasées ; voulez-vous continuer ?"))
        == BoiteQuestion::Reponse::Non)
        return;
    // A file that cannot be read leaves the cup, the judges and the screen as they were.
    if (!chargerCoupe(chemin))
        return;
    // Emitted only after a successful load, so a refused or damaged file leaves the running slot
    // as it was.
    emit creneauAArreter();
    e.fichierCoupe = chemin;
    // Series acknowledged for the previous cup would not match the loaded one, so the list is
    // emptied.
    e.seriesAcquittees.clear();
    emit arbreAActualiser();
    emit jugesStatiqueAReinitialiser();

    // No participants opens the Participants tab. Participants, but event 1 without series, opens
    // Series. Otherwise Events opens. value(0) gives an empty Epreuve if the list is empty.
    QWidget *onglet = e.participants.isEmpty()                ? ui.mainTabParticipants
                      : e.epreuves.value(0).series.isEmpty() ? ui.mainTabSeries
                                                              : ui.mainTabEpreuves;
    ui.mainTabWidget->setCurrentWidget(onglet);
    emit travailEnCoursAOuvrir();
}

void FeuilleDonnees::supprimerFichiers()
{
    QTableView *vue = ui.mainTabFichiersTableView;
    // A view without a model has no selection model.
    if (!vue->selectionModel())
        return;
    // A set, because selectedIndexes holds one index per selected cell: a row selected across
    // three columns counts once.
    QSet<int> lignes;
    for (const QModelIndex &index : vue->selectionModel()->selectedIndexes())
        lignes.insert(index.row());
    if (lignes.isEmpty())
        return;
    // Singular or plural by the number of distinct rows, not cells.
    const QString question = lignes.size() == 1 ? QStringLiteral("Voulez-vous supprimer ce fichier ?")
                                                : QStringLiteral("Voulez-vous supprimer ces fichiers ?");
    if (BoiteQuestion::demander(fenetre, question) == BoiteQuestion::Reponse::Non)
        return;
    for (int ligne : lignes) {
        const QString chemin = vue->model()->index(ligne, ColChemin).data().toString();
        // Only rows whose path is a cup file and a regular file are removed. Folder rows are
        // skipped, and a failed removal is not reported.
        if (!chemin.isEmpty() && estFichierCoupe(chemin) && QFileInfo(chemin).isFile())
            QFile::remove(chemin);
    }
    // The list is refreshed even when nothing was removed.
    afficherFichiers();
}

void FeuilleDonnees::ouvrirDossierCoupe() { ouvrirDossier(etat().dossierCoupe); }

void FeuilleDonnees::nouvelleCoupe()
{
    if (BoiteQuestion::demander(fenetre, QStringLiteral("Attention : la liste des participants et les "
                                                        "épreuves seront initialisées ; voulez-vous continuer ?"))
        == BoiteQuestion::Reponse::Non)
        return;
    // The running slot is stopped before the records it may work on are emptied.
    emit creneauAArreter();
    EtatCoupe &e = etat();
    // An empty fichierCoupe makes the next save ask for a name, through nommerCoupeSiBesoin, or
    // name the cup automatically.
    e.fichierCoupe.clear();
    e.seriesAcquittees.clear();
    e.participants.clear();
    e.participantsPreparation.clear();
    // Back to five empty events, as at start-up. Folders, colours and the place field are kept.
    e.epreuves = epreuvesVides();
    emit arbreAActualiser();
    ui.mainTabWidget->setCurrentWidget(ui.mainTabParticipants);
}

void FeuilleDonnees::enregistrerSous()
{
    EtatCoupe &e = etat();
    // The dialog starts at the current cup file, or at the data folder for a cup not yet named.
    const QString nom = BoiteQuestion::choisirFichierAEnregistrer(
        fenetre, QStringLiteral(" Enregistrer le fichier"), e.fichierCoupe.isEmpty() ? e.dossierCoupe : e.fichierCoupe);
    if (nom.isEmpty())
        return;
    // The cup and its backup go by `fichierCoupe`, which the first write may have named.
    e.fichierCoupe = nom;
    // Saves under the new name, then writes a dated backup.
    enregistrerCoupeEtSauvegarde();
    // montrerEnregistre is given finSaveOkFichiers as its callback, which restores the save icon
    // and lists the files again.
    montrerEnregistre(ui.mainTabFichiersSaveToolButton, this, [this] { finSaveOkFichiers(); });
    // The tree is redrawn because the cup now goes under another name.
    emit arbreAActualiser();
}

void FeuilleDonnees::finSaveOkFichiers()
{
    ui.mainTabFichiersSaveToolButton->setIcon(icone(QStringLiteral("save")));
    afficherFichiers();
}

// ---------------------------------------------------------------- participant lists

void FeuilleDonnees::chargerCsv(const QString &fichier)
{
    // An unreadable file leaves the register as it was; so does a file without a single
    // competitor (a cup file, a text in another encoding), which the operator is told.
    if (lireCsvParticipants(fichier, etat().participants) == LectureCsv::SansParticipant)
        afficherInformation(QStringLiteral("> Aucun participant trouvé dans « %1 » : la liste "
                                           "actuelle est conservée")
                                .arg(QFileInfo(fichier).fileName()));
}

// Writes the register in its memory order to the ".csv" name derived from fichier; the result is
// not shown to the operator.
void FeuilleDonnees::enregistrerCsv(const QString &fichier) { ecrireCsvParticipants(fichier, etat().participants); }

void FeuilleDonnees::importerCsv()
{
    EtatCoupe &e = etat();
    // Starts in the last folder used for a list, else in the data folder.
    const QString depart = e.dossierCsv.isEmpty() ? e.dossierCoupe : e.dossierCsv;
    const QString fichier =
        BoiteQuestion::choisirFichierAOuvrir(fenetre, QStringLiteral(" Charger le fichier CSV"), depart);
    if (fichier.isEmpty())
        return;
    // The folder is remembered even when the file turns out to hold no competitor.
    e.dossierCsv = QFileInfo(fichier).path();
    chargerCsv(fichier);
    // The participants grid is redrawn whether or not the register was replaced.
    emit participantsAActualiser();
}

void FeuilleDonnees::exporterCsv()
{
    EtatCoupe &e = etat();
    // Same starting folder as the import, so both share the remembered CSV folder.
    const QString depart = e.dossierCsv.isEmpty() ? e.dossierCoupe : e.dossierCsv;
    const QString fichier =
        BoiteQuestion::choisirFichierAEnregistrer(fenetre, QStringLiteral(" Exporter la liste"), depart);
    if (fichier.isEmpty())
        return;
    // The remembered folder is that of the name chosen; the file written may end in ".csv"
    // instead, in the same folder.
    e.dossierCsv = QFileInfo(fichier).path();
    enregistrerCsv(fichier);
}

// ---------------------------------------------------------------- the window's side

void Feuille::initialiserCoupe()
{
    // The data part is built here. Its requests to the window go through the signals connected
    // below, so donnees must exist before any Feuille member further down runs.
    donnees = ajouterPartie<FeuilleDonnees>(*ui, this);
    connect(donnees, &FeuilleDonnees::creneauAArreter, this, &Feuille::arreterCreneauEnCours);
    // Another cup, or the same under a new name: which events are finished and its heading
    // are worked out again before the tree shows them.
    connect(donnees, &FeuilleDonnees::arbreAActualiser, this, [this] {
        actualiserEtatEpreuves();
        mainTabEpreuvesMainTreeViewAfficherSlot();
    });
    connect(donnees, &FeuilleDonnees::jugesStatiqueAReinitialiser, this, [this] {
        // Every static judge button goes back to its initial style and is unchecked.
        for (QToolButton *juge : jugesStatique()) {
            juge->setStyleSheet(styleJugesStatiqueInitial());
            juge->setChecked(false);
        }
    });
    connect(donnees, &FeuilleDonnees::travailEnCoursAOuvrir, this, &Feuille::allerAuTravailEnCours);
    connect(donnees, &FeuilleDonnees::participantsAActualiser, this, &Feuille::participantsAfficherTableViewSlot);
}

// These Feuille members forward to the data part without checking donnees, so initialiserCoupe
// must have run first.
TriParticipants Feuille::triParticipantsChoisi() const { return donnees->triParticipantsChoisi(); }
void Feuille::afficherInformation(const QString &texte) { donnees->afficherInformation(texte); }
bool Feuille::enregistrerXmlCoupeDesOrvik(QString nom, bool sauvegarde)
{
    return donnees->enregistrerCoupe(nom, sauvegarde);
}
// chemin is taken by non-const reference but only read.
bool Feuille::chargerXmlCoupeDesOrvik(QString &chemin) { return donnees->chargerCoupe(chemin); }
void Feuille::enregistrerCoupeEtSauvegarde() { donnees->enregistrerCoupeEtSauvegarde(); }
void Feuille::montrerSaveOk(QToolButton *bouton, void (Feuille::*retour)())
{
    // The member pointer is called on this window when montrerEnregistre runs its callback.
    montrerEnregistre(bouton, this, [this, retour] { (this->*retour)(); });
}
bool Feuille::nommerCoupeSiBesoin() { return donnees->nommerCoupeSiBesoin(); }
void Feuille::fichiersAfficherTableViewSlot() { donnees->afficherFichiers(); }
void Feuille::mainTabFichiersTableViewClickedSlot(const QModelIndex &) { donnees->fichierClique(); }
void Feuille::mainTabFichiersTableViewDoubleClickedSlot(const QModelIndex &index) { donnees->ouvrirFichier(index); }
void Feuille::mainTabFichiersDeleteToolButtonSlot() { donnees->supprimerFichiers(); }
void Feuille::mainTabFichiersDirectoryToolButtonSlot() { donnees->ouvrirDossierCoupe(); }
void Feuille::mainTabFichiersNouveauToolButtonSlot() { donnees->nouvelleCoupe(); }
void Feuille::mainTabFichiersSaveToolButtonSlot() { donnees->enregistrerSous(); }
// Restores the save icon and lists the files again, as after a Save As.
void Feuille::mainTabFichiersSaveToolButtonOkSlot() { donnees->finSaveOkFichiers(); }
void Feuille::chargerCsvParticipants(QString fichier) { donnees->chargerCsv(fichier); }
void Feuille::enregistrerCsvParticipants(QString fichier) { donnees->enregistrerCsv(fichier); }
void Feuille::mainTabParticipantsExcelOpenToolButtonSlot() { donnees->importerCsv(); }
void Feuille::mainTabParticipantsExcelSaveToolButtonSlot() { donnees->exporterCsv(); }
