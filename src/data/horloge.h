#pragma once
// Time base of the program: the monotonic scale of the chronometer and the wall clock of names,
// stamps and the clock label. Every "now" is read here, so tests install a clock they move by
// hand: whole flight slots with pauses run without waiting minutes, and backups get another
// stamp without waiting a second.
#include <QDateTime>
#include <QtGlobal>

class Horloge {
public:
    virtual ~Horloge() = default;
    // Milliseconds on a monotonic scale; only differences are meaningful.
    virtual qint64 maintenantMs() const;
    // Local date and time of the wall clock; may jump when the system's time is set.
    virtual QDateTime dateHeure() const;

    // The clock in force; the system clocks unless a test installed another.
    static const Horloge &courante();
    // Installs a clock (nullptr restores the system clock). The caller keeps ownership.
    static void installer(const Horloge *horloge);
};

// Same contract as QElapsedTimer, measured on the clock in force.
class MinuteurEcoule {
public:
    void start() { debut_ = Horloge::courante().maintenantMs(); }
    qint64 restart();
    void invalidate() { debut_ = Invalide; }
    bool isValid() const { return debut_ != Invalide; }
    qint64 elapsed() const;
private:
    static constexpr qint64 Invalide = -1;
    qint64 debut_ = Invalide;
};
