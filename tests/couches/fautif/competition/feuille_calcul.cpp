// A window file: it may see the window. Listed for the core library below: a breach.
#include "app/feuille.h"
#include "ui_feuillemain.h"
