#pragma once
// Reads back the datagrams the program sends once a second (event-1 lists or flight event,
// then the series of the current event; or the cup's classification). The frames do not escape
// their texts: a name or a venue holding ";" shifts every later field. The reader keeps what
// still parses, drops the rest (counted in `ignores`) and never reads past the datagram.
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
    bool complete = true;      // false: some competitors of it did not parse and are missing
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
    int ignores = 0;           // competitors, rows or blocks dropped because they no longer parse
    // Something the display can show: a series or a cup frame was read.
    bool utile() const { return series.presente || coupe.presente; }
};

Datagramme lire(const QByteArray &octets);

// Rank label of the classification: the number alone or followed by " ex aequo".
bool estClassement(const QString &texte);

}  // namespace LecteurTrames
