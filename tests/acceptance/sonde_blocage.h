#pragma once
// Longest stall of the GUI thread: the longest interval in which its event loop served
// nothing. A precise timer due every few milliseconds is served by the loop as soon as the
// loop gets back to it; the largest gap between two of its timeouts is the longest time any
// due event (the chronometer's 100 ms tick, a datagram, a paint) would have waited.
// QAbstractEventDispatcher's aboutToBlock/awake pair was not chosen: a busy stretch of many
// short events never blocks, so it would read as one long stall although every event was
// served in time, and the nested loops of modal dialogs and waits report their own pairs.
// Wall time on purpose: the figure is what the operator lives through, not the test's clock.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtTest>

class SondeBlocage : public QObject {
public:
    static constexpr int periodeMs = 2;

    SondeBlocage()
    {
        minuteur_.setTimerType(Qt::PreciseTimer);
        minuteur_.setInterval(periodeMs);
        connect(&minuteur_, &QTimer::timeout, this, [this] {
            const qint64 maintenant = horloge_.nsecsElapsed();
            const qint64 ecartNs = maintenant - dernierNs_;
            const QString ou = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/') + action_;
            if (ecartNs > maxNs_) {
                maxNs_ = ecartNs;
                ouMax_ = ou;
            }
            if (ecartNs > seuilTraceNs)
                qInfo("blocage de %.1f ms (%s)", ecartNs / 1e6, qPrintable(ou));
            dernierNs_ = maintenant;
        });
    }

    void demarrer()
    {
        horloge_.start();
        dernierNs_ = 0;
        minuteur_.start();
    }
    // The test's own blocking work (its checks with outside tools, its grabs) is not the
    // program's: the probe stops around it.
    void suspendre() { minuteur_.stop(); }
    void reprendre()
    {
        dernierNs_ = horloge_.nsecsElapsed();
        minuteur_.start();
    }
    // The operator's last action, named beside a stall that follows it.
    void marquer(const QString &action) { action_ = action; }
    double maxMs() const { return maxNs_ / 1e6; }
    // The test step, and the last action, during which the longest stall ended.
    QString ouMax() const { return ouMax_; }

private:
    QTimer minuteur_;
    QElapsedTimer horloge_;
    qint64 dernierNs_ = 0;
    qint64 maxNs_ = 0;
    QString ouMax_;
    QString action_;
    // Every stall over half a chronometer tick is told, to find where the longest came from.
    static constexpr qint64 seuilTraceNs = 50'000'000;
};

// Suspends the probe for its lifetime.
class HorsMesure {
public:
    explicit HorsMesure(SondeBlocage &sonde) : sonde_(sonde) { sonde_.suspendre(); }
    ~HorsMesure() { sonde_.reprendre(); }
    HorsMesure(const HorsMesure &) = delete;
    HorsMesure &operator=(const HorsMesure &) = delete;

private:
    SondeBlocage &sonde_;
};
