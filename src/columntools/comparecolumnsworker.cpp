/*
 * Splits the values of two columns into those only in A, in both and only in B, working on texts
 * that must have been copied into the config beforehand. computeComparison checks that both sides
 * are chosen, has a CompareKeyIndex mark the first row of each key, gathers those rows' texts into
 * three lists and sorts each list. One progress callback runs through all phases, and a false
 * answer from it ends the run with canceled set.
 */
#include "columntools/comparecolumnsworker.h"

#include "columntools/comparekeyindex.h"
#include "columntools/foldedtextsort.h"
#include "core/blockprogress.h"
#include "core/reportprogress.h"
#include "core/threadpool.h"
#include "table/document/columncellwalk.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t smallestGatherBlock = std::size_t(1) << 14;

// Fills the three lists with the first texts of their keys in row order, over the pool:
// each block counts its rows of each list, then writes them where the blocks before it end.
bool gatherLists(const CompareColumnsConfig &config, const CompareKeyIndex &index,
                 CompareColumnsResult &result, BlockProgress &progress)
{
    const QString *valuesA = config.sourceA.values.constData();
    const QString *valuesB = config.sourceB.values.constData();
    const std::size_t countA = std::size_t(config.sourceA.values.size());
    const std::size_t n = std::size_t(index.rowCount());
    // One entry per row of A followed by B: zero for an empty key or a repeat of an earlier one,
    // so such rows reach no list, else the sides the key occurs on.
    const quint8 *first = index.firstRows();
    // The list of each CompareKeyIndex::Sides: A only, B only, both.
    constexpr int listOf[4] = { -1, 0, 2, 1 };
    QStringList *lists[3] = { &result.aOnly, &result.inBoth, &result.bOnly };

    const int blocks = ThreadPool::blockCount(n, smallestGatherBlock);
    // Neighbouring blocks share a bound, so each row falls in one block: 10 rows in 3 blocks start
    // at 0, 3 and 6 and end at 10.
    const auto blockStart = [&](int block) { return n * std::size_t(block) / std::size_t(blocks); };
    std::vector<std::array<qsizetype, 3>> places(static_cast<std::size_t>(blocks));
    ThreadPool::runBlocks(blocks, [&](int block) {
        std::array<qsizetype, 3> counts {};
        for (std::size_t row = blockStart(block), end = blockStart(block + 1); row < end; ++row) {
            if (first[row])
                ++counts[std::size_t(listOf[first[row]])];
        }
        places[std::size_t(block)] = counts;
    });
    for (std::size_t list = 0; list < 3; ++list) {
        qsizetype placed = 0;
        // Turns each block's count into its starting place: counts 3, 0 and 2 become places 0, 3
        // and 3, and the list gets 5 entries.
        for (std::array<qsizetype, 3> &place : places)
            placed += std::exchange(place[list], placed);
        lists[list]->resize(placed);
    }
    // Taken after the resize and before the blocks start, as data() may detach a list; the blocks
    // then write to separate ranges without touching the lists themselves.
    QString *out[3] = { result.aOnly.data(), result.inBoth.data(), result.bOnly.data() };
    const bool trim = config.trimWhitespace;
    ThreadPool::runBlocks(blocks, [&](int block) {
        BlockProgressBatch batch(progress);
        std::array<qsizetype, 3> &place = places[std::size_t(block)];
        for (std::size_t row = blockStart(block), end = blockStart(block + 1); row < end; ++row) {
            if (first[row]) {
                const std::size_t list = std::size_t(listOf[first[row]]);
                const QString &value = row < countA ? valuesA[row] : valuesB[row - countA];
                // The text keeps its case even when keys ignore it: with trimming on, " Apple"
                // followed by "APPLE" gives one entry, "Apple".
                out[list][place[list]++] = trim ? value.trimmed() : value;
            }
            if (!batch.add())
                return;
        }
        batch.flush();
    });
    // After a cancel, places not yet written hold empty strings, so the caller must not use the
    // lists.
    return !progress.isStopped();
}

} // namespace

CompareColumnsWorker::CompareColumnsWorker(std::shared_ptr<bool> cancelFlag,
                                           std::shared_ptr<QMutex> cancelMutex)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), nullptr)
{ }

