#pragma once

#include "charts/chartconfiguration.h"

#include <QMetaType>
#include <QStringList>

#include <vector>

// The bins and counts of one histogram.
struct HistogramDataComputationResult
{
    ChartConfiguration configuration;
    bool resetAxisTitles = false;
    bool computed = false;
    quint64 totalDataPoints = 0;
    QStringList seriesTitles;
    std::vector<float> binStarts; // ascending
    // One count vector per histogram column, hidden ones included; one count per bin.
    std::vector<std::vector<qint32>> frequencies;
    bool hasData = false;
    quint64 requestId = 0; // the request's, also when cancelled
};

Q_DECLARE_METATYPE(HistogramDataComputationResult)
