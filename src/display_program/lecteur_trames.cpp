/*
 * Turns one datagram of fields, each ended by ";", into a Datagramme, or into a refusal naming the
 * first faulty field. A datagram is either a cup classification alone, or a series frame preceded
 * by a judges' list frame, a flight frame or a tablet acknowledgement glued to its tag. Every
 * reader works through one Champs cursor that makes all reads fail after the first fault, so reads
 * are chained and tested once. The frames read are then checked against each other, and lire()
 * returns only the refusal when any step failed.
 */
#include "lecteur_trames.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>

#include <limits>

namespace LecteurTrames {
namespace {
// Events are indexed 0, the static one, to 4; judge numbers run from 1 to 10.
constexpr int nombreEpreuves = 5;
constexpr int nombreJuges = 10;

// balise("</", 3) gives "</3>".
QString balise(const char *avant, int numero) { return QString::fromLatin1(avant) + QString::number(numero) + QLatin1Char('>'); }

// The fields of one datagram, read in order. The first fault met is kept; every later read
// fails, so a reader can chain its reads and test once.
class Champs {
public:
    // The reader keeps a reference, so the list must outlive it.
    explicit Champs(const QStringList &champs) : c_(champs) {}

    bool fini() const { return i_ >= c_.size(); }
    bool voit(const QString &attendu) const { return !fini() && c_.at(i_) == attendu; }
    const QString &faute() const { return faute_; }

