#include "fichier_coupe.h"

#include <algorithm>

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {
struct ChampEvaluation {
    const char *nom;
    int Evaluation::*champ;
    int epreuve;  // event (1..5) whose reader keeps it; 0 = events 2 to 5
};

const ChampEvaluation criteres[] = {
    {"Critere1", &Evaluation::Critere1, 1},   {"Critere2", &Evaluation::Critere2, 1},
    {"Critere3", &Evaluation::Critere3, 1},   {"Critere4", &Evaluation::Critere4, 1},
    {"Critere5", &Evaluation::Critere5, 1},   {"Critere6", &Evaluation::Critere6, 1},
    {"Critere7", &Evaluation::Critere7, 1},   {"Critere8", &Evaluation::Critere8, 1},
    {"Critere9", &Evaluation::Critere9, 1},   {"Critere10", &Evaluation::Critere10, 1},
    {"Critere11", &Evaluation::Critere11, 1}};

// Written after Decollage and EtatDeVol, in this order.
const ChampEvaluation marques[] = {
    {"TouchAndGo", &Evaluation::TouchAndGo, 0}, {"Baguettes", &Evaluation::Baguettes, 2},
    {"Pylones", &Evaluation::Pylones, 3},       {"Coupes", &Evaluation::Coupes, 4},
    {"LimboEnLooping", &Evaluation::LimboEnLooping, 5},
    {"LimboEnVol", &Evaluation::LimboEnVol, 5}};

// One attribute of a competitor: exactly one of the three members is set.
struct ChampParticipant {
    const char *nom;
    int Participant::*entier;
    bool Participant::*booleen;
    QString Participant::*texte;
};

const ChampParticipant champsParticipant[] = {
    {"Orvik", &Participant::Orvik, nullptr, nullptr},
    {"Serie", &Participant::Serie, nullptr, nullptr},
    {"Nom", nullptr, nullptr, &Participant::Nom},
    {"Prenom", nullptr, nullptr, &Participant::Prenom},
    {"DateNaissance", nullptr, nullptr, &Participant::DateNaissance},
    {"Club", nullptr, nullptr, &Participant::Club},
    {"LicenceFFAM", nullptr, nullptr, &Participant::LicenceFFAM},
    {"TelephoneFixe", nullptr, nullptr, &Participant::TelephoneFixe},
    {"TelephonePortable", nullptr, nullptr, &Participant::TelephonePortable},
    {"Freq24GHz", nullptr, &Participant::Freq24GHz, nullptr},
    {"Frequence1", nullptr, nullptr, &Participant::Frequence1},
    {"Frequence1Active", nullptr, &Participant::Frequence1Active, nullptr},
    {"Frequence2", nullptr, nullptr, &Participant::Frequence2},
    {"Frequence2Active", nullptr, &Participant::Frequence2Active, nullptr},
    {"Frequence3", nullptr, nullptr, &Participant::Frequence3},
    {"Frequence3Active", nullptr, &Participant::Frequence3Active, nullptr},
    {"RepasCdes", &Participant::RepasCdes, nullptr, nullptr},
    {"RepasPaye", nullptr, &Participant::RepasPaye, nullptr},
    {"Moteur", nullptr, nullptr, &Participant::Moteur},
    {"AdresseMail", nullptr, nullptr, &Participant::AdresseMail}};

QString nomEpreuve(int numero) { return QStringLiteral("EPREUVE") + QString::number(numero); }

// The document's bytes, built directly: QXmlStreamWriter goes through a QString for every
// attribute, and its text needs a second pass to be encoded, which costs several times a plain
// read of the file. The layout is that writer's with auto-formatting, which
// the files have always had: every start tag on a line of its own, indented by four spaces a
// level; an element without children closed with "/>"; the closing tag of one with children on
// a line of its own. Values are escaped as that writer escapes attributes, then written in
// ISO 8859-1 with a character reference for anything beyond it.
class EcrivainCoupe {
public:
    explicit EcrivainCoupe(int tailleEstimee)
    {
        octets_.reserve(tailleEstimee);
        octets_ += "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    }

    QByteArray resultat() { return std::move(octets_); }

    void ouvrir(const char *nom)
    {
        if (baliseOuverte_)
            octets_ += '>';
        aLaLigne();
        octets_ += '<';
        octets_ += nom;
        pile_[niveau_++] = nom;
        baliseOuverte_ = true;
    }

    void fermer()
    {
        const char *nom = pile_[--niveau_];
        if (baliseOuverte_) {
            octets_ += "/>";
            baliseOuverte_ = false;
            return;
        }
        aLaLigne();
        octets_ += "</";
        octets_ += nom;
        octets_ += '>';
    }

    void attribut(const char *nom, int valeur)
    {
        debutAttribut(nom);
        // Enough for "-2147483648"; built from the end, through unsigned to keep INT_MIN.
        char chiffres[12];
        char *p = chiffres + sizeof chiffres;
        uint reste = valeur < 0 ? 0u - uint(valeur) : uint(valeur);
        do {
            *--p = char('0' + reste % 10);
            reste /= 10;
        } while (reste);
        if (valeur < 0)
            *--p = '-';
        octets_.append(p, int(chiffres + sizeof chiffres - p));
        octets_ += '"';
    }

    void attribut(const char *nom, bool valeur)
    {
        debutAttribut(nom);
        octets_ += valeur ? "1\"" : "0\"";
    }

    void attribut(const char *nom, const QString &texte)
    {
        debutAttribut(nom);
        // At most "&#1114111;" for one code unit; the unused room is given back below.
        const int debut = octets_.size();
        octets_.resize(debut + 10 * texte.size());
        char *p = octets_.data() + debut;
        const QChar *c = texte.constData();
        const int n = texte.size();
        for (int i = 0; i < n; ++i) {
            const ushort u = c[i].unicode();
            if (u >= 0x20 && u < 0x80 && u != '<' && u != '>' && u != '&' && u != '"') {
                *p++ = char(u);
                continue;
            }
            switch (u) {
            case '<': p = copier(p, "&lt;"); continue;
            case '>': p = copier(p, "&gt;"); continue;
            case '&': p = copier(p, "&amp;"); continue;
            case '"': p = copier(p, "&quot;"); continue;
            case '\t': p = copier(p, "&#9;"); continue;
            case '\n': p = copier(p, "&#10;"); continue;
            case '\r': p = copier(p, "&#13;"); continue;
            default: break;
            }
            if (QChar::isHighSurrogate(u) && i + 1 < n && c[i + 1].isLowSurrogate()) {
                p = reference(p, QChar::surrogateToUcs4(u, c[++i].unicode()));
                continue;
            }
            // What XML 1.0 cannot carry at all is dropped: control characters other than tab,
            // LF and CR, unpaired surrogates, U+FFFE and U+FFFF.
            if (u < 0x20 || QChar::isSurrogate(u) || u >= 0xFFFE)
                continue;
            if (u < 0x100)
                *p++ = char(u);
            else
                p = reference(p, u);
        }
        octets_.resize(int(p - octets_.constData()));
        octets_ += '"';
    }

private:
    static constexpr int ProfondeurMax = 8;

    void aLaLigne()
    {
        octets_ += '\n';
        octets_.append(4 * niveau_, ' ');
    }

    void debutAttribut(const char *nom)
    {
        octets_ += ' ';
        octets_ += nom;
        octets_ += "=\"";
    }

    static char *copier(char *p, const char *texte)
    {
        while (*texte)
            *p++ = *texte++;
        return p;
    }

    static char *reference(char *p, uint point)
    {
        char chiffres[8];
        int n = 0;
        do {
            chiffres[n++] = char('0' + point % 10);
            point /= 10;
        } while (point);
        *p++ = '&';
        *p++ = '#';
        while (n)
            *p++ = chiffres[--n];
        *p++ = ';';
        return p;
    }

    QByteArray octets_;
    const char *pile_[ProfondeurMax] = {};
    int niveau_ = 0;
    bool baliseOuverte_ = false;
};

void ecrireEvaluation(EcrivainCoupe &xml, const Evaluation &e)
{
    xml.ouvrir("PARTICIPANT");
    xml.attribut("Orvik", e.Orvik);
    xml.attribut("Club", e.Club);
    xml.attribut("Nom", e.Nom);
    xml.attribut("Prenom", e.Prenom);
    xml.attribut("TotalPts", e.TotalPts);
    xml.ouvrir("EVALUATION");
    for (const ChampEvaluation &c : criteres)
        xml.attribut(c.nom, e.*c.champ);
    xml.attribut("Decollage", e.Decollage);
    xml.attribut("EtatDeVol", e.EtatDeVol);
    for (const ChampEvaluation &c : marques)
        xml.attribut(c.nom, e.*c.champ);
    xml.fermer();
    xml.fermer();
}

void ecrireParticipant(EcrivainCoupe &xml, const Participant &p)
{
    xml.ouvrir("PARTICIPANT");
    for (const ChampParticipant &c : champsParticipant) {
        if (c.entier)
            xml.attribut(c.nom, p.*c.entier);
        else if (c.booleen)
            xml.attribut(c.nom, p.*c.booleen);
        else
            xml.attribut(c.nom, (p.*c.texte).simplified());
    }
    xml.fermer();
}

// An element's attributes looked up by name, each search starting after the attribute last
// found: in the writer's order a lookup costs one comparison, and in any other order it finds
// the same (a name appears at most once in a well-formed element).
class Attributs {
public:
    explicit Attributs(const QXmlStreamAttributes &a) : a_(a) {}

    int entier(const char *nom) { return valeur(nom).toInt(); }
    bool booleen(const char *nom) { return entier(nom) != 0; }
    QString texte(const char *nom) { return valeur(nom).toString(); }

private:
    QStringRef valeur(const char *nom)
    {
        const QLatin1String cherche(nom);
        const int n = a_.size();
        for (int k = 0; k < n; ++k) {
            const int i = (suivant_ + k) % n;
            if (a_.at(i).qualifiedName() == cherche) {
                suivant_ = i + 1;
                return a_.at(i).value();
            }
        }
        return QStringRef();
    }

    const QXmlStreamAttributes &a_;
    int suivant_ = 0;
};

Evaluation evaluationLue(Attributs a)
{
    Evaluation e;
    e.Orvik = a.entier("Orvik");
    e.Club = a.texte("Club");
    e.Nom = a.texte("Nom");
    e.Prenom = a.texte("Prenom");
    e.TotalPts = a.entier("TotalPts");
    return e;
}

// Event 1 keeps only the judges' criteria (the record's defaults leave it flying, no take-off
// flag); the others keep their own marks and the flight.
void completerEvaluation(Evaluation &e, Attributs a, int epreuve)
{
    if (epreuve == 1) {
        for (const ChampEvaluation &c : criteres)
            e.*c.champ = a.entier(c.nom);
        return;
    }
    e.Decollage = a.booleen("Decollage");
    e.EtatDeVol = a.booleen("EtatDeVol");
    for (const ChampEvaluation &c : marques) {
        if (c.epreuve == 0 || c.epreuve == epreuve)
            e.*c.champ = a.entier(c.nom);
    }
}

Participant participantLu(Attributs a)
{
    Participant p;
    for (const ChampParticipant &c : champsParticipant) {
        if (c.entier)
            p.*c.entier = a.entier(c.nom);
        else if (c.booleen)
            p.*c.booleen = a.booleen(c.nom);
        else
            p.*c.texte = a.texte(c.nom).simplified();
    }
    for (QString *frequence : {&p.Frequence1, &p.Frequence2, &p.Frequence3}) {
        if (frequence->toDouble() == 0)
            frequence->clear();
    }
    return p;
}

// One pass that reads what earlier versions' staged scan read: ENTETE first, then EPREUVE1 to
// EPREUVE5 strictly in that order (an event found out of order is skipped, and so is
// everything after it), then the competitors after EPREUVE5.
class LecteurCoupe {
public:
    CoupeLue coupe{QString(), epreuvesVides(), {}};

    void jeton(const QXmlStreamReader &xml)
    {
        if (xml.isStartElement())
            debut(xml.name(), xml.attributes());
        else if (xml.isEndElement() && dansEpreuve_)
            fin(xml.name());
    }

private:
    static constexpr int AttendEntete = 0, LitParticipants = NombreEpreuves + 1;

    void debut(const QStringRef &nom, const QXmlStreamAttributes &a)
    {
        if (etape_ == AttendEntete) {
            if (nom == QLatin1String("ENTETE")) {
                coupe.lieu = Attributs(a).texte("Lieu");
                passerA(1);
            }
        } else if (etape_ == LitParticipants) {
            if (nom == QLatin1String("PARTICIPANT"))
                coupe.participants.append(participantLu(Attributs(a)));
        } else if (!dansEpreuve_) {
            dansEpreuve_ = nom == epreuveAttendue_;
        } else if (nom == QLatin1String("SERIE")) {
            serie_ = Serie{Attributs(a).booleen("SerieTerminee"), {}};
            dansSerie_ = true;
            attendEvaluation_ = false;
        } else if (nom == QLatin1String("PARTICIPANT")) {
            // A competitor outside any series has nowhere to go.
            if (dansSerie_)
                serie_.evaluations.append(evaluationLue(Attributs(a)));
            attendEvaluation_ = dansSerie_;
        } else if (nom == QLatin1String("EVALUATION") && attendEvaluation_) {
            completerEvaluation(serie_.evaluations.last(), Attributs(a), etape_);
            attendEvaluation_ = false;
        }
    }

    void fin(const QStringRef &nom)
    {
        if (nom == QLatin1String("SERIE") && dansSerie_) {
            coupe.epreuves[etape_ - 1].series.append(std::move(serie_));
            dansSerie_ = attendEvaluation_ = false;
        } else if (nom == QLatin1String("PARTICIPANT")) {
            attendEvaluation_ = false;
        } else if (nom == epreuveAttendue_) {
            dansEpreuve_ = dansSerie_ = attendEvaluation_ = false;
            passerA(etape_ + 1);
        }
    }

    void passerA(int etape)
    {
        etape_ = etape;
        epreuveAttendue_ = etape <= NombreEpreuves ? nomEpreuve(etape) : QString();
    }

    int etape_ = AttendEntete;  // 1..5: the event looked for or being read
    QString epreuveAttendue_;
    bool dansEpreuve_ = false;
    bool dansSerie_ = false;
    bool attendEvaluation_ = false;
    Serie serie_;
};
}  // namespace

void trierParticipants(QVector<Participant> &participants, TriParticipants tri)
{
    const auto avant = [tri](const Participant &a, const Participant &b) {
        if (tri == TriParticipants::ParOrvik)
            return a.Orvik < b.Orvik;
        return a.Nom != b.Nom ? a.Nom < b.Nom : a.Prenom < b.Prenom;
    };
    std::stable_sort(participants.begin(), participants.end(), avant);
}

QByteArray xmlCoupe(const QString &lieu, const QVector<Epreuve> &epreuves,
                    const QVector<Participant> &participants)
{
    // Room for a typical cup, so that the buffer seldom grows.
    qint64 elements = participants.size();
    for (const Epreuve &epreuve : epreuves)
        for (const Serie &serie : epreuve.series)
            elements += serie.evaluations.size();
    EcrivainCoupe xml(int(qMin<qint64>(4096 + 600 * elements, 256 << 20)));
    xml.ouvrir("CoupeDesOrviks");
    xml.attribut("Version", QStringLiteral("1.0.0"));
    xml.ouvrir("ENTETE");
    xml.attribut("Lieu", lieu);
    xml.attribut("Participants", participants.size());
    xml.fermer();

    // Always five events, so that the reader reaches the competitors that follow them.
    static const char *const nomsEpreuves[NombreEpreuves] = {"EPREUVE1", "EPREUVE2", "EPREUVE3",
                                                             "EPREUVE4", "EPREUVE5"};
    xml.ouvrir("EPREUVES");
    for (int n = 0; n < NombreEpreuves; ++n) {
        const bool presente = n < epreuves.size();
        xml.ouvrir(nomsEpreuves[n]);
        xml.attribut("EpreuveTerminee", presente && epreuves.at(n).EpreuveTerminee);
        if (presente) {
            for (const Serie &serie : epreuves.at(n).series) {
                xml.ouvrir("SERIE");
                xml.attribut("SerieTerminee", serie.SerieTerminee);
                for (const Evaluation &e : serie.evaluations)
                    ecrireEvaluation(xml, e);
                xml.fermer();
            }
        }
        xml.fermer();
    }
    xml.fermer();

    xml.ouvrir("PARTICIPANTS");
    for (const Participant &p : participants)
        ecrireParticipant(xml, p);
    xml.fermer();
    // No end of document: older files end right after the root's end tag.
    xml.fermer();

    return xml.resultat();
}

QString cheminFichierCoupe(const QString &dossierCoupe, const QString &nom)
{
    return dossierCoupe + QLatin1Char('/') + QFileInfo(nom).baseName() + QStringLiteral(".xml");
}

QString cheminSauvegardeCoupe(const QString &dossierCoupe, const QString &nom,
                              const QDateTime &moment)
{
    return dossierCoupe + QStringLiteral("/Backup/") + QFileInfo(nom).baseName()
           + moment.toString(QStringLiteral(" yyyy_MM_dd hh_mm_ss")) + QStringLiteral(".xml");
}

QString nomCoupeAutomatique(const QString &dossierCoupe, const QDate &jour)
{
    const QString base = QStringLiteral("Coupe ") + jour.toString(QStringLiteral("yyyy_MM_dd"));
    QString nom = base;
    for (int n = 2; QFileInfo::exists(cheminFichierCoupe(dossierCoupe, nom)); ++n)
        nom = base + QStringLiteral(" (%1)").arg(n);
    return nom;
}

// Participants come back in file order; the caller sorts them by the operator's choice.
ResultatLecture lireXmlCoupe(const QByteArray &octets, CoupeLue &coupe)
{
    const auto lire = [&coupe](QXmlStreamReader &xml) {
        LecteurCoupe lecteur;
        while (!xml.atEnd()) {
            xml.readNext();
            lecteur.jeton(xml);
        }
        // The whole document is parsed even once everything is found, so that damage anywhere
        // refuses the file rather than half-replacing the cup.
        if (xml.hasError())
            return ResultatLecture::Endommage;
        coupe = std::move(lecteur.coupe);
        return ResultatLecture::Lu;
    };
    // Files are decoded as ISO 8859-1 whatever they declare, as they were always read. Those
    // that declare it, as the writer does, are handed over as bytes and decoded as they are
    // parsed: given a QString, the reader encodes the whole text to UTF-8 and decodes it again.
    static const QByteArray declarationLatin1("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    if (octets.startsWith(declarationLatin1)) {
        QBuffer tampon;
        tampon.setData(octets);
        tampon.open(QIODevice::ReadOnly);
        QXmlStreamReader xml(&tampon);
        return lire(xml);
    }
    QXmlStreamReader xml(QString::fromLatin1(octets));
    return lire(xml);
}

ResultatLecture lireFichierCoupe(const QString &chemin, CoupeLue &coupe)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        qDebug() << "fichier inaccessible" << chemin;
        return ResultatLecture::Inaccessible;
    }
    return lireXmlCoupe(fichier.readAll(), coupe);
}

