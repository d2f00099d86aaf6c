/*
 * Draws line and scatter plots with a QPainter, one shown series after another, and stops when the
 * progress callback returns false. Both render functions cut the sorted X values to the visible
 * index range and go from the last series to the first, which therefore lies on top. A line is
 * clipped to the X range and drawn as a smooth curve, or as one stroke per pixel column when
 * points are dense. Scatter points are counted per pixel and stamped as dots. Drawing functions
 * return false only for a stop; having nothing to draw counts as success.
 */
#include "charts/plotrasteriser.h"
#include "charts/chartpainters.h"
#include "charts/chartstatistics.h"
#include "charts/dotsprites.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PlotRasteriser {

namespace {

// A distance in pixels: two points closer than this in X are treated as lying on one vertical,
// because dividing by such a width would give a useless slope.
constexpr double vertical = 1e-9;

bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

QPen seriesPen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// position counts hidden series too, so hiding one leaves the colours of the others unchanged.
// Colours repeat when they run out: with three colours, the series at position 4 gets colour 1.
QColor seriesColor(const ChartRenderRequest &request, size_t position)
{
    if (request.plotColors.empty())
        return QColor(Qt::blue);
    return request.plotColors[position % request.plotColors.size()];
}

// Serves as the divisor for a series' share of the progress, so callers must handle 0 first.
int shownSeriesCount(const ChartRenderRequest &request)
{
    int shown = 0;
    for (size_t i = 0; i < request.seriesValues.size(); ++i)
        shown += ChartStatistics::isHiddenSeries(request.config.hiddenYSeries, int(i)) ? 0 : 1;
    return shown;
}

// [first, end) of the sorted X values inside the active X range.
void visibleIndexes(const ChartRenderRequest &request, size_t &first, size_t &end)
{
    const ChartAxisRange &xr = activeXRange(request.config);
    const std::vector<float> &x = request.xValues;
    // The bounds are narrowed to float to compare in the data's own precision. A maximum of 0.1 as
    // a double is slightly below the float 0.1 and would otherwise shut that point out. With X
    // values 1, 2, 3, 4 and range [2, 3] the result is first = 1, end = 3.
    first = size_t(std::lower_bound(x.begin(), x.end(), float(xr.min)) - x.begin());
    end = size_t(std::upper_bound(x.begin(), x.end(), float(xr.max)) - x.begin());
    // A reversed range can put end before first; without this, end - first would wrap around to a
    // huge count.
    end = std::max(first, end);
}

// Callers check this before they divide by a range's length.
bool mappable(const ChartConfiguration &config)
{
    const ChartAxisRange &xr = activeXRange(config);
    const ChartAxisRange &yr = activeYRange(config);
    return ChartStatistics::isMappableRange(xr.min, xr.max)
        && ChartStatistics::isMappableRange(yr.min, yr.max);
}

// Far outside any plot yet inside the rasteriser's fixed-point range.
QPointF painterPoint(double x, double y)
{
    return QPointF(ChartStatistics::clampPixelCoordinate(x),
                   ChartStatistics::clampPixelCoordinate(y));
}

// Tangents of one unbroken run [s, e) of the smooth line; a segment without width has no
// secant, so it counts as a change of direction and leaves a flat tangent at both its ends.
bool runTangents(const std::vector<double> &px, const std::vector<double> &py, size_t s, size_t e,
                 std::vector<double> &m, size_t n, const ProgressSpan &span)
{
    // Slope in pixels of Y per pixel of X from point a to the next; a + 1 must still belong to the
    // run.
    const auto secant = [&](size_t a) {
        const double h = px[a + 1] - px[a];
        return std::abs(h) < vertical ? 0.0 : (py[a + 1] - py[a]) / h;
    };
    // A lone point has no neighbour to take a slope from, and e - 2 below would reach before the
    // run.
    if (e - s < 2) {
        m[s] = 0;
        return true;
    }
    // The two ends have one neighbour only, so they take the slope of their single segment.
    m[s] = secant(s);
    m[e - 1] = secant(e - 2);
    for (size_t k = s + 1; k + 1 < e; ++k) {
        const double h0 = px[k] - px[k - 1];
        const double h1 = px[k + 1] - px[k];
        if (std::abs(h0) < vertical || std::abs(h1) < vertical) {
            m[k] = 0;
        } else {
            const double d0 = (py[k] - py[k - 1]) / h0;
            const double d1 = (py[k + 1] - py[k]) / h1;
            // The line turns or runs level here. A flat tangent keeps the curve from swinging
            // beyond the point, so no peak appears that the data does not have.
            if (d0 * d1 <= 0) {
                m[k] = 0;
            } else {
                // Weighted harmonic mean of the two slopes, which leans towards the flatter one
                // and so avoids overshoot. With widths 1 and 1 and slopes 1 and 3, both weights
                // are 3 and the tangent is 6 / (3 + 1) = 1.5, not the plain average of 2.
                const double w1 = 2 * h1 + h0;
                const double w2 = h1 + 2 * h0;
                m[k] = (w1 + w2) / (w1 / d0 + w2 / d1);
            }
        }
        if (k % 512 == 0 && !span.report(0.25f + 0.2f * float(k) / float(std::max<size_t>(n, 1))))
            return false;
    }
    // drawHermiteSegment skips pieces with a non-finite end, so one such tangent would wipe out
    // the segments on both sides of its point.
    for (size_t k = s; k < e; ++k)
        if (!std::isfinite(m[k]))
            m[k] = 0;
    return true;
}

// Draws a cubic Hermite curve as short straight pieces. m0 and m1 are slopes in pixels, multiplied
// by dx to fit the parameter t. The X terms add up to x0 + t * dx, so the pieces are equally wide:
// a segment 100 pixels wide gets 50 pieces of 2 pixels, one 6 pixels wide gets the minimum of 10.
void drawHermiteSegment(QPainter &painter, double x0, double y0, double x1, double y1, double m0,
                        double m1)
{
    const double dx = x1 - x0;
    if (std::abs(dx) < vertical) {
        painter.drawLine(QLineF(painterPoint(x0, y0), painterPoint(x1, y1)));
        return;
    }
    // Clipped points lie inside the plot, so the bound only guards the count.
    const int steps = std::max(10, int(std::min(std::abs(dx), 1e6) * 0.5));
    double prevX = x0;
    double prevY = y0;
    for (int j = 1; j <= steps; ++j) {
        const double t = double(j) / steps;
        const double t2 = t * t;
        const double t3 = t2 * t;
        const double h00 = 2 * t3 - 3 * t2 + 1;
        const double h10 = t3 - 2 * t2 + t;
        const double h01 = -2 * t3 + 3 * t2;
        const double h11 = t3 - t2;
        const double x = h00 * x0 + h10 * dx + h01 * x1 + h11 * dx;
        const double y = h00 * y0 + h10 * dx * m0 + h01 * y1 + h11 * dx * m1;
        if (finite(x, y) && finite(prevX, prevY))
            painter.drawLine(QLineF(painterPoint(prevX, prevY), painterPoint(x, y)));
        prevX = x;
        prevY = y;
    }
}

} // namespace

