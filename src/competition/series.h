#pragma once
// From the series numbers typed in the Series tab to the competition structure: the sort and
// numbering of "Trier" and the events built by "Start".
#include "data/enregistrements.h"

// Ascending series number, then name in code-point order (not the locale's order).
void trierParSerieEtNom(QVector<Participant> &participants);

// Position inside each run of equal series numbers, counted from 1; series 0 is a run like
// any other. Expects the list already sorted.
void numeroterPositions(QVector<Participant> &participants);

// "Trier": sort, then number.
void trierEtNumeroter(QVector<Participant> &participants);

// A fresh sheet for one competitor: its own copy of the names and club, every mark at 0,
// still flying.
Evaluation nouvelleEvaluation(const Participant &p);

// One series per run of consecutive equal series numbers, in list order, whatever the
// numbers themselves (1, 2, 5 give three series). No size limit.
QVector<Serie> seriesParSuite(const QVector<Participant> &liste);

// Number of competitors in the largest series, 0 when there is none.
int tailleMaximale(const QVector<Serie> &series);

// "Start": sorts the list (positions untouched) and returns the five events, events 1 and 2
// each holding the series built from it, events 3 to 5 empty. The caller checks for an empty
// list and asks for confirmation first.
QVector<Epreuve> epreuvesDeDepart(QVector<Participant> &participants);
