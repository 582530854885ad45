#pragma once
// Participant lists exchanged with spreadsheets: semicolon-separated text, one header line,
// 17 columns each followed by ";". A text holding ";" or a quote is quoted as spreadsheets do
// (between quotes, a quote inside doubled); the reader takes quoted fields and, as it always
// did, unquoted ones.
#include "data/enregistrements.h"

#include <QByteArray>

// The header line, without its line end.
QString enteteCsvParticipants();

// The file's bytes in Windows-1252 (what the spreadsheets of the target machines expect),
// lines ending with "\n". Characters that code page lacks become "?".
QByteArray csvParticipants(const QVector<Participant> &participants);

// The name actually written: a name whose complete suffix, lower-cased, is not "csv" becomes
// its absolute folder + "/" + base name + ".csv".
QString cheminCsvParticipants(const QString &fichier);

// Writes the list to cheminCsvParticipants(fichier), whole or not at all, in text mode.
bool ecrireCsvParticipants(const QString &fichier, const QVector<Participant> &participants);

// Text of a list file: UTF-8, UTF-16 or UTF-32 when it starts with that byte-order mark; UTF-8
// when it is valid UTF-8 holding non-ASCII bytes; otherwise Windows-1252, which reads
// ISO 8859-1 text the same.
QString texteCsvDecode(const QByteArray &octets);

// Competitors of a list file's bytes, by the column rules (lines of 16 parts or fewer skipped,
// and lines holding NUL characters; the first competitor dropped when its number reads 0: that
// is the header line).
QVector<Participant> participantsDepuisCsv(const QByteArray &octets);

enum class LectureCsv {
    Lue,             // the register replaced by the file's competitors
    Inaccessible,    // the file could not be opened
    SansParticipant  // readable, but not one competitor in it: some other kind of file
};

// Replaces `participants` by the file's competitors; leaves it untouched unless Lue.
LectureCsv lireCsvParticipants(const QString &fichier, QVector<Participant> &participants);
