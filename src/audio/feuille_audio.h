#pragma once
// The audio part of the main window: the music player and its looping play list, and the two
// event-sound players. The players live as long as the window.
#include "app/partie_feuille.h"

#include <QStringList>

class QMediaPlayer;
class QMediaPlaylist;

struct FeuilleAudio : PartieFeuille {
    ~FeuilleAudio() override;

    QMediaPlayer *lecteurMusique = nullptr;  // made on first use, see Feuille::musique()
    QMediaPlaylist *listeLecture = nullptr;  // made on first use, see Feuille::listeMusique()
    QStringList fichiersMusique;
    int indexSondage = 0;  // next row the duration learning probes
    // Errors of the music player since it last loaded a file it could read.
    int erreursDeSuite = 0;
    QMediaPlayer *lecteurDecollage = nullptr;  // made on first use
    QMediaPlayer *lecteurFin = nullptr;        // made on first use
};
