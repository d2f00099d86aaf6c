#pragma once

#include "core/filterdata.h"
#include "core/range.h"
#include "table/document/filterevaluation.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelrecords.h"
#include "table/model/tablemodelworker.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/parsednumbercache.h"

#include <QSignalSpy>
#include <QString>

#include <vector>

// Requests of the model's worker jobs as the window makes them, and what tests compare their
// answers with.
namespace ModelJobs {

// A compiled pattern filter on column col.
inline FilterData columnFilter(int col, const QString &pattern)
{
    FilterData filter;
    filter.kind = FilterData::Pattern;
    filter.location = Range(col, RangeType::Column, 0);
    filter.pattern = pattern;
    filter.compile();
    return filter;
}

// A status-bar statistics request of the model's current state over selection.
inline StatusBarStatsParams statusBarStats(TableModel &model, const RangeVector &selection)
{
    StatusBarStatsParams params;
    params.state = model.tableData.statusBarStatsState;
    params.requestId = quint64(params.state->requestId.load());
    params.generation = params.state->generation.load();
    params.tableData = &model.tableData;
    params.visibleRowCount = model.getVisibleRowCount();
    params.visibleColCount = model.getVisibleColCount();
    params.setSelection(selection);
    return params;
}

// The rows a filter on column col rejects, as the model's job answers them.
inline std::vector<int> rejectedRows(TableModel &model, int col, const QString &pattern)
{
    std::vector<FilterData> filters { columnFilter(col, pattern) };
    const std::vector<int> none;
    std::vector<int> rejected;
    TableModelWorker worker;
    QSignalSpy finished(&worker, &TableModelWorker::applyColumnFiltersFinishedSignal);
    worker.applyColumnFilters(&rejected, &filters, &model, &none, &none);
    if (finished.count() != 1 || !finished.at(0).at(0).toBool())
        rejected.assign(1, -1);
    return rejected;
}

// The rows the filter rejects when each cell is read as its text.
inline std::vector<int> rejectedAsText(const TableModel &model, int col, const QString &pattern)
{
    const FilterData filter = columnFilter(col, pattern);
    std::vector<int> rejected;
    for (int r = 0; r < model.getDataRowCount(); ++r) {
        if (!FilterEvaluation::filterAcceptsText(filter, model.tableData.rawCellText(r, col)))
            rejected.push_back(r);
    }
    return rejected;
}

// Whether the process keeps numbers read of the model's in-memory table as it is now.
inline bool keepsNumbers(const TableModel &model)
{
    const auto *store = dynamic_cast<const EditableDataContainer *>(model.tableData.container);
    return store && ParsedNumberCache::shared().holds(store->resetCount());
}

} // namespace ModelJobs
