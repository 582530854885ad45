#pragma once
// The background picture of the series and cup screens.
#include <QPixmap>

// ":/icones/fond.png" under a dark veil: the screens' texts are light colours and must stand
// out from a light sky. Loaded once.
QPixmap fondEcran();

// That picture scaled to a height (fast transformation), kept for the last height asked.
class FondMisALEchelle {
public:
    const QPixmap &pourHauteur(int hauteur);

private:
    QPixmap image_;
};
