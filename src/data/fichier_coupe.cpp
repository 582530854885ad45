#include "fichier_coupe.h"

#include <algorithm>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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

// Drops what XML 1.0 cannot carry at all: control characters other than tab, LF and CR,
// unpaired surrogates, U+FFFE and U+FFFF.
QString texteXml(const QString &texte)
{
    QString propre;
    propre.reserve(texte.size());
    for (int i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            propre += c;
            propre += texte.at(++i);
            continue;
        }
        const ushort u = c.unicode();
        const bool controle = u < 0x20 && u != '\t' && u != '\n' && u != '\r';
        if (!controle && !c.isSurrogate() && u < 0xFFFE)
            propre += c;
    }
    return propre;
}

// ISO 8859-1, with a character reference for anything beyond it: the bytes a Latin-1 codec
// gives for Latin-1 text, without the codec's failure on the rest.
QByteArray latin1AvecReferences(const QString &texte)
{
    QByteArray octets;
    octets.reserve(texte.size() + 64);
    for (int i = 0; i < texte.size(); ++i) {
        const ushort u = texte.at(i).unicode();
        if (u < 0x100) {
            octets += char(u);
            continue;
        }
        uint point = u;
        if (QChar::isHighSurrogate(u) && i + 1 < texte.size()
            && texte.at(i + 1).isLowSurrogate())
            point = QChar::surrogateToUcs4(u, texte.at(++i).unicode());
        octets += "&#" + QByteArray::number(point) + ';';
    }
    return octets;
}

void attribut(QXmlStreamWriter &xml, const char *nom, const QString &valeur)
{
    xml.writeAttribute(QLatin1String(nom), texteXml(valeur));
}

void attribut(QXmlStreamWriter &xml, const char *nom, int valeur)
{
    xml.writeAttribute(QLatin1String(nom), QString::number(valeur));
}

void attribut(QXmlStreamWriter &xml, const char *nom, bool valeur)
{
    xml.writeAttribute(QLatin1String(nom), valeur ? QStringLiteral("1") : QStringLiteral("0"));
}

void ecrireEvaluation(QXmlStreamWriter &xml, const Evaluation &e)
{
    xml.writeStartElement(QStringLiteral("PARTICIPANT"));
    attribut(xml, "Orvik", e.Orvik);
    attribut(xml, "Club", e.Club);
    attribut(xml, "Nom", e.Nom);
    attribut(xml, "Prenom", e.Prenom);
    attribut(xml, "TotalPts", e.TotalPts);
    xml.writeStartElement(QStringLiteral("EVALUATION"));
    for (const ChampEvaluation &c : criteres)
        attribut(xml, c.nom, e.*c.champ);
    attribut(xml, "Decollage", e.Decollage);
    attribut(xml, "EtatDeVol", e.EtatDeVol);
    for (const ChampEvaluation &c : marques)
        attribut(xml, c.nom, e.*c.champ);
    xml.writeEndElement();
    xml.writeEndElement();
}

void ecrireParticipant(QXmlStreamWriter &xml, const Participant &p)
{
    xml.writeStartElement(QStringLiteral("PARTICIPANT"));
    for (const ChampParticipant &c : champsParticipant) {
        if (c.entier)
            attribut(xml, c.nom, p.*c.entier);
        else if (c.booleen)
            attribut(xml, c.nom, p.*c.booleen);
        else
            attribut(xml, c.nom, (p.*c.texte).simplified());
    }
    xml.writeEndElement();
}

int entier(const QXmlStreamAttributes &a, const char *nom)
{
    return a.value(QLatin1String(nom)).toInt();
}

bool booleen(const QXmlStreamAttributes &a, const char *nom) { return entier(a, nom) != 0; }

QString texte(const QXmlStreamAttributes &a, const char *nom)
{
    return a.value(QLatin1String(nom)).toString();
}

Evaluation evaluationLue(const QXmlStreamAttributes &a)
{
    Evaluation e;
    e.Orvik = entier(a, "Orvik");
    e.Club = texte(a, "Club");
    e.Nom = texte(a, "Nom");
    e.Prenom = texte(a, "Prenom");
    e.TotalPts = entier(a, "TotalPts");
    return e;
}

