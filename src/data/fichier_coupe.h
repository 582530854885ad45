#pragma once
// The cup file: one XML document, ISO 8859-1, holding the venue, the five events with their
// series and marks, and the registered competitors. Other programs and older files rely on
// its exact layout.
#include "data/enregistrements.h"

#include <QDate>
#include <QDateTime>

struct CoupeLue {
    QString lieu;
    QVector<Epreuve> epreuves;  // always five
    QVector<Participant> participants;
};

enum class TriParticipants { ParOrvik, ParNom };

// By Orvik ascending, or by Nom then Prenom (plain string order); stable.
void trierParticipants(QVector<Participant> &participants, TriParticipants tri);

// The document's bytes. `participants` is written in the order given (the caller sorts it).
// Characters outside ISO 8859-1 are written as character references (&#338;); control
// characters that XML cannot carry are dropped.
QByteArray xmlCoupe(const QString &lieu, const QVector<Epreuve> &epreuves,
                    const QVector<Participant> &participants);

// dossierCoupe + "/" + base name of `nom` (file name up to its first ".") + ".xml".
QString cheminFichierCoupe(const QString &dossierCoupe, const QString &nom);
// dossierCoupe + "/Backup/" + base name + " yyyy_MM_dd hh_mm_ss.xml".
QString cheminSauvegardeCoupe(const QString &dossierCoupe, const QString &nom, const QDateTime &moment);

// Name for a cup saved before it was ever named: "Coupe " + the day as yyyy_MM_dd, followed by
// " (2)", " (3)"... when a cup file of that name already exists in dossierCoupe.
QString nomCoupeAutomatique(const QString &dossierCoupe, const QDate &jour);

enum class ResultatLecture {
    Lu,           // read (a well-formed file without the cup's elements reads as an empty cup)
    Inaccessible, // could not be opened
    Endommage     // not well-formed XML: nothing of it is taken
};

// Reads a document; `coupe` is only changed when the result is Lu.
ResultatLecture lireXmlCoupe(const QByteArray &octets, CoupeLue &coupe);
ResultatLecture lireFichierCoupe(const QString &chemin, CoupeLue &coupe);

// Venue and competitor count from the header of a cup file, without parsing it: the raw
// text between the quotes (entities are not decoded). False when the file cannot be read or
// has no header.
bool lireEnteteXml(const QString &chemin, QString &lieu, QString &participants);

// A raw header value as the operator reads it: character references (decimal and
// hexadecimal) and the predefined entities (&amp; &lt; &gt; &quot; &apos;) replaced by their
// characters; anything else, malformed references included, left as written.
QString texteEntete(const QString &brut);
