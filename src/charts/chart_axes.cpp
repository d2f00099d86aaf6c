/*
 * Gives chart code one way to reach the X and Y range in use, in const and changeable form, and
 * decides whether the legend is visible.
 */
#include "charts/chartaxes.h"

namespace ChartAxes {

ChartAxisRange &xAxis(ChartConfiguration &config)
{
    return activeXRange(config);
}

const ChartAxisRange &xAxis(const ChartConfiguration &config)
{
    return activeXRange(config);
}

ChartAxisRange &yAxis(ChartConfiguration &config)
{
    return activeYRange(config);
}

const ChartAxisRange &yAxis(const ChartConfiguration &config)
{
    return activeYRange(config);
}

bool legendVisible(const ChartConfiguration &config)
{
    if (config.showLegend)
        return true;
    // An equation or R switch brings up the legend even with showLegend off, but only the current
    // type's switches count.
    if (config.chartType == Scatter)
        return config.scatterShowEquation || config.scatterShowR;
    if (config.chartType == Line)
        return config.lineShowEquation || config.lineShowR;
    return false;
}

} // namespace ChartAxes
