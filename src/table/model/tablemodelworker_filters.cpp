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
    // After a sort the rows lie all over the storage; their cells are read in storage order.
    std::vector<TableData::RowVisit> visits;
    std::vector<char> rejectedMarks;
    bool ordered = false;
    const auto orderRows = [&] {
        if (ordered || count - first < 2)
            return;
        ordered = true;
        std::vector<int> listed(std::size_t(count - first));
        for (std::size_t k = 0; k < listed.size(); ++k)
            listed[k] = first + int(k);
        visits = data.storageRowOrder(listed);
        if (!visits.empty())
            rejectedMarks.resize(listed.size());
    };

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
        const int blocks = ThreadPool::blockCount(rows, 16384);
        const qint64 units = qint64(span);
        BlockProgress progress(this, total * units, done * units);
        // Walks positions [from, to) of the rows, in storage order when that is known; test
        // receives each row, its storage row (or -1) and its index among the rows.
        const auto walk = [&](std::size_t from, std::size_t to, const auto &test) {
            std::size_t reported = from;
            for (std::size_t k = from; k < to; ++k) {
                if ((k - from) % cancelCheckInterval == 0) {
                    if (!progress.advance(qint64(k - reported)))
                        return;
                    reported = k;
                }
                const std::size_t at = visits.empty() ? k : std::size_t(visits[k].at);
                const int r = first + int(at);
                if (std::binary_search(userRows.begin(), userRows.end(), r)
                    || exemptRows.contains(r))
                    continue;
                test(r, visits.empty() ? -1 : visits[k].storeRow, at);
            }
            progress.advance(qint64(to - reported));
        };
        if (visits.empty()) {
            // Each block lists its rejected rows; the lists joined in block order are the rows
            // in ascending order, as one walk would list them.
            std::vector<std::vector<int>> rejected(static_cast<std::size_t>(blocks));
            ThreadPool::runBlocks(blocks, [&](int block) {
                FilterCellReader reader(data);
                std::vector<int> &part = rejected[std::size_t(block)];
                walk(rows * std::size_t(block) / std::size_t(blocks),
                     rows * (std::size_t(block) + 1) / std::size_t(blocks),
                     [&](int r, int, std::size_t) {
                         if (!reader.accepts(filter, r, col))
                             part.push_back(r);
                     });
            });
            if (progress.isStopped()) {
                Q_EMIT applyColumnFiltersFinishedSignal(false);
                return;
            }
            for (const std::vector<int> &part : rejected)
                out->insert(out->end(), part.begin(), part.end());
        } else {
            // Rows are tested in storage order and marked, and listed in ascending order.
            std::fill(rejectedMarks.begin(), rejectedMarks.end(), 0);
            ThreadPool::runBlocks(blocks, [&](int block) {
                FilterCellReader reader(data);
                walk(rows * std::size_t(block) / std::size_t(blocks),
                     rows * (std::size_t(block) + 1) / std::size_t(blocks),
                     [&](int r, int storeRow, std::size_t at) {
                         if (!reader.accepts(filter, r, col, storeRow))
                             rejectedMarks[at] = 1;
                     });
            });
            if (progress.isStopped()) {
                Q_EMIT applyColumnFiltersFinishedSignal(false);
                return;
            }
            for (std::size_t at = 0; at < rows; ++at) {
                if (rejectedMarks[at])
                    out->push_back(first + int(at));
            }
        }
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
