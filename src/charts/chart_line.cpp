/*
 * Draws line charts from shared X values and one Y vector per series. drawLineChart clips each
 * visible series to the X range with clipLineToXRange, then passes the result to a smooth curve
 * painter or, for crowded plots, to one that summarises each pixel column. ClippedLine carries
 * parallel X, Y and data-point arrays, and the last of these separates real samples from points
 * interpolated at the range edges, so that only samples get markers. Both painters expect mappable
 * frame ranges and return without drawing otherwise.
 */
#include "charts/chartpainters.h"
#include "charts/chartstatistics.h"

#include <QLineF>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace ChartPainters {

namespace {

bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// The only place that grows a ClippedLine, so its three arrays keep equal lengths.
void appendPoint(ClippedLine &line, double x, double y, bool dataPoint)
{
    if (!finite(x, y))
        return;
    const float fx = float(x);
    const float fy = float(y);
    // A finite double can still exceed the float range, so the converted values are checked again.
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return;
    // Consecutive segments share an endpoint, which is offered twice and stored once. If either
    // copy is a real sample the stored point counts as one, so a sample lying exactly on a clip
    // edge keeps its marker.
    if (!line.x.empty() && std::abs(double(fx) - double(line.x.back())) <= 1e-12
        && std::abs(double(fy) - double(line.y.back())) <= 1e-12) {
        if (dataPoint)
            line.isDataPoint.back() = true;
        return;
    }
    line.x.push_back(fx);
    line.y.push_back(fy);
    line.isDataPoint.push_back(dataPoint);
}

// Maps data to pixels with Y inverted, as pixel Y grows downwards. With left 100, width 400 and an
// X range of 0 to 10, x = 2.5 lands at 200. The ranges must not be empty, since both are divisors.
QPointF linePixel(const PlotFrame &f, double x, double y)
{
    const QRect &r = f.plotRect;
    return QPointF(ChartStatistics::clampPixelCoordinate(
                       r.left() + r.width() * (x - f.xMin) / (f.xMax - f.xMin)),
                   ChartStatistics::clampPixelCoordinate(
                       r.bottom() - (y - f.yMin) / (f.yMax - f.yMin) * r.height()));
}

// A marker needs a point inside both ranges that is a real sample. When isDataPoint does not match
// the length of x, every point counts as a sample.
bool getsMarker(const ClippedLine &line, const PlotFrame &f, size_t i)
{
    const double x = line.x[i];
    const double y = line.y[i];
    return f.xMin <= x && x <= f.xMax && f.yMin <= y && y <= f.yMax
        && (line.isDataPoint.size() != line.x.size() || line.isDataPoint[i]);
}

} // namespace

// Clips in X only; Y values outside the view remain, and the painters deal with them by clamping
// and a clip rectangle. Mismatched lengths or an empty range give an empty line.
ClippedLine clipLineToXRange(const std::vector<float> &x, const std::vector<float> &y, double xMin,
                             double xMax)
{
    ClippedLine line;
    // Written as a negated comparison so that NaN limits are rejected too.
    if (x.empty() || x.size() != y.size() || !(xMin < xMax))
        return line;
    const auto inRange = [&](double v) { return xMin <= v && v <= xMax; };
    if (x.size() == 1) {
        if (finite(x[0], y[0]) && inRange(x[0]))
            appendPoint(line, x[0], y[0], true);
        return line;
    }
    for (size_t i = 0; i + 1 < x.size(); ++i) {
        const double x0 = x[i];
        const double y0 = y[i];
        const double x1 = x[i + 1];
        const double y1 = y[i + 1];
        if (!finite(x0, y0) || !finite(x1, y1))
            continue;
        // A vertical step has no usable slope in X, and the divisions below would blow up, so it
        // is kept or dropped whole.
        if (std::abs(x1 - x0) <= 1e-12) {
            if (inRange(x0)) {
                appendPoint(line, x0, y0, true);
                appendPoint(line, x1, y1, true);
            }
            continue;
        }
        // t runs from 0 at the first point to 1 at the second. For x from 0 to 10 and a range of
        // 2.5 to 20, t0 is 0.25 and t1 is 2, so the kept part runs from 0.25 to 1.
        double t0 = (xMin - x0) / (x1 - x0);
        double t1 = (xMax - x0) / (x1 - x0);
        // When X decreases, the upper limit is met first. From 10 to 0 with a range of 2 to 5, the
        // values are 0.8 and 0.5 and must trade places.
        if (t0 > t1)
            std::swap(t0, t1);
        const double enter = std::max(t0, 0.0);
        const double leave = std::min(t1, 1.0);
        if (enter > 1 || leave < 0 || enter > leave) {
            if (inRange(x0))
                appendPoint(line, x0, y0, true);
            if (inRange(x1))
                appendPoint(line, x1, y1, true);
            continue;
        }
        // enter is exactly 0 when the segment starts inside the range, so the point is the sample
        // itself; otherwise it is an interpolated edge point without a marker.
        appendPoint(line, x0 + enter * (x1 - x0), y0 + enter * (y1 - y0), enter == 0);
        if (leave < 1)
            appendPoint(line, x0 + leave * (x1 - x0), y0 + leave * (y1 - y0), false);
        else
            appendPoint(line, x1, y1, true);
    }
    return line;
}

