#include "charts/chartaxes.h"

namespace ChartAxes {

namespace {

int xIndex(const ChartConfiguration &config)
{
    switch (config.chartType) {
    case Line:
        return 1;
    case Histogram:
        return 2;
    case Bar:
        return 3;
    case Pie:
        return 4;
    default:
        return 0;
    }
}

int yIndex(const ChartConfiguration &config)
{
    switch (config.chartType) {
    case Line:
        return 6;
    case Histogram:
        return config.cumulative ? 8 : 7;
    case Bar:
        return 9;
    case Pie:
        return 10;
    default:
        return 5;
    }
}

} // namespace

ChartAxisRange &xAxis(ChartConfiguration &config)
{
    return config.axisRanges[size_t(xIndex(config))];
}

const ChartAxisRange &xAxis(const ChartConfiguration &config)
{
    return config.axisRanges[size_t(xIndex(config))];
}

ChartAxisRange &yAxis(ChartConfiguration &config)
{
    return config.axisRanges[size_t(yIndex(config))];
}

const ChartAxisRange &yAxis(const ChartConfiguration &config)
{
    return config.axisRanges[size_t(yIndex(config))];
}

bool legendVisible(const ChartConfiguration &config)
{
    if (config.showLegend)
        return true;
    if (config.chartType == Scatter)
        return config.scatterShowEquation || config.scatterShowR;
    if (config.chartType == Line)
        return config.lineShowEquation || config.lineShowR;
    return false;
}

} // namespace ChartAxes
