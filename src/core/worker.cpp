/*
 * Runs a job's operation, turns its fractions into throttled progress signals and tells it to stop
 * once the shared cancel flag is set. The operation's own reports and the signals of connected
 * child objects both go through updateProgress, which checks for cancellation, maps the fraction
 * onto the current span and restarts the throttle timer. A false result means stop.
 */
#include "core/worker.h"

#include "core/threadhandoff.h"

#include <QEvent>
#include <QMetaMethod>
#include <QMutex>
#include <QMutexLocker>

namespace {

constexpr std::chrono::milliseconds progressInterval { 100 };

// An object without this signal yields an invalid method, which the callers test for, so any
// QObject can be passed as a child.
QMetaMethod progressSignalOf(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    return meta->method(meta->indexOfSignal("updateProgressSignal(float)"));
}

QMetaMethod progressSlotOf(const Worker *worker)
{
    const QMetaObject *meta = worker->metaObject();
    return meta->method(meta->indexOfSlot("updateProgress(float)"));
}

} // namespace

Worker::Worker(QObject *parent)
    : QObject(parent)
{ }

Worker::Worker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex,
               QObject *parent)
    : QObject(parent)
{
    setSharedState(std::move(cancelFlag), std::move(cancelMutex));
}

Worker::~Worker() = default;

bool Worker::event(QEvent *event)
{
    ThreadHandoff::receive(event);
    return QObject::event(event);
}

void Worker::setSharedState(std::shared_ptr<bool> flag, std::shared_ptr<QMutex> mutex)
{
    // The parameter keeps the new mutex alive while it is held, whatever the swap releases.
    if (mutex)
        mutex->lock();
    // Copied, not moved: the unlock below still needs the parameter.
    cancelMutex = mutex;
    cancelFlag = std::move(flag);
    if (mutex)
        mutex->unlock();
}

bool Worker::isCanceled() const
{
    // A worker lacking either the flag or the mutex counts as not cancelled.
    if (!cancelFlag || !cancelMutex)
        return false;
    QMutexLocker locker(cancelMutex.get());
    return *cancelFlag;
}

std::chrono::nanoseconds Worker::readClock(const ProgressClock &clock)
{
    if (clock)
        return clock();
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::chrono::nanoseconds Worker::now() const
{
    return readClock(progressClock);
}

void Worker::restartProgressTimer()
{
    progressTimerStart = now();
}

void Worker::startProgressTimer()
{
    restartProgressTimer();
}

bool Worker::isProgressDue() const
{
    // A job that never started its timer has made no report yet, so one is due.
    if (!progressTimerStart)
        return true;
    const auto elapsed
        = std::chrono::duration_cast<std::chrono::milliseconds>(now() - *progressTimerStart);
    // Elapsed time is cut to whole milliseconds and must exceed the interval, so 100.9 ms is not
    // yet due and 101 ms is.
    return elapsed > progressInterval;
}

void Worker::setProgressClock(ProgressClock clock)
{
    progressClock = std::move(clock);
}

bool Worker::updateProgress(float fraction)
{
    if (isCanceled())
        return false;
    // The span is in percent, the signal a proportion: with a span of 20 to 60, fraction 0.5 gives
    // 40 percent and emits 0.4.
    const float percent
        = static_cast<float>(progressPlan.spanEnd - progressPlan.spanStart) * fraction
        + static_cast<float>(progressPlan.spanStart);
    Q_EMIT updateProgressSignal(static_cast<float>(static_cast<double>(percent) / 100.0));
    restartProgressTimer();
    return true;
}

bool Worker::runCellOperation(const CellOperation &operation)
{
    progressPlan = ProgressPlan();
    startProgressTimer();
    if (!operation)
        return false;
    const ProgressCallback report = [this](float fraction) {
        // Between due reports the cancel flag is not read, so an operation learns of a
        // cancellation at its next due report.
        if (!isProgressDue())
            return true;
        return updateProgress(fraction);
    };
    if (!operation(report))
        return false;
    // Skips the throttle, so that a job shorter than the interval still reports its end.
    if (!updateProgress(1.0f))
        return false;
    return !isCanceled();
}

void Worker::connectProgressChild(bool connect, QObject *child)
{
    if (!child)
        return;
    const QMetaMethod signal = progressSignalOf(child);
    const QMetaMethod slot = progressSlotOf(this);
    if (connect) {
        progressChildren.append(child);
        // Queued delivery runs the slot in this worker's thread. Connecting a child twice adds a
        // second list entry but no second connection; removeAll drops both entries.
        if (signal.isValid())
            QObject::connect(
                child, signal, this, slot,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    } else {
        progressChildren.removeAll(child);
        if (signal.isValid())
            QObject::disconnect(child, signal, this, slot);
    }
}

void Worker::disconnectProgressChildren()
{
    const QMetaMethod slot = progressSlotOf(this);
    for (const QPointer<QObject> &child : std::as_const(progressChildren)) {
        // The pointer is null once the child is destroyed, and Qt has then already dropped its
        // connections.
        if (!child)
            continue;
        const QMetaMethod signal = progressSignalOf(child);
        if (signal.isValid())
            QObject::disconnect(child, signal, this, slot);
    }
    progressChildren.clear();
}
