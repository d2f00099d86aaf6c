#pragma once

// The longest time the GUI thread went without serving its event loop, seen by a precise 5 ms
// timer: a gap between two ticks past the period is a stop the user would feel.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

class GuiStallMeter : public QObject
{
public:
    static constexpr int periodMs = 5;

    GuiStallMeter()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(periodMs);
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
    }

    void start()
    {
        longestNs = 0;
        clock.start();
        lastNs = 0;
        timer.start();
    }

    // Lets the loop run once more, so a stop that lasts to the end is measured, then stops.
    double stopMs()
    {
        QCoreApplication::processEvents();
        tick();
        timer.stop();
        return double(longestNs) / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = clock.nsecsElapsed();
        longestNs = std::max(longestNs, now - lastNs);
        lastNs = now;
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 lastNs = 0;
    qint64 longestNs = 0;
};