// Dense mode starts when there is more than one point per ten pixels of plot area. A 400 by 200
// plot switches at 8001 points. The 64-bit product avoids overflow.
bool lineUsesDenseMode(const QRect &plotRect, size_t inView)
{
    const qint64 area = qint64(plotRect.height()) * plotRect.width();
    return inView >= 2 && area / 10 < qint64(inView);
}

// Returns the index of the marker nearest to cursorX, which is in data units, or -1 if there are
// no markers or the cursor lies outside their X span. For markers at 1, 4 and 8, a cursor at 5
// picks the second and a cursor at 9 picks none. On a tie the earlier point wins.
int enlargedMarker(const ClippedLine &line, const PlotFrame &frame, double cursorX)
{
    int best = -1;
    double low = 0;
    double high = 0;
    for (size_t i = 0; i < line.x.size(); ++i) {
        if (!getsMarker(line, frame, i))
            continue;
        const double x = line.x[i];
        if (best < 0) {
            low = high = x;
            best = int(i);
            continue;
        }
        low = std::min(low, x);
        high = std::max(high, x);
        if (std::abs(x - cursorX) < std::abs(double(line.x[size_t(best)]) - cursorX))
            best = int(i);
    }
    if (best < 0 || cursorX < low || cursorX > high)
        return -1;
    return best;
}

