#pragma once
// The music of the Audio folder as the Audio tab lists it, and the file of learnt durations
// Appli/PlayList.ini: one INI group per music file, named after the file, holding its size in
// bytes (Taille) and its duration in milliseconds (Duree, "0" when unknown). A stored duration
// counts only while the file keeps the size it had when it was measured, so a file replaced
// under the same name is measured again.
#include <QString>
#include <QVector>

class QStandardItemModel;

namespace PlaylistDurees {

// Columns of the Audio tab's table; the last two are hidden and carry the raw numbers.
enum Colonne { ColFichier, ColDuree, ColDureeMs, ColTaille, NombreColonnes };

struct Morceau {
    QString nom;          // file name with its extension
    qint64 taille = 0;    // bytes
    qint64 dureeMs = 0;   // 0 = unknown
    bool operator==(const Morceau &o) const
    {
        return nom == o.nom && taille == o.taille && dureeMs == o.dureeMs;
    }
};

// Appli/PlayList.ini under the data folder.
QString fichierDurees(const QString &dossierCoupe);

// The files of the folder matching "*.*" (no folders, no hidden files), by name ignoring case,
// each with the duration stored for its current size, else 0. A missing or unreadable durations
// file only leaves every duration unknown.
QVector<Morceau> listerMorceaux(const QString &dossierAudio, const QString &fichierDurees);

// Writes the groups of these files and keeps every other group of the file (entries of files
// that left the folder stay). Whole or not at all: false and the old file untouched when the
// new content could not be written and read back intact.
bool enregistrerDurees(const QString &fichierDurees, const QVector<Morceau> &morceaux);

// Milliseconds taken as a UTC time of day, "hh:mm:ss": 24 hours and more wrap around.
QString texteHeure(qint64 millisecondes);
// A duration of the table: "hh:mm:ss", or "--:--:--" when unknown (0 or less).
QString texteDuree(qint64 millisecondes);
// The total shown under the play list, "Playlist : hh:mm:ss".
QString texteTotal(qint64 millisecondes);

qint64 dureeTotale(const QVector<Morceau> &morceaux);

// Rebuilds the model: headers "Fichier", "Durée", "Durée ms", "Taille", one row per file.
void remplirTable(QStandardItemModel &modele, const QVector<Morceau> &morceaux);
// The rows back as files: name, and the numbers of the hidden columns.
QVector<Morceau> morceauxDeLaTable(const QStandardItemModel &modele);
// A measured duration into a row (both the shown and the hidden column); false outside the table.
bool ecrireDuree(QStandardItemModel &modele, int ligne, qint64 dureeMs);

// The first row from `depuis` whose duration is unknown and that the play list holds
// (row < nombreMedias), or -1 when there is none left to measure.
int prochainASonder(const QVector<Morceau> &morceaux, int depuis, int nombreMedias);

}  // namespace PlaylistDurees
