#pragma once
// The Participants grid: one row per competitor, then spare rows where new competitors are
// typed. The hidden column 0 holds the record's index in the list, the only link between a
// row and its record once the operator has sorted the grid by a header.
#include "data/enregistrements.h"

#include <QStandardItemModel>

namespace GrilleParticipants {

enum Colonne {
    ColIndex, ColOrvik, ColNom, ColPrenom, ColDateNaissance, ColClub, ColLicence, ColTelFixe,
    ColTelPortable, Col24GHz, ColFrequence1, ColFrequence2, ColFrequence3, ColRepasCdes,
    ColRepasPaye, ColMoteur, ColMail, NombreColonnes
};
constexpr int LignesLibres = 24;

QStringList entetes();

// Rebuilds the model from the list: headers, one row per competitor, 24 spare rows. Numbers
// that occur more than once are shown white on red.
void remplir(QStandardItemModel &modele, const QVector<Participant> &participants);

// Record index behind a row, -1 for a spare row.
int indexDeLigne(const QStandardItemModel &modele, int ligne);

// Writes the edit of (ligne, colonne) through to the list; a spare row becomes a new
// competitor. The edited cell is rewritten with the stored value (upper-case name,
// normalised frequency...).
void ecrireModification(QStandardItemModel &modele, int ligne, int colonne,
                        QVector<Participant> &participants);

// A click on the 2.4 GHz or meals-paid cell of a competitor toggles it; true when toggled.
bool basculer(QStandardItemModel &modele, const QModelIndex &index, QVector<Participant> &participants);

}  // namespace GrilleParticipants
