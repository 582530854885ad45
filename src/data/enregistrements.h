#pragma once
// Plain records of one cup: competitors, events, series and marks.
#include <QString>
#include <QVector>

#include <limits>

struct Evaluation {
    int Orvik = 0;
    int TotalPts = 0;
    QString Club;
    QString Nom;
    QString Prenom;
    int Critere1 = 0, Critere2 = 0, Critere3 = 0, Critere4 = 0, Critere5 = 0, Critere6 = 0,
        Critere7 = 0, Critere8 = 0, Critere9 = 0, Critere10 = 0, Critere11 = 0;
    bool Decollage = false;
    bool EtatDeVol = true;  // a competitor counts as flying until told otherwise
    int TouchAndGo = 0;
    int Baguettes = 0;
    int Pylones = 0;
    int Coupes = 0;
    int LimboEnVol = 0;
    int LimboEnLooping = 0;

    bool operator==(const Evaluation &o) const;
    bool operator!=(const Evaluation &o) const { return !(*this == o); }
};

struct Serie {
    bool SerieTerminee = false;
    QVector<Evaluation> evaluations;
    bool operator==(const Serie &o) const
    { return SerieTerminee == o.SerieTerminee && evaluations == o.evaluations; }
};

struct Epreuve {
    bool EpreuveTerminee = false;  // derived; recomputed when the event tree is rebuilt
    QVector<Serie> series;
    bool operator==(const Epreuve &o) const
    { return EpreuveTerminee == o.EpreuveTerminee && series == o.series; }
};

struct Participant {
    bool EtatDeVolPrecedent = false;
    bool Frequence1Active = false;
    bool Freq24GHz = false;
    bool Frequence2Active = false;
    bool Frequence3Active = false;
    bool RepasPaye = false;
    int Serie = 0;  // counted from 1; 0 = not placed
    int Orvik = 0;
    int Position = 0;
    int RepasCdes = 0;
    QString AdresseMail;
    QString Club;
    QString DateNaissance;
    QString Frequence1;
    QString Frequence2;
    QString Frequence3;
    QString LicenceFFAM;
    QString Moteur;
    QString Nom;
    QString Prenom;
    QString TelephoneFixe;
    QString TelephonePortable;

    bool operator==(const Participant &o) const;
    bool operator!=(const Participant &o) const { return !(*this == o); }
};

struct ClassementGeneral {
    int PtsEpreuve1 = 0, PtsEpreuve2 = 0, PtsEpreuve3 = 0, PtsEpreuve4 = 0, PtsEpreuve5 = 0;
    int TotalPts = 0;
    int Orvik = 0;
    QString Classement;
    QString Club;
    QString Nom;
    QString Prenom;
};

struct LignePreparation {
    int Orvik = 0;
    QString Club;
    QString Nom;
    QString Prenom;
};

struct LigneEpreuve {
    int Orvik = 0;
    int TotalPts = 0;
    QString Nom;
    QString Prenom;
};

// Placement of one public display window; X and Y both 0 means "not placed yet".
struct FenetreInfo {
    int H = 600;
    int L = 800;
    int X = 0;
    int Y = 0;
    int TailleFonte = 0;
    bool operator==(const FenetreInfo &o) const
    { return H == o.H && L == o.L && X == o.X && Y == o.Y && TailleFonte == o.TailleFonte; }
};

constexpr int NombreEpreuves = 5;

// Five events, none finished, none with series.
QVector<Epreuve> epreuvesVides();

// A frequency as stored: the number with three decimals ("%4.3f") when the text reads as a
// number above 0 with a point as decimal separator; empty otherwise (0, negative, text,
// decimal comma).
QString frequenceNormalisee(const QString &texte);

// Points are kept as int while a sum of marks may not fit: sums are taken in 64 bits and
// bounded to what the records hold.
inline int bornerPoints(qint64 somme)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), somme, std::numeric_limits<int>::max()));
}
