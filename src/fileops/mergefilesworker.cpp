/*
 * Runs each merge request from start to end inside one slot call: the executor does the merging,
 * and a callback carries progress out and the cancel answer back in.
 */
#include "fileops/mergefilesworker.h"

#include "fileops/mergefilesexecutor.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QThread>

MergeFilesWorker::MergeFilesWorker(std::shared_ptr<bool> cancelFlag,
                                   std::shared_ptr<QMutex> cancelMutex)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), nullptr)
{
    registerMergeMetaTypes();
}

void MergeFilesWorker::executeMerge(MergeFilesConfig config)
{
    startProgressTimer();
    const auto forward = [this](float fraction) {
        // A fraction of 1 is passed on even when no update is due, so the end of the run is not
        // swallowed; between updates the callback still answers whether to go on.
        if (fraction >= 1.0f || isProgressDue())
            return updateProgress(fraction);
        return !isCanceled();
    };
    MergeFilesResult result = MergeFilesExecutor::execute(config, false, forward);
    QThread *const mainThread
        = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    // The window adopts the table on the GUI thread, so it must live there before it leaves.
    if (result.model && mainThread && result.model->thread() != mainThread)
        result.model->moveToThread(mainThread);
    Q_EMIT finishedSignal(result);
}
