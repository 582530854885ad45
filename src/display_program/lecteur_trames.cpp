#include "lecteur_trames.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace LecteurTrames {
namespace {

bool entier(const QString &texte, int *valeur = nullptr)
{
    bool ok = false;
    const int v = texte.toInt(&ok);
    if (ok && valeur)
        *valeur = v;
    return ok;
}

bool drapeau(const QString &texte) { return texte == QLatin1String("0") || texte == QLatin1String("1"); }

// How a record of fixed width sits in a run of fields: `valide` tells whether a record can start
// at a field. A text holding ";" makes its record at least one field longer; the cut below skips
// what it cannot read, but a record that looks valid may still overlap the broken one: on the
// side its texts overflow to (after the stretch when the record ends with numbers, before it
// when it ends with texts), records are dropped with the stretch until at least one record and
// one field are gone.
struct Forme {
    int taille;
    bool debordeAvant;
    bool (*valide)(const QStringList &champs, int debut);
};

// Cuts champs[debut, fin) into the most valid records, skipping as few fields as possible
// between them. Returns the first field of each record kept; `avantPremier` receives the first
// field of the first record kept (fin when none) so that a caller can give a leading stretch
// to the text before it. Every dropped stretch, and every record dropped with it, counts in
// *ignores.
QVector<int> decouper(const QStringList &champs, int debut, int fin, const Forme &forme, int *ignores,
                      bool teteAuxAppelant = false, int *avantPremier = nullptr)
{
    const int n = fin - debut;
    // meilleur[i]: records, then fewest skipped fields, from debut + i to fin.
    std::vector<int> records(size_t(n) + 1, 0), sautes(size_t(n) + 1, 0);
    std::vector<char> prend(size_t(n) + 1, 0);
    for (int i = n - 1; i >= 0; --i) {
        records[size_t(i)] = records[size_t(i) + 1];
        sautes[size_t(i)] = sautes[size_t(i) + 1] + 1;
        if (i + forme.taille <= n && forme.valide(champs, debut + i)) {
            const int r = records[size_t(i + forme.taille)] + 1;
            const int s = sautes[size_t(i + forme.taille)];
            if (r > records[size_t(i)] || (r == records[size_t(i)] && s <= sautes[size_t(i)])) {
                records[size_t(i)] = r;
                sautes[size_t(i)] = s;
                prend[size_t(i)] = 1;
            }
        }
    }
    struct Morceau {
        int debut;
        bool record;
    };
    QVector<Morceau> morceaux;
    for (int i = 0; i < n;) {
        if (prend[size_t(i)]) {
            morceaux.append({debut + i, true});
            i += forme.taille;
        } else {
            if (morceaux.isEmpty() || morceaux.last().record)
                morceaux.append({debut + i, false});
            ++i;
        }
    }
    QVector<bool> garde(morceaux.size(), true);
    for (int k = 0; k < morceaux.size(); ++k) {
        if (morceaux.at(k).record)
            continue;
        const int finMorceau = k + 1 < morceaux.size() ? morceaux.at(k + 1).debut : fin;
        if (k == 0 && teteAuxAppelant)
            continue;
        ++*ignores;
        int perdus = finMorceau - morceaux.at(k).debut;
        const int pas = forme.debordeAvant ? -1 : 1;
        for (int v = k + pas; perdus <= forme.taille && v >= 0 && v < morceaux.size() && morceaux.at(v).record;
             v += pas) {
            garde[v] = false;
            perdus += forme.taille;
        }
    }
    QVector<int> debuts;
    for (int k = 0; k < morceaux.size(); ++k) {
        if (!morceaux.at(k).record)
            continue;
        if (garde.at(k))
            debuts << morceaux.at(k).debut;
        else
            ++*ignores;
    }
    if (avantPremier) {
        *avantPremier = fin;
        for (const Morceau &m : morceaux)
            if (m.record) {
                *avantPremier = m.debut;
                break;
            }
    }
    return debuts;
}

bool valideVol(const QStringList &c, int i)
{
    if (!entier(c.at(i + 2)) || !entier(c.at(i + 3)) || !drapeau(c.at(i + 4)))
        return false;
    for (int k = 5; k < 11; ++k)
        if (!entier(c.at(i + k)))
            return false;
    return true;
}

bool valideSerie(const QStringList &c, int i)
{
    return entier(c.at(i)) && entier(c.at(i + 4)) && drapeau(c.at(i + 5));
}

bool valideCoupe(const QStringList &c, int i)
{
    return entier(c.at(i)) && entier(c.at(i + 1)) && estClassement(c.at(i + 2));
}

const Forme formeVol{11, false, valideVol};
const Forme formeSerie{6, false, valideSerie};
const Forme formeCoupe{5, true, valideCoupe};

int indice(const QStringList &champs, const QString &balise, int depuis, int jusqua)
{
    for (int i = depuis; i < jusqua; ++i)
        if (champs.at(i) == balise)
            return i;
    return -1;
}

void lireEpreuve(const QStringList &c, int debut, int fin, Datagramme &d)
{
    // "<EPREUVE>", six header fields, records of 11 fields, then fin at "</EPREUVE>".
    TrameEpreuve &t = d.epreuve;
    if (fin - debut < 7 || !entier(c.at(debut + 1), &t.epreuve) || !entier(c.at(debut + 2), &t.serie)
        || !entier(c.at(debut + 3), &t.chronoEnPause) || !drapeau(c.at(debut + 4))) {
        t = TrameEpreuve();
        ++d.ignores;
        return;
    }
    t.start = c.at(debut + 4) == QLatin1String("1");
    t.ecoule = c.at(debut + 5);
    t.restant = c.at(debut + 6);
    for (int i : decouper(c, debut + 7, fin, formeVol, &d.ignores)) {
        CompetiteurVol v;
        v.nom = c.at(i);
        v.prenom = c.at(i + 1);
        v.orvik = c.at(i + 2).toInt();
        v.totalPts = c.at(i + 3).toInt();
        v.decollage = c.at(i + 4) == QLatin1String("1");
        v.touchAndGo = c.at(i + 5).toInt();
        v.baguettes = c.at(i + 6).toInt();
        v.pylones = c.at(i + 7).toInt();
        v.coupes = c.at(i + 8).toInt();
        v.limboEnVol = c.at(i + 9).toInt();
        v.limboEnLooping = c.at(i + 10).toInt();
        t.competiteurs << v;
    }
    t.presente = true;
}

void lireSeries(const QStringList &c, int debut, int fin, Datagramme &d)
{
    TrameSeries &t = d.series;
    const int en = 5;  // event, current series, take-off, the two chronometer labels
    if (fin - debut < en + 1 || !entier(c.at(debut + 1), &t.epreuve) || !entier(c.at(debut + 2), &t.serieCourante)
        || !drapeau(c.at(debut + 3))) {
        t = TrameSeries();
        ++d.ignores;
        return;
    }
    t.decollage = c.at(debut + 3) == QLatin1String("1");
    t.ecoule = c.at(debut + 4);
    t.restant = c.at(debut + 5);
    int i = debut + en + 1;
    int attendu = 0;
    bool sautEnCours = false;
    while (i < fin) {
        const QString ouvrante = QStringLiteral("<%1>").arg(attendu);
        if (c.at(i) != ouvrante) {
            if (!sautEnCours)
                ++d.ignores;
            sautEnCours = true;
            ++i;
            continue;
        }
        sautEnCours = false;
        const int fermante = indice(c, QStringLiteral("</%1>").arg(attendu), i + 1, fin);
        if (fermante < 0 || fermante - i < 3 || !drapeau(c.at(i + 2))) {
            ++d.ignores;
            ++attendu;
            i = fermante < 0 ? fin : fermante + 1;
            continue;
        }
        SerieLue s;
        s.numero = attendu;
        s.terminee = c.at(i + 2) == QLatin1String("1");
        const int avant = d.ignores;
        for (int r : decouper(c, i + 3, fermante, formeSerie, &d.ignores)) {
            CompetiteurSerie cs;
            cs.orvik = c.at(r).toInt();
            cs.nom = c.at(r + 1);
            cs.prenom = c.at(r + 2);
            cs.club = c.at(r + 3);
            cs.totalPts = c.at(r + 4).toInt();
            cs.etatDeVol = c.at(r + 5) == QLatin1String("1");
            s.competiteurs << cs;
        }
        s.complete = d.ignores == avant;
        t.series << s;
        ++attendu;
        i = fermante + 1;
    }
    t.presente = true;
}

void lireCoupe(const QStringList &c, int debut, int fin, Datagramme &d)
{
    TrameCoupe &t = d.coupe;
    if (fin - debut < 2) {
        ++d.ignores;
        return;
    }
    // The venue is a text: whatever comes before the first row is taken as the venue, ";" and all.
    int premier = fin;
    const QVector<int> lignes = decouper(c, debut + 2, fin, formeCoupe, &d.ignores, true, &premier);
    t.lieu = c.mid(debut + 1, premier - debut - 1).join(QLatin1Char(';'));
    for (int i : lignes) {
        LigneCoupe l;
        l.orvik = c.at(i).toInt();
        l.totalPts = c.at(i + 1).toInt();
        l.classement = c.at(i + 2);
        l.nom = c.at(i + 3);
        l.prenom = c.at(i + 4);
        t.lignes << l;
    }
    t.presente = true;
}

}  // namespace

