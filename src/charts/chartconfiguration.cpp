/*
 * Gives a chart's settings their defaults and picks which of the eleven axis records the current
 * chart kind uses. The index functions turn the kind, and for a histogram also the cumulative
 * flag, into a position; the reference accessors index axisRanges with it, so callers edit the
 * record in place. The date-time functions convert between X values and milliseconds through one
 * shared origin and unit.
 */
#include "charts/chartconfiguration.h"

namespace {

const int chartConfigurationMetaTypeId = registerChartConfigurationMetaType();

// The histogram, bar and pie X axes and the pie Y axis start without ticks and grid.
bool startsWithTicksAndGrid(int rangeIndex)
{
    return rangeIndex != 2 && rangeIndex != 3 && rangeIndex != 4 && rangeIndex != 10;
}

// An out-of-range kind, such as a stored 7, becomes scatter, so the index functions give 0 and 5
// and stay inside axisRanges.
int kindOf(const ChartConfiguration &config)
{
    return config.chartType >= ScatterChart && config.chartType <= PieChart ? config.chartType
                                                                            : ScatterChart;
}

} // namespace

ChartConfiguration::ChartConfiguration()
{
    // The member initialisers leave ticks and grid on for all eleven ranges; reset() turns them
    // off where a kind starts without them.
    reset();
}

// After this the value equals a new one unless defaultBinCount differs. A field added to the
// struct has to be set here too, or its old value survives.
void ChartConfiguration::reset()
{
    chartType = ScatterChart;
    title.clear();
    showLegend = false;
    for (int i = 0; i < axisRangeCount; ++i) {
        ChartAxisRange &range = axisRanges[size_t(i)];
        range = ChartAxisRange();
        range.showTicks = range.showGrid = startsWithTicksAndGrid(i);
    }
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
    cumulative = false;
    pieShowLabels = true;
    pieShowValue = false;
    pieShowPercentage = false;
    pieSortBySize = false;
}

int registerChartConfigurationMetaType()
{
    registerChartTypeMetaType();
    static const int id = qRegisterMetaType<ChartConfiguration>("ChartConfiguration");
    return id;
}

int activeXRangeIndex(const ChartConfiguration &config)
{
    return kindOf(config);
}

int activeYRangeIndex(const ChartConfiguration &config)
{
    switch (kindOf(config)) {
    case LineChart:
        return 6;
    case HistogramChart:
        return config.cumulative ? 8 : 7;
    case BarChart:
        return 9;
    case PieChart:
        return 10;
    default:
        return 5;
    }
}

ChartAxisRange &activeXRange(ChartConfiguration &config)
{
    return config.axisRanges[size_t(activeXRangeIndex(config))];
}

const ChartAxisRange &activeXRange(const ChartConfiguration &config)
{
    return config.axisRanges[size_t(activeXRangeIndex(config))];
}

ChartAxisRange &activeYRange(ChartConfiguration &config)
{
    return config.axisRanges[size_t(activeYRangeIndex(config))];
}

const ChartAxisRange &activeYRange(const ChartConfiguration &config)
{
    return config.axisRanges[size_t(activeYRangeIndex(config))];
}

double effectiveDateTimeUnit(const ChartConfiguration &config)
{
    // NaN is not "0 or less" by comparison, but it divides no better.
    return config.xDateTimeUnit > 0 ? config.xDateTimeUnit : 1000.0;
}

double xValueFromMs(const ChartConfiguration &config, qint64 ms)
{
    // In double: the difference of two far-apart instants may not fit 64 bits.
    return (double(ms) - double(config.xDateTimeOrigin)) / effectiveDateTimeUnit(config);
}

// Inverse of xValueFromMs(): with origin 60000 and unit 1000, X value 5 is 65000 ms, and 65000 ms
// is 5 again. The result stays a double, so fractions of a millisecond are kept.
double msFromXValue(const ChartConfiguration &config, double xValue)
{
    return xValue * effectiveDateTimeUnit(config) + double(config.xDateTimeOrigin);
}
