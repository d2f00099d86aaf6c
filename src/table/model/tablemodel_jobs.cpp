/*
 * Runs the model's jobs on its long-lived worker or on a temporary one in the calling thread.
 * Requests reach the long-lived worker as queued signals, and its finished signals come back to
 * slots that emit an end signal, which quits the event loop the caller waits in. The document's
 * job gate is held meanwhile, and its opening lets the views ask again for what they could not
 * read. Since events are handled during a wait, the model may be gone afterwards, so waiting code
 * checks a QPointer before it touches a member. The worker must exist before connectWorkerJobs is
 * called, and the connections before the first job.
 */
#include "table/model/tablemodel.h"

#include "core/threadhandoff.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodelworker.h"
#include "ui/progressdialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

namespace {

// A job on a temporary worker runs on this thread, which serves the window only where a report
// turns the loop: without it a shown dialog's Cancel and the window's repaints would wait for
// the job's end. The turn comes after the dialog has been painted, never inside its paint.
void relayTemporaryProgress(TableModel &model, const TableModelWorker &temporary)
{
    // The connection ends with the temporary worker, which lives on its creator's stack. The loop
    // is turned as the last step, because the events handled there may change the dialog.
    QObject::connect(&temporary, &Worker::updateProgressSignal, &model, [&model](float fraction) {
        model.updateProgress(fraction);
        if (model.progressDialog && model.progressDialog->isVisible())
            QCoreApplication::processEvents();
    });
}

} // namespace

// Joins both directions of each job: the request out to the worker, and its finished signal back
// to the model. A job whose way back is missing would leave its caller waiting in the event loop
// for good.
void TableModel::connectWorkerJobs()
{
    TableModelWorker *w = worker;
    ThreadHandoff::connectQueued(this, &TableModel::getModelWithColModelSubsetSignal, w,
                                 &TableModelWorker::getModelWithColModelSubset);
    ThreadHandoff::connectQueued(this, &TableModel::getEdgeIndexesOfSortedColumnsSignal, w,
                                 &TableModelWorker::getEdgeIndexesOfSortedColumns);
    ThreadHandoff::connectQueued(this, &TableModel::getDuplicateRowsOrColumnsSignal, w,
                                 &TableModelWorker::getDuplicateRowsOrColumns);
    ThreadHandoff::connectQueued(this, &TableModel::isColumnAllNumbersSignal, w,
                                 &TableModelWorker::isColumnAllNumbers);
    ThreadHandoff::connectQueued(this, &TableModel::findColumnNumberKindsSignal, w,
                                 &TableModelWorker::findColumnNumberKinds);
    ThreadHandoff::connectQueued(this, &TableModel::readColumnTextsSignal, w,
                                 &TableModelWorker::readColumnTexts);
    ThreadHandoff::connectQueued(this, &TableModel::applyColumnFiltersSignal, w,
                                 &TableModelWorker::applyColumnFilters);
    ThreadHandoff::connectQueued(this, &TableModel::updateFilterViolationListSignal, w,
                                 &TableModelWorker::updateFilterViolationList);
    ThreadHandoff::connectQueued(this, &TableModel::computeStatusBarStatsSignal, w,
                                 &TableModelWorker::computeStatusBarStats);
    ThreadHandoff::connectQueued(this, &TableModel::buildCopyMimeDataSignal, w,
                                 &TableModelWorker::buildCopyMimeData);
    ThreadHandoff::connectQueued(this, &TableModel::preparePasteCellsSignal, w,
                                 &TableModelWorker::preparePasteCells);
    // This job has no partner among the finished signals below; runPrepareCellTransformJob
    // connects its end for each run.
    ThreadHandoff::connectQueued(this, &TableModel::prepareCellTransformSignal, w,
                                 &TableModelWorker::prepareCellTransform);
    ThreadHandoff::connectQueued(this, &TableModel::populateModelRangesSignal, w,
                                 &TableModelWorker::populateModelRanges);
    ThreadHandoff::connectQueued(this, &TableModel::computeAutoFitRowHeightsSignal, w,
                                 &TableModelWorker::computeAutoFitRowHeights);
    ThreadHandoff::connectQueued(this, &TableModel::computeAutoFitColumnWidthsSignal, w,
                                 &TableModelWorker::computeAutoFitColumnWidths);

    // The way back is queued too, so these slots run on the model's thread and can set its members
    // without a lock.
    ThreadHandoff::connectQueued(w, &TableModelWorker::getModelWithColSubsetFinishedSignal, this,
                                 &TableModel::onGetModelWithColSubsetFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::getEdgeIndexesOfSortedColumnsFinishedSignal,
                                 this, &TableModel::onGetEdgeIndexesOfSortedColumnsFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::getDuplicateRowsOrColumnsFinishedSignal,
                                 this, &TableModel::onGetDuplicateRowsOrColumnsFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::isColumnAllNumbersFinishedSignal, this,
                                 &TableModel::onIsColumnAllNumbersFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::findColumnNumberKindsFinishedSignal, this,
                                 &TableModel::onFindColumnNumberKindsFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::readColumnTextsFinishedSignal, this,
                                 &TableModel::onReadColumnTextsFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::applyColumnFiltersFinishedSignal, this,
                                 &TableModel::onApplyColumnFiltersFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::updateFilterViolationListFinishedSignal,
                                 this, &TableModel::onUpdateFilterViolationListFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::statusBarStatsFinishedSignal, this,
                                 &TableModel::onStatusBarStatsFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::buildCopyMimeDataFinishedSignal, this,
                                 &TableModel::onBuildCopyMimeDataFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::preparePasteCellsFinishedSignal, this,
                                 &TableModel::onPreparePasteCellsFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::populateModelRangesFinishedSignal, this,
                                 &TableModel::onPopulateModelRangesFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::computeAutoFitRowHeightsFinishedSignal, this,
                                 &TableModel::onComputeAutoFitRowHeightsFinished);
    ThreadHandoff::connectQueued(w, &TableModelWorker::computeAutoFitColumnWidthsFinishedSignal,
                                 this, &TableModel::onComputeAutoFitColumnWidthsFinished);

    // The document's own jobs hold the same gate, so this slot runs after those as well as after
    // the model's.
    connect(&tableData.jobGate(), &JobGate::gateOpenedSignal, this, &TableModel::onJobGateOpened);
}

