#pragma once

#include "charts/chartconfiguration.h"
#include "charts/charttablesource.h"

#include <QMetaType>

#include <memory>

// One histogram computation; the table travels as the read seam.
struct HistogramDataComputationRequest
{
    std::shared_ptr<const ChartTableSource> source; // may be null
    ChartConfiguration configuration;
    bool resetAxisTitles = false;
    // The bin settings changed: fit the frequency axis anew even when ranges are kept.
    bool refitFrequencyRange = false;
    quint64 requestId = 0; // returned unchanged in the result
};

Q_DECLARE_METATYPE(HistogramDataComputationRequest)
