#pragma once
// INI files (QSettings' format) written whole or not at all. QSettings rewrites its file in
// place and reports success even when the disk is full, so a draft is written beside the
// file; a copy of the draft's bytes, parsed afresh (QSettings caches the files it wrote), must
// give back every value before those bytes replace the file whole.
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

using ValeursIni = QVector<QPair<QString, QVariant>>;

// Exactly these keys ("Groupe/Cle") end up in the file; false when it could not be written,
// the previous file then being left as it was.
bool ecrireIniEntier(const QString &chemin, const ValeursIni &valeurs);
