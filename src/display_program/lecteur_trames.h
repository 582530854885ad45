#pragma once
// Reads back the datagrams the program sends once a second (event-1 lists or flight event,
// then the series of the current event; or the cup's classification). A datagram is taken
// whole or not at all: every field in its place, every number a number, every index within
// what the same datagram describes. One that does not read whole gives nothing (`refus` says
// why), so that the display keeps its last good state rather than a shifted or partial one.
#include <QByteArray>
#include <QString>
#include <QVector>

namespace LecteurTrames {

// One competitor of the running flight series ("<EPREUVE>" frame).
struct CompetiteurVol {
    QString nom;
    QString prenom;
    int orvik = 0;
    int totalPts = 0;
    bool decollage = false;
    int touchAndGo = 0;
    int baguettes = 0;
    int pylones = 0;
    int coupes = 0;
    int limboEnVol = 0;
    int limboEnLooping = 0;
};

struct TrameEpreuve {
    bool presente = false;
    int epreuve = -1;          // event index, 1 to 4 for the flight events
    int serie = 0;             // running series, counted from 1
    int chronoEnPause = 0;     // 0 running or ready, 1 paused, 2 ended by the time limit
    bool start = false;
    QString ecoule;
    QString restant;
    QVector<CompetiteurVol> competiteurs;
};

struct CompetiteurSerie {
    int orvik = 0;
    QString nom;
    QString prenom;
    QString club;
    int totalPts = 0;
    bool etatDeVol = true;
};

struct SerieLue {
    int numero = 0;            // from 0
    bool terminee = false;
    QVector<CompetiteurSerie> competiteurs;
};

struct TrameSeries {
    bool presente = false;
    int epreuve = -1;          // event index, 0 to 4
    int serieCourante = -1;    // from 0
    bool decollage = false;
    QString ecoule;            // the chronometer labels as the program shows them
    QString restant;
    QVector<SerieLue> series;
};

struct LigneCoupe {
    int orvik = 0;
    int totalPts = 0;
    QString classement;        // "3" or "3 ex aequo"
    QString nom;
    QString prenom;
};

struct TrameCoupe {
    bool presente = false;
    QString lieu;
    QVector<LigneCoupe> lignes;
};

struct Datagramme {
    TrameEpreuve epreuve;
    TrameSeries series;
    TrameCoupe coupe;
    QString refus;             // empty when the datagram read whole; else the first fault found
    // Something the display can show: a whole series or cup frame was read.
    bool utile() const { return refus.isEmpty() && (series.presente || coupe.presente); }
};

Datagramme lire(const QByteArray &octets);

// Rank label of the classification: the number alone or followed by " ex aequo".
bool estClassement(const QString &texte);

}  // namespace LecteurTrames
