/*
 * Sorts the participants by series and name, numbers their positions, and turns runs of equal
 * series numbers into the Serie records of events 1 and 2. seriesParSuite relies on the sort,
 * since it cuts a series at every change of number between neighbours.
 */
#include "series.h"

#include <algorithm>

void trierParSerieEtNom(QVector<Participant> &participants)
{
    // Stable, so that equal names keep the order the operator sees from one sort to the next.
    std::stable_sort(participants.begin(), participants.end(),
                     [](const Participant &a, const Participant &b) {
                         if (a.Serie != b.Serie)
                             return a.Serie < b.Serie;
                         // Only Nom is compared, not Prenom. Equal names keep their order because
                         // the sort is stable.
                         return a.Nom < b.Nom;
                     });
}

void numeroterPositions(QVector<Participant> &participants)
{
    for (int i = 0; i < participants.size(); ++i) {
        Participant &p = participants[i];
        const bool suite = i > 0 && participants.at(i - 1).Serie == p.Serie;
        // Serie 1, 1, 2, 2, 2 give positions 1, 2, 1, 2, 3.
        p.Position = suite ? participants.at(i - 1).Position + 1 : 1;
    }
}

void trierEtNumeroter(QVector<Participant> &participants)
{
    trierParSerieEtNom(participants);
    numeroterPositions(participants);
}

Evaluation nouvelleEvaluation(const Participant &p)
{
    Evaluation e;
    e.Orvik = p.Orvik;
    e.Club = p.Club;
    e.Nom = p.Nom;
    e.Prenom = p.Prenom;
    e.Decollage = false;
    e.EtatDeVol = true;
    return e;
}

QVector<Serie> seriesParSuite(const QVector<Participant> &liste)
{
    QVector<Serie> series;
    for (int i = 0; i < liste.size(); ++i) {
        // Only neighbours are compared, so an unsorted list 1, 2, 1 gives three series.
        if (i == 0 || liste.at(i - 1).Serie != liste.at(i).Serie)
            series.append(Serie());
        series.last().evaluations.append(nouvelleEvaluation(liste.at(i)));
    }
    return series;
}

int tailleMaximale(const QVector<Serie> &series)
{
    int taille = 0;
    for (const Serie &s : series)
        taille = std::max(taille, int(s.evaluations.size()));
    return taille;
}

QVector<Epreuve> epreuvesDeDepart(QVector<Participant> &participants)
{
    // Positions are not renumbered here, only the order changes.
    trierParSerieEtNom(participants);
    const QVector<Serie> series = seriesParSuite(participants);
    QVector<Epreuve> epreuves = epreuvesVides();
    // Events 1 and 2 each receive their own copy of the same series.
    epreuves[0].series = series;
    epreuves[1].series = series;
    return epreuves;
}
