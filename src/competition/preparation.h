#pragma once
// Ordering of the competitors for the next event: the list is first computed from the
// previous event's results, then cut to ten per series, and finally renumbered when the
// event is generated. Every list is kept ordered by series, and Position counts 1, 2, 3...
// inside each run of equal Serie.
#include "data/enregistrements.h"

#include <QString>
#include <QVector>

// Copies into the competitors the flight state and the series number (from 1, in flying
// order) they had in the previous event. Competitors absent from it keep both fields.
void reporterEpreuvePrecedente(const Epreuve &precedente, QVector<Participant> &participants);

// The preparation list: competitors still flying first, kept together in the series they
// flew in whatever its size; the others regrouped after them in new series of ten.
QVector<Participant> listePreparee(const QVector<Participant> &participants);

// Cuts every series of more than ten in list order, numbers the series 1, 2, 3... without
// gaps, then sorts each series by name.
void couperEtTrier(QVector<Participant> &preparation);

// Sorts by series then name and numbers the series 1, 2, 3... without gaps, as the
// generation of the next event needs them.
void trierEtRenumeroterPourGeneration(QVector<Participant> &preparation);

// Name of the event prepared while event index epreuveCourante (2..4) is current; empty
// for any other index.
QString titreEpreuvePreparee(int epreuveCourante);

// Text of the generate button for the same index; empty outside 2..4.
QString texteBoutonGenerer(int epreuveCourante);
