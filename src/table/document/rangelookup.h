#pragma once

#include "core/range.h"
#include "core/utilities_references.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <QtGlobal>

#include <vector>

// Answers "is (row, col) inside one of these ranges" for every painted cell without walking the
// range list: single cells sit in a hash set, row and column spans in sorted, merged lists per
// row and per column, and only the rectangles are scanned. Rebuilt whole whenever the indexed
// list changes.
class RangeLookup
{
public:
    struct Block
    {
        int firstRow = 0;
        int lastRow = -1;
        int firstCol = 0;
        int lastCol = -1;
        // Ascending and distinct, so a query can search them.
        std::vector<int> excludedRows;
        std::vector<int> excludedCols;
    };

    enum BuildOption { GrowAsNeeded, ReserveRoom };

    // Row in the high, column in the low 32 bits.
    static constexpr quint64 cellKey(int row, int col)
    {
        return (quint64(quint32(row)) << 32) | quint64(quint32(col));
    }

    // With ReserveRoom, one counting pass sizes the cell set and the block list first, which
    // pays off for selections made of many single cells.
    void build(const std::vector<Range> &ranges, BuildOption option = GrowAsNeeded);
    void reserve(qsizetype cellCount, qsizetype blockCount);
    void clear();
    // Spans added here stay unmerged until build merges them.
    void addRange(const Range &range);
    bool contains(int row, int col) const;

    // Appends first .. last minus the excluded indexes (in any order, repeats allowed).
    static void appendSpan(IntPairVec &list, int first, int last, const std::vector<int> &excluded);
    // Sorts the list and joins spans that overlap or touch; drops spans with last < first.
    static void mergeSpans(IntPairVec &list);

    // The stored value of the first range starting at each cell, for the find/replace preview;
    // ranges starting at a negative row or column are left out.
    static QHash<quint64, QVariant> findReplaceMatchValues(const std::vector<Range> &matches);

    QSet<quint64> cells;
    QHash<int, IntPairVec> rowSpans;
    QHash<int, IntPairVec> colSpans;
    std::vector<Block> blocks;
};
