/*
 * Runs long table operations as jobs while the caller waits for the outcome. An asynchronous job
 * leaves as a queued signal or posted call to worker; its reply comes back to a slot here, which
 * emits the signal that ends the nested event loop in runJob, after storing a result where the job
 * has a flag. A synchronous job calls syncWorker in place and needs no loop. connectJobFrame has
 * to run before the first asynchronous job that uses a signal, because without its connections no
 * reply would end the loop.
 */
#include "table/document/tabledata.h"

#include "core/threadhandoff.h"
#include "table/document/tabledataworker.h"

#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>

// A deletion the gate postpones is reported as handled without reaching QObject::event, which
// would destroy the object on a deferred delete while a job may still be using it.
bool TableData::event(QEvent *event)
{
    if (gate.postponeDeletion(this, event))
        return true;
    // Has to come before QObject::event: queued slots are delivered through that call, so the
    // receiving side of the handoff must be done before a slot reads what the other thread wrote.
    ThreadHandoff::receive(event);
    return QObject::event(event);
}

// Meant to run once, after both workers exist. The plain connects do not look for duplicates, so a
// second call would run the slots for syncWorker twice per job. The worker pointers are read only
// here, so a worker created later would have no connections.
void TableData::connectJobFrame()
{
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

    // Only the queued worker gets a lasting progress relay in this function. For syncWorker,
    // runCellOperation makes one that lasts a single call.
    TableDataWorker *w = worker;
    ThreadHandoff::connectQueued(w, &Worker::updateProgressSignal, this,
                                 &TableData::updateProgressSignal);

    // Requests to the worker. They may carry addresses instead of copies: insertRowsByBlocksSignal
    // passes a pointer to the caller's own blocks. That works because the caller stays inside
    // runJob until the reply has come back.
    ThreadHandoff::connectQueued(this, &TableData::getSortIndexesSignal, w,
                                 &TableDataWorker::getSortIndexes);
    ThreadHandoff::connectQueued(this, &TableData::resetSortStateSignal, w,
                                 &TableDataWorker::resetSortState);
    ThreadHandoff::connectQueued(this, &TableData::duplicateColsEditableSignal, w,
                                 &TableDataWorker::duplicateColsEditable);
    ThreadHandoff::connectQueued(this, &TableData::setDuplicateColsDataEditableSignal, w,
                                 &TableDataWorker::setDuplicateColsDataEditable);
    ThreadHandoff::connectQueued(this, &TableData::setDuplicateColsDataEditableRawSignal, w,
                                 &TableDataWorker::setDuplicateColsDataEditableRaw);
    ThreadHandoff::connectQueued(this, &TableData::deleteDataColsEditableSignal, w,
                                 &TableDataWorker::deleteDataColsEditable);
    ThreadHandoff::connectQueued(this, &TableData::insertRowsByBlocksSignal, w,
                                 &TableDataWorker::insertRowsByBlocks);
    ThreadHandoff::connectQueued(this, &TableData::duplicateRowsByRawPairsSignal, w,
                                 &TableDataWorker::duplicateRowsByRawPairs);
    ThreadHandoff::connectQueued(this, &TableData::duplicateColsByRawPairsSignal, w,
                                 &TableDataWorker::duplicateColsByRawPairs);
    ThreadHandoff::connectQueued(this, &TableData::insertColsByBlocksSignal, w,
                                 &TableDataWorker::insertColsByBlocks);
    ThreadHandoff::connectQueued(this, &TableData::captureRemovedRowsDataSignal, w,
                                 &TableDataWorker::captureRemovedRowsData);
    ThreadHandoff::connectQueued(this, &TableData::removeRowsByBlocksSignal, w,
                                 &TableDataWorker::removeRowsByBlocks);
    ThreadHandoff::connectQueued(this, &TableData::restoreRemovedRowsByBlocksSignal, w,
                                 &TableDataWorker::restoreRemovedRowsByBlocks);
    ThreadHandoff::connectQueued(this, &TableData::removeColsByBlocksSignal, w,
                                 &TableDataWorker::removeColsByBlocks);
    ThreadHandoff::connectQueued(this, &TableData::captureRemovedColsDataSignal, w,
                                 &TableDataWorker::captureRemovedColsData);
    ThreadHandoff::connectQueued(this, &TableData::restoreRemovedColsDataSignal, w,
                                 &TableDataWorker::restoreRemovedColsData);
    ThreadHandoff::connectQueued(this, &TableData::findNextMatchSignal, w,
                                 &TableDataWorker::findNextMatch);
    ThreadHandoff::connectQueued(this, &TableData::findNextMatchInSelectionSignal, w,
                                 &TableDataWorker::findNextMatchInSelection);
    ThreadHandoff::connectQueued(this, &TableData::findPrevMatchSignal, w,
                                 &TableDataWorker::findPrevMatch);
    ThreadHandoff::connectQueued(this, &TableData::findPrevMatchInSelectionSignal, w,
                                 &TableDataWorker::findPrevMatchInSelection);
    ThreadHandoff::connectQueued(this, &TableData::findAllSignal, w, &TableDataWorker::findAll);
    ThreadHandoff::connectQueued(this, &TableData::findAllInSelectionSignal, w,
                                 &TableDataWorker::findAllInSelection);
    ThreadHandoff::connectQueued(this, &TableData::replaceAllSignal, w,
                                 &TableDataWorker::replaceAll);
    ThreadHandoff::connectQueued(this, &TableData::replaceAllInSelectionSignal, w,
                                 &TableDataWorker::replaceAllInSelection);

    // Replies from the worker. They have to be queued: a reply delivered before the nested loop in
    // runJob has started would call quit too early, exec would ignore it, and the wait would not
    // end.
    ThreadHandoff::connectQueued(w, &TableDataWorker::getSortIndexesFinishedSignal, this,
                                 &TableData::onGetSortIndexesFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::duplicateColsFinishedSignal, this,
                                 &TableData::onDuplicateColsFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::deleteDataColsFinishedSignal, this,
                                 &TableData::onDeleteDataColsFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::insertRowsByBlocksFinishedSignal, this,
                                 &TableData::onInsertRowsByBlocksFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::duplicateRowsByRawPairsFinishedSignal, this,
                                 &TableData::onDuplicateRowsByRawPairsFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::duplicateColsByRawPairsFinishedSignal, this,
                                 &TableData::onDuplicateColsByRawPairsFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::insertColsByBlocksFinishedSignal, this,
                                 &TableData::onInsertColsByBlocksFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::captureRemovedRowsFinishedSignal, this,
                                 &TableData::onCaptureRemovedRowsFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::removeRowsByBlocksFinishedSignal, this,
                                 &TableData::onRemoveRowsByBlocksFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::restoreRemovedRowsByBlocksFinishedSignal,
                                 this, &TableData::onRestoreRemovedRowsByBlocksFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::removeColsByBlocksFinishedSignal, this,
                                 &TableData::onRemoveColsByBlocksFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::captureRemovedColsFinishedSignal, this,
                                 &TableData::onCaptureRemovedColsFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::restoreRemovedColsFinishedSignal, this,
                                 &TableData::onRestoreRemovedColsFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::findNextMatchFinishedSignal, this,
                                 &TableData::onFindNextMatchFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::findPrevMatchFinishedSignal, this,
                                 &TableData::onFindPrevMatchFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::findAllFinishedSignal, this,
                                 &TableData::onFindAllFinished);
    ThreadHandoff::connectQueued(w, &TableDataWorker::replaceAllFinishedSignal, this,
                                 &TableData::onReplaceAllFinished);
}

