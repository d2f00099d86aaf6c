/*
 * Fits a least-squares line to pairs of values, measures how well it fits and draws it across a
 * plot. The sums take in the pairs in which both values are finite: usableMeans finds the averages
 * in a first pass and the callers add up deviations from them in a second. Input that allows no
 * result, such as vectors of different length, gives 0 instead of an error. drawRegressionLine
 * combines the parts: it fits, evaluates the line at both ends of the x range and maps these
 * points to pixels.
 */
#include "charts/chartaxisrange.h"
#include "charts/chartstatistics.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace ChartStatistics {

namespace {

bool usable(float x, float y)
{
    return std::isfinite(x) && std::isfinite(y);
}

struct Means
{
    int n = 0;
    double x = 0;
    double y = 0;
};

// Indexes y by the length of x, so callers compare the sizes first. With no usable pair n stays 0
// and the means are 0.
Means usableMeans(const std::vector<float> &x, const std::vector<float> &y)
{
    Means m;
    double sx = 0;
    double sy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        if (!usable(x[i], y[i]))
            continue;
        ++m.n;
        sx += x[i];
        sy += y[i];
    }
    if (m.n > 0) {
        m.x = sx / m.n;
        m.y = sy / m.n;
    }
    return m;
}

} // namespace

// Converting a double beyond the range of int is undefined, so coordinates are limited before
// clampedPixel converts them.
double clampPixelCoordinate(double v)
{
    return std::clamp(v, -1e6, 1e6);
}

int clampedPixel(double v)
{
    return int(clampPixelCoordinate(v));
}

bool isHiddenSeries(const std::vector<int> &hidden, int series)
{
    return std::find(hidden.begin(), hidden.end(), series) != hidden.end();
}

int countFinitePairs(const std::vector<float> &x, const std::vector<float> &y)
{
    // Vectors of different length count as having no pairs, which also makes drawRegressionLine
    // return early.
    if (x.size() != y.size())
        return 0;
    int n = 0;
    for (size_t i = 0; i < x.size(); ++i)
        n += usable(x[i], y[i]) ? 1 : 0;
    return n;
}

// Both results are set on every path. For (0,1), (1,3), (2,5) the means are 1 and 3, sxx is 2 and
// sxy is 4, so the slope is 2 and the intercept 3 - 2 * 1 = 1. A single usable pair gives a level
// line through it.
void linearRegression(const std::vector<float> &x, const std::vector<float> &y, double &slope,
                      double &intercept)
{
    slope = 0;
    intercept = 0;
    if (x.size() != y.size() || x.empty())
        return;
    const Means m = usableMeans(x, y);
    if (m.n == 0)
        return;
    if (m.n == 1) {
        intercept = m.y;
        return;
    }
    double sxx = 0;
    double sxy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        if (!usable(x[i], y[i]))
            continue;
        // Working with deviations from the mean loses less precision than raw sums of squares when
        // the values are large and close together, as timestamps are.
        const double dx = x[i] - m.x;
        sxx += dx * dx;
        sxy += dx * (y[i] - m.y);
    }
    // With practically equal x values the slope is undefined; a level line at the mean of y stands
    // in for it.
    if (std::abs(sxx) < 1e-12) {
        intercept = m.y;
        return;
    }
    slope = sxy / sxx;
    intercept = m.y - slope * m.x;
}

// The share of y's variation that the given line explains. For y = 1, 3, 5 a level line at 3
// leaves ssRes = ssTot = 8 and gives 0. A line that fits worse than the mean gives a negative
// result, so do not assume a range of 0 to 1.
double rSquared(const std::vector<float> &x, const std::vector<float> &y, double slope,
                double intercept)
{
    if (x.size() != y.size() || x.empty() || !std::isfinite(slope) || !std::isfinite(intercept))
        return 0;
    // The mean is taken over the pairs the line was fitted to: a Y whose X is missing is no
    // part of the fit, and counting it would describe neither the line nor the data.
    const Means m = usableMeans(x, y);
    if (m.n < 2)
        return 0;
    double ssTot = 0;
    double ssRes = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        if (!usable(x[i], y[i]))
            continue;
        const double predicted = slope * x[i] + intercept;
        if (!std::isfinite(predicted))
            continue;
        const double dy = y[i] - m.y;
        const double residual = y[i] - predicted;
        ssTot += dy * dy;
        ssRes += residual * residual;
    }
    // Constant y values leave nothing to explain, and the division below would be by zero.
    if (std::abs(ssTot) < 1e-12)
        return 0;
    return 1 - ssRes / ssTot;
}

