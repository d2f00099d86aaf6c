/*
 * Runs the table's long jobs and turns their answers into plain return values. connectJobFrame
 * wires up two workers: syncWorker, which is called directly, and worker, which is reached by
 * queued signals. For an asynchronous job runJob sends the request and waits in a nested event
 * loop; the worker's finished signal reaches a handler here, which stores the result if the job
 * has a flag for it and emits the end signal that quits the loop. A synchronous run returns its
 * result through the same flags.
 */
#include "table/tabledata.h"

#include "table/tabledataworker.h"

#include <QEventLoop>
#include <QMetaObject>

// Has to run before the first job, and only once: Qt would keep a second set of connections beside
// the first, and each queued request would then run twice.
void TableData::connectJobFrame()
{
    // runJob reads the flag as soon as the synchronous call returns, so these handlers have to run
    // within that call. A job with a flag and a synchronous path needs its connection here: runJob
    // clears the flag first, and with no handler to set it the job would answer false.
    TableDataWorker *s = syncWorker;
    // Synchronous runs of the block jobs deliver their result directly.
    connect(s, &TableDataWorker::insertRowsByBlocksFinishedSignal, this,
            &TableData::onInsertRowsByBlocksFinished);
    connect(s, &TableDataWorker::duplicateRowsByRawPairsFinishedSignal, this,
            &TableData::onDuplicateRowsByRawPairsFinished);
    connect(s, &TableDataWorker::duplicateColsByRawPairsFinishedSignal, this,
            &TableData::onDuplicateColsByRawPairsFinished);
    connect(s, &TableDataWorker::insertColsByBlocksFinishedSignal, this,
            &TableData::onInsertColsByBlocksFinished);
    connect(s, &TableDataWorker::captureRemovedRowsFinishedSignal, this,
            &TableData::onCaptureRemovedRowsFinished);
    connect(s, &TableDataWorker::removeRowsByBlocksFinishedSignal, this,
            &TableData::onRemoveRowsByBlocksFinished);
    connect(s, &TableDataWorker::restoreRemovedRowsByBlocksFinishedSignal, this,
            &TableData::onRestoreRemovedRowsByBlocksFinished);
    connect(s, &TableDataWorker::removeColsByBlocksFinishedSignal, this,
            &TableData::onRemoveColsByBlocksFinished);
    connect(s, &TableDataWorker::captureRemovedColsFinishedSignal, this,
            &TableData::onCaptureRemovedColsFinished);
    connect(s, &TableDataWorker::restoreRemovedColsFinishedSignal, this,
            &TableData::onRestoreRemovedColsFinished);
    connect(s, &TableDataWorker::duplicateColsFinishedSignal, this,
            &TableData::onDuplicateColsFinished);

    TableDataWorker *w = worker;
    // Queued in both directions. Requests then run in the worker's thread, and a finished handler
    // can run only once the loop in runJob takes events. Were a finish delivered directly, quit
    // could come before exec, which would then start anyway and wait for an end already past.
    const auto q = Qt::QueuedConnection;
    // Signal to signal: progress is emitted again from this object's thread while runJob's loop is
    // turning.
    connect(w, &Worker::updateProgressSignal, this, &TableData::updateProgressSignal, q);

    // A queued call copies its arguments, but for a pointer that is only the address. What it
    // points to must live until the job has ended, which the wait in runJob provides.
    connect(this, &TableData::getSortIndexesSignal, w, &TableDataWorker::getSortIndexes, q);
    connect(this, &TableData::resetSortStateSignal, w, &TableDataWorker::resetSortState, q);
    connect(this, &TableData::duplicateColsEditableSignal, w,
            &TableDataWorker::duplicateColsEditable, q);
    connect(this, &TableData::setDuplicateColsDataEditableSignal, w,
            &TableDataWorker::setDuplicateColsDataEditable, q);
    connect(this, &TableData::setDuplicateColsDataEditableRawSignal, w,
            &TableDataWorker::setDuplicateColsDataEditableRaw, q);
    connect(this, &TableData::deleteDataColsEditableSignal, w,
            &TableDataWorker::deleteDataColsEditable, q);
    connect(this, &TableData::insertRowsByBlocksSignal, w, &TableDataWorker::insertRowsByBlocks, q);
    connect(this, &TableData::duplicateRowsByRawPairsSignal, w,
            &TableDataWorker::duplicateRowsByRawPairs, q);
    connect(this, &TableData::duplicateColsByRawPairsSignal, w,
            &TableDataWorker::duplicateColsByRawPairs, q);
    connect(this, &TableData::insertColsByBlocksSignal, w, &TableDataWorker::insertColsByBlocks, q);
    connect(this, &TableData::captureRemovedRowsDataSignal, w,
            &TableDataWorker::captureRemovedRowsData, q);
    connect(this, &TableData::removeRowsByBlocksSignal, w, &TableDataWorker::removeRowsByBlocks, q);
    connect(this, &TableData::restoreRemovedRowsByBlocksSignal, w,
            &TableDataWorker::restoreRemovedRowsByBlocks, q);
    connect(this, &TableData::removeColsByBlocksSignal, w, &TableDataWorker::removeColsByBlocks, q);
    connect(this, &TableData::captureRemovedColsDataSignal, w,
            &TableDataWorker::captureRemovedColsData, q);
    connect(this, &TableData::restoreRemovedColsDataSignal, w,
            &TableDataWorker::restoreRemovedColsData, q);
    connect(this, &TableData::findNextMatchSignal, w, &TableDataWorker::findNextMatch, q);
    connect(this, &TableData::findNextMatchInSelectionSignal, w,
            &TableDataWorker::findNextMatchInSelection, q);
    connect(this, &TableData::findPrevMatchSignal, w, &TableDataWorker::findPrevMatch, q);
    connect(this, &TableData::findPrevMatchInSelectionSignal, w,
            &TableDataWorker::findPrevMatchInSelection, q);
    connect(this, &TableData::findAllSignal, w, &TableDataWorker::findAll, q);
    connect(this, &TableData::findAllInSelectionSignal, w, &TableDataWorker::findAllInSelection, q);
    connect(this, &TableData::replaceAllSignal, w, &TableDataWorker::replaceAll, q);
    connect(this, &TableData::replaceAllInSelectionSignal, w,
            &TableDataWorker::replaceAllInSelection, q);

    // The way back. A request that runJob waits for needs a connection here to a handler that
    // emits its end signal, or the nested loop never quits. resetSortStateSignal has no answer, so
    // it cannot be waited for in this way.
    connect(w, &TableDataWorker::getSortIndexesFinishedSignal, this,
            &TableData::onGetSortIndexesFinished, q);
    connect(w, &TableDataWorker::duplicateColsFinishedSignal, this,
            &TableData::onDuplicateColsFinished, q);
    connect(w, &TableDataWorker::deleteDataColsFinishedSignal, this,
            &TableData::onDeleteDataColsFinished, q);
    connect(w, &TableDataWorker::insertRowsByBlocksFinishedSignal, this,
            &TableData::onInsertRowsByBlocksFinished, q);
    connect(w, &TableDataWorker::duplicateRowsByRawPairsFinishedSignal, this,
            &TableData::onDuplicateRowsByRawPairsFinished, q);
    connect(w, &TableDataWorker::duplicateColsByRawPairsFinishedSignal, this,
            &TableData::onDuplicateColsByRawPairsFinished, q);
    connect(w, &TableDataWorker::insertColsByBlocksFinishedSignal, this,
            &TableData::onInsertColsByBlocksFinished, q);
    connect(w, &TableDataWorker::captureRemovedRowsFinishedSignal, this,
            &TableData::onCaptureRemovedRowsFinished, q);
    connect(w, &TableDataWorker::removeRowsByBlocksFinishedSignal, this,
            &TableData::onRemoveRowsByBlocksFinished, q);
    connect(w, &TableDataWorker::restoreRemovedRowsByBlocksFinishedSignal, this,
            &TableData::onRestoreRemovedRowsByBlocksFinished, q);
    connect(w, &TableDataWorker::removeColsByBlocksFinishedSignal, this,
            &TableData::onRemoveColsByBlocksFinished, q);
    connect(w, &TableDataWorker::captureRemovedColsFinishedSignal, this,
            &TableData::onCaptureRemovedColsFinished, q);
    connect(w, &TableDataWorker::restoreRemovedColsFinishedSignal, this,
            &TableData::onRestoreRemovedColsFinished, q);
    connect(w, &TableDataWorker::findNextMatchFinishedSignal, this,
            &TableData::onFindNextMatchFinished, q);
    connect(w, &TableDataWorker::findPrevMatchFinishedSignal, this,
            &TableData::onFindPrevMatchFinished, q);
    connect(w, &TableDataWorker::findAllFinishedSignal, this, &TableData::onFindAllFinished, q);
    connect(w, &TableDataWorker::replaceAllFinishedSignal, this, &TableData::onReplaceAllFinished,
            q);
}

