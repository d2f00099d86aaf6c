#pragma once

#include "charts/chartconfiguration.h"
#include "charts/charttablesource.h"

#include <QMetaType>

#include <memory>

// Whether a line chart may draw each of its data points at the canvas's width.
struct LineDataPointsStateRequest
{
    std::shared_ptr<const ChartTableSource> source;
    ChartConfiguration configuration;
    qint32 plotWidth = 0; // pixels
    quint64 requestId = 0; // returned unchanged in the result
};

Q_DECLARE_METATYPE(LineDataPointsStateRequest)
