#pragma once
// Marks of the flight events 2 to 5: each judge counts one competitor's achievements, and
// the counts become points through the coefficients of the Options tab. The four events
// share one table layout; only the counted columns differ. `epreuve` is the event index
// 1..4 (events 2..5); any other index describes nothing and changes nothing.
#include "competition/coefficients.h"
#include "data/enregistrements.h"

#include <QPoint>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QStringList>
#include <QVector>

namespace NotesVol {

// Columns common to the four events.
enum Colonne { ColPosition, ColOrvik, ColNom, ColDecollage, ColTotal, ColPremiereSaisie };
constexpr int LignesLibres = 12;
constexpr int NombreJuges = 10;

// A typed column and the count it holds.
struct ColonneSaisie {
    int colonne;
    int Evaluation::*champ;
};

struct Description {
    QString titre;
    QStringList entetes;             // one per column of the model
    QVector<ColonneSaisie> saisies;  // contiguous, from ColPremiereSaisie
    int colonneEtatDeVol = -1;

    int nombreColonnes() const { return entetes.size(); }
    int derniereSaisie() const { return saisies.isEmpty() ? -1 : saisies.last().colonne; }
    // The count typed in a column, nullptr when the column is not typed.
    int Evaluation::*champ(int colonne) const;
};

bool epreuveDeVol(int epreuve);

// The layout of an event; an empty description (no column) outside 1..4.
const Description &description(int epreuve);

// Take-off, touch-and-goes and the event's own counts, each times its coefficient; a sum
// beyond the range of an int gives the nearest int.
int points(const Evaluation &ev, int epreuve, const Coefficients &c);

// Rebuilds the model from the series, in its stored order: headers, one row per
// competitor, then the spare rows.
void remplir(QStandardItemModel &modele, const Serie &serie, int epreuve);

// The positions, take-offs, counts, totals and flight states of the rows already in the model
// rewritten from the series, each row by its competitor number; the rows stay where they are,
// so that a grid being typed in keeps its order and its cursor. Rows whose number is not in the
// series, and spare rows, are left alone.
void rafraichir(QStandardItemModel &modele, const Serie &serie, int epreuve);

// Writes a count typed in (ligne, colonne) through to the series (not a number or negative:
// 0) and rewrites the total in its column with the coefficients given. Other columns, and
// rows without a competitor of the series, are left as they are. True when a record changed.
bool ecrireNote(QStandardItemModel &modele, int ligne, int colonne, Serie &serie, int epreuve,
                const Coefficients &c);

// A click on the take-off cell toggles take-off and rewrites the total; on the flight-state
// cell toggles the flight state. True when something changed.
bool cliquer(QStandardItemModel &modele, const QModelIndex &index, Serie &serie, int epreuve,
             const Coefficients &c);

// Where the Tab key goes from (ligne, colonne): the next typed column, wrapping to the first
// typed column of the next competitor, then back to the first competitor. Returns
// (x = row, y = column).
QPoint celluleSuivante(int ligne, int colonne, int nombreEvaluations, int epreuve);

// One achievement seen by a simulated judge, `tirage` drawn in 0..99: a touch-and-go below
// 25, otherwise the event's count (event 5: a loop only for 98 and 99). Take-off and total
// follow from all the counts.
void simulerExploit(Evaluation &ev, int epreuve, const Coefficients &c, int tirage);

// The same for the competitor at `index` of the series, with a fresh draw; false when the
// index is outside the series.
// The series flown again from nothing: every count and total 0, no take-off, everyone flying.
// Whether it is finished is left to the caller.
void effacerNotes(Serie &serie);

bool simulerExploit(Serie &serie, int index, int epreuve, const Coefficients &c,
                    QRandomGenerator &generateur);

// The judge button a simulated click goes to: 1..10, or 0 when the draw names no button
// (an empty series, or a draw beyond ten in a larger one).
int jugeTire(int nombreEvaluations, QRandomGenerator &generateur);

}  // namespace NotesVol
