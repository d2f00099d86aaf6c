/*
 * Turns table and storage positions into views of cell bytes, over an in-memory or Stream Edit
 * table, a Read-Only file, or another storage reached through virtual calls. The constructor picks
 * the path by setting memory, window, readOnly and rowBlock, and the methods branch on those
 * members. A single read maps the row, then the column, then looks in the overlay, the loaded
 * bytes or the added cells; the column walks skip the row mapping and fetch loaded cells a block
 * at a time. The number walks sit on top: beginNumbers supplies a column,
 * recordNumbersAtStorageRows fills it and keepNumbers hands it to the shared cache. Single reads
 * and walks share scratch and overlayCursor, which is why a later read can end an earlier view.
 */
#include "table/storage/cellspanreader.h"

#include "table/storage/editabledatacontainer.h"
#include "table/storage/parsednumbercache.h"
#include "table/storage/parsednumbercolumn.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/readonlyrowblock.h"
#include "table/storage/sourcewindow.h"
#include "table/storage/streameditdatacontainer.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace {

std::string_view viewOf(const CharVec &bytes)
{
    return std::string_view(bytes.data(), bytes.size());
}

// The most bytes a Stream Edit column walk reads for one block of rows; a block whose cells
// lie further apart (very long cells in other columns) is read a cell at a time.
constexpr qint64 largestSourceRows = 4194304;

} // namespace

// Buffers kept from one block and one walk to the next, so their memory is reused. starts and ends
// run in parallel with one entry a row, as positions in the source; a negative start marks a cell
// without bytes.
struct CellSpanReader::SourceRows
{
    explicit SourceRows(const StreamEditDataContainer &store)
        : reader(store)
    { }

    StreamEditDataContainer::PositionedReader reader;
    CharVec bytes;
    std::vector<qint64> starts;
    std::vector<qint64> ends;
};

CellSpanReader::CellSpanReader(const AbstractDataContainer *store)
    : store(store)
    , hold(store)
{
    // Stream Edit keeps its table as the in-memory storage does and reads only its loaded cells
    // from its file, in place in the window; a storage derived otherwise is read cell by cell.
    const bool inMemory = store && typeid(*store) == typeid(EditableDataContainer);
    // typeid matches the exact type, so a class derived from either storage does not get the
    // direct member access below, which would pass over its overrides.
    if (inMemory || (store && typeid(*store) == typeid(StreamEditDataContainer)))
        memory = static_cast<const EditableDataContainer *>(store);
    // Of the storages that set memory, only Stream Edit gets a window, so memory together with
    // window identifies it in the walks and in baseCell.
    if (store && !inMemory)
        window = std::make_unique<SourceWindow>(store);
    // readOnly and rowBlock are set together and memory stays null, which lets the branches for a
    // null memory test rowBlock alone.
    if (store && typeid(*store) == typeid(ReadOnlyDataContainer)) {
        readOnly = static_cast<const ReadOnlyDataContainer *>(store);
        rowBlock = std::make_unique<ReadOnlyRowBlock>(*readOnly);
    }
}

// Defined here, where SourceRows and the forward-declared classes are complete, as unique_ptr
// needs to delete them.
CellSpanReader::~CellSpanReader() = default;
// The defaulted move copies the raw pointers but empties the unique_ptrs, so a moved-from reader
// may only be destroyed or assigned to.
CellSpanReader::CellSpanReader(CellSpanReader &&) noexcept = default;
CellSpanReader &CellSpanReader::operator=(CellSpanReader &&) noexcept = default;

std::string_view CellSpanReader::cell(int row, int col)
{
    if (!memory) {
        if (rowBlock)
            return rowBlock->cell(store->rawRowIndex(row), col);
        if (!store)
            return {};
        store->readCellBytes(row, col, scratch, false);
        return viewOf(scratch);
    }
    if (row < 0 || row >= memory->currentRowCount)
        return {};
    return cellAtRawRow(row, memory->rowMapping.mapOrSelf(row), col);
}

