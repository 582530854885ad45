// Main window: the remote controls' serial link.
#include "app/feuille.h"

void Feuille::initialiserModbus() {}
