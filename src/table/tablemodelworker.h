#pragma once

#include "core/worker.h"

// Runs the table model's long jobs on the model's worker thread. The jobs themselves arrive
// one by one with the operations that need them; until then the worker only carries the
// shared cancel state and the progress relay of its base.
class TableModelWorker : public Worker
{
    Q_OBJECT

public:
    explicit TableModelWorker(QObject *parent = nullptr);
    ~TableModelWorker() override;
};
