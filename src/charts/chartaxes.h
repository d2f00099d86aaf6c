#pragma once

#include "charts/chartconfiguration.h"

// The X and Y axis records of a configuration's chart kind, read and written in place, by the
// configuration's own active-range rule.
namespace ChartAxes {

using ChartType = ::ChartType;
inline constexpr ChartType Scatter = ScatterChart;
inline constexpr ChartType Line = LineChart;
inline constexpr ChartType Histogram = HistogramChart;
inline constexpr ChartType Bar = BarChart;
inline constexpr ChartType Pie = PieChart;

ChartAxisRange &xAxis(ChartConfiguration &config);
const ChartAxisRange &xAxis(const ChartConfiguration &config);
ChartAxisRange &yAxis(ChartConfiguration &config);
const ChartAxisRange &yAxis(const ChartConfiguration &config);

// The legend is shown when asked for, or when a scatter or line chart prints statistics.
bool legendVisible(const ChartConfiguration &config);

} // namespace ChartAxes