// Runs one job to its end and returns its result, the same way for both kinds of run. endLoop must
// be the signal that this job's own handler emits. Without a resultFlag the answer is true and
// says only that the job has ended.
bool TableData::runJob(bool async, bool *resultFlag, EndLoopSignal endLoop,
                       const std::function<void()> &request, const std::function<void()> &syncCall)
{
    // Shut before the request and open only after the result is read: the nested loop below,
    // and a progress dialog's event processing during a synchronous run, must not reach the
    // document or take input.
    JobGate::Scope gateScope(gate);
    // Otherwise a true left by an earlier run would pass for the result of a synchronous call that
    // reports nothing.
    if (resultFlag)
        *resultFlag = false;
    if (!async) {
        syncCall();
        return resultFlag ? *resultFlag : true;
    }
    QEventLoop loop;
    // Made before the request, so the loop is already listening whenever the end signal comes.
    const QMetaObject::Connection quit = connect(this, endLoop, &loop, &QEventLoop::quit);
    request();
    // The caller stays blocked here, but this thread goes on handling its events, progress updates
    // among them.
    loop.exec();
    disconnect(quit);
    // Read only after the loop has quit, since the handler stores the flag while the loop is
    // running.
    return resultFlag ? *resultFlag : true;
}

// Passes both vectors by address; neither may be changed by an event handled during the wait. The
// worker's answer, stored by onCaptureRemovedRowsFinished, becomes the return value.
bool TableData::captureRemovedRowsData(std::vector<RemovedRowData> &removedRows,
                                       const std::vector<int> &rawRowsToCapture, bool async)
{
    return runJob(
        async, &captureRemovedRowsResult, &TableData::endCaptureRemovedRowsLoopSignal,
        [&] { Q_EMIT captureRemovedRowsDataSignal(&removedRows, &rawRowsToCapture, this); },
        [&] { syncWorker->captureRemovedRowsData(&removedRows, &rawRowsToCapture, this); });
}

