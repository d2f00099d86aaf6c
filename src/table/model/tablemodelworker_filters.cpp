#include "table/model/tablemodelworker.h"

#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "table/document/filtercellreader.h"
#include "table/model/tablemodel.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

constexpr int cancelCheckInterval = 1024;

// Appends first + i for every marked i, ascending; blocks count their marks, then each
// fills its own part of the list.
void appendMarkedRows(const std::vector<char> &marks, int first, std::vector<int> &out)
{
    const std::size_t n = marks.size();
    const int blocks = ThreadPool::blockCount(n, 262144);
    const auto blockRange = [&](int block) {
        return std::pair(n * std::size_t(block) / std::size_t(blocks),
                         n * (std::size_t(block) + 1) / std::size_t(blocks));
    };
    std::vector<std::size_t> starts(static_cast<std::size_t>(blocks) + 1, 0);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const auto [from, to] = blockRange(block);
        starts[std::size_t(block) + 1] = std::size_t(std::count(
            marks.begin() + std::ptrdiff_t(from), marks.begin() + std::ptrdiff_t(to), 1));
    });
    starts[0] = out.size();
    for (std::size_t k = 1; k < starts.size(); ++k)
        starts[k] += starts[k - 1];
    out.resize(starts.back());
    ThreadPool::runBlocks(blocks, [&](int block) {
        const auto [from, to] = blockRange(block);
        int *next = out.data() + starts[std::size_t(block)];
        for (std::size_t i = from; i < to; ++i) {
            if (marks[i])
                *next++ = first + int(i);
        }
    });
}

} // namespace

void TableModelWorker::applyColumnFilters(std::vector<int> *out,
                                          const std::vector<FilterData> *filters, TableModel *model,
                                          const std::vector<int> *hiddenRows,
                                          const std::vector<int> *hiddenCols)
{
    if (!out || !filters || !model) {
        Q_EMIT applyColumnFiltersFinishedSignal(false);
        return;
    }
    resetProgress();
    static const std::vector<int> none;
    const std::vector<int> &userRows = hiddenRows ? *hiddenRows : none;
    const std::vector<int> &userCols = hiddenCols ? *hiddenCols : none;
    const TableData &data = model->tableData;
    const int first = std::max(0, model->numHeaderRows);
    const int count = model->getDataRowCount();

    qint64 total = 0;
    for (const FilterData &filter : *filters) {
        if (filter.enabled && filter.location.type == RangeType::Column)
            ++total;
    }
    total = std::max<qint64>(total, 1);
    qint64 done = 0;
    const double span = double(std::max(1, count - first));
    // After a sort the rows lie all over the storage; their cells are read in storage order,
    // through the position of the row stored at each storage row.
    std::vector<int> slots;
    bool ordered = false;
    const auto orderRows = [&] {
        if (ordered || count - first < 2)
            return;
        ordered = true;
        slots = data.storageRowSlots(first, count - first);
    };
    std::vector<char> rejectedMarks;

    for (const FilterData &filter : *filters) {
        if (!filter.enabled || filter.location.type != RangeType::Column)
            continue;
        if (filter.kind == FilterData::ExplicitIndex) {
            const std::vector<int> &listed = filter.hiddenRows;
            for (std::size_t k = 0; k < listed.size(); ++k) {
                if (k % cancelCheckInterval == 0 && isCanceled()) {
                    Q_EMIT applyColumnFiltersFinishedSignal(false);
                    return;
                }
                const int v = listed[k];
                if (v >= first && v < count
                    && !std::binary_search(userRows.begin(), userRows.end(), v))
                    out->push_back(v);
            }
            ++done;
            continue;
        }
        const int col = filter.location.startCol;
        if (std::binary_search(userCols.begin(), userCols.end(), col))
            continue;
        QSet<int> exempt;
        exempt.reserve(qsizetype(filter.hiddenRows.size()));
        for (int v : filter.hiddenRows)
            exempt.insert(v);
        const QSet<int> &exemptRows = exempt;
        orderRows();
        const std::size_t rows = std::size_t(std::max(0, count - first));
        // Blocks cut the storage rows when the walk follows them, else the rows.
        const std::size_t walked = slots.empty() ? rows : slots.size();
        const int blocks = ThreadPool::blockCount(walked, 16384);
        const qint64 units = qint64(span);
        BlockProgress progress(this, total * units, done * units);
        // Rows are tested side by side and marked; the marks are listed in ascending order.
        rejectedMarks.assign(rows, 0);
        ThreadPool::runBlocks(blocks, [&](int block) {
            FilterCellReader reader(data);
            const std::size_t from = walked * std::size_t(block) / std::size_t(blocks);
            const std::size_t to = walked * (std::size_t(block) + 1) / std::size_t(blocks);
            qint64 tested = 0;
            qint64 reported = 0;
            for (std::size_t k = from; k < to; ++k) {
                const int at = slots.empty() ? int(k) : slots[k];
                if (at < 0)
                    continue;
                if (tested++ % cancelCheckInterval == 0) {
                    if (!progress.advance(tested - 1 - reported))
                        return;
                    reported = tested - 1;
                }
                const int r = first + at;
                if (std::binary_search(userRows.begin(), userRows.end(), r)
                    || exemptRows.contains(r))
                    continue;
                if (!reader.accepts(filter, r, col, slots.empty() ? -1 : int(k)))
                    rejectedMarks[std::size_t(at)] = 1;
            }
            progress.advance(tested - reported);
        });
        if (progress.isStopped()) {
            Q_EMIT applyColumnFiltersFinishedSignal(false);
            return;
        }
        appendMarkedRows(rejectedMarks, first, *out);
        ++done;
    }
    Q_EMIT applyColumnFiltersFinishedSignal(true);
}

