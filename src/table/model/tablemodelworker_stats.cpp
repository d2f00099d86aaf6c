#include "table/model/tablemodelworker.h"

#include "core/exactsum.h"
#include "core/threadpool.h"
#include "core/utilities_numbers.h"
#include "table/document/statusbarstatsstate.h"
#include "table/document/tabledata.h"
#include "table/storage/cellspanreader.h"
#include "table/storage/parsednumbercolumn.h"

#include <QMutex>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>

namespace {

// While the request is the latest, no modification has happened since the request and none
// is running.
bool isJobCurrent(const StatusBarStatsParams &params)
{
    const StatusBarStatsState &state = *params.state;
    return quint64(state.requestId.load()) == params.requestId
        && state.generation.load() == params.generation && state.activeModifications.load() <= 0;
}

// Visible index to data index, walking the ascending hidden list once; empty when the job
// goes stale during the walk.
std::vector<int> buildVisibleIndexMap(int dataCount, const std::vector<int> &hidden,
                                      int visibleCount, const StatusBarStatsParams &params)
{
    std::vector<int> map;
    if (dataCount <= 0 || visibleCount <= 0)
        return map;
    map.reserve(std::size_t(std::min(dataCount, visibleCount)));
    std::size_t next = 0;
    for (int d = 0; d < dataCount && int(map.size()) < visibleCount; ++d) {
        if (!isJobCurrent(params))
            return {};
        while (next < hidden.size() && hidden[next] < d)
            ++next;
        if (next < hidden.size() && hidden[next] == d)
            continue;
        map.push_back(d);
    }
    return map;
}

// The first character UTF-8 (utf8) or Latin-1 bytes decode to, or -1 where that is not told
// from the bytes alone: an invalid or cut sequence. A character beyond the Basic Multilingual
// Plane gives its first UTF-16 unit.
qint32 firstCharacter(std::string_view bytes, bool utf8)
{
    const auto unit = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = unit(0);
    if (!utf8 || lead < 0x80)
        return lead;
    const auto continues = [&](std::size_t count) {
        if (bytes.size() <= count)
            return false;
        for (std::size_t i = 1; i <= count; ++i) {
            if ((unit(i) & 0xC0) != 0x80)
                return false;
        }
        return true;
    };
    if (lead >= 0xC2 && lead <= 0xDF && continues(1))
        return qint32(((lead & 0x1F) << 6) | (unit(1) & 0x3F));
    if (lead >= 0xE0 && lead <= 0xEF && continues(2)) {
        const qint32 c = ((lead & 0x0F) << 12) | ((unit(1) & 0x3F) << 6) | (unit(2) & 0x3F);
        // Overlong forms and surrogates are no characters.
        if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
            return -1;
        return c;
    }
    if (lead >= 0xF0 && lead <= 0xF4 && continues(3)) {
        const qint32 c = ((lead & 0x07) << 18) | ((unit(1) & 0x3F) << 12) | ((unit(2) & 0x3F) << 6)
            | (unit(3) & 0x3F);
        if (c < 0x10000 || c > 0x10FFFF)
            return -1;
        return qint32(QChar::highSurrogate(char32_t(c)));
    }
    return -1;
}

// Whether a cell of a UTF-8 or Latin-1 table is no number by the first character of its text,
// told without decoding it: a first character that is no white space begins the trimmed text.
bool cannotStartNumber(std::string_view bytes, bool utf8)
{
    const qint32 c = firstCharacter(bytes, utf8);
    return c >= 0 && !QChar::isSpace(char32_t(c)) && !Utilities::numberMayStartWith(char32_t(c));
}

// The job's working record. The document is read only under the shared state's mutex and
// only after a check that the job is current: a modification first advances the counters and
// then passes the same mutex, so it never overlaps a read, and the next check stops the job.
struct StatusBarStatsAccumulator
{
    explicit StatusBarStatsAccumulator(const StatusBarStatsParams &params)
        : params(params)
    {
        result.requestId = params.requestId;
        result.generation = params.generation;
    }

    bool isCurrent() const { return isJobCurrent(params); }

