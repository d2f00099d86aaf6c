/*
 * Works out where the plot area sits and draws the title, axes, grid and ticks around it.
 * updatePlotLayout has to run first: it sets plotRect and the label space fields that the drawing
 * methods read back. Grid and ticks both get their positions from placedTicks, so lines and labels
 * agree. In an export, fixed distances grow with layoutScale while fonts keep their point sizes.
 * Labels are measured with the same formatters that later draw them.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/chartlabels.h"
#include "charts/chartstatistics.h"
#include "core/utilities_datetime.h"
#include "core/utilities_numbers.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

using ChartAxes::xAxis;
using ChartAxes::yAxis;

namespace ChartLabels {

// Rounds to the given number of significant digits and switches to exponent form for large
// numbers. With 5 digits, 1234.567 has b = 10 and becomes 1234.6.
QString formatTickNumber(double x, int digits, QChar decimal, QChar group)
{
    if (std::isnan(x))
        return QStringLiteral("-");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    // Zero has to leave here, because its logarithm below would be minus infinity.
    if (x == 0)
        return QStringLiteral("0");
    const double b = std::pow(10.0, digits - 1 - std::floor(std::log10(std::abs(x))));
    // For extremely small numbers, such as 1e-310, b overflows to infinity; x then stays
    // unrounded.
    if (std::isfinite(b) && b != 0) {
        const double rounded = std::round(b * x) / b;
        if (std::isfinite(rounded))
            x = rounded;
    }
    // Tested after rounding, so with 5 digits 99999.6 has already become 100000 and takes the
    // exponent form, while 99999 does not.
    if (std::abs(x) >= std::pow(10.0, digits)) {
        // The two characters are matched to a locale for the exponent form: comma with point means
        // German, and every other pair uses US English.
        const bool german = decimal == QLatin1Char(',') && group == QLatin1Char('.');
        const QLocale locale = german ? QLocale(QLocale::German, QLocale::Germany)
                                      : QLocale(QLocale::English, QLocale::UnitedStates);
        return locale.toString(x, 'g', digits);
    }
    return Utilities::doubleToLocaleString(x, true, decimal, group);
}

// For a date axis x counts steps of xDateTimeUnit milliseconds from xDateTimeOrigin: with origin 0
// and unit 1000, x = 90 is 90 seconds after the epoch. Whenever no date can be made, the plain
// number is returned instead.
QString formatXTickLabel(double x, const ChartConfiguration &config, QChar decimal, QChar group)
{
    if (!config.xIsDateTime)
        return Utilities::doubleToLocaleString(x, true, decimal, group);
    // A unit of zero or less is replaced by 1000, so that x counts seconds.
    const double unit = config.xDateTimeUnit > 0 ? config.xDateTimeUnit : 1000.0;
    const double ms = double(config.xDateTimeOrigin) + unit * x;
    // Beyond this QDateTime has no valid moment anyway, and llround would be undefined.
    if (!std::isfinite(ms) || std::abs(ms) > 9.0e18)
        return Utilities::doubleToLocaleString(x, true, decimal, group);
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(std::llround(ms));
    if (!moment.isValid())
        return Utilities::doubleToLocaleString(x, true, decimal, group);
    // A format of blanks only counts as not set; any other format is used as it is, with its outer
    // spaces.
    QString format
        = config.xDateTimeFormat.trimmed().isEmpty() ? QString() : config.xDateTimeFormat;
    if (format.isEmpty())
        format = config.xDateTimeKind == 3 ? QStringLiteral("yyyy-MM-dd")
                                           : QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString text = Utilities::formatDateTime(moment, format);
    return text.isEmpty() ? Utilities::doubleToLocaleString(x, true, decimal, group) : text;
}

} // namespace ChartLabels

namespace {

QFont fontAtPoints(QFont font, int points)
{
    font.setPointSize(points);
    return font;
}

// The range the layout measures labels for: the default one while it is usable, so that the
// plot does not shift while the user zooms.
void layoutRange(const ChartAxisRange &r, double &min, double &max)
{
    // Equal defaults would give a range without length, so the current bounds are used then.
    if (std::isfinite(r.defaultMin) && std::isfinite(r.defaultMax)
        && r.defaultMin != r.defaultMax) {
        min = r.defaultMin;
        max = r.defaultMax;
    } else {
        min = r.min;
        max = r.max;
    }
    if (min > max)
        std::swap(min, max);
}

// An infinite or NaN bound makes the length fail the test, and so does a reversed range.
bool finitePositiveRange(const ChartAxisRange &r)
{
    const double length = r.max - r.min;
    return std::isfinite(length) && length > 0;
}

// Offset of value v along an axis of length pixels, clamped before it becomes an int.
int axisOffset(double v, double min, double max, int length)
{
    // Callers check finitePositiveRange first, since equal bounds would divide by zero. The value
    // 25 on a range of 0 to 100 over 400 pixels gives 100.
    return ChartStatistics::clampedPixel(std::round((v - min) / (max - min) * length));
}

} // namespace

QString Chart::formatXTickLabel(double x) const
{
    return ChartLabels::formatXTickLabel(x, config, decimalCharacter(), groupCharacter());
}

// The scale comes from the heights alone: an export 1200 high from a widget 400 high gives 3.
// Without an export, or for a widget of no height, it is 1.
double Chart::layoutScale() const
{
    if (exportSize.isValid() && height() > 0)
        return double(exportSize.height()) / height();
    return 1.0;
}

bool Chart::exportingThroughDevice() const
{
    return exportSize.isValid() && exportDevice;
}

// Measures labels and titles first, turns them into margins on the four sides, and leaves the rest
// to plotRect. It has to run again whenever the size, the configuration or the export target
// changes, as the drawing methods rely on the fields set here.
void Chart::updatePlotLayout()
{
    const QRect area = exportSize.isValid() ? QRect(QPoint(0, 0), exportSize) : rect();
    // With an empty plotRect the axes, grid and ticks are not drawn.
    if (area.width() < 1 || area.height() < 1) {
        plotRect = QRect();
        return;
    }
    const double s = layoutScale();
    const bool throughDevice = exportingThroughDevice();
    // s scales fixed distances and k scales measured text. Metrics taken from the export device
    // already suit its resolution, so scaling them again would reserve too much room.
    const double k = throughDevice ? 1.0 : s;

    const bool hasAxes = hasData() && config.chartType != ChartAxes::Pie;
    const ChartAxisRange &xr = xAxis(config);
    const ChartAxisRange &yr = yAxis(config);
    const QString xTitle = hasAxes ? xr.title.trimmed() : QString();
    const QString yTitle = hasAxes ? yr.title.trimmed() : QString();

    const QFont tickFont = fontAtPoints(font(), 9);
    const QFont titleFont = fontAtPoints(font(), 15);
    const QFontMetrics tickMetrics
        = throughDevice ? QFontMetrics(tickFont, exportDevice) : QFontMetrics(tickFont);
    const QFontMetrics titleMetrics
        = throughDevice ? QFontMetrics(titleFont, exportDevice) : QFontMetrics(titleFont);
    const int tickH = int(tickMetrics.height() * k);
    const int titleH = int(titleMetrics.height() * k);

    // drawHistogram writes its own labels at the bin edges, so a histogram gets no X tick labels
    // here and has its room reserved in extraBottomSpace instead.
    showXTickLabels = hasAxes && xr.showTicks && config.chartType != ChartAxes::Histogram;
    showYTickLabels = hasAxes && yr.showTicks;
    xLabelRoom = showXTickLabels ? tickH + int(5 * s) : 0;
    // A bar chart keeps this room even when its X ticks are switched off.
    if (hasAxes && config.chartType == ChartAxes::Bar)
        xLabelRoom = std::max(xLabelRoom, tickH + int(5 * s));
    extraBottomSpace = hasAxes && config.chartType == ChartAxes::Histogram ? tickH + int(4 * s) : 0;

    const QChar decimal = decimalCharacter();
    const QChar group = groupCharacter();
    // Reset on every run, or the width of labels no longer shown would keep pushing the plot to
    // the right.
    yTickLabelWidth = 0;
    if (showYTickLabels) {
        double min = 0;
        double max = 0;
        layoutRange(yr, min, max);
        const ChartTicks::TickSet ticks
            = ChartTicks::computeTicks(min, max, yRangeContainsZero(min, max));
        if (ticks.valid) {
            for (const double t : ticks.values) {
                // The formatter and the 5 digits must be the same as in drawTicks, or the reserved
                // width would not fit the drawn label.
                const QString label = ChartLabels::formatTickNumber(t, 5, decimal, group);
                yTickLabelWidth
                    = std::max(yTickLabelWidth, int(tickMetrics.horizontalAdvance(label) * k));
            }
        }
    }
    // X labels are centred on their ticks, so a label at the end of the axis sticks out by half
    // its width. The half is rounded up: 41 pixels count as 21.
    int overhangHalf = 0;
    if (showXTickLabels) {
        double min = 0;
        double max = 0;
        layoutRange(xr, min, max);
        const ChartTicks::TickSet ticks
            = ChartTicks::computeTicks(min, max, xRangeContainsZero(min, max));
        if (ticks.valid) {
            for (const double t : ticks.values) {
                const QString label = config.xIsDateTime
                    ? formatXTickLabel(t)
                    : ChartLabels::formatTickNumber(t, 5, decimal, group);
                overhangHalf = std::max(overhangHalf,
                                        (int(tickMetrics.horizontalAdvance(label) * k) + 1) / 2);
            }
        }
    }

    const int l = int(5 * s);
    const int gap = int(4 * s);
    const int overhang = showXTickLabels ? overhangHalf + l : 0;
    const bool exporting = exportSize.isValid();
    // These are the smallest margins. On screen they are fixed, so that the plot keeps its place
    // for most label sizes; an export starts from a narrow edge.
    int left = exporting ? l : 60;
    int right = exporting ? l : 20;
    int top = exporting ? l : 20;
    int bottom = exporting ? l : 40;
    if (hasAxes) {
        // With scale 1, a tick height of 14 and a title height of 24, the label room is 19 and the
        // need is 19 + 10 + 4 + 24 = 57, which replaces the least margin of 40.
        int needBottom = (extraBottomSpace > 0 ? extraBottomSpace : 0)
            + (xLabelRoom > 0 ? xLabelRoom + 2 * l : l);
        if (!xTitle.isEmpty())
            needBottom += gap + titleH;
        bottom = std::max(bottom, needBottom);
        // The terms are the tick mark with its gaps, the widest label and then the title, so
        // labels 30 wide with a title 24 high need 45 + 28 = 73. drawAxes counts back from the
        // plot over the same parts to place the title.
        int needLeft = showYTickLabels ? 2 * l + int(5 * s) + yTickLabelWidth : l;
        if (!yTitle.isEmpty())
            needLeft += gap + titleH;
        if (overhang > 0)
            needLeft = std::max(needLeft, overhang);
        left = std::max(left, needLeft);
    }
    // The overhang applies to both ends of the X axis, so the right side needs it as well.
    right = std::max(right, overhang);
    int width = area.width() - right;
    if (ChartAxes::legendVisible(config))
        width -= legendWidth() + int(10 * s);
    // A title replaces the top margin with the height of the strip that drawTitle writes into; the
    // two values of 30 belong together.
    if (!config.title.isEmpty())
        top = int(30 * s);
    // A widget too small for its margins gets a width or height of 0 instead of a negative one.
    plotRect
        = QRect(left, top, std::max(width - left, 0), std::max(area.height() - bottom - top, 0));
}

std::vector<int> Chart::xTickPixels()
{
    return placedTicks(true).pixels;
}

std::vector<int> Chart::yTickPixels()
{
    return placedTicks(false).pixels;
}

// Gives tick values and their pixels as two lists with matching indexes. Unlike the layout, it
// uses the current range, so the ticks follow the zoom. Both lists are empty when there is no
// data, no plot area or no usable range.
Chart::PlacedTicks Chart::placedTicks(bool xAxisTicks)
{
    PlacedTicks placed;
    if (!hasData() || config.chartType == ChartAxes::Pie || plotRect.isEmpty())
        return placed;
    const ChartAxisRange &r = xAxisTicks ? xAxis(config) : yAxis(config);
    if (!finitePositiveRange(r))
        return placed;
    placed.zeroAligned
        = xAxisTicks ? xRangeContainsZero(r.min, r.max) : yRangeContainsZero(r.min, r.max);
    placed.tol = ChartTicks::axisTolerance(r.min, r.max);
    // Each axis passes its own cache, so the ticks of one do not displace those of the other.
    ChartTicks::TickSet ticks
        = ChartTicks::resolveTicks(r, xAxisTicks ? xTickCache : yTickCache, placed.zeroAligned);
    if (!ticks.valid)
        return placed;
    placed.values = std::move(ticks.values);
    std::vector<int> &pixels = placed.pixels;
    pixels.reserve(placed.values.size());
    for (const double t : placed.values) {
        if (xAxisTicks) {
            const int x = plotRect.left() + axisOffset(t, r.min, r.max, plotRect.width());
            // QRect::right() is left + width - 1, so the largest value would land one pixel
            // outside: with left 60 and width 400 it is at 460 and is pulled back to 459.
            pixels.push_back(std::clamp(x, plotRect.left(), plotRect.right()));
        } else {
            // Screen Y grows downwards, so larger values are counted up from the bottom.
            const int y = plotRect.bottom() - axisOffset(t, r.min, r.max, plotRect.height());
            pixels.push_back(std::clamp(y, plotRect.top(), plotRect.bottom()));
        }
    }
    return placed;
}

void Chart::drawTitle(QPainter *painter)
{
    if (config.title.isEmpty())
        return;
    painter->save();
    QFont f = fontAtPoints(painter->font(), 12);
    f.setWeight(QFont::Bold);
    painter->setFont(f);
    painter->setPen(m_textColor);
    // The title is centred on the whole widget or export, not on the plot, so wide labels or a
    // legend do not move it.
    const int w = exportSize.isValid() ? exportSize.width() : width();
    const int advance = painter->fontMetrics().horizontalAdvance(config.title);
    painter->drawText(QRect((w - advance) / 2, 0, advance, int(30 * layoutScale())),
                      Qt::AlignHCenter | Qt::AlignVCenter, config.title);
    painter->restore();
}

void Chart::drawAxes(QPainter *painter)
{
    // A null plot area would still place the zero lines at its corner.
    if (config.chartType == ChartAxes::Pie || !hasData() || plotRect.isEmpty())
        return;
    const double s = layoutScale();
    const ChartAxisRange &xr = xAxis(config);
    const ChartAxisRange &yr = yAxis(config);
    painter->save();
    // The line is 2 pixels wide at scale 1 and keeps at least one pixel when an export is smaller
    // than the widget.
    painter->setPen(
        QPen(m_axisColor, std::max(1, int(2 * s)), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (xRangeContainsZero(xr.min, xr.max) && finitePositiveRange(xr)) {
        const int x = plotRect.left() + axisOffset(0, xr.min, xr.max, plotRect.width());
        painter->drawLine(x, plotRect.top(), x, plotRect.bottom());
    }
    if (yRangeContainsZero(yr.min, yr.max) && finitePositiveRange(yr)) {
        const int y = plotRect.bottom() - axisOffset(0, yr.min, yr.max, plotRect.height());
        painter->drawLine(plotRect.left(), y, plotRect.right(), y);
    }

    painter->setFont(fontAtPoints(painter->font(), 15));
    painter->setPen(m_textColor);
    const QFontMetrics fm = painter->fontMetrics();
    const int gap3 = int(3 * s);
    const QString xTitle = xr.title.trimmed();
    if (!xTitle.isEmpty()) {
        const int x = (plotRect.width() - fm.horizontalAdvance(xTitle)) / 2 + plotRect.left();
        // The title goes below the tick labels when they have room reserved, and below the
        // histogram labels through extraBottomSpace.
        int y0 = plotRect.bottom() + gap3;
        if (xLabelRoom > 0)
            y0 += xLabelRoom + gap3;
        const int h = exportSize.isValid() ? exportSize.height() : height();
        // The limit keeps the descenders inside the picture when the space below the plot is
        // short.
        const int baseline
            = std::min(y0 + std::max(extraBottomSpace, 0) + fm.ascent(), h - fm.descent());
        painter->drawText(x, baseline, xTitle);
    }
    const QString yTitle = yr.title.trimmed();
    if (!yTitle.isEmpty()) {
        const int h = fm.height();
        const int advance = fm.horizontalAdvance(yTitle);
        const int off = std::max(gap3, int(4 * s));
        // Steps left from the plot past the tick marks and the widest label, using the width
        // stored by updatePlotLayout.
        int x = showYTickLabels ? plotRect.left() - 2 * int(5 * s) - yTickLabelWidth - off
                                : plotRect.left() - off;
        // x is the middle of the turned text, so half its height is taken off. The lower limit
        // keeps it from being cut off at the left edge.
        x = std::max(x - h / 2, std::max(gap3 + h / 2, 1));
        // The origin moves to the middle of the title before turning, so the text is centred there
        // and reads from bottom to top. Anything drawn after this and before restore would be
        // turned as well.
        painter->translate(x, plotRect.top() + plotRect.height() / 2);
        painter->rotate(-90);
        painter->drawText(QRect(-advance / 2, -h / 2, advance, h), Qt::AlignCenter, yTitle);
    }
    painter->restore();
}

void Chart::drawGrid(QPainter *painter)
{
    if (config.chartType == ChartAxes::Pie || !hasData() || plotRect.isEmpty())
        return;
    const double s = layoutScale();
    // Lines are 1 pixel wide on screen. An export uses a quarter of the scale but at least 1, so
    // scale 8 gives 2 pixels.
    const double width = exportSize.isValid() ? std::max(0.25 * s, 1.0) : 1.0;
    painter->save();
    painter->setPen(QPen(m_gridColor, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The zero line stands where a grid line at 0 would.
    if (xAxis(config).showGrid) {
        const PlacedTicks ticks = placedTicks(true);
        for (size_t i = 0; i < ticks.pixels.size(); ++i) {
            if (!ticks.onZeroLine(i))
                painter->drawLine(ticks.pixels[i], plotRect.top(), ticks.pixels[i],
                                  plotRect.bottom());
        }
    }
    if (yAxis(config).showGrid) {
        const PlacedTicks ticks = placedTicks(false);
        for (size_t i = 0; i < ticks.pixels.size(); ++i) {
            if (!ticks.onZeroLine(i))
                painter->drawLine(plotRect.left(), ticks.pixels[i], plotRect.right(),
                                  ticks.pixels[i]);
        }
    }
    painter->restore();
}

void Chart::drawTicks(QPainter *painter)
{
    if (config.chartType == ChartAxes::Pie || !hasData() || plotRect.isEmpty())
        return;
    const double s = layoutScale();
    // The same length as in updatePlotLayout, which reserved the room for marks and labels from
    // it.
    const int t = int(5 * s);
    const double penWidth = exportSize.isValid() ? std::max(0.25 * s, 1.0) : 1.0;
    const QPen tickPen(m_tickColor, penWidth);
    painter->save();
    painter->setFont(fontAtPoints(painter->font(), 9));
    const QFontMetrics fm = painter->fontMetrics();
    const QChar decimal = decimalCharacter();
    const QChar group = groupCharacter();
    if (xAxis(config).showTicks && config.chartType != ChartAxes::Histogram) {
        const PlacedTicks ticks = placedTicks(true);
        for (size_t i = 0; i < ticks.pixels.size(); ++i) {
            const int x = ticks.pixels[i];
            // The pen changes between mark and label, so it has to be set again for each tick.
            painter->setPen(tickPen);
            painter->drawLine(x, plotRect.bottom(), x, plotRect.bottom() + t);
            const QString label = config.xIsDateTime
                ? formatXTickLabel(ticks.values[i])
                : ChartLabels::formatTickNumber(ticks.values[i], 5, decimal, group);
            painter->setPen(m_textColor);
            // The label is centred on its tick, which is why the layout reserves half a label
            // width at both ends.
            painter->drawText(x - fm.horizontalAdvance(label) / 2,
                              plotRect.bottom() + fm.height() + t, label);
        }
    }
    if (yAxis(config).showTicks) {
        const PlacedTicks ticks = placedTicks(false);
        for (size_t i = 0; i < ticks.pixels.size(); ++i) {
            const int y = ticks.pixels[i];
            painter->setPen(tickPen);
            painter->drawLine(plotRect.left() - t, y, plotRect.left(), y);
            const QString label = ChartLabels::formatTickNumber(ticks.values[i], 5, decimal, group);
            painter->setPen(m_textColor);
            // Labels are aligned on the right, ending two tick lengths left of the plot. The
            // baseline is a third of the line height below the tick, which puts the digits roughly
            // level with it: a height of 15 lowers it by 5.
            painter->drawText(plotRect.left() - fm.horizontalAdvance(label) - 2 * t,
                              y + fm.height() / 3, label);
        }
    }
    painter->restore();
}
