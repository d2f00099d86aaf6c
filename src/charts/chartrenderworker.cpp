#include "charts/chartrenderworker.h"
#include "charts/chartaxes.h"
#include "charts/chartpainters.h"
#include "charts/chartstatistics.h"

#include <QPainter>

QImage ChartRenderWorker::renderImage(ChartRenderRequest request)
{
    const ChartType type = ChartType(request.chartType);
    if (type != ChartAxes::Scatter && type != ChartAxes::Line)
        return QImage();
    if (!request.size.isValid() || request.size.isEmpty() || isCanceled())
        return QImage();
    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    image.fill(Qt::transparent);

    PlotFrame frame;
    frame.plotRect = QRect(QPoint(0, 0), request.size);
    const ChartAxisRange &x = ChartAxes::xAxis(request.config);
    const ChartAxisRange &y = ChartAxes::yAxis(request.config);
    frame.xMin = x.min;
    frame.xMax = x.max;
    frame.yMin = y.min;
    frame.yMax = y.max;

    // Series are drawn one at a time, so that a cancel between them stops the job and progress
    // moves as they finish; drawn last to first, as the canvas stacks them.
    const size_t count = request.seriesValues.size();
    std::vector<size_t> visible;
    for (size_t i = count; i-- > 0;)
        if (!ChartStatistics::isHiddenSeries(request.config.hiddenYSeries, int(i)))
            visible.push_back(i);
    startProgressTimer();
    if (!updateProgress(0))
        return QImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    std::vector<std::vector<float>> one(count);
    for (size_t k = 0; k < visible.size(); ++k) {
        const size_t i = visible[k];
        // The painters take the whole list and pick colours by index; every other entry stays
        // empty and so draws nothing.
        one[i].swap(request.seriesValues[i]);
        if (type == ChartAxes::Scatter)
            ChartPainters::drawScatterChart(&painter, frame, request.xValues, one,
                                            request.plotColors, request.config.hiddenYSeries,
                                            request.config.scatterShowLine, {});
        else
            ChartPainters::drawLineChart(
                &painter, frame, request.xValues, one, request.plotColors,
                request.config.hiddenYSeries, request.config.lineShowLine,
                request.config.lineShowDataPoints && request.config.lineDataPointsAllowed, {});
        one[i].swap(request.seriesValues[i]);
        if (isCanceled() || !updateProgress(float(k + 1) / float(visible.size())))
            return QImage();
    }
    painter.end();
    return image;
}

void ChartRenderWorker::renderPlotImage(ChartRenderRequest request)
{
    const quint64 version = request.dataVersion;
    const quint64 id = request.requestId;
    QImage image = renderImage(std::move(request));
    const bool ok = !image.isNull();
    Q_EMIT renderFinishedSignal(version, id, std::move(image), ok);
}
