/*
 * Lays out and draws one pie per visible series in a grid of up to three columns. pieLayout
 * measures the text and passes the room it needs to pieGrid, which trades columns against radius;
 * pieCentre then places each pie in its cell. drawPieChart draws the slices first and collects
 * their labels, lets spreadPieLabels separate these on each side, and only then draws leader lines
 * and text. Sizes come from pieSizes, which scales them for export, so measuring and drawing have
 * to use the same options.
 */
#include "charts/chartpainters.h"
#include "charts/chartstatistics.h"
#include "core/utilities_numbers.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ChartPainters {

namespace {

QFont sizedFont(QFont font, int points, bool bold = false)
{
    font.setPointSize(points);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

// The same point size covers a different number of pixels on devices of different resolution, so
// exported text is measured against the device it is drawn on.
QFontMetrics metricsFor(const QFont &font, const PieOptions &options)
{
    return options.exporting && options.device ? QFontMetrics(font, options.device)
                                               : QFontMetrics(font);
}

// Rounds up for a non-negative a and a positive b: 7 pies in 3 columns give (7 + 2) / 3 = 3 rows.
int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

} // namespace

// On screen the defaults of PieSizes hold, except that a chart without a title gives up its title
// offset.
PieSizes pieSizes(const PieOptions &options)
{
    PieSizes s;
    if (!options.exporting) {
        if (!options.hasChartTitle)
            s.chartTitleOffset = 0;
        return s;
    }
    // Never goes below 1, so a small scale cannot remove a gap or a radius altogether: 0.1 * 4
    // rounds to 0 and becomes 1.
    const auto scaled = [&](int v) { return std::max(1, int(std::lround(options.scale * v))); };
    for (int *v : { &s.margin, &s.gap, &s.padding, &s.labelMargin, &s.labelDistance, &s.smallRadius,
                    &s.minRadius, &s.shrinkPadding, &s.titleGap, &s.titleTop, &s.clipMargin,
                    &s.leaderGap, &s.reducedLabelHeight, &s.reducedLabelWidth })
        *v = scaled(*v);
    // Kept out of the loop above because 0 is a valid result here: no title takes no room. At a
    // scale of 2 the offset is 60.
    s.chartTitleOffset = options.hasChartTitle ? int(std::lround(options.scale * 30)) : 0;
    return s;
}

// Chooses columns, rows, cell size and radius for v pies. For v of 0 or less the grid keeps its
// defaults.
PieGrid pieGrid(int v, const PieOptions &options, int labelW, int labelH, int titleBand)
{
    PieGrid g;
    if (v <= 0)
        return g;
    const PieSizes s = pieSizes(options);
    const int w = options.area.width();
    const int h = options.area.height();
    // The margins at both ends and the gaps between cells come off first: 620 wide with margin and
    // gap 10 and 3 columns gives (620 - 20 - 20) / 3 = 193.
    const auto cellWidth
        = [&](int columns) { return (w - 2 * s.margin - (columns - 1) * s.gap) / columns; };
    const auto cellHeight = [&](int rows) {
        return (h - 2 * s.margin - (rows - 1) * s.gap - s.chartTitleOffset) / rows;
    };
    int columns = std::min(v, 3);
    // Starts with as many columns as allowed and drops one at a time until a pie of minRadius fits
    // beside its labels. A single column is accepted without the test.
    while (columns > 1) {
        const int rows = ceilDiv(v, columns);
        // Labels may stand on both sides of a pie, so the label room is taken from half of the
        // cell, not from the whole.
        if ((cellWidth(columns) - 2 * s.padding) / 2 - labelW >= s.minRadius
            && (cellHeight(rows) - titleBand - s.padding) / 2 - labelH >= s.minRadius)
            break;
        --columns;
    }
    g.columns = columns;
    g.rows = ceilDiv(v, columns);
    g.cellW = cellWidth(columns);
    g.cellH = cellHeight(g.rows);
    g.titleBand = titleBand;
    int radius = std::min((g.cellH - titleBand - s.padding) / 2 - labelH,
                          (g.cellW - 2 * s.padding) / 2 - labelW);
    // Too small a pie is computed again with narrower padding and capped label room. This gives
    // the pie space at the cost of the labels, which drawPieChart then pushes back inside the
    // cell.
    if (radius < s.smallRadius && options.anyLabel())
        radius = std::min(
            (g.cellH - s.shrinkPadding - titleBand) / 2 - std::min(labelH, s.reducedLabelHeight),
            (g.cellW - 2 * s.shrinkPadding) / 2 - std::min(labelW, s.reducedLabelWidth));
    // The floor holds even where the cell has less room, so a pie can be larger than its share of
    // the cell.
    g.radius = std::max(radius, s.minRadius);
    return g;
}

std::map<QString, QColor> sliceColors(const QStringList &categories,
                                      const std::vector<QColor> &colors)
{
    std::map<QString, QColor> map;
    if (colors.empty())
        return map;
    // Colours repeat when there are fewer than categories: with 4 colours, category 5 gets colour
    // 1. A category name that occurs twice keeps the colour of its last position.
    for (qsizetype j = 0; j < categories.size(); ++j)
        map[categories[j]] = colors[size_t(j) % colors.size()];
    return map;
}

// Keeps each value's original index, so that category name and colour still match after sorting.
// Zero, negative, NaN and infinite values are dropped; equal values stay in their input order.
std::vector<std::pair<int, float>> pieSlices(const std::vector<float> &values, bool sortBySize)
{
    std::vector<std::pair<int, float>> slices;
    for (size_t j = 0; j < values.size(); ++j)
        if (values[j] > 0 && std::isfinite(values[j]))
            slices.emplace_back(int(j), values[j]);
    if (sortBySize)
        std::stable_sort(slices.begin(), slices.end(),
                         [](const auto &a, const auto &b) { return a.second > b.second; });
    return slices;
}

// Gives at most two lines, the category and then the numbers, and an empty list when every option
// is off. Rounding means the percentages need not add up to 100: three equal slices show 33% each.
QStringList pieLabelLines(const QString &category, double value, double fraction,
                          const PieOptions &options, QChar decimal, QChar group)
{
    QStringList lines;
    // To the nearest whole percent: truncating shows every slice smaller than it is, and the
    // labels of one pie fall short of 100% by up to one per slice.
    const int percent = int(std::lround(fraction * 100));
    if (options.showLabels)
        lines.append(category);
    if (options.showValue) {
        QString text = Utilities::doubleToLocaleString(value, true, decimal, group);
        if (options.showPercentage)
            text += QStringLiteral(" (%1%)").arg(percent);
        lines.append(text);
    } else if (options.showPercentage) {
        lines.append(QStringLiteral("%1%").arg(percent));
    }
    return lines;
}

// Works on one side of a pie and writes the final tops through the pointers. With limits 0 and
// 100, ascent 10, gap 2 and three labels 20 high wanting y 85, 88 and 90, the tops start at 75, 78
// and 80. The downward pass makes them 75, 97 and 119, the last is put back to 80, and the upward
// pass ends with 36, 58 and 80.
void spreadPieLabels(std::vector<PieSliceLabel *> &side, int limitTop, int limitBottom, int ascent,
                     int leaderGap)
{
    std::stable_sort(side.begin(), side.end(), [](const PieSliceLabel *a, const PieSliceLabel *b) {
        return a->wantedY < b->wantedY;
    });
    for (PieSliceLabel *label : side) {
        // std::clamp requires a lower bound that is not above the upper one. A label taller than
        // the whole range would break that, so its upper bound is raised to limitTop.
        const double maxTop = std::max(limitTop, limitBottom - label->height);
        label->top = std::clamp(label->wantedY - ascent, double(limitTop), maxTop);
    }
    for (size_t i = 1; i < side.size(); ++i) {
        PieSliceLabel *label = side[i];
        const PieSliceLabel *previous = side[i - 1];
        const double maxTop = std::max(limitTop, limitBottom - label->height);
        if (label->top > maxTop)
            label->top = maxTop;
        else
            label->top = std::max(label->top, previous->top + previous->height + leaderGap);
    }
    // The downward pass may push the last labels past the bottom; the upward pass starts from
    // the last one put back above the limit, so that the column is pulled up into the cell.
    if (!side.empty()) {
        PieSliceLabel *last = side.back();
        last->top
            = std::min(last->top, std::max(double(limitTop), double(limitBottom - last->height)));
    }
    // Runs from the second-last label up to the first and does nothing for fewer than two. When
    // the column is too tall for the cell, labels stop at limitTop and overlap there.
    for (size_t i = side.size(); i-- > 1;) {
        PieSliceLabel *label = side[i - 1];
        const PieSliceLabel *next = side[i];
        const double allowed = std::max(double(limitTop), next->top - leaderGap - label->height);
        if (label->top > allowed)
            label->top = allowed;
        else
            label->top = std::max(double(limitTop), label->top);
    }
}

// The point sizes 9 and 10 bold must match the fonts drawPieChart sets, or the reserved room will
// not fit the text.
PieLayout pieLayout(const QFont &font, const QStringList &categories, int visibleSeries,
                    const PieOptions &options)
{
    PieLayout layout;
    layout.sizes = pieSizes(options);
    const QFontMetrics labelMetrics = metricsFor(sizedFont(font, 9), options);
    const int lineHeight = labelMetrics.height();
    int labelW = 0;
    int labelH = 0;
    if (options.anyLabel()) {
        // A fixed sample stands in for the real values, so the layout does not shift when the data
        // changes.
        QString widest = QStringLiteral("9999.9");
        if (options.showPercentage)
            widest += QStringLiteral(" (100%)");
        for (const QString &category : categories) {
            int w = options.showLabels ? labelMetrics.horizontalAdvance(category) : 0;
            // Two lines are needed only when a category name stands above a value or percentage.
            const int h = options.showLabels && (options.showValue || options.showPercentage)
                ? 2 * lineHeight
                : lineHeight;
            if (options.showValue)
                w = std::max(w, labelMetrics.horizontalAdvance(widest));
            labelW = std::max(labelW, w);
            labelH = std::max(labelH, h);
        }
        labelW += layout.sizes.labelMargin;
        labelH += layout.sizes.labelMargin;
    }
    const QFontMetrics titleMetrics = metricsFor(sizedFont(font, 10, true), options);
    const int titleBand = layout.sizes.titleGap + titleMetrics.height();
    layout.grid = pieGrid(visibleSeries, options, labelW, labelH, titleBand);
    return layout;
}

// Fills the grid row by row, where k counts visible pies: with 3 columns, k = 4 is column 1 of row
// 1. The centre lies in the part below the title band, so a cell 200 high with a band of 30 has it
// at 170 / 2 + 30 = 115.
QPoint pieCentre(const PieLayout &layout, int k)
{
    const PieGrid &g = layout.grid;
    if (g.columns <= 0)
        return {};
    const PieSizes &s = layout.sizes;
    const int cellX = s.margin + (k % g.columns) * (g.cellW + s.gap);
    const int cellY = s.margin + (k / g.columns) * (g.cellH + s.gap) + s.chartTitleOffset;
    return QPoint(cellX + g.cellW / 2, cellY + (g.cellH - g.titleBand) / 2 + g.titleBand);
}

void drawPieChart(QPainter *painter, const PlotFrame &frame, const QStringList &categories,
                  const std::vector<std::vector<float>> &values, const QStringList &seriesTitles,
                  const std::vector<QColor> &colors, const std::vector<int> &hidden,
                  const PieOptions &options)
{
    if (categories.isEmpty() || values.empty() || colors.empty())
        return;
    // Maps grid position k to series index s. Hidden series take no cell, while titles and values
    // are still looked up by s.
    std::vector<size_t> visible;
    for (size_t s = 0; s < values.size(); ++s)
        if (!ChartStatistics::isHiddenSeries(hidden, int(s)))
            visible.push_back(s);
    if (visible.empty() || options.area.width() < 1 || options.area.height() < 1)
        return;
    const QFont labelFont = sizedFont(painter->font(), 9);
    const QFont titleFont = sizedFont(painter->font(), 10, true);
    const PieLayout layout = pieLayout(painter->font(), categories, int(visible.size()), options);
    const PieSizes &sizes = layout.sizes;
    const PieGrid &grid = layout.grid;
    const int titleBand = grid.titleBand;
    const int radius = grid.radius;
    const double penScale = options.exporting ? 0.25 * options.scale : 1.0;

    for (size_t k = 0; k < visible.size(); ++k) {
        const size_t s = visible[k];
        const QPoint centre = pieCentre(layout, int(k));
        const int cx = centre.x();
        const int cy = centre.y();
        const int cellX = cx - grid.cellW / 2;
        // Has to stay the same formula as in pieCentre, or titles and clipping would drift away
        // from the pies.
        const int cellY = sizes.margin + (int(k) / grid.columns) * (grid.cellH + sizes.gap)
            + sizes.chartTitleOffset;
        painter->save();
        // Replaces any earlier clip, so one cell's drawing cannot run into the next beyond
        // clipMargin. The save above is matched by a restore on both ways out of the loop body.
        painter->setClipRect(QRect(cellX - sizes.clipMargin, cellY - sizes.clipMargin,
                                   grid.cellW + 2 * sizes.clipMargin,
                                   grid.cellH + 2 * sizes.clipMargin),
                             Qt::ReplaceClip);
        float sum = 0;
        // Uses the same test as pieSlices, so that the fractions of the drawn slices add up to
        // one. A series with nothing positive, or whose sum overflows, leaves its cell empty,
        // title included, but keeps its place.
        for (const float v : values[s])
            if (v > 0 && std::isfinite(v))
                sum += v;
        if (values[s].empty() || !(sum > 0) || !std::isfinite(sum)) {
            painter->restore();
            continue;
        }
        painter->setFont(titleFont);
        painter->setPen(frame.textColor);
        const QString title = seriesTitles.value(qsizetype(s));
        painter->drawText(cx - painter->fontMetrics().horizontalAdvance(title) / 2,
                          cellY + sizes.titleTop + painter->fontMetrics().ascent(), title);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setFont(labelFont);
        const QFontMetrics fm = painter->fontMetrics();
        const int limitTop = cellY + titleBand;
        const int limitBottom = cellY + grid.cellH - sizes.padding;
        const int limitLeft = cellX + sizes.padding;
        const int limitRight = cellX + grid.cellW - sizes.padding;
        std::vector<PieSliceLabel> labels;
        float start = 0;
        for (const auto &[category, value] : pieSlices(values[s], options.sortBySize)) {
            const float fraction = value / sum;
            const float sweep = fraction * 360;
            if (!(sweep > 0))
                continue;
            painter->setBrush(colors[size_t(category) % colors.size()]);
            painter->setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            // drawPie takes sixteenths of a degree, counter-clockwise from three o'clock. A value
            // of 1 out of 4 sweeps 90 degrees, passed as 1440.
            painter->drawPie(QRect(cx - radius, cy - radius, 2 * radius, 2 * radius),
                             int(start * 16), int(sweep * 16));
            if (options.anyLabel()) {
                const QStringList lines
                    = pieLabelLines(categories[category], value, fraction, options,
                                    frame.decimalChar, frame.groupChar);
                if (!lines.isEmpty()) {
                    PieSliceLabel label;
                    label.category = category;
                    // The label points at the middle of its slice; the cosine of that angle then
                    // decides between the right and the left side.
                    label.angle = (start + sweep * 0.5) * std::numbers::pi / 180;
                    label.side = std::cos(label.angle) >= 0 ? 1 : -1;
                    label.lines = lines;
                    for (const QString &line : lines)
                        label.width = std::max(label.width, fm.horizontalAdvance(line));
                    label.height = int(lines.size()) * fm.height();
                    label.distance = std::max(sizes.labelDistance, fm.height() / 2);
                    const double sine = std::sin(label.angle);
                    // The sine is subtracted because pixel y grows downwards while the angle runs
                    // counter-clockwise.
                    label.wantedY = cy - sine * (radius + label.distance);
                    // In the lower half the text moves up by all its lines but the first, so that
                    // the last baseline lands at the wanted height. Two lines of 15 move it up by
                    // 15.
                    if (sine < 0)
                        label.wantedY -= label.height - fm.height();
                    label.anchorX = cx + int(radius * std::cos(label.angle));
                    label.anchorY = cy - int(radius * sine);
                    // Limited to the padded cell; a wide label therefore moves towards the pie and
                    // may cover part of it.
                    label.x = label.side > 0
                        ? std::min(limitRight - label.width, cx + radius + label.distance)
                        : std::max(limitLeft, cx - radius - label.distance - label.width);
                    labels.push_back(label);
                }
            }
            start += sweep;
        }
        for (const int side : { 1, -1 }) {
            // Pointers into labels are taken only now, when the vector no longer grows, because
            // push_back can move its elements.
            std::vector<PieSliceLabel *> oneSide;
            for (PieSliceLabel &label : labels)
                if (label.side == side)
                    oneSide.push_back(&label);
            spreadPieLabels(oneSide, limitTop, limitBottom, fm.ascent(), sizes.leaderGap);
        }
        // Exported leader lines thicken only at large scales: 8 gives a pen of 2.0, while 2 would
        // give 0.5 and stays at 1.0.
        const double labelPen = options.exporting && penScale > 1 ? penScale : 1.0;
        for (const PieSliceLabel &label : labels) {
            painter->setPen(
                QPen(frame.textColor, labelPen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            // Uses the top left by spreadPieLabels, so the leader line meets the label's middle
            // where it ended up, not where it was wanted.
            const int y = int(std::lround(label.top + label.height * 0.5));
            const int x = label.side < 0 ? label.x + label.width + sizes.leaderGap
                                         : label.x - sizes.leaderGap;
            painter->drawLine(label.anchorX, label.anchorY, x, y);
            // drawText expects a baseline while top is the upper edge of the text, hence the added
            // ascent.
            for (qsizetype i = 0; i < label.lines.size(); ++i)
                painter->drawText(label.x,
                                  int(std::lround(label.top + fm.ascent())) + int(i) * fm.height(),
                                  label.lines[i]);
        }
        painter->restore();
    }
}

} // namespace ChartPainters
