/*
 * Builds test records field by field on default-constructed Participant, Evaluation and Serie
 * values.
 */
#include "commun/constructeurs.h"

Participant participant(int orvik, const QString &nom, const QString &prenom)
{
    Participant p;
    p.Orvik = orvik;
    p.Nom = nom;
    p.Prenom = prenom;
    return p;
}

Participant participant(int orvik, const QString &nom, int serie, const QString &prenom)
{
    Participant p = participant(orvik, nom, prenom);
    p.Serie = serie;
    return p;
}

QVector<Participant> inscrits(const QStringList &noms, int parSerie, int premier, const QString &prenom)
{
    QVector<Participant> liste;
    // Integer division gives the series: with five names, parSerie 2 and premier 10, the numbers
    // are 10 to 14 and the series 1, 1, 2, 2, 3.
    for (int i = 0; i < noms.size(); ++i)
        liste << participant(premier + i, noms.at(i), 1 + i / parSerie, prenom);
    return liste;
}

Evaluation concurrent(int orvik, const QString &nom, const QString &prenom)
{
    Evaluation ev;
    ev.Orvik = orvik;
    ev.Nom = nom;
    ev.Prenom = prenom;
    return ev;
}

Serie serie(const QVector<Evaluation> &evaluations, bool terminee)
{
    Serie s;
    s.SerieTerminee = terminee;
    s.evaluations = evaluations;
    return s;
}
