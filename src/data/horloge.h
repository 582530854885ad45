#pragma once
// Monotonic time base of the chronometer. Tests install a clock they advance by hand,
// so whole flight slots with pauses run without waiting minutes.
#include <QtGlobal>

class Horloge {
public:
    virtual ~Horloge() = default;
    // Milliseconds on a monotonic scale; only differences are meaningful.
    virtual qint64 maintenantMs() const;

    // The clock in force; the monotonic system clock unless a test installed another.
    static const Horloge &courante();
    // Installs a clock (nullptr restores the system clock). The caller keeps ownership.
    static void installer(const Horloge *horloge);
};

// A clock that only moves when told to.
class HorlogeManuelle : public Horloge {
public:
    qint64 maintenantMs() const override { return ms_; }
    void avancer(qint64 ms) { ms_ += ms; }
private:
    qint64 ms_ = 1000000;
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
