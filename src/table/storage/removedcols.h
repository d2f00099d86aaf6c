#pragma once

#include "core/charvec.h"

#include <QtGlobal>

#include <utility>
#include <vector>

// The size of one removed column's part in one added-area table, and how it is best held:
// a list per row costs its overhead for every row, a list of (row, bytes) pairs only for the
// non-empty cells.
struct RemovedColStatistics
{
    static constexpr qint64 denseRowCost = 24;
    static constexpr qint64 sparseCellCost = 32;

    qint32 rows = 0;
    qint32 nonEmpty = 0;
    qint64 bytes = 0;
    qint64 denseCost = 0;
    qint64 sparseCost = 0;
    bool sparse = false;

    static RemovedColStatistics of(qint32 rows, qint32 nonEmpty, qint64 bytes);
    // Nothing to hold: no rows or no non-empty cell.
    bool holdsNothing() const { return rows <= 0 || nonEmpty <= 0; }
};

// One removed column's cells in one added-area table; a segment that holds nothing carries
// its statistics only.
struct RemovedColSegment : RemovedColStatistics
{
    std::vector<CharVec> denseCells;
    std::vector<std::pair<quint32, CharVec>> sparseCells;

    // The items a restore walks: the pairs when sparse, the rows when dense.
    qint64 itemCount() const
    {
        return sparse ? qint64(sparseCells.size()) : qint64(denseCells.size());
    }
    void clear() { *this = RemovedColSegment(); }
};

// What capturing one column will take, from the per-column statistics alone.
struct RemovedColProfile
{
    quint32 columnPosition = 0;
    qint32 rawColumn = -1;
    bool loadedColumn = false;
    bool addedColumn = false;
    qint32 overlayRows = 0;
    qint32 overlayEntries = 0;
    quint64 overlayBytes = 0;
    quint64 overlayCost = 0;
    RemovedColStatistics addedRowsOfLoadedColumn;
    RemovedColStatistics loadedRowsOfAddedColumn;
    RemovedColStatistics addedRowsOfAddedColumn;
};

// The overlay entries of a removed loaded column as (overlay index, bytes).
using RemovedOverlayCells = std::vector<std::pair<quint32, CharVec>>;