// Draws a monotone cubic curve through the points in pixel space, then the markers on top. A
// single point gets no curve but can still get a marker.
void drawLineSeries(QPainter *painter, const PlotFrame &frame, const ClippedLine &line,
                    const QColor &color, bool markers, const LineInspection &inspection)
{
    const size_t n = line.x.size();
    if (n == 0 || n != line.y.size() || !frame.hasMappableRanges())
        return;
    std::vector<QPointF> p(n);
    for (size_t i = 0; i < n; ++i)
        p[i] = linePixel(frame, line.x[i], line.y[i]);

    painter->save();
    if (n >= 2) {
        // A secant exists only over an interval of positive width; an interval whose two
        // points share a pixel column is drawn as a straight stroke, and its neighbours get a
        // flat tangent there, which keeps the curve monotone.
        std::vector<double> h(n - 1);
        std::vector<double> delta(n - 1);
        for (size_t k = 0; k + 1 < n; ++k) {
            h[k] = p[k + 1].x() - p[k].x();
            delta[k] = h[k] != 0 ? (p[k + 1].y() - p[k].y()) / h[k] : std::nan("");
            if (!std::isfinite(delta[k]))
                delta[k] = std::nan("");
        }
        std::vector<double> m(n, 0.0);
        if (n == 2) {
            // Equal tangents at both ends make a two-point curve a straight line.
            m[0] = m[1] = std::isfinite(delta[0]) ? delta[0] : 0;
        } else {
            m[0] = std::isfinite(delta[0]) ? delta[0] : 0;
            m[n - 1] = std::isfinite(delta[n - 2]) ? delta[n - 2] : 0;
            for (size_t k = 1; k + 1 < n; ++k) {
                const double a = delta[k - 1];
                const double b = delta[k];
                // A sign change or a flat neighbour means a local extremum or plateau. A zero
                // tangent there keeps the curve from overshooting the samples.
                if (!std::isfinite(a) || !std::isfinite(b) || a * b <= 0) {
                    m[k] = 0;
                    continue;
                }
                // Weighted harmonic mean of the neighbouring secants, which leans towards the
                // flatter one. With equal widths and slopes 1 and 3 it gives 1.5, not 2.
                const double value = (3 * h[k - 1] + 3 * h[k])
                    / ((2 * h[k - 1] + h[k]) / b + (2 * h[k] + h[k - 1]) / a);
                m[k] = std::isfinite(value) ? value : 0;
            }
        }
        painter->setPen(QPen(color, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->setClipRect(frame.plotRect, Qt::ReplaceClip);
        // All segments go to the painter in one call, which spares it a state check per
        // segment; each is still stroked on its own, as separate lines are.
        std::vector<QLineF> segments;
        // Room for the usual ten steps per interval; wide intervals need more and let the vector
        // grow.
        segments.reserve(n * 11);
        for (size_t k = 0; k + 1 < n; ++k) {
            const QPointF a = p[k];
            const QPointF b = p[k + 1];
            const double dx = b.x() - a.x();
            if (!std::isfinite(delta[k])) {
                segments.emplace_back(a, b);
                continue;
            }
            // The pixel X of a clipped point lies inside the plot, so this count is bounded.
            const int steps = std::max(10, int(std::min(std::abs(dx), 1e6) * 0.5));
            QPointF previous = a;
            for (int i = 1; i <= steps; ++i) {
                const double t = double(i) / steps;
                const double t2 = t * t;
                const double t3 = t2 * t;
                const double h00 = 2 * t3 - 3 * t2 + 1;
                const double h10 = t3 - 2 * t2 + t;
                const double h01 = 3 * t2 - 2 * t3;
                const double h11 = t3 - t2;
                // Using dx as the X tangent at both ends reduces the X formula to a.x() + t * dx,
                // so X advances evenly and only Y is curved.
                const QPointF next(
                    h00 * a.x() + h10 * dx + h01 * b.x() + h11 * dx,
                    ChartStatistics::clampPixelCoordinate(h00 * a.y() + h10 * dx * m[k]
                                                          + h01 * b.y() + h11 * dx * m[k + 1]));
                segments.emplace_back(previous, next);
                previous = next;
            }
        }
        painter->drawLines(segments.data(), int(segments.size()));
        // Clipping ends before the markers, so one on the plot border is drawn whole.
        painter->setClipping(false);
    }
    if (markers) {
        const int enlarged
            = inspection.inspecting ? enlargedMarker(line, frame, inspection.cursorX) : -1;
        painter->setPen(QPen(color, 1.0));
        painter->setBrush(color);
        for (size_t i = 0; i < n; ++i) {
            if (!getsMarker(line, frame, i))
                continue;
            const double r = int(i) == enlarged ? 6 : 3;
            painter->drawEllipse(p[i], r, r);
        }
    }
    painter->restore();
}

// Reduces the line to one summary per pixel column, so the number of strokes is at most two per
// column however many points there are. No markers are drawn here.
void drawDenseLineSeries(QPainter *painter, const PlotFrame &frame, const ClippedLine &line,
                         const QColor &color)
{
    const size_t n = line.x.size();
    if (n == 0 || n != line.y.size() || !frame.hasMappableRanges())
        return;
    // The extremes are named as seen on screen, so lowest holds the largest pixel Y. Pixel values
    // 50, 80 and 30 give lowest 80, highest 30, first 50 and last 30.
    struct Column
    {
        bool hasData = false;
        double lowest = 0;
        double highest = 0;
        double first = 0;
        double last = 0;
    };
    const QRect &r = frame.plotRect;
    const int w = r.width();
    std::vector<Column> columns(static_cast<size_t>(w));
    for (size_t i = 0; i < n; ++i) {
        const double x = line.x[i];
        const double y = line.y[i];
        if (!finite(x, y))
            continue;
        const double e = (x - frame.xMin) / (frame.xMax - frame.xMin);
        if (e < 0 || e > 1)
            continue;
        // Uses w - 1 so that the range's right end falls in the last column: at width 400 the
        // columns run from 0 to 399.
        const int column = std::clamp(int(std::lround((w - 1) * e)), 0, w - 1);
        const double py = r.bottom() - r.height() * (y - frame.yMin) / (frame.yMax - frame.yMin);
        if (!std::isfinite(py))
            continue;
        const double clamped = ChartStatistics::clampPixelCoordinate(py);
        Column &c = columns[size_t(column)];
        // The first value seeds all four fields; otherwise the zero defaults would distort the
        // extremes.
        if (!c.hasData) {
            c = { true, clamped, clamped, clamped, clamped };
        } else {
            c.lowest = std::max(c.lowest, clamped);
            c.highest = std::min(c.highest, clamped);
            c.last = clamped;
        }
    }
    painter->save();
    painter->setClipRect(r, Qt::ReplaceClip);
    painter->setPen(QPen(color, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    int previous = -1;
    for (int column = 0; column < w; ++column) {
        const Column &c = columns[size_t(column)];
        if (!c.hasData)
            continue;
        const double x = r.left() + column;
        // Joins the last value of the previous filled column to the first of this one, bridging
        // empty columns. This relies on the points arriving in line order.
        if (previous >= 0)
            painter->drawLine(QPointF(r.left() + previous, columns[size_t(previous)].last),
                              QPointF(x, c.first));
        painter->drawLine(QPointF(x, c.lowest), QPointF(x, c.highest));
        previous = column;
    }
    painter->restore();
}

// The dense or smooth choice is made once from the shared X values, so all series in a chart are
// drawn the same way.
void drawLineChart(QPainter *painter, const PlotFrame &frame, const std::vector<float> &xValues,
                   const std::vector<std::vector<float>> &seriesValues,
                   const std::vector<QColor> &colors, const std::vector<int> &hidden,
                   bool regressionLine, bool markers, const LineInspection &inspection)
{
    // An empty palette would make the colour index below a modulo by zero.
    if (!frame.hasMappableRanges() || colors.empty())
        return;
    size_t lower = 0;
    size_t upper = 0;
    visibleSlice(xValues, frame.xMin, frame.xMax, lower, upper);
    const size_t inView = upper > lower ? upper - lower : 0;
    const bool dense = lineUsesDenseMode(frame.plotRect, inView);
    const std::vector<float> xSlice(xValues.begin() + std::ptrdiff_t(lower),
                                    xValues.begin() + std::ptrdiff_t(lower + inView));
    // Runs backwards so that the first series is painted last and ends up on top.
    for (size_t i = seriesValues.size(); i-- > 0;) {
        if (ChartStatistics::isHiddenSeries(hidden, int(i))
            || seriesValues[i].size() != xValues.size())
            continue;
        // Clips the full series rather than the slice in view, because segments that cross the
        // range edges need their neighbours outside it.
        const ClippedLine line = clipLineToXRange(xValues, seriesValues[i], frame.xMin, frame.xMax);
        if (line.x.size() < 2)
            continue;
        const QColor &color = colors[i % colors.size()];
        if (dense)
            drawDenseLineSeries(painter, frame, line, color);
        else
            drawLineSeries(painter, frame, line, color, markers, inspection);
        // The regression gets just the samples in view, so zooming can change it, while the legend
        // statistics cover the whole series.
        if (regressionLine && xSlice.size() >= 2) {
            const std::vector<float> ySlice(seriesValues[i].begin() + std::ptrdiff_t(lower),
                                            seriesValues[i].begin()
                                                + std::ptrdiff_t(lower + inView));
            ChartStatistics::drawRegressionLine(painter, xSlice, ySlice, color, frame.plotRect,
                                                frame.xRange(), frame.yRange(),
                                                regressionPenWidth(frame));
        }
    }
}

} // namespace ChartPainters
