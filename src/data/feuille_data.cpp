// Main window: the cup file, the Files tab and the participant lists.
#include "app/feuille.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/ouvrir_dossier.h"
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
#include <QTimer>

void Feuille::initialiserCoupe()
{
    EtatCoupe &e = etat();
    e.epreuves = epreuvesVides();
    e.couleursSeries = couleursSeriesParDefaut();
}

void Feuille::connecterFichiers()
{
    connect(ui->mainTabFichiersDeleteToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabFichiersDeleteToolButtonSlot);
    connect(ui->mainTabFichiersDirectoryToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabFichiersDirectoryToolButtonSlot);
    connect(ui->mainTabFichiersNouveauToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabFichiersNouveauToolButtonSlot);
    connect(ui->mainTabFichiersSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabFichiersSaveToolButtonSlot);
    connect(ui->mainTabFichiersTableView, &QTableView::clicked, this,
            &Feuille::mainTabFichiersTableViewClickedSlot);
    connect(ui->mainTabFichiersTableView, &QTableView::doubleClicked, this,
            &Feuille::mainTabFichiersTableViewDoubleClickedSlot);
    connect(ui->mainTabParticipantsExcelOpenToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsExcelOpenToolButtonSlot);
    connect(ui->mainTabParticipantsExcelSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsExcelSaveToolButtonSlot);
}

TriParticipants Feuille::triParticipantsChoisi() const
{
    return ui->mainTabOptionsTriParticipantsOrvikRadioButton->isChecked() ? TriParticipants::ParOrvik
                                                                         : TriParticipants::ParNom;
}

void Feuille::afficherInformation(const QString &texte) { ui->mainTabEpreuvesInfoLabel->setText(texte); }

bool Feuille::enregistrerXmlCoupeDesOrvik(QString nom, bool sauvegarde)
{
    EtatCoupe &e = etat();
    if (QFileInfo(nom).baseName().isEmpty()) {
        // A cup never named would otherwise be written as a hidden ".xml" the list never shows.
        nom = nomCoupeAutomatique(e.dossierCoupe, Horloge::courante().dateHeure().date());
        e.fichierCoupe = cheminFichierCoupe(e.dossierCoupe, nom);
        afficherInformation(QStringLiteral("> Coupe enregistrée sous le nom « %1 »").arg(nom));
    }
    QDir().mkpath(e.dossierCoupe);
    QDir().mkpath(dossierBackup(e.dossierCoupe));
    const QString chemin = sauvegarde
                               ? cheminSauvegardeCoupe(e.dossierCoupe, nom, Horloge::courante().dateHeure())
                               : cheminFichierCoupe(e.dossierCoupe, nom);
    // The file gets the chosen order; the list in memory keeps its own, because a grid on
    // screen links its rows to the records by position and a save may come at any moment.
    QVector<Participant> tries = e.participants;
    trierParticipants(tries, triParticipantsChoisi());
    const QString lieu = ui->mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    return ecrireFichierAtomique(chemin, xmlCoupe(lieu, e.epreuves, tries));
}

bool Feuille::chargerXmlCoupeDesOrvik(QString &chemin)
{
    CoupeLue coupe;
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
    ui->mainTabOptionsEpreuvesLieuCourseLineEdit->setText(coupe.lieu);
    trierParticipants(coupe.participants, triParticipantsChoisi());
    e.participants = coupe.participants;
    e.participantsPreparation.clear();
    e.epreuves = coupe.epreuves;
    return true;
}

void Feuille::enregistrerCoupeEtSauvegarde()
{
    // A cup named by this save keeps the line that gives its name: the operator must learn
    // what it was saved under.
    const bool nommeeIci = QFileInfo(etat().fichierCoupe).baseName().isEmpty();
    const bool ecrit = enregistrerXmlCoupeDesOrvik(etat().fichierCoupe, false);
    if (!ecrit || !nommeeIci)
        afficherInformation(ecrit ? QStringLiteral("> Fichier enregistré ...")
                                  : QStringLiteral("> Erreur d'enregistrement du fichier !"));
    enregistrerXmlCoupeDesOrvik(etat().fichierCoupe, true);
}

