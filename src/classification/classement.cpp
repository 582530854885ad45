/*
 * Orderings and rank labels used by every classification table. Both overloads of ordreClassement
 * go through one template, so events and the general classification break ties the same way, while
 * ordreStatique puts two criteria before the name for event 1. attribuerRangs looks only at
 * adjacent totals, so the caller must sort with one of these orderings first.
 */
#include "classement.h"

#include <algorithm>

namespace {
const QString suffixeExAequo = QStringLiteral(" ex aequo");

template <typename Ligne>
bool parPointsPuisNom(const Ligne &a, const Ligne &b)
{
    if (a.TotalPts != b.TotalPts)
        return a.TotalPts > b.TotalPts;
    return a.Nom < b.Nom;
}
}  // namespace

bool ordreClassement(const Evaluation &a, const Evaluation &b) { return parPointsPuisNom(a, b); }

bool ordreClassement(const ClassementGeneral &a, const ClassementGeneral &b)
{
    return parPointsPuisNom(a, b);
}

bool ordreStatique(const Evaluation &a, const Evaluation &b)
{
    if (a.TotalPts != b.TotalPts)
        return a.TotalPts > b.TotalPts;
    if (a.Critere11 != b.Critere11)
        return a.Critere11 > b.Critere11;
    if (a.Critere10 != b.Critere10)
        return a.Critere10 > b.Critere10;
    return a.Nom < b.Nom;
}

Rangs attribuerRangs(const QVector<int> &totauxTries)
{
    Rangs r;
    r.libelles.reserve(totauxTries.size());
    r.rangs.reserve(totauxTries.size());
    for (int i = 0; i < totauxTries.size(); ++i) {
        // Only the previous row's total is compared. Totals 30, 20, 20, 10 give ranks 1, 2, 2, 4
        // and labels "1", "2", "2 ex aequo", "4".
        if (i > 0 && totauxTries.at(i) == totauxTries.at(i - 1)) {
            const int rangGroupe = r.rangs.last();
            r.rangs << rangGroupe;
            r.libelles << QString::number(rangGroupe) + suffixeExAequo;
        } else {
            r.rangs << i + 1;
            r.libelles << QString::number(i + 1);
        }
    }
    return r;
}

void trierSerie(Serie &serie)
{
    // Stable, so that a mark never swaps two competitors equal on points and name.
    std::stable_sort(serie.evaluations.begin(), serie.evaluations.end(),
                     [](const Evaluation &a, const Evaluation &b) { return ordreClassement(a, b); });
}

void trierSerieEnCours(EtatCompetition &competition)
{
    if (Serie *serie = competition.serieCouranteOuNul())
        trierSerie(*serie);
}