    // Takes the hidden lists and the counts and builds the maps; false when the job went stale.
    bool start()
    {
        std::vector<int> hiddenRows;
        std::vector<int> hiddenCols;
        int dataRows = 0;
        int dataCols = 0;
        {
            // A lock_guard, not a QMutexLocker: the locker's test for a null mutex gives GCC a
            // path with a null state, and at -O3 it warns about the loads on that path.
            const std::lock_guard<QMutex> lock(params.state->mutex);
            if (!isCurrent())
                return false;
            params.tableData->getHiddenRows(hiddenRows);
            params.tableData->getHiddenCols(hiddenCols);
            dataRows = params.tableData->getDataRowCount();
            dataCols = params.tableData->getDataColCount();
        }
        // With nothing hidden the visible lines are the data lines, and a map of millions of
        // them (the columns of a transposed table too) would only cost its building and its
        // freeing, which a change that waits for this job would wait for as well.
        if (hiddenRows.empty()) {
            rowCount = std::max(0, std::min(dataRows, params.visibleRowCount));
        } else {
            rowMap = buildVisibleIndexMap(dataRows, hiddenRows, params.visibleRowCount, params);
            rowCount = int(rowMap.size());
        }
        if (hiddenCols.empty()) {
            colCount = std::max(0, std::min(dataCols, params.visibleColCount));
        } else {
            colMap = buildVisibleIndexMap(dataCols, hiddenCols, params.visibleColCount, params);
            colCount = int(colMap.size());
        }
        return isCurrent();
    }

    // Adds the cells of visible rows [firstRow, lastRow] and columns [firstCol, lastCol]; false
    // once the job is stale. After a sort the rows lie all over the storage, and reading them
    // in row order would wait for memory at every cell: the cells are then read storage row
    // after storage row, which the exact sum allows, since it does not depend on the order.
    bool addCells(std::int64_t firstRow, std::int64_t lastRow, std::int64_t firstCol,
                  std::int64_t lastCol)
    {
        lastRow = std::min<std::int64_t>(lastRow, std::int64_t(rowCount) - 1);
        lastCol = std::min<std::int64_t>(lastCol, std::int64_t(colCount) - 1);
        if (firstRow > lastRow || firstCol > lastCol)
            return isCurrent();
        // The raw rows of the range, when they are not firstRow .. lastRow themselves.
        std::vector<int> listed;
        const std::vector<int> *rows = nullptr;
        // slots[k]: the position in the range of the row stored at storage row k, or -1.
        std::vector<int> slots;
        {
            const std::lock_guard<QMutex> lock(params.state->mutex);
            if (!isCurrent())
                return false;
            const TableData &data = *params.tableData;
            const std::int64_t count = lastRow - firstRow + 1;
            // The walk over millions of sorted rows holds the mutex far longer than a chunk of
            // cells does; a modification that waits for it (a save's first step) stops it.
            const auto abandoned = [this] { return !isCurrent(); };
            // Rows in storage order are read in row order as they are.
            if (rowsScattered(data, count, [&](std::int64_t i) { return rawRow(firstRow + i); })) {
                if (rowMap.empty()) {
                    slots = data.storageRowSlots(int(firstRow), int(count), abandoned);
                } else {
                    rows = &rowMap;
                    if (firstRow > 0 || lastRow + 1 < std::int64_t(rowMap.size())) {
                        listed.assign(rowMap.begin() + std::ptrdiff_t(firstRow),
                                      rowMap.begin() + std::ptrdiff_t(lastRow) + 1);
                        rows = &listed;
                    }
                    slots = data.storageRowSlots(*rows, abandoned);
                }
            }
            if (!isCurrent())
                return false;
        }
        if (slots.empty()) {
            return addRows(firstRow, lastRow + 1, firstCol, lastCol, [&](std::int64_t r) {
                return RowAt { rawRow(r), -1 };
            });
        }
        return addRows(0, std::int64_t(slots.size()), firstCol, lastCol, [&](std::int64_t k) {
            const int at = slots[std::size_t(k)];
            if (at < 0)
                return RowAt { -1, -1 };
            return RowAt { rows ? (*rows)[std::size_t(at)] : int(firstRow) + at, int(k) };
        });
    }

    // The raw row of visible row r.
    int rawRow(std::int64_t r) const { return rowMap.empty() ? int(r) : rowMap[std::size_t(r)]; }
    int rawCol(std::int64_t c) const { return colMap.empty() ? int(c) : colMap[std::size_t(c)]; }

