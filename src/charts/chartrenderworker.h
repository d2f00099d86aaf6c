#pragma once

#include "charts/chartrenderrequest.h"
#include "core/worker.h"

#include <QImage>

// Rasterises the series of a large scatter or line plot into a transparent image of the plot
// area on the canvas's render thread. It keeps nothing between requests and drops none itself:
// every request gets exactly one answer with its two identifiers, and the canvas discards the
// stale ones. A request it cannot draw, or one cancelled on the way, gets a null image and false.
class ChartRenderWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

    // The picture itself, for the slot and for callers that already are on a worker thread.
    // Null when the request is not drawable or the job was cancelled.
    QImage renderImage(const ChartRenderRequest &request);

public Q_SLOTS:
    void renderPlotImage(ChartRenderRequest request);

Q_SIGNALS:
    void renderFinishedSignal(qulonglong dataVersion, qulonglong requestId, QImage image, bool ok);
};
