#include "table/model/tablemodelworker.h"

#include "core/blockprogress.h"
#include "core/prefaultedmemory.h"
#include "core/threadpool.h"
#include "core/uninitializedallocator.h"
#include "table/document/filtercellreader.h"
#include "table/model/tablemodel.h"
#include "table/storage/parsednumbercolumn.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int cancelCheckInterval = 1024;

// Whether a row is listed in either of two ascending lists, asked for ascending rows: both
// lists are walked once instead of bisected for every row.
class SkippedRows
{
public:
    SkippedRows(const std::vector<int> &a, const std::vector<int> &b, int from)
        : a(std::lower_bound(a.begin(), a.end(), from))
        , aEnd(a.end())
        , b(std::lower_bound(b.begin(), b.end(), from))
        , bEnd(b.end())
    { }
    bool contains(int row)
    {
        while (a != aEnd && *a < row)
            ++a;
        while (b != bEnd && *b < row)
            ++b;
        return (a != aEnd && *a == row) || (b != bEnd && *b == row);
    }

private:
    std::vector<int>::const_iterator a;
    std::vector<int>::const_iterator aEnd;
    std::vector<int>::const_iterator b;
    std::vector<int>::const_iterator bEnd;
};

// Work the job needs once a walk is done, each piece run on a thread of its own beside the
// walk, which would otherwise wait for it.
using AlongsideWork = std::vector<std::function<void()>>;

// Runs body(block) for every block in [0, blocks) on the pool, handed out in order, and among
// them every piece of alongside once. The job's thread walks the first block (see
// ThreadPool::runBlocks), and the pieces come next, so that they start with the walk rather
// than after it.
void runBlocksAlongside(int blocks, const std::function<void(int)> &body,
                        const AlongsideWork &alongside,
                        ThreadPool::BlockOrder order = ThreadPool::BlockOrder::Ascending)
{
    const int extra = int(alongside.size());
    if (blocks <= 0) {
        ThreadPool::runBlocks(extra, [&](int piece) { alongside[std::size_t(piece)](); });
        return;
    }
    const ThreadPool::BlockSequence sequence(blocks, order);
    ThreadPool::runBlocks(blocks + extra, [&](int turn) {
        if (turn == 0)
            body(sequence[0]);
        else if (turn <= extra)
            alongside[std::size_t(turn) - 1]();
        else
            body(sequence[turn - extra]);
    });
}

// Writes valueOf(i) for every i in [0, n) that a block's walk reports, ascending, into out
// from entry at on (at most out.size()), over the entries there, and answers where they end;
// out grows to hold them where it is shorter. Blocks walk their rows side by side into one
// bit per row; then each fills its own part of the list from its bits. walkWords(from, to,
// bits) sets bit i % 64 of bits[i / 64] for the reported i in from * 64 .. min(n, to * 64) - 1,
// the words from .. to - 1 all zero on entry.
template<typename WalkWords, typename ValueOf>
std::size_t writeReportedWords(std::size_t n, const WalkWords &walkWords, const ValueOf &valueOf,
                               std::vector<int> &out, std::size_t at)
{
    const std::size_t words = (n + 63) / 64;
    // Blocks cover whole words, so that no two threads write one; small enough that ten
    // million rows make the pool's full count of blocks, which even out over its threads
    // where fewer, larger ones left a third of them idle for the last one.
    const int blocks = ThreadPool::blockCount(words, 1024);
    const auto blockRange = [&](int block) {
        return std::pair(words * std::size_t(block) / std::size_t(blocks),
                         words * (std::size_t(block) + 1) / std::size_t(blocks));
    };
    std::vector<quint64, UninitializedAllocator<quint64>> bits(words);
    std::vector<std::size_t> starts(static_cast<std::size_t>(blocks) + 1, 0);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const auto [from, to] = blockRange(block);
        std::fill(bits.begin() + std::ptrdiff_t(from), bits.begin() + std::ptrdiff_t(to), 0);
        walkWords(from, to, bits.data());
        std::size_t reported = 0;
        for (std::size_t w = from; w < to; ++w)
            reported += std::size_t(std::popcount(bits[w]));
        starts[std::size_t(block) + 1] = reported;
    });
    starts[0] = at;
    for (std::size_t k = 1; k < starts.size(); ++k)
        starts[k] += starts[k - 1];
    if (out.size() < starts.back()) {
        PrefaultedMemory::reserve(out, starts.back());
        out.resize(starts.back());
    }
    ThreadPool::runBlocks(blocks, [&](int block) {
        const auto [from, to] = blockRange(block);
        int *next = out.data() + starts[std::size_t(block)];
        for (std::size_t w = from; w < to; ++w) {
            for (quint64 word = bits[w]; word != 0; word &= word - 1)
                *next++ = valueOf(w * 64 + std::size_t(std::countr_zero(word)));
        }
    });
    return starts.back();
}

