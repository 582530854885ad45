#pragma once
// A room's part: another room's part is out of its reach, its own room's is not.
#include "app/partie_feuille.h"
#include "competition/feuille_chrono.h"
#include "printing/feuille_impression.h"