// Either way the caller gets its answer only when the operation is over; async just chooses the
// worker's thread, with events handled here meanwhile, over the calling thread. An empty operation
// returns false without shutting the gate.
bool TableModel::runTask(const Worker::CellOperation &operation, bool async)
{
    if (!operation)
        return false;
    if (async) {
        JobGate::Scope gateScope(tableData.jobGate());
        const QPointer<TableModel> alive(this);
        QEventLoop loop;
        bool result = false;
        // The lambda gets the pointer itself, so the worker's thread does not read the model's
        // member.
        TableModelWorker *target = worker;
        // The operation and the result belong to this stack frame, so the method must stay in the
        // loop until the worker has finished with both.
        ThreadHandoff::post(worker, [target, &operation, &result, &loop] {
            result = target->runCellOperation(operation);
            // Posted rather than called: a quit that came before exec would be lost and the loop
            // would then wait for good. As an event it is handled once the loop runs, after result
            // has been written.
            ThreadHandoff::post(&loop, [&loop] { loop.quit(); });
        });
        // A worker deleted with the model drops the operation unrun (see runWorkerJob).
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
        if (!alive)
            return false;
        // A cancel can arrive after the operation has last looked for one, so the flag is asked as
        // well as the result.
        return result && !isCellOperationCanceled();
    }
    // Jobs queued earlier finish first, so the temporary worker does not run alongside them.
    drainWorker();
    JobGate::Scope gateScope(tableData.jobGate());
    // Sharing the model's flag and mutex lets a Cancel pressed in the dialog reach this worker
    // too. The progress relay is connected before the run, as that is what gives the dialog a
    // chance to handle the click.
    TableModelWorker temporary(cancelFlag, cancelMutex);
    temporary.setProgressClock(jobProgressClock);
    relayTemporaryProgress(*this, temporary);
    return temporary.runCellOperation(operation);
}