    // Whether the rows rowOf(0) .. rowOf(count - 1) lie out of storage order, told from an
    // even sample of them: the walk that finds where each row is stored costs about as much
    // as reading the cells of a column that is in storage order already. A sample that misses
    // some disorder changes only the order the cells are read in, never the sum.
    template<typename RowOf>
    static bool rowsScattered(const TableData &data, std::int64_t count, const RowOf &rowOf)
    {
        if (data.transposed || count < 2)
            return false;
        const CellSpanReader reader(data.container);
        const std::int64_t samples = std::min<std::int64_t>(count, 256);
        int previous = -1;
        for (std::int64_t i = 0; i < samples; ++i) {
            const int stored = reader.storageRow(rowOf(count * i / samples));
            // A storage that tells no storage rows here is left to the walk to judge.
            if (stored < 0 || stored <= previous)
                return true;
            previous = stored;
        }
        return false;
    }

    // A row to read: its raw row and the storage row it is stored at when that is known, else
    // -1; a raw row of -1 reads nothing.
    struct RowAt
    {
        int row;
        int storeRow;
    };

    // A cache line of its own, since the blocks' threads write their partials side by side.
    struct alignas(64) Partial
    {
        ExactSum sum;
        int count = 0;
    };

    // Adds the cells of columns [firstCol, lastCol] in the rows rowAt(i) answers for i from
    // begin to end - 1. The rows are split into blocks over the pool while this thread holds
    // the state's mutex, so the pool's threads read only while the job holds it.
    template<typename RowOf>
    bool addRows(std::int64_t begin, std::int64_t end, std::int64_t firstCol, std::int64_t lastCol,
                 const RowOf &rowAt)
    {
        const std::int64_t width = lastCol - firstCol + 1;
        // A chunk holds the mutex for a few milliseconds at most, so that a modification
        // waiting for it is not held up.
        const std::int64_t chunkRows = std::max<std::int64_t>(1, (std::int64_t(1) << 20) / width);
        for (std::int64_t chunk = begin; chunk < end; chunk += chunkRows) {
            const std::int64_t rows = std::min(chunkRows, end - chunk);
            const int blocks = std::min<int>(
                int(rows), ThreadPool::blockCount(std::size_t(rows * width), 16384));
            std::vector<Partial> parts(static_cast<std::size_t>(blocks));
            std::atomic_bool stale { false };
            {
                const std::lock_guard<QMutex> lock(params.state->mutex);
                if (!isCurrent())
                    return false;
                findHeldNumbers(firstCol, lastCol);
                ThreadPool::runBlocks(blocks, [&](int block) {
                    const std::int64_t from = chunk + rows * block / blocks;
                    const std::int64_t to = chunk + rows * (block + 1) / blocks;
                    addBlock(from, to, firstCol, lastCol, rowAt, parts[std::size_t(block)], stale);
                });
            }
            if (stale.load() || !isCurrent())
                return false;
            for (const Partial &part : parts) {
                sum.add(part.sum);
                result.count += part.count;
            }
        }
        result.sum = sum.value();
        return isCurrent();
    }

    // The numbers kept of columns [firstCol, lastCol] (see ParsedNumberColumn), by column,
    // null where none are; read under the state's mutex. A transposed table, whose columns
    // are stored as rows, keeps none and gets an empty list: an entry for each of a million
    // turned rows is a large allocation, slow while another thread frees a dropped undo step,
    // and the window's next edit waits for this job's chunk.
    void findHeldNumbers(std::int64_t firstCol, std::int64_t lastCol)
    {
        const TableData &data = *params.tableData;
        if (data.transposed || !data.asciiTransparent()) {
            held.clear();
            return;
        }
        held.assign(std::size_t(lastCol - firstCol + 1), nullptr);
        const CellSpanReader reader(data.container);
        for (std::int64_t c = firstCol; c <= lastCol; ++c)
            held[std::size_t(c - firstCol)] = reader.heldNumbers(rawCol(c));
    }

