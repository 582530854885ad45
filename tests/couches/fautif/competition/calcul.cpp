// Core code that reaches into the window's folder: a breach.
#include "app/parametres.h"
