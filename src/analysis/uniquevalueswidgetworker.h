#pragma once

#include "analysis/uniquevalueresult.h"
#include "analysis/uniquevaluesparams.h"
#include "analysis/uniquevaluessortparams.h"
#include "core/worker.h"

#include <memory>
#include <vector>

class QMutex;

// Counts the distinct tuples of the requested columns' texts on the unique values tab's
// thread (below the header rows, hidden rows left out) and sorts them into the default order:
// descending by the first text in which two tuples differ. Sorts the shown rows by a result
// column when the tab's header asks.
class UniqueValuesWidgetWorker : public Worker
{
    Q_OBJECT

public:
    UniqueValuesWidgetWorker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex,
                             QObject *parent = nullptr);

    // Registers the records under the names the queued connections use.
    static void registerMetaTypes();

    // The default order: true when a comes before b.
    static bool defaultOrderLess(const UniqueValueResult &a, const UniqueValueResult &b);

public Q_SLOTS:
    // Emits finishedSignal exactly once; completed is false when cancelled or without a table.
    void computeUniqueValues(UniqueValuesParams params);
    // Emits sortFinishedSignal exactly once with the rows' new order, indexes into the results;
    // completed is false, and the order empty, when cancelled or without results.
    void sortRows(UniqueValuesSortParams params);

Q_SIGNALS:
    void finishedSignal(bool completed, std::vector<UniqueValueResult> results, int maxCount);
    void sortFinishedSignal(bool completed, std::vector<int> order);
};
