#pragma once

#include "table/storage/filebuffer.h"

#include <QtGlobal>

#include <cstdint>
#include <vector>

// Where the loaded cells of a table begin: every row's cell starts and then its end (one
// delimiter past its last cell), row after row in one array, as 32-bit offsets from the base
// of the row's block of rows (which the container keeps). A row holds entries for its own
// cells only, so one very wide row costs four bytes a cell whatever the other rows hold.
// A row's first entry is kept by its low 32 bits: with the full index of its block's first
// entry that gives the whole, since no block may hold more entries than 32 bits count.
class CellOffsetTable
{
public:
    // Grown without a zero fill: the loads write every entry they make room for.
    using Entries = std::vector<quint32, FileBufferAllocator<quint32>>;
    static constexpr qint64 blockRows = 1024;
    static constexpr qint64 maxBlockEntries = qint64(UINT32_MAX);

    Entries offsets;
    // Per row, and once more after the last: the low 32 bits of the row's first entry.
    Entries rowFirsts;
    // Per block of rows: the index of its first row's first entry.
    std::vector<qint64> blockFirsts;

    static quint32 low(qint64 index) { return quint32(quint64(index)); }

    bool holdsRow(qint64 row) const
    {
        return row >= 0 && row + 1 < qint64(rowFirsts.size())
            && row / blockRows < qint64(blockFirsts.size());
    }
    // The entries [begin, end) of a row that holdsRow: its end - begin - 1 cell starts, then
    // its end.
    void rowSpan(qint64 row, qint64 &begin, qint64 &end) const
    {
        const qint64 first = blockFirsts[size_t(row / blockRows)];
        const quint32 firstLow = low(first);
        begin = first + qint64(quint32(rowFirsts[size_t(row)] - firstLow));
        end = first + qint64(quint32(rowFirsts[size_t(row) + 1] - firstLow));
    }
    // The bytes held reserved.
    qint64 reservedBytes() const
    {
        return qint64((offsets.capacity() + rowFirsts.capacity()) * sizeof(quint32)
                      + blockFirsts.capacity() * sizeof(qint64));
    }
    // What an index of this many rows and cells takes, the blocks' own entries included.
    static qint64 bytesFor(qint64 rows, qint64 cells)
    {
        const qint64 blocks = (rows + blockRows - 1) / blockRows;
        return qint64(sizeof(quint32)) * (cells + 2 * rows + 1) + qint64(sizeof(qint64)) * blocks;
    }
    // Gives the memory back by swaps, which allocate nothing.
    void release() noexcept
    {
        Entries().swap(offsets);
        Entries().swap(rowFirsts);
        std::vector<qint64>().swap(blockFirsts);
    }
};
