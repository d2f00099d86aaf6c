#pragma once

#include "core/worker.h"
#include "fileops/mergefilesconfig.h"
#include "fileops/mergefilesresult.h"

#include <memory>

class QMutex;

// Runs a real merge on the merge window's thread and answers every request with exactly one
// finishedSignal, whether the merge ended, failed or was cancelled.
class MergeFilesWorker : public Worker
{
    Q_OBJECT

public:
    MergeFilesWorker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex);

public Q_SLOTS:
    void executeMerge(MergeFilesConfig config);

Q_SIGNALS:
    // The receiver owns the result's model or file.
    void finishedSignal(MergeFilesResult result);
};
