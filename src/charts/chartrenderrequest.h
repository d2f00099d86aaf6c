#pragma once

#include "charts/chartconfiguration.h"

#include <QColor>
#include <QMetaType>
#include <QSize>

#include <vector>

// What the canvas hands its render thread for one picture of a large plot: copies of
// everything the painters read, tagged so that a stale answer can be recognised and dropped.
struct ChartRenderRequest
{
    quint64 dataVersion = 0;
    quint64 requestId = 0;
    int chartType = UnnamedChartType; // only scatter and line are drawn
    QSize size;
    ChartConfiguration config;
    std::vector<float> xValues;
    std::vector<std::vector<float>> seriesValues;
    std::vector<QColor> plotColors;
};

Q_DECLARE_METATYPE(ChartRenderRequest)
