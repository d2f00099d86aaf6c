/*
 * Paints histogram bars from lower bin edges and per-series counts. The bins are cut to the
 * visible X range, their edges are mapped to pixels, each pixel span is shared out among the
 * visible series, and the counts set the bar heights. drawHistogram runs these steps in that
 * order; the other functions only compute and keep nothing between calls.
 */
#include "charts/chartpainters.h"
#include "charts/chartstatistics.h"
#include "core/utilities_numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ChartPainters {

namespace {

// Values outside the range land on the plot edge. With a range of 0 to 10, left at 60 and a width
// of 200, x = 2.5 gives 60 + 50 = 110. The range must not be empty, as its length is the divisor.
int histogramPixel(const PlotFrame &f, double x)
{
    const double e = std::clamp((x - f.xMin) / (f.xMax - f.xMin), 0.0, 1.0);
    return f.plotRect.left() + int(std::lround(f.plotRect.width() * e));
}

} // namespace

// Only lower edges are stored, so the width is the distance to the next edge, or to the previous
// one for the last bin: edges 0, 2, 5 give 2, 3, 3. The index must lie inside bins.
double histogramBinWidth(const std::vector<float> &bins, size_t i, double binWidth, double xMin,
                         double xMax)
{
    const size_t count = bins.size();
    if (count == 1)
        return binWidth > 0 ? binWidth : xMax - xMin;
    const double b = bins[i];
    // Edges closer than 1e-9 count as equal, so a repeated edge does not give a bin of no width.
    // In 0, 2, 2 the middle bin takes 2 from its left neighbour.
    if (i + 1 < count && std::abs(double(bins[i + 1]) - b) > 1e-9)
        return double(bins[i + 1]) - b;
    if (i > 0 && std::abs(b - double(bins[i - 1])) > 1e-9)
        return b - double(bins[i - 1]);
    return binWidth > 0 ? binWidth : (xMax - xMin) / double(count);
}

std::vector<HistogramBin> visibleHistogramBins(const std::vector<float> &bins, double binWidth,
                                               double xMin, double xMax)
{
    std::vector<HistogramBin> visible;
    for (size_t i = 0; i < bins.size(); ++i) {
        const double lower = bins[i];
        const double upper = lower + histogramBinWidth(bins, i, binWidth, xMin, xMax);
        // The negated form also skips a bin whose edge is NaN, since every comparison with NaN is
        // false.
        if (!(xMin < upper && lower < xMax))
            continue;
        // A bin from 2 to 5 in a view from 3 to 10 is drawn from 3 to 5, but keeps 2 as its lower
        // edge for the label.
        const double clipLow = std::max(xMin, lower);
        const double clipHigh = std::min(xMax, upper);
        if (clipLow < clipHigh)
            visible.push_back({ int(i), clipLow, clipHigh, lower, upper });
    }
    return visible;
}

// Thins the labels out from 20 bins on: 19 bins label every one, 35 bins every third.
int histogramLabelEvery(int visibleBins)
{
    const int every = visibleBins / 10;
    return every >= 2 ? every : 1;
}

// Splits the pixels from u to v into one bar per series, less a gap of about 5 percent. For 100 to
// 140 and two series the gap is 2, the group runs from 101 to 139, and each bar is 19 wide.
std::vector<BarSpan> histogramBarSpans(int u, int v, int seriesCount)
{
    std::vector<BarSpan> spans;
    if (seriesCount <= 0)
        return spans;
    if (v <= u)
        v = u + 1;
    const int gap
        = std::min(std::max(1, (v - u) / 2), std::max(1, int(std::lround((v - u) * 0.05))));
    const int left = u + gap / 2;
    const int right = v + gap / 2 - gap;
    const int groupWidth = std::max(1, left < right ? right - left : v - left);
    const double share = double(groupWidth) / seriesCount;
    // Each edge is rounded from a multiple of the share, so rounding errors do not add up and
    // neighbours meet. A group of 10 with three series gets widths 3, 4 and 3.
    for (int j = 0; j < seriesCount; ++j) {
        const int barLeft = j == 0 ? left : left + int(std::lround(j * share));
        const int barRight
            = j == seriesCount - 1 ? left + groupWidth : left + int(std::lround((j + 1) * share));
        spans.push_back({ barLeft, std::max(1, barRight - barLeft) });
    }
    return spans;
}