// For the storages with direct access, row serves only for the range check and rawRow alone picks
// the cell; both must describe the same table row.
std::string_view CellSpanReader::cellAtRawRow(int row, int rawRow, int col)
{
    if (!memory) {
        if (rowBlock)
            return row >= 0 && row < store->rowCount() ? rowBlock->cell(rawRow, col)
                                                       : std::string_view();
        if (!store)
            return {};
        store->readCellBytesAtRawRow(row, rawRow, col, scratch);
        return viewOf(scratch);
    }
    if (row < 0 || row >= memory->currentRowCount)
        return {};
    return cellAtStorageRow(rawRow, col);
}

// For an editable table this is rawRowCount, the bound for storage rows, and not currentRowCount,
// which bounds table positions.
int CellSpanReader::storageRowCount() const
{
    if (readOnly)
        return readOnly->loadedRows;
    return memory ? memory->rawRowCount : -1;
}

int CellSpanReader::storageRow(int row) const
{
    if (readOnly)
        return readOnly->rawRowIndex(row);
    if (!memory || row < 0 || row >= memory->currentRowCount)
        return -1;
    return memory->rowMapping.mapOrSelf(row);
}

void CellSpanReader::storageRows(int first, int count, int *out) const
{
    if (readOnly) {
        // rawRowIndex without a virtual call a row, the storage's members read once: the
        // stores to out might otherwise alias them, which reloaded them at every row.
        const qint64 rows = readOnly->loadedRows;
        const qint32 *order = readOnly->rowOrderActive ? readOnly->rowOrder.data() : nullptr;
        const qint64 ordered = order ? qint64(readOnly->rowOrder.size()) : 0;
        for (int i = 0; i < count; ++i) {
            // Added in 64 bits, since first + i could overflow an int near its upper limit.
            const qint64 at = qint64(first) + i;
            // A position past the order stands for itself. With the order {2, 0, 1}, five loaded
            // rows, first 1 and count 4, out becomes 0, 1, 3, 4.
            const qint64 fileRow = at >= 0 && at < ordered ? qint64(order[at]) : at;
            out[i] = at >= 0 && at < rows && fileRow >= 0 && fileRow < rows ? int(fileRow) : -1;
        }
        return;
    }
    const int rows = memory ? memory->currentRowCount : 0;
    const IndexMapping *mapping = memory ? &memory->rowMapping : nullptr;
    int i = 0;
    for (; i < count && first + i < 0; ++i)
        out[i] = -1;
    // The rows of one chunk of the mapping at a time: its explicit values, then its run.
    while (i < count && first + i < rows) {
        const int row = first + i;
        // An index into out, not a row: with first 90, count 20 and 100 rows it is 10, and the
        // entries from 10 on get -1 after the loop.
        const int end = std::min(count, rows - first);
        // Rows past the mapping's end map to themselves, so the rest is filled in one go.
        if (row >= mapping->size()) {
            for (; i < end; ++i)
                out[i] = first + i;
            break;
        }
        // With listed values {7, 3} and a run of 4 from 20, the next six entries become 7, 3, 20,
        // 21, 22, 23. Both parts are cut at end, since a stretch may reach beyond the rows asked
        // for.
        const IndexMapping::Stretch stretch = mapping->stretchFrom(row);
        const int explicitRows = std::min(stretch.listedCount, end - i);
        std::copy_n(stretch.listed, explicitRows, out + i);
        i += explicitRows;
        const int runRows = std::min(stretch.runLength, end - i);
        for (int k = 0; k < runRows; ++k)
            out[i + k] = int(stretch.runStart + k);
        i += runRows;
    }
    for (; i < count; ++i)
        out[i] = -1;
}

