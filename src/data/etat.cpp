/*
 * The single cup state, a function-local static built on first call.
 */
#include "etat.h"

EtatCoupe &etat()
{
    static EtatCoupe instance;
    return instance;
}
