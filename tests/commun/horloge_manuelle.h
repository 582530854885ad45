#pragma once
// A clock that only moves when told to, for the tests' time base.
#include "data/horloge.h"

#include <QDateTime>

class HorlogeManuelle : public Horloge {
public:
    qint64 maintenantMs() const override { return ms_; }
    QDateTime dateHeure() const override { return dateHeure_; }

    // Time passes: the monotonic scale and the wall clock move together.
    void avancer(qint64 ms);
    // Only the wall clock is set, as when the system's date and time are changed.
    void reglerDateHeure(const QDateTime &dateHeure) { dateHeure_ = dateHeure; }

private:
    qint64 ms_ = 1000000;
    // An afternoon far from any change of summer time, so that local times all exist.
    QDateTime dateHeure_{QDate(2022, 6, 12), QTime(14, 3, 59)};
};

// A manual clock in force for its lifetime, even when a test fails half-way.
class HorlogeManuelleInstallee : public HorlogeManuelle {
public:
    HorlogeManuelleInstallee();
    ~HorlogeManuelleInstallee() override;
    HorlogeManuelleInstallee(const HorlogeManuelleInstallee &) = delete;
    HorlogeManuelleInstallee &operator=(const HorlogeManuelleInstallee &) = delete;
};
