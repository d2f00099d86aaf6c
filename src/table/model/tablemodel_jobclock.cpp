/*
 * Hands one progress clock to the model's worker, the document's worker and, if there is one, its
 * synchronous worker, and keeps a copy for temporary workers made later.
 */
#include "table/model/tablemodel.h"

#include "core/threadhandoff.h"
#include "table/document/tabledataworker.h"
#include "table/model/tablemodelworker.h"

#include <QThread>

namespace {

// A worker on a running thread of its own takes the clock there, between its jobs.
void giveClock(Worker *target, const QThread &thread, const Worker::ProgressClock &clock)
{
    if (!target)
        return;
    // Waiting here means the clock is in place on return; a blocking call from the worker's own
    // thread would never return.
    if (thread.isRunning() && QThread::currentThread() != &thread)
        ThreadHandoff::invokeBlocking(target, [target, clock] { target->setProgressClock(clock); });
    else
        target->setProgressClock(clock);
}

} // namespace

void TableModel::setJobProgressClock(Worker::ProgressClock clock)
{
    assertOnModelThread("setJobProgressClock");
    jobProgressClock = std::move(clock);
    giveClock(worker, workerThread, jobProgressClock);
    giveClock(tableData.worker, tableData.workerThread, jobProgressClock);
    if (tableData.syncWorker)
        tableData.syncWorker->setProgressClock(jobProgressClock);
}
