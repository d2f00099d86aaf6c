#pragma once

#include "analysis/pivotrecords.h"
#include "core/worker.h"

#include <functional>
#include <memory>

class QMutex;
class TableModel;

// Computes one pivot request on the pivot tab's thread: copies the named columns of the table
// into a column-subset model, groups its data rows by their header texts in one pass, turns
// the groups into the ordered result maps and totals, and builds the header-set model of the
// distinct header combinations. Every model job runs on the model's own thread while this
// thread waits; the source model's cells are never read here.
class PivotTableWidgetWorker : public Worker
{
    Q_OBJECT

public:
    PivotTableWidgetWorker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex,
                           QObject *parent = nullptr);

public Q_SLOTS:
    // Emits finishedSignal exactly once, with the subset model on every path.
    void computePivotTableData(TableModel *model, PivotTableConfig config);

private:
    // Runs job on target's thread and waits for it; skips it, and answers false, once the
    // request is cancelled. A cancel seen once holds for the rest of the request.
    bool runModelJob(TableModel *target, const std::function<void()> &job);
    bool canceled();

    bool requestCanceled = false;

public:
Q_SIGNALS:
    // The receiver owns both models.
    void finishedSignal(bool completed, TableModel *relevant_model, TableModel *header_set_model,
                        PivotTableStatsMap headers_values_map, PivotTableTotals totals,
                        PivotTableConfig config);
};
