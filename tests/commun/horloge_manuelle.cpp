/*
 * Advances both scales of the manual clock, and makes the scoped clock the time base while it
 * lives.
 */
#include "commun/horloge_manuelle.h"

void HorlogeManuelle::avancer(qint64 ms)
{
    ms_ += ms;
    dateHeure_ = dateHeure_.addMSecs(ms);
}

HorlogeManuelleInstallee::HorlogeManuelleInstallee() { Horloge::installer(this); }

HorlogeManuelleInstallee::~HorlogeManuelleInstallee() { Horloge::installer(nullptr); }
