#pragma once
// The information line of the Events tab (mainTabEpreuvesInfoLabel) as every room writes it:
// messages, the state of a flight, and a new page. The line's memory (see
// competition/ligne_information.h) lives with the label.
#include <QString>

class QLabel;

namespace Information {

// A room's message, shown at once and held a few seconds against the flight's state.
void message(QLabel *ligne, const QString &texte);
// The state of the flight (texteEtatVol()), or an empty text when no flight is engaged.
void etatVol(QLabel *ligne, const QString &texte);
// A page of the Events tab opens: the messages of the former one go.
void pageChangee(QLabel *ligne);

}  // namespace Information
