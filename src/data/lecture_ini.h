#pragma once
// INI files (QSettings' format) read without trusting their bytes. QSettings decodes a value
// written "@Variant(...)" or "@DateTime(...)" as a serialised object, and a few damaged bytes
// there can make Qt's decoder ask for gigabytes and end the program. This program never
// writes such a value, so a line holding one is left out and its key reads as missing.
#include "ini_entier.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

// The bytes less every line (continuations included) whose value, once QSettings' escapes
// are decoded, holds a serialised object; the keys of the lines left out go to `ecartees`.
QByteArray iniSansObjetsSerialises(const QByteArray &octets, QStringList *ecartees = nullptr);

// Every key of the file with its value, parsed from a private copy of the cleaned bytes
// (QSettings caches the files it has seen, and a file replaced within the same millisecond at
// the same size can fool that cache). A missing file has no keys; false when an existing file
// could not be read.
bool lireValeursIni(const QString &chemin, ValeursIni &valeurs, QStringList *ecartees = nullptr);

// The same keys and values as a table, for readers that look keys up.
QHash<QString, QVariant> tableIni(const ValeursIni &valeurs);
