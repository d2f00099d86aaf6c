#include "table/document/tabledata.h"

#include "core/threadhandoff.h"
#include "core/utilities_references.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/document/tabledataworker.h"

#include <QSemaphore>

namespace {

bool isPermutation(const std::vector<int> &permutation)
{
    std::vector<int> inverse;
    Utilities::invertPermutation(permutation, inverse);
    return inverse.size() == permutation.size();
}

// L'[p[i]] = L[i], with positions past the old list standing for themselves.
void composeOrder(std::vector<qint32> &order, bool &active, const std::vector<int> &permutation,
                  int count)
{
    if (int(permutation.size()) != count || !isPermutation(permutation))
        return;
    std::vector<qint32> next(permutation.size());
    for (std::size_t i = 0; i < permutation.size(); ++i) {
        const qint32 fileIndex = active && i < order.size() ? order[i] : qint32(i);
        next[std::size_t(permutation[i])] = fileIndex;
    }
    order = std::move(next);
    active = true;
}

// Takes one permutation back: L[i] = L'[p[i]]. The store reads in file order again only when
// nothing of an earlier sort is left.
void revertOrder(std::vector<qint32> &order, bool &active, const std::vector<int> &permutation,
                 int count)
{
    if (!active || int(permutation.size()) != count || !isPermutation(permutation))
        return;
    std::vector<qint32> previous(permutation.size());
    bool identity = true;
    for (std::size_t i = 0; i < permutation.size(); ++i) {
        const std::size_t at = std::size_t(permutation[i]);
        previous[i] = at < order.size() ? order[at] : qint32(at);
        identity = identity && previous[i] == qint32(i);
    }
    if (identity) {
        order.clear();
        active = false;
    } else {
        order = std::move(previous);
    }
}

} // namespace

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

void TableData::sortRows(const std::vector<int> &permutation, bool ignoreTransposition)
{
    if (transposed && !ignoreTransposition) {
        sortCols(permutation, true);
        return;
    }
    StatusBarStatsInvalidationGuard guard(this);
    if (!container)
        return;
    if (auto *readOnlyStore = dynamic_cast<ReadOnlyDataContainer *>(container)) {
        composeOrder(readOnlyStore->rowOrder, readOnlyStore->rowOrderActive, permutation,
                     readOnlyStore->rowCount());
        return;
    }
    container->permuteRows(permutation);
}

void TableData::sortCols(const std::vector<int> &permutation, bool ignoreTransposition)
{
    if (transposed && !ignoreTransposition) {
        sortRows(permutation, true);
        return;
    }
    StatusBarStatsInvalidationGuard guard(this);
    if (!container)
        return;
    if (auto *readOnlyStore = dynamic_cast<ReadOnlyDataContainer *>(container)) {
        composeOrder(readOnlyStore->colOrder, readOnlyStore->colOrderActive, permutation,
                     readOnlyStore->colCount());
        return;
    }
    container->permuteCols(permutation);
}

void TableData::unsortRows(const std::vector<int> &permutation, bool ignoreTransposition)
{
    if (transposed && !ignoreTransposition) {
        unsortCols(permutation, true);
        return;
    }
    StatusBarStatsInvalidationGuard guard(this);
    if (!container)
        return;
    if (auto *readOnlyStore = dynamic_cast<ReadOnlyDataContainer *>(container)) {
        revertOrder(readOnlyStore->rowOrder, readOnlyStore->rowOrderActive, permutation,
                    readOnlyStore->rowCount());
        return;
    }
    std::vector<int> inverse;
    Utilities::invertPermutation(permutation, inverse);
    container->permuteRows(inverse);
}

void TableData::unsortCols(const std::vector<int> &permutation, bool ignoreTransposition)
{
    if (transposed && !ignoreTransposition) {
        unsortRows(permutation, true);
        return;
    }
    StatusBarStatsInvalidationGuard guard(this);
    if (!container)
        return;
    if (auto *readOnlyStore = dynamic_cast<ReadOnlyDataContainer *>(container)) {
        revertOrder(readOnlyStore->colOrder, readOnlyStore->colOrderActive, permutation,
                    readOnlyStore->colCount());
        return;
    }
    std::vector<int> inverse;
    Utilities::invertPermutation(permutation, inverse);
    container->permuteCols(inverse);
}
