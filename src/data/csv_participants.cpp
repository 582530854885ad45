#include "csv_participants.h"