    // Rows rowAt(from) .. rowAt(to - 1) of one block; runs on any of the pool's threads.
    template<typename RowOf>
    void addBlock(std::int64_t from, std::int64_t to, std::int64_t firstCol, std::int64_t lastCol,
                  const RowOf &rowAt, Partial &part, std::atomic_bool &stale) const
    {
        const TableData &data = *params.tableData;
        CellSpanReader reader(data.container);
        const bool ascii = data.asciiTransparent();
        const bool utf8 = ascii && data.codec->mibEnum() == 106;
        QString text;
        int cells = 0;
        for (std::int64_t r = from; r < to; ++r) {
            const RowAt at = rowAt(r);
            if (at.row < 0)
                continue;
            for (std::int64_t c = firstCol; c <= lastCol; ++c) {
                if ((cells++ & 4095) == 0 && (stale.load() || !isCurrent())) {
                    stale.store(true);
                    return;
                }
                const ParsedNumberColumn *numbers
                    = held.empty() ? nullptr : held[std::size_t(c - firstCol)].get();
                double x = 0;
                // A held number is what the byte reading below makes of its cell.
                if (numbers
                    && reader.heldNumber(*numbers,
                                         at.storeRow >= 0 ? at.storeRow : reader.storageRow(at.row),
                                         rawCol(c), x)) {
                    part.sum.add(x);
                    ++part.count;
                    continue;
                }
                const std::string_view bytes
                    = data.readRawCellSpan(at.row, rawCol(c), reader, at.storeRow);
                // An empty text is no number; parseNumber must not see a null view.
                if (bytes.empty())
                    continue;
                if (ascii && Utilities::isAscii(bytes)) {
                    x = Utilities::parseNumberAscii(bytes, true);
                } else if (ascii && cannotStartNumber(bytes, utf8)) {
                    continue;
                } else {
                    data.decodeBytesInto(bytes, text);
                    x = text.isEmpty() ? std::nan("") : Utilities::parseNumber(text, true);
                }
                if (!std::isnan(x)) {
                    part.sum.add(x);
                    ++part.count;
                }
            }
        }
    }

    const StatusBarStatsParams &params;
    // Empty when every row is visible: visible row r is data row r then.
    std::vector<int> rowMap;
    int rowCount = 0;
    // Empty when every column is visible, as rowMap.
    std::vector<int> colMap;
    int colCount = 0;
    std::vector<std::shared_ptr<const ParsedNumberColumn>> held;
    StatusBarStatsResult result;
    ExactSum sum;
};

} // namespace

void TableModelWorker::computeStatusBarStats(StatusBarStatsParams params)
{
    if (!params.state || !isJobCurrent(params))
        return;
    StatusBarStatsAccumulator accumulator(params);
    if (!params.tableData || params.visibleRowCount <= 0 || params.visibleColCount <= 0) {
        if (accumulator.isCurrent())
            Q_EMIT statusBarStatsFinishedSignal(accumulator.result);
        return;
    }
    if (!accumulator.start())
        return;

    // Disjoint rectangles closed at the visible counts, so that a cell covered twice counts
    // once, as on the synchronous path. Starts above or left of the table are clipped to it,
    // as the synchronous path does; a single cell outside it names nothing.
    std::vector<CellRect> rects;
    if (params.selection) {
        rects.reserve(params.selection->size());
        for (RangeCorners corners : *params.selection) {
            if (corners.type != RangeType::Cell && corners.type != RangeType::None) {
                corners.startRow = std::max(corners.startRow, 0);
                corners.startCol = std::max(corners.startCol, 0);
            }
            CellRect rect;
            if (closedCellRect(corners, params.visibleRowCount - 1, params.visibleColCount - 1,
                               rect))
                rects.push_back(rect);
        }
    }
    if (!accumulator.isCurrent())
        return;
    makeDisjoint(rects);

    for (const CellRect &rect : rects) {
        const std::int64_t lastRow
            = std::min<std::int64_t>(params.visibleRowCount - 1, rect.lastRow);
        const std::int64_t lastCol
            = std::min<std::int64_t>(params.visibleColCount - 1, rect.lastCol);
        if (!accumulator.addCells(std::max(rect.startRow, 0), lastRow, std::max(rect.startCol, 0),
                                  lastCol))
            return;
    }
    if (accumulator.isCurrent())
        Q_EMIT statusBarStatsFinishedSignal(accumulator.result);
}
