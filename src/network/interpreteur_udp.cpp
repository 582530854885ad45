/*
 * Turns one received datagram into an Effet for the window. interpreter picks the kind by its
 * prefix, and only while the current event fits it: acknowledgements and marks in event 1,
 * chronometer commands in later events. notation stores a marks frame in the series it names and
 * queues three answers under mutexTrameUdp. chrono compares the password. entier reads every
 * number, so that junk gives 0 and an out-of-range value gives a bound. seriesAcquittees and
 * acquittementsNotations live in EtatReseau, where the frame builders and the sending thread read
 * them as well.
 */
#include "interpreteur_udp.h"

#include "classification/classement.h"
#include "data/horloge.h"

#include <QRegularExpression>
#include <limits>
#include <mutex>

namespace InterpreteurUdp {
namespace {

bool commencePar(const QByteArray &octets, const char *prefixe) { return octets.startsWith(prefixe); }

// seriesAcquittees only tells whether a judge is in it: one entry per judge is enough, and
// judges 0..9 always find room however many other numbers a sender made up.
void noterAcquittee(QList<int> &acquittees, int juge)
{
    // Duplicates are dropped, so the list holds at most one entry per number.
    if (acquittees.contains(juge))
        return;
    const bool bouton = juge >= 0 && juge < 10;
    // When full, a number outside 0..9 is refused, and a button number evicts the first entry
    // outside 0..9. With 64 entries and at most 10 distinct button numbers, such an entry always
    // exists, so the size stays at 64.
    if (acquittees.size() >= MaxSeriesAcquittees) {
        if (!bouton)
            return;
        for (int i = 0; i < acquittees.size(); ++i)
            if (acquittees.at(i) < 0 || acquittees.at(i) >= 10) {
                acquittees.removeAt(i);
                break;
            }
    }
    acquittees << juge;
}

void notation(const QString &texte, EtatCompetition &e, EtatReseau &reseau, Effet &effet)
{
    const QStringList champs = texte.split(QLatin1Char(';'));
    const int fin = champs.indexOf(QStringLiteral("</NOTATION>"));
    // Needs the closing tag after the header, and at least 16 fields (the header plus one 15-field
    // entry).
    if (fin <= 0 || champs.size() <= 15)
        return;
    Epreuve &statique = e.epreuves[0];
    // Once event 1 has ended, marks only produce a timed message: nothing is stored or
    // acknowledged.
    if (statique.EpreuveTerminee) {
        effet.message = Horloge::courante().dateHeure().toString(QStringLiteral("hh:mm"))
                        + QStringLiteral(" : Réception de notations !");
        return;
    }
    QString entete = champs.at(0);
    // "<NOTATION_3>" becomes "3", so serie is 3 and the queued answer below is "NOTATIONS_ACQ_4".
    entete.remove(QStringLiteral("<NOTATION_")).remove(QLatin1Char('>'));
    const int serie = entier(entete);
    // Set before the range check, so an out-of-range series still reaches the window as a marks
    // frame.
    effet.notation = true;
    effet.serieNotee = serie;
    if (serie < 0 || serie >= statique.series.size())
        return;  // the window reports the series as absent

    QVector<Evaluation> &evaluations = statique.series[serie].evaluations;
    // An entry is 15 fields: Orvik, two unread fields, the total at +3 and eleven criteria at
    // +4..+14. A match advances by 15, and anything else advances by 1 to find the next known
    // Orvik.
    for (int i = 1; i < champs.size();) {
        if (champs.at(i) == QLatin1String("</NOTATION>"))
            break;
        const int orvik = entier(champs.at(i));
        Evaluation *ev = nullptr;
        for (Evaluation &candidat : evaluations)
            if (candidat.Orvik == orvik) {
                ev = &candidat;
                break;
            }
        // i + 14 past the end means the entry's last criterion is missing.
        if (!ev || i + 14 >= champs.size()) {
            ++i;  // an unknown number, or an entry cut short, is skipped field by field
            continue;
        }
        ev->TotalPts = entier(champs.at(i + 3));
        int *const criteres[] = {&ev->Critere1, &ev->Critere2, &ev->Critere3, &ev->Critere4,
                                 &ev->Critere5, &ev->Critere6, &ev->Critere7, &ev->Critere8,
                                 &ev->Critere9, &ev->Critere10, &ev->Critere11};
        for (int k = 0; k < 11; ++k)
            *criteres[k] = entier(champs.at(i + 4 + k));
        i += 15;
    }
    // The series is marked done and sorted even when no entry matched.
    statique.series[serie].SerieTerminee = true;
    trierSerie(statique.series[serie]);
    // The series number is recorded as that judge's acknowledgement.
    noterAcquittee(reseau.seriesAcquittees, serie);
    {
        std::lock_guard<VerrouReseau> verrou(reseau.mutexTrameUdp);
        // Three answers per marks frame; a tablet repeating its frame cannot grow the queue
        // beyond the bound (the answers already queued still say the same).
        for (int k = 0; k < 3 && reseau.acquittementsNotations.size() < MaxAcquittementsNotations; ++k)
            reseau.acquittementsNotations << QStringLiteral("NOTATIONS_ACQ_%1").arg(qint64(serie) + 1);
    }
    // serie is already known to be non-negative here, so only 0..9 light a button.
    if (serie < 10)
        effet.boutonVert = serie;
}

void chrono(const QString &texte, const char *prefixe, const char *nom, Chrono commande, const QString &adresse,
            const QString &motDePasse, Effet &effet)
{
    QString reste = texte;
    // Every '>' is removed along with the prefix. For "<CHRONO_START_abc>" this leaves "abc",
    // which must equal the password field whole.
    reste.remove(QLatin1String(prefixe)).remove(QLatin1Char('>'));
    const QString debut = QStringLiteral("> [") + adresse + QStringLiteral("] : ") + QLatin1String(nom);
    if (reste == motDePasse) {
        effet.chrono = commande;
        effet.message = debut + QStringLiteral(" chrono");
    } else {
        effet.message = debut + QStringLiteral(" - ERREUR du MdP !");
    }
}

}  // namespace

QString texteDatagramme(const QByteArray &octets)
{
    // Bytes after the first NUL are ignored.
    const int nul = octets.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? octets : octets.left(nul));
}