// start counts only when the answer is true: it is written at the first part, and a later part may
// still turn the answer to false.
bool CellSpanReader::storageRun(int first, int count, int &start) const
{
    if (count <= 0 || first < 0)
        return false;
    const qint64 end = qint64(first) + count;
    if (readOnly) {
        // Rows past the order, or all rows where none is active, are their file rows.
        const qint64 ordered = readOnly->rowOrderActive ? qint64(readOnly->rowOrder.size()) : 0;
        // One row inside the active order is enough to refuse, even if the order happens to be
        // consecutive there.
        if (end > readOnly->loadedRows || first < ordered)
            return false;
        start = first;
        return true;
    }
    if (!memory || end > memory->currentRowCount)
        return false;
    const IndexMapping &mapping = memory->rowMapping;
    // Chunk after chunk: each part must lie in its chunk's run and go on where the one before
    // ended.
    qint64 expected = -1;
    // For rows 10 to 14, a first run of 3 rows from storage row 40 sets start to 40 and expected
    // to 43; the part from row 13 must then begin at 43. Rows past the mapping form one last part
    // that maps to itself.
    for (int row = first; row < end;) {
        qint64 runStart = row;
        int partEnd = int(end);
        if (row < mapping.size()) {
            const IndexMapping::Stretch stretch = mapping.stretchFrom(row);
            // Listed values are not compared with each other, so consecutive ones give false too.
            // The caller then has to take the rows one by one.
            if (stretch.listedCount > 0)
                return false;
            runStart = stretch.runStart;
            partEnd = int(std::min<qint64>(end, qint64(row) + stretch.runLength));
        }
        if (expected >= 0 && runStart != expected)
            return false;
        if (expected < 0)
            start = int(runStart);
        expected = runStart + (partEnd - row);
        row = partEnd;
    }
    return start >= 0;
}

// Needs memory or readOnly set, and rawCol as a raw or file column, not a table column. Edits are
// left to the caller. Negative rows yield empty cells, so each row of the range gets exactly one
// call, in ascending order.
template<typename Cell>
void CellSpanReader::forEachBaseCell(int from, int to, int rawCol, Cell &&cell)
{
    if (memory && window) {
        forEachSourceCell(from, to, rawCol, cell);
        return;
    }
    if (!memory) {
        int row = from;
        for (; row < to && row < 0; ++row)
            cell(row, std::string_view());
        const int fileRows = readOnly ? std::min(to, readOnly->loadedRows) : row;
        while (row < fileRows) {
            // The block may hold fewer rows than asked for, so the walk goes on after those it
            // got. With none, one row is read singly and the block is tried again from the next,
            // which keeps the loop moving.
            const int read = rowBlock->readColumn(row, fileRows - row, rawCol);
            if (read <= 0) {
                cell(row, baseCell(row, rawCol));
                ++row;
                continue;
            }
            for (int k = 0; k < read; ++k)
                cell(row + k, rowBlock->columnCell(k));
            row += read;
        }
        for (; row < to; ++row)
            cell(row, baseCell(row, rawCol));
        return;
    }
    const EditableDataContainer &m = *memory;
    const CellOffsetTable &index = m.cellOffsets;
    const char *bytes = m.buffer.data();
    const qint64 byteCount = qint64(m.buffer.size());
    const qint64 entries = qint64(index.offsets.size());
    int row = std::max(from, 0);
    for (int r = from; r < std::min(row, to); ++r)
        cell(r, std::string_view());
    while (row < to) {
        const std::size_t block = std::size_t(row) / std::size_t(EditableDataContainer::blockRows);
        // Cut at the block's end, because blockFirsts and blockBases below apply to a single
        // block.
        const int blockEnd
            = int(std::min<qint64>(to, qint64(block + 1) * EditableDataContainer::blockRows));
        // A block the index does not hold whole is read a cell at a time, as single reads do.
        if (!index.holdsRow(blockEnd - 1) || block >= m.blockBases.size() || bytes == nullptr) {
            for (; row < blockEnd; ++row)
                cell(row, baseCell(row, rawCol));
            continue;
        }
        const qint64 first = index.blockFirsts[block];
        // Row starts are kept in 32 bits and rebuilt from the block's 64-bit first entry. The
        // unsigned difference wraps correctly: with first at 4294967294 and a row start of 3, it
        // is 5, so the row begins at first + 5. This holds while a block spans fewer than 2^32
        // entries.
        const quint32 firstLow = CellOffsetTable::low(first);
        const qint64 base = m.blockBases[block];
        for (; row < blockEnd; ++row) {
            const qint64 at
                = first + qint64(quint32(index.rowFirsts[std::size_t(row)] - firstLow)) + rawCol;
            const qint64 rowEnd
                = first + qint64(quint32(index.rowFirsts[std::size_t(row) + 1] - firstLow));
            // The row's cells are followed by its end: a cell beyond them is missing from it.
            if (at + 1 >= rowEnd || rowEnd > entries) {
                cell(row, std::string_view());
                continue;
            }
            const quint32 s = index.offsets[std::size_t(at)];
            const quint32 n = index.offsets[std::size_t(at) + 1];
            // Offsets count from the block's base, and the next offset lies past this cell's
            // delimiter. With s 10, n 16 and a one-byte delimiter the cell has 5 bytes. Equal
            // offsets mean no cell, while an empty cell still spans its delimiter; the other tests
            // keep the view inside the buffer.
            const qint64 start = base + qint64(s);
            const qint64 end = base + qint64(n) - m.delimiterLength;
            if (s == n || start < 0 || end < start || end > byteCount) {
                cell(row, std::string_view());
                continue;
            }
            cell(row,
                 EditableDataContainer::unquotedView(
                     bytes + start, std::size_t(end - start), m.loadParsingStandard, m.codeUnitSize,
                     m.encodedQuote, m.encodedDoubledQuote, m.encoding, scratch));
        }
    }
}