// Qt needs both types registered before a queued signal can carry them between threads.
void CompareColumnsWorker::registerMetaTypes()
{
    qRegisterMetaType<CompareColumnsConfig>("CompareColumnsConfig");
    qRegisterMetaType<CompareColumnsResult>("CompareColumnsResult");
}

void CompareColumnsWorker::executeComparison(CompareColumnsConfig config, int requestId)
{
    startProgressTimer();
    const ProgressCallback progress = [this](float fraction) {
        // Between two due reports only the cancel flag is looked at, which keeps frequent calls
        // cheap; the final 1.0 is passed on even when no report is due.
        if (isProgressDue() || fraction >= 1.0f)
            return updateProgress(fraction);
        return !isCanceled();
    };
    // A cancelled run is answered too, so each request id gets its result.
    Q_EMIT finishedSignal(requestId, computeComparison(config, progress));
}

bool CompareColumnsWorker::readSourceValues(CompareColumnsConfig &config,
                                            const ProgressCallback &progress)
{
    for (bool isA : { true, false }) {
        CompareColumnSource &side = config.source(isA);
        side.values.clear();
        // Recorded here because computeComparison looks at this flag and not at the table.
        side.tableChosen = side.hasTable();
        const TableData *data = side.tableData;
        if (!data && side.tableModel)
            data = &side.tableModel->tableData;
        // A side without a table is no failure: its values stay empty and the other side is still
        // read.
        if (!data)
            continue;
        // The columns are read on the GUI thread, where the tables live, so over the pool.
        const ColumnCellWalk column(*data, side.column, side.headerRows);
        const float from = isA ? 0.0f : 0.5f;
        BlockProgress reading(progress, qint64(column.size()), from, from + 0.5f);
        if (!column.readTexts(side.values, reading) || !reportProgress(progress, from + 0.5f))
            return false;
    }
    return true;
}

CompareColumnsResult CompareColumnsWorker::computeComparison(const CompareColumnsConfig &config,
                                                             const ProgressCallback &progress)
{
    CompareColumnsResult result;
    if (progress && !progress(0.0f)) {
        result.canceled = true;
        return result;
    }
    const CompareColumnSource &a = config.sourceA;
    const CompareColumnSource &b = config.sourceB;
    // Only the first gap is reported, A before B and the table before its column.
    if (!a.tableChosen)
        result.message = QCoreApplication::translate("QObject", "No file selected for column A.");
    else if (a.column < 0)
        result.message = QCoreApplication::translate("QObject", "No column selected for A.");
    else if (!b.tableChosen)
        result.message = QCoreApplication::translate("QObject", "No file selected for column B.");
    else if (b.column < 0)
        result.message = QCoreApplication::translate("QObject", "No column selected for B.");
    if (!result.message.isEmpty())
        return result;

    // The columns were read before the request left the GUI thread; what is left of the
    // reading phases is their cancel checks.
    if (!reportProgress(progress, 0.4f) || !reportProgress(progress, 0.8f)) {
        result.canceled = true;
        return result;
    }
    CompareKeyIndex index;
    BlockProgress indexing(progress, CompareKeyIndex::progressUnits(config), 0.8f, 0.94f);
    if (!index.build(config, indexing)) {
        result.canceled = true;
        return result;
    }
    BlockProgress gathering(progress, index.rowCount(), 0.94f, 0.96f);
    if (!gatherLists(config, index, result, gathering) || !reportProgress(progress, 0.96f)) {
        result.canceled = true;
        return result;
    }
    // The first sort that is stopped skips the ones after it.
    result.canceled = !sortWithProgress(progress, result.aOnly, 0.96f, 0.98f)
        || !sortWithProgress(progress, result.inBoth, 0.98f, 0.99f)
        || !sortWithProgress(progress, result.bOnly, 0.99f, 1.0f);
    return result;
}

bool CompareColumnsWorker::sortWithProgress(const ProgressCallback &progress, QStringList &list,
                                            float from, float to)
{
    // Nothing to sort, but the end of the phase is still reported, so a cancel is noticed and an
    // empty last list still brings the progress to 1.0.
    if (list.size() < 2)
        return reportProgress(progress, to);
    BlockProgress sorting(progress, FoldedTextSort::progressUnits(list.size()), from, to);
    return FoldedTextSort::sort(list, sorting) && reportProgress(progress, to);
}
