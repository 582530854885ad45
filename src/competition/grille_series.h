#pragma once
// The Series tab grid: the competitors with the columns needed to form the series. Only the
// series number is typed; the 2.4 GHz and frequency cells are set by a click. As in the
// Participants grid, hidden column 0 holds the record's index, the link that survives a sort
// by header.
#include "data/enregistrements.h"

#include <QStandardItemModel>
#include <QStringList>

namespace GrilleSeries {

enum Colonne {
    ColIndex, ColOrvik, ColSerie, ColPosition, ColNom, ColPrenom, ColClub, Col24GHz,
    ColFrequence1, ColFrequence2, ColFrequence3, ColMoteur, NombreColonnes
};
constexpr int LignesLibres = 24;

QStringList entetes();

// The frequency each competitor not on 2.4 GHz flies on: the first of its three whose flag is
// set. A text found twice here is a conflict.
QStringList frequencesEnService(const QVector<Participant> &participants);

// Rebuilds the model from the list: headers, one row per competitor, 24 spare rows. Series
// colours only when `couleur` is set; positions beyond ten and conflicting frequencies are
// shown white on red.
void remplir(QStandardItemModel &modele, const QVector<Participant> &participants,
             const QStringList &couleursSeries, bool couleur);

// Record index behind a row, -1 for a spare row.
int indexDeLigne(const QStandardItemModel &modele, int ligne);

// Stores a series number typed in column 2 of a linked row (not an integer: 0). The cell is
// left as typed; colours and positions wait for the next rebuild. True when a record changed.
bool ecrireSerie(const QStandardItemModel &modele, const QModelIndex &index,
                 QVector<Participant> &participants);

// A click on the 2.4 GHz cell toggles it; on a filled, inactive frequency makes it the one in
// use. True when something changed.
bool cliquer(QStandardItemModel &modele, const QModelIndex &index, QVector<Participant> &participants);

}  // namespace GrilleSeries
