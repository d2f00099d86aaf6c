#include "fileops/splitfileworker.h"

#include "fileops/splitfileexecutor.h"

SplitFileWorker::SplitFileWorker(std::shared_ptr<bool> cancelFlag,
                                 std::shared_ptr<QMutex> cancelMutex, QObject *parent)
    : Worker(std::move(cancelFlag), std::move(cancelMutex), parent)
{ }

void SplitFileWorker::executeSplit(TableModel *source, SplitFileConfig config)
{
    startProgressTimer();
    // Every call sees a cancel; the bar hears at most every 100 ms and always at the end.
    const SplitFileExecutor::Progress progress = [this](float fraction) {
        if (isProgressDue() || fraction >= 1.0f)
            return updateProgress(fraction);
        return !isCanceled();
    };
    Q_EMIT finishedSignal(SplitFileExecutor::execute(source, config, progress));
}
