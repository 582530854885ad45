#pragma once
// Marks of event 1, the static judging: one judge per series marks each aircraft on eleven
// criteria; the points are their plain sum. The table shows one series, then spare rows.
#include "data/enregistrements.h"

#include <QPoint>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QStringList>

namespace NotesStatique {

enum Colonne {
    ColOrvik, ColNom, ColTotal,
    ColCritere1, ColCritere2, ColCritere3, ColCritere4, ColCritere5, ColCritere6,
    ColCritere7, ColCritere8, ColCritere9, ColCritere10, ColCritere11,
    NombreColonnes
};
constexpr int LignesLibres = 12;
constexpr int NombreJuges = 10;

QStringList entetes();

// The field behind a criterion column, nullptr for any other column.
int Evaluation::*champCritere(int colonne);

// Highest mark of a criterion column (5 for the last one, which is all or nothing); 0 for
// any other column.
int maximum(int colonne);

// A typed mark as stored: negative gives 0; the last column gives 5 for anything but 0,
// the others are capped at their maximum. Other columns only lose the sign.
int borner(int colonne, int valeur);

// Sum of the eleven criteria, without cap: 0 to 25 for marks typed in; marks read from a
// file whose sum is beyond the range of an int give the nearest int.
int total(const Evaluation &ev);

// Rebuilds the model from the series: headers, one row per competitor in running order,
// then the spare rows.
void remplir(QStandardItemModel &modele, const Serie &serie);

// The marks and totals of the rows already in the model rewritten from the series, each row by
// its competitor number; the rows stay where they are, so that a grid being typed in keeps its
// order and its cursor. Rows whose number is not in the series, and spare rows, are left alone.
void rafraichir(QStandardItemModel &modele, const Serie &serie);

// Writes the edit of (ligne, colonne) through to the series: the mark is bounded, stored,
// rewritten in the cell, and the total rewritten in its column. An edit in a spare row is
// erased; a row whose competitor has left the series keeps its text. Columns other than the
// criteria change nothing. True when a record changed.
bool ecrireNote(QStandardItemModel &modele, int ligne, int colonne, Serie &serie);

// Where the Tab key goes from (ligne, colonne): the next criterion, wrapping to the first
// criterion of the next competitor, then back to the first competitor. Returns
// (x = row, y = column).
QPoint celluleSuivante(int ligne, int colonne, int nombreEvaluations);

// Simulated judge: every criterion drawn within its bounds, the last one 5 four times in
// five; the total follows.
void noterAuHasard(Evaluation &ev, QRandomGenerator &generateur);

// Every criterion and total of the series back to 0; whether it is finished is left alone.
void effacerNotes(Serie &serie);

// Judge n marks series n: with n series, judges 1 to n (at most 10) can be chosen.
int jugesActifs(int nombreSeries);

}  // namespace NotesStatique