bool lireEnteteXml(const QString &chemin, QString &lieu, QString &participants)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QString texte = QString::fromLatin1(fichier.readAll());
    const int entete = texte.indexOf(QLatin1String("<ENTETE"));
    if (entete < 0)
        return false;

    // The attributes of the header's tag, each value running to the next quote of its kind: the
    // writer escapes every quote inside a value, so that a venue holding "Participants=" or
    // "/>" is only text. The tag must be an empty element, with Lieu before Participants, as
    // the writer lays it out.
    const auto espace = [](QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const int n = texte.size();
    int i = entete + int(qstrlen("<ENTETE"));
    int rangLieu = -1, rangParticipants = -1;
    QString l, p;
    for (int rang = 0;; ++rang) {
        while (i < n && espace(texte.at(i)))
            ++i;
        if (i + 1 < n && texte.at(i) == '/' && texte.at(i + 1) == '>')
            break;
        const int egal = texte.indexOf(QLatin1Char('='), i);
        if (i >= n || texte.at(i) == '>' || egal < 0)
            return false;
        const QStringRef nom = texte.midRef(i, egal - i).trimmed();
        if (nom.contains(QLatin1Char('>')))
            return false;  // the tag ended without its two attributes
        int ouverture = egal + 1;
        while (ouverture < n && espace(texte.at(ouverture)))
            ++ouverture;
        if (ouverture >= n || (texte.at(ouverture) != '"' && texte.at(ouverture) != '\''))
            return false;
        const int fermeture = texte.indexOf(texte.at(ouverture), ouverture + 1);
        if (fermeture < 0)
            return false;
        const QString valeur = texte.mid(ouverture + 1, fermeture - ouverture - 1);
        if (nom == QLatin1String("Lieu") && rangLieu < 0) {
            l = valeur;
            rangLieu = rang;
        } else if (nom == QLatin1String("Participants") && rangParticipants < 0) {
            p = valeur;
            rangParticipants = rang;
        }
        i = fermeture + 1;
    }
    if (rangLieu < 0 || rangParticipants < rangLieu)
        return false;
    lieu = l;
    participants = p;
    return true;
}

