#pragma once
// A cup for the classification tables' tests.
#include "data/enregistrements.h"

#include <QRandomGenerator>
#include <QStringList>

// A cup drawn from a fixed seed: four series of uneven sizes (more competitors than the
// 32 rows a table starts with), few distinct totals so that ties abound, repeated names
// among them, negative points, criteria 10 and 11 tied or not, some competitors grounded.
inline QVector<Epreuve> coupeTiree()
{
    QRandomGenerator hasard(7041);
    const QStringList noms{"MARTIN", "Martin", "ÉLIE", "BERNARD", "ZOLA", "DURAND", "PETIT"};
    QVector<Epreuve> epreuves = epreuvesVides();
    for (int k = 0; k < epreuves.size(); ++k) {
        int orvik = 1;
        for (int taille : {9, 14, 3, 11}) {
            Serie s;
            s.SerieTerminee = hasard.bounded(2);
            for (int i = 0; i < taille; ++i) {
                Evaluation ev;
                ev.Orvik = orvik++;
                ev.Nom = noms.at(hasard.bounded(noms.size()));
                ev.Prenom = QStringLiteral("Prénom%1").arg(ev.Orvik);
                ev.Club = QStringLiteral("Club du Pré %1").arg(ev.Orvik % 5);
                ev.TotalPts = hasard.bounded(-2, 6);
                ev.Critere10 = hasard.bounded(3);
                ev.Critere11 = hasard.bounded(3);
                ev.EtatDeVol = hasard.bounded(3) != 0;
                ev.Baguettes = hasard.bounded(20);
                ev.Pylones = hasard.bounded(15);
                ev.Coupes = hasard.bounded(9);
                ev.LimboEnVol = hasard.bounded(7);
                ev.LimboEnLooping = hasard.bounded(4);
                ev.TouchAndGo = hasard.bounded(5);
                s.evaluations << ev;
            }
            epreuves[k].series << s;
        }
    }
    return epreuves;
}
