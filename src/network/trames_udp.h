#pragma once
// The frames sent once a second to the judges' tablets and to the display program: plain text,
// every field followed by ";", numbers in decimal, texts as they are but for ";" (sent as ","),
// sent as UTF-8.
// Built from the cup state alone; the window only gathers what its widgets show.
#include "data/etat_competition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace TramesUdp {

constexpr int NombreJuges = 10;

// What the frames take from the window besides the cup state.
struct Entree {
    const EtatCompetition *competition = nullptr;
    int chronoEnPause = 0;                // 0 running or ready, 1 paused, 2 ended by the time limit
    bool startCoche = false;              // the START button is checked
    QString ecoule;                       // elapsed-time label, as shown
    QString restant;                      // remaining-time label, as shown
    std::array<bool, NombreJuges> jugesCoches{};  // the event-1 judge buttons that are checked
};

// Judges whose list is still due: button checked and not acknowledged, in index order.
QList<int> jugesEnAttente(const std::array<bool, NombreJuges> &coches, const QList<int> &seriesAcquittees);

// "<EPREUVE1>;", one block per pending judge while its index is a series of event 1 (the first
// that is not ends the list), "</EPREUVE1>;". `envoyes` receives the judges listed.
QString trameEpreuve1(const QVector<Epreuve> &epreuves, const QList<int> &enAttente, QList<int> *envoyes);
// "<EPREUVE>;"... for the current flight series; empty without one.
QString trameEpreuve2a5(const Entree &entree);
// "<SERIES>;"... for the current event; empty when no event or no series is current, or the
// event has no series: the frame it should follow then does not leave either.
QString trameSeries(const Entree &entree);
// "<COUPE>;"... from the general classification as it stands; empty when it has no row.
QString trameCoupe(const QString &lieu, const QVector<ClassementGeneral> &classement);

// The datagram of one second.
struct Seconde {
    QString trame;             // empty: nothing leaves this second
    QString reponse;           // the queued answer the datagram carries, taken off once sent
    QList<int> jugesEnvoyes;   // judges whose list it carries (their buttons blink)
};

// Event 1: the first queued answer in place of the lists (it stays queued until sent), else the
// pending lists; then the series frame. Nothing at all when the series frame cannot follow.
Seconde secondeEpreuve1(const Entree &entree, const QList<int> &seriesAcquittees,
                        const QStringList &acquittementsNotations);
// Events 2 to 5: the flight frame then the series frame, or nothing.
Seconde secondeEpreuve2a5(const Entree &entree);
// No event and no series current: the cup frame, or nothing.
Seconde secondeCoupe(const Entree &entree);
// The frame of the second for whatever is current (nothing when a series is selected under the
// general classification).
Seconde seconde(const Entree &entree, const QList<int> &seriesAcquittees, const QStringList &acquittementsNotations);

}  // namespace TramesUdp