// A cumulative value sums from the first bin, including bins left of the view, so zooming does not
// change it. Counts 3, 5, 2 give 8 for the middle bin. The sum is kept in 64 bits and clamped to
// the int range.
int histogramValue(const std::vector<int> &frequencies, size_t bin, bool cumulative)
{
    if (bin >= frequencies.size())
        return 0;
    if (!cumulative)
        return frequencies[bin];
    qint64 sum = 0;
    for (size_t i = 0; i <= bin; ++i)
        sum += frequencies[i];
    return int(std::clamp<qint64>(sum, INT_MIN, INT_MAX));
}

void drawHistogram(QPainter *painter, const PlotFrame &frame, const std::vector<float> &bins,
                   const std::vector<std::vector<int>> &frequencies,
                   const std::vector<QColor> &colors, const std::vector<int> &hidden,
                   double binWidth, bool cumulative)
{
    if (bins.empty() || frequencies.empty() || colors.empty() || !frame.hasMappableRanges())
        return;
    // Original series numbers are kept, so a series does not change colour when another one is
    // hidden.
    std::vector<size_t> series;
    for (size_t s = 0; s < frequencies.size(); ++s)
        if (!ChartStatistics::isHiddenSeries(hidden, int(s))
            && frequencies[s].size() == bins.size())
            series.push_back(s);
    if (series.empty())
        return;
    const std::vector<HistogramBin> visible
        = visibleHistogramBins(bins, binWidth, frame.xMin, frame.xMax);
    if (visible.empty())
        return;
    painter->save();
    QFont font = painter->font();
    font.setPointSize(9);
    painter->setFont(font);
    const QFontMetrics fm = painter->fontMetrics();
    const int labelEvery = histogramLabelEvery(int(visible.size()));
    const QRect &plot = frame.plotRect;
    for (size_t k = 0; k < visible.size(); ++k) {
        const HistogramBin &b = visible[k];
        const int u = histogramPixel(frame, b.clipLow);
        int v = histogramPixel(frame, b.clipHigh);
        // histogramBarSpans widens its own copies in the same way; the label below needs the
        // widened v for its centre.
        if (v <= u)
            v = u + 1;
        const std::vector<BarSpan> spans = histogramBarSpans(u, v, int(series.size()));
        painter->setPen(Qt::NoPen);
        for (size_t j = 0; j < series.size(); ++j) {
            const double value = histogramValue(frequencies[series[j]], size_t(b.bin), cumulative);
            // A value below yMin gives no bar, and one above yMax is cut to the full plot height.
            const double fraction = std::clamp(
                (std::max(frame.yMin, value) - frame.yMin) / (frame.yMax - frame.yMin), 0.0, 1.0);
            const int height = int(std::lround(plot.height() * fraction));
            if (height < 1)
                continue;
            painter->setBrush(colors[series[j] % colors.size()]);
            painter->drawRect(spans[j].left, plot.bottom() - 2 - height, spans[j].width, height);
        }
        // k counts visible bins, so the first bin in view is labelled wherever the view starts.
        if (k % size_t(labelEvery) == 0) {
            const QString text = Utilities::doubleToLocaleString(b.lower, true, frame.decimalChar,
                                                                 frame.groupChar);
            painter->setPen(frame.textColor);
            painter->drawText((u + v) / 2 - fm.horizontalAdvance(text) / 2,
                              plot.bottom() + fm.height() + 5, text);
        }
    }
    painter->restore();
}

} // namespace ChartPainters
