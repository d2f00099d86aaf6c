#pragma once

#include "core/filterdata.h"
#include "core/range.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelrecords.h"

#include <QString>

// Requests of the model's worker jobs as the window makes them.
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
    params.selection = selection;
    return params;
}

} // namespace ModelJobs
