#pragma once
// What the program asks of the judges' remote controls, as the instruction texts the serial link
// sends: hexadecimal text without the CRC, which is appended when the frame goes out.
#include <QString>
#include <QStringList>

namespace Telecommandes {

// Commands written into register 1 of a remote.
enum class Operation {
    Reset,    // counters back to zero, before a series
    Pause,    // the chronometer is stopped
    Reprise,  // the chronometer runs again after a pause
    Marche,   // the chronometer starts the series
};

// Address 0 reaches every remote at once, and none answers.
constexpr int Toutes = 0;

// The instruction asking `operation` of the remote at `adresse` (1..10), or of all of them.
QString instruction(Operation operation, int adresse = Toutes);

// Queues `operation` for all remotes, behind the instructions already waiting.
void demander(QStringList &instructions, Operation operation);

}  // namespace Telecommandes
