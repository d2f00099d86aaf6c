/*
 * Serves cells, rows and raw stretches of a Read-Only store out of one reused buffer. hold checks
 * whether the wanted row is in the block and otherwise has read walk a new stretch into bytes and
 * spans, from which fileCell and rowBytes cut their views. checkpointBytes and readColumn fill the
 * same buffer for a search and for a single column, so both drop the block of rows before they
 * read. rowAt depends on what the last checkpointBytes left behind.
 */
#include "table/storage/readonlyrowblock.h"

#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/sourceread.h"

#include <algorithm>
#include <climits>
#include <exception>

ReadOnlyRowBlock::ReadOnlyRowBlock(const ReadOnlyDataContainer &store)
    : store(store)
{ }

std::string_view ReadOnlyRowBlock::cell(int fileRow, int col)
{
    int fileCol = 0;
    return store.fileColOf(col, false, fileCol) ? fileCell(fileRow, fileCol) : std::string_view();
}

std::string_view ReadOnlyRowBlock::fileCell(int fileRow, int fileCol)
{
    const ReadOnlyDataContainer &s = store;
    if (fileRow < 0 || fileRow >= s.loadedRows || fileCol < 0 || fileCol >= s.loadedCols)
        return {};
    // Once set, sparse is not taken back here: each later cell goes through scratch, which the
    // next read overwrites.
    if (sparse) {
        s.readOne(fileRow, fileCol, scratch);
        scratch = s.presentCell(std::move(scratch));
        return std::string_view(scratch.data(), scratch.size());
    }
    // Across a wide table a walk that reads few cells of every row (one column) walks far
    // fewer cells from the checkpoints before them than whole rows hold.
    if ((fileRow < firstRow || fileRow - firstRow >= rows) && rows > 0
        && s.loadedCols > sparseColumns && served * 8 < qint64(rows) * s.loadedCols) {
        // Judged only when a row outside the block is asked for. With 100 columns and one row
        // held, 12 reads served (12 * 8 = 96 < 100) switch to single reads, 13 do not.
        sparse = true;
        return fileCell(fileRow, fileCol);
    }
    if (!hold(fileRow))
        return {};
    ++served;
    // With 5 columns and firstRow 10, column 3 of row 12 has its start at 2 * (2 * 5 + 3) = 26 and
    // its end at 27.
    const qint64 *span
        = spans.data() + 2 * (qint64(fileRow - firstRow) * s.loadedCols + qint64(fileCol));
    return spanCell(span);
}

std::string_view ReadOnlyRowBlock::rowBytes(int fileRow)
{
    const ReadOnlyDataContainer &s = store;
    if (fileRow < 0 || fileRow >= s.loadedRows || !hold(fileRow))
        return {};
    // Counts as a read of every cell, so that a walk by whole rows is not taken for one that uses
    // few of them.
    served += s.loadedCols;
    const qint64 *span = spans.data() + 2 * qint64(fileRow - firstRow) * s.loadedCols;
    // The largest end is looked for, so that nothing rests on the ends rising from column to
    // column.
    qint64 end = span[1];
    for (qint64 col = 1; col < s.loadedCols; ++col)
        end = std::max(end, span[2 * col + 1]);
    return std::string_view(bytes.data() + span[0],
                            std::size_t(std::max<qint64>(end - span[0], 0)));
}

qint64 ReadOnlyRowBlock::checkpointStart(qint64 k) const
{
    const qint64 count = store.checkpointCount();
    if (k < 0 || k > count)
        return -1;
    // Checkpoint offsets count units of indexUnit bytes. The count itself is a valid k, so that a
    // range can run up to the end of the data.
    return k == count ? store.dataEnd : store.checkpoints[std::size_t(k)].offset * store.indexUnit;
}

std::string_view ReadOnlyRowBlock::checkpointBytes(qint64 k, qint64 next, qint64 extra)
{
    rows = 0;
    const qint64 start = checkpointStart(k);
    qint64 end = checkpointStart(next);
    if (k >= next || start < 0 || end < start || end > store.dataEnd || extra < 0)
        return {};
    // Clipped to what the data still has: 4 extra bytes with 2 left before dataEnd add 2.
    end += std::min(extra, store.dataEnd - end);
    try {
        bytes.resize(std::size_t(end - start + SourceRead::congruentRoom));
    } catch (const std::exception &) {
        return {};
    }
    // At the bytes' offsets within the file's pages, as stretchWalk reads.
    searchPad = SourceRead::congruentPad(start, bytes.data());
    // Stays 0 if the read fails, so that rowAt then answers false.
    searchLength = 0;
    if (!store.readBlock(start, bytes.data() + searchPad, end - start))
        return {};
    searchLength = end - start;
    searchFirst = k;
    searchNext = next;
    searchStart = start;
    searchFrom = k;
    return searchedBytes();
}

std::string_view ReadOnlyRowBlock::searchedBytes() const
{
    // A read since the search may have reused the buffer for fewer bytes.
    if (searchPad + searchLength > qint64(bytes.size()))
        return {};
    return std::string_view(bytes.data() + searchPad, std::size_t(searchLength));
}

