/*
 * Gives records their equality by comparing every field as std::tie tuples, and builds the empty
 * event list and stored frequencies.
 */
#include "enregistrements.h"

#include <tuple>

namespace {
auto champs(const Evaluation &e)
{
    // Tuples compare element by element, so a field left out of this list is ignored by ==; a
    // field added to the record must be added here too.
    return std::tie(e.Orvik, e.TotalPts, e.Club, e.Nom, e.Prenom, e.Critere1, e.Critere2,
                    e.Critere3, e.Critere4, e.Critere5, e.Critere6, e.Critere7, e.Critere8,
                    e.Critere9, e.Critere10, e.Critere11, e.Decollage, e.EtatDeVol, e.TouchAndGo,
                    e.Baguettes, e.Pylones, e.Coupes, e.LimboEnVol, e.LimboEnLooping);
}

auto champs(const Participant &p)
{
    return std::tie(p.EtatDeVolPrecedent, p.Frequence1Active, p.Freq24GHz, p.Frequence2Active,
                    p.Frequence3Active, p.RepasPaye, p.Serie, p.Orvik, p.Position, p.RepasCdes,
                    p.AdresseMail, p.Club, p.DateNaissance, p.Frequence1, p.Frequence2,
                    p.Frequence3, p.LicenceFFAM, p.Moteur, p.Nom, p.Prenom, p.TelephoneFixe,
                    p.TelephonePortable);
}
}  // namespace

bool Evaluation::operator==(const Evaluation &o) const { return champs(*this) == champs(o); }

bool Participant::operator==(const Participant &o) const { return champs(*this) == champs(o); }

QVector<Epreuve> epreuvesVides() { return QVector<Epreuve>(NombreEpreuves); }

QString frequenceNormalisee(const QString &texte)
{
    bool ok = false;
    const double valeur = texte.trimmed().toDouble(&ok);
    // Written as !(valeur > 0) so that NaN, which fails every comparison, is rejected along with 0
    // and negatives.
    if (!ok || !(valeur > 0))
        return {};
    // Three decimals always: " 27.195 " gives "27.195", "27" gives "27.000", "27.5" gives
    // "27.500".
    return QString::asprintf("%4.3f", valeur);
}
