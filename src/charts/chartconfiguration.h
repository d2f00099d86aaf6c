#pragma once

#include "charts/chartaxisrange.h"
#include "charts/charttype.h"

#include <QMetaType>
#include <QString>

#include <array>
#include <vector>

// The one value that describes a chart. Every consumer keeps its own copy.
struct ChartConfiguration
{
    static constexpr int axisRangeCount = 11;
    static constexpr int chartKindCount = 5;

    ChartType chartType = ScatterChart;
    QString title;
    bool showLegend = false;
    // X ranges of scatter, line, histogram, bar and pie; then the Y ranges of scatter, line,
    // histogram, cumulative histogram, bar and pie.
    std::array<ChartAxisRange, axisRangeCount> axisRanges;
    bool xIsDateTime = false;
    int xDateTimeKind = 7; // 7: the X values are not dates
    QString xDateTimeFormat;
    qint64 xDateTimeOrigin = 0;    // milliseconds since the epoch that X value 0 stands for
    double xDateTimeUnit = 1000.0; // milliseconds per X unit
    std::array<bool, chartKindCount> fitRangesToData { true, true, true, true, true };
    int xColumn = -1;
    std::vector<int> yColumns;
    std::vector<int> histogramColumns;
    std::vector<int> hiddenYSeries;         // positions in yColumns
    std::vector<int> hiddenHistogramSeries; // positions in histogramColumns
    bool lineDataPointsAllowed = true;
    bool scatterShowLine = false;
    bool scatterShowEquation = false;
    bool scatterShowR = false;
    bool lineShowDataPoints = true;
    bool lineShowDataPointsChoice = true;
    bool lineShowLine = false;
    bool lineShowEquation = false;
    bool lineShowR = false;
    bool barStacked = false;
    bool binsByCount = true;
    double binWidth = 1.0;
    int binCount = 10;
    int defaultBinCount = 10;
    bool cumulative = false;
    bool pieShowLabels = true;
    bool pieShowValue = false;
    bool pieShowPercentage = false;
    bool pieSortBySize = false;

    ChartConfiguration();
    ChartConfiguration(const ChartConfiguration &) = default;
    ChartConfiguration(ChartConfiguration &&) noexcept = default;
    ChartConfiguration &operator=(const ChartConfiguration &) = default;
    ChartConfiguration &operator=(ChartConfiguration &&) noexcept = default;

    bool operator==(const ChartConfiguration &) const = default;

    // Back to the defaults: kind, titles, ranges, options and the four column lists. The
    // bin count the form's "Default" button restores is the user's and survives.
    void reset();
};

// The axis records of the configuration's chart kind, the rule every reader shares: X is
// entry chartType, Y entry 5 (scatter), 6 (line), 7 or 8 when cumulative (histogram), 9 (bar)
// or 10 (pie). A kind outside 0..4 reads as a scatter plot.
int activeXRangeIndex(const ChartConfiguration &config);
int activeYRangeIndex(const ChartConfiguration &config);
ChartAxisRange &activeXRange(ChartConfiguration &config);
const ChartAxisRange &activeXRange(const ChartConfiguration &config);
ChartAxisRange &activeYRange(ChartConfiguration &config);
const ChartAxisRange &activeYRange(const ChartConfiguration &config);

// Milliseconds per X unit of a date-time X axis; a unit of 0 or less reads as 1000, so a
// stored record with a broken unit still draws seconds instead of dividing by zero.
double effectiveDateTimeUnit(const ChartConfiguration &config);
// An X value is (milliseconds - origin) / unit.
double xValueFromMs(const ChartConfiguration &config, qint64 ms);
double msFromXValue(const ChartConfiguration &config, double xValue);

Q_DECLARE_METATYPE(ChartConfiguration)

// Registers the name "ChartConfiguration"; safe to call any number of times.
int registerChartConfigurationMetaType();
