/*
 * Weighs two ways of holding a removed column's cells.
 */
#include "table/storage/removedcols.h"

RemovedColStatistics RemovedColStatistics::of(qint32 rows, qint32 nonEmpty, qint64 bytes)
{
    RemovedColStatistics s;
    s.rows = rows;
    s.nonEmpty = nonEmpty;
    s.bytes = bytes;
    s.denseCost = bytes + qint64(rows) * denseRowCost;
    s.sparseCost = bytes + qint64(nonEmpty) * sparseCellCost;
    // At 100 rows, 75 non-empty cells add 2400 either way, and a tie stays dense.
    s.sparse = s.sparseCost < s.denseCost;
    return s;
}