template<typename Cell>
void CellSpanReader::forEachSourceCell(int from, int to, int rawCol, Cell &cell)
{
    const auto &stream = static_cast<const StreamEditDataContainer &>(*memory);
    // Created once and kept for later walks, so the source is not opened again for each column.
    if (!sourceRows)
        sourceRows = std::make_unique<SourceRows>(stream);
    SourceRows &source = *sourceRows;
    constexpr int stretch = EditableDataContainer::blockRows;
    for (int first = from; first < to; first += stretch) {
        const int last = std::min(to, first + stretch);
        const std::size_t count = std::size_t(last - first);
        source.starts.resize(count);
        source.ends.resize(count);
        stream.cellByteRanges(first, int(count), rawCol, source.starts.data(), source.ends.data());
        // low and high enclose the bytes of the cells that have any, whatever their order in the
        // source. Starts {1000, -1, 1200} with ends {1010, -1, 1215} give one read of 215 bytes,
        // in which the third cell lies at offset 200 with 15 bytes.
        qint64 low = -1;
        qint64 high = -1;
        for (std::size_t k = 0; k < count; ++k) {
            const qint64 start = source.starts[k];
            if (start < 0)
                continue;
            low = low < 0 ? start : std::min(low, start);
            high = std::max(high, source.ends[k]);
        }
        // One read for the block where it can be had, else the single reads, which count a
        // failed read as the storage's own.
        bool read = low < 0;
        if (!read && source.reader.isOpen() && high - low <= largestSourceRows) {
            source.bytes.resize(std::size_t(high - low));
            read = source.reader.read(low, source.bytes.data(), high - low);
        }
        if (!read) {
            for (int row = first; row < last; ++row)
                cell(row, baseCell(row, rawCol));
            continue;
        }
        for (int row = first; row < last; ++row) {
            const qint64 start = source.starts[std::size_t(row - first)];
            if (start < 0) {
                cell(row, std::string_view());
                continue;
            }
            const qint64 end = source.ends[std::size_t(row - first)];
            // The view points into source.bytes, or into scratch where unquoting has to rewrite
            // the cell; the next block overwrites the first and the next such cell the second.
            cell(row,
                 EditableDataContainer::unquotedView(
                     source.bytes.data() + (start - low), std::size_t(end - start),
                     memory->loadParsingStandard, memory->codeUnitSize, memory->encodedQuote,
                     memory->encodedDoubledQuote, memory->encoding, scratch));
        }
    }
}

