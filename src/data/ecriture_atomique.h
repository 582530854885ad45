#pragma once
// Files the operator cannot afford to lose are replaced whole or not at all: the content goes
// to a temporary file beside the target, which replaces the target only once complete. A full
// disk, a pulled USB stick or a crash mid-way leaves the previous file as it was.
#include <QByteArray>
#include <QString>

// modeTexte: "\n" becomes the platform's line end (Windows: "\r\n").
bool ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu, bool modeTexte = false);