// Returns the flag the matching slot has written, or true when resultFlag is null, which then
// means only that the job ended. For example, insertRowsByBlocks passes insertRowsByBlocksResult:
// it is cleared, the worker finishes with true, the slot stores true and emits the end signal, the
// loop quits and true is returned.
bool TableData::runJob(bool async, bool *resultFlag, EndLoopSignal endLoop,
                       const std::function<void()> &request, const std::function<void()> &syncCall)
{
    // Shut before the request and open only after the result is read: the nested loop below,
    // and a progress dialog's event processing during a synchronous run, must not reach the
    // document or take input.
    JobGate::Scope gateScope(gate);
    // The flag is a member and still holds the outcome of the previous run. Clearing it makes a
    // job whose slot never runs count as failed.
    if (resultFlag)
        *resultFlag = false;
    // The storage belongs to the load thread until the load ends. Refused here, on the caller's
    // thread: the worker would see the flag only after the nested loop below had run, and that
    // loop may already have delivered the load's end, letting a write through.
    if (loadRunning)
        return false;
    // The flag is final when syncCall returns: either a slot ran inside the call through the
    // direct connections, or, for a cell operation, the lambda wrote the flag itself.
    if (!async) {
        syncCall();
        return resultFlag ? *resultFlag : true;
    }
    // A deletion that does not wait for the gate (a plain delete from a slot the loop runs)
    // leaves no one to send the end signal: the loop ends with the document instead, and
    // nothing of it is touched afterwards.
    const QPointer<TableData> alive(this);
    QEventLoop loop;
    // Connected before the request goes out, so the end signal cannot be emitted while nobody
    // listens.
    const QMetaObject::Connection quit = connect(this, endLoop, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    request();
    loop.exec();
    // resultFlag points at a member of the document, so it must not be read once the document is
    // gone.
    if (!alive)
        return false;
    // From here on, a later job of the same kind can no longer reach this loop.
    QObject::disconnect(quit);
    return resultFlag ? *resultFlag : true;
}

// Runs any function as a job, without a signal pair of its own. The bool it returns says only
// whether it completed; other findings have to leave through captured variables, as reorderLines
// does with applied.
bool TableData::runCellOperation(const Worker::CellOperation &operation, bool async)
{
    // Calling an empty std::function would throw, so it is refused before the gate shuts or
    // anything is posted.
    if (!operation)
        return false;
    TableDataWorker *target = worker;
    return runJob(
        async, &cellOperationResult, &TableData::endCellOperationLoopSignal,
        [this, target, &operation] {
            // Two hops: the first runs the operation on the worker's side, the second brings the
            // outcome back, so that the flag is written and the loop ended on the document's side.
            // operation can be held by reference because the caller waits in runJob; completed
            // must be copied, since the lambda that owns it has returned by the time the second
            // hop runs.
            ThreadHandoff::post(target, [this, target, &operation] {
                const bool completed = target->runCellOperation(operation);
                ThreadHandoff::post(this,
                                    [this, completed] { onCellOperationFinished(completed); });
            });
        },
        [this, &operation] {
            // The relay lasts for this call only. Left connected, relays would pile up and each
            // progress report would be repeated once per earlier call.
            const QMetaObject::Connection relay = connect(syncWorker, &Worker::updateProgressSignal,
                                                          this, &TableData::updateProgressSignal);
            cellOperationResult = syncWorker->runCellOperation(operation);
            QObject::disconnect(relay);
        });
}

// Stores first and emits second, as do the other slots that keep a result, so whoever hears the
// end signal already finds the outcome in place.
void TableData::onCellOperationFinished(bool completed)
{
    cellOperationResult = completed;
    Q_EMIT endCellOperationLoopSignal();
}

// The worker fills removedRows through its address, so neither vector may be touched until this
// returns. If the job is refused because a load is running, the result is false and removedRows is
// left as it came.
bool TableData::captureRemovedRowsData(std::vector<RemovedRowData> &removedRows,
                                       const std::vector<int> &rawRowsToCapture, bool async)
{
    return runJob(
        async, &captureRemovedRowsResult, &TableData::endCaptureRemovedRowsLoopSignal,
        [&] { Q_EMIT captureRemovedRowsDataSignal(&removedRows, &rawRowsToCapture, this); },
        [&] { syncWorker->captureRemovedRowsData(&removedRows, &rawRowsToCapture, this); });
}

// Resets both workers, because a sort may have run on either: getSortIndexes picks worker or
// syncWorker by its async argument. This does not go through runJob, so neither the gate nor the
// loadRunning check applies.
void TableData::resetSortState()
{
    syncWorker->resetSortState();
    TableDataWorker *target = worker;
    ThreadHandoff::invokeBlocking(target, [target] { target->resetSortState(); });
}

// The outcome is dropped on purpose: getSortIndexes passes runJob no flag and picks up the bool
// through a connection of its own.
void TableData::onGetSortIndexesFinished(bool)
{
    Q_EMIT endGetSortIndexesLoopSignal();
}

void TableData::onDuplicateColsFinished(bool completed)
{
    duplicateColsResult = completed;
    Q_EMIT endDuplicateColsLoopSignal();
}

void TableData::onDeleteDataColsFinished(bool completed)
{
    deleteDataColsResult = completed;
    Q_EMIT endDeleteDataColsLoopSignal();
}

// Serves both workers. On a synchronous run it is called inside syncCall, where the flag is all
// that matters; on a queued run it is called from the nested loop, which the signal then ends.
void TableData::onInsertRowsByBlocksFinished(bool completed)
{
    insertRowsByBlocksResult = completed;
    Q_EMIT endInsertRowsByBlocksLoopSignal();
}

// The flag and the end signal belong to this kind of job alone, so a reply cannot end the wait
// for, or overwrite the result of, another kind.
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

// Only the completion flag passes through here. The captured rows are written straight into the
// vector given to captureRemovedRowsData.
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

// The flag is not kept, so code that waits for this end signal cannot tell from it whether the
// search ran to completion.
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

// As with the searches, only the end of the job is passed on; a caller that needs the outcome has
// to get it another way.
void TableData::onReplaceAllFinished(bool)
{
    Q_EMIT endReplaceAllLoopSignal();
}
