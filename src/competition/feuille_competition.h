#pragma once
// What the competition room's window parts share: the judges' buttons of the form, and what
// they ask of the rest of the window (the cup file, the Options tab), set by the window.
#include "competition/coefficients.h"
#include "data/fichier_coupe.h"

#include <QList>
#include <QString>
#include <functional>

namespace Ui {
class feuillemain;
}
class QToolButton;

// Judges of the static judging (event 1), numbered 0 to 9.
QList<QToolButton *> boutonsJugesStatique(const Ui::feuillemain &ui);
// Judges of the flight events: button "1" first, "10" (the judge numbered 0) last.
QList<QToolButton *> boutonsJugesVol(const Ui::feuillemain &ui);
// A static judge's look until his list goes to his tablet.
QString styleInitialJugesStatique();

struct ServicesCoupe {
    // A name is asked for a cup never saved; false when the operator gives none.
    std::function<bool()> nommerCoupeSiBesoin;
    // Writes the cup file as it stands, without the dated backup.
    std::function<void()> enregistrerCoupe;
    std::function<TriParticipants()> triParticipantsChoisi;
    // The coefficients of the Options tab as they stand now.
    std::function<Coefficients()> coefficients;
};