// Maps a step's own progress from 0 to 1 onto its slice of the whole: with low 0.5 and high 0.9, t
// = 0.5 reports 0.7. A false result means stop, and callers must pass it on. Without a callback
// the work simply continues.
bool ProgressSpan::report(float t, bool force) const
{
    if (!callback)
        return true;
    return callback(low + (high - low) * std::clamp(t, 0.0f, 1.0f), force);
}

// Calls callback directly as well as through ProgressSpan, so it must be callable here. Its last
// answer is the return value, which lets a stop at the very end still count.
bool renderLinePlot(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                    const RenderProgressCallback &callback)
{
    if (request.xValues.empty() || request.seriesValues.empty())
        return callback(1.0f, true);
    size_t first = 0;
    size_t end = 0;
    visibleIndexes(request, first, end);
    const size_t visibleCount = end - first;
    std::vector<float> visibleX;
    if (visibleCount > 0)
        visibleX.assign(request.xValues.begin() + std::ptrdiff_t(first),
                        request.xValues.begin() + std::ptrdiff_t(end));
    const int shown = shownSeriesCount(request);
    if (shown == 0)
        return callback(1.0f, true);

    // Widened before multiplying so that a large plot cannot overflow int.
    const qint64 area = qint64(plot.width()) * plot.height();
    const float share = 1.0f / float(shown);
    int done = 0;
    std::vector<float> visibleY;
    std::vector<float> clippedX;
    std::vector<float> clippedY;
    for (size_t pos = request.seriesValues.size(); pos-- > 0;) {
        if (ChartStatistics::isHiddenSeries(request.config.hiddenYSeries, int(pos)))
            continue;
        const std::vector<float> &values = request.seriesValues[pos];
        const QColor color = seriesColor(request, pos);
        visibleY.clear();
        // A series whose length differs from the X values leaves visibleY empty. That rules out
        // both the decimated path and the trend line for it.
        if (visibleCount > 0 && values.size() == request.xValues.size())
            visibleY.assign(values.begin() + std::ptrdiff_t(first),
                            values.begin() + std::ptrdiff_t(end));
        clipSeriesToXRange(request.xValues, values, request.config, clippedX, clippedY);
        // Fewer than two points make no line. The series still counts as done, so the slices of
        // the following ones keep their place.
        if (clippedX.size() < 2 || clippedY.size() < 2) {
            ++done;
            continue;
        }
        ProgressSpan span;
        span.low = float(done) * share;
        // The last 15 % of the slice is left for the trend line. With two shown series the second
        // one's line runs from 0.5 to 0.925, and the callback below then reports 1.
        span.high = span.low + 0.85f * share;
        span.callback = callback;
        // Chooses by density: an 800 by 600 plot has an area of 480000, so more than 48000 visible
        // points go to the column strokes, whose number is bound by the width and not by the data.
        const bool decimated
            = qint64(visibleCount) > area / 10 && visibleCount > 0 && visibleY.size() >= 2;
        const bool drawn = decimated
            ? drawDecimatedLine(painter, request, plot, clippedX, clippedY, color, span)
            : drawSmoothLine(painter, request, plot, clippedX, clippedY, color, span);
        if (!drawn)
            return false;
        // The fit takes the visible samples themselves, not the points of the clipped line, and is
        // drawn after the series so that it lies above it.
        if (request.config.lineShowLine && visibleX.size() >= 2)
            drawTrendLine(painter, request.config, plot, visibleX, visibleY, color);
        if (!callback(float(done + 1) * share, true))
            return false;
        ++done;
    }
    return callback(1.0f, true);
}

