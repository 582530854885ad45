// Core code that reaches into the window's folder: a breach.
#include "app/parametres.h"
// Core code whose own header shows a widget: a breach, found through the include.
#include "competition/calcul.h"
