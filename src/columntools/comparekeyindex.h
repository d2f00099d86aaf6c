#pragma once

#include "core/uninitializedallocator.h"

#include <QtGlobal>

#include <vector>

class BlockProgress;
struct CompareColumnsConfig;

// The distinct keys of a comparison's two columns, normalizeCompareValue with its options,
// found over the pool: for every row, counting A's values and then B's, whether it holds the
// first text of its key and on which sides that key occurs. Empty keys are left out. What it
// finds does not depend on the thread count.
class CompareKeyIndex
{
public:
    enum Sides : quint8 { NotFirst = 0, OnlyInA = 1, OnlyInB = 2, InBoth = 3 };

    // The work build reports to its progress for config.
    static qint64 progressUnits(const CompareColumnsConfig &config);
    // False when the progress stopped it.
    bool build(const CompareColumnsConfig &config, BlockProgress &progress);
    // A Sides for every row.
    const quint8 *firstRows() const { return first.data(); }
    qsizetype rowCount() const { return qsizetype(first.size()); }

private:
    std::vector<quint8, UninitializedAllocator<quint8>> first;
};
