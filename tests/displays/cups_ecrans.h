#pragma once
// Cups for the screens' tests: a small one whose every colour shows, and one of 120
// competitors with names as long as a register holds.
#include "data/enregistrements.h"

#include <QStringList>

inline Evaluation evaluationEcran(int orvik, const QString &nom, const QString &prenom, int points = 0)
{
    Evaluation ev;
    ev.Orvik = orvik;
    ev.Nom = nom;
    ev.Prenom = prenom;
    ev.Club = QStringLiteral("Club %1").arg(orvik % 7);
    ev.TotalPts = points;
    return ev;
}

// Events 1 and 2: a finished series of three (one grounded), a running series of four, a
// series of two not flown yet.
inline QVector<Epreuve> petiteCoupe()
{
    QVector<Epreuve> epreuves = epreuvesVides();
    for (int k = 0; k < 2; ++k) {
        Serie finie;
        finie.SerieTerminee = true;
        finie.evaluations << evaluationEcran(3, "LEROY", "Anne", 40) << evaluationEcran(7, "ABEL", "Marc", 25)
                          << evaluationEcran(12, "NOËL", "Zoé", 10);
        finie.evaluations[1].EtatDeVol = false;
        Serie enCours;
        enCours.evaluations << evaluationEcran(1, "MOREAU", "Luc", 30) << evaluationEcran(4, "BLANC", "Paul", 30)
                            << evaluationEcran(9, "CARON", "Inès") << evaluationEcran(15, "DUBOIS", "Éric");
        Serie suivante;
        suivante.evaluations << evaluationEcran(21, "FAURE", "Léa") << evaluationEcran(22, "GIRARD", "Hugo");
        epreuves[k].series << finie << enCours << suivante;
    }
    return epreuves;
}

// 120 competitors in twelve series of ten in every event, each name different, up to 29
// characters long.
inline QVector<Epreuve> grandeCoupe()
{
    const QStringList noms{"DUPONT-LAJOIE", "MARTIN DU GARD", "LEFÈVRE", "DE LA FONTAINE", "GARNIER-PAGÈS",
                           "ROUSSEAU", "BEAUMARCHAIS", "CHATEAUBRIAND", "VILLIERS", "LAMARTINE", "SAINT-EXUPÉRY",
                           "MONTGOLFIER"};
    const QStringList prenoms{"Jean-Baptiste", "Marie-Claude", "François", "Geneviève", "Pierre-Henri", "Anne",
                              "Guillaume", "Marguerite", "Louis", "Éléonore"};
    QVector<Epreuve> epreuves = epreuvesVides();
    for (int k = 0; k < epreuves.size(); ++k) {
        for (int s = 0; s < 12; ++s) {
            Serie serie;
            for (int i = 0; i < 10; ++i) {
                const int orvik = 1 + s * 10 + i;
                serie.evaluations << evaluationEcran(orvik, noms.at(orvik % 12), prenoms.at((orvik / 12) % 10),
                                                     (orvik * 37 + k * 11) % 400);
            }
            epreuves[k].series << serie;
        }
    }
    return epreuves;
}

// The first three series of that cup in every event: 30 competitors with its long names.
inline QVector<Epreuve> coupeDeTrente()
{
    QVector<Epreuve> epreuves = grandeCoupe();
    for (Epreuve &epreuve : epreuves)
        epreuve.series.resize(3);
    return epreuves;
}
