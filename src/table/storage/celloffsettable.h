#pragma once

#include "table/storage/filebuffer.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// Where the loaded cells of a table begin: every row's cell starts and then its end (one
// delimiter past its last cell), row after row in one array, as 32-bit offsets from the base
// of the row's block of rows (which the container keeps). A row holds entries for its own
// cells only, so one very wide row costs four bytes a cell whatever the other rows hold.
// A row's first entry is kept by its low 32 bits: with the full index of its block's first
// entry that gives the whole, since no block may hold more entries than 32 bits count.
//
// The storage that reads its cells from the file keeps the table packed once loaded (pack()):
// offsets then hold bytes, per row its first entry in four bytes, the width of its distances
// in one (1, 2 or 4 bytes, the least that holds them all) and per cell the distance from its
// start to the next cell's (the row's end after its last), where a table of short cells
// needs four bytes a cell unpacked. A row of more than checkpointCells cells keeps, between
// its width and its distances, where every checkpointCells-th cell starts from its first (four
// bytes each), so that no read adds up more than that many distances. rowFirsts and
// blockFirsts then count bytes, not entries. holdsRow is false for a packed table, so that
// code reading the unpacked entries directly leaves it alone; holdsAnyRow, rowCells and entry
// read either form.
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

    static constexpr qint64 checkpointCells = 64;

    bool packed = false;

    static quint32 low(qint64 index) { return quint32(quint64(index)); }

    // The fewest bytes that hold every distance of a row whose longest distance is largest.
    static quint8 widthFor(quint32 largest)
    {
        return largest <= 0xFF ? 1 : largest <= 0xFFFF ? 2 : 4;
    }
    // The bytes a packed row of cells cells with distances of width bytes takes.
    static qint64 packedRowBytes(qint64 cells, quint8 width)
    {
        return 5 + 4 * checkpointsOf(cells) + cells * width;
    }
    // Writes a row packed at out (packedRowBytes of room): entries holds its cells + 1
    // ascending offsets, the last where the row ends, and first is the row's first entry as
    // the table keeps it.
    static void writePackedRow(const quint32 *entries, qint64 cells, quint32 first, quint8 width,
                               quint8 *out);

    // A row whose unpacked entries can be read directly.
    bool holdsRow(qint64 row) const { return !packed && holdsAnyRow(row); }
    bool holdsAnyRow(qint64 row) const
    {
        return row >= 0 && row + 1 < qint64(rowFirsts.size())
            && row / blockRows < qint64(blockFirsts.size());
    }
    // The cells of a row that holdsAnyRow; -1 when its entries lie outside the table.
    qint64 rowCells(qint64 row) const
    {
        qint64 begin = 0;
        qint64 end = 0;
        rowSpan(row, begin, end);
        if (!packed)
            return end > begin && end <= qint64(offsets.size()) ? end - begin - 1 : -1;
        return end - begin >= 5 && end <= packedBytes() ? packedCells(begin, end) : -1;
    }
    // Where cell k of a row that holdsAnyRow starts, k == rowCells(row) its end, as an
    // unpacked entry holds it (from its block's base), for k within [0, rowCells(row)].
    quint32 entry(qint64 row, qint64 k) const
    {
        qint64 begin = 0;
        qint64 end = 0;
        rowSpan(row, begin, end);
        if (!packed)
            return offsets[size_t(begin + k)];
        return packedEntry(begin, checkpointsOf(packedCells(begin, end)), k);
    }
    // Entries col and col + 1 of a row that holdsAnyRow, with one look at its span; false
    // when the row has no cell col. Inlined into the column walks, which ask it of every row.
    [[gnu::always_inline]] bool cellEntries(qint64 row, qint64 col, quint32 &at,
                                            quint32 &next) const
    {
        qint64 begin = 0;
        qint64 end = 0;
        rowSpan(row, begin, end);
        if (!packed) {
            if (begin + col + 1 >= end || end > qint64(offsets.size()))
                return false;
            at = offsets[size_t(begin + col)];
            next = offsets[size_t(begin + col) + 1];
            return true;
        }
        if (end - begin < 5 || end > packedBytes())
            return false;
        const qint64 cells = packedCells(begin, end);
        if (col >= cells)
            return false;
        const qint64 checkpoints = checkpointsOf(cells);
        at = packedEntry(begin, checkpoints, col);
        next = at + distance(begin + 5 + 4 * checkpoints, bytes()[begin + 4], col);
        return true;
    }
    // A row's cells, its first entry and entry min(upTo, cells), for a row that holdsAnyRow,
    // with one look at its span; false when its entries lie outside the table.
    bool rowBounds(qint64 row, qint64 upTo, qint64 &cells, quint32 &first, quint32 &at) const
    {
        qint64 begin = 0;
        qint64 end = 0;
        rowSpan(row, begin, end);
        if (!packed) {
            if (end <= begin || end > qint64(offsets.size()))
                return false;
            cells = end - begin - 1;
            first = offsets[size_t(begin)];
            at = offsets[size_t(begin + std::min(upTo, cells))];
            return true;
        }
        if (end - begin < 5 || end > packedBytes())
            return false;
        cells = packedCells(begin, end);
        first = word(begin);
        at = packedEntry(begin, checkpointsOf(cells), std::min(upTo, cells));
        return true;
    }
    // The first entry and the end of each of the rows from .. to - 1, all of one block of rows
    // that holdsAnyRow, as rowBounds answers them, into starts and ends; a row whose entries
    // lie outside the table gets the start 1 and the end 0. One pass over the rows' entries,
    // for a walk that wants the bounds of every row of a block.
    void blockRowBounds(qint64 from, qint64 to, quint32 *starts, quint32 *ends) const
    {
        if (from >= to)
            return;
        const qint64 first = blockFirsts[size_t(from / blockRows)];
        const quint32 firstLow = low(first);
        const quint32 *rowLows = rowFirsts.data();
        qint64 begin = first + qint64(quint32(rowLows[size_t(from)] - firstLow));
        const qint64 size = packed ? packedBytes() : qint64(offsets.size());
        for (qint64 row = from; row < to; ++row) {
            const qint64 end = first + qint64(quint32(rowLows[size_t(row) + 1] - firstLow));
            quint32 &start = starts[row - from];
            quint32 &rowEnd = ends[row - from];
            start = 1;
            rowEnd = 0;
            if (!packed) {
                if (end > begin && end <= size) {
                    start = offsets[size_t(begin)];
                    rowEnd = offsets[size_t(end) - 1];
                }
            } else if (end - begin >= 5 && end <= size) {
                const qint64 cells = packedCells(begin, end);
                start = word(begin);
                if (bytes()[begin + 4] == 1 && cells <= checkpointCells) {
                    // The common row: its distances, a byte each, added up.
                    const quint8 *d = bytes() + begin + 5;
                    quint32 at = start;
                    for (qint64 i = 0; i < cells; ++i)
                        at += d[i];
                    rowEnd = at;
                } else {
                    rowEnd = packedEntry(begin, checkpointsOf(cells), cells);
                }
            }
            begin = end;
        }
    }
    // Entries col and col + 1 of each of the rows from .. to - 1, all of one block of rows
    // that holdsAnyRow, as cellEntries answers them, into at and next; a row without cell col
    // gets 0 for both. One pass over the rows' entries, for a walk down a column.
    void blockCellEntries(qint64 from, qint64 to, qint64 col, quint32 *at, quint32 *next) const
    {
        if (from >= to)
            return;
        const qint64 first = blockFirsts[size_t(from / blockRows)];
        const quint32 firstLow = low(first);
        const quint32 *rowLows = rowFirsts.data();
        qint64 begin = first + qint64(quint32(rowLows[size_t(from)] - firstLow));
        const qint64 size = packed ? packedBytes() : qint64(offsets.size());
        for (qint64 row = from; row < to; ++row) {
            const qint64 end = first + qint64(quint32(rowLows[size_t(row) + 1] - firstLow));
            quint32 cell = 0;
            quint32 after = 0;
            if (!packed) {
                if (begin + col + 1 < end && end <= size) {
                    cell = offsets[size_t(begin + col)];
                    after = offsets[size_t(begin + col) + 1];
                }
            } else if (end - begin >= 5 && end <= size) {
                const quint8 width = bytes()[begin + 4];
                const qint64 length = end - begin - 5;
                if (width == 1 && length <= checkpointCells) {
                    // The common row: a byte a distance and no checkpoints, a cell each.
                    if (col < length) {
                        const quint8 *d = bytes() + begin + 5;
                        cell = word(begin);
                        for (qint64 i = 0; i < col; ++i)
                            cell += d[i];
                        after = cell + d[col];
                    }
                } else if (const qint64 cells = packedCells(begin, end); col < cells) {
                    const qint64 checkpoints = checkpointsOf(cells);
                    cell = packedEntry(begin, checkpoints, col);
                    after = cell + distance(begin + 5 + 4 * checkpoints, width, col);
                }
            }
            at[row - from] = cell;
            next[row - from] = after;
            begin = end;
        }
    }
    // Packs an unpacked table of rows rows in place, spread over the pool. Left as it is when
    // a block's bytes would not be counted by 32 bits or its entries do not grow along a row.
    void pack(qint64 rows);
    // The entries [begin, end) of a row that holdsRow: its end - begin - 1 cell starts, then
    // its end.
    void rowSpan(qint64 row, qint64 &begin, qint64 &end) const
    {
        const qint64 first = blockFirsts[size_t(row / blockRows)];
        const quint32 firstLow = low(first);
        begin = first + qint64(quint32(rowFirsts[size_t(row)] - firstLow));
        end = first + qint64(quint32(rowFirsts[size_t(row) + 1] - firstLow));
    }
    // The bytes held reserved (a packed table gave back the pages past its bytes).
    qint64 reservedBytes() const
    {
        return qint64(((packed ? offsets.size() : offsets.capacity()) + rowFirsts.capacity())
                          * sizeof(quint32)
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
        packed = false;
    }

private:
    const quint8 *bytes() const { return reinterpret_cast<const quint8 *>(offsets.data()); }
    qint64 packedBytes() const { return qint64(offsets.size() * sizeof(quint32)); }
    static qint64 checkpointsOf(qint64 cells)
    {
        return cells > 0 ? (cells - 1) / checkpointCells : 0;
    }
    // The cells of the packed row at [begin, end), end - begin >= 5: each full run of
    // checkpointCells distances has one checkpoint.
    qint64 packedCells(qint64 begin, qint64 end) const
    {
        // Widths are 1, 2 or 4: a shift, and a division only for a row with checkpoints,
        // since every cell read asks for the count.
        const int shift = bytes()[begin + 4] >> 1;
        const qint64 length = end - begin - 5;
        const qint64 run = checkpointCells << shift;
        if (length <= run)
            return length >> shift;
        const qint64 runs = (length - 1) / (run + 4);
        return (length - 4 * runs) >> shift;
    }
    quint32 word(qint64 at) const
    {
        quint32 value = 0;
        std::memcpy(&value, bytes() + at, sizeof(value));
        return value;
    }
    // Distance k of those from distances on, width bytes each.
    quint32 distance(qint64 distances, quint8 width, qint64 k) const
    {
        const quint8 *d = bytes() + distances + k * width;
        if (width == 1)
            return *d;
        if (width == 2) {
            quint16 value = 0;
            std::memcpy(&value, d, sizeof(value));
            return value;
        }
        return word(distances + 4 * k);
    }
    quint32 packedEntry(qint64 begin, qint64 checkpoints, qint64 k) const
    {
        const qint64 run = std::min(k / checkpointCells, checkpoints);
        quint32 at = word(begin);
        if (run > 0)
            at += word(begin + 1 + 4 * run);
        const qint64 distances = begin + 5 + 4 * checkpoints;
        const quint8 width = bytes()[begin + 4];
        if (width == 1) {
            // The common case: a few bytes added up, which the compiler does a vector at once.
            const quint8 *d = bytes() + distances;
            for (qint64 i = run * checkpointCells; i < k; ++i)
                at += d[i];
            return at;
        }
        for (qint64 i = run * checkpointCells; i < k; ++i)
            at += distance(distances, width, i);
        return at;
    }
};
