#include "table/document/tabledata.h"

#include "core/threadhandoff.h"
#include "table/document/tabledataworker.h"
#include "table/storage/abstractdatacontainer.h"

#include <QSemaphore>
#include <QThread>

#include <algorithm>

bool TableData::getSortIndexes(std::vector<int> &indexes, int index, Axis axis, SortType order,
                               int headerCount, DateOrderingType dateOrdering, bool async)
{
    TableDataWorker *runner = async ? worker : syncWorker;
    // Written on the job's own thread by the finished signal. The document's own connection
    // to that signal was made first, so the loop may already have been told to quit when the
    // flag is written: the semaphore makes the reader wait for it.
    bool completed = false;
    QSemaphore written;
    const QMetaObject::Connection capture = connect(
        runner, &TableDataWorker::getSortIndexesFinishedSignal, runner,
        [this, &completed, &written](bool done) {
            completed = done;
            ThreadHandoff::publish(this);
            written.release();
        },
        Qt::DirectConnection);
    runJob(
        async, nullptr, &TableData::endGetSortIndexesLoopSignal,
        [&] {
            Q_EMIT getSortIndexesSignal(&indexes, index, axis, order, headerCount, dateOrdering,
                                        this);
        },
        [&] {
            syncWorker->getSortIndexes(&indexes, index, axis, order, headerCount, dateOrdering,
                                       this);
        });
    // The signal is emitted once per job, right after the loop's end is queued.
    const bool seen = written.tryAcquire(1, 30000);
    ThreadHandoff::receive();
    disconnect(capture);
    return seen && completed;
}

bool TableData::sortRows(const std::vector<int> &permutation, bool ignoreTransposition)
{
    if (transposed && !ignoreTransposition)
        return sortCols(permutation, true);
    return reorderLines(Axis::Row, permutation, false);
}

bool TableData::sortCols(const std::vector<int> &permutation, bool ignoreTransposition)
{
    if (transposed && !ignoreTransposition)
        return sortRows(permutation, true);
    return reorderLines(Axis::Column, permutation, false);
}

bool TableData::unsortRows(const std::vector<int> &permutation, bool ignoreTransposition)
{
    if (transposed && !ignoreTransposition)
        return unsortCols(permutation, true);
    return reorderLines(Axis::Row, permutation, true);
}

bool TableData::unsortCols(const std::vector<int> &permutation, bool ignoreTransposition)
{
    if (transposed && !ignoreTransposition)
        return unsortRows(permutation, true);
    return reorderLines(Axis::Column, permutation, true);
}

bool TableData::reorderLines(Axis axis, const std::vector<int> &permutation, bool revert)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (!container)
        return false;
    bool applied = false;
    const auto reorder = [&] { applied = container->reorderLines(axis, permutation, revert); };
    // Millions of lines take a good part of a second to reorder even spread over the pool;
    // as a job the window keeps painting meanwhile. Inside another job's wait, or off the
    // GUI thread, the reorder runs here as it always did.
    if (permutation.size() >= std::size_t(std::max(largeReorderLines, 0))
        && QThread::currentThread() == applicationThread() && !gate.isActive()) {
        runCellOperation(
            [&reorder](const Worker::ProgressCallback &) {
                reorder();
                return true;
            },
            true);
    } else {
        reorder();
    }
    return applied;
}
