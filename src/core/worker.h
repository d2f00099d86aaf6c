#pragma once

#include "core/progressplan.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QMutex;

// Base of every background job: maps the job's steps onto one progress fraction, throttles
// reports to one per 100 ms and reads the cancel flag that the GUI side and every worker of
// one operation share.
class Worker : public QObject
{
    Q_OBJECT

public:
    using ProgressCallback = std::function<bool(float)>;
    using CellOperation = std::function<bool(const ProgressCallback &)>;
    // A monotonic time source. The throttle reads time only through it, so tests can move
    // time instead of waiting for it.
    using ProgressClock = std::function<std::chrono::nanoseconds()>;
    // The time on clock, or on the steady clock when it is empty.
    static std::chrono::nanoseconds readClock(const ProgressClock &clock);

    explicit Worker(QObject *parent = nullptr);
    Worker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex,
           QObject *parent = nullptr);
    ~Worker() override;

    void setSharedState(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex);
    bool isCanceled() const;

    void startProgressTimer();
    bool isProgressDue() const;

    // An empty clock restores the steady system clock. Restarts nothing: a running timer
    // goes on measuring against its old start, read on the new clock.
    void setProgressClock(ProgressClock clock);

    bool runCellOperation(const CellOperation &operation);

    void connectProgressChild(bool connect, QObject *child);
    void disconnectProgressChildren();

public Q_SLOTS:
    bool updateProgress(float fraction);

Q_SIGNALS:
    void updateProgressSignal(float proportion);

protected:
    // Queued calls from other threads arrive here; see ThreadHandoff.
    bool event(QEvent *event) override;

    ProgressPlan progressPlan;
    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex;
    // Not owned. Guarded, because a child (the table document, say) may be gone before the
    // worker lets go of it.
    QList<QPointer<QObject>> progressChildren;

private:
    std::chrono::nanoseconds now() const;
    void restartProgressTimer();

    ProgressClock progressClock;
    // Empty until the timer is first started.
    std::optional<std::chrono::nanoseconds> progressTimerStart;
};
