// Main window: the tablets' network.
#include "app/feuille.h"

void Feuille::initialiserReseau() {}
