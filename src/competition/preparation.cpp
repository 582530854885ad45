#include "preparation.h"

#include <QHash>
#include <algorithm>

namespace {
constexpr int TailleSerie = 10;

bool avantParSerieNomPrenom(const Participant &a, const Participant &b)
{
    if (a.Serie != b.Serie)
        return a.Serie < b.Serie;
    if (a.Nom != b.Nom)
        return a.Nom < b.Nom;
    return a.Prenom < b.Prenom;
}

// Stable, so that homonyms of one series do not swap places each time the list is sorted.
void trierParSerieNomPrenom(QVector<Participant> &liste)
{
    std::stable_sort(liste.begin(), liste.end(), avantParSerieNomPrenom);
}

// A new run of Serie, or a run that already holds ten, opens the next series. The run keeps
// its old number while it is cut, so its remainder follows into the new series.
void couperParDix(QVector<Participant> &liste)
{
    int compteur = 0;
    int serieDuBloc = 0;
    int suivante = 1;
    bool premier = true;
    for (Participant &p : liste) {
        const bool nouveauBloc = premier || p.Serie != serieDuBloc;
        if (nouveauBloc || suivante > TailleSerie) {
            ++compteur;
            suivante = 1;
            serieDuBloc = p.Serie;
        }
        p.Position = suivante++;
        p.Serie = compteur;
        premier = false;
    }
}
}  // namespace

void reporterEpreuvePrecedente(const Epreuve &precedente, QVector<Participant> &participants)
{
    for (int s = 0; s < precedente.series.size(); ++s) {
        QHash<int, bool> etats;
        for (const Evaluation &e : precedente.series.at(s).evaluations)
            if (!etats.contains(e.Orvik))
                etats.insert(e.Orvik, e.EtatDeVol);
        for (Participant &p : participants) {
            const auto trouve = etats.constFind(p.Orvik);
            if (trouve == etats.constEnd())
                continue;
            p.EtatDeVolPrecedent = trouve.value();
            p.Serie = s + 1;
        }
    }
}

QVector<Participant> listePreparee(const QVector<Participant> &participants)
{
    QVector<Participant> liste = participants;
    std::stable_sort(liste.begin(), liste.end(), [](const Participant &a, const Participant &b) {
        if (a.EtatDeVolPrecedent != b.EtatDeVolPrecedent)
            return a.EtatDeVolPrecedent;
        return avantParSerieNomPrenom(a, b);
    });

    int compteur = 0;
    int suivante = 1;
    int seriePrecedente = 0;
    bool premierEnVol = true;
    bool premierAuSol = true;
    for (Participant &p : liste) {
        const int serieAvant = p.Serie;
        bool nouvelle;
        if (p.EtatDeVolPrecedent) {
            // No size limit: a series still flying is not split behind the operator's back.
            nouvelle = premierEnVol || serieAvant != seriePrecedente;
            premierEnVol = false;
        } else {
            nouvelle = premierAuSol || suivante > TailleSerie;
            premierAuSol = false;
        }
        if (nouvelle) {
            ++compteur;
            suivante = 1;
        }
        p.Position = suivante++;
        p.Serie = compteur;
        seriePrecedente = serieAvant;
    }
    return liste;
}

void couperEtTrier(QVector<Participant> &preparation)
{
    couperParDix(preparation);
    trierParSerieNomPrenom(preparation);
    // Runs are at most ten long by now: this pass only renumbers positions in name order.
    couperParDix(preparation);
}

void trierEtRenumeroterPourGeneration(QVector<Participant> &preparation)
{
    trierParSerieNomPrenom(preparation);
    int compteur = 0;
    int suivante = 1;
    int seriePrecedente = 0;
    bool premier = true;
    for (Participant &p : preparation) {
        const int serieAvant = p.Serie;
        if (premier || serieAvant != seriePrecedente) {
            ++compteur;
            suivante = 1;
        }
        p.Position = suivante++;
        p.Serie = compteur;
        seriePrecedente = serieAvant;
        premier = false;
    }
}

QString titreEpreuvePreparee(int epreuveCourante)
{
    switch (epreuveCourante) {
    case 2: return QStringLiteral("Pylônes");
    case 3: return QStringLiteral("Chasse");
    case 4: return QStringLiteral("Limbo");
    default: return {};
    }
}

QString texteBoutonGenerer(int epreuveCourante)
{
    if (epreuveCourante < 2 || epreuveCourante > 4)
        return {};
    return QStringLiteral("Générer l'épreuve %1").arg(epreuveCourante + 1);
}
