// Shell code that is not a window file but includes the window's form: a breach.
#include "app/boite_question.h"
#include "ui_feuillemain.h"