bool ReadOnlyRowBlock::rowAt(std::size_t at, int &row, std::size_t &rowEnd)
{
    const std::vector<ReadOnlyDataContainer::CellCheckpoint> &points = store.checkpoints;
    const qint64 position = searchStart + qint64(at);
    const std::string_view searched = searchedBytes();
    if (at >= searched.size() || searchFrom < searchFirst || searchFrom >= searchNext
        || searchNext > qint64(points.size()) + 1)
        return false;
    // A search goes forward, so the checkpoint to walk from lies at or after the last one,
    // unless a new search began.
    const qint64 unit = store.indexUnit;
    if (position < points[std::size_t(searchFrom)].offset * unit)
        searchFrom = searchFirst;
    // Finds the first checkpoint beyond position; the one before it is walked from. With unit 1,
    // searchStart 1000 and checkpoints at 1000, 1400 and 1900, an at of 450 gives the one at 1400,
    // from 400, and a walk to byte 50 of it.
    const auto after = std::upper_bound(
        points.begin() + std::ptrdiff_t(searchFrom),
        points.begin() + std::ptrdiff_t(std::min<qint64>(searchNext, qint64(points.size()))),
        position, [unit](qint64 p, const ReadOnlyDataContainer::CellCheckpoint &point) {
            return p < point.offset * unit;
        });
    const qint64 k = qint64(after - points.begin()) - 1;
    if (k < searchFirst)
        return false;
    searchFrom = k;
    const std::size_t from = std::size_t(points[std::size_t(k)].offset * unit - searchStart);
    std::size_t end = 0;
    if (!store.rowHolding(k, searched.substr(from), at - from, row, end))
        return false;
    rowEnd = from + end;
    return true;
}

int ReadOnlyRowBlock::readColumn(int fileRow, int count, int fileCol)
{
    const ReadOnlyDataContainer &s = store;
    // At 64 columns the cell bound allows 65536 / 64 = 1024 rows; largestRows is the tighter bound
    // below 16 columns.
    count = int(std::min<qint64>(
        { qint64(count), qint64(largestRows), qint64(s.loadedRows) - fileRow,
          std::max<qint64>(1, largestCells / std::max<qint64>(1, s.loadedCols)) }));
    if (fileRow < 0 || count <= 0 || fileCol < 0 || fileCol >= s.loadedCols
        || s.loadedCols > sparseColumns)
        return 0;
    qint64 start = 0;
    qint64 end = 0;
    const ReadOnlyDataContainer::CellCheckpoint *from = nullptr;
    // Halves until the stretch fits largestBytes or one row is left, which is read whatever its
    // size.
    while (count > 1
           && s.stretchRange(fileRow, fileCol, fileRow + count - 1, fileCol, start, end, from)
           && end - start > largestBytes)
        count /= 2;
    // The block of whole rows and the search share the buffers and hold nothing after this.
    rows = 0;
    searchLength = 0;
    // spans now holds one pair a row, as columnCell expects, so rows has to stay 0 or fileCell
    // would index it as whole rows.
    if (!s.stretchWalk(fileRow, fileCol, fileRow + count - 1, fileCol, spans, bytes))
        return 0;
    return count;
}

bool ReadOnlyRowBlock::quotesOnlyWithQuote(const ReadOnlyDataContainer &store)
{
    // ISO-2022-JP switches character sets by escape sequences, so a byte equal to the quote may be
    // half of another character.
    return store.indexUnit == 1 && store.indexEncoding != ISO_2022_JP
        && store.indexQuote == CharVec { '"' };
}

bool ReadOnlyRowBlock::hold(int fileRow)
{
    // A new generation drops the block even if it covers fileRow, and the read that follows starts
    // again at one row.
    if (store.sourceGeneration.load(std::memory_order_relaxed) != generation)
        rows = 0;
    return (fileRow >= firstRow && fileRow - firstRow < rows) || read(fileRow);
}

bool ReadOnlyRowBlock::read(int fileRow)
{
    const ReadOnlyDataContainer &s = store;
    // Only the row right after the block counts as forward. Reads from row 0 on hold row 0, then 1
    // to 2, then 3 to 6, as long as the bounds allow.
    const bool forward = rows > 0 && fileRow == firstRow + rows;
    nextRows = forward ? std::min(nextRows * 2, largestRows) : 1;
    const int lastCol = s.loadedCols - 1;
    int count = int(std::min<qint64>(
        { qint64(nextRows), qint64(s.loadedRows) - fileRow,
          std::max<qint64>(1, largestCells / std::max<qint64>(1, s.loadedCols)) }));
    // Rows much longer than the walk has met so far: fewer of them, down to the one wanted.
    qint64 start = 0;
    qint64 end = 0;
    const ReadOnlyDataContainer::CellCheckpoint *from = nullptr;
    while (count > 1 && s.stretchRange(fileRow, 0, fileRow + count - 1, lastCol, start, end, from)
           && end - start > largestBytes)
        count /= 2;
    // The next doubling starts from the count that fitted.
    nextRows = std::max(count, 1);
    // Cleared before the walk overwrites spans and bytes, so that a failed walk leaves no rows to
    // serve.
    rows = 0;
    searchLength = 0;
    // Taken before the walk, so that a change during it makes the next hold read again.
    generation = s.sourceGeneration.load(std::memory_order_relaxed);
    if (!s.stretchWalk(fileRow, 0, fileRow + count - 1, lastCol, spans, bytes))
        return false;
    firstRow = fileRow;
    rows = count;
    served = 0;
    return true;
}
