#pragma once

#include "analysis/columnanalysisparams.h"
#include "analysis/columnanalysisresult.h"
#include "core/worker.h"

#include <memory>
#include <vector>

class QMutex;
class TableData;

// Computes the column analysis tab's results on the tab's thread: per requested column the
// counts of its data fields (below the header rows, hidden rows left out), of the empty and
// the non-empty ones, the shortest and longest non-empty field and the kinds of value seen.
// A column's rows are split over the process's thread pool; the merged result equals the
// one-thread walk exactly.
class ColumnAnalysisWidgetWorker : public Worker
{
    Q_OBJECT

public:
    ColumnAnalysisWidgetWorker(std::shared_ptr<bool> cancelFlag,
                               std::shared_ptr<QMutex> cancelMutex, QObject *parent = nullptr);

    // Registers the records under the names the queued connections use.
    static void registerMetaTypes();

    // hiddenRows sorted ascending, in the table's shown orientation as the column is.
    ColumnAnalysisResult analyseColumn(int position, int column, const QString &title,
                                       const TableData &data, const std::vector<int> &hiddenRows,
                                       int headerRowCount);

public Q_SLOTS:
    // Emits finishedSignal exactly once: (true, every result) or, once cancelled, (false,
    // the columns finished before).
    void computeAnalysis(ColumnAnalysisParams params);

Q_SIGNALS:
    void finishedSignal(bool completed, std::vector<ColumnAnalysisResult> results);
};