// Resets each worker separately; when this returns, both calls are done.
void TableData::resetSortState()
{
    syncWorker->resetSortState();
    // Waits behind the requests already queued for the worker. Calling it from the worker's own
    // thread would deadlock. The method is named by a string, so a rename still compiles and fails
    // only at run time.
    QMetaObject::invokeMethod(worker, "resetSortState", Qt::BlockingQueuedConnection);
}

// Sorting has no flag here: the argument is dropped and the signal only ends the wait.
void TableData::onGetSortIndexesFinished(bool)
{
    Q_EMIT endGetSortIndexesLoopSignal();
}

// Serves both workers and both jobs that use this flag. The result is stored before the signal
// goes out, so whatever the signal sets off already finds it.
void TableData::onDuplicateColsFinished(bool completed)
{
    duplicateColsResult = completed;
    Q_EMIT endDuplicateColsLoopSignal();
}

// connectJobFrame connects this to worker alone, not to syncWorker.
void TableData::onDeleteDataColsFinished(bool completed)
{
    deleteDataColsResult = completed;
    Q_EMIT endDeleteDataColsLoopSignal();
}

// In a synchronous run this is called from inside the job, when runJob has no loop connected to
// the end signal; there only the stored flag matters.
void TableData::onInsertRowsByBlocksFinished(bool completed)
{
    insertRowsByBlocksResult = completed;
    Q_EMIT endInsertRowsByBlocksLoopSignal();
}

void TableData::onDuplicateRowsByRawPairsFinished(bool completed)
{
    duplicateRowsByRawPairsResult = completed;
    Q_EMIT endDuplicateRowsByRawPairsLoopSignal();
}

void TableData::onDuplicateColsByRawPairsFinished(bool completed)
{
    duplicateColsByRawPairsResult = completed;
    Q_EMIT endDuplicateColsByRawPairsLoopSignal();
}

void TableData::onInsertColsByBlocksFinished(bool completed)
{
    insertColsByBlocksResult = completed;
    Q_EMIT endInsertColsByBlocksLoopSignal();
}

// A false from the worker ends the wait just as true does; the flag alone tells
// captureRemovedRowsData the difference.
void TableData::onCaptureRemovedRowsFinished(bool completed)
{
    captureRemovedRowsResult = completed;
    Q_EMIT endCaptureRemovedRowsLoopSignal();
}

void TableData::onRemoveRowsByBlocksFinished(bool completed)
{
    removeRowsByBlocksResult = completed;
    Q_EMIT endRemoveRowsByBlocksLoopSignal();
}

void TableData::onRestoreRemovedRowsByBlocksFinished(bool completed)
{
    restoreRemovedRowsByBlocksResult = completed;
    Q_EMIT endRestoreRemovedRowsByBlocksLoopSignal();
}

void TableData::onRemoveColsByBlocksFinished(bool completed)
{
    removeColsByBlocksResult = completed;
    Q_EMIT endRemoveColsByBlocksLoopSignal();
}

void TableData::onCaptureRemovedColsFinished(bool completed)
{
    captureRemovedColsResult = completed;
    Q_EMIT endCaptureRemovedColsLoopSignal();
}

void TableData::onRestoreRemovedColsFinished(bool completed)
{
    restoreRemovedColsResult = completed;
    Q_EMIT endRestoreRemovedColsLoopSignal();
}

// The searches and replaceAll, like sorting, keep no flag: a run that did not complete ends the
// wait in the same way as one that did.
void TableData::onFindNextMatchFinished(bool)
{
    Q_EMIT endFindNextMatchLoopSignal();
}

void TableData::onFindPrevMatchFinished(bool)
{
    Q_EMIT endFindPrevMatchLoopSignal();
}

void TableData::onFindAllFinished(bool)
{
    Q_EMIT endFindAllLoopSignal();
}

void TableData::onReplaceAllFinished(bool)
{
    Q_EMIT endReplaceAllLoopSignal();
}
