/*
 * Draws scatter series by counting the points that fall on each plot pixel and stamping one dot
 * per occupied pixel, so the number of dots is bound by the plot's area and not by the data.
 * drawScatterChart cuts the data to the visible x range and walks the series; drawScatterSeries
 * bins one, chooses dot size and opacity and marks the points near the cursor. Binning and
 * highlighting share scatterCell and therefore place a point alike. The x values must be in
 * ascending order, since the cut uses binary searches.
 */
#include "charts/chartpainters.h"
#include "charts/chartstatistics.h"
#include "charts/dotsprites.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

// The guard for the divisions in scatterCell: both ranges must have a finite, positive length.
bool PlotFrame::hasMappableRanges() const
{
    return plotRect.width() > 0 && plotRect.height() > 0
        && ChartStatistics::isMappableRange(xMin, xMax)
        && ChartStatistics::isMappableRange(yMin, yMax);
}

ChartAxisRange PlotFrame::xRange() const
{
    ChartAxisRange r;
    r.min = xMin;
    r.max = xMax;
    return r;
}

ChartAxisRange PlotFrame::yRange() const
{
    ChartAxisRange r;
    r.min = yMin;
    r.max = yMax;
    return r;
}

namespace ChartPainters {

namespace {

// The plot cell of a point inside both ranges; false for any other point (NaN included).
bool scatterCell(const PlotFrame &f, float xv, float yv, int &column, int &row)
{
    const double x = xv;
    const double y = yv;
    // Written as a negated conjunction because comparisons with NaN are false; testing for x <
    // xMin or x > xMax would let NaN through to the integer conversion.
    if (!(f.xMin <= x && x <= f.xMax && f.yMin <= y && y <= f.yMax))
        return false;
    const int w = f.plotRect.width();
    const int h = f.plotRect.height();
    // Both quotients lie in [0, 1] here, so the conversions stay in range.
    column = int((w - 1) * (x - f.xMin) / (f.xMax - f.xMin));
    // Rows count downwards, so the value is flipped: yMax lands in row 0 and yMin in row h - 1.
    // The factor h - 1, like w - 1 above, keeps the range's far end inside the last cell: with w =
    // 101 and a range of 0 to 10, x = 2.5 gives column 25 and x = 10 gives column 100.
    row = int((h - 1) * (1 - (y - f.yMin) / (f.yMax - f.yMin)));
    return column >= 0 && column < w && row >= 0 && row < h;
}

} // namespace

double regressionPenWidth(const PlotFrame &frame)
{
    return frame.exporting ? std::max(1.0, 2 * frame.heightScale) : 2.0;
}

// Yields the half-open slice [lower, upper) of values within min and max, both ends included. For
// 1, 2, 2, 3 with min = max = 2 it is [1, 3); with nothing in range lower equals upper.
void visibleSlice(const std::vector<float> &xValues, double min, double max, size_t &lower,
                  size_t &upper)
{
    lower = size_t(std::lower_bound(xValues.begin(), xValues.end(), min,
                                    [](float v, double m) { return double(v) < m; })
                   - xValues.begin());
    upper = size_t(std::upper_bound(xValues.begin(), xValues.end(), max,
                                    [](double m, float v) { return m < double(v); })
                   - xValues.begin());
}

ScatterRaster binScatterSeries(const PlotFrame &frame, const float *x, const float *y, size_t n)
{
    ScatterRaster raster;
    if (!frame.hasMappableRanges())
        return raster;
    raster.width = frame.plotRect.width();
    raster.height = frame.plotRect.height();
    // One counter per pixel, row by row, so a cell's index is row * width + column.
    raster.counts.assign(size_t(raster.width) * size_t(raster.height), 0);
    for (size_t j = 0; j < n; ++j) {
        int column = 0;
        int row = 0;
        if (scatterCell(frame, x[j], y[j], column, row))
            ++raster.counts[size_t(row) * size_t(raster.width) + size_t(column)];
    }
    // A second pass over the cells finds the peak, which densityAlpha needs before the first dot
    // can be drawn.
    for (const int k : raster.counts) {
        if (k <= 0)
            continue;
        ++raster.occupied;
        raster.total += k;
        raster.peak = std::max(raster.peak, k);
    }
    return raster;
}

// Dots shrink by one pixel for each tenfold number of points: 50 points give int(8.3) = 8, 20000
// give int(5.7) = 5. An export with heightScale 4 doubles the latter to 10. Raising n to 1 avoids
// the logarithm of 0, and the result is at least 1.
int scatterDotSize(size_t n, const PlotFrame &frame)
{
    const double scale = frame.exporting ? frame.heightScale * 0.5 : 1.0;
    const int base = std::max(1, int(10 - std::log10(double(std::max<size_t>(n, 1)))));
    return std::max(1, int(base * scale));
}

// Opacity in proportion to the fullest cell: 2 points against a peak of 8 give 63.75, rounded to
// 64. A peak of 0 returns opaque instead of dividing by it.
int densityAlpha(int count, int peak)
{
    if (peak <= 0)
        return 255;
    return std::clamp(int(std::lround(double(count) * 255 / peak)), 0, 255);
}

// Finds up to three points nearest to the cursor within a square of 15 pixels to each side, ranked
// by dx + dy. The cells returned are relative to the plot's corner, while the cursor is in the
// painter's coordinates.
std::vector<QPoint> scatterHighlights(const PlotFrame &frame, const float *x, const float *y,
                                      size_t n, const QPoint &cursor)
{
    struct Candidate
    {
        int distance;
        QPoint cell;
    };
    std::vector<Candidate> candidates;
    if (!frame.hasMappableRanges())
        return {};
    for (size_t j = 0; j < n; ++j) {
        int column = 0;
        int row = 0;
        if (!scatterCell(frame, x[j], y[j], column, row))
            continue;
        const int dx = std::abs(frame.plotRect.left() + column - cursor.x());
        const int dy = std::abs(frame.plotRect.top() + row - cursor.y());
        if (dx <= 15 && dy <= 15)
            candidates.push_back({ dx + dy, QPoint(column, row) });
    }
    const size_t kept = std::min<size_t>(3, candidates.size());
    // Orders the first few and leaves the rest unsorted, which is cheaper than a full sort when
    // many points crowd around the cursor.
    std::partial_sort(
        candidates.begin(), candidates.begin() + std::ptrdiff_t(kept), candidates.end(),
        [](const Candidate &a, const Candidate &b) { return a.distance < b.distance; });
    std::vector<QPoint> cells;
    for (size_t i = 0; i < kept; ++i)
        cells.push_back(candidates[i].cell);
    return cells;
}

void drawScatterSeries(QPainter *painter, const PlotFrame &frame, const float *x, const float *y,
                       size_t n, const QColor &color, const ScatterInspection &inspection)
{
    if (n == 0)
        return;
    // Points outside the ranges are already gone here, so a series without a visible point ends
    // before the painter is touched.
    const ScatterRaster raster = binScatterSeries(frame, x, y, n);
    if (raster.occupied == 0)
        return;
    const bool density = raster.density();
    const int dot = scatterDotSize(n, frame);
    const int half = std::max(1, dot / 2);
    const QRect &plot = frame.plotRect;
    painter->save();
    painter->setPen(Qt::NoPen);
    QColor fill = color;
    fill.setAlpha(255);
    painter->setBrush(fill);
    DotSprites sprites(color, dot, painter->testRenderHint(QPainter::Antialiasing));
    for (int column = 0; column < raster.width; ++column) {
        for (int row = 0; row < raster.height; ++row) {
            const int k = raster.counts[size_t(row) * size_t(raster.width) + size_t(column)];
            if (k <= 0)
                continue;
            const int alpha = density ? densityAlpha(k, raster.peak) : 255;
            // Shifted by half a dot so that the sprite is centred on its cell.
            painter->drawImage(QPoint(plot.left() + column - half, plot.top() + row - half),
                               sprites.sprite(alpha));
        }
    }
    // Highlights are left out in density mode. The circles have a radius of dot, about twice the
    // size of a normal one.
    if (inspection.inspecting && !density) {
        fill.setAlpha(255);
        painter->setBrush(fill);
        for (const QPoint &cell : scatterHighlights(frame, x, y, n, inspection.position)) {
            const QPoint p = plot.topLeft() + cell;
            painter->drawEllipse(QRect(p.x() - dot, p.y() - dot, 2 * dot, 2 * dot));
        }
    }
    painter->restore();
}

void drawScatterChart(QPainter *painter, const PlotFrame &frame, const std::vector<float> &xValues,
                      const std::vector<std::vector<float>> &seriesValues,
                      const std::vector<QColor> &colors, const std::vector<int> &hidden,
                      bool regressionLine, const ScatterInspection &inspection)
{
    // The test for empty colours also protects the modulo below from a division by zero.
    if (!frame.hasMappableRanges() || colors.empty())
        return;
    size_t lower = 0;
    size_t upper = 0;
    visibleSlice(xValues, frame.xMin, frame.xMax, lower, upper);
    if (lower >= upper)
        return;
    const std::vector<float> xSlice(xValues.begin() + std::ptrdiff_t(lower),
                                    xValues.begin() + std::ptrdiff_t(upper));
    // Runs backwards so that the first series is painted last and lies on top.
    for (size_t i = seriesValues.size(); i-- > 0;) {
        if (ChartStatistics::isHiddenSeries(hidden, int(i))
            || seriesValues[i].size() != xValues.size())
            continue;
        // The colour follows the series' own index, so hiding one does not recolour the others;
        // with 4 colours, series 5 takes colour 1.
        const QColor &color = colors[i % colors.size()];
        // The offset lines y up with xSlice, which relies on the size check above.
        const float *y = seriesValues[i].data() + lower;
        drawScatterSeries(painter, frame, xSlice.data(), y, xSlice.size(), color, inspection);
        if (regressionLine) {
            // The line is fitted to the visible slice alone, so it changes as the x range does.
            const std::vector<float> ySlice(y, y + xSlice.size());
            ChartStatistics::drawRegressionLine(painter, xSlice, ySlice, color, frame.plotRect,
                                                frame.xRange(), frame.yRange(),
                                                regressionPenWidth(frame));
        }
    }
}

} // namespace ChartPainters