bool renderScatterPlot(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                       const RenderProgressCallback &callback)
{
    size_t first = 0;
    size_t end = 0;
    visibleIndexes(request, first, end);
    // Also covers a range that holds no X value, since first and end are then equal.
    if (request.xValues.empty() || request.seriesValues.empty() || first >= end)
        return callback(1.0f, true);
    const int shown = shownSeriesCount(request);
    if (shown == 0)
        return callback(1.0f, true);
    const float share = 1.0f / float(shown);
    int done = 0;
    for (size_t pos = request.seriesValues.size(); pos-- > 0;) {
        if (ChartStatistics::isHiddenSeries(request.config.hiddenYSeries, int(pos)))
            continue;
        const std::vector<float> &values = request.seriesValues[pos];
        const QColor color = seriesColor(request, pos);
        ProgressSpan span;
        span.low = float(done) * share;
        span.high = float(done + 1) * share;
        span.callback = callback;
        if (!drawDensityScatter(painter, request, plot, values, color, first, end, span))
            return false;
        ++done;
        // Drawn after the dots to stay visible above them. The size check keeps the copy below
        // within a series shorter than the X values.
        if (request.config.scatterShowLine && values.size() >= end) {
            const std::vector<float> x(request.xValues.begin() + std::ptrdiff_t(first),
                                       request.xValues.begin() + std::ptrdiff_t(end));
            const std::vector<float> y(values.begin() + std::ptrdiff_t(first),
                                       values.begin() + std::ptrdiff_t(end));
            drawTrendLine(painter, request.config, plot, x, y, color);
        }
    }
    return callback(1.0f, true);
}

