#pragma once
// The tablet network's part of the main window: the transport, the traffic pictures and the
// bind state shown in the Options tab.
#include "app/partie_feuille.h"

#include <QPixmap>

class QLabel;
class QTimer;
class ReseauUdp;

struct FeuilleReseau : PartieFeuille {
    ~FeuilleReseau() override;

    ReseauUdp *reseauUdp = nullptr;  // owned: its socket and thread end with the window
    QLabel *emissionLabel = nullptr;   // mainTabEpreuvesUdpOutLabel
    QLabel *receptionLabel = nullptr;  // mainTabEpreuvesUdpInLabel
    QLabel *etatLabel = nullptr;       // mainTabOptionsUdpEtatLabel: the bind, failed or not
    // One restartable timer for the receive picture: a flood of datagrams must not arm one
    // timer each.
    QTimer *finReception = nullptr;
    QPixmap emission, emissionInactive, reception, receptionInactive;
};
