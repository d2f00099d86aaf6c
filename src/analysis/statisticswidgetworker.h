#pragma once

#include "analysis/columnstatistics.h"
#include "analysis/statisticsparams.h"
#include "core/worker.h"

#include <memory>
#include <utility>
#include <vector>

class QMutex;

// Computes the statistics tab's results on the tab's thread: per result column the numbers
// found in a table column (below the header rows, hidden rows left out) or in a list of
// cells, and from them count, sum, mean, population variance, minimum, maximum, median and
// four percentiles. Order statistics come from selection, never from a full sort.
class StatisticsWidgetWorker : public Worker
{
    Q_OBJECT

public:
    StatisticsWidgetWorker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex,
                           QObject *parent = nullptr);

    // Registers the records under the names the queued connections use.
    static void registerMetaTypes();

public Q_SLOTS:
    // Emits finishedSignal exactly once: (true, every result) or, once cancelled, (false,
    // the results finished before).
    void computeStatistics(StatisticsParams params);

Q_SIGNALS:
    void finishedSignal(bool completed, std::vector<ColumnStatistics> results);

private:
    ColumnStatistics columnStatistics(const StatisticsParams &params, int position,
                                      const QString &title, int column,
                                      const std::vector<int> &hiddenRows);
    // The request's cells as (raw row, raw column) lists, one per result column; empty once
    // cancelled.
    std::vector<std::vector<std::pair<int, int>>> cellLists(const StatisticsParams &params);
    ColumnStatistics cellStatistics(const StatisticsParams &params, int position,
                                    const QString &title,
                                    const std::vector<std::pair<int, int>> &cells);
    ColumnStatistics valueStatistics(std::vector<double> &values, int position,
                                     const QString &title);
    // Narrows the progress span to [from, to] percent of the current column's range.
    void setColumnSubRange(int from, int to);
    // A due report of fraction; false when the job was cancelled.
    bool reportIfDue(double fraction);
};
