/*
 * Builds fixed data with no randomness. Every event from epreuvesVides() gets twelve series of ten
 * competitors, numbered 1 to 120. Names, first names and clubs are cycled from the lists below.
 */
#pragma once
// An event of 120 competitors in twelve series of ten, in all five events, with long names.
#include "data/enregistrements.h"

#include <QStringList>

inline QVector<Epreuve> coupe120()
{
    const QStringList noms{"DUPONT-LAJOIE", "MARTIN DU GARD", "LEFÈVRE", "DE LA FONTAINE", "GARNIER-PAGÈS",
                           "ROUSSEAU", "BEAUMARCHAIS", "CHATEAUBRIAND", "VILLIERS", "LAMARTINE", "SAINT-EXUPÉRY",
                           "MONTGOLFIER"};
    const QStringList prenoms{"Jean-Baptiste", "Marie-Claude", "François", "Geneviève", "Pierre-Henri", "Anne",
                              "Guillaume", "Marguerite", "Louis", "Éléonore"};
    QVector<Epreuve> epreuves = epreuvesVides();
    for (int k = 0; k < epreuves.size(); ++k)
        for (int s = 0; s < 12; ++s) {
            Serie serie;
            // The first event is fully done; each later event has only its first series done.
            serie.SerieTerminee = k == 0 || s == 0;
            for (int i = 0; i < 10; ++i) {
                Evaluation ev;
                ev.Orvik = 1 + s * 10 + i;
                ev.Nom = noms.at(ev.Orvik % 12);
                ev.Prenom = prenoms.at((ev.Orvik / 12) % 10);
                ev.Club = QStringLiteral("Club %1").arg(ev.Orvik % 9);
                // For Orvik 37 in event 2, the name is index 1 ("MARTIN DU GARD") and the first
                // name is index 3. The points are (1369 + 22) % 400 = 191.
                ev.TotalPts = (ev.Orvik * 37 + k * 11) % 400;
                ev.EtatDeVol = ev.Orvik % 5 != 0;
                serie.evaluations << ev;
            }
            epreuves[k].series << serie;
        }
    return epreuves;
}
