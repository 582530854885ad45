#pragma once
// The take-off and end sounds the program ships (drawn by tools/fabriquer-sons.sh, kept in the
// resources under ":/sons"), so that a new installation sounds right before anyone has chosen
// sounds of their own.
#include <QStringList>

namespace SonsParDefaut {

// The names the event run plays from the Audio folder: the take-off sound, then the end sound.
QStringList noms();

// Copies the shipped sounds into `dossierAudio` when it holds no file at all: a folder with
// any file of the user's (music, sounds of their own) is left as it is, and nothing is ever
// overwritten. Creates the folder when missing. Returns the names written (empty when
// nothing was, or when the folder could not be written).
QStringList installerSiVide(const QString &dossierAudio);

}  // namespace SonsParDefaut