// Event 1 keeps only the judges' criteria (the record's defaults leave it flying, no take-off
// flag); the others keep their own marks and the flight.
void completerEvaluation(Evaluation &e, const QXmlStreamAttributes &a, int epreuve)
{
    if (epreuve == 1) {
        for (const ChampEvaluation &c : criteres)
            e.*c.champ = entier(a, c.nom);
        return;
    }
    e.Decollage = booleen(a, "Decollage");
    e.EtatDeVol = booleen(a, "EtatDeVol");
    for (const ChampEvaluation &c : marques) {
        if (c.epreuve == 0 || c.epreuve == epreuve)
            e.*c.champ = entier(a, c.nom);
    }
}

Participant participantLu(const QXmlStreamAttributes &a)
{
    Participant p;
    for (const ChampParticipant &c : champsParticipant) {
        if (c.entier)
            p.*c.entier = entier(a, c.nom);
        else if (c.booleen)
            p.*c.booleen = booleen(a, c.nom);
        else
            p.*c.texte = texte(a, c.nom).simplified();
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
                coupe.lieu = texte(a, "Lieu");
                passerA(1);
            }
        } else if (etape_ == LitParticipants) {
            if (nom == QLatin1String("PARTICIPANT"))
                coupe.participants.append(participantLu(a));
        } else if (!dansEpreuve_) {
            dansEpreuve_ = nom == epreuveAttendue_;
        } else if (nom == QLatin1String("SERIE")) {
            serie_ = Serie{booleen(a, "SerieTerminee"), {}};
            dansSerie_ = true;
            attendEvaluation_ = false;
        } else if (nom == QLatin1String("PARTICIPANT")) {
            // A competitor outside any series has nowhere to go.
            if (dansSerie_)
                serie_.evaluations.append(evaluationLue(a));
            attendEvaluation_ = dansSerie_;
        } else if (nom == QLatin1String("EVALUATION") && attendEvaluation_) {
            completerEvaluation(serie_.evaluations.last(), a, etape_);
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
    // Written as text and encoded here: Qt's Latin-1 codec path breaks the whole document on
    // the first character it cannot encode. Without a start-document call the text begins
    // with the line break that follows the declaration.
    QString texte;
    QXmlStreamWriter xml(&texte);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("CoupeDesOrviks"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0.0"));
    xml.writeStartElement(QStringLiteral("ENTETE"));
    attribut(xml, "Lieu", lieu);
    attribut(xml, "Participants", participants.size());
    xml.writeEndElement();

    // Always five events, so that the reader reaches the competitors that follow them.
    xml.writeStartElement(QStringLiteral("EPREUVES"));
    for (int n = 0; n < NombreEpreuves; ++n) {
        const Epreuve epreuve = epreuves.value(n);
        xml.writeStartElement(nomEpreuve(n + 1));
        attribut(xml, "EpreuveTerminee", epreuve.EpreuveTerminee);
        for (const Serie &serie : epreuve.series) {
            xml.writeStartElement(QStringLiteral("SERIE"));
            attribut(xml, "SerieTerminee", serie.SerieTerminee);
            for (const Evaluation &e : serie.evaluations)
                ecrireEvaluation(xml, e);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("PARTICIPANTS"));
    for (const Participant &p : participants)
        ecrireParticipant(xml, p);
    xml.writeEndElement();
    // No end-document call: older files end right after the root's end tag.
    xml.writeEndElement();

    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + latin1AvecReferences(texte);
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
    // Decoded here rather than by the declaration, as the files were always read.
    QXmlStreamReader xml(QString::fromLatin1(octets));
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

    // Text from just after `marque` and its opening quote to the last quote before `suivant`.
    const auto entre = [&texte](int depuis, QLatin1String marque, QLatin1String suivant,
                                QString &valeur, int &apres) {
        const int debut = texte.indexOf(marque, depuis);
        if (debut < 0)
            return false;
        const int ouverture = debut + marque.size() + 1;
        apres = texte.indexOf(suivant, ouverture);
        const int fermeture = apres < 0 ? -1 : texte.lastIndexOf(QLatin1Char('"'), apres - 1);
        if (fermeture < ouverture)
            return false;
        valeur = texte.mid(ouverture, fermeture - ouverture);
        return true;
    };
    const int entete = texte.indexOf(QLatin1String("<ENTETE"));
    QString l, p;
    int apresLieu = 0, fin = 0;
    if (entete < 0
        || !entre(entete, QLatin1String("Lieu="), QLatin1String("Participants="), l, apresLieu)
        || !entre(apresLieu, QLatin1String("Participants="), QLatin1String("/>"), p, fin))
        return false;
    lieu = l;
    participants = p;
    return true;
}