void CellSpanReader::forEachCellAtStorageRows(
    int from, int to, int col, const std::function<void(int, std::string_view)> &visit)
{
    if (readOnly) {
        int fileCol = -1;
        // A column without a file column still gets its visit for each row, with empty bytes, so a
        // caller can count on one call a row.
        if (readOnly->fileColOf(col, false, fileCol)) {
            forEachBaseCell(from, to, fileCol, visit);
        } else {
            for (int row = from; row < to; ++row)
                visit(row, std::string_view());
        }
        return;
    }
    const EditableDataContainer *m = memory;
    // Loaded cells, the bulk of a walk, are read here without the checks every single read
    // repeats; others as single reads.
    const int rawCol
        = m && col >= 0 && col < m->currentColCount ? m->colMapping.mapOrSelf(col) : -1;
    const bool loadedCol = rawCol >= 0 && rawCol < m->loadedColCount;
    // For an added or invalid column this equals from, which skips both loaded loops and leaves
    // the whole range to the single reads at the end.
    const int loadedTo = loadedCol ? std::min(to, m->loadedRowCount) : from;
    int row = from;
    for (; row < loadedTo && row < 0; ++row)
        visit(row, std::string_view());
    if (row < loadedTo) {
        // Asked once before the walk, so a table without edits pays no overlay lookup per cell.
        const bool edited = !m->overlay.isEmpty();
        forEachBaseCell(row, loadedTo, rawCol, [&](int r, std::string_view bytes) {
            std::string_view editedBytes;
            visit(r, edited && editedCell(r, rawCol, editedBytes) ? editedBytes : bytes);
        });
        row = loadedTo;
    }
    for (; row < to; ++row)
        visit(row, cellAtStorageRow(row, col));
}

// Loaded and added rows, crossed with loaded and added columns, make four places for a cell. With
// 100 loaded rows and 5 loaded columns, row 20 column 6 is addedColsOfBaseRows[20][1], row 103
// column 2 is addedRowsBaseCols[3][2], and row 103 column 6 is addedRowsAddedCols[3][1].
std::string_view CellSpanReader::cellAtStorageRow(int rawRow, int col)
{
    if (readOnly)
        return rowBlock->cell(rawRow, col);
    if (!memory)
        return {};
    const EditableDataContainer &m = *memory;
    if (col < 0 || col >= m.currentColCount)
        return {};
    const int rawCol = m.colMapping.mapOrSelf(col);
    if (rawRow < 0 || rawCol < 0)
        return {};
    const std::vector<CharVec> *list = nullptr;
    int index = rawCol;
    if (rawRow < m.loadedRowCount) {
        if (rawCol < m.loadedColCount)
            return loadedCell(rawRow, rawCol);
        list
            = rawRow < int(m.addedColsOfBaseRows.size()) ? &m.addedColsOfBaseRows[rawRow] : nullptr;
        index = rawCol - m.loadedColCount;
    } else {
        const std::size_t added = std::size_t(rawRow - m.loadedRowCount);
        const auto &table = rawCol < m.loadedColCount ? m.addedRowsBaseCols : m.addedRowsAddedCols;
        list = added < table.size() ? &table[added] : nullptr;
        if (rawCol >= m.loadedColCount)
            index = rawCol - m.loadedColCount;
    }
    // The lists may be shorter than the table is wide or long; a cell beyond them reads as empty.
    if (!list || std::size_t(index) >= list->size())
        return {};
    return viewOf((*list)[std::size_t(index)]);
}

// Numbers are filed under the raw column, so they stay valid when columns are moved in the table.
// Added columns give -1, as their cells are not loaded ones.
int CellSpanReader::numberedRawCol(int col) const
{
    int fileCol = -1;
    if (readOnly)
        return readOnly->fileColOf(col, false, fileCol) ? fileCol : -1;
    if (!memory || col < 0 || col >= memory->currentColCount)
        return -1;
    const int rawCol = memory->colMapping.mapOrSelf(col);
    return rawCol >= 0 && rawCol < memory->loadedColCount ? rawCol : -1;
}

bool CellSpanReader::readsEveryLoadedCell() const
{
    // A Stream Edit or Read-Only cell whose read failed reads as empty, and a number recorded
    // from it would stay wrong for every job after.
    if (readOnly)
        return readOnly->failedReads.load(std::memory_order_relaxed) == 0;
    // Without a window the cells come from memory and no read can fail.
    return memory
        && (!window
            || static_cast<const StreamEditDataContainer *>(memory)->readsEveryLoadedCell());
}

// Serves as the version of the loaded cells: numbers recorded under another value are refused by
// the number walks and heldNumber.
quint64 CellSpanReader::numberedContents() const
{
    return readOnly ? readOnly->contents : memory ? memory->resetCount() : 0;
}

int CellSpanReader::numberedRows() const
{
    return readOnly ? readOnly->loadedRows : memory ? memory->loadedRowCount : 0;
}

