#include "recovery/recoveryclock.h"

#include <QElapsedTimer>

qint64 RecoveryClock::running()
{
    static const QElapsedTimer origin = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return origin.elapsed();
}

qint64 RecoveryClock::now()
{
    return (frozenAt >= 0 ? frozenAt : running()) + offset;
}

void RecoveryClock::freezeForTesting()
{
    frozenAt = running();
}

void RecoveryClock::advanceForTesting(qint64 ms)
{
    offset += ms;
}

void RecoveryClock::resetForTesting()
{
    offset = 0;
    frozenAt = -1;
}
