#pragma once

#include "charts/chartconfiguration.h"
#include "charts/charttablesource.h"

#include <QMetaType>

#include <memory>

// One series computation for a scatter, line, bar or pie chart. The table travels as the
// read seam, never as the model itself, so the worker cannot reach past what the seam
// offers.
struct ChartDataComputationRequest
{
    std::shared_ptr<const ChartTableSource> source; // may be null
    ChartConfiguration configuration;
    // Overwrite the axis titles with the column names even when they are not empty.
    bool resetAxisTitles = false;
    // Returned unchanged in the result, so the tab can tell the newest answer from older ones.
    quint64 requestId = 0;
};

Q_DECLARE_METATYPE(ChartDataComputationRequest)
