#pragma once
// The ranking rule shared by every classification: orderings by points with name tie-breaks,
// and rank labels where tied rows share the rank of their group ("2", "2 ex aequo"...).
// Callers sort first, then label.
#include "data/etat_competition.h"

#include <QStringList>

// TotalPts descending, then Nom ascending. Names compare as QString's operator< does (code
// units, case- and accent-sensitive), never through the locale.
bool ordreClassement(const Evaluation &a, const Evaluation &b);
bool ordreClassement(const ClassementGeneral &a, const ClassementGeneral &b);

// The event-1 table: TotalPts, Critere11, Critere10 descending, then Nom ascending.
bool ordreStatique(const Evaluation &a, const Evaluation &b);

struct Rangs {
    QStringList libelles;  // "1", "2", "2 ex aequo"...
    QVector<int> rangs;    // the plain rank of each row's group
};

// Labels rows already sorted by their totals: a row equal to the one above joins its group
// and carries " ex aequo"; any other row is ranked at its 1-based position.
Rangs attribuerRangs(const QVector<int> &totauxTries);

// Orders a series by points, then by name.
void trierSerie(Serie &serie);

// Orders the running series of the competition; does nothing when the current event or series
// points at nothing.
void trierSerieEnCours(EtatCompetition &competition);