bool estClassement(const QString &texte)
{
    static const QRegularExpression forme(QStringLiteral("^[0-9]+( ex aequo)?$"));
    return forme.match(texte).hasMatch();
}

Datagramme lire(const QByteArray &octets)
{
    Datagramme d;
    QStringList c = QString::fromUtf8(octets).split(QLatin1Char(';'));
    // Every field ends with ";": the last piece is what follows the last one.
    if (!c.isEmpty() && c.last().isEmpty())
        c.removeLast();
    const int n = c.size();

    // A queued answer to a tablet comes glued to the series tag ("NOTATIONS_ACQ_3<SERIES>").
    int series = -1;
    for (int i = 0; i < n && series < 0; ++i)
        if (c.at(i).endsWith(QLatin1String("<SERIES>")))
            series = i;
    if (series >= 0) {
        c[series] = QStringLiteral("<SERIES>");
        const int finSeries = c.lastIndexOf(QStringLiteral("</SERIES>"));
        if (finSeries > series)
            lireSeries(c, series, finSeries, d);
        else
            ++d.ignores;
        const int vol = indice(c, QStringLiteral("<EPREUVE>"), 0, series);
        if (vol >= 0) {
            const int finVol = c.mid(0, series).lastIndexOf(QStringLiteral("</EPREUVE>"));
            if (finVol > vol)
                lireEpreuve(c, vol, finVol, d);
            else
                ++d.ignores;
        }
        return d;
    }
    if (n > 0 && c.at(0) == QLatin1String("<COUPE>")) {
        const int fin = c.lastIndexOf(QStringLiteral("</COUPE>"));
        if (fin > 0)
            lireCoupe(c, 0, fin, d);
        else
            ++d.ignores;
    } else if (n > 0) {
        ++d.ignores;
    }
    return d;
}

}  // namespace LecteurTrames
