#pragma once
// What a datagram from a tablet means: an acknowledgement "ACQ_", a judge's marks
// "<NOTATION_", or a chronometer command "<CHRONO_START_" / "_STOP_" / "_RESET_" with the
// password. Every datagram is outside input: whatever its size or bytes, it changes at most the
// series it names, and the lists it makes grow are bounded. It never changes the current event
// or series: those are the operator's, and what he types goes where he put them.
#include "data/etat_competition.h"
#include "network/etat_reseau.h"

#include <QByteArray>
#include <QString>

namespace InterpreteurUdp {

// Bounds of what outside input makes grow.
constexpr int MaxSeriesAcquittees = 64;
constexpr int MaxAcquittementsNotations = 30;

enum class Chrono { Aucun, Start, Stop, Reset };

// What the window must do after one datagram.
struct Effet {
    int boutonRouge = -1;            // judge button 0..9 that turns red (list acknowledged)
    int boutonVert = -1;             // judge button 0..9 that turns green (marks stored)
    bool notation = false;           // marks frame taken: show the arrival, save (or report it absent)
    int serieNotee = -1;             // the event-1 series the marks frame names, in range or not
    Chrono chrono = Chrono::Aucun;   // command to carry out (password right)
    QString message;                 // for the information line; never holds the password
};

// Text of a datagram: its bytes as UTF-8 up to the first NUL byte.
QString texteDatagramme(const QByteArray &octets);
// A decimal integer; text that is not one gives 0, and a number beyond int is held at the
// nearest bound rather than read as 0, so that it can never name judge or series 0.
int entier(const QString &texte);
int entier(const QByteArray &octets);

// Interprets one datagram from `adresse` against the cup and the link state. Marks are stored,
// the judge lists and the answers queue kept (the latter under mutexTrameUdp); `motDePasse` is
// the password field's text, compared whole.
Effet interpreter(const QByteArray &octets, const QString &adresse, const QString &motDePasse,
                  EtatCompetition &competition, EtatReseau &reseau);

}  // namespace InterpreteurUdp
