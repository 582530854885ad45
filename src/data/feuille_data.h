#pragma once
// The data part of the main window: the cup file (written, read, backed up, named), the Files
// tab and the participant lists. What a newly read or new cup asks of the other rooms goes
// out as signals, in the order they must run.
#include "app/partie_feuille.h"
#include "data/fichier_coupe.h"

#include <QObject>
#include <QString>

class QModelIndex;
class QWidget;
namespace Ui {
class feuillemain;
}

struct FeuilleDonnees : QObject, PartieFeuille {
    Q_OBJECT

public:
    // The cup starts empty. `fenetre` parents the questions and the Files tab's model.
    FeuilleDonnees(Ui::feuillemain &ui, QWidget *fenetre);

    // Cup file.
    bool enregistrerCoupe(QString nom, bool sauvegarde);
    bool chargerCoupe(const QString &chemin);
    // Writes the cup, says how it went in the information line, then writes the dated backup.
    void enregistrerCoupeEtSauvegarde();
    // Save buttons other than "Enregistrer sous": a name is asked only for a cup never saved.
    bool nommerCoupeSiBesoin();
    TriParticipants triParticipantsChoisi() const;
    // The information line of the Events tab.
    void afficherInformation(const QString &texte);

    // Files tab.
    void afficherFichiers();
    void fichierClique();
    void ouvrirFichier(const QModelIndex &index);
    void supprimerFichiers();
    void ouvrirDossierCoupe();
    void nouvelleCoupe();
    void enregistrerSous();
    void finSaveOkFichiers();

    // Participant lists.
    void chargerCsv(const QString &fichier);
    void enregistrerCsv(const QString &fichier);
    void importerCsv();
    void exporterCsv();

signals:
    // A flight slot armed, running or paused must stop: the cup is replaced under it.
    void creneauAArreter();
    void arbreAActualiser();
    // A cup was read: the static judges' buttons back to their first look.
    void jugesStatiqueAReinitialiser();
    // Once the read cup's tab is shown: its first unfinished series.
    void travailEnCoursAOuvrir();
    void participantsAActualiser();

private:
    Ui::feuillemain &ui;
    QWidget *fenetre;
};
