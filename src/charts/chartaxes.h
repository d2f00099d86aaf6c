#pragma once

#include "charts/chartconfiguration.h"

// The X and Y axis records of a configuration's chart kind, read and written in place: scatter
// 0/5, line 1/6, histogram 2 and 7 (8 when cumulative), bar 3/9, pie 4/10; any other kind as
// scatter.
namespace ChartAxes {

enum ChartType : int { Scatter = 0, Line = 1, Histogram = 2, Bar = 3, Pie = 4 };

ChartAxisRange &xAxis(ChartConfiguration &config);
const ChartAxisRange &xAxis(const ChartConfiguration &config);
ChartAxisRange &yAxis(ChartConfiguration &config);
const ChartAxisRange &yAxis(const ChartConfiguration &config);

// The legend is shown when asked for, or when a scatter or line chart prints statistics.
bool legendVisible(const ChartConfiguration &config);

} // namespace ChartAxes
