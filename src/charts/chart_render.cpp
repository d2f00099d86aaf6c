/*
 * Draws large scatter and line charts on a worker thread and keeps the widget's state in step with
 * it. Resizes and resets lead to schedulePlotRender, which starts a delay timer or builds a
 * request at once; dispatchRenderRequest emits the request and onPlotRenderFinished takes the
 * image back. One request at most is in flight: a newer one waits in pendingRequest after raising
 * the cancel flag shared with the worker. The data version and request id decide whether a
 * returning image still counts. While the window is minimized or the chart hidden, work is marked
 * as deferred and resumed once it can be seen.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/chartrenderworker.h"
#include "charts/chartstatistics.h"
#include "core/threadhandoff.h"
#include "ui/progressdialog.h"

#include <QEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Compared with >=, so a chart of exactly 200000 values already goes to the thread.
constexpr qint64 renderThreadThreshold = 200000;

} // namespace

// Has to run before the scheduling and reset methods, since they use both timers and the overlay
// without a null check.
void Chart::setupRenderThread()
{
    qRegisterMetaType<ChartRenderRequest>("ChartRenderRequest");

    renderDelayTimer = new QTimer(this);
    renderDelayTimer->setObjectName(QStringLiteral("renderDelayTimer"));
    renderDelayTimer->setSingleShot(true);
    connect(renderDelayTimer, &QTimer::timeout, this, &Chart::buildRenderRequest);
    overlayDelayTimer = new QTimer(this);
    overlayDelayTimer->setObjectName(QStringLiteral("overlayDelayTimer"));
    overlayDelayTimer->setSingleShot(true);
    connect(overlayDelayTimer, &QTimer::timeout, this, &Chart::showRenderProgressOverlay);

    progressOverlay = new ProgressDialog(tr("Redrawing chart..."), QString(), 0, 100, true, this);
    progressOverlay->setObjectName(QStringLiteral("progressOverlay"));
    // An embedded child over the plot rather than a window: it must neither block input nor
    // take the focus while the user goes on zooming.
    progressOverlay->setWindowFlags(Qt::FramelessWindowHint);
    // As a window it had its background painted by the window system; as a child it paints
    // its own, so the plot's lines do not run through the label.
    progressOverlay->setAutoFillBackground(true);
    progressOverlay->setModal(false);
    progressOverlay->setWindowModality(Qt::NonModal);
    // Reaching the maximum would otherwise hide and rewind the dialog while the image is still on
    // its way; hideRenderProgressOverlay takes it down instead.
    progressOverlay->setAutoClose(false);
    progressOverlay->setAutoReset(false);
    progressOverlay->setMinimumDuration(0);
    progressOverlay->setAttribute(Qt::WA_ShowWithoutActivating);
    progressOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    progressOverlay->setFocusPolicy(Qt::NoFocus);
    progressOverlay->setCancelButton(nullptr);
    hideRenderProgressOverlay();

    // Both must exist before the worker is constructed with them. On this side the flag is read
    // and written under the mutex.
    cancelFlag = std::make_shared<bool>(false);
    cancelMutex = std::make_shared<QMutex>();

    renderWorker = new ChartRenderWorker(cancelFlag, cancelMutex);
    // Qt refuses to move an object that has a parent to another thread, so the worker gets none
    // and the destructor deletes it by hand.
    renderWorker->moveToThread(&renderThread);
    ThreadHandoff::connectQueued(this, &Chart::startPlotRenderSignal, renderWorker,
                                 &ChartRenderWorker::renderPlotImage);
    ThreadHandoff::connectQueued(renderWorker, &ChartRenderWorker::renderFinishedSignal, this,
                                 &Chart::onPlotRenderFinished);
    ThreadHandoff::connectQueued(renderWorker, &Worker::updateProgressSignal, this,
                                 &Chart::onPlotRenderProgress);
    renderThread.start(QThread::InheritPriority);

    watchTopLevelWindow();
}

// The order matters: quit() takes effect once the running slot has returned, so the render is
// cancelled first and wait() does not have to sit through a full one.
Chart::~Chart()
{
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    watchedWindow = nullptr;
    cancelActiveRender();
    renderDelayTimer->stop();
    overlayDelayTimer->stop();
    renderThread.quit();
    renderThread.wait();
    // Deleted here, after its thread has ended, rather than later on that thread: a deferred
    // delete could run after this chart is gone and read its connections.
    delete renderWorker;
    renderWorker = nullptr;
}

// Reparenting can give the chart a different top-level window, so this is repeated on show, resize
// and resume; the filter moves when the window has changed and otherwise nothing happens.
void Chart::watchTopLevelWindow()
{
    QObject *top = window();
    if (top == watchedWindow)
        return;
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    watchedWindow = top;
    if (watchedWindow)
        watchedWindow->installEventFilter(this);
}

bool Chart::shouldUseRenderThread() const
{
    if (config.chartType != ChartAxes::Scatter && config.chartType != ChartAxes::Line)
        return false;
    // A positive dataPointCount decides alone. Without it the visible series are summed: three of
    // 80000 values make 240000 and use the thread, but with one of them hidden 160000 remain and
    // they do not.
    if (dataPointCount > 0)
        return dataPointCount >= renderThreadThreshold;
    qint64 count = 0;
    for (size_t i = 0; i < seriesValues.size(); ++i)
        if (!ChartStatistics::isHiddenSeries(config.hiddenYSeries, int(i)))
            count += qint64(seriesValues[i].size());
    return count >= renderThreadThreshold;
}

bool Chart::shouldUseRenderThreadNow() const
{
    return shouldUseRenderThread() && plotRect.width() > 0 && plotRect.height() > 0;
}

bool Chart::shouldDeferRender() const
{
    const QWidget *top = window();
    return (top && top->isMinimized()) || !isVisible();
}

// An image counts as current while its version matches; resetRenderState breaks the match by
// raising dataVersion.
bool Chart::hasCurrentPlotImage() const
{
    return !renderedImage.isNull() && renderedVersion == dataVersion;
}

bool Chart::renderCancelRequested() const
{
    if (!cancelFlag || !cancelMutex)
        return false;
    QMutexLocker lock(cancelMutex.get());
    return *cancelFlag;
}

// Leaves hints for the next resetRenderState, which uses them up. After a data change neither the
// old image nor a snapshot is carried over.
void Chart::setDataChangeHints()
{
    hintDelay = 0;
    hintKeepImage = false;
    hintProgress = shouldUseRenderThread();
    hintSnapshot = false;
}

// Drops what belonged to the former data or view, apart from what the hints ask to keep, and
// schedules a new render if wanted. The hints hold for one reset: hintDelay goes back to -1, which
// the std::max below turns into 0, so an unprepared reset renders at once without progress.
void Chart::resetRenderState(bool rerender)
{
    const int delay = hintDelay;
    const bool keep = hintKeepImage;
    const bool progress = hintProgress;
    const bool snapshot = hintSnapshot;
    QImage kept;
    // If no render has finished since the last reset, the older stale image is passed on, so
    // several view changes in a row still have a picture to show.
    if (keep)
        kept = !renderedImage.isNull() ? renderedImage : staleImage;
    QImage keptSnapshot;
    if (snapshot && !snapshotImage.isNull())
        keptSnapshot = snapshotImage;
    hintDelay = -1;
    hintKeepImage = hintProgress = hintSnapshot = false;

    // A render still running now carries an old version and its image will be refused.
    // renderInFlight stays set on purpose: the worker has yet to answer, and the next request must
    // wait for that.
    ++dataVersion;
    renderedVersion = 0;
    renderedImage = QImage();
    staleImage = kept;
    snapshotImage = keptSnapshot;

    requestPending = false;
    waitingForRender = false;
    keepImagePending = keepImageInFlight = false;
    snapshotPending = snapshotInFlight = false;
    progressPending = progressInFlight = false;
    overlayVisible = false;
    renderDeferred = false;
    renderProgress = 0;
    hideRenderProgressOverlay();
    cancelActiveRender();
    renderDelayTimer->stop();
    overlayDelayTimer->stop();

    if (rerender && shouldUseRenderThread()) {
        if (progress)
            waitingForRender = true;
        // Without a plot area nothing is scheduled, but waitingForRender may stay set; resizeEvent
        // then starts the render without delay once the layout yields an area.
        if (!plotRect.isEmpty())
            schedulePlotRender(std::max(delay, 0), keep, progress, snapshot);
    }
}

// Call this before resetRenderState, which reads the hints and discards a snapshot that was not
// announced by them.
void Chart::prepareViewChange(int delay, bool keepImage, bool progress, bool snapshot)
{
    hintDelay = std::max(delay, 0);
    hintKeepImage = keepImage;
    hintProgress = progress;
    hintSnapshot = snapshot;
    if (!snapshot || width() <= 0 || height() <= 0)
        return;
    // The image is sized in device pixels and tagged with the ratio, so a 400 x 300 widget at
    // ratio 1.5 gives 600 x 450 pixels and stays sharp when drawn back.
    const qreal ratio = devicePixelRatioF();
    QImage image(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    render(&image, QPoint(), QRegion(), DrawWindowBackground | DrawChildren);
    snapshotImage = image;
}

// The pending flags are left alone, because resumeDeferredRender hands them to the next schedule.
void Chart::deferRender()
{
    renderDeferred = true;
    renderDelayTimer->stop();
    overlayDelayTimer->stop();
    hideRenderProgressOverlay();
    overlayVisible = false;
}

// Merges the wishes of several calls into the pending flags until a request is dispatched. A keep
// or snapshot wish counts when there is a picture to fulfil it.
void Chart::schedulePlotRender(int delay, bool keepImage, bool progress, bool snapshot)
{
    if (!shouldUseRenderThreadNow())
        return;
    const bool haveImage
        = (renderedVersion == dataVersion && !renderedImage.isNull()) || !staleImage.isNull();
    const bool keep = keepImage && haveImage;
    const bool snap = snapshot && !snapshotImage.isNull();
    bool showProgress = progress;
    // When a picture was asked for but none exists, progress is dropped as well: keepImage without
    // any image gives keep = false and showProgress = false.
    if (keepImage || snapshot)
        showProgress = showProgress && (keep || snap);
    keepImagePending = keepImagePending || keep;
    snapshotPending = snapshotPending || snap;
    if (progressPending || showProgress) {
        progressPending = true;
        if (showProgress)
            waitingForRender = true;
    } else {
        progressPending = false;
    }
    if (shouldDeferRender()) {
        deferRender();
    } else if (delay > 0) {
        // Starting a running single-shot timer restarts it, so a burst of calls ends in one render
        // after the last of them.
        renderDelayTimer->start(delay);
    } else {
        renderDelayTimer->stop();
        buildRenderRequest();
    }
}

void Chart::buildRenderRequest()
{
    // Checked again because the timer may fire long after scheduling, when data, layout or
    // visibility have changed.
    if (!shouldUseRenderThread() || plotRect.isEmpty())
        return;
    if (shouldDeferRender()) {
        deferRender();
        return;
    }
    ++requestCounter;
    ChartRenderRequest request;
    request.dataVersion = dataVersion;
    request.requestId = requestCounter;
    request.chartType = int(config.chartType);
    request.size = plotRect.size();
    request.config = config;
    request.xValues = xValues;
    request.seriesValues = seriesValues;
    ensurePlotColors(seriesValues.size());
    request.plotColors = plotColors;
    // Overwrites a request that has not gone out yet, so the worker skips intermediate states and
    // gets the latest one.
    pendingRequest = std::move(request);
    requestPending = true;
    if (renderInFlight)
        cancelActiveRender(); // the pending request goes out when the running one answers
    else
        dispatchRenderRequest();
}

void Chart::dispatchRenderRequest()
{
    if (!requestPending || renderInFlight)
        return;
    renderInFlight = true;
    inFlightRequestId = pendingRequest.requestId;
    // The flags move from pending to in flight, which frees the pending set to collect wishes for
    // the request after this one.
    keepImageInFlight = keepImagePending;
    snapshotInFlight = snapshotPending;
    progressInFlight = progressPending;
    keepImagePending = snapshotPending = progressPending = false;
    renderProgress = 0;
    overlayVisible = false;
    overlayDelayTimer->stop();
    // The overlay appears if the render is still running after 120 ms; a quicker one shows none.
    if (progressInFlight)
        overlayDelayTimer->start(120);
    {
        // The flag may still be raised from the previous render and would stop this one too.
        // Clearing it cannot revive a cancelled render, as this point is reached with none in
        // flight.
        QMutexLocker lock(cancelMutex.get());
        *cancelFlag = false;
    }
    requestPending = false;
    Q_EMIT startPlotRenderSignal(pendingRequest);
    update();
}

// Ends the in-flight state, takes the image if it is still wanted and sends the waiting request.
// If request 7 was cancelled in favour of 8, the answer to 7 is what releases 8; should 7 have
// completed anyway with an unchanged data version, its image is shown in the meantime.
void Chart::onPlotRenderFinished(quint64 version, quint64 requestId, QImage image, bool ok)
{
    const bool finishedInFlight = renderInFlight && requestId == inFlightRequestId;
    if (finishedInFlight) {
        renderInFlight = false;
        keepImageInFlight = snapshotInFlight = progressInFlight = false;
        overlayDelayTimer->stop();
        overlayVisible = false;
        renderProgress = 0;
        hideRenderProgressOverlay();
    }
    const bool accepted
        = ok && version == dataVersion && requestId == inFlightRequestId && !image.isNull();
    if (accepted) {
        renderedImage = std::move(image);
        renderedVersion = version;
        staleImage = QImage();
        snapshotImage = QImage();
        waitingForRender = false;
    }
    if (!finishedInFlight)
        return;
    // The render failed or is outdated and nothing follows it. In a hidden window it is marked for
    // a retry on show; in a visible one the chart stops waiting and lets go of the snapshot.
    if (!accepted && !requestPending) {
        if (!renderDeferred) {
            if (shouldDeferRender()) {
                renderDeferred = true;
            } else {
                waitingForRender = false;
                snapshotImage = QImage();
            }
        }
    }
    if (requestPending)
        dispatchRenderRequest();
    else
        update();
}

void Chart::onPlotRenderProgress(float progress)
{
    // Stored even while the overlay is hidden, so that it opens at the right value: 0.426 shows as
    // 43.
    renderProgress = std::clamp(progress, 0.0f, 1.0f);
    if (overlayVisible)
        progressOverlay->setValue(int(std::lround(renderProgress * 100)));
}

void Chart::showRenderProgressOverlay()
{
    if (!renderInFlight || !progressInFlight)
        return;
    overlayVisible = true;
    updateProgressOverlayGeometry();
    progressOverlay->show();
    progressOverlay->raise();
    // The kit's dialog centres itself over its window when shown; here it belongs over the plot.
    updateProgressOverlayGeometry();
    progressOverlay->setValue(int(std::lround(renderProgress * 100)));
}

void Chart::hideRenderProgressOverlay()
{
    progressOverlay->hide();
    // QProgressDialog shows itself from its own timer once a value has been set; a reset
    // stops that timer, so a hidden overlay stays hidden.
    progressOverlay->reset();
}

void Chart::updateProgressOverlayGeometry()
{
    const QRect area = plotRect.isValid() ? plotRect : rect();
    // A plot 600 wide gives 580, cut to 280; one 200 wide gives 180, raised to 220.
    int w = std::clamp(area.width() - 20, 220, 280);
    progressOverlay->setFixedWidth(w);
    progressOverlay->adjustSize();
    int h = 72;
    if (progressOverlay->sizeHint().isValid()) {
        // The fixed width holds against the hint's own, narrower width.
        h = progressOverlay->sizeHint().height();
        w = progressOverlay->width();
    }
    int x = area.center().x() - w / 2;
    int y = area.center().y() - h / 2;
    // Keeps a margin of 10 to the widget's edges. The inner std::max keeps the bounds in order
    // when the overlay is larger than the widget, where std::clamp would be undefined: width 200
    // and w 280 give -90, hence 10.
    x = std::clamp(x, 10, std::max(10, width() - w - 10));
    y = std::clamp(y, 10, std::max(10, height() - h - 10));
    progressOverlay->setGeometry(x, y, w, h);
}

void Chart::cancelActiveRender()
{
    if (!cancelFlag || !cancelMutex)
        return;
    QMutexLocker lock(cancelMutex.get());
    *cancelFlag = true;
}

bool Chart::eventFilter(QObject *watched, QEvent *event)
{
    // An event filter runs before the window handles the event, so the check is postponed to the
    // event loop, when isVisible() and isMinimized() reflect the change.
    if (watched == watchedWindow
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide
            || event->type() == QEvent::WindowStateChange))
        QTimer::singleShot(0, this, &Chart::onWindowStateChanged);
    return QWidget::eventFilter(watched, event);
}

void Chart::onWindowStateChanged()
{
    if (!shouldDeferRender()) {
        resumeDeferredRender();
        return;
    }
    const bool timerWasActive = renderDelayTimer->isActive();
    renderDelayTimer->stop();
    overlayDelayTimer->stop();
    hideRenderProgressOverlay();
    overlayVisible = false;
    renderProgress = 0;
    // A stopped timer or a waiting request stands for a render that would otherwise be forgotten.
    if (timerWasActive || requestPending)
        renderDeferred = true;
    if (renderInFlight) {
        renderDeferred = true;
        // The cancelled render's wishes go back to pending, so the one started on resume treats
        // image, snapshot and progress alike.
        keepImagePending = keepImagePending || keepImageInFlight;
        snapshotPending = snapshotPending || snapshotInFlight;
        progressPending = progressPending || progressInFlight;
        cancelActiveRender();
    }
}

void Chart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchTopLevelWindow();
    QTimer::singleShot(0, this, &Chart::resumeDeferredRender);
}

void Chart::resumeDeferredRender()
{
    watchTopLevelWindow();
    if (shouldDeferRender() || !renderDeferred)
        return;
    renderDeferred = false;
    if (shouldUseRenderThreadNow()) {
        // Taken out and cleared first because schedulePlotRender merges into these flags; a wish
        // that can no longer be met would otherwise survive.
        const bool keep = keepImagePending;
        const bool progress = progressPending;
        const bool snapshot = snapshotPending;
        keepImagePending = progressPending = snapshotPending = false;
        schedulePlotRender(0, keep, progress, snapshot);
    }
    update();
}

void Chart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    watchTopLevelWindow();
    updatePlotLayout();
    if (overlayVisible)
        updateProgressOverlayGeometry();
    if (!shouldUseRenderThread() || plotRect.isEmpty()) {
        resetRenderState(false);
        return;
    }
    // With an image at hand, or nothing awaited, the render waits for 150 ms of rest while the old
    // picture stays. A chart still waiting for its first image renders at once.
    if (!waitingForRender || hasCurrentPlotImage())
        schedulePlotRender(150, true, true, false);
    else
        schedulePlotRender(0, false, true, false);
}
