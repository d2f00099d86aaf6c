#pragma once

#include "charts/chartrenderrequest.h"
#include "core/worker.h"

#include <QImage>

// Draws the series of a large scatter or line plot into an image of the plot area on the
// canvas's render thread, with the same painters the canvas uses on screen. It answers every
// request exactly once; a request it cannot or need not draw gets a null image and false.
class ChartRenderWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

    // The picture itself, for the slot and for callers that already are on a worker thread.
    // Null when the request is not drawable or the job was cancelled.
    QImage renderImage(ChartRenderRequest request);

public Q_SLOTS:
    void renderPlotImage(ChartRenderRequest request);

Q_SIGNALS:
    void renderFinishedSignal(quint64 dataVersion, quint64 requestId, QImage image, bool ok);
};
