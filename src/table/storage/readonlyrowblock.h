#pragma once

#include "core/charvec.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"

#include <QtGlobal>

#include <string_view>
#include <vector>

// The cells of a Read-Only storage for a walk over many of them. A single read walks from a
// checkpoint to its cell; here whole file rows are read a block at a time, the block's bytes
// read once and its field walk made once, and each cell comes back as a view into the block,
// unquoted in place or through one reused buffer. The block grows while the reads go forward
// through the file and falls back to one row after a jump, so that reads in an order of their
// own (the rows of a sorted table) read little they do not use; its bytes, unless one row
// alone is larger, and its cells stay under a bound. A walk that uses few of the cells of a
// wide table's rows is served by single reads instead. One thread; a view lives until the next
// read, and the block only while the storage's index does not change.
class ReadOnlyRowBlock
{
public:
    explicit ReadOnlyRowBlock(const ReadOnlyDataContainer &store);

    // What readCellBytes answers for the cell of column col (as shown) of file row fileRow;
    // empty outside the table.
    std::string_view cell(int fileRow, int col);
    // The same for file column fileCol.
    std::string_view fileCell(int fileRow, int fileCol);
    // The bytes of file row fileRow as stored, from its first cell's start to its last cell's
    // end: every cell of the row, as cell answers it, is a piece of them with quotes dropped.
    // Null outside the table or when the row could not be read.
    std::string_view rowBytes(int fileRow);
    // For a search through the stored bytes of many rows: where the cell of checkpoint k starts
    // in the file, the end of the indexed bytes for k the count of checkpoints; -1 for no such k.
    qint64 checkpointStart(qint64 k) const;
    // The bytes from checkpoint k's cell to checkpoint next's (see checkpointStart) and up to
    // extra bytes more, where the file has them, read into the block, which holds no rows after
    // this: a string without the quote that a cell of theirs holds lies in them. Null when they
    // could not be read or k and next are no such checkpoints.
    std::string_view checkpointBytes(qint64 k, qint64 next, qint64 extra);
    // The file row of the last cell that starts at or before position at of the last
    // checkpointBytes, and where in them that row's cells end (their end when the row goes on
    // beyond them). False when that cannot be told.
    bool rowAt(std::size_t at, int &row, std::size_t &rowEnd);
    // A walk down file column fileCol: the rows from fileRow on, at most count of them, read as
    // one block whose field walk keeps that column's cells alone, within the bounds a block of
    // whole rows keeps. The count of rows read; 0 when they could not be read, or for a table
    // wider than sparseColumns, whose column is read cell by cell (see fileCell).
    int readColumn(int fileRow, int count, int fileCol);
    // The cell of the k-th row (0 .. the count - 1) of the last readColumn, as fileCell answers
    // it; a view that lives until the next read.
    std::string_view columnCell(int k) { return spanCell(spans.data() + 2 * qint64(k)); }
    // Whether the storage's cells are one-byte units quoted by '"' alone, which unquoting only
    // drops: a string without the quote lies in a row's bytes wherever it lies in its cells.
    static bool quotesOnlyWithQuote(const ReadOnlyDataContainer &store);

    static constexpr int largestRows = 4096;
    static constexpr qint64 largestBytes = 1048576;
    static constexpr qint64 largestCells = 65536;
    // Tables at most this wide are always read in blocks: a row of them costs about what the
    // walk from one checkpoint to its cell does.
    static constexpr int sparseColumns = 64;

private:
    // Makes the block one that holds fileRow (0 .. rows - 1); false when its bytes could not
    // be read.
    bool hold(int fileRow);
    bool read(int fileRow);
    // The bytes of the last checkpointBytes; empty once a read took their room.
    std::string_view searchedBytes() const;
    // The cell of a (start, end) pair of spans, as fileCell answers it.
    // In the class: a walk down a column asks it of every cell.
    std::string_view spanCell(const qint64 *span)
    {
        const ReadOnlyDataContainer &s = store;
        const char *d = bytes.data() + span[0];
        const std::size_t n = std::size_t(span[1] - span[0]);
        if (s.loneLineBreak(d, n))
            return {};
        return EditableDataContainer::unquotedView(d, n, s.indexStandard, s.indexUnit, s.indexQuote,
                                                   s.indexDoubledQuote, s.indexEncoding, scratch);
    }

    const ReadOnlyDataContainer &store;
    int firstRow = 0;
    int rows = 0;
    int nextRows = 1;
    quint64 generation = 0;
    CharVec bytes;
    // (start, end) in bytes of every cell of the block's rows, row after row.
    std::vector<qint64> spans;
    CharVec scratch;
    // The reads the block served.
    qint64 served = 0;
    // Set once a block served few of its cells: single reads from then on.
    bool sparse = false;
    // The checkpoints the last checkpointBytes read from, where the first's cell starts, and
    // the last one rowAt started a walk at, from which the next looks on.
    qint64 searchFirst = 0;
    qint64 searchNext = 0;
    qint64 searchStart = 0;
    qint64 searchFrom = 0;
    // Where the bytes of the last checkpointBytes lie in bytes.
    qint64 searchPad = 0;
    qint64 searchLength = 0;
};
