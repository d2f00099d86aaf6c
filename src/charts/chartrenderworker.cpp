/*
 * Paints one plot request into a transparent image and answers it by signal. The slot hands its
 * request to the drawing method, which rejects undrawable input early and lets the rasteriser poll
 * for cancellation through a callback. A null image is the only failure mark.
 */
#include "charts/chartrenderworker.h"
#include "charts/plotrasteriser.h"

#include <QPainter>

#include <algorithm>

QImage ChartRenderWorker::renderImage(const ChartRenderRequest &request)
{
    if (request.chartType != ScatterChart && request.chartType != LineChart)
        return QImage();
    if (!request.size.isValid() || request.size.width() <= 0 || request.size.height() <= 0)
        return QImage();
    startProgressTimer();
    if (!updateProgress(0))
        return QImage();
    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    // QImage comes back null when its pixels cannot be allocated.
    if (image.isNull())
        return QImage();
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    const QRect plot(QPoint(0, 0), request.size);
    // Between reports a poll costs one guarded flag read; reports themselves are throttled.
    const PlotRasteriser::RenderProgressCallback callback = [this](float fraction, bool force) {
        if (force || isProgressDue())
            return updateProgress(std::clamp(fraction, 0.0f, 1.0f));
        return !isCanceled();
    };
    bool drawn = false;
    {
        // The inner scope ends the painter before the image is returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawn = request.chartType == LineChart
            ? PlotRasteriser::renderLinePlot(painter, request, plot, callback)
            : PlotRasteriser::renderScatterPlot(painter, request, plot, callback);
    }
    // A cancel arriving after the last poll still discards the finished picture.
    if (!drawn || isCanceled())
        return QImage();
    updateProgress(1.0f);
    return image;
}

void ChartRenderWorker::renderPlotImage(ChartRenderRequest request)
{
    QImage image = renderImage(request);
    const bool ok = !image.isNull();
    Q_EMIT renderFinishedSignal(request.dataVersion, request.requestId, std::move(image), ok);
}
