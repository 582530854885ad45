/*
 * Folds each accepted datagram into the state that the window and the live page draw. A datagram
 * with a series frame replaces the series and the flight frame together; any other accepted
 * datagram replaces the cup classification. Each change bumps a counter and records when it came.
 * json() serialises every frame ever received, while vue tells which one to show. enVol() links
 * the two frames of a series datagram, so that only competitors of the running series get their
 * live figures.
 */
#include "etat_direct.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace LecteurTrames;

bool EtatDirect::appliquer(const Datagramme &d, qint64 maintenantMs)
{
    // A datagram that did not read whole leaves the last good state as it was.
    if (!d.utile())
        return false;
    if (d.series.presente) {
        vue_ = Vue::Series;
        // The flight frame is taken along even when it is absent, so a flight from an earlier
        // datagram never outlives the series it belonged to.
        series_ = d.series;
        vol_ = d.epreuve;  // absent during the static event: no flight is running
    } else {
        // The series and flight already held are kept: json() still sends them beside the cup, and
        // vue tells the page which one to show.
        vue_ = Vue::Coupe;
        coupe_ = d.coupe;
    }
    recuMs_ = maintenantMs;
    // The page can tell a new state from one it has already drawn by this number, which only
    // grows.
    ++numero_;
    return true;
}

const CompetiteurVol *EtatDirect::enVol(int orvik) const
{
    // The flight frame counts series from 1 and the series frame from 0. With serieCourante 2,
    // only a flight of serie 3 in the same event matches. Anything else means the live figures
    // belong to another series, so none are given.
    if (!vol_.presente || vol_.epreuve != series_.epreuve || vol_.serie != series_.serieCourante + 1)
        return nullptr;
    for (const CompetiteurVol &c : vol_.competiteurs)
        if (c.orvik == orvik)
            return &c;
    return nullptr;
}

QString EtatDirect::nomEpreuve(int indice)
{
    static const char *const noms[] = {"Statique", "Baguettes", "Pylônes", "Chasse", "Limbo"};
    // Indices run from 0, the static event, to 4; any other index gives an empty name.
    return indice >= 0 && indice < 5 ? QString::fromUtf8(noms[indice]) : QString();
}

QByteArray EtatDirect::json() const
{
    QJsonObject o;
    // The counter goes out as a double, the JSON number type, which holds it exactly up to 2^53.
    o[QStringLiteral("n")] = double(numero_);
    o[QStringLiteral("vue")] = vue_ == Vue::Series ? QStringLiteral("series")
                               : vue_ == Vue::Coupe ? QStringLiteral("coupe")
                                                    : QStringLiteral("attente");
    if (series_.presente) {
        QJsonObject s;
        // Event and series numbers go out counted from 1, as on the window: index 0 becomes 1.
        s[QStringLiteral("epreuve")] = series_.epreuve + 1;
        s[QStringLiteral("nomEpreuve")] = nomEpreuve(series_.epreuve);
        s[QStringLiteral("serieCourante")] = series_.serieCourante;
        s[QStringLiteral("decollage")] = series_.decollage;
        s[QStringLiteral("ecoule")] = series_.ecoule;
        s[QStringLiteral("restant")] = series_.restant;
        s[QStringLiteral("enVol")] = vol_.presente && vol_.epreuve == series_.epreuve;
        s[QStringLiteral("start")] = vol_.presente && vol_.start;
        s[QStringLiteral("pause")] = vol_.presente ? vol_.chronoEnPause : 0;
        QJsonArray liste;
        for (const SerieLue &serie : series_.series) {
            QJsonObject js;
            js[QStringLiteral("numero")] = serie.numero + 1;
            js[QStringLiteral("terminee")] = serie.terminee;
            QJsonArray competiteurs;
            for (const CompetiteurSerie &c : serie.competiteurs) {
                QJsonObject jc;
                jc[QStringLiteral("orvik")] = c.orvik;
                jc[QStringLiteral("nom")] = c.nom;
                jc[QStringLiteral("prenom")] = c.prenom;
                jc[QStringLiteral("club")] = c.club;
                jc[QStringLiteral("pts")] = c.totalPts;
                jc[QStringLiteral("vol")] = c.etatDeVol;
                // Live figures are added only for competitors of the running series, and only when
                // enVol finds them in a matching flight frame.
                if (serie.numero == series_.serieCourante)
                    if (const CompetiteurVol *v = enVol(c.orvik)) {
                        jc[QStringLiteral("decolle")] = v->decollage;
                        jc[QStringLiteral("touchAndGo")] = v->touchAndGo;
                        jc[QStringLiteral("baguettes")] = v->baguettes;
                        jc[QStringLiteral("pylones")] = v->pylones;
                        jc[QStringLiteral("coupes")] = v->coupes;
                        jc[QStringLiteral("limboEnVol")] = v->limboEnVol;
                        jc[QStringLiteral("limboEnLooping")] = v->limboEnLooping;
                    }
                competiteurs.append(jc);
            }
            js[QStringLiteral("competiteurs")] = competiteurs;
            liste.append(js);
        }
        s[QStringLiteral("series")] = liste;
        o[QStringLiteral("series")] = s;
    }
    if (coupe_.presente) {
        QJsonObject c;
        c[QStringLiteral("lieu")] = coupe_.lieu;
        QJsonArray lignes;
        for (const LigneCoupe &l : coupe_.lignes) {
            QJsonObject jl;
            jl[QStringLiteral("rang")] = l.classement;
            jl[QStringLiteral("orvik")] = l.orvik;
            jl[QStringLiteral("nom")] = l.nom;
            jl[QStringLiteral("prenom")] = l.prenom;
            jl[QStringLiteral("pts")] = l.totalPts;
            lignes.append(jl);
        }
        c[QStringLiteral("lignes")] = lignes;
        o[QStringLiteral("coupe")] = c;
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