void TableModelWorker::updateFilterViolationList(std::vector<FilterData> *filters,
                                                 TableModel *model)
{
    resetProgress();
    if (!filters || !model) {
        Q_EMIT updateFilterViolationListFinishedSignal(false);
        return;
    }
    const TableData &data = model->tableData;
    const int visibleRows = std::max(0, data.getVisibleRowCount());
    const int visibleCols = std::max(0, data.getVisibleColCount());
    FilterCellReader reader(data);
    qint64 total = 0;
    for (const FilterData &filter : std::as_const(*filters)) {
        if (!filter.enabled || filter.kind != FilterData::Pattern)
            continue;
        if (filter.location.type == RangeType::Row)
            total += visibleCols;
        else if (filter.location.type == RangeType::Column)
            total += visibleRows;
    }
    const qint64 c = std::max<qint64>(total, 1);
    qint64 done = 0;
    for (FilterData &filter : *filters) {
        if (!filter.enabled || filter.kind != FilterData::Pattern)
            continue;
        const bool rowFilter = filter.location.type == RangeType::Row;
        if (!rowFilter && filter.location.type != RangeType::Column)
            continue;
        const int n = rowFilter ? visibleCols : visibleRows;
        qint64 d = done;
        for (int i = 0; i < n; ++i) {
            const int index = rowFilter ? data.getRawColIndex(i) : data.getRawRowIndex(i);
            const bool accepted = rowFilter
                ? reader.accepts(filter, filter.location.startRow, index)
                : reader.accepts(filter, index, filter.location.startCol);
            if (!accepted)
                filter.hiddenRows.push_back(index);
            d = done + i + 1;
            if ((isProgressDue() || d >= c) && !updateProgress(float(double(std::min(c, d)) / c))) {
                Q_EMIT updateFilterViolationListFinishedSignal(false);
                return;
            }
        }
        done = d;
    }
    if (!updateProgress(1.0f)) {
        Q_EMIT updateFilterViolationListFinishedSignal(false);
        return;
    }
    Q_EMIT updateFilterViolationListFinishedSignal(true);
}
