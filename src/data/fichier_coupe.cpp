#include "fichier_coupe.h"