int entier(const QString &texte)
{
    bool ok = false;
    // toInt decides first. Only text that fails it goes on to the pattern, which tells an
    // out-of-range integer from junk.
    const int valeur = texte.toInt(&ok);
    if (ok)
        return valeur;
    static const QRegularExpression nombre(QStringLiteral("^\\s*([+-]?)[0-9]+\\s*$"));
    const QRegularExpressionMatch m = nombre.match(texte);
    if (!m.hasMatch())
        return 0;
    // For example, "99999999999" gives INT_MAX, "-99999999999" gives INT_MIN and "abc" gives 0.
    return m.captured(1) == QLatin1String("-") ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

int entier(const QByteArray &octets) { return entier(texteDatagramme(octets)); }

Effet interpreter(const QByteArray &octets, const QString &adresse, const QString &motDePasse,
                  EtatCompetition &competition, EtatReseau &reseau)
{
    Effet effet;
    EtatCompetition &e = competition;
    // Without a current series or with fewer than 5 events, no datagram has any effect.
    if (e.serieCourante < 0 || e.epreuves.size() < 5)
        return effet;
    const bool statique = e.epreuveCourante == 0;
    const bool vol = e.epreuveCourante > 0;
    if (commencePar(octets, "ACQ_") && statique) {
        // "ACQ_7" gives judge 7 and turns button 7 red. Numbers outside 0..9 are still recorded,
        // within the list's bound.
        const int juge = entier(octets.mid(4));
        noterAcquittee(reseau.seriesAcquittees, juge);
        if (juge >= 0 && juge <= 9)
            effet.boutonRouge = juge;
    } else if (commencePar(octets, "<NOTATION_") && statique) {
        notation(texteDatagramme(octets), e, reseau, effet);
    } else if (commencePar(octets, "<CHRONO_START_") && vol) {
        chrono(texteDatagramme(octets), "<CHRONO_START_", "START", Chrono::Start, adresse, motDePasse, effet);
    } else if (commencePar(octets, "<CHRONO_STOP_") && vol) {
        chrono(texteDatagramme(octets), "<CHRONO_STOP_", "STOP", Chrono::Stop, adresse, motDePasse, effet);
    } else if (commencePar(octets, "<CHRONO_RESET_") && vol) {
        chrono(texteDatagramme(octets), "<CHRONO_RESET_", "RESET", Chrono::Reset, adresse, motDePasse, effet);
    }
    return effet;
}

}  // namespace InterpreteurUdp
