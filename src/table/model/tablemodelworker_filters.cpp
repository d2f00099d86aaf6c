#include "table/model/tablemodelworker.h"

#include "table/document/filtercellreader.h"
#include "table/model/tablemodel.h"

#include <QSet>

#include <algorithm>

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
    FilterCellReader reader(data);

    qint64 total = 0;
    for (const FilterData &filter : *filters) {
        if (filter.enabled && filter.location.type == RangeType::Column)
            ++total;
    }
    total = std::max<qint64>(total, 1);
    qint64 done = 0;
    const double span = double(std::max(1, count - first));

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
        for (int r = first; r < count; ++r) {
            const bool checkCancel = (r - first) % cancelCheckInterval == 0;
            if ((checkCancel && isCanceled())
                || (isProgressDue()
                    && !updateProgress(
                        float((double(done) + double(r - first) / span) / double(total))))) {
                Q_EMIT applyColumnFiltersFinishedSignal(false);
                return;
            }
            if (std::binary_search(userRows.begin(), userRows.end(), r) || exempt.contains(r))
                continue;
            if (!reader.accepts(filter, r, col))
                out->push_back(r);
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