void Feuille::montrerSaveOk(QToolButton *bouton, void (Feuille::*retour)())
{
    bouton->setIcon(icone(QStringLiteral("saveok")));
    QTimer::singleShot(1000, this, retour);
}

bool Feuille::nommerCoupeSiBesoin()
{
    EtatCoupe &e = etat();
    if (!e.fichierCoupe.isEmpty())
        return true;
    const QString nom = BoiteQuestion::choisirFichierAEnregistrer(
        this, QStringLiteral(" Enregistrer le fichier"), e.dossierCoupe);
    if (nom.isEmpty())
        return false;
    e.fichierCoupe = nom;
    return true;
}

// ---------------------------------------------------------------- Files tab

void Feuille::fichiersAfficherTableViewSlot()
{
    QTableView *vue = ui->mainTabFichiersTableView;
    remplacerModele(vue, modeleListeFichiers(listerFichiersCoupe(etat().dossierFichiers), this));
    vue->horizontalHeader()->setSectionsMovable(true);
    vue->setColumnHidden(ColChemin, true);
    vue->resizeColumnsToContents();
    for (int colonne = ColFichier; colonne <= ColParticipants; ++colonne)
        vue->setColumnWidth(colonne, vue->columnWidth(colonne) + 50);
    vue->setStyleSheet(styleTableaux());
}

void Feuille::mainTabFichiersTableViewClickedSlot(const QModelIndex &)
{
    ui->mainTabFichiersSaveToolButton->setFocus();
}

void Feuille::mainTabFichiersTableViewDoubleClickedSlot(const QModelIndex &index)
{
    EtatCoupe &e = etat();
    const QString chemin = index.sibling(index.row(), ColChemin).data().toString();
    if (chemin.isEmpty())
        return;
    if (QFileInfo(chemin).isDir()) {
        e.dossierFichiers = chemin;
        fichiersAfficherTableViewSlot();
        return;
    }
    QString lieu, nombre;
    if (!lireEnteteXml(chemin, lieu, nombre))
        return;
    if (BoiteQuestion::demander(this, QStringLiteral("Attention : les données de la coupe actuelle "
                                                     "seront écrasées ; voulez-vous continuer ?"))
        == BoiteQuestion::Reponse::Non)
        return;
    QString aLire = chemin;
    // A file that cannot be read leaves the cup, the judges and the screen as they were.
    if (!chargerXmlCoupeDesOrvik(aLire))
        return;
    arreterCreneauEnCours();
    e.fichierCoupe = chemin;
    e.seriesAcquittees.clear();
    actualiserEtatEpreuves();
    mainTabEpreuvesMainTreeViewAfficherSlot();
    for (QToolButton *juge : jugesStatique()) {
        juge->setStyleSheet(styleJugesStatiqueInitial());
        juge->setChecked(false);
    }

    QWidget *onglet = e.participants.isEmpty()          ? ui->mainTabParticipants
                      : e.epreuves.value(0).series.isEmpty() ? ui->mainTabSeries
                                                         : ui->mainTabEpreuves;
    ui->mainTabWidget->setCurrentWidget(onglet);
    allerAuTravailEnCours();
}

void Feuille::mainTabFichiersDeleteToolButtonSlot()
{
    QTableView *vue = ui->mainTabFichiersTableView;
    if (!vue->selectionModel())
        return;
    QSet<int> lignes;
    for (const QModelIndex &index : vue->selectionModel()->selectedIndexes())
        lignes.insert(index.row());
    if (lignes.isEmpty())
        return;
    const QString question = lignes.size() == 1 ? QStringLiteral("Voulez-vous supprimer ce fichier ?")
                                                : QStringLiteral("Voulez-vous supprimer ces fichiers ?");
    if (BoiteQuestion::demander(this, question) == BoiteQuestion::Reponse::Non)
        return;
    for (int ligne : lignes) {
        const QString chemin = vue->model()->index(ligne, ColChemin).data().toString();
        if (!chemin.isEmpty() && estFichierCoupe(chemin) && QFileInfo(chemin).isFile())
            QFile::remove(chemin);
    }
    fichiersAfficherTableViewSlot();
}

