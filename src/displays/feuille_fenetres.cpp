// Main window: the four public display windows.
#include "app/feuille.h"

void Feuille::initialiserFenetres() {}

void Feuille::connecterFenetres() {}
