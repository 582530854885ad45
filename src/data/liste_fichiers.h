#pragma once
// The Files tab's list: the cup files and sub-folders of one folder, with what their header
// says, ready for a table view.
#include <QDateTime>
#include <QStandardItemModel>
#include <QVector>

struct EntreeFichier {
    qint64 taille = 0;
    // From the header, as shown (references and entities decoded); empty when unknown.
    QString participants;  // competitor count
    QString lieu;          // venue
    QString nom;           // base name (up to the first ".")
    QString chemin;        // full path
    QDateTime date;        // last access
    bool dossier = false;
};

// Columns of the list's model; "Path" is hidden and carries the full path.
enum ColonneFichiers { ColFichier, ColDate, ColTaille, ColParticipants, ColLieu, ColChemin };

// One level of `dossier`: first the parent entry "[...]", then the sub-folders, then the
// "*.xml" files, each group by name (case-sensitive string order).
QVector<EntreeFichier> listerFichiersCoupe(const QString &dossier);

// Model with one row per entry followed by 24 empty rows.
QStandardItemModel *modeleListeFichiers(const QVector<EntreeFichier> &entrees, QObject *parent);

// Whether a path names a cup file the list may delete (suffix containing "xml").
bool estFichierCoupe(const QString &chemin);
