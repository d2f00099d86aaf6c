/*
 * Makes up data for the chart types and hands it to a canvas in the order its owner would.
 * showGenerated builds the values, derives the axis ranges from them, then passes the point count,
 * the configuration and last the data. The configuration goes through onChartConfigurationChanged,
 * the slot that also answers the canvas's own requests, so current holds what this object last
 * gave the canvas. The seed is fixed, so the same type and point count give the same values.
 */
#include "shotowner.h"

#include "charts/chartaxes.h"

#include <QRandomGenerator>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The data's extent with a twentieth of it on either side, as the owner's default range.
void fitRange(ChartAxisRange &range, double low, double high)
{
    // 0 to 100 becomes -5 to 105. If low equals high, half a unit on either side keeps the range
    // from having no width.
    const double pad = high > low ? (high - low) / 20 : 0.5;
    range.defaultMin = range.min = low - pad;
    range.defaultMax = range.max = high + pad;
}

} // namespace

ShotOwner::ShotOwner(Chart *c)
    : chart(c)
{
    connect(chart, &Chart::configurationChangedSignal, this,
            &ShotOwner::onChartConfigurationChanged);
}

// setConfiguration must not emit configurationChangedSignal in turn, or the canvas and this slot
// would call each other without end.
void ShotOwner::onChartConfigurationChanged(const ChartConfiguration &config)
{
    // Copied first and passed on from the copy, so the canvas gets a stable object even if config
    // refers to something it is about to change.
    current = config;
    chart->setConfiguration(current);
}