// Replaces whatever outX and outY held, so a caller can pass the same two vectors for one series
// after another.
void clipSeriesToXRange(const std::vector<float> &x, const std::vector<float> &y,
                        const ChartConfiguration &config, std::vector<float> &outX,
                        std::vector<float> &outY)
{
    const ChartAxisRange &range = activeXRange(config);
    ChartPainters::ClippedLine line = ChartPainters::clipLineToXRange(x, y, range.min, range.max);
    outX = std::move(line.x);
    outY = std::move(line.y);
}

bool drawDecimatedLine(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                       const std::vector<float> &x, const std::vector<float> &y,
                       const QColor &color, const ProgressSpan &span)
{
    if (x.empty() || x.size() != y.size())
        return span.report(1.0f, true);
    // From here on w serves as a vector size and w - 1 as an upper bound for clamping, so both
    // sides must be at least 1.
    if (plot.width() < 1 || plot.height() < 1)
        return true;
    if (!mappable(request.config))
        return span.report(1.0f, true);
    const ChartAxisRange &xr = activeXRange(request.config);
    const ChartAxisRange &yr = activeYRange(request.config);
    const double xSpan = xr.max - xr.min;
    const double ySpan = yr.max - yr.min;
    const int w = plot.width();
    const int h = plot.height();
    // Reduces the points to four Y values per pixel column: the first, the last, the lowest and
    // the highest. They are enough to draw the column's full height and to join it to its
    // neighbours.
    std::vector<ColumnExtent> columns(static_cast<size_t>(w));
    // Whether a missing value came between a column's first point and the last point before it.
    std::vector<char> brokenBefore(size_t(w), 0);
    bool breakPending = false;
    const size_t n = x.size();
    for (size_t i = 0; i < n; ++i) {
        const double px = x[i];
        const double py = y[i];
        if (!finite(px, py)) {
            breakPending = true;
        } else {
            const double t = (px - xr.min) / xSpan;
            const double imageY = plot.bottom() - (py - yr.min) / ySpan * h;
            // Y is not limited to the plot here; a value above or below it still shapes the
            // stroke, and the clip rectangle cuts off the rest.
            if (t >= 0 && t <= 1 && std::isfinite(imageY)) {
                // Rounds to the nearest column: in a plot 101 pixels wide, t = 0.254 gives 25.4
                // and so column 25, while t = 1 gives 100, the last one.
                const size_t c = size_t(std::clamp(int(std::lround((w - 1) * t)), 0, w - 1));
                ColumnExtent &e = columns[c];
                if (!e.hasValue) {
                    e.hasValue = true;
                    e.minY = e.maxY = e.firstY = e.lastY = imageY;
                    brokenBefore[c] = breakPending ? 1 : 0;
                } else {
                    e.minY = std::min(e.minY, imageY);
                    e.maxY = std::max(e.maxY, imageY);
                    e.lastY = imageY;
                }
                // Cleared only by a point that was stored, so a gap stays pending across points
                // that fall outside the X range.
                breakPending = false;
            }
        }
        if (i % 4096 == 0 && !span.report(0.65f * float(i) / float(std::max<size_t>(n, 1))))
            return false;
    }

    painter.save();
    painter.setClipRect(plot);
    painter.setPen(seriesPen(color, 2.0));
    bool havePrevious = false;
    double previousX = 0;
    double previousY = 0;
    for (int c = 0; c < w; ++c) {
        const ColumnExtent &e = columns[size_t(c)];
        if (!e.hasValue)
            continue;
        const double cx = plot.left() + c;
        // Joins the last point of the previous occupied column to the first one here. Empty
        // columns in between are bridged, unless a missing value broke the line.
        if (havePrevious && !brokenBefore[size_t(c)])
            painter.drawLine(
                QLineF(painterPoint(previousX, previousY), painterPoint(cx, e.firstY)));
        painter.drawLine(QLineF(painterPoint(cx, e.minY), painterPoint(cx, e.maxY)));
        havePrevious = true;
        previousX = cx;
        previousY = e.lastY;
        if (c % 32 == 0 && !span.report(0.65f + 0.35f * float(c) / float(std::max(w, 1)))) {
            // Each early return after save() needs its own restore(), or the caller's painter
            // would keep this clip and pen.
            painter.restore();
            return false;
        }
    }
    painter.restore();
    return span.report(1.0f, true);
}