// writeReportedWords after the entries of out, for a walk(from, to, report) that calls
// report(i) for the reported i in from .. to - 1, ascending.
template<typename Walk, typename ValueOf>
void appendReportedRows(std::size_t n, const Walk &walk, const ValueOf &valueOf,
                        std::vector<int> &out)
{
    writeReportedWords(
        n,
        [&](std::size_t from, std::size_t to, quint64 *bits) {
            walk(from * 64, std::min(n, to * 64),
                 [bits](std::size_t i) { bits[i / 64] |= quint64(1) << (i % 64); });
        },
        valueOf, out, out.size());
}

// The count of storage rows a column filter is best read over, storage row after storage
// row front to back through the buffer, for a table showing rows rows; -1 where the rows are
// better read in their own order. After a sort the rows lie all over the storage, and reading
// their cells in row order would jump about it. A storage that keeps far more rows than the
// table shows (many removed) is read in row order.
int storageWalkRows(const TableData &data, std::size_t rows)
{
    const int storageRows = data.transposed ? -1 : FilterCellReader(data).cells().storageRowCount();
    return storageRows >= 0 && rows >= 2 && qint64(storageRows) <= 4 * qint64(rows) + 1024
        ? storageRows
        : -1;
}

// Sets bit s of rejected (one word per 64 storage rows, all zero on entry) for every storage
// row s below storageRows whose cell of column col the filter refuses, on every thread, and
// runs alongside (see runBlocksAlongside); progress counts a unit per storage row. False when
// the job was cancelled.
bool markStoredRejections(const TableData &data, const FilterData &filter, int col, int storageRows,
                          BlockProgress &progress, std::vector<quint64> &rejected,
                          const AlongsideWork &alongside = {})
{
    const std::size_t words = (std::size_t(storageRows) + 63) / 64;
    rejected.assign(words, 0);
    // A number comparison reads the numbers kept of the column by a job before, or else keeps
    // the numbers it reads for the jobs after it.
    std::shared_ptr<const ParsedNumberColumn> held;
    std::shared_ptr<ParsedNumberColumn> recorded;
    if (FilterCellReader probe(data); probe.readsNumbers(filter)) {
        held = probe.cells().heldNumbers(col);
        if (!held)
            recorded = probe.cells().beginNumbers(col);
    }
    // Blocks cover whole words, so that no two threads write one. Sixteen to a thread, each
    // still thousands of rows: with four, a thread that other work kept from its core held the
    // end of the walk up by a block of milliseconds.
    const int blocks = ThreadPool::blockCount(words, 256, 16);
    // The blocks walked at the same time lie far apart: each faults in the fresh pages of its
    // numbers.
    const auto walkBlock = [&](int block) {
        FilterCellReader reader(data);
        const std::size_t from = words * std::size_t(block) / std::size_t(blocks);
        const std::size_t to = words * (std::size_t(block) + 1) / std::size_t(blocks);
        // The words between two cancel checks are read in one walk, four times the usual
        // stretch of rows: a storage that reads its cells from its file reads them in one read
        // and one walk of the bytes, whose cost a smaller stretch paid four times.
        constexpr std::size_t stretch = 4 * cancelCheckInterval / 64;
        qint64 tested = 0;
        qint64 reported = 0;
        // The numbers' fresh pages of the block before its reads (see faultInRows), where the
        // faults met along the parse took a fifth of the walk.
        if (recorded)
            recorded->faultInRows(int(from * 64), int(std::min(std::size_t(storageRows), to * 64)));
        for (std::size_t w = from; w < to; w += stretch) {
            if (!progress.advance(tested - reported))
                return;
            reported = tested;
            const int base = int(w * 64);
            const int end = int(std::min(std::size_t(storageRows), std::min(to, w + stretch) * 64));
            reader.markRejectedStored(filter, base, end, col, rejected.data() + w, held.get(),
                                      recorded.get());
            tested += end - base;
        }
        progress.advance(tested - reported);
    };
    runBlocksAlongside(blocks, walkBlock, alongside, ThreadPool::BlockOrder::Spread);
    if (progress.isStopped())
        return false;
    if (recorded)
        FilterCellReader(data).cells().keepNumbers(std::move(recorded));
    return true;
}

