/*
 * Paints the chart, on screen from cached images or directly, and for export always directly.
 * paintEvent settles the layout first, then draws the decorations and picks an image or drawSeries
 * for the data. paintForExport goes through the same drawing methods after swapping colours,
 * palette and size in the members they read, and puts those back at the end. drawSeries hands a
 * PlotFrame and the data to the ChartPainters function for the chart type.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "core/utilities_colors.h"
#include "core/utilities_settingenums.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

void Chart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // Has to run before plotRect is read below, both for the emptiness test and as the target of
    // the plot image.
    updatePlotLayout();

    bool waiting = false;
    // Dragging and inspecting never wait for an image, so they show the current state at once
    // through drawSeries. Otherwise, while a render is due, a snapshot of the whole widget
    // replaces the entire painting if one exists and a new one is pending or in flight.
    if (!inspecting && !dragging && shouldUseRenderThread() && !plotRect.isEmpty()
        && (waitingForRender || progressInFlight)) {
        if (!snapshotImage.isNull() && (snapshotPending || snapshotInFlight)) {
            painter.drawImage(rect(), snapshotImage);
            return;
        }
        waiting = true;
    }

    drawTitle(&painter);
    drawAxes(&painter);
    drawGrid(&painter);
    drawTicks(&painter);
    if (ChartAxes::legendVisible(config))
        drawLegend(&painter);

    const bool canUseImage
        = !inspecting && !dragging && shouldUseRenderThreadNow() && hasCurrentPlotImage();
    // While waiting, an image is shown only if a keep-image request is pending or in flight;
    // without one the plot area stays empty under freshly drawn axes.
    const bool keepWanted = !waiting || keepImagePending || keepImageInFlight;
    if (canUseImage && keepWanted) {
        // If no image could be drawn, the series are painted directly, but not while waiting, when
        // a render is already due.
        if (!drawCachedPlotImage(&painter) && !waiting)
            drawSeries(&painter);
    } else if (!waiting) {
        drawSeries(&painter);
    } else if (keepWanted && !staleImage.isNull()) {
        drawCachedPlotImage(&painter);
    }
    if (inspecting)
        drawHoverReadout(&painter);
}

// Returns false when nothing was drawn, so that the caller can fall back. The current image wins
// over the stale one, and either is scaled to the present plotRect, so a stale image may look
// stretched after a resize.
bool Chart::drawCachedPlotImage(QPainter *painter)
{
    if (!shouldUseRenderThread() || plotRect.isEmpty())
        return false;
    const QImage &image = hasCurrentPlotImage() ? renderedImage : staleImage;
    if (image.isNull())
        return false;
    painter->save();
    painter->setClipRect(plotRect, Qt::ReplaceClip);
    painter->drawImage(plotRect, image);
    painter->restore();
    return true;
}

void Chart::paintForExport(QPainter *painter, const QColor &background, const QColor &foreground)
{
    paintForExport(painter, background, foreground, QSize());
}

// Draws with temporary member state, so everything between the swap and the restore has to run
// through to the end; a return in between would leave the widget with export colours and size. An
// invalid size means the widget's own rect.
void Chart::paintForExport(QPainter *painter, const QColor &background, const QColor &foreground,
                           const QSize &size)
{
    if (!painter)
        return;
    // Set before any layout or drawing, because plotFrame and the pie options read both members.
    exportSize = size;
    exportDevice = painter->device();
    painter->save();
    const QRect area = exportSize.isValid() ? QRect(QPoint(0, 0), exportSize) : rect();
    // A fully transparent background is not filled, so what the device already holds stays
    // visible.
    if (background.alpha() > 0)
        painter->fillRect(area, background);
    const QColor fg = foreground.isValid() ? foreground : m_textColor;

    const QColor savedText = m_textColor;
    const QColor savedGrid = m_gridColor;
    const QColor savedTick = m_tickColor;
    const QColor savedAxis = m_axisColor;
    const std::vector<QColor> savedPlotColors = plotColors;
    if (!paletteOverride.empty()) {
        plotColors = paletteOverride;
        // Takes the largest count that may need colours. With a palette of 3 and 5 series, 5 - 3 +
        // 1 = 3 colours are generated, the first is skipped and 2 are appended.
        const size_t needed
            = std::max({ size_t(seriesTitles.size()), size_t(categories.size()),
                         seriesValues.size(), frequencies.size(), paletteOverride.size() });
        if (plotColors.size() < needed) {
            // Continue from the palette's last colour; its first generated colour is that
            // colour itself.
            const QList<QColor> more = Utilities::generatePlotColors(
                paletteOverride.back(), int(needed - plotColors.size() + 1), PLOT_COLOR_DEFAULT,
                QColor());
            plotColors.insert(plotColors.end(), more.begin() + std::min<qsizetype>(1, more.size()),
                              more.end());
        }
    }
    m_textColor = fg;
    m_gridColor = fg;
    m_gridColor.setAlpha(200);
    m_tickColor = fg;
    m_axisColor = fg;

    updatePlotLayout();
    drawTitle(painter);
    drawAxes(painter);
    drawGrid(painter);
    drawTicks(painter);
    drawSeries(painter);
    if (ChartAxes::legendVisible(config))
        drawLegend(painter);

    m_textColor = savedText;
    m_gridColor = savedGrid;
    m_tickColor = savedTick;
    m_axisColor = savedAxis;
    // Also discards colours that ensurePlotColors may have generated during the export.
    plotColors = savedPlotColors;
    exportSize = QSize();
    exportDevice = nullptr;
    painter->restore();
    // Runs after exportSize is cleared, so that the layout is computed for the widget again.
    updatePlotLayout();
}

PlotFrame Chart::plotFrame() const
{
    PlotFrame frame;
    frame.plotRect = plotRect;
    const ChartAxisRange &x = ChartAxes::xAxis(config);
    const ChartAxisRange &y = ChartAxes::yAxis(config);
    frame.xMin = x.min;
    frame.xMax = x.max;
    frame.yMin = y.min;
    frame.yMax = y.max;
    frame.exporting = exportSize.isValid();
    frame.heightScale = layoutScale();
    // Bars scale with the width: exporting 1600 pixels from an 800 pixel widget gives 2.0. Without
    // a valid export size or a widget width, the layout scale is used.
    if (exportSize.isValid() && width() > 0)
        frame.barScale = double(exportSize.width()) / width();
    else
        frame.barScale = frame.heightScale;
    frame.textColor = m_textColor;
    frame.decimalChar = decimalCharacter();
    frame.groupChar = groupCharacter();
    return frame;
}

// Leaves a list that is long enough alone. Otherwise the whole list is generated anew, not
// extended: holding 4 and asking for 6 replaces all 6.
void Chart::ensurePlotColors(size_t count)
{
    if (count == 0 || plotColors.size() >= count)
        return;
    const QList<QColor> colors = Utilities::generatePlotColors(
        m_initialPlotColor, int(count), Utilities::stringToPlotColorMode(m_plotColorMode),
        m_plotColorEndColor);
    plotColors.assign(colors.begin(), colors.end());
}

void Chart::drawSeries(QPainter *painter)
{
    if (!hasData())
        return;
    const PlotFrame frame = plotFrame();
    switch (config.chartType) {
    case ChartAxes::Scatter:
        ensurePlotColors(seriesValues.size());
        // The hover mark is switched off when exporting, so an inspection in progress does not end
        // up in the file. The line chart below does the same, but takes the pointer's x as a data
        // value.
        ChartPainters::drawScatterChart(painter, frame, xValues, seriesValues, plotColors,
                                        config.hiddenYSeries, config.scatterShowLine,
                                        { inspecting && !frame.exporting, inspectPos });
        break;
    case ChartAxes::Line:
        ensurePlotColors(seriesValues.size());
        ChartPainters::drawLineChart(
            painter, frame, xValues, seriesValues, plotColors, config.hiddenYSeries,
            config.lineShowLine, config.lineShowDataPoints && config.lineDataPointsAllowed,
            { inspecting && !frame.exporting, pixelToData(inspectPos).x() });
        break;
    case ChartAxes::Histogram:
        ensurePlotColors(frequencies.size());
        ChartPainters::drawHistogram(painter, frame, histogramBins, frequencies, plotColors,
                                     config.hiddenHistogramSeries, config.binWidth,
                                     config.cumulative);
        break;
    case ChartAxes::Bar:
        ensurePlotColors(categoryValues.size());
        ChartPainters::drawBarChart(painter, frame, categories, categoryValues, plotColors,
                                    config.hiddenYSeries, config.barStacked);
        break;
    case ChartAxes::Pie: {
        // A pie needs one colour per category, where the scatter and line charts need one per
        // series.
        ensurePlotColors(size_t(categories.size()));
        sliceColors = ChartPainters::sliceColors(categories, plotColors);
        ChartPainters::PieOptions options;
        options.showLabels = config.pieShowLabels;
        options.showValue = config.pieShowValue;
        options.showPercentage = config.pieShowPercentage;
        options.sortBySize = config.pieSortBySize;
        options.hasChartTitle = !config.title.isEmpty();
        options.area = exportSize.isValid() ? exportSize : size();
        // The legend's width is taken off before the grid is computed, which keeps the pies out of
        // its column.
        if (config.showLegend)
            options.area.rwidth() -= legendWidth();
        options.exporting = exportSize.isValid();
        // Height decides the scale: 1200 exported from a 400 pixel high widget gives 3.0. Width
        // steps in for a widget without height, and 1.0 for one with neither.
        if (exportSize.isValid())
            options.scale = height() >= 1 ? double(exportSize.height()) / height()
                : width() >= 1            ? double(exportSize.width()) / width()
                                          : 1.0;
        options.device = exportDevice;
        ChartPainters::drawPieChart(painter, frame, categories, categoryValues, seriesTitles,
                                    plotColors, config.hiddenYSeries, options);
        break;
    }
    default:
        break;
    }
}

// Read only by paintForExport; an empty palette has the same effect as clearing it.
void Chart::setExportPalette(const std::vector<QColor> &palette)
{
    paletteOverride = palette;
}

void Chart::clearExportPalette()
{
    paletteOverride.clear();
}