    bool refuser(const QString &quoi)
    {
        // Only the first fault is kept, with the position, counted from 1, of the field under the
        // cursor. refuser always returns false, so a reader can return its result directly.
        if (faute_.isEmpty())
            faute_ = QStringLiteral("champ %1 : %2").arg(i_ + 1).arg(quoi);
        return false;
    }
    bool etiquette(const QString &attendue)
    {
        // After a fault, every read fails without moving the cursor.
        if (!faute_.isEmpty())
            return false;
        if (!voit(attendue))
            return refuser(QStringLiteral("« %1 » attendu").arg(attendue));
        ++i_;
        return true;
    }
    bool texte(QString *valeur)
    {
        if (!faute_.isEmpty())
            return false;
        if (fini())
            return refuser(QStringLiteral("champ manquant"));
        *valeur = c_.at(i_++);
        return true;
    }
    // Decimal, with a sign only when negative, within [min, max].
    bool nombre(int *valeur, int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max())
    {
        // At most nine digits, so toInt cannot overflow an int: 999999999 is below 2^31. A plus
        // sign, a space or a tenth digit is refused.
        static const QRegularExpression forme(QStringLiteral("^-?[0-9]{1,9}$"));
        QString t;
        if (!texte(&t))
            return false;
        if (!forme.match(t).hasMatch()) {
            // The cursor steps back so that the fault names this field rather than the next one.
            --i_;
            return refuser(QStringLiteral("nombre attendu"));
        }
        const int v = t.toInt();
        if (v < min || v > max) {
            --i_;
            return refuser(QStringLiteral("%1 hors de [%2, %3]").arg(v).arg(min).arg(max));
        }
        *valeur = v;
        return true;
    }
    bool drapeau(bool *valeur)
    {
        int v = 0;
        if (!nombre(&v, 0, 1))
            return false;
        *valeur = v == 1;
        return true;
    }

private:
    const QStringList &c_;
    int i_ = 0;
    QString faute_;
};

// One judge's list of the event-1 frame: its number and the competitors' numbers.
struct ListeJuge {
    int juge = 0;
    QVector<int> orviks;
};

bool lireListes(Champs &c, QVector<ListeJuge> &listes)
{
    // "<3>" opens judge 3's list; the number has one or two digits.
    static const QRegularExpression ouvrante(QStringLiteral("^<([0-9]{1,2})>$"));
    c.etiquette(QStringLiteral("<EPREUVE1>"));
    while (c.faute().isEmpty() && !c.voit(QStringLiteral("</EPREUVE1>"))) {
        QString tag;
        c.texte(&tag);
        const QRegularExpressionMatch m = ouvrante.match(tag);
        // Any other tag gives 0, which the check below refuses. Judge numbers must rise strictly
        // from 1 to 10, so a repeated or out-of-order list is refused too.
        const int juge = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int avant = listes.isEmpty() ? 0 : listes.last().juge;
        if (juge <= avant || juge > nombreJuges)
            return c.refuser(QStringLiteral("liste de juge attendue"));
        ListeJuge l;
        l.juge = juge;
        while (c.faute().isEmpty() && !c.voit(balise("</", juge))) {
            int orvik = 0;
            QString nom, prenom;
            // Each record is a number, a name and a first name; only the number is kept, to
            // compare with the series.
            if (c.nombre(&orvik, 0) && c.texte(&nom) && c.texte(&prenom))
                l.orviks << orvik;
        }
        // After a fault, this read fails and the outer loop stops; the fault already kept is the
        // one returned.
        c.etiquette(balise("</", juge));
        listes << l;
    }
    return c.etiquette(QStringLiteral("</EPREUVE1>"));
}

bool lireVol(Champs &c, TrameEpreuve &t)
{
    c.etiquette(QStringLiteral("<EPREUVE>"));
    // The event runs from 1 to 4, since the static event 0 has no flight frame. Then come the
    // series from 1, the pause state 0 to 2, the start flag and the two times as texts.
    c.nombre(&t.epreuve, 1, nombreEpreuves - 1) && c.nombre(&t.serie, 1) && c.nombre(&t.chronoEnPause, 0, 2)
        && c.drapeau(&t.start) && c.texte(&t.ecoule) && c.texte(&t.restant);
    // A record starts with a name: a name that reads "</EPREUVE>" ends the records early, what
    // follows then does not read and the datagram is refused, never misread.
    while (c.faute().isEmpty() && !c.voit(QStringLiteral("</EPREUVE>"))) {
        CompetiteurVol v;
        // A record has eleven fields; a competitor is added only when all of them read.
        if (c.texte(&v.nom) && c.texte(&v.prenom) && c.nombre(&v.orvik, 0) && c.nombre(&v.totalPts)
            && c.drapeau(&v.decollage) && c.nombre(&v.touchAndGo) && c.nombre(&v.baguettes) && c.nombre(&v.pylones)
            && c.nombre(&v.coupes) && c.nombre(&v.limboEnVol) && c.nombre(&v.limboEnLooping))
            t.competiteurs << v;
    }
    // The frame is present only when every field read, closing tag included.
    t.presente = c.etiquette(QStringLiteral("</EPREUVE>"));
    return t.presente;
}

bool lireSeries(Champs &c, TrameSeries &t)
{
    c.etiquette(QStringLiteral("<SERIES>"));
    // Here the event may be 0, and the current series is counted from 0.
    c.nombre(&t.epreuve, 0, nombreEpreuves - 1) && c.nombre(&t.serieCourante, 0) && c.drapeau(&t.decollage)
        && c.texte(&t.ecoule) && c.texte(&t.restant);
    while (c.faute().isEmpty() && !c.voit(QStringLiteral("</SERIES>"))) {
        SerieLue s;
        // Series are tagged by their place from 0: the first runs from "<0>" to "</0>".
        s.numero = t.series.size();
        int epreuve = 0;
        c.etiquette(balise("<", s.numero));
        // Each series repeats the frame's event number, which must equal it, since min and max are
        // both that number.
        c.nombre(&epreuve, t.epreuve, t.epreuve) && c.drapeau(&s.terminee);
        while (c.faute().isEmpty() && !c.voit(balise("</", s.numero))) {
            CompetiteurSerie cs;
            // A record has six fields: number, name, first name, club, points and flight state.
            if (c.nombre(&cs.orvik, 0) && c.texte(&cs.nom) && c.texte(&cs.prenom) && c.texte(&cs.club)
                && c.nombre(&cs.totalPts) && c.drapeau(&cs.etatDeVol))
                s.competiteurs << cs;
        }
        if (c.etiquette(balise("</", s.numero)))
            t.series << s;
    }
    if (!c.etiquette(QStringLiteral("</SERIES>")))
        return false;
    if (t.series.isEmpty())
        return c.refuser(QStringLiteral("aucune série"));
    // With three series, serieCourante 3 is refused as « série courante 4 sur 3 séries ».
    if (t.serieCourante >= t.series.size())
        return c.refuser(QStringLiteral("série courante %1 sur %2 séries").arg(t.serieCourante + 1).arg(t.series.size()));
    t.presente = true;
    return true;
}

bool lireCoupe(Champs &c, TrameCoupe &t, int nombreChamps)
{
    c.etiquette(QStringLiteral("<COUPE>"));
    c.texte(&t.lieu);
    // lu is the index of the next field; the tag and the place make 2.
    int lu = 2;
    // The closing tag ends the rows only as the very last field, so a name reading « </COUPE> »
    // elsewhere is read as a name. With one row, 8 fields: lu goes from 2 to 7, which is 8 - 1. A
    // count that does not fit rows of five makes lu miss that value, and a read then fails.
    while (c.faute().isEmpty() && !(lu == nombreChamps - 1 && c.voit(QStringLiteral("</COUPE>")))) {
        LigneCoupe l;
        if (c.nombre(&l.orvik, 0) && c.nombre(&l.totalPts) && c.texte(&l.classement)) {
            if (!estClassement(l.classement))
                return c.refuser(QStringLiteral("rang attendu"));
            if (c.texte(&l.nom) && c.texte(&l.prenom))
                t.lignes << l;
        }
        // lu is advanced even for a row that failed; the fault then ends the loop.
        lu += 5;
    }
    if (!c.etiquette(QStringLiteral("</COUPE>")))
        return false;
    if (t.lignes.isEmpty())
        return c.refuser(QStringLiteral("classement vide"));
    t.presente = true;
    return true;
}

// What the two frames of one datagram say of each other: the flight frame describes the
// current series of the series frame, the judges' lists series of event 1.
QString incoherence(const Datagramme &d, const QVector<ListeJuge> &listes, bool epreuve1)
{
    const TrameSeries &s = d.series;
    // Event-1 lists and acknowledgements go only with series of event 0, and a flight frame only
    // with a flying event.
    if (epreuve1 != (s.epreuve == 0))
        return QStringLiteral("épreuve %1 après une trame %2").arg(s.epreuve + 1).arg(epreuve1 ? "de l'épreuve 1" : "de vol");
    for (const ListeJuge &l : listes) {
        // Judge j's list must repeat, in order, the numbers of series j - 1, counted from 0. The
        // bound check keeps that index in range.
        if (l.juge > s.series.size())
            return QStringLiteral("liste du juge %1 sur %2 séries").arg(l.juge).arg(s.series.size());
        QVector<int> attendus;
        for (const CompetiteurSerie &c : s.series.at(l.juge - 1).competiteurs)
            attendus << c.orvik;
        if (attendus != l.orviks)
            return QStringLiteral("liste du juge %1 autre que sa série").arg(l.juge);
    }
    if (!d.epreuve.presente)
        return {};
    const TrameEpreuve &v = d.epreuve;
    // The flight counts series from 1, so current series 0 must come with a flight of serie 1.
    if (v.epreuve != s.epreuve || v.serie != s.serieCourante + 1)
        return QStringLiteral("vol de l'épreuve %1 série %2, séries de l'épreuve %3 série %4")
            .arg(v.epreuve + 1).arg(v.serie).arg(s.epreuve + 1).arg(s.serieCourante + 1);
    // Both frames must list the same competitors, in the same order, with the same names and
    // points.
    const QVector<CompetiteurSerie> &courante = s.series.at(s.serieCourante).competiteurs;
    if (courante.size() != v.competiteurs.size())
        return QStringLiteral("%1 en vol pour %2 dans la série").arg(v.competiteurs.size()).arg(courante.size());
    for (int k = 0; k < courante.size(); ++k) {
        const CompetiteurVol &a = v.competiteurs.at(k);
        const CompetiteurSerie &b = courante.at(k);
        if (a.orvik != b.orvik || a.nom != b.nom || a.prenom != b.prenom || a.totalPts != b.totalPts)
            return QStringLiteral("compétiteur %1 en vol autre que dans la série").arg(k + 1);
    }
    return {};
}

QString lireEntier(const QByteArray &octets, Datagramme &d)
{
    if (octets.isEmpty())
        return QStringLiteral("datagramme vide");
    QTextCodec::ConverterState etat;
    // Decoding with a state catches malformed bytes and a sequence cut at the end, which would
    // otherwise be replaced silently.
    const QString texte = QTextCodec::codecForName("UTF-8")->toUnicode(octets.constData(), octets.size(), &etat);
    if (etat.invalidChars > 0 || etat.remainingChars > 0)
        return QStringLiteral("pas de l'UTF-8");
    // Every field, the last one included, is followed by ";".
    if (!texte.endsWith(QLatin1Char(';')))
        return QStringLiteral("dernier champ sans « ; »");
    // "a;b;" splits into "a", "b" and an empty last item, which is dropped. Since the text ends in
    // ";", at least one field remains for first().
    QStringList champs = texte.split(QLatin1Char(';'));
    champs.removeLast();
    // The cup frame stands alone, and lireCoupe needs the field count to find its closing tag.
    if (champs.first() == QLatin1String("<COUPE>")) {
        Champs c(champs);
        lireCoupe(c, d.coupe, champs.size());
        return c.faute();
    }

    // A queued answer to a tablet comes glued to the series tag ("NOTATIONS_ACQ_3<SERIES>").
    // The number is the series whose marks arrived, counted from 1 (any series of event 1).
    static const QRegularExpression reponse(QStringLiteral("^NOTATIONS_ACQ_([1-9][0-9]{0,8})<SERIES>$"));
    const bool acquittement = reponse.match(champs.first()).hasMatch();
    if (acquittement)
        champs[0] = QStringLiteral("<SERIES>");
    Champs c(champs);
    QVector<ListeJuge> listes;
    bool epreuve1 = acquittement;
    if (!acquittement) {
        if (c.voit(QStringLiteral("<EPREUVE1>"))) {
            epreuve1 = true;
            lireListes(c, listes);
        } else if (c.voit(QStringLiteral("<EPREUVE>"))) {
            lireVol(c, d.epreuve);
        } else {
            c.refuser(QStringLiteral("trame inconnue"));
        }
    }
    lireSeries(c, d.series);
    // Nothing may follow the series frame.
    if (c.faute().isEmpty() && !c.fini())
        c.refuser(QStringLiteral("champs après « </SERIES> »"));
    if (!c.faute().isEmpty())
        return c.faute();
    return incoherence(d, listes, epreuve1);
}

}  // namespace

bool estClassement(const QString &texte)
{
    // Digits, optionally followed by « ex aequo »: « 3 » or « 3 ex aequo ».
    static const QRegularExpression forme(QStringLiteral("^[0-9]+( ex aequo)?$"));
    return forme.match(texte).hasMatch();
}

Datagramme lire(const QByteArray &octets)
{
    Datagramme d;
    const QString refus = lireEntier(octets, d);
    if (refus.isEmpty())
        return d;
    // On any refusal, a fresh Datagramme is returned with only the reason set, so no partly read
    // frame reaches the caller.
    Datagramme rien;
    rien.refus = refus;
    return rien;
}

}  // namespace LecteurTrames
