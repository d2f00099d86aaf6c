#include "charts/chartconfiguration.h"

namespace {

const int chartConfigurationMetaTypeId = registerChartConfigurationMetaType();

} // namespace

ChartConfiguration::ChartConfiguration()
{
    reset();
}

void ChartConfiguration::reset()
{
    chartType = 0;
    title.clear();
    showLegend = false;
    axisRanges.fill(ChartAxisRange());
    xIsDateTime = false;
    xDateTimeKind = 7;
    xDateTimeFormat.clear();
    xDateTimeOrigin = 0;
    xDateTimeUnit = 1000.0;
    fitRangesToData.fill(true);
    xColumn = -1;
    yColumns.clear();
    histogramColumns.clear();
    hiddenYSeries.clear();
    hiddenHistogramSeries.clear();
    lineDataPointsAllowed = true;
    scatterShowLine = false;
    scatterShowEquation = false;
    scatterShowR = false;
    lineShowDataPoints = true;
    lineShowDataPointsChoice = true;
    lineShowLine = false;
    lineShowEquation = false;
    lineShowR = false;
    barStacked = false;
    binsByCount = true;
    binWidth = 1.0;
    binCount = 10;
    defaultBinCount = 10;
    cumulative = false;
    pieShowLabels = true;
    pieShowValue = false;
    pieShowPercentage = false;
    pieSortBySize = false;
}

int registerChartConfigurationMetaType()
{
    static const int id = qRegisterMetaType<ChartConfiguration>("ChartConfiguration");
    return id;
}
