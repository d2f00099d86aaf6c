/*
 * Builds and paints the small box that describes what lies under the inspected position.
 * drawHoverReadout picks one text function by chart type; that function returns a header and
 * appends rows to items, and the box is then measured, placed and painted. A row with an invalid
 * colour is plain text without a swatch, and an empty header with no rows means no box. Except for
 * pies, positions are converted through plotRect, so it has to match the plot on screen.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/charthover.h"
#include "charts/chartstatistics.h"
#include "core/utilities_numbers.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

using ChartAxes::xAxis;
using ChartAxes::yAxis;

namespace ChartHover {

// The box goes 8 pixels right of the cursor and flips to the left when it would not fit. With the
// cursor at 380, a box of 100 and a widget of 450, the right edge would be 488, so x becomes 272.
// Vertically it is centred on the cursor and pushed back inside the widget.
QRect placeHoverBox(const QPoint &cursor, const QSize &box, const QSize &widget)
{
    int x = cursor.x() + 8;
    if (widget.width() < cursor.x() + box.width() + 8)
        x = cursor.x() - box.width() - 8;
    int y = std::max(0, cursor.y() - box.height() / 2);
    if (y + box.height() > widget.height())
        y = widget.height() - box.height();
    return QRect(x, y, box.width(), box.height());
}

} // namespace ChartHover

namespace {

// Colours repeat when there are more series than colours. The empty check also keeps the modulo
// from dividing by zero.
QColor seriesColor(const std::vector<QColor> &colors, size_t index, const QColor &fallback)
{
    return colors.empty() ? fallback : colors[index % colors.size()];
}

} // namespace

// Lists up to three of the nearest points of each visible series. The message is returned as
// header only when no series had a point close enough; otherwise the header is empty and the rows
// speak for themselves.
QString Chart::scatterHoverText(const QPoint &pos, std::vector<HoverItem> &items) const
{
    const QString none = tr("No nearby points.");
    if (xValues.empty() || seriesValues.empty())
        return none;
    const ChartAxisRange &xr = xAxis(config);
    const ChartAxisRange &yr = yAxis(config);
    const QChar decimal = decimalCharacter();
    const QChar group = groupCharacter();
    bool added = false;
    struct Candidate
    {
        int distance;
        size_t row;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < seriesValues.size(); ++i) {
        if (ChartStatistics::isHiddenSeries(config.hiddenYSeries, int(i)))
            continue;
        const std::vector<float> &ys = seriesValues[i];
        // The buffer is reused for each series, so it must be emptied here or points of the
        // previous series would be listed again.
        candidates.clear();
        const size_t n = std::min(ys.size(), xValues.size());
        for (size_t j = 0; j < n; ++j) {
            // NaN and infinite coordinates have no pixel, so they are dropped before the
            // conversion.
            if (!std::isfinite(xValues[j]) || !std::isfinite(ys[j]))
                continue;
            const QPoint p = ChartStatistics::dataToPixel(xValues[j], ys[j], plotRect, xr, yr);
            const int dx = std::abs(p.x() - pos.x());
            const int dy = std::abs(p.y() - pos.y());
            // The search area is a square reaching 15 pixels each way, while the ranking uses dx +
            // dy. A point 10 to the side ranks before one at 6 and 6, which counts as 12.
            if (dx <= 15 && dy <= 15)
                candidates.push_back({ dx + dy, j });
        }
        const size_t kept = std::min<size_t>(3, candidates.size());
        // Only the first few places need to be in order. kept is limited to the number of
        // candidates because the middle iterator must not pass the end.
        std::partial_sort(
            candidates.begin(), candidates.begin() + std::ptrdiff_t(kept), candidates.end(),
            [](const Candidate &a, const Candidate &b) { return a.distance < b.distance; });
        for (size_t k = 0; k < kept; ++k) {
            const size_t j = candidates[k].row;
            items.push_back(
                { seriesColor(plotColors, i, m_textColor),
                  QStringLiteral("(%1, %2)")
                      .arg(formatXTickLabel(xValues[j]),
                           Utilities::doubleToLocaleString(ys[j], true, decimal, group)) });
            added = true;
        }
    }
    return added ? QString() : none;
}

// Finds the X value nearest to the cursor and lists what every visible series has there. xValues
// must be in ascending order, as both the range test and the binary search depend on it.
QString Chart::lineHoverText(const QPoint &pos, std::vector<HoverItem> &items) const
{
    const double x = pixelToData(pos).x();
    const QString noPlots = tr("No nearby plots.");
    if (xValues.empty() || seriesValues.empty() || x < xValues.front() || x > xValues.back()) {
        // Outside the data the header still shows the X under the cursor, and the message becomes
        // a row without a swatch.
        items.push_back({ QColor(), noPlots });
        return tr("X: %1").arg(formatXTickLabel(x));
    }
    // Gives the first X that is not below x. For X values 1, 2, 4 and x = 2.8 that is index 2;
    // since 4 is 1.2 away and 2 only 0.8, index 1 is chosen below.
    const size_t n = size_t(std::lower_bound(xValues.begin(), xValues.end(), x,
                                             [](float v, double m) { return double(v) < m; })
                            - xValues.begin());
    size_t c = std::min(n, xValues.size() - 1);
    // Exactly between two X values the right-hand one wins.
    if (n > 0 && (n >= xValues.size() || std::abs(xValues[n] - x) > std::abs(xValues[n - 1] - x)))
        c = n - 1;
    const QChar decimal = decimalCharacter();
    const QChar group = groupCharacter();
    bool listed = false;
    for (size_t i = 0; i < seriesValues.size(); ++i) {
        // A series may be shorter than xValues and then has no value at this index.
        if (ChartStatistics::isHiddenSeries(config.hiddenYSeries, int(i))
            || c >= seriesValues[i].size())
            continue;
        items.push_back(
            { seriesColor(plotColors, i, m_textColor),
              Utilities::doubleToLocaleString(seriesValues[i][c], true, decimal, group) });
        listed = true;
    }
    if (!listed)
        items.push_back({ QColor(), noPlots });
    return tr("X: %1").arg(formatXTickLabel(xValues[c]));
}

// Looks for the bin under the cursor and reports the count of each visible series in it. The
// header stays empty when there is no data, and names the miss when the cursor is beside all bins.
QString Chart::histogramHoverText(const QPoint &pos, std::vector<HoverItem> &items) const
{
    if (histogramBins.empty() || frequencies.empty())
        return QString();
    const double x = pixelToData(pos).x();
    const size_t bins = histogramBins.size();
    for (size_t i = 0; i < bins; ++i) {
        const double b = histogramBins[i];
        double width = 0;
        // The last bin has no right neighbour and borrows the width of the bin before it. A single
        // bin uses the configured width, or else the whole X range.
        if (i + 1 < bins)
            width = histogramBins[i + 1] - b;
        else if (bins == 1)
            width = config.binWidth > 0 ? config.binWidth : xAxis(config).max - xAxis(config).min;
        else
            width = b - histogramBins[i - 1];
        // Bins include their lower edge but not the upper one, so a shared edge belongs to the bin
        // on its right. With edges 0, 2, 5 the value 2 falls in [2, 5).
        if (!(b <= x && x < b + width))
            continue;
        const QChar decimal = decimalCharacter();
        const QChar group = groupCharacter();
        for (size_t j = 0; j < frequencies.size(); ++j) {
            if (ChartStatistics::isHiddenSeries(config.hiddenHistogramSeries, int(j)))
                continue;
            // drawHistogram takes its bar heights from the same function, so the readout follows
            // the cumulative setting just as the bars do.
            const int count = ChartPainters::histogramValue(frequencies[j], i, config.cumulative);
            items.push_back({ seriesColor(plotColors, j, m_textColor),
                              Utilities::intToLocaleString(count, true, decimal, group) });
        }
        return tr("Bin: [%1, %2)")
            .arg(Utilities::doubleToLocaleString(b, true, decimal, group),
                 Utilities::doubleToLocaleString(b + width, true, decimal, group));
    }
    return tr("No bin.");
}

// Every category gets an equal slot of whole pixels, and the cursor's slot picks the category. Its
// name is the header even when no visible series has a value there.
QString Chart::barHoverText(const QPoint &pos, std::vector<HoverItem> &items) const
{
    if (categories.isEmpty() || categoryValues.empty())
        return QString();
    const int slot = plotRect.width() / int(categories.size());
    // With more categories than pixels the slot is 0, which must not reach the division below.
    if (slot <= 0)
        return QString();
    // The slots can leave some pixels over on the right. With 500 pixels and 7 categories a slot
    // is 71, so offset 498 gives 7 and is clamped to the last index, 6.
    const int index = std::clamp((pos.x() - plotRect.left()) / slot, 0, int(categories.size()) - 1);
    const QChar decimal = decimalCharacter();
    const QChar group = groupCharacter();
    for (size_t i = 0; i < categoryValues.size(); ++i) {
        if (ChartStatistics::isHiddenSeries(config.hiddenYSeries, int(i))
            || size_t(index) >= categoryValues[i].size())
            continue;
        items.push_back({ seriesColor(plotColors, i, m_textColor),
                          Utilities::doubleToLocaleString(categoryValues[i][size_t(index)], true,
                                                          decimal, group) });
    }
    return categories[index];
}

// Each visible series is a pie of its own. The layout is worked out again here, the pie under the
// cursor is found, and then the slice by its angle. The options have to agree with those used for
// painting, or the hit test would look in the wrong place.
QString Chart::pieHoverText(const QPoint &pos, std::vector<HoverItem> &items) const
{
    const QString none = tr("No slice.");
    std::vector<size_t> visible;
    for (size_t s = 0; s < categoryValues.size(); ++s)
        if (!ChartStatistics::isHiddenSeries(config.hiddenYSeries, int(s)))
            visible.push_back(s);
    if (categories.isEmpty() || categoryValues.empty() || visible.empty())
        return none;
    ChartPainters::PieOptions options;
    options.showLabels = config.pieShowLabels;
    options.showValue = config.pieShowValue;
    options.showPercentage = config.pieShowPercentage;
    options.sortBySize = config.pieSortBySize;
    options.hasChartTitle = !config.title.isEmpty();
    options.area = size();
    if (config.showLegend)
        options.area.rwidth() -= legendWidth();
    const ChartPainters::PieLayout layout
        = ChartPainters::pieLayout(font(), categories, int(visible.size()), options);
    // The drawn pie is never smaller than the least radius, so neither is its reach.
    const double reach = std::max(layout.grid.radius, 30);
    // k is the place in the pie grid, while visible[k] is the series number; the two differ as
    // soon as a series is hidden.
    for (size_t k = 0; k < visible.size(); ++k) {
        const QPoint c = ChartPainters::pieCentre(layout, int(k));
        const double dx = pos.x() - c.x();
        const double dy = pos.y() - c.y();
        // Comparing squares gives the same answer as comparing distances and saves the square
        // root.
        if (dx * dx + dy * dy > reach * reach)
            continue;
        const std::vector<float> &values = categoryValues[visible[k]];
        double sum = 0;
        for (const float v : values)
            if (v > 0 && std::isfinite(v))
                sum += v;
        // Without a positive sum there are no slices, and the shares below would divide by zero.
        if (values.empty() || !(sum > 0))
            return none;
        // Screen Y grows downwards, so it is subtracted the other way round to make angles run
        // anticlockwise from the right. atan2 returns -180 to 180; straight below the centre is
        // -90, which becomes 270.
        double angle = std::atan2(c.y() - pos.y(), pos.x() - c.x()) * 180 / std::numbers::pi;
        if (angle < 0)
            angle += 360;
        double start = 0;
        for (const auto &[category, value] :
             ChartPainters::pieSlices(values, config.pieSortBySize)) {
            // Values 1 and 3 sweep 90 and 270 degrees, so an angle of 100 falls in the second
            // slice. The slices must come in the order they are drawn, as each one starts where
            // the previous one ended.
            const double sweep = value / sum * 360;
            if (angle >= start && angle < start + sweep) {
                // In a pie the colour belongs to the category, not to the series.
                const QColor color = seriesColor(plotColors, size_t(category), m_textColor);
                const QString label = categories.value(category);
                items.push_back({ color, label.isEmpty() ? QStringLiteral("?") : label });
                items.push_back({ color,
                                  Utilities::doubleToLocaleString(value, true, decimalCharacter(),
                                                                  groupCharacter()) });
                // The percentage is cut off, not rounded: 2 out of 3 shows as 66%.
                items.push_back(
                    { color, QStringLiteral("%1%").arg(int(std::trunc(value / sum * 100))) });
                return QString();
            }
            start += sweep;
        }
        return none;
    }
    return none;
}

// Works in two passes over the same rows: the first measures them to get the box size, the second
// paints them. A change to the spacing in one pass has to be made in the other too.
void Chart::drawHoverReadout(QPainter *painter)
{
    std::vector<HoverItem> items;
    QString header;
    switch (config.chartType) {
    case ChartAxes::Scatter:
        header = scatterHoverText(inspectPos, items);
        break;
    case ChartAxes::Line:
        header = lineHoverText(inspectPos, items);
        break;
    case ChartAxes::Histogram:
        header = histogramHoverText(inspectPos, items);
        break;
    case ChartAxes::Bar:
        header = barHoverText(inspectPos, items);
        break;
    case ChartAxes::Pie:
        header = pieHoverText(inspectPos, items);
        break;
    default:
        return;
    }
    if (header.isEmpty() && items.empty())
        return;
    painter->save();
    QFont f = painter->font();
    f.setPointSize(10);
    painter->setFont(f);
    // The metrics are taken after the font is set, otherwise the box would be sized for another
    // font.
    const QFontMetrics fm = painter->fontMetrics();
    const int h = fm.height();
    // The swatch covers 10 to 26 pixels from the box edge, so text starts at 30 or further right.
    // A line height of 16 gives 30, one of 48 gives 32.
    const int textOffset = h / 8 < 5 ? 30 : h / 8 + 26;
    int width = header.isEmpty() ? 0 : fm.horizontalAdvance(header);
    for (const HoverItem &item : items)
        width = std::max(width,
                         fm.horizontalAdvance(item.text) + (item.color.isValid() ? textOffset : 0));
    const int rows = int(items.size());
    // Lines are 4 pixels apart, with nothing after the last one. A header and two rows at a line
    // height of 16 need 20 + 32 + 4 = 56, and the margins make it 76.
    int height = header.isEmpty() ? 0 : h + (rows > 0 ? 4 : 0);
    if (rows > 0)
        height += rows * h + (rows - 1) * 4;
    const QRect box = ChartHover::placeHoverBox(inspectPos, QSize(width + 20, height + 20), size());
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(40, 40, 40, 178));
    painter->drawRoundedRect(box, 4.0, 4.0, Qt::AbsoluteSize);
    painter->setPen(Qt::white);
    int top = box.y() + 10;
    if (!header.isEmpty()) {
        // drawText takes the baseline, so the ascent is added to the top of the line.
        painter->drawText(box.x() + 10, top + fm.ascent(), header);
        top += h + 4;
    }
    for (const HoverItem &item : items) {
        if (item.color.isValid()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(item.color);
            painter->drawRect(box.x() + 10, top + (h - 16) / 2, 16, 16);
            // The swatch was filled without a pen, and text drawn with no pen would not show.
            painter->setPen(Qt::white);
            painter->drawText(box.x() + textOffset, top + fm.ascent(), item.text);
        } else {
            painter->drawText(box.x() + 10, top + fm.ascent(), item.text);
        }
        top += h + 4;
    }
    painter->restore();
}
