#pragma once

#include "core/charvec.h"
#include "core/range.h"
#include "table/document/tabledatarecords.h"
#include "table/storage/celloverlay.h"

#include <QtGlobal>

#include <utility>
#include <vector>

// What the data an undo command keeps costs in memory, counted from the containers' own
// capacities and the heap blocks of their texts, so that a history can be held to a budget.
// Estimates: each heap block is counted as the allocator rounds it.
class StoredDataSize
{
public:
    static qint64 of(const QVariant &value);
    static qint64 of(const Range &range);
    static qint64 of(const std::vector<Range> &ranges);
    static qint64 of(const CharVec &bytes);
    static qint64 of(const std::vector<CharVec> &cells);
    static qint64 of(const std::vector<std::pair<int, CharVec>> &cells);
    static qint64 of(const std::vector<std::pair<quint32, CharVec>> &cells);
    static qint64 of(const RemovedColSegment &segment);
    static qint64 of(const std::vector<RemovedRowData> &rows);
    static qint64 of(const std::vector<RemovedColData> &cols);
    static qint64 of(const OverlayJournal &journal);

    // An allocation of bytes as the allocator holds it.
    static qint64 heapBlock(qint64 bytes);

    template<typename T> static qint64 ofPlain(const std::vector<T> &list)
    {
        return qint64(sizeof(list)) + heapBlock(qint64(list.capacity() * sizeof(T)));
    }
};