// For the points (0,1), (1,3), (2,5) sxx is 2, syy is 8 and sxy is 4, so d is 4 and r is 1.
double pearsonR(const std::vector<float> &x, const std::vector<float> &y)
{
    if (x.size() != y.size() || x.empty())
        return 0;
    const Means m = usableMeans(x, y);
    if (m.n < 2)
        return 0;
    double sxx = 0;
    double syy = 0;
    double sxy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        if (!usable(x[i], y[i]))
            continue;
        const double dx = x[i] - m.x;
        const double dy = y[i] - m.y;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    const double d = std::sqrt(sxx * syy);
    // Negated so that a NaN takes this exit too, along with a constant x or y.
    if (!(d >= 1e-12))
        return 0;
    return sxy / d;
}

// One subtraction covers several cases: an infinite or NaN end, or a length that overflows, is not
// finite, and equal or reversed ends are not positive.
bool isMappableRange(double min, double max)
{
    const double length = max - min;
    return std::isfinite(length) && length > 0;
}

QPoint dataToPixel(double x, double y, const QRect &plotRect, const ChartAxisRange &xRange,
                   const ChartAxisRange &yRange)
{
    if (plotRect.width() == 0 || plotRect.height() == 0 || !isMappableRange(xRange.min, xRange.max)
        || !isMappableRange(yRange.min, yRange.max))
        return QPoint(0, 0);
    // With left = 50, width = 200 and a range of 0 to 10, x = 5 gives 100 + 50 = 150. Values
    // outside the range are extended beyond the plot, up to the clamp. Pixel y grows downwards, so
    // it is subtracted from the bottom edge.
    const double px = std::trunc((x - xRange.min) / (xRange.max - xRange.min) * plotRect.width())
        + plotRect.left();
    const double py = plotRect.bottom()
        - std::trunc((y - yRange.min) / (yRange.max - yRange.min) * plotRect.height());
    // NaN survives clamp; it maps like the empty case rather than reaching the conversion.
    return QPoint(std::isnan(px) ? 0 : clampedPixel(px), std::isnan(py) ? 0 : clampedPixel(py));
}

void drawRegressionLine(QPainter *painter, const std::vector<float> &x, const std::vector<float> &y,
                        const QColor &color, const QRect &plotRect, const ChartAxisRange &xRange,
                        const ChartAxisRange &yRange, double penWidth)
{
    // A line needs two usable pairs; linearRegression would return a level line for a single one.
    if (!painter || countFinitePairs(x, y) < 2)
        return;
    if (plotRect.isEmpty() || !isMappableRange(xRange.min, xRange.max)
        || !isMappableRange(yRange.min, yRange.max))
        return;
    double slope = 0;
    double intercept = 0;
    linearRegression(x, y, slope, intercept);
    if (!std::isfinite(slope) || !std::isfinite(intercept))
        return;
    const double y1 = slope * xRange.min + intercept;
    const double y2 = slope * xRange.max + intercept;
    if (!std::isfinite(y1) || !std::isfinite(y2))
        return;
    const QPoint p1 = dataToPixel(xRange.min, y1, plotRect, xRange, yRange);
    const QPoint p2 = dataToPixel(xRange.max, y2, plotRect, xRange, yRange);
    painter->save();
    painter->setPen(QPen(color, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The line's ends can lie far above or below the plot, and the clip cuts off what sticks out.
    // It replaces the painter's own clip until restore() brings that back.
    painter->setClipRect(plotRect, Qt::ReplaceClip);
    painter->drawLine(p1, p2);
    painter->restore();
}

} // namespace ChartStatistics