// Sends an empty call through the worker's queue and waits for it. With two jobs queued, the call
// runs third, so on return both are done.
void TableModel::drainWorker()
{
    statusBarStatsActive = false;
    // Raised before the wait, so a statistics request still queued or running no longer carries
    // the newest id.
    tableData.statusBarStatsState->requestId.fetch_add(1);
    // A blocking call into a thread that runs no loop, or into the caller's own thread, would
    // never return.
    if (!worker || !workerThread.isRunning() || QThread::currentThread() == &workerThread)
        return;
    ThreadHandoff::invokeBlocking(worker, [] {});
}

// When the gate postpones a deletion, the event ends here and the base class never gets to carry
// it out. Other events pass through the hand-off before the base class dispatches them to a slot.
bool TableModel::event(QEvent *event)
{
    // The document is a member: while one of its jobs or one of ours runs, deleting the model
    // would pull the document from under the waiting runner.
    if (tableData.jobGate().postponeDeletion(this, event))
        return true;
    ThreadHandoff::receive(event);
    return QAbstractTableModel::event(event);
}

// The message is logged in every build; the assertion stops only builds that have assertions
// enabled, and elsewhere the caller carries on.
void TableModel::assertOnModelThread(const char *where) const
{
    if (QThread::currentThread() == thread())
        return;
    qCritical("TableModel::%s called off the model's thread", where);
    Q_ASSERT_X(false, where, "called off the model's thread");
}

// Without a flag there is nothing to clear; a flag without a mutex is written unlocked.
void TableModel::clearCancelFlag()
{
    // Copies, so a concurrent setCancelFlag cannot free the pair under the lock.
    const std::shared_ptr<QMutex> mutex = cancelMutex;
    const std::shared_ptr<bool> flag = cancelFlag;
    if (!flag)
        return;
    if (mutex) {
        QMutexLocker locker(mutex.get());
        *flag = false;
    } else {
        *flag = false;
    }
}

