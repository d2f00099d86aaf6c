/*
 * Builds, measures and paints the chart legend. Chart::buildLegendContent turns the series or pie
 * categories into text lines per entry, layoutLegend fits those lines to a height, legendBox
 * positions the result and drawLegend paints it. legendWidth runs the same content and layout
 * steps without painting, so the measured width follows the same rules as the drawn legend.
 * Content names, line lists and, outside pie charts, series indexes are parallel arrays and must
 * stay in step. drawLegend may also refill the shared plotColors.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/chartlegend.h"
#include "charts/chartstatistics.h"
#include "core/utilities_colors.h"
#include "core/utilities_settingenums.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ChartLegend {

// The four values depend on the text line height h. With h = 48, an export through a device gives
// 6, 8, 44 and 6, while the other case gives 10, 6, 16 and 6. The lower bounds keep every value
// positive for tiny fonts.
LegendSizes legendSizes(int h, bool exportingThroughDevice)
{
    if (exportingThroughDevice)
        return { std::max(6, h / 12), std::max(6, h / 6), std::max(16, h - 4), std::max(6, h / 8) };
    return { 10, std::max(4, h / 8), 16, std::max(4, h / 8) };
}

// Drops blank lines, then joins neighbours with " | " until at most maxLines remain. Order is
// kept, and a limit below 1 counts as 1.
QStringList compactLegendLines(const QStringList &lines, int maxLines)
{
    QStringList kept;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            kept.append(trimmed);
    }
    const qsizetype n = kept.size();
    const qsizetype groups = std::max(1, maxLines);
    if (n <= groups)
        return kept;
    QStringList merged;
    qsizetype taken = 0;
    for (qsizetype j = 0; j < groups; ++j) {
        const qsizetype remaining = n - taken;
        // Rounding up over the groups still to fill puts the larger groups first and uses up all
        // lines. Five lines in three groups give shares of 2, 2 and 1.
        const qsizetype share = (remaining + (groups - j) - 1) / (groups - j);
        merged.append(kept.mid(taken, share).join(QStringLiteral(" | ")));
        taken += share;
    }
    return merged;
}

namespace {

// Uses the same trimmed test as compactLegendLines, so a limit taken from this count leaves every
// entry unmerged at first.
int nonEmptyLineCount(const QStringList &lines)
{
    return int(std::count_if(lines.begin(), lines.end(),
                             [](const QString &l) { return !l.trimmed().isEmpty(); }));
}

} // namespace

// Starts with every line separate and lowers the per-entry line limit until the height fits or the
// limit is 1. At a limit of 1 the layout is returned even if it is still taller than
// availableHeight.
LegendLayout layoutLegend(const LegendContent &content, const QFontMetrics &metrics,
                          int availableHeight, const LegendSizes &sizes)
{
    LegendLayout layout;
    layout.padding = sizes.padding;
    layout.spacing = sizes.spacing;
    const size_t entries = content.lines.size();
    // The early return also keeps the unsigned entries - 1 below from wrapping around.
    if (entries == 0) {
        layout.height = 2 * sizes.padding;
        return layout;
    }
    int maxLines = 1;
    for (const QStringList &lines : content.lines)
        maxLines = std::max(maxLines, nonEmptyLineCount(lines));
    const int h = metrics.height();
    // Rebuilds the layout from the original content on each call, because merging changes the
    // width as well: joined lines are longer, so a shorter legend can be a wider one.
    const auto measure = [&](int lineLimit) {
        layout.lines.clear();
        int widest = 0;
        int height = 0;
        for (const QStringList &lines : content.lines) {
            QStringList compact = compactLegendLines(lines, lineLimit);
            // An entry without text still holds one empty line, so it keeps its height and
            // layout.lines stays aligned with the content entries.
            if (compact.isEmpty())
                compact.append(QString());
            for (const QString &line : compact)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            height += std::max(h, h * int(compact.size()));
            layout.lines.push_back(std::move(compact));
        }
        layout.width = widest + sizes.swatchWidth + sizes.gap + 2 * sizes.padding;
        layout.height = height + int(entries - 1) * sizes.spacing + 2 * sizes.padding;
    };
    measure(maxLines);
    const int available = std::max(1, availableHeight);
    while (layout.height > available && maxLines > 1)
        measure(--maxLines);
    return layout;
}

} // namespace ChartLegend

namespace {

// Three significant digits, so 0.012345 becomes 0.0123 and 1234.5 becomes 1.23e+03.
QString statisticText(double value)
{
    return QString::number(value, 'g', 3);
}

// Measuring and painting both go through this size; if they differed, the text would no longer
// match the width reserved for it.
QFont legendFont(QFont font)
{
    font.setPointSize(10);
    return font;
}

} // namespace

LegendContent Chart::buildLegendContent() const
{
    LegendContent content;
    const int type = config.chartType;
    bool equation = false;
    bool r = false;
    if (type == ChartAxes::Scatter) {
        equation = config.scatterShowEquation;
        r = config.scatterShowR;
    } else if (type == ChartAxes::Line) {
        equation = config.lineShowEquation;
        r = config.lineShowR;
    }
    content.hasStatistics = equation || r;

    // Pie entries are the categories themselves, so seriesIndexes stays empty and drawLegend must
    // use the entry position instead.
    if (type == ChartAxes::Pie) {
        content.names = categories;
        for (const QString &category : categories)
            content.lines.push_back(config.showLegend ? QStringList { category } : QStringList());
        return content;
    }
    const bool xySeries = type == ChartAxes::Scatter || type == ChartAxes::Line;
    const std::vector<int> &hidden
        = type == ChartAxes::Histogram ? config.hiddenHistogramSeries : config.hiddenYSeries;
    for (qsizetype i = 0; i < seriesTitles.size(); ++i) {
        if (ChartStatistics::isHiddenSeries(hidden, int(i)))
            continue;
        // An X/Y series without a single finite pair gets no entry. The size check comes first
        // because there may be more titles than value vectors.
        if (xySeries
            && (size_t(i) >= seriesValues.size()
                || ChartStatistics::countFinitePairs(xValues, seriesValues[size_t(i)]) == 0))
            continue;
        content.names.append(seriesTitles[i]);
        // Skipped series make entry positions differ from series numbers. With series 1 hidden out
        // of three, the indexes are 0 and 2, which keeps values and colours tied to the right
        // series.
        content.seriesIndexes.push_back(int(i));
    }
    for (qsizetype k = 0; k < content.names.size(); ++k) {
        QStringList lines;
        if (config.showLegend)
            lines.append(content.names[k]);
        const size_t e = size_t(content.seriesIndexes[size_t(k)]);
        // Statistics need at least two finite pairs; with fewer, the entry falls back to its name.
        if (content.hasStatistics && e < seriesValues.size() && !xValues.empty()
            && ChartStatistics::countFinitePairs(xValues, seriesValues[e]) > 1) {
            // The legend describes the whole series, not the slice a zoom shows.
            if (equation) {
                double slope = 0;
                double intercept = 0;
                ChartStatistics::linearRegression(xValues, seriesValues[e], slope, intercept);
                lines.append(QStringLiteral("y = %1x + %2")
                                 .arg(statisticText(slope), statisticText(intercept)));
                lines.append(QStringLiteral("R² = %1").arg(statisticText(
                    ChartStatistics::rSquared(xValues, seriesValues[e], slope, intercept))));
            }
            if (r)
                lines.append(QStringLiteral("R = %1").arg(
                    statisticText(ChartStatistics::pearsonR(xValues, seriesValues[e]))));
        }
        // Keeps an entry identifiable when names are switched off and no statistics could be
        // added.
        if (lines.isEmpty())
            lines.append(content.names[k]);
        content.lines.push_back(lines);
    }
    return content;
}

LegendSizes Chart::currentLegendSizes(int lineHeight) const
{
    return ChartLegend::legendSizes(lineHeight, exportingThroughDevice());
}

// Computes the width by running the full layout, since the line limit that fits the height decides
// how long the joined lines become.
int Chart::legendWidth() const
{
    // Text advances depend on the device resolution, so a device export has to be measured with
    // metrics for that device.
    const QFont f = legendFont(font());
    const QFontMetrics metrics
        = exportingThroughDevice() ? QFontMetrics(f, exportDevice) : QFontMetrics(f);
    // The height comes from a valid export size first, then from the plot, and from the widget if
    // that value is not positive.
    int available = exportSize.isValid() ? exportSize.height() : plotRect.height();
    if (available <= 0)
        available = height();
    return ChartLegend::layoutLegend(buildLegendContent(), metrics, available,
                                     currentLegendSizes(metrics.height()))
        .width;
}

// The box is at least 120 by 100. A pie legend sits at the top right of the chart area; other
// types place it beside the plot.
QRect Chart::legendBox(const LegendLayout &layout) const
{
    const int boxW = std::max(120, layout.width);
    const int boxH = std::max(100, layout.height);
    if (config.chartType == ChartAxes::Pie) {
        // Margins follow the ratio of export height to widget height, but only for device exports.
        // A widget 400 high exported at 1200 gives a scale of 3, so the edge becomes 60 and the
        // title offset 90.
        const double scale
            = exportSize.isValid() && height() > 0 ? double(exportSize.height()) / height() : 1.0;
        int edge = 20;
        int titleOffset = 30;
        if (exportingThroughDevice()) {
            edge = std::max(1, int(std::lround(scale * 20)));
            titleOffset = int(std::lround(scale * 30));
        }
        if (config.title.isEmpty())
            titleOffset = 0;
        const int totalW = exportSize.isValid() ? exportSize.width() : width();
        // With a width of 800 and a box of 120, the left side is 800 - 20 - 120 = 660. In a narrow
        // chart it stops at the edge margin instead of going negative.
        return QRect(std::max(edge, totalW - edge - boxW), edge + titleOffset, boxW, boxH);
    }
    // Centres the box on the plot's height; a box taller than the plot starts at the plot's top.
    return QRect(plotRect.right() + 10,
                 std::max(plotRect.top(), plotRect.top() + (plotRect.height() - boxH) / 2), boxW,
                 boxH);
}

void Chart::drawLegend(QPainter *painter)
{
    painter->save();
    painter->setFont(legendFont(painter->font()));
    const QFontMetrics fm = painter->fontMetrics();
    const LegendContent content = buildLegendContent();
    const LegendLayout layout = ChartLegend::layoutLegend(content, fm, plotRect.height(),
                                                          currentLegendSizes(fm.height()));
    // Both ways out must restore the painter, because its state was saved and its font changed
    // above.
    if (content.names.isEmpty() || !(config.showLegend || content.hasStatistics)) {
        painter->restore();
        return;
    }
    const QRect box = legendBox(layout);
    const bool pie = config.chartType == ChartAxes::Pie;
    const qsizetype n = pie ? categories.size() : seriesTitles.size();
    // The palette is regenerated only when it is too short, and it is sized for all series,
    // including hidden ones, because it is indexed by series number.
    if (n > 0 && plotColors.size() < size_t(n)) {
        const QList<QColor> colors = Utilities::generatePlotColors(
            m_initialPlotColor, int(n), Utilities::stringToPlotColorMode(m_plotColorMode),
            m_plotColorEndColor);
        plotColors.assign(colors.begin(), colors.end());
    }
    const LegendSizes sizes = currentLegendSizes(fm.height());
    const int h = fm.height();
    int y = box.top() + layout.padding;
    for (qsizetype i = 0; i < content.names.size(); ++i) {
        QColor color = m_textColor;
        // A pie slice takes the colour stored under its category name. Other entries, and slices
        // without a stored colour, use the palette, wrapping around when the index exceeds its
        // size.
        const auto slice = pie ? sliceColors.find(content.names[i]) : sliceColors.end();
        if (slice != sliceColors.end())
            color = slice->second;
        else if (!plotColors.empty())
            color = plotColors[size_t(pie ? i : content.seriesIndexes[size_t(i)])
                               % plotColors.size()];
        const QStringList &lines = layout.lines[size_t(i)];
        // Must advance by the same heights layoutLegend added up. Two lines of 15 with a spacing
        // of 4 move the next entry down by 34.
        const int entryHeight = std::max(h, std::max(1, int(lines.size())) * h);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRect(box.left() + layout.padding, y, sizes.swatchWidth, entryHeight);
        painter->setPen(m_textColor);
        painter->setBrush(Qt::NoBrush);
        const int x = box.left() + sizes.swatchWidth + sizes.gap + layout.padding;
        if (lines.isEmpty())
            painter->drawText(x, y + fm.ascent(), content.names[i]);
        // drawText takes the baseline, so the ascent is added to make the text start level with
        // the swatch.
        for (qsizetype k = 0; k < lines.size(); ++k)
            painter->drawText(x, y + fm.ascent() + int(k) * h, lines[k]);
        y += entryHeight + layout.spacing;
    }
    painter->restore();
}
