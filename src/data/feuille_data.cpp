// Main window: the cup file, the Files tab and the participant lists.
#include "app/feuille.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/chemins.h"
#include "app/ouvrir_dossier.h"
#include "app/styles.h"
#include "data/csv_participants.h"
#include "data/ecriture_atomique.h"
#include "data/etat.h"
#include "data/liste_fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSet>
#include <QTimer>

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
        nom = nomCoupeAutomatique(e.dossierCoupe, QDate::currentDate());
        e.fichierCoupe = cheminFichierCoupe(e.dossierCoupe, nom);
        afficherInformation(QStringLiteral("> Coupe enregistrée sous le nom « %1 »").arg(nom));
    }
    QDir().mkpath(e.dossierCoupe);
    QDir().mkpath(dossierBackup(e.dossierCoupe));
    const QString chemin = sauvegarde
                               ? cheminSauvegardeCoupe(e.dossierCoupe, nom, QDateTime::currentDateTime())
                               : cheminFichierCoupe(e.dossierCoupe, nom);
    trierParticipants(e.participants, triParticipantsChoisi());
    const QString lieu = ui->mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    return ecrireFichierAtomique(chemin, xmlCoupe(lieu, e.epreuves, e.participants));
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
    QAbstractItemModel *ancienModele = vue->model();
    QItemSelectionModel *ancienneSelection = vue->selectionModel();
    vue->setModel(modeleListeFichiers(listerFichiersCoupe(etat().dossierFichiers), this));
    delete ancienneSelection;
    delete ancienModele;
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
    if (chargerXmlCoupeDesOrvik(aLire))
        e.fichierCoupe = chemin;
    e.seriesAcquittees.clear();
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
    EtatCoupe &e = etat();
    e.fichierCoupe.clear();
    e.seriesAcquittees.clear();
    e.participants.clear();
    e.participantsPreparation.clear();
    e.epreuves = epreuvesVides();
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
    e.fichierCoupe = nom;
    afficherInformation(enregistrerXmlCoupeDesOrvik(nom, false)
                            ? QStringLiteral("> Fichier enregistré ...")
                            : QStringLiteral("> Erreur d'enregistrement du fichier !"));
    enregistrerXmlCoupeDesOrvik(nom, true);
    montrerSaveOk(ui->mainTabFichiersSaveToolButton, &Feuille::mainTabFichiersSaveToolButtonOkSlot);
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