// The request must lead to endSignal on every path, cancelled or failed ones included, because
// apart from the model's destruction nothing here ends the wait. The gate scope is declared first
// and therefore released last, when the loop and its connections are gone.
void TableModel::runWorkerJob(void (TableModel::*endSignal)(), const std::function<void()> &request)
{
    JobGate::Scope gateScope(tableData.jobGate());
    // Ends with the model too, whose end signal could then never come (see TableData::runJob).
    const QPointer<TableModel> alive(this);
    QEventLoop loop;
    // Connected before the request is made, so the end signal cannot pass unheard.
    const QMetaObject::Connection quit = connect(this, endSignal, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    request();
    loop.exec();
    if (alive)
        QObject::disconnect(quit);
}

// Waits on the worker's finished signal directly, with no slot of the model in between, and
// otherwise follows runWorkerJob.
void TableModel::runPrepareCellTransformJob(const std::function<void()> &request)
{
    JobGate::Scope gateScope(tableData.jobGate());
    const QPointer<TableModel> alive(this);
    QEventLoop loop;
    const QMetaObject::Connection quit = ThreadHandoff::connectQueued(
        worker, &TableModelWorker::prepareCellTransformFinishedSignal, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    request();
    loop.exec();
    // The finished signal went to the loop, not to the model, so event() did not do this for it.
    ThreadHandoff::receive();
    if (alive)
        QObject::disconnect(quit);
}

// Runs the job to its end on the calling thread with the gate shut. Unlike runTask, it does not
// wait for jobs already queued to the long-lived worker.
void TableModel::runOnTemporaryWorker(const std::function<void(TableModelWorker &)> &job,
                                      bool cancellable)
{
    if (!job)
        return;
    JobGate::Scope gateScope(tableData.jobGate());
    if (cancellable) {
        TableModelWorker temporary(cancelFlag, cancelMutex);
        temporary.setProgressClock(jobProgressClock);
        relayTemporaryProgress(*this, temporary);
        job(temporary);
    } else {
        // With no shared flag and no progress relay, the model's Cancel does not reach this worker
        // and its reports do not turn the event loop.
        TableModelWorker temporary;
        temporary.setProgressClock(jobProgressClock);
        job(temporary);
    }
}

void TableModel::onJobGateOpened(bool placeholdersServed)
{
    const int rows = rowCount();
    const int cols = columnCount();
    // Entry 0 holds columns and entry 1 rows, matching the two header signals below. The sections
    // are taken before the early return, so that they are not left for a later opening.
    const std::vector<std::pair<int, int>> served[2]
        = { placeholderSections[0].take(cols), placeholderSections[1].take(rows) };
    if (!placeholdersServed)
        return;
    // An empty table has no valid corner indexes to report. The empty role list tells the views
    // that any role may have changed.
    if (rows > 0 && cols > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, cols - 1), {});
    // Only the sections a header painted or measured asked for their data; its gap markers
    // lie between them and are repainted with them.
    for (const auto &[first, last] : served[0])
        Q_EMIT headerDataChanged(Qt::Horizontal, first, last);
    for (const auto &[first, last] : served[1])
        Q_EMIT headerDataChanged(Qt::Vertical, first, last);
}

// The flag is set before the signal, since the emission quits the waiting loop and the code that
// resumes must find it set. The argument is not used.
void TableModel::onGetModelWithColSubsetFinished(bool)
{
    jobCompleted = true;
    Q_EMIT endGetModelWithColModelSubsetLoopSignal();
}

// Stores nothing and only releases the waiting loop, so the argument is lost to the caller. The
// other slots that leave their argument unnamed and set no flag work alike.
void TableModel::onGetEdgeIndexesOfSortedColumnsFinished(bool)
{
    Q_EMIT endGetEdgeIndexesOfSortedColumnsLoopSignal();
}

void TableModel::onGetDuplicateRowsOrColumnsFinished(bool)
{
    Q_EMIT endGetDuplicateRowsOrColumnsLoopSignal();
}

void TableModel::onIsColumnAllNumbersFinished(bool)
{
    Q_EMIT endIsColumnAllNumbersSignal();
}

// The outcome is kept for the code that resumes after the end signal, which itself carries no
// argument.
void TableModel::onFindColumnNumberKindsFinished(bool completed)
{
    columnNumberKindsCompleted = completed;
    Q_EMIT endFindColumnNumberKindsSignal();
}

void TableModel::onReadColumnTextsFinished(bool completed)
{
    columnTextsCompleted = completed;
    Q_EMIT endReadColumnTextsSignal();
}

void TableModel::onApplyColumnFiltersFinished(bool)
{
    Q_EMIT endApplyColumnFiltersLoopSignal();
}

void TableModel::onUpdateFilterViolationListFinished(bool)
{
    Q_EMIT endUpdateFilterViolationListLoopSignal();
}

void TableModel::onBuildCopyMimeDataFinished(bool)
{
    Q_EMIT endBuildCopyMimeDataLoopSignal();
}

void TableModel::onPreparePasteCellsFinished(bool)
{
    Q_EMIT endPreparePasteCellsLoopSignal();
}

// Here jobCompleted takes the worker's answer, whereas onGetModelWithColSubsetFinished sets it to
// true whatever the answer was.
void TableModel::onPopulateModelRangesFinished(bool completed)
{
    jobCompleted = completed;
    Q_EMIT endPopulateModelRangesLoopSignal();
}

void TableModel::onComputeAutoFitRowHeightsFinished(bool)
{
    Q_EMIT endComputeAutoFitRowHeightsLoopSignal();
}

void TableModel::onComputeAutoFitColumnWidthsFinished(bool)
{
    Q_EMIT endComputeAutoFitColumnWidthsLoopSignal();
}
