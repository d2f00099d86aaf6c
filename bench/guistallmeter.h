#pragma once

// The longest time the GUI thread went without serving its event loop, seen by a precise 5 ms
// timer: a gap between two ticks past the period is a stop the user would feel.
// With ZBRX_STALL_TRACE set, each stop over 50 ms goes to stderr with its start and end on the
// monotonic clock, the times `perf record -k CLOCK_MONOTONIC` stamps its samples with, so that
// `perf report --time START,END` shows what the GUI thread did meanwhile.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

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
        if (qEnvironmentVariableIsSet("ZBRX_STALL_TRACE") && now - lastNs > 50000000) {
            timespec ts;
            clock_gettime(CLOCK_MONOTONIC, &ts);
            const double end = double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
            fprintf(stderr, "STALL %.6f,%.6f %.1f ms\n", end - double(now - lastNs) / 1e9, end,
                    double(now - lastNs) / 1e6);
        }
        longestNs = std::max(longestNs, now - lastNs);
        lastNs = now;
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 lastNs = 0;
    qint64 longestNs = 0;
};
