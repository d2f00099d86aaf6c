#pragma once

#include "columntools/comparecolumnsconfig.h"
#include "core/worker.h"

#include <memory>

class QMutex;

// Compares the values of two columns into the values only in A, in both and only in B, on
// the compare window's thread. Keeps nothing between requests. The columns' texts are read
// from the tables first (the window has each table's worker read its column, others call
// readSourceValues), so a comparison never touches a live table.
class CompareColumnsWorker : public Worker
{
    Q_OBJECT

public:
    CompareColumnsWorker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex);

    static void registerMetaTypes();

    // Fills both sides' values from their tables: the texts of each side's column from row
    // headerRows on, visible rows only, in row order, none for a side without table or with a
    // column outside it. GUI thread, as the tables are read. False when progress asked to stop.
    static bool readSourceValues(CompareColumnsConfig &config,
                                 const ProgressCallback &progress = {});
    // Each list holds the first text of its keys, sorted as sortWithProgress does, so texts
    // equal but for case keep the order their keys were first seen in, A before B.
    static CompareColumnsResult computeComparison(const CompareColumnsConfig &config,
                                                  const ProgressCallback &progress);
    // Case-insensitive ascending order, equal texts in the order they came in, over the pool;
    // false when cancelled, the list then in no particular order.
    static bool sortWithProgress(const ProgressCallback &progress, QStringList &list, float from,
                                 float to);

public Q_SLOTS:
    void executeComparison(CompareColumnsConfig config, int requestId);

Q_SIGNALS:
    void finishedSignal(int requestId, CompareColumnsResult result);
};