bool drawSmoothLine(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                    const std::vector<float> &x, const std::vector<float> &y, const QColor &color,
                    const ProgressSpan &span)
{
    if (x.empty() || x.size() != y.size())
        return true;
    const ChartConfiguration &config = request.config;
    const bool markers = config.lineShowDataPoints && config.lineDataPointsAllowed;
    // Without a span to divide by there is no pixel to put a point on.
    if (!mappable(config))
        return span.report(1.0f, true);
    const ChartAxisRange &xr = activeXRange(config);
    const ChartAxisRange &yr = activeYRange(config);
    const double w = plot.width();
    const double h = plot.height();
    const size_t n = x.size();
    std::vector<double> px(n);
    std::vector<double> py(n);
    std::vector<char> inside(n);
    for (size_t i = 0; i < n; ++i) {
        const double dx = x[i];
        const double dy = y[i];
        // Non-finite data passes through as a non-finite pixel, which later marks the gaps between
        // runs.
        px[i] = plot.left() + (dx - xr.min) / (xr.max - xr.min) * w;
        py[i] = plot.bottom() - (dy - yr.min) / (yr.max - yr.min) * h;
        // Decides about markers only. A point above or below the Y range gets none, yet the curve
        // still passes through it and is clipped.
        inside[i]
            = xr.min <= dx && dx <= xr.max && yr.min <= dy && dy <= yr.max && finite(px[i], py[i]);
        if (i % 4096 == 0 && !span.report(0.25f * float(i) / float(std::max<size_t>(n, 1))))
            return false;
    }

    std::vector<double> m(n, 0.0);
    if (n >= 2) {
        // Runs between missing values are separate curves.
        size_t s = 0;
        // Skips missing values, then extends e to the end of the finite run. For finite, finite,
        // missing, finite the runs are [0, 2) and [3, 4).
        while (s < n) {
            while (s < n && !finite(px[s], py[s]))
                ++s;
            size_t e = s;
            while (e < n && finite(px[e], py[e]))
                ++e;
            if (s < n && !runTangents(px, py, s, e, m, n, span))
                return false;
            s = e;
        }

        painter.save();
        painter.setPen(seriesPen(color, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.setClipRect(plot);
        for (size_t i = 0; i + 1 < n; ++i) {
            // Both ends must be finite, which leaves a gap open instead of drawing across it.
            if (finite(px[i], py[i]) && finite(px[i + 1], py[i + 1]))
                drawHermiteSegment(painter, px[i], py[i], px[i + 1], py[i + 1], m[i], m[i + 1]);
            if (i % 256 == 0
                && !span.report(0.45f + 0.45f * float(i) / float(std::max<size_t>(n - 1, 1)))) {
                painter.restore();
                return false;
            }
        }
        painter.restore();
    }

    if (markers) {
        // The clip set for the curve ended with its restore(), so nothing here cuts a marker on
        // the plot's edge in half.
        painter.save();
        painter.setPen(seriesPen(color, 1.0));
        painter.setBrush(color);
        for (size_t k = 0; k < n; ++k) {
            if (inside[k])
                painter.drawEllipse(painterPoint(px[k], py[k]), 3.0, 3.0);
            if (k % 1024 == 0
                && !span.report(0.9f + 0.1f * float(k) / float(std::max<size_t>(n, 1)))) {
                painter.restore();
                return false;
            }
        }
        painter.restore();
    }
    return span.report(1.0f, true);
}

bool drawTrendLine(QPainter &painter, const ChartConfiguration &config, const QRect &plot,
                   const std::vector<float> &x, const std::vector<float> &y, const QColor &color)
{
    // One point does not determine a line, so at least two pairs with finite values are needed.
    if (x.size() != y.size() || x.empty() || ChartStatistics::countFinitePairs(x, y) <= 1)
        return true;
    // An empty range maps every point to one corner: no line to draw.
    if (!mappable(config))
        return true;
    // Fitted in data units and evaluated at the two ends of the X range. As the mapping to pixels
    // is linear, two points suffice: slope 2 and intercept 1 over [0, 10] run from (0, 1) to (10,
    // 21).
    const auto [slope, intercept] = fitLeastSquaresLine(x, y);
    const double xmin = activeXRange(config).min;
    const double xmax = activeXRange(config).max;
    const double atMin = slope * xmin + intercept;
    const double atMax = slope * xmax + intercept;
    if (!std::isfinite(slope) || !std::isfinite(intercept) || !std::isfinite(atMin)
        || !std::isfinite(atMax))
        return true;
    painter.save();
    // The line's ends may lie far above or below the Y range; the clip keeps it within the plot.
    painter.setClipRect(plot);
    painter.setPen(seriesPen(color, 2.0));
    painter.drawLine(dataToPixel(xmax, atMax, config, plot),
                     dataToPixel(xmin, atMin, config, plot));
    painter.restore();
    return true;
}

std::pair<double, double> fitLeastSquaresLine(const std::vector<float> &x,
                                              const std::vector<float> &y)
{
    double slope = 0;
    double intercept = 0;
    ChartStatistics::linearRegression(x, y, slope, intercept);
    return { slope, intercept };
}

// Pixel Y grows downwards, so the Y minimum lies at the plot's bottom. With left 50, width 200 and
// an X range of [0, 10], x = 2.5 gives 50 + 50 = 100. A NaN coordinate falls back to the corner on
// its own axis only.
QPoint dataToPixel(double x, double y, const ChartConfiguration &config, const QRect &plot)
{
    const ChartAxisRange &xr = activeXRange(config);
    const ChartAxisRange &yr = activeYRange(config);
    const QPoint corner(plot.left(), plot.bottom());
    // Written as a negated comparison so that a NaN length is caught along with empty and reversed
    // ranges.
    if (!(xr.max - xr.min > 0) || !(yr.max - yr.min > 0))
        return corner;
    const double px = plot.left() + std::round(plot.width() * (x - xr.min) / (xr.max - xr.min));
    const double py = plot.bottom() - std::round(plot.height() * (y - yr.min) / (yr.max - yr.min));
    return QPoint(std::isnan(px) ? corner.x() : ChartStatistics::clampedPixel(px),
                  std::isnan(py) ? corner.y() : ChartStatistics::clampedPixel(py));
}

bool drawDensityScatter(QPainter &painter, const ChartRenderRequest &request, const QRect &plot,
                        const std::vector<float> &series, const QColor &color, size_t first,
                        size_t end, const ProgressSpan &span)
{
    if (first >= end || plot.width() < 1 || plot.height() < 1)
        return true;
    // A zero span has no cell to put a point in; a series shorter than the X values has no
    // value for the points past its end.
    if (!mappable(request.config) || series.size() < end || request.xValues.size() < end)
        return span.report(1.0f, true);
    const ChartAxisRange &xr = activeXRange(request.config);
    const ChartAxisRange &yr = activeYRange(request.config);
    const double xSpan = xr.max - xr.min;
    const double ySpan = yr.max - yr.min;
    const int w = plot.width();
    const int h = plot.height();
    // One counter per pixel, stored row by row. Drawing then costs one dot per occupied pixel,
    // however many points share it.
    std::vector<quint32> grid(size_t(w) * size_t(h), 0);
    const size_t n = end - first;
    for (size_t j = first; j < end; ++j) {
        const double x = request.xValues[j];
        const double y = series[j];
        // Any comparison with NaN is false, so the negated form drops missing values as well as
        // points outside the ranges.
        if (!(xr.min <= x && x <= xr.max && yr.min <= y && y <= yr.max))
            continue;
        // Scaling by w - 1 keeps x = xr.max in the last column instead of one past it. Rows count
        // from the top: with h = 101, a point a quarter of the way up lands in row 75.
        const int column = int(std::trunc((x - xr.min) / xSpan * (w - 1)));
        const int row = int(std::trunc((h - 1) * (1 - (y - yr.min) / ySpan)));
        if (column >= 0 && column < w && row >= 0 && row < h)
            ++grid[size_t(row) * size_t(w) + size_t(column)];
        const size_t i = j - first;
        if (i % 4096 == 0 && !span.report(0.55f * float(i) / float(std::max<size_t>(n, 1))))
            return false;
    }

    quint32 maxCount = 0;
    qint64 occupied = 0;
    qint64 total = 0;
    for (int c = 0; c < w; ++c) {
        for (int r = 0; r < h; ++r) {
            const quint32 k = grid[size_t(r) * size_t(w) + size_t(c)];
            maxCount = std::max(maxCount, k);
            occupied += k > 0 ? 1 : 0;
            total += k;
        }
        if (c % 32 == 0 && !span.report(0.55f + 0.2f * float(c) / float(std::max(w, 1))))
            return false;
    }
    if (occupied == 0)
        return span.report(1.0f, true);

    // Compares points with occupied pixels: 1200 points on 1000 pixels give 1.2 and opacity by
    // count, 1050 give 1.05 and the colour's own opacity throughout.
    const bool crowded = double(total) / double(occupied) > 1.1;
    // Dots shrink as the points in the X range increase, by one pixel for each factor of ten: 1
    // point gives 10, 1000 give 7, a million give 4, and never less than 1.
    const int d = std::max(1, int(std::trunc(10 - std::log10(double(std::max<size_t>(n, 1))))));
    const int half = std::max(1, d / 2);
    // Takes over the painter's antialiasing, since the dots are painted on images of their own
    // where its hints do not apply.
    DotSprites dots(color, d, painter.testRenderHint(QPainter::Antialiasing));
    for (int c = 0; c < w; ++c) {
        for (int r = 0; r < h; ++r) {
            const quint32 k = grid[size_t(r) * size_t(w) + size_t(c)];
            if (k == 0)
                continue;
            const int alpha
                = crowded ? ChartPainters::densityAlpha(int(k), int(maxCount)) : color.alpha();
            if (alpha == 0)
                continue;
            // Shifted by half the diameter to centre the dot on its pixel: for d = 7 the image
            // starts 3 pixels to the left and above.
            painter.drawImage(QPoint(plot.left() + c - half, plot.top() + r - half),
                              dots.sprite(alpha));
        }
        if (c % 32 == 0 && !span.report(0.75f + 0.25f * float(c) / float(std::max(w, 1))))
            return false;
    }
    return span.report(1.0f, true);
}

} // namespace PlotRasteriser