// config is taken by value: the columns, ranges and titles set below do not reach the caller's
// object.
void ShotOwner::showGenerated(ChartConfiguration config, int points)
{
    QRandomGenerator random(134);
    const QStringList titles { QStringLiteral("North"), QStringLiteral("South") };
    config.yColumns = { 1, 2 };
    // A single point is raised to two, so there are at least two rows to draw.
    const int n = std::max(points, 2);
    switch (config.chartType) {
    case ChartAxes::Scatter:
    case ChartAxes::Line: {
        std::vector<float> x(static_cast<size_t>(n));
        std::vector<std::vector<float>> y(2, std::vector<float>(size_t(n)));
        for (int i = 0; i < n; ++i) {
            // X stops short of 100: with 200 rows the step is 0.5 and the last value 99.5.
            x[size_t(i)] = float(i) * 100.0f / float(n);
            const double t = x[size_t(i)];
            if (config.chartType == ChartAxes::Line) {
                // A line chart shows a course over time rather than a cloud.
                y[0][size_t(i)] = float(50 + 25 * std::sin(t / 9) + random.bounded(2.0));
                y[1][size_t(i)] = float(40 + 0.3 * t + 10 * std::cos(t / 5) + random.bounded(2.0));
            } else {
                // The first series climbs from about 10 to 70 and the second falls from about 80
                // to 40, before the random part, so the clouds cross.
                y[0][size_t(i)] = float(0.6 * t + 10 + random.bounded(20.0));
                y[1][size_t(i)] = float(80 - 0.4 * t + random.bounded(15.0));
            }
        }
        fitRange(ChartAxes::xAxis(config), 0, 100);
        // Dereferencing the results needs non-empty series, which n >= 2 ensures. The Y range then
        // spans both.
        const auto [lo0, hi0] = std::minmax_element(y[0].begin(), y[0].end());
        const auto [lo1, hi1] = std::minmax_element(y[1].begin(), y[1].end());
        fitRange(ChartAxes::yAxis(config), std::min(*lo0, *lo1), std::max(*hi0, *hi1));
        ChartAxes::xAxis(config).title = QStringLiteral("Week");
        ChartAxes::yAxis(config).title = QStringLiteral("Orders");
        chart->setDataPointCount(qint64(n) * 2);
        onChartConfigurationChanged(config);
        chart->setData(titles, x, y);
        break;
    }
    case ChartAxes::Histogram: {
        const int bins = 12;
        // Lower edges of the bins: 0, 5 and so on up to 55. The last bin ends at 60, the upper end
        // given to fitRange.
        std::vector<float> edges(static_cast<size_t>(bins));
        std::vector<std::vector<int>> counts(2, std::vector<int>(bins, 0));
        for (int b = 0; b < bins; ++b)
            edges[size_t(b)] = float(b * 5);
        int highest = 0;
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < n; ++i) {
                // Two uniform numbers less 1 form a triangular spread from -1 to 1, here scaled by
                // 24: the first series lies in 6 to 54 around 30, the second in 16 to 64 around
                // 40.
                const double v
                    = 30 + 10 * s + 8 * (random.generateDouble() + random.generateDouble() - 1) * 3;
                // Values from 60 up fall into the last bin: 62 gives 12, clamped to 11.
                const int b = std::clamp(int(v / 5), 0, bins - 1);
                highest = std::max(highest, ++counts[size_t(s)][size_t(b)]);
            }
        fitRange(ChartAxes::xAxis(config), 0, bins * 5);
        ChartAxes::yAxis(config).min = ChartAxes::yAxis(config).defaultMin = 0;
        ChartAxes::yAxis(config).max = ChartAxes::yAxis(config).defaultMax = highest * 1.1;
        ChartAxes::yAxis(config).title = QStringLiteral("Count");
        chart->setDataPointCount(qint64(n) * 2);
        onChartConfigurationChanged(config);
        chart->setHistogramData(titles, edges, counts);
        break;
    }
    // Bar and pie charts, whose X values are labels instead of numbers.
    default: {
        const QStringList months { "Jan", "Feb", "Mar", "Apr", "May", "Jun" };
        QStringList labels;
        std::vector<std::vector<float>> y(2);
        for (int i = 0; i < n; ++i) {
            // Splits the rows into six runs in month order: of 200 rows, 0 to 33 are Jan and 34
            // starts Feb. With two rows the labels are Jan and Apr.
            labels.append(months[(i * int(months.size())) / n]);
            y[0].push_back(float(1 + random.bounded(10)));
            y[1].push_back(float(1 + random.bounded(6)));
        }
        // The tallest category: a stack of both series, or the larger of the two.
        double highest = 0;
        // Adds up one run of equal labels at a time, which works because the labels above are
        // contiguous. The inner loop takes at least the row at start, so the scan moves on.
        for (int start = 0; start < n;) {
            int end = start;
            double sums[2] = { 0, 0 };
            while (end < n && labels[end] == labels[start]) {
                sums[0] += y[0][size_t(end)];
                sums[1] += y[1][size_t(end)];
                ++end;
            }
            highest = std::max(highest,
                               config.barStacked ? sums[0] + sums[1] : std::max(sums[0], sums[1]));
            start = end;
        }
        // Bars grow from zero, so the headroom goes on top alone: a highest sum of 290 gives an
        // axis up to 319.
        ChartAxes::yAxis(config).min = ChartAxes::yAxis(config).defaultMin = 0;
        ChartAxes::yAxis(config).max = ChartAxes::yAxis(config).defaultMax = highest * 1.1;
        ChartAxes::yAxis(config).title = QStringLiteral("Orders");
        chart->setDataPointCount(qint64(n) * 2);
        onChartConfigurationChanged(config);
        chart->setData(titles, labels, y);
        break;
    }
    }
}

// Replaces the widget's whole style sheet, so a caller with rules of its own appends them
// afterwards, as TabShot::open does.
void styleShotCanvas(QWidget &widget)
{
    widget.setStyleSheet(
        QStringLiteral("Chart { background: #1e1f22; qproperty-initialPlotColor: #4c9be8;"
                       " qproperty-plotColorEndColor: #e8794c; qproperty-textColor: #dcdcdc;"
                       " qproperty-gridColor: #3c3c3c; qproperty-tickColor: #b4b4b4;"
                       " qproperty-axisColor: #c8c8c8; qproperty-plotColorMode: \"default\"; }"));
}
