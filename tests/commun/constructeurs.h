#pragma once
// Builders of the records the tests start from: each sets what its arguments name and leaves
// every other field as a new record has it.
#include "data/enregistrements.h"

#include <QStringList>
#include <QVector>

// A registered competitor.
Participant participant(int orvik, const QString &nom, const QString &prenom = QString());
// A registered competitor given series `serie` in the Series tab (0: none yet).
Participant participant(int orvik, const QString &nom, int serie, const QString &prenom);

// Competitors numbered from `premier` on, named by `noms` in this order, `parSerie` to a series
// from series 1 on.
QVector<Participant> inscrits(const QStringList &noms, int parSerie, int premier = 1,
                              const QString &prenom = QString());

// A competitor's line in a series.
Evaluation concurrent(int orvik, const QString &nom, const QString &prenom = QString());

// A series of these lines, in this order.
Serie serie(const QVector<Evaluation> &evaluations, bool terminee = false);