QString texteEntete(const QString &brut)
{
    if (!brut.contains(QLatin1Char('&')))
        return brut;
    static const QPair<QLatin1String, QChar> entites[] = {
        {QLatin1String("amp"), QLatin1Char('&')},   {QLatin1String("lt"), QLatin1Char('<')},
        {QLatin1String("gt"), QLatin1Char('>')},    {QLatin1String("quot"), QLatin1Char('"')},
        {QLatin1String("apos"), QLatin1Char('\'')}};
    // The code point of "#123" or "#x7B", 0 when it is not a reference to a character XML allows.
    const auto reference = [](const QStringRef &nom) -> uint {
        const bool hexa = nom.size() > 1 && nom.at(1) == 'x';
        const QStringRef chiffres = nom.mid(hexa ? 2 : 1);
        if (chiffres.isEmpty() || chiffres.size() > 8)
            return 0;
        uint point = 0;
        for (QChar c : chiffres) {
            const int valeur = c >= '0' && c <= '9'           ? c.unicode() - '0'
                               : hexa && c >= 'a' && c <= 'f' ? c.unicode() - 'a' + 10
                               : hexa && c >= 'A' && c <= 'F' ? c.unicode() - 'A' + 10
                                                              : -1;
            if (valeur < 0)
                return 0;
            point = point * (hexa ? 16 : 10) + uint(valeur);
        }
        const bool permis = point == 0x9 || point == 0xA || point == 0xD
                            || (point >= 0x20 && point <= 0xD7FF)
                            || (point >= 0xE000 && point <= 0xFFFD)
                            || (point >= 0x10000 && point <= 0x10FFFF);
        return permis ? point : 0;
    };

    QString texte;
    texte.reserve(brut.size());
    for (int i = 0; i < brut.size();) {
        const int fin = brut.at(i) == '&' ? brut.indexOf(QLatin1Char(';'), i + 1) : -1;
        if (fin < 0) {
            texte += brut.at(i++);
            continue;
        }
        const QStringRef nom = brut.midRef(i + 1, fin - i - 1);
        QString remplacement;
        if (nom.startsWith(QLatin1Char('#'))) {
            if (const uint point = reference(nom)) {
                const char32_t ucs4 = point;
                remplacement = QString::fromUcs4(&ucs4, 1);
            }
        } else {
            for (const auto &entite : entites)
                if (nom == entite.first)
                    remplacement = entite.second;
        }
        if (remplacement.isEmpty()) {
            texte += brut.at(i++);  // not a reference: left as written
            continue;
        }
        texte += remplacement;
        i = fin + 1;
    }
    return texte;
}
