#pragma once
// The general classification: each competitor of event 1 ranked on the plain sum of his
// points in the five events.
#include "classification/modele_classement.h"
#include "data/enregistrements.h"

// One record per evaluation of event 1 (names and club from there), the points of events 2
// to 5 added by competitor number, sorted and labelled. With a number repeated in event 1 the
// later events credit its first record; an evaluation whose number is absent from event 1 is
// ignored.
QVector<ClassementGeneral> calculerClassementGeneral(const QVector<Epreuve> &epreuves);

// Final once there are events and every one has its EpreuveTerminee flag set.
QString titreClassementGeneral(const QVector<Epreuve> &epreuves);

QStringList entetesClassementGeneral();

// Replaces the table: 11 columns, one row per record in list order, then twelve blank rows.
// The rank cell always holds the record's label as text.
void remplirClassementGeneral(ModeleClassement &modele, const QVector<ClassementGeneral> &classement);
