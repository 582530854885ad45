#pragma once
// Drafts left behind when the program is killed in the middle of a save. The atomic writes
// (ecriture_atomique, ini_entier) go through Qt's temporary files, named after their target
// with six random letters: "Coupe.xml.AbCdEf" beside a cup file, "Parametres-AbCdEf.ini", its
// ".lock" and its own "Parametres-AbCdEf.ini.GhIjKl" beside the settings file.
#include <QString>
#include <QStringList>

// Whether `nom` (a file name, no folder) is a draft the program's writers leave in that folder:
// the data folder holds those of the cup files, Backup/ those of the dated backups, Appli/
// those of Parametres.ini and PlayList.ini. Nothing else is: no other folder, no other shape
// of name. Six letters all in one case, or a capital followed by small letters, read as a word
// someone chose ("Coupe.xml.backup") and are left alone: Qt draws them that way too seldom for
// the drafts it leaves to matter.
enum class DossierBrouillons { Coupe, Backup, Appli };
bool estBrouillon(DossierBrouillons dossier, const QString &nom);

// Removes the drafts of the data folder, Backup/ and Appli/ (files only, no links, no
// sub-folder); returns the paths removed. Run at start-up, once this copy of the program
// is the only one: no save is under way then.
QStringList supprimerBrouillons(const QString &dossierCoupe);