void Feuille::mainTabFichiersDirectoryToolButtonSlot() { ouvrirDossier(etat().dossierCoupe); }

void Feuille::mainTabFichiersNouveauToolButtonSlot()
{
    if (BoiteQuestion::demander(this, QStringLiteral("Attention : la liste des participants et les "
                                                     "épreuves seront initialisées ; voulez-vous continuer ?"))
        == BoiteQuestion::Reponse::Non)
        return;
    arreterCreneauEnCours();
    EtatCoupe &e = etat();
    e.fichierCoupe.clear();
    e.seriesAcquittees.clear();
    e.participants.clear();
    e.participantsPreparation.clear();
    e.epreuves = epreuvesVides();
    actualiserEtatEpreuves();
    mainTabEpreuvesMainTreeViewAfficherSlot();
    ui->mainTabWidget->setCurrentWidget(ui->mainTabParticipants);
}

void Feuille::mainTabFichiersSaveToolButtonSlot()
{
    EtatCoupe &e = etat();
    const QString nom = BoiteQuestion::choisirFichierAEnregistrer(
        this, QStringLiteral(" Enregistrer le fichier"),
        e.fichierCoupe.isEmpty() ? e.dossierCoupe : e.fichierCoupe);
    if (nom.isEmpty())
        return;
    // The cup and its backup go by `fichierCoupe`, which the first write may have named.
    e.fichierCoupe = nom;
    enregistrerCoupeEtSauvegarde();
    montrerSaveOk(ui->mainTabFichiersSaveToolButton, &Feuille::mainTabFichiersSaveToolButtonOkSlot);
    actualiserEtatEpreuves();
    mainTabEpreuvesMainTreeViewAfficherSlot();
}

void Feuille::mainTabFichiersSaveToolButtonOkSlot()
{
    ui->mainTabFichiersSaveToolButton->setIcon(icone(QStringLiteral("save")));
    fichiersAfficherTableViewSlot();
}

// ---------------------------------------------------------------- participant lists

void Feuille::chargerCsvParticipants(QString fichier)
{
    // An unreadable file leaves the register as it was; so does a file without a single
    // competitor (a cup file, a text in another encoding), which the operator is told.
    if (lireCsvParticipants(fichier, etat().participants) == LectureCsv::SansParticipant)
        afficherInformation(QStringLiteral("> Aucun participant trouvé dans « %1 » : la liste "
                                           "actuelle est conservée")
                                .arg(QFileInfo(fichier).fileName()));
}

void Feuille::enregistrerCsvParticipants(QString fichier)
{
    ecrireCsvParticipants(fichier, etat().participants);
}

void Feuille::mainTabParticipantsExcelOpenToolButtonSlot()
{
    EtatCoupe &e = etat();
    const QString depart = e.dossierCsv.isEmpty() ? e.dossierCoupe : e.dossierCsv;
    const QString fichier = BoiteQuestion::choisirFichierAOuvrir(
        this, QStringLiteral(" Charger le fichier CSV"), depart);
    if (fichier.isEmpty())
        return;
    e.dossierCsv = QFileInfo(fichier).path();
    chargerCsvParticipants(fichier);
    participantsAfficherTableViewSlot();
}

void Feuille::mainTabParticipantsExcelSaveToolButtonSlot()
{
    EtatCoupe &e = etat();
    const QString depart = e.dossierCsv.isEmpty() ? e.dossierCoupe : e.dossierCsv;
    const QString fichier = BoiteQuestion::choisirFichierAEnregistrer(
        this, QStringLiteral(" Exporter la liste"), depart);
    if (fichier.isEmpty())
        return;
    e.dossierCsv = QFileInfo(fichier).path();
    enregistrerCsvParticipants(fichier);
}
