#pragma once
// The classification table of one event: every competitor of every series, ranked on the
// event's points. Computed afresh from the marks each time; nothing is stored.
#include "classification/modele_classement.h"
#include "data/enregistrements.h"

// "Classement final de l'épreuve N" once the event has series and all are finished,
// "Classement provisoire de l'épreuve N" otherwise. `numero` is the event number, 1..5.
QString titreClassementEpreuve(const Epreuve &e, int numero);

// Header labels of the table of event `numero` (1..5); empty for any other number.
QStringList entetesClassementEpreuve(int numero);

// Replaces the table: headers, one row per evaluation in the event's ranking order, then
// twelve blank rows. The rank cell holds an int for the first row of a group and the text
// "N ex aequo" for the others. Any `numero` outside 1..5 leaves twelve blank rows.
void remplirClassementEpreuve(ModeleClassement &modele, const Epreuve &e, int numero);

// Style sheet of the classification tables (events and general).
QString styleClassement();
