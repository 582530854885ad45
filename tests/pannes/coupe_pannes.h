#pragma once
// The two versions of one cup that the fault tests save over each other: large enough that a
// save takes a while, different enough that any mix of the two is not either.
#include "data/fichier_coupe.h"

inline QByteArray documentCoupe(int version)
{
    QVector<Participant> participants;
    QVector<Epreuve> epreuves = epreuvesVides();
    const int nombre = version == 0 ? 300 : 340;
    for (int i = 0; i < nombre; ++i) {
        Participant p;
        p.Orvik = i + 1;
        p.Serie = i / 10 + 1;
        p.Nom = QStringLiteral("Nom%1-v%2").arg(i).arg(version);
        p.Prenom = QStringLiteral("Prénom");
        p.Club = QStringLiteral("Club d'été");
        participants << p;
    }
    for (Epreuve &epreuve : epreuves)
        for (int s = 0; s < nombre / 10; ++s) {
            Serie serie;
            serie.SerieTerminee = version == 1;
            for (int k = 0; k < 10; ++k) {
                Evaluation ev;
                ev.Orvik = s * 10 + k + 1;
                ev.Nom = participants.at(s * 10 + k).Nom;
                ev.TotalPts = (k + 1) * (version + 1);
                ev.Critere1 = k;
                serie.evaluations << ev;
            }
            epreuve.series << serie;
        }
    return xmlCoupe(version == 0 ? QStringLiteral("Version précédente") : QStringLiteral("Version nouvelle"),
                    epreuves, participants);
}
