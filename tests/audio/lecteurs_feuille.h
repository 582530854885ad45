#pragma once
// The window keeps its players to itself; the audio tests read them to check what really
// plays. Feuille names this structure as a friend for that purpose only.
#include "app/feuille.h"
#include "audio/feuille_audio.h"

#include <QMediaPlayer>

struct AccesLecteursAudio {
    static QMediaPlayer *musique(Feuille &f) { return f.musique(); }
    // nullptr until the sound was first played.
    static QMediaPlayer *decollage(Feuille &f) { return f.audio->lecteurSonDecollage(); }
    static QMediaPlayer *fin(Feuille &f) { return f.audio->lecteurSonFin(); }
    static QMediaPlaylist *liste(Feuille &f) { return f.listeMusique(); }
};

inline QMediaPlayer *lecteurMusique(Feuille &f) { return AccesLecteursAudio::musique(f); }
inline QMediaPlayer *lecteurDecollage(Feuille &f) { return AccesLecteursAudio::decollage(f); }
inline QMediaPlayer *lecteurFin(Feuille &f) { return AccesLecteursAudio::fin(f); }
inline QMediaPlaylist *listeLecture(Feuille &f) { return AccesLecteursAudio::liste(f); }