// marks becomes n entries, set for every position at whose row rowOf(at) the filter refuses
// in column col, on every thread: positions 0 .. n - 1 in order, or, with
// slots, slots[k] for the storage rows k in order (-1 for none), each read with its storage
// row; alongside runs as markStoredRejections runs it. Progress counts a unit per position
// tested. False when the job was cancelled.
template<typename RowOf>
bool markRejectedPositions(const TableData &data, const FilterData &filter, int col, std::size_t n,
                           const std::vector<int> &slots, const RowOf &rowOf,
                           BlockProgress &progress, std::vector<char> &marks,
                           const AlongsideWork &alongside = {})
{
    marks.assign(n, 0);
    const std::size_t units = slots.empty() ? n : slots.size();
    const int blocks = ThreadPool::blockCount(units, 16384);
    const auto walkBlock = [&](int block) {
        FilterCellReader reader(data);
        const std::size_t from = units * std::size_t(block) / std::size_t(blocks);
        const std::size_t to = units * (std::size_t(block) + 1) / std::size_t(blocks);
        qint64 tested = 0;
        qint64 reported = 0;
        for (std::size_t k = from; k < to; ++k) {
            const int at = slots.empty() ? int(k) : slots[k];
            if (at < 0)
                continue;
            if (tested++ % cancelCheckInterval == 0) {
                if (!progress.advance(tested - 1 - reported))
                    return;
                reported = tested - 1;
            }
            if (!reader.accepts(filter, rowOf(at), col, slots.empty() ? -1 : int(k)))
                marks[std::size_t(at)] = 1;
        }
        progress.advance(tested - reported);
    };
    runBlocksAlongside(blocks, walkBlock, alongside);
    return !progress.isStopped();
}

// Whether the filter refuses the cell of column col in row r, from the bits
// markStoredRejections left for the storage row stored is r's (-1 for none, read directly).
bool storedRowRejected(FilterCellReader &reader, const std::vector<quint64> &rejected,
                       int storageRows, const FilterData &filter, int r, int stored, int col)
{
    return stored >= 0 && stored < storageRows
        ? (rejected[std::size_t(stored) / 64] >> (stored % 64)) & 1
        : !reader.accepts(filter, r, col);
}

// The bits of rejected (see storedRowRejected) of the n (1 .. 64) storage rows from s on,
// which lie inside the storage, as one stretch of bits.
quint64 rejectedStretch(const std::vector<quint64> &rejected, int s, std::size_t n)
{
    const std::size_t w = std::size_t(s) / 64;
    const int shift = s % 64;
    quint64 word = rejected[w] >> shift;
    // Only a stretch that reaches into the next word reads it, which then exists.
    if (shift != 0 && std::size_t(shift) + n > 64)
        word |= rejected[w + 1] << (64 - shift);
    if (n < 64)
        word &= (quint64(1) << n) - 1;
    return word;
}

// The bits of rejected for n (1 .. 64) rows stored at consecutive storage rows inside the
// storage into word; false for rows stored otherwise, told at the first that breaks the run.
bool storedRun(const int *stored, std::size_t n, int storageRows,
               const std::vector<quint64> &rejected, quint64 &word)
{
    const int s = stored[0];
    if (s < 0 || qint64(s) + qint64(n) > storageRows)
        return false;
    for (std::size_t j = 1; j < n; ++j) {
        if (stored[j] != s + int(j))
            return false;
    }
    word = rejectedStretch(rejected, s, n);
    return true;
}

} // namespace

