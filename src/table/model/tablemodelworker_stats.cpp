#include "table/model/tablemodelworker.h"

#include "core/utilities_numbers.h"
#include "table/document/statusbarstatsstate.h"
#include "table/document/tabledata.h"

#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>

namespace {

// While the request is the latest, no modification has happened since the request and none
// is running.
bool isJobCurrent(const StatusBarStatsParams &params)
{
    const StatusBarStatsState &state = *params.state;
    return quint64(state.requestId.load()) == params.requestId
        && state.generation.load() == params.generation && state.activeModifications.load() <= 0;
}

// Visible index to data index, walking the ascending hidden list once; empty when the job
// goes stale during the walk.
std::vector<int> buildVisibleIndexMap(int dataCount, const std::vector<int> &hidden,
                                      int visibleCount, const StatusBarStatsParams &params)
{
    std::vector<int> map;
    if (dataCount <= 0 || visibleCount <= 0)
        return map;
    map.reserve(std::size_t(std::min(dataCount, visibleCount)));
    std::size_t next = 0;
    for (int d = 0; d < dataCount && int(map.size()) < visibleCount; ++d) {
        if (!isJobCurrent(params))
            return {};
        while (next < hidden.size() && hidden[next] < d)
            ++next;
        if (next < hidden.size() && hidden[next] == d)
            continue;
        map.push_back(d);
    }
    return map;
}

// The job's working record. The document is read only under the shared state's mutex and
// only after a check that the job is current: a modification first advances the counters and
// then passes the same mutex, so it never overlaps a read, and the next check stops the job.
struct StatusBarStatsAccumulator
{
    explicit StatusBarStatsAccumulator(const StatusBarStatsParams &params)
        : params(params)
    {
        result.requestId = params.requestId;
        result.generation = params.generation;
    }

    bool isCurrent() const { return isJobCurrent(params); }

    // Takes the hidden lists and the counts and builds the maps; false when the job went stale.
    bool start()
    {
        std::vector<int> hiddenRows;
        std::vector<int> hiddenCols;
        int dataRows = 0;
        int dataCols = 0;
        {
            // A lock_guard, not a QMutexLocker: the locker's test for a null mutex gives GCC a
            // path with a null state, and at -O3 it warns about the loads on that path.
            const std::lock_guard<QMutex> lock(params.state->mutex);
            if (!isCurrent())
                return false;
            params.tableData->getHiddenRows(hiddenRows);
            params.tableData->getHiddenCols(hiddenCols);
            dataRows = params.tableData->getDataRowCount();
            dataCols = params.tableData->getDataColCount();
        }
        rowMap = buildVisibleIndexMap(dataRows, hiddenRows, params.visibleRowCount, params);
        colMap = buildVisibleIndexMap(dataCols, hiddenCols, params.visibleColCount, params);
        return isCurrent();
    }

    // Visible indexes; false once the job is stale.
    bool addCell(std::int64_t row, std::int64_t col)
    {
        if (!isCurrent())
            return false;
        if (row < 0 || col < 0 || row >= std::int64_t(rowMap.size())
            || col >= std::int64_t(colMap.size()))
            return true;
        {
            const std::lock_guard<QMutex> lock(params.state->mutex);
            if (!isCurrent())
                return false;
            // Decoded under the lock as well: a change of encoding swaps the document's codec.
            params.tableData->readRawCellText(rowMap[std::size_t(row)], colMap[std::size_t(col)],
                                              bytes, text);
        }
        // An empty text is no number; parseNumber must not see a null view.
        const double x = text.isEmpty() ? std::nan("") : Utilities::parseNumber(text, true);
        if (!std::isnan(x)) {
            result.sum += x;
            ++result.count;
        }
        return isCurrent();
    }

    const StatusBarStatsParams &params;
    std::vector<int> rowMap;
    std::vector<int> colMap;
    StatusBarStatsResult result;
    // Kept from cell to cell, so the loop allocates nothing per cell.
    CharVec bytes;
    QString text;
};

} // namespace

void TableModelWorker::computeStatusBarStats(StatusBarStatsParams params)
{
    if (!params.state || !isJobCurrent(params))
        return;
    StatusBarStatsAccumulator accumulator(params);
    if (!params.tableData || params.visibleRowCount <= 0 || params.visibleColCount <= 0) {
        if (accumulator.isCurrent())
            Q_EMIT statusBarStatsFinishedSignal(accumulator.result);
        return;
    }
    if (!accumulator.start())
        return;

    // Disjoint rectangles closed at the visible counts, so that a cell covered twice counts
    // once, as on the synchronous path. Starts above or left of the table are clipped to it,
    // as the synchronous path does; a single cell outside it names nothing.
    RangeVector ranges = params.selection;
    for (Range &range : ranges) {
        if (range.type == RangeType::Cell || range.type == RangeType::None)
            continue;
        range.startRow = std::max(range.startRow, 0);
        range.startCol = std::max(range.startCol, 0);
    }
    ranges.lastRow = params.visibleRowCount - 1;
    ranges.lastCol = params.visibleColCount - 1;
    ranges.normalize();

    for (const Range &range : ranges) {
        if (range.type == RangeType::None)
            continue;
        const std::int64_t lastRow
            = std::min<std::int64_t>(params.visibleRowCount - 1, range.lastRowIndex());
        const std::int64_t lastCol
            = std::min<std::int64_t>(params.visibleColCount - 1, range.lastColIndex());
        for (std::int64_t r = std::max(range.startRow, 0); r <= lastRow; ++r) {
            for (std::int64_t c = std::max(range.startCol, 0); c <= lastCol; ++c) {
                if (!accumulator.addCell(r, c))
                    return;
            }
        }
    }
    if (accumulator.isCurrent())
        Q_EMIT statusBarStatsFinishedSignal(accumulator.result);
}
