/*
 * Turns category values into bar rectangles and paints them with their labels. drawBarChart
 * divides the plot into equal slots, one for each category, and asks barRects for the bars around
 * each slot's centre. barRects measures from the pixel where 0 stands, or from the bar below in a
 * stack, and cuts the result to the plot. Each rectangle carries its series index, which picks the
 * colour.
 */
#include "charts/chartpainters.h"
#include "charts/chartstatistics.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ChartPainters {

namespace {

// The limit is in screen pixels and an export scales it: 60 at a barScale of 2.5 becomes 150.
int barWidthLimit(const PlotFrame &frame, int screenLimit)
{
    return frame.exporting ? int(std::lround(screenLimit * frame.barScale)) : screenLimit;
}

// A vertical span [top, top + length) cut to the plot, above the 2-pixel inset at its bottom.
bool clipSpan(const QRect &plot, int &top, int &length)
{
    const int floor = plot.bottom() - 2;
    // With the plot from 10 to 209, a span at 0 of length 50 becomes 40 pixels from 10. A span
    // wholly outside ends with a length of 0 or less and is refused.
    if (top < plot.top()) {
        length -= plot.top() - top;
        top = plot.top();
    }
    if (top + length > floor)
        length = floor - top;
    return length > 0;
}

} // namespace

std::vector<BarRect> barRects(const PlotFrame &frame, int cx, int groupWidth,
                              const std::vector<std::vector<float>> &values, size_t category,
                              const std::vector<int> &hidden, bool stacked)
{
    std::vector<BarRect> bars;
    const QRect &plot = frame.plotRect;
    const double range = frame.yMax - frame.yMin;
    if (!frame.hasMappableRanges())
        return bars;
    const int n = int(values.size());
    // Where 0 stands: the bars grow from there, in data units, so that their ends meet the
    // axis values whatever the Y range starts at. With the range starting at 0 or below this
    // is the zero line inside the plot; above 0 it lies below the plot and the clip cuts it.
    const int zeroBase = plot.bottom() - 2
        - ChartStatistics::clampedPixel(std::trunc(plot.height() * (-frame.yMin) / range));
    if (stacked) {
        const int w = std::max(1, std::min(barWidthLimit(frame, 80), groupWidth));
        const int x = cx - w / 2;
        int base = zeroBase;
        for (int i = 0; i < n; ++i) {
            if (ChartStatistics::isHiddenSeries(hidden, i) || category >= values[size_t(i)].size())
                continue;
            const double v = values[size_t(i)][category];
            // Written this way round so that NaN is skipped together with zero and negative
            // values, none of which add to a stack.
            if (!(v > 0))
                continue;
            const int h
                = ChartStatistics::clampedPixel(std::trunc(std::round(plot.height() * v / range)));
            if (h <= 0)
                continue;
            int top = base - h;
            // The base moves by the uncut height, so a bar that is clipped away still lifts the
            // ones above it.
            base = top;
            int length = h;
            if (clipSpan(plot, top, length))
                bars.push_back({ i, QRect(x, top, w, length) });
        }
        return bars;
    }
    // Bars stand one pixel apart: 3 in a group of 90 get 88 / 3 = 29 each and fill 89. Hidden
    // series count in n, so their place stays empty and the others do not move.
    const int perBar = n > 1 ? (groupWidth - n + 1) / n : groupWidth / std::max(n, 1);
    const int w = std::max(1, std::min(barWidthLimit(frame, 60), perBar));
    const int x0 = cx - (n * (w + 1) - 1) / 2;
    for (int i = 0; i < n; ++i) {
        if (ChartStatistics::isHiddenSeries(hidden, i) || category >= values[size_t(i)].size())
            continue;
        const double v = values[size_t(i)][category];
        if (!std::isfinite(v))
            continue;
        // With a plot 200 high, its bottom at 209 and a Y range of 50 to 150, zeroBase is 307. A
        // value of 100 is then 200 long from 107, and the clip leaves 100 pixels, half the plot.
        int length = ChartStatistics::clampedPixel(std::trunc(plot.height() * std::abs(v) / range));
        int top = v >= 0 ? zeroBase - length : zeroBase;
        if (clipSpan(plot, top, length))
            bars.push_back({ i, QRect(x0 + i * (w + 1), top, w, length) });
    }
    return bars;
}

void drawBarChart(QPainter *painter, const PlotFrame &frame, const QStringList &categories,
                  const std::vector<std::vector<float>> &values, const std::vector<QColor> &colors,
                  const std::vector<int> &hidden, bool stacked)
{
    const qsizetype c = categories.size();
    if (c == 0 || values.empty() || colors.empty() || !frame.hasMappableRanges())
        return;
    const QRect &plot = frame.plotRect;
    const int slot = plot.width() / int(c);
    // With more categories than pixels slot is 0 and groupWidth is -2; barRects still gives each
    // bar a width of 1.
    const int gap = std::max(slot / 10, 2);
    const int groupWidth = slot - gap;
    painter->save();
    QFont font = painter->font();
    font.setPointSize(9);
    painter->setFont(font);
    const QFontMetrics fm(font);
    for (qsizetype k = 0; k < c; ++k) {
        const int cx = plot.left() + int(k) * slot + slot / 2;
        painter->setPen(Qt::NoPen);
        for (const BarRect &bar :
             barRects(frame, cx, groupWidth, values, size_t(k), hidden, stacked)) {
            painter->setBrush(colors[size_t(bar.series) % colors.size()]);
            painter->drawRect(bar.rect);
        }
        painter->setPen(frame.textColor);
        painter->drawText(cx - fm.horizontalAdvance(categories[k]) / 2,
                          plot.bottom() + fm.height() + 5, categories[k]);
    }
    painter->restore();
}

} // namespace ChartPainters
