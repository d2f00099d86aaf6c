/*
 * Brackets each document change with a counter that running statistics jobs can check, and
 * announces the invalidation when the count falls back to zero.
 */
#include "table/document/statusbarstatsstate.h"

#include "table/document/tabledata.h"

void StatusBarStatsState::enterModification()
{
    activeModifications.fetch_add(1);
    generation.fetch_add(1);
    mutex.lock();
    mutex.unlock();
}

bool StatusBarStatsState::leaveModification()
{
    // fetch_sub returns the count before the subtraction, so 1 means none is left.
    return activeModifications.fetch_sub(1) == 1;
}

StatusBarStatsInvalidationGuard::StatusBarStatsInvalidationGuard(TableData *data)
    : data(data)
{
    if (data && data->statusBarStatsState)
        data->statusBarStatsState->enterModification();
}

StatusBarStatsInvalidationGuard::~StatusBarStatsInvalidationGuard()
{
    if (!data || !data->statusBarStatsState)
        return;
    if (data->statusBarStatsState->leaveModification())
        Q_EMIT data->statusBarStatsInvalidatedSignal();
}