std::shared_ptr<const ParsedNumberColumn> CellSpanReader::heldNumbers(int col) const
{
    const int rawCol = numberedRawCol(col);
    return rawCol < 0 ? nullptr : ParsedNumberCache::shared().find(rawCol, numberedContents());
}

std::shared_ptr<ParsedNumberColumn> CellSpanReader::beginNumbers(int col) const
{
    const int rawCol = numberedRawCol(col);
    // Contents 0 are those of a storage that never loaded.
    return rawCol < 0 || numberedContents() == 0 || !readsEveryLoadedCell()
        ? nullptr
        : ParsedNumberCache::shared().begin(rawCol, numberedRows(), numberedContents());
}

void CellSpanReader::keepNumbers(std::shared_ptr<const ParsedNumberColumn> numbers) const
{
    // The reads are checked here again although beginNumbers did so, because one may have failed
    // during the recording walk. The row count must match too, or the cache would hold a column
    // that does not cover the loaded rows.
    if ((memory || readOnly) && numbers && numbers->rowCount() == numberedRows()
        && readsEveryLoadedCell())
        ParsedNumberCache::shared().keep(std::move(numbers), numberedContents());
}

// numbers must match in both raw column and contents. The overlay is asked before the number is
// taken, since numbers describes the loaded bytes and would be out of date for an edited cell.
bool CellSpanReader::heldNumber(const ParsedNumberColumn &numbers, int rawRow, int col,
                                double &value)
{
    const int rawCol = numberedRawCol(col);
    if (rawCol < 0 || rawCol != numbers.rawCol() || rawRow < 0 || rawRow >= numbers.rowCount()
        || rawRow >= numberedRows() || numbers.version() != numberedContents())
        return false;
    std::string_view edited;
    return !editedCell(rawRow, rawCol, edited) && numbers.number(rawRow, value);
}

template<typename Unedited>
void CellSpanReader::walkNumberColumn(int from, int to, int col, const ParsedNumberColumn &numbers,
                                      const std::function<void(int, std::string_view)> &visit,
                                      Unedited &&unedited)
{
    const int rawCol = numberedRawCol(col);
    // Numbers of another column or of other contents are not used at all; the walk then becomes a
    // plain cell walk.
    if (rawCol < 0 || rawCol != numbers.rawCol() || numbers.version() != numberedContents()) {
        forEachCellAtStorageRows(from, to, col, visit);
        return;
    }
    // Beyond the smallest of these bounds there is either no loaded row or no entry in numbers, so
    // the remaining rows go to visit as ordinary cells.
    const int heldTo = std::min({ to, numberedRows(), numbers.rowCount() });
    // A table without edits, the common case, asks nothing of the overlay per cell.
    const bool edited = memory && !memory->overlay.isEmpty();
    int row = from;
    for (; row < heldTo; ++row) {
        std::string_view bytes;
        // An edited cell is neither answered from the numbers nor recorded: the loaded bytes
        // read again once the edit is undone.
        if (row < 0 || (edited && editedCell(row, rawCol, bytes)))
            visit(row, bytes);
        else
            unedited(row, rawCol);
    }
    for (; row < to; ++row)
        visit(row, cellAtStorageRow(row, col));
}

void CellSpanReader::forEachNumberAtStorageRows(
    int from, int to, int col, const ParsedNumberColumn &numbers,
    const std::function<void(int, double)> &visitNumber,
    const std::function<void(int, std::string_view)> &visit)
{
    walkNumberColumn(from, to, col, numbers, visit, [&](int row, int rawCol) {
        double value = 0;
        // A cell not held, such as one whose bytes gave no number, is read and passed on. A held
        // one is not read, even when visitNumber is null.
        if (!numbers.number(row, value))
            visit(row, baseCell(row, rawCol));
        else if (visitNumber)
            visitNumber(row, value);
    });
}