void TableModelWorker::applyColumnFilters(std::vector<int> *out,
                                          const std::vector<FilterData> *filters, TableModel *model,
                                          const std::vector<int> *hiddenRows,
                                          const std::vector<int> *hiddenCols,
                                          std::vector<int> *documentRoom)
{
    if (!out || !filters || !model) {
        Q_EMIT applyColumnFiltersFinishedSignal(false);
        return;
    }
    resetProgress();
    static const std::vector<int> none;
    const std::vector<int> &userRows = hiddenRows ? *hiddenRows : none;
    const std::vector<int> &userCols = hiddenCols ? *hiddenCols : none;
    const TableData &data = model->tableData;
    const int first = std::max(0, model->numHeaderRows);
    const int count = model->getDataRowCount();
    const std::size_t rows = std::size_t(std::max(0, count - first));

    qint64 total = 0;
    for (const FilterData &filter : *filters) {
        if (filter.enabled && filter.location.type == RangeType::Column)
            ++total;
    }
    total = std::max<qint64>(total, 1);
    qint64 done = 0;
    // A storage that keeps its rows in memory is read into one bit per storage row; the rows
    // then look their bits up in row order.
    const int storageRows = storageWalkRows(data, rows);
    const bool storageWalk = storageRows >= 0;
    // Otherwise rows scattered over a storage that reads its cells elsewhere are read in
    // storage order through the position of the row stored at each storage row.
    std::vector<int> slots;
    bool ordered = false;
    const auto orderRows = [&] {
        if (ordered || storageWalk || rows < 2)
            return;
        ordered = true;
        // A cancel lets go of the walk at once; the filter loop stops at its next look.
        slots = data.storageRowSlots(first, count - first, [this] { return isCanceled(); });
    };
    std::vector<quint64> rejectedBits;
    std::vector<char> rejectedMarks;
    // The entries of out written so far; it may hold room beyond them, made while a filter
    // walks.
    std::size_t written = out->size();
    const auto finish = [&](bool finished) {
        out->resize(written);
        Q_EMIT applyColumnFiltersFinishedSignal(finished);
    };

    for (const FilterData &filter : *filters) {
        if (!filter.enabled || filter.location.type != RangeType::Column)
            continue;
        if (filter.kind == FilterData::ExplicitIndex) {
            const std::vector<int> &listed = filter.hiddenRows;
            for (std::size_t k = 0; k < listed.size(); ++k) {
                if (k % cancelCheckInterval == 0 && isCanceled()) {
                    finish(false);
                    return;
                }
                const int v = listed[k];
                if (v < first || v >= count
                    || std::binary_search(userRows.begin(), userRows.end(), v))
                    continue;
                if (written < out->size())
                    (*out)[written] = v;
                else
                    out->push_back(v);
                ++written;
            }
            ++done;
            continue;
        }
        const int col = filter.location.startCol;
        if (std::binary_search(userCols.begin(), userCols.end(), col))
            continue;
        // The rows exempt from the filter, ascending like the user-hidden ones.
        std::vector<int> exempt = filter.hiddenRows;
        std::sort(exempt.begin(), exempt.end());
        orderRows();
        // Every cell walked is tested, those of rows left out of the list as well: a test
        // changes nothing, and leaving them out would cost a look-up per cell.
        const std::size_t tests = storageWalk ? std::size_t(storageRows) : rows;
        const qint64 share = qint64(std::max<std::size_t>(tests, 1));
        BlockProgress progress(this, total * share, done * share);
        // Room for every row the filter may refuse is made while its cells are read: made
        // after the walk, a fresh list of millions of rows waited for its zero fill on one
        // thread. Where there is no memory for it, the list grows after the walk as before.
        AlongsideWork makeRoom;
        if (out->size() < written + rows) {
            makeRoom.emplace_back([&] {
                try {
                    PrefaultedMemory::growHere(*out, written + rows);
                } catch (const std::bad_alloc &) { }
            });
        }
        // The document's room, on a thread of its own: made on the window's thread, it would
        // stop the window for a time that grows with the table. Without memory for it the
        // document's list grows as it takes the rows.
        if (documentRoom) {
            makeRoom.emplace_back([documentRoom, count] {
                try {
                    PrefaultedMemory::growHere(*documentRoom, std::size_t(std::max(0, count)));
                } catch (const std::bad_alloc &) {
                    std::vector<int>().swap(*documentRoom);
                }
            });
            documentRoom = nullptr;
        }
        const bool marked = storageWalk
            ? markStoredRejections(data, filter, col, storageRows, progress, rejectedBits, makeRoom)
            : markRejectedPositions(
                data, filter, col, rows, slots, [first](int at) { return first + at; }, progress,
                rejectedMarks, makeRoom);
        if (!marked) {
            finish(false);
            return;
        }
        // The rejected rows in row order, without the user-hidden and the exempt ones.
        const bool skipping = !userRows.empty() || !exempt.empty();
        const auto walkRejected = [&](std::size_t fromWord, std::size_t toWord, quint64 *bits) {
            const std::size_t from = fromWord * 64;
            const std::size_t to = std::min(rows, toWord * 64);
            SkippedRows skipped(userRows, exempt, first + int(from));
            if (!storageWalk) {
                for (std::size_t at = from; at < to; ++at) {
                    if (rejectedMarks[at] && !skipped.contains(first + int(at)))
                        bits[at / 64] |= quint64(1) << (at % 64);
                }
                return;
            }
            FilterCellReader reader(data);
            // The storage rows of a stretch of rows are looked up together, and each word of
            // rows is gathered from their bits before it is written.
            constexpr std::size_t stretch = 4096;
            static_assert(stretch % 64 == 0);
            int stored[stretch];
            for (std::size_t at = from; at < to; at += stretch) {
                const std::size_t count = std::min(stretch, to - at);
                // The rows of an unsorted table lie at consecutive storage rows, which the
                // storage tells at once; others are listed and looked at a word at a time.
                int runStart = -1;
                const bool run = reader.cells().storageRun(first + int(at), int(count), runStart)
                    && qint64(runStart) + qint64(count) <= storageRows;
                if (!run)
                    reader.cells().storageRows(first + int(at), int(count), stored);
                for (std::size_t i = 0; i < count; i += 64) {
                    const std::size_t inWord = std::min<std::size_t>(64, count - i);
                    quint64 word = 0;
                    if (run)
                        word = rejectedStretch(rejectedBits, runStart + int(i), inWord);
                    else if (!storedRun(stored + i, inWord, storageRows, rejectedBits, word)) {
                        for (std::size_t j = 0; j < inWord; ++j) {
                            const int r = first + int(at + i + j);
                            word |= quint64(storedRowRejected(reader, rejectedBits, storageRows,
                                                              filter, r, stored[i + j], col))
                                << j;
                        }
                    }
                    for (quint64 left = skipping ? word : 0; left != 0; left &= left - 1) {
                        const int j = std::countr_zero(left);
                        if (skipped.contains(first + int(at + i) + j))
                            word &= ~(quint64(1) << j);
                    }
                    bits[(at + i) / 64] = word;
                }
            }
        };
        written = writeReportedWords(
            rows, walkRejected, [first](std::size_t at) { return first + int(at); }, *out, written);
        ++done;
    }
    finish(true);
}

