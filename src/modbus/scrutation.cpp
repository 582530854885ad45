/*
 * Steps through the ten remotes in cycles of eleven steps: index 0 opens the cycle, and indexes 1
 * to 10 each address one remote. In a read cycle each remote is read; in a write cycle the number
 * it should show is sent only where the window shows another. While the chronometer shows elapsed
 * time, every cycle is a read cycle. Queued commands go out before anything else and do not move
 * the index. Answers feed back through numeroLu and appliquerLecture; reponseRecue and
 * delaiDepasse end the wait.
 */
#include "scrutation.h"
#include "competition/points_vol.h"

#include <algorithm>

namespace Scrutation {

QVector<int> affectation(const Serie &serie)
{
    QVector<const Evaluation *> tries;
    for (const Evaluation &ev : serie.evaluations)
        tries << &ev;
    // Stable sort: competitors with the same Nom and Prenom keep their order in the series.
    std::stable_sort(tries.begin(), tries.end(), [](const Evaluation *a, const Evaluation *b) {
        return a->Nom != b->Nom ? a->Nom < b->Nom : a->Prenom < b->Prenom;
    });
    QVector<int> numeros;
    for (const Evaluation *ev : tries)
        numeros << ev->Orvik;
    return numeros;
}

namespace {
QString instructionAttribuee(const QVector<int> &affectation, int k)
{
    // k is 1-based; remotes past the series' size are given 999 through instructionAucun.
    return k <= affectation.size() ? TramesModbus::instructionNumero(k, affectation.at(k - 1))
                                   : TramesModbus::instructionAucun(k);
}
}  // namespace

Pas Boucle::pas(const Contexte &c, QStringList &instructions)
{
    Pas p;
    // Runs before anything else in the step, so even a queued command on a new series clears the
    // rewrite flags.
    if (c.volCourant && (c.epreuve != epreuveAffectee_ || c.serie != serieAffectee_)) {
        // Another series: what the remotes were found to hold said nothing of its numbers.
        aReecrire_.fill(false);
        relecture_ = false;
        epreuveAffectee_ = c.epreuve;
        serieAffectee_ = c.serie;
    }
    bool memeTelecommande = false;  // the step wrote a number and the same remote is read next
    if (c.volCourant) {
        // Saved before the index moves: delaiDepasse and the delay below refer to the step just
        // taken.
        phaseDernierPas_ = phaseLecture_;
        indexDernierPas_ = index_;
        if (!instructions.isEmpty()) {
            p.instruction = instructions.takeFirst();
            p.commande = true;
        } else {
            if (index_ == 0) {
                p.ouvertureDeCycle = true;
                // The count belongs to one slot. It starts over with a new series, even when
                // no cycle saw that series run with time left (the cycle stopped, or longer
                // than the slot), and on any cycle that finds the chronometer reset.
                if (c.epreuve != epreuveComptee_ || c.serie != serieComptee_) {
                    compteurFin_.reinitialiser();
                    epreuveComptee_ = c.epreuve;
                    serieComptee_ = c.serie;
                }
                // The count runs on every cycle opening, but its result only counts as the end of
                // the series while the chronometer shows elapsed time.
                const bool fin = compteurFin_.cycle(c.chronoEcoule, c.chronoRestant);
                if (c.chronoEcoule != 0) {
                    p.finDeSerie = fin;
                    if (compteurFin_.cyclesAZero() == 0) {
                        if (!c.startCoche) {
                            // Sent at each cycle opening while the start box is unchecked; this is
                            // the text Telecommandes::instruction(Operation::Pause) builds.
                            p.instruction = QStringLiteral("00100001000102BC02");
                            enPause_ = true;
                        } else if (enPause_) {
                            p.instruction = QStringLiteral("00100001000102BC03");
                            enPause_ = false;
                        }
                    }
                }
            } else if (phaseLecture_) {
                // relecture_ makes the step after a write a read, even if a read answer has set
                // the flag again in between.
                if (aReecrire_.at(index_ - 1) && !relecture_) {
                    p.instruction = instructionAttribuee(c.affectation, index_);
                    aReecrire_[index_ - 1] = false;
                    // The index stays put, so the next step addresses the same remote.
                    memeTelecommande = true;
                } else {
                    p.instruction = TramesModbus::instructionLecture(index_);
                }
                relecture_ = memeTelecommande;
                p.reponseAttendue = true;
            } else {
                // A write cycle settles the remote's number itself, so a pending rewrite flag is
                // dropped.
                aReecrire_[index_ - 1] = false;
                const int affiche = c.numerosAffiches.at(index_ - 1);
                if (index_ > c.affectation.size()) {
                    // Past the series, 999 is sent only if the label does not already show "---".
                    if (affiche != TramesModbus::NumeroAucun)
                        p.instruction = TramesModbus::instructionAucun(index_);
                } else if (affiche != c.affectation.at(index_ - 1)) {
                    p.instruction = TramesModbus::instructionNumero(index_, c.affectation.at(index_ - 1));
                }
                // A remote whose label already matches sends nothing, and the 50 ms write delay
                // follows.
                p.reponseAttendue = !p.instruction.isEmpty();
            }
            if (!memeTelecommande && ++index_ > NombreTelecommandes) {
                // With the chronometer at zero, read and write cycles alternate; otherwise the
                // next cycle reads again.
                phaseLecture_ = c.chronoEcoule == 0 ? !phaseLecture_ : true;
                index_ = 0;
            }
        }
    }
    // Also true when no flight is current, since the index then never leaves 0.
    p.finDeCycle = index_ == 0;
    attendReponse_ = p.reponseAttendue;
    if (!p.reponseAttendue)
        p.delaiMs = p.commande ? DelaiCommandeMs : (phaseDernierPas_ ? DelaiLectureMs : DelaiEcritureMs);
    return p;
}

bool Boucle::reponseRecue()
{
    // Only the first answer after an awaiting step returns true.
    const bool due = attendReponse_;
    attendReponse_ = false;
    return due;
}

int Boucle::delaiDepasse()
{
    attendReponse_ = false;
    // The index held before the last step, so it names the remote of that step, or 0 for a cycle
    // opening.
    return indexDernierPas_;
}

void Boucle::numeroLu(int adresse, int numero, const QVector<int> &affectation)
{
    if (adresse >= 1 && adresse <= NombreTelecommandes)
        aReecrire_[adresse - 1] = numero != numeroAttribue(affectation, adresse);
}

bool Boucle::numeroAEcrire(int adresse) const
{
    return adresse >= 1 && adresse <= NombreTelecommandes && aReecrire_.at(adresse - 1);
}

int numeroAttribue(const QVector<int> &affectation, int k)
{
    return k <= affectation.size() ? affectation.at(k - 1) : TramesModbus::NumeroAucun;
}

QVector<int> sansLeurPilote(const Contexte &c)
{
    QVector<int> telecommandes;
    if (!c.volCourant)
        return telecommandes;
    // Remotes past the series are never listed, even when their label shows another number.
    for (int k = 1; k <= std::min<int>(c.affectation.size(), NombreTelecommandes); ++k)
        if (c.numerosAffiches.at(k - 1) != c.affectation.at(k - 1))
            telecommandes << k;
    return telecommandes;
}

Application appliquerLecture(Serie &serie, int epreuve, const Coefficients &c, const TramesModbus::Registres &r)
{
    Application a;
    // Computed before the match, so it is set even when no evaluation is found.
    a.auDelaDeLaSerie = r.adresse > serie.evaluations.size();
    for (int i = 0; i < serie.evaluations.size(); ++i)
        if (serie.evaluations.at(i).Orvik == r.orvik) {
            a.evaluation = i;
            break;
        }
    // evaluation may be set while nothing is applied: a finished series or an event outside 1..4
    // still reports the match.
    if (a.evaluation < 0 || serie.SerieTerminee || epreuve < 1 || epreuve > 4)
        return a;
    Evaluation &ev = serie.evaluations[a.evaluation];
    // Copy kept so that notesChangees compares the whole evaluation before and after.
    const Evaluation avant = ev;
    ev.Decollage = r.decollage != 0;
    ev.TouchAndGo = r.touchAndGo;
    switch (epreuve) {
    case 1:
        ev.Baguettes = r.points;
        break;
    case 2:
        ev.Pylones = r.points;
        break;
    case 3:
        ev.Coupes = r.points;
        break;
    case 4:
        ev.LimboEnVol = r.points;
        ev.LimboEnLooping = r.loopings;
        break;
    }
    // Every stored count is summed, the other events' included, as the remotes' rule has it.
    ev.TotalPts = PointsVol::points(ev, c, PointsVol::tousLesComptes());
    a.notesChangees = ev != avant;
    return a;
}

}  // namespace Scrutation
