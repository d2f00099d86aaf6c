#pragma once

#include "core/worker.h"
#include "fileops/splitfileconfig.h"

#include <memory>

class QMutex;
class TableModel;

// Runs a split on the split window's thread and answers every request with exactly one
// finishedSignal, whether the split ended, failed or was cancelled.
class SplitFileWorker : public Worker
{
    Q_OBJECT

public:
    SplitFileWorker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex,
                    QObject *parent = nullptr);

public Q_SLOTS:
    void executeSplit(TableModel *source, SplitFileConfig config);

Q_SIGNALS:
    void finishedSignal(SplitFileResult result);
};
