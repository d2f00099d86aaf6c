/*
 * Works out the axis ranges a chart resets to and those a wheel step leads to, keeping no state
 * between calls. computeDefaultAxisRanges takes an axis's configured defaults when both are
 * finite, and otherwise gathers the data in an Extent and pads it. applyWheelZoom changes the
 * configuration in place through zoomAxis, then puts an anchored Y axis back on 0. An empty,
 * reversed or non-finite range is never zoomed as it stands; a fallback length replaces it.
 */
#include "charts/chartzoom.h"
#include "charts/chartaxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ChartZoom {

namespace {

constexpr double nearZero = 1e-12;

bool usableLength(double length)
{
    return std::isfinite(length) && length > 0 && std::abs(length) > nearZero;
}

struct Extent
{
    // Starts reversed, so found() stays false until a finite value has been added, and the first
    // one sets both ends.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void add(double v)
    {
        if (!std::isfinite(v))
            return;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool found() const { return low <= high; }
};

// Data from 0 to 100 gives [-5, 105]; the single value 7 gives [6, 8], so the range still has a
// length to divide by.
void padded(const Extent &e, double &min, double &max)
{
    if (!e.found()) {
        min = 0;
        max = 10;
        return;
    }
    const double length = e.high - e.low;
    const double pad = length > 0 ? length * 0.05 : 1.0;
    min = e.low - pad;
    max = e.high + pad;
}

// Leaves min and max untouched on false; defaults given in reverse come out ascending.
bool finiteDefaults(const ChartAxisRange &r, double &min, double &max)
{
    if (!std::isfinite(r.defaultMin) || !std::isfinite(r.defaultMax))
        return false;
    min = std::min(r.defaultMin, r.defaultMax);
    max = std::max(r.defaultMin, r.defaultMax);
    return true;
}

void zoomAxis(ChartAxisRange &r, double factor, double p)
{
    const double currentMin = r.min;
    const double currentMax = r.max;
    double span = currentMax - currentMin;
    if (!usableLength(span)) {
        const double defaultSpan = r.defaultMax - r.defaultMin;
        span = usableLength(defaultSpan) ? defaultSpan : 1.0;
    }
    // A factor that is zero, negative or not finite leaves the length as it is.
    if (std::isfinite(span * factor) && span * factor > 0)
        span *= factor;
    // Keeping the cursor's share of the range keeps the point under it in place: [0, 10] at p = 2
    // with factor 0.5 has fraction 0.2 and a new length of 5, so it becomes [1, 6].
    double fraction = 0.5;
    if (usableLength(currentMax - currentMin) && std::isfinite(p))
        fraction = (p - currentMin) / (currentMax - currentMin);
    if (!std::isfinite(fraction))
        fraction = 0.5;
    // A p outside the range becomes the nearer edge of the new one.
    fraction = std::clamp(fraction, 0.0, 1.0);
    double min = p - fraction * span;
    double max = p + (1 - fraction) * span;
    if (!std::isfinite(min) || !std::isfinite(max)) {
        min = p - span / 2;
        max = p + span / 2;
    }
    if (min > max)
        std::swap(min, max);
    if (std::abs(max - min) <= nearZero) {
        min -= 0.5;
        max += 0.5;
    }
    r.min = min;
    r.max = max;
    r.userSet = true;
}

} // namespace

AxisRanges computeDefaultAxisRanges(const ChartConfiguration &config,
                                    const std::vector<float> &xValues, const QStringList &xLabels,
                                    const std::vector<float> &histogramBins,
                                    const std::vector<std::vector<float>> &seriesValues,
                                    const std::vector<std::vector<int>> &frequencies)
{
    AxisRanges ranges;
    const bool xTaken = finiteDefaults(ChartAxes::xAxis(config), ranges.xMin, ranges.xMax);
    const bool yTaken = finiteDefaults(ChartAxes::yAxis(config), ranges.yMin, ranges.yMax);
    if (xTaken && yTaken)
        return ranges;
    if (!xTaken) {
        Extent x;
        if (!xValues.empty()) {
            for (const float v : xValues)
                x.add(v);
        } else if (!xLabels.isEmpty()) {
            // Labels sit at their index, so four labels span 0 to 3 before padding.
            x.add(0);
            x.add(double(xLabels.size() - 1));
        } else if (!histogramBins.empty()) {
            const size_t n = histogramBins.size();
            // Bin values mark where bins start, so the last bin's width is added at the end: 0,
            // 10, 20 reach to 30.
            double width = n >= 2 ? double(histogramBins[n - 1]) - histogramBins[n - 2] : 0;
            if (!(width > 0))
                width = config.binWidth > 0 ? config.binWidth : 1.0;
            for (const float b : histogramBins)
                x.add(b);
            if (x.found())
                x.add(x.high + width);
        }
        padded(x, ranges.xMin, ranges.xMax);
    }
    if (!yTaken) {
        Extent y;
        for (const std::vector<float> &series : seriesValues)
            for (const float v : series)
                y.add(v);
        for (const std::vector<int> &counts : frequencies)
            for (const int c : counts)
                y.add(c);
        padded(y, ranges.yMin, ranges.yMax);
    }
    return ranges;
}

bool anchoredAtBottom(const ChartConfiguration &config)
{
    return (config.chartType == ChartAxes::Histogram || config.chartType == ChartAxes::Bar)
        && std::abs(ChartAxes::yAxis(config).min) <= nearZero;
}

double anchoredLength(double wanted, double fallback)
{
    if (std::isfinite(wanted) && wanted > 0)
        return wanted;
    if (std::isfinite(fallback) && fallback > 0)
        return fallback;
    return 1.0;
}

bool applyWheelZoom(ChartConfiguration &config, double factor, const QPointF &cursor, bool zoomX,
                    bool zoomY)
{
    if (!zoomX && !zoomY)
        return false;
    if (zoomX)
        zoomAxis(ChartAxes::xAxis(config), factor, cursor.x());
    if (zoomY) {
        // Must be read before zoomAxis moves y.min off 0. [0, 10] at cursor 4 with factor 0.5
        // first becomes [2, 7]; its length of 5 then gives [0, 5].
        const bool anchored = anchoredAtBottom(config);
        ChartAxisRange &y = ChartAxes::yAxis(config);
        const double currentLength = y.max - y.min;
        zoomAxis(y, factor, cursor.y());
        if (anchored) {
            y.max = anchoredLength(y.max - y.min, currentLength);
            y.min = 0;
        }
    }
    return true;
}

} // namespace ChartZoom