// Every row reaches at most one callback. If numbers does not match the column or the current
// contents, nothing is recorded and each cell goes to visit.
void CellSpanReader::recordNumbersAtStorageRows(
    int from, int to, int col, ParsedNumberColumn &numbers,
    const std::function<void(int, double)> &visitNumber,
    const std::function<void(int, std::string_view)> &visit)
{
    // Both are inlined into the block walks below, which call them for every cell: a call a
    // cell cost about a tenth of a walk.
    const auto record = [&](int row, std::string_view bytes) __attribute__((always_inline))
    {
        double value = 0;
        if (numbers.record(row, bytes, value)) {
            if (visitNumber)
                visitNumber(row, value);
        } else {
            visit(row, bytes);
        }
    };
    const int rawCol = numberedRawCol(col);
    if ((memory || readOnly) && rawCol >= 0 && rawCol == numbers.rawCol()
        && numbers.version() == numberedContents()) {
        // The column is read a block of rows at a time, an edited cell going to visit as the
        // walk below sends it.
        const int heldTo = std::min({ to, numberedRows(), numbers.rowCount() });
        const bool edited = memory && !memory->overlay.isEmpty();
        int row = from;
        for (; row < heldTo && row < 0; ++row)
            visit(row, std::string_view());
        if (row < heldTo) {
            const auto recordBase
                = [&](int r, std::string_view bytes) __attribute__((always_inline))
            {
                std::string_view editedBytes;
                // The walk supplies the loaded bytes even for an edited cell; they are dropped
                // here in favour of the edit and not recorded, so numbers has no entry from a
                // value that undo would take away.
                if (edited && editedCell(r, rawCol, editedBytes))
                    visit(r, editedBytes);
                else
                    record(r, bytes);
            };
            forEachBaseCell(row, heldTo, rawCol, recordBase);
            row = heldTo;
        }
        for (; row < to; ++row)
            visit(row, cellAtStorageRow(row, col));
        return;
    }
    walkNumberColumn(from, to, col, numbers, visit,
                     [&](int row, int rawCol) { record(row, baseCell(row, rawCol)); });
}

bool CellSpanReader::editedCell(int rawRow, int rawCol, std::string_view &bytes)
{
    if (!memory)
        return false;
    const EditableDataContainer &m = *memory;
    if (m.overlay.isEmpty())
        return false;
    // An entry at or past the size of overlayValues means the cell has no edit. The cursor carries
    // the place of the last lookup into the next one, so it belongs to this reader and to an
    // unchanged overlay.
    const quint32 entry = m.overlay.lookup(rawRow, rawCol, overlayCursor);
    if (entry >= m.overlayValues.size())
        return false;
    bytes = viewOf(m.overlayValues[entry]);
    return true;
}

std::string_view CellSpanReader::loadedCell(int rawRow, int rawCol)
{
    std::string_view edited;
    if (editedCell(rawRow, rawCol, edited))
        return edited;
    return baseCell(rawRow, rawCol);
}

// Expects a loaded row and column, and memory set unless readOnly is.
std::string_view CellSpanReader::baseCell(int rawRow, int rawCol)
{
    if (readOnly)
        return rowBlock->fileCell(rawRow, rawCol);
    const EditableDataContainer &m = *memory;
    const char *d = nullptr;
    qint64 size = 0;
    if (!window) {
        // The in-memory storage itself: its own range lookup answers.
        qint64 start = 0;
        qint64 end = 0;
        // The qualified name calls the base version directly, without virtual dispatch.
        if (!m.EditableDataContainer::cellByteRange(rawRow, rawCol, start, end))
            return {};
        d = m.buffer.data() + start;
        size = end - start;
    } else {
        switch (m.loadedCellSpan(rawRow, rawCol, window.get(), d, size)) {
        case EditableDataContainer::CellSpan::Missing:
            return {};
        case EditableDataContainer::CellSpan::Elsewhere:
            // These bytes do not lie in the window, so the unquoted cell is stored in scratch,
            // where the returned view can outlive this call.
            scratch = EditableDataContainer::unquoteCell(
                m.rawCellBytes(rawRow, rawCol), m.loadParsingStandard, m.codeUnitSize,
                m.encodedQuote, m.encodedDoubledQuote, m.encoding);
            return viewOf(scratch);
        case EditableDataContainer::CellSpan::Bytes:
            break;
        }
    }
    return EditableDataContainer::unquotedView(d, std::size_t(size), m.loadParsingStandard,
                                               m.codeUnitSize, m.encodedQuote,
                                               m.encodedDoubledQuote, m.encoding, scratch);
}
