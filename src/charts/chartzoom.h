#pragma once

#include "charts/chartconfiguration.h"

#include <QPointF>
#include <QStringList>

#include <vector>

// The view changes of the mouse and wheel, worked out on configuration values so that they
// can be checked without a widget. Pure; any thread.
namespace ChartZoom {

struct AxisRanges
{
    double xMin = 0;
    double xMax = 10;
    double yMin = 0;
    double yMax = 10;
};

// The ranges a reset returns to: the configuration's finite defaults, else the data's extent
// padded by 5 % (by 1 when it has no length), else [0, 10].
AxisRanges computeDefaultAxisRanges(const ChartConfiguration &config,
                                    const std::vector<float> &xValues, const QStringList &xLabels,
                                    const std::vector<float> &histogramBins,
                                    const std::vector<std::vector<float>> &seriesValues,
                                    const std::vector<std::vector<int>> &frequencies);

// Bars of a histogram or bar chart whose Y axis starts at 0 keep standing on it.
bool anchoredAtBottom(const ChartConfiguration &config);
// A usable Y length for an anchored axis: wanted, else fallback, else 1.
double anchoredLength(double wanted, double fallback);

// Zooms the chosen axes of config by factor around the data point under the cursor; false
// when no axis was chosen.
bool applyWheelZoom(ChartConfiguration &config, double factor, const QPointF &cursor, bool zoomX,
                    bool zoomY);

} // namespace ChartZoom