void TableModelWorker::updateFilterViolationList(std::vector<FilterData> *filters,
                                                 TableModel *model)
{
    resetProgress();
    if (!filters || !model) {
        Q_EMIT updateFilterViolationListFinishedSignal(false);
        return;
    }
    const TableData &data = model->tableData;
    const int visibleRows = std::max(0, data.getVisibleRowCount());
    const int visibleCols = std::max(0, data.getVisibleColCount());
    // Column filters read a storage that keeps its rows in memory storage row after storage
    // row, as the filter job does, and the shown rows then look their bits up.
    const int storageRows = storageWalkRows(data, std::size_t(visibleRows));
    const auto workOf = [&](const FilterData &filter) -> qint64 {
        if (!filter.enabled || filter.kind != FilterData::Pattern)
            return 0;
        if (filter.location.type == RangeType::Row)
            return visibleCols;
        if (filter.location.type != RangeType::Column)
            return 0;
        return storageRows >= 0 ? storageRows : visibleRows;
    };
    qint64 total = 0;
    for (const FilterData &filter : std::as_const(*filters))
        total += workOf(filter);
    std::vector<quint64> rejectedBits;
    qint64 done = 0;
    for (FilterData &filter : *filters) {
        if (!filter.enabled || filter.kind != FilterData::Pattern)
            continue;
        const bool rowFilter = filter.location.type == RangeType::Row;
        if (!rowFilter && filter.location.type != RangeType::Column)
            continue;
        const std::size_t n = std::size_t(rowFilter ? visibleCols : visibleRows);
        const auto indexAt = [&](std::size_t i) {
            return rowFilter ? data.getRawColIndex(int(i)) : data.getRawRowIndex(int(i));
        };
        BlockProgress progress(this, std::max<qint64>(total, 1), done);
        const int col = filter.location.startCol;
        const bool storageWalk = !rowFilter && storageRows >= 0;
        if (storageWalk
            && !markStoredRejections(data, filter, col, storageRows, progress, rejectedBits)) {
            Q_EMIT updateFilterViolationListFinishedSignal(false);
            return;
        }
        // Otherwise a column filter tests the shown rows into marks by position, in storage
        // order where they lie scattered over a storage that reads its cells elsewhere, as the
        // filter job does.
        std::vector<int> shown;
        std::vector<char> marks;
        if (!rowFilter && !storageWalk) {
            shown.resize(n);
            const int blocks = ThreadPool::blockCount(n, 65536);
            ThreadPool::runBlocks(blocks, [&](int block) {
                for (std::size_t i = n * std::size_t(block) / std::size_t(blocks);
                     i < n * (std::size_t(block) + 1) / std::size_t(blocks); ++i)
                    shown[i] = indexAt(i);
            });
            if (!markRejectedPositions(
                    data, filter, col, n,
                    data.storageRowSlots(shown, [this] { return isCanceled(); }),
                    [&shown](int at) { return shown[std::size_t(at)]; }, progress, marks)) {
                Q_EMIT updateFilterViolationListFinishedSignal(false);
                return;
            }
        }
        // Each block lists its lines in line order; a row filter tests its columns here with a
        // reader of its own, a column filter only reads its bits or marks and counts no
        // progress.
        const auto walkViolations = [&](std::size_t from, std::size_t to, const auto &report) {
            FilterCellReader blockReader(data);
            qint64 reported = 0;
            for (std::size_t i = from; i < to; ++i) {
                if ((i - from) % cancelCheckInterval == 0) {
                    if (!progress.advance(rowFilter ? qint64(i - from) - reported : 0))
                        return;
                    reported = qint64(i - from);
                }
                bool rejected = false;
                if (rowFilter) {
                    rejected = !blockReader.accepts(filter, filter.location.startRow, indexAt(i));
                } else if (storageWalk) {
                    const int index = indexAt(i);
                    rejected = storedRowRejected(blockReader, rejectedBits, storageRows, filter,
                                                 index, blockReader.cells().storageRow(index), col);
                } else {
                    rejected = marks[i] != 0;
                }
                if (rejected)
                    report(i);
            }
            if (rowFilter)
                progress.advance(qint64(to - from) - reported);
        };
        appendReportedRows(
            n, walkViolations, [&](std::size_t i) { return shown.empty() ? indexAt(i) : shown[i]; },
            filter.hiddenRows);
        if (progress.isStopped()) {
            Q_EMIT updateFilterViolationListFinishedSignal(false);
            return;
        }
        done += workOf(filter);
    }
    if (!updateProgress(1.0f)) {
        Q_EMIT updateFilterViolationListFinishedSignal(false);
        return;
    }
    Q_EMIT updateFilterViolationListFinishedSignal(true);
}
