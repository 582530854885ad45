#pragma once
// The audio part of the main window: the Audio tab's looping play list and its learnt
// durations, and the two event sounds that pause the music while they play. The players live
// as long as the window.
#include "app/partie_feuille.h"

#include <QObject>
#include <QStringList>

class QMediaPlayer;
class QMediaPlaylist;
class QModelIndex;
class QWidget;
namespace Ui {
class feuillemain;
}

struct FeuilleAudio : QObject, PartieFeuille {
    Q_OBJECT

public:
    // `fenetre` parents the grid's models; the music player is made once it has painted.
    FeuilleAudio(Ui::feuillemain &ui, QWidget *fenetre);
    ~FeuilleAudio() override;

    // The music player, made on first use: starting the media back end is the slowest part
    // of start-up, so the window shows first.
    QMediaPlayer *musique();
    // Its looping play list, made on first use too: making one loads the media and network
    // plug-ins.
    QMediaPlaylist *listeMusique();
    // nullptr until the sound was first played.
    QMediaPlayer *lecteurSonDecollage() const { return lecteurDecollage; }
    QMediaPlayer *lecteurSonFin() const { return lecteurFin; }

    // The Audio tab.
    void afficherTable();
    void mettreAJour();
    void jouer();
    void basculerPause();
    void arreter();
    void jouerLigneChoisie();
    void changerVolume(int volume);
    // One step of the duration learning: the next file without a duration is probed.
    void apprendreDurees();
    void ouvrirDossierAudio();

    // The music player's reports (enums as int, as the window's slots take them).
    void morceauChange();
    void dureeChangee(qint64 duree);
    void erreurLecteur(int code);
    void statutChange(int code);

    // Event sounds: each pauses the music while it plays.
    void jouerSonDecollage();
    void jouerSonFin();
    // Stops the take-off sound if it plays; music paused for a sound resumes.
    void arreterSonDecollage();
    // An event sound's status: one played to its end gives the music back.
    void statutSon(int code);

private:
    void connecterBoutons();
    void jouerSon(QMediaPlayer *&lecteur, const QString &fichier);
    // The learning ends: the music player gets its volume back after the silent probes.
    void finirApprentissage();
    // The learning stops on a file that gives no duration.
    void arreterApprentissageSurErreur();

    Ui::feuillemain &ui;
    QWidget *fenetre;
    QMediaPlayer *lecteurMusique = nullptr;  // made on first use, see musique()
    QMediaPlaylist *listeLecture = nullptr;  // made on first use, see listeMusique()
    QStringList fichiersMusique;
    int indexSondage = 0;  // next row the duration learning probes
    // Errors of the music player since it last loaded a file it could read.
    int erreursDeSuite = 0;
    QMediaPlayer *lecteurDecollage = nullptr;  // made on first use
    QMediaPlayer *lecteurFin = nullptr;        // made on first use
};
