#include "recovery/recoveryclock.h"

#include <QElapsedTimer>

qint64 RecoveryClock::now()
{
    static const QElapsedTimer origin = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return origin.elapsed() + offset;
}

void RecoveryClock::advanceForTesting(qint64 ms)
{
    offset += ms;
}

void RecoveryClock::resetForTesting()
{
    offset = 0;
}
