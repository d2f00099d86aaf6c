#include "table/document/tabledataworker.h"

#include "core/blockprogress.h"
#include "core/threadpool.h"
#include "mainwindow/findregex/findreplaceregex.h"
#include "table/document/tabledata.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/cellspanreader.h"
#include "table/storage/rowbytesearch.h"

#include <QScopeGuard>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The expression a job matches with, fetched once so that no cell takes the cache's lock.
struct JobExpression
{
    QRegularExpression expression;
    bool valid = false;
};

JobExpression jobExpression(const FindReplaceQuery &query, const TableData *data, bool replacing)
{
    JobExpression job;
    if (!query.regex || query.findText.isEmpty())
        return job;
    if (replacing)
        job.expression = buildFindReplaceRegex(query, job.valid);
    else
        job.expression = data->getQueryRegex(query, job.valid);
    return job;
}

QString replacedText(const QString &oldText, const FindReplaceQuery &query,
                     const JobExpression &job, const std::vector<int> &positions)
{
    QString text = oldText;
    if (query.regex) {
        text.replace(job.expression, query.replaceText);
        return text;
    }
    const qsizetype length = query.findText.size();
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        text.replace(*it, length, query.replaceText);
    return text;
}

// The visible cells of the displayed orientation, walked by visible row and column.
struct VisibleGrid
{
    std::vector<int> rows;
    std::vector<int> cols;

    int rowCount() const { return int(rows.size()); }
    int colCount() const { return int(cols.size()); }
};

// One more than the last filled column of a displayed row (raw index); a transposed row is a
// data column, whose cells run to the last data row.
int displayedRowLength(const TableData *data, int rawRow)
{
    if (data->transposed)
        return rawRow >= 0 && rawRow < data->colCount ? data->rowCount : 0;
    return data->container->rowLength(rawRow);
}

// Tells from a cell's bytes that a plain search cannot match it, before any decoding. Only
// for an ASCII search text in UTF-8 or Latin-1, where an ASCII character of the decoded text
// comes from the same byte and no other byte decodes to ASCII. Without regard to case, of all
// the characters beyond ASCII only the Kelvin sign and the long s fold to ASCII letters (k and
// s), and neither is a Latin-1 character: a cell without the bytes of one that the search
// text's letters fold from holds the text only as ASCII bytes.
class BytePrefilter
{
public:
    BytePrefilter(const FindReplaceQuery &query, const TableData *data)
    {
        if (query.regex || query.findText.isEmpty() || !data->codec)
            return;
        const int mib = data->codec->mibEnum();
        if (mib != 106 && mib != 4)
            return;
        for (const QChar c : query.findText) {
            if (c.unicode() >= 0x80)
                return;
            needle.push_back(char(c.unicode()));
        }
        // Case folding only ever gives ASCII letters, so a search text without any is
        // found in the bytes as they are, whatever else the cells hold.
        caseSensitive
            = query.caseSensitive || std::none_of(needle.begin(), needle.end(), [](char c) {
                  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
              });
        if (!caseSensitive) {
            for (char &c : needle)
                c = foldAscii(c);
            if (mib == 106) {
                if (needle.find('k') != std::string::npos)
                    foldingForms.emplace_back("\xE2\x84\xAA");
                if (needle.find('s') != std::string::npos)
                    foldingForms.emplace_back("\xC5\xBF");
            }
        }
        active = true;
    }

    bool cannotMatch(std::string_view hay) const
    {
        if (!active)
            return false;
        if (caseSensitive)
            return !RowByteSearch::mayHold(hay, needle, false);
        for (const std::string &form : foldingForms) {
            if (hay.find(form) != std::string_view::npos)
                return false;
        }
        return !holdsIgnoringAsciiCase(hay);
    }

    // Whether a search of the stored bytes for the text (see RowByteSearch) keeps a row that
    // holds this cell; it takes every cell beyond ASCII for one that may match when case is
    // ignored.
    bool rowSearchKeeps(std::string_view hay) const
    {
        return !active || RowByteSearch::mayHold(hay, needle, !caseSensitive);
    }

    // The ASCII bytes every matching cell holds, lower-case when case is ignored; empty when
    // the search does not tell cells by their bytes.
    std::string_view needleBytes() const
    {
        return active ? std::string_view(needle) : std::string_view();
    }
    bool ignoresCase() const { return !caseSensitive; }

private:
    static char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

    // Whether the needle lies in hay with ASCII letters of either case; a byte beyond ASCII
    // never equals one of the needle's.
    bool holdsIgnoringAsciiCase(std::string_view hay) const
    {
        const std::size_t n = needle.size();
        if (hay.size() < n)
            return false;
        const char first = needle[0];
        const char upper = first >= 'a' && first <= 'z' ? char(first - 'a' + 'A') : first;
        const std::size_t last = hay.size() - n;
        for (std::size_t at = 0; at <= last; ++at) {
            if (hay[at] != first && hay[at] != upper)
                continue;
            std::size_t k = 1;
            while (k < n && foldAscii(hay[at + k]) == needle[k])
                ++k;
            if (k == n)
                return true;
        }
        return false;
    }

    std::string needle;
    // The UTF-8 bytes of the characters beyond ASCII that fold to one of the needle's letters.
    std::vector<std::string> foldingForms;
    bool caseSensitive = true;
    bool active = false;
};

// Shared walking code of the searches: the query, its expression, the cell buffers and the
// progress report.
class FindWalk
{
public:
    FindWalk(TableDataWorker *worker, const FindReplaceQuery &query, const TableData *data)
        : worker(worker)
        , query(query)
        , data(data)
        , job(jobExpression(query, data, false))
        , prefilter(query, data)
        , spans(data->container)
        , emptyMatches(data->matchText(query, QString(), job.expression, job.valid, nullptr))
    { }

    // A walk of its own for one block of a parallel job, with an expression of its own, so
    // that no two threads match with one compiled pattern.
    FindWalk(const FindWalk &other)
        : worker(other.worker)
        , query(other.query)
        , data(other.data)
        , job(other.job)
        , prefilter(other.prefilter)
        , spans(other.data->container)
        , emptyMatches(other.emptyMatches)
    {
        if (job.valid)
            job.expression
                = QRegularExpression(job.expression.pattern(), job.expression.patternOptions());
    }

    // Reads and matches one raw cell into text; false when it does not match. storeRow is the
    // storage's rawRowIndex of the cell's row when the caller knows it, else -1.
    bool matches(int rawRow, int rawCol, std::vector<int> *positions, int storeRow = -1)
    {
        if (positions)
            positions->clear();
        const std::string_view bytes = data->readRawCellSpan(rawRow, rawCol, spans, storeRow);
        if (countKept && !rowKept)
            rowKept = prefilter.rowSearchKeeps(bytes);
        if (prefilter.cannotMatch(bytes))
            return false;
        data->decodeBytesInto(bytes, text);
        return data->matchText(query, text, job.expression, job.valid, positions);
    }

    // The text of the cell last read, as the document hands cell texts out.
    QString cellText() const { return text.isEmpty() ? QString() : text; }

    QString readText(int rawRow, int rawCol, int storeRow)
    {
        data->decodeBytesInto(data->readRawCellSpan(rawRow, rawCol, spans, storeRow), text);
        return cellText();
    }

    // Reads and matches one raw cell; on a match fills result and positions. storeRow as
    // matches takes it.
    bool examine(int rawRow, int rawCol, Range *result, std::vector<int> *positions,
                 int storeRow = -1)
    {
        if (!matches(rawRow, rawCol, positions, storeRow))
            return false;
        *result = Range(rawRow, rawCol, 0);
        result->value = cellText();
        return true;
    }

    bool examine(const Range &cell, Range *result, std::vector<int> *positions)
    {
        if (!matches(cell.startRow, cell.startCol, positions))
            return false;
        *result = cell;
        result->value = cellText();
        return true;
    }

    // False once cancelled.
    bool progress(qint64 visited, qint64 total)
    {
        // Reading the clock for every cell costs more than matching many of them.
        if ((ticks++ & 63) != 0 || !worker->isProgressDue())
            return true;
        return worker->updateProgress(float(double(visited) / double(std::max<qint64>(total, 1))));
    }

    TableDataWorker *worker;
    const FindReplaceQuery &query;
    const TableData *data;
    JobExpression job;
    BytePrefilter prefilter;
    CellSpanReader spans;
    // Whether an empty cell matches: only then does a backward walk need to know where each
    // row's filled cells end, which a file-backed storage answers by reading the row.
    bool emptyMatches;
    // While countKept, rowKept is set once a cell is read that a search of the stored bytes
    // for the text would keep the row of (see RowCandidates).
    bool countKept = false;
    bool rowKept = false;
    QString text;
    // A cell's match positions, kept between cells so that they cost no allocation each.
    std::vector<int> positions;
    quint32 ticks = 0;
};

enum class WalkEnd { Found, NotFound, Canceled };

std::vector<Range> flattenSelection(const TableData *data, const RangeVector *selection)
{
    std::vector<Range> cells;
    if (!selection)
        return cells;
    const std::vector<RangeVector> lists = data->transposed ? data->getCellListsByCol(*selection)
                                                            : data->getCellListsByRow(*selection);
    for (const RangeVector &list : lists)
        cells.insert(cells.end(), list.begin(), list.end());
    return cells;
}

// The visible column a backward walk enters a displayed row at; -1 passes the row over.
int backwardEntryCol(const TableData *data, const VisibleGrid &grid, int visibleRow)
{
    const int length = displayedRowLength(data, grid.rows[std::size_t(visibleRow)]);
    if (length <= 0)
        return -1;
    return std::min(data->getVisibleColIndex(length - 1, true), grid.colCount() - 1);
}

// The rows of the storage a walk may pass over unread. Until the walk has read a thirty-second
// of the storage's rows, which after a sort costs about as much as a search of all of their
// bytes, it reads every row: a match near the start is found without that search. Past that
// point only the rows the search keeps (see RowByteSearch) are read, as find-all reads them; a
// walk round a sorted table, which reads its rows all over the file, then reads next to
// nothing. The rows read first are a sample of what the search would keep: when that is most
// of them, as when case is ignored in a table with letters beyond ASCII in most rows, it is
// not made.
class RowCandidates
{
public:
    explicit RowCandidates(FindWalk &walk)
        : walk(walk)
    {
        // Only a query that tells cells by their bytes, and only the displayed rows that are
        // the storage's rows.
        if (walk.data->transposed || walk.prefilter.needleBytes().empty())
            return;
        const int stored = walk.spans.storageRowCount();
        directRows = qint64(stored >= 0 ? stored : walk.data->container->rowCount()) / 32;
        decided = false;
    }

    // How many of count rows the walk reads before the search, or without one.
    int readFirst(int count) const
    {
        return decided ? count : int(std::clamp<qint64>(directRows - walkedRows, 0, count));
    }
    void walked(int rows) { walkedRows += rows; }

    // Where the walk counts the rows read before the search that the search would keep.
    std::atomic<qint64> *keptCounter() { return decided ? nullptr : &kept; }

    // The rows that can hold a match, searched for once; null when every row can. False when
    // cancelled.
    bool search(const RowByteSearch::Candidates *&rows)
    {
        if (!decided) {
            decided = true;
            if (kept.load() * 4 <= walkedRows) {
                TableDataWorker *worker = walk.worker;
                candidates = RowByteSearch::candidateRows(
                    walk.data->container, walk.prefilter.needleBytes(),
                    walk.prefilter.ignoresCase(), [worker] { return worker->isCanceled(); });
                if (worker->isCanceled())
                    return false;
            }
        }
        rows = candidates.isEmpty() ? nullptr : &candidates;
        return true;
    }

private:
    FindWalk &walk;
    // Once set, the walk reads every row left, or those of candidates when that holds any.
    bool decided = true;
    qint64 directRows = 0;
    qint64 walkedRows = 0;
    std::atomic<qint64> kept { 0 };
    RowByteSearch::Candidates candidates;
};

// The first match among the whole displayed rows from, from + 1, … (from, from - 1, … going
// backward), count of them: a forward walk takes every column of a row left to right, a
// backward one the row's filled columns right to left. The rows are cut into blocks in walk
// order and searched on the pool; the first block in that order with a match gives it, and
// the blocks after a block with a match stop. Rows that candidates, when given, leaves out
// hold no match and are passed over. kept, when given, counts the rows that a search of the
// stored bytes would have kept.
WalkEnd searchRows(FindWalk &walk, const VisibleGrid &grid, int from, int count, bool forward,
                   const RowByteSearch::Candidates *candidates, std::atomic<qint64> *kept,
                   BlockProgress &progress, Range *result, std::vector<int> *positions)
{
    if (count <= 0)
        return WalkEnd::NotFound;
    const TableData *data = walk.data;
    const int cols = grid.colCount();
    // Blocks that grow from a few rows (at most about 65,536 cells), so that a match near the
    // start is found at once, to a share of the storage's rows large enough that, read in
    // storage order, they lie a few rows apart: the readers of the file-backed storages then
    // read on through the file where rows all over it cost a fresh read each. Never so large
    // that one block holds much more than its share of the threads' work.
    const int stored = walk.spans.storageRowCount();
    const qint64 storeRows = stored >= 0 ? stored : data->container->rowCount();
    const qint64 firstRows = std::clamp<qint64>(count / 1024, 1, std::max(1, 65536 / cols));
    const qint64 largestRows = std::max<qint64>(
        firstRows,
        std::min<qint64>(storeRows / 16, qint64(count) / (2 * ThreadPool::threadCount())));
    std::vector<int> starts;
    for (qint64 at = 0, size = firstRows; at < count;
         at += size, size = std::min(size * 2, largestRows))
        starts.push_back(int(at));
    starts.push_back(count);
    const int blocks = int(starts.size()) - 1;
    // Cells past a row's filled ones are empty; unless an empty cell matches, a backward walk
    // may enter every row at its last column.
    const bool lengthsMatter = !forward && walk.emptyMatches;
    std::atomic<int> firstFound { INT_MAX };
    std::mutex foundLock;
    Range found;
    std::vector<int> foundPositions;
    ThreadPool::runBlocks(blocks, [&](int block) {
        if (block > firstFound.load(std::memory_order_relaxed))
            return;
        FindWalk own(walk);
        own.countKept = kept != nullptr;
        BlockProgressBatch batch(progress);
        const int first = starts[std::size_t(block)];
        const int last = starts[std::size_t(block) + 1];
        // The storage row of each row, looked up once for all its cells.
        const bool mapped = !data->transposed && own.spans.storageRowCount() >= 0;
        const bool stores = mapped || candidates;
        std::vector<int> storeRowOf;
        int low = INT_MAX;
        int high = -1;
        bool ascending = true;
        if (stores) {
            storeRowOf.resize(std::size_t(last - first));
            for (int k = first; k < last; ++k) {
                const int rawRow = grid.rows[std::size_t(forward ? from + k : from - k)];
                const int storeRow
                    = mapped ? own.spans.storageRow(rawRow) : data->container->rawRowIndex(rawRow);
                storeRowOf[std::size_t(k - first)] = storeRow;
                ascending = ascending && (k == first || storeRow > high);
                low = std::min(low, storeRow);
                high = std::max(high, storeRow);
            }
        }
        Range match;
        std::vector<int> matchPositions;
        // Added once a block, so that the threads do not meet on the counter at every row.
        qint64 keptHere = 0;
        const auto addKept = qScopeGuard([&] {
            if (kept && keptHere)
                kept->fetch_add(keptHere, std::memory_order_relaxed);
        });
        // The walk's k-th row's first match in walk order into match, false when it has none.
        const auto rowMatch = [&](int k) {
            const int r = forward ? from + k : from - k;
            const int rawRow = grid.rows[std::size_t(r)];
            const int storeRow = stores ? storeRowOf[std::size_t(k - first)] : -1;
            if (candidates && !candidates->holds(storeRow))
                return false;
            const int entry = forward ? 0
                : lengthsMatter       ? backwardEntryCol(data, grid, r)
                                      : cols - 1;
            own.rowKept = false;
            bool matched = false;
            if (forward) {
                for (int c = 0; c < cols && !matched; ++c)
                    matched = own.examine(rawRow, grid.cols[std::size_t(c)], &match,
                                          positions ? &matchPositions : nullptr, storeRow);
            } else {
                // A row's cells are read left to right, in the order they lie in the file
                // (Stream Edit's window, read on from a cell, starts over at every cell before
                // it), and the last match is the one a walk right to left meets first.
                Range cellMatch;
                std::vector<int> cellPositions;
                for (int c = 0; c <= entry && c < cols; ++c) {
                    if (!own.examine(rawRow, grid.cols[std::size_t(c)], &cellMatch,
                                     positions ? &cellPositions : nullptr, storeRow))
                        continue;
                    matched = true;
                    match = std::move(cellMatch);
                    std::swap(matchPositions, cellPositions);
                }
            }
            // A row with a match ends the walk, which then needs no count.
            keptHere += own.rowKept ? 1 : 0;
            return matched;
        };
        const auto keep = [&]() {
            const std::lock_guard<std::mutex> hold(foundLock);
            if (block < firstFound.load()) {
                firstFound.store(block);
                found = std::move(match);
                foundPositions = std::move(matchPositions);
            }
        };
        // Rows that lie a few rows apart in the storage but out of its order (a block of a
        // sorted table's rows, or of a backward walk's) are read in storage order, and the
        // first match in walk order is kept. Rows further apart gain nothing so and are read in
        // walk order, which stops at the first match.
        const qint64 rowsHere = qint64(last - first);
        if (!stores || ascending || low < 0 || qint64(high) - qint64(low) >= 32 * rowsHere) {
            for (int k = first; k < last; ++k) {
                if (block > firstFound.load(std::memory_order_relaxed) || !batch.add(cols))
                    return;
                if (rowMatch(k)) {
                    keep();
                    return;
                }
            }
            batch.flush();
            return;
        }
        std::vector<std::pair<int, int>> order;
        order.reserve(std::size_t(rowsHere));
        for (int k = first; k < last; ++k)
            order.emplace_back(storeRowOf[std::size_t(k - first)], k);
        std::sort(order.begin(), order.end());
        int best = INT_MAX;
        Range bestMatch;
        std::vector<int> bestPositions;
        for (const auto &[storeRow, k] : order) {
            if (block > firstFound.load(std::memory_order_relaxed) || !batch.add(cols))
                return;
            if (k > best || !rowMatch(k))
                continue;
            best = k;
            bestMatch = std::move(match);
            bestPositions = std::move(matchPositions);
        }
        batch.flush();
        if (best != INT_MAX) {
            match = std::move(bestMatch);
            matchPositions = std::move(bestPositions);
            keep();
        }
    });
    if (firstFound.load() != INT_MAX) {
        *result = std::move(found);
        if (positions)
            *positions = std::move(foundPositions);
        return WalkEnd::Found;
    }
    return progress.isStopped() ? WalkEnd::Canceled : WalkEnd::NotFound;
}

// searchRows over the rows, those after the first few read only where candidates holds them.
WalkEnd firstInRows(FindWalk &walk, RowCandidates &candidates, const VisibleGrid &grid, int from,
                    int count, bool forward, BlockProgress &progress, Range *result,
                    std::vector<int> *positions)
{
    const int direct = candidates.readFirst(count);
    const WalkEnd end = searchRows(walk, grid, from, direct, forward, nullptr,
                                   candidates.keptCounter(), progress, result, positions);
    candidates.walked(direct);
    if (end != WalkEnd::NotFound || direct >= count)
        return end;
    const RowByteSearch::Candidates *rows = nullptr;
    if (!candidates.search(rows))
        return WalkEnd::Canceled;
    return searchRows(walk, grid, forward ? from + direct : from - direct, count - direct, forward,
                      rows, nullptr, progress, result, positions);
}

// The first match in the visible columns from .. to of one displayed row, in walk order.
bool firstInRow(FindWalk &walk, const VisibleGrid &grid, int visibleRow, int from, int to,
                bool forward, Range *result, std::vector<int> *positions)
{
    const int rawRow = grid.rows[std::size_t(visibleRow)];
    for (int c = from; forward ? c <= to : c >= to; c += forward ? 1 : -1) {
        if (walk.examine(rawRow, grid.cols[std::size_t(c)], result, positions))
            return true;
    }
    return false;
}

// From the start cell through the displayed grid, row by row, round to just before the start
// when the start lies in the table: the rest of the start row, the whole rows after it (before
// it going backward), then after the wrap the whole rows on the other side and the start row
// up to the start cell.
WalkEnd walkTable(FindWalk &walk, const Range &start, bool includeCurrentCell, bool forward,
                  Range *result, std::vector<int> *positions)
{
    const TableData *data = walk.data;
    VisibleGrid grid;
    data->getVisibleRawIndexes(grid.rows, grid.cols);
    const int rows = grid.rowCount();
    const int cols = grid.colCount();
    if (rows == 0 || cols == 0)
        return WalkEnd::NotFound;

    int vr = 0;
    int vc = 0;
    bool wrapAllowed = true;
    bool examineFirst = true;
    if (start.startRow >= data->getDataRowCount()) {
        wrapAllowed = false;
        if (!forward) {
            vr = rows - 1;
            vc = backwardEntryCol(data, grid, vr);
            // The last visible row may be passed over like any other.
            while (vc < 0 && vr > 0)
                vc = backwardEntryCol(data, grid, --vr);
            if (vc < 0)
                return WalkEnd::NotFound;
        }
    } else {
        int startCol = start.startCol;
        const int length = start.startRow >= 0 ? displayedRowLength(data, start.startRow) : 0;
        if (startCol > length - 1)
            startCol = length - 1;
        vr = start.startRow >= 0 ? data->getVisibleRowIndex(start.startRow, true) : -1;
        vc = startCol >= 0 ? data->getVisibleColIndex(startCol, true) : -1;
        if (vr < 0) {
            vr = 0;
            vc = -1;
        }
        vr = std::min(vr, rows - 1);
        vc = std::min(vc, cols - 1);
        examineFirst = includeCurrentCell && vc >= 0;
    }

    if (examineFirst && vc >= 0
        && walk.examine(grid.rows[std::size_t(vr)], grid.cols[std::size_t(vc)], result, positions))
        return WalkEnd::Found;
    BlockProgress progress(walk.worker, qint64(rows) * qint64(cols));
    RowCandidates candidates(walk);
    if (forward) {
        if (firstInRow(walk, grid, vr, vc + 1, cols - 1, true, result, positions))
            return WalkEnd::Found;
        WalkEnd end = firstInRows(walk, candidates, grid, vr + 1, rows - vr - 1, true, progress,
                                  result, positions);
        if (end != WalkEnd::NotFound || !wrapAllowed)
            return end;
        end = firstInRows(walk, candidates, grid, 0, vr, true, progress, result, positions);
        if (end != WalkEnd::NotFound)
            return end;
        return firstInRow(walk, grid, vr, 0, vc - 1, true, result, positions) ? WalkEnd::Found
                                                                              : WalkEnd::NotFound;
    }
    if (firstInRow(walk, grid, vr, vc - 1, 0, false, result, positions))
        return WalkEnd::Found;
    WalkEnd end
        = firstInRows(walk, candidates, grid, vr - 1, vr, false, progress, result, positions);
    if (end != WalkEnd::NotFound || !wrapAllowed)
        return end;
    end = firstInRows(walk, candidates, grid, rows - 1, rows - vr - 1, false, progress, result,
                      positions);
    if (end != WalkEnd::NotFound)
        return end;
    return firstInRow(walk, grid, vr, backwardEntryCol(data, grid, vr), vc + 1, false, result,
                      positions)
        ? WalkEnd::Found
        : WalkEnd::NotFound;
}

WalkEnd walkSelection(FindWalk &walk, const Range &start, bool includeCurrentCell, bool forward,
                      const RangeVector *selection, Range *result, std::vector<int> *positions)
{
    const std::vector<Range> cells = flattenSelection(walk.data, selection);
    const qint64 total = qint64(cells.size());
    if (total == 0)
        return WalkEnd::NotFound;
    qint64 located = 0;
    for (qint64 i = 0; i < total; ++i) {
        if (cells[std::size_t(i)] == start) {
            located = i;
            break;
        }
    }
    const qint64 step = forward ? 1 : -1;
    qint64 at = includeCurrentCell ? located : located + step;
    qint64 visited = 0;
    while (visited < total) {
        at = ((at % total) + total) % total;
        if (visited > 0 && at == located)
            break;
        if (!includeCurrentCell && at == located)
            break;
        if (!walk.progress(visited, total))
            return WalkEnd::Canceled;
        ++visited;
        if (walk.examine(cells[std::size_t(at)], result, positions))
            return WalkEnd::Found;
        at += step;
    }
    return WalkEnd::NotFound;
}

} // namespace

void TableDataWorker::findNextMatch(Range *result, FindReplaceQuery query, Range referenceCellRaw,
                                    bool includeCurrentCell, std::vector<int> *matchIndices,
                                    const TableData *data)
{
    findMatch(true, FindScope::Table, nullptr, result, query, referenceCellRaw, includeCurrentCell,
              matchIndices, data);
}

void TableDataWorker::findPrevMatch(Range *result, FindReplaceQuery query, Range referenceCellRaw,
                                    bool includeCurrentCell, std::vector<int> *matchIndices,
                                    const TableData *data)
{
    findMatch(false, FindScope::Table, nullptr, result, query, referenceCellRaw, includeCurrentCell,
              matchIndices, data);
}

void TableDataWorker::findNextMatchInSelection(Range *result, FindReplaceQuery query,
                                               Range referenceCellRaw, bool includeCurrentCell,
                                               RangeVector *selectionRaw,
                                               std::vector<int> *matchIndices,
                                               const TableData *data)
{
    findMatch(true, FindScope::Selection, selectionRaw, result, query, referenceCellRaw,
              includeCurrentCell, matchIndices, data);
}

void TableDataWorker::findPrevMatchInSelection(Range *result, FindReplaceQuery query,
                                               Range referenceCellRaw, bool includeCurrentCell,
                                               RangeVector *selectionRaw,
                                               std::vector<int> *matchIndices,
                                               const TableData *data)
{
    findMatch(false, FindScope::Selection, selectionRaw, result, query, referenceCellRaw,
              includeCurrentCell, matchIndices, data);
}

void TableDataWorker::findMatch(bool forward, FindScope scope, const RangeVector *selectionRaw,
                                Range *result, const FindReplaceQuery &query,
                                const Range &referenceCellRaw, bool includeCurrentCell,
                                std::vector<int> *matchIndices, const TableData *data)
{
    const auto finished = forward ? &TableDataWorker::findNextMatchFinishedSignal
                                  : &TableDataWorker::findPrevMatchFinishedSignal;
    startProgressTimer();
    if (!result || !data || !data->container) {
        Q_EMIT(this->*finished)(false);
        return;
    }
    *result = Range();
    if (query.findText.isEmpty() || data->rowCount == 0) {
        Q_EMIT(this->*finished)(true);
        return;
    }
    FindWalk walk(this, query, data);
    const WalkEnd end = scope == FindScope::Selection
        ? walkSelection(walk, referenceCellRaw, includeCurrentCell, forward, selectionRaw, result,
                        matchIndices)
        : walkTable(walk, referenceCellRaw, includeCurrentCell, forward, result, matchIndices);
    if (end != WalkEnd::Found)
        *result = Range();
    Q_EMIT(this->*finished)(end != WalkEnd::Canceled);
}

namespace {

// The items of all parts in the order of less, which orders them by key(item) (a number from
// 0 up) first and is a total order: the items go to ranges of keys side by side, each then
// sorted on its own, so that neither the gathering nor the sorting of a hundred thousand
// matches runs on one thread while the others wait.
template<class Item, class Key, class Less>
std::vector<Item> sortedByKey(const std::vector<std::vector<Item>> &parts, Key key, Less less)
{
    std::size_t total = 0;
    quint64 largest = 0;
    for (const std::vector<Item> &part : parts) {
        total += part.size();
        for (const Item &item : part)
            largest = std::max<quint64>(largest, key(item));
    }
    std::vector<Item> items(total);
    const std::size_t ranges = std::size_t(std::max(1, ThreadPool::blockCount(total, 4096)));
    const quint64 width = largest / ranges + 1;
    const std::size_t partCount = parts.size();
    // Where each part's items of each range go: the ranges one after the other, the parts'
    // items in part order inside each.
    std::vector<std::size_t> at(partCount * ranges, 0);
    ThreadPool::runBlocks(int(partCount), [&](int p) {
        for (const Item &item : parts[std::size_t(p)])
            ++at[std::size_t(p) * ranges + std::size_t(key(item) / width)];
    });
    std::vector<std::size_t> starts(ranges + 1, 0);
    std::size_t next = 0;
    for (std::size_t r = 0; r < ranges; ++r) {
        starts[r] = next;
        for (std::size_t p = 0; p < partCount; ++p) {
            const std::size_t count = at[p * ranges + r];
            at[p * ranges + r] = next;
            next += count;
        }
    }
    starts[ranges] = next;
    ThreadPool::runBlocks(int(partCount), [&](int p) {
        std::size_t *into = at.data() + std::size_t(p) * ranges;
        for (const Item &item : parts[std::size_t(p)])
            items[into[key(item) / width]++] = item;
    });
    ThreadPool::runBlocks(int(ranges), [&](int r) {
        std::sort(items.begin() + std::ptrdiff_t(starts[std::size_t(r)]),
                  items.begin() + std::ptrdiff_t(starts[std::size_t(r) + 1]), less);
    });
    return items;
}

// The rows of a walk over rowTotal displayed rows (rows, or every row by number when rows is
// empty) that candidates holds, in the order their cells lie in the storage: the few rows
// read are then read in ascending order, not all over the buffer. The rows passed over count
// as done work of colCount cells each; empty once progress is stopped.
std::vector<TableData::RowVisit> candidateVisits(const TableData *data,
                                                 const RowByteSearch::Candidates &candidates,
                                                 const std::vector<int> &rows, std::size_t rowTotal,
                                                 qint64 colCount, BlockProgress &progress)
{
    const int blocks = ThreadPool::blockCount(rowTotal, 65536);
    std::vector<std::vector<TableData::RowVisit>> parts(std::size_t(std::max(blocks, 0)));
    ThreadPool::runBlocks(blocks, [&](int block) {
        // Holds Stream Edit's read lock once, where each row's lookup would take it, and
        // looks the storage rows of the storages that keep rows as the in-memory one does up
        // without a call each.
        const CellSpanReader spans(data->container);
        const bool mapped = spans.storageRowCount() >= 0;
        std::vector<TableData::RowVisit> &part = parts[std::size_t(block)];
        const std::size_t first = rowTotal * std::size_t(block) / std::size_t(blocks);
        const std::size_t last = rowTotal * (std::size_t(block) + 1) / std::size_t(blocks);
        // The storage rows of a stretch of rows are looked up at once, every row by number
        // without a call each.
        constexpr std::size_t stretch = 4096;
        int stored[stretch];
        for (std::size_t k = first; k < last; k += stretch) {
            const std::size_t n = std::min(stretch, last - k);
            if (rows.empty() && mapped) {
                spans.storageRows(int(k), int(n), stored);
            } else {
                for (std::size_t i = 0; i < n; ++i) {
                    const int row = rows.empty() ? int(k + i) : rows[k + i];
                    stored[i] = mapped ? spans.storageRow(row) : data->container->rawRowIndex(row);
                }
            }
            const std::size_t before = part.size();
            for (std::size_t i = 0; i < n; ++i) {
                if (candidates.holds(stored[i]))
                    part.push_back(
                        { int(k + i), rows.empty() ? int(k + i) : rows[k + i], stored[i] });
            }
            if (!progress.advance(qint64(n - (part.size() - before)) * colCount))
                return;
        }
    });
    if (progress.isStopped())
        return {};
    // Storage row -1 (a row outside the table) comes first.
    return sortedByKey(
        parts, [](const TableData::RowVisit &visit) { return quint64(qint64(visit.storeRow) + 1); },
        [](const TableData::RowVisit &a, const TableData::RowVisit &b) {
            return a.storeRow != b.storeRow ? a.storeRow < b.storeRow : a.at < b.at;
        });
}

// What a walk keeps of its first results in display order, count of them: the storage row
// of each where the walk knew it, else -1, and the text of each it read that the walk kept
// (known), so that only the others are read again.
struct LeadCells
{
    std::size_t count = 0;
    std::vector<int> storeRows;
    std::vector<QString> texts;
    std::vector<char> known;

    // Texts kept over all blocks, at most: which results come first is only known once every
    // block is done, and millions of matches must not keep a text each.
    std::size_t keptMost() const { return 2 * count; }
};

// The matching cells over the table (selection null) or over a selection, in display order:
// collect(walk, into, rawRow, rawCol, storeRow) reads one cell and appends its record when it
// matches. lead, when given, receives what LeadCells holds of the first results. False when
// cancelled; result is then empty.
template<class Found, class Collect>
bool collectAll(FindWalk &walk, std::vector<Found> *result, const RangeVector *selection,
                const Collect &collect, LeadCells *lead = nullptr)
{
    TableDataWorker *worker = walk.worker;
    const TableData *data = walk.data;

    qint64 examined = 0;
    if (selection) {
        const std::vector<Range> cells = flattenSelection(data, selection);
        const qint64 total = qint64(cells.size());
        for (const Range &cell : cells) {
            if (!walk.progress(examined, total)) {
                result->clear();
                return false;
            }
            if (collect(walk, *result, cell.startRow, cell.startCol, -1) && lead
                && lead->storeRows.size() < lead->count) {
                lead->storeRows.push_back(-1);
                lead->texts.push_back(walk.cellText());
                lead->known.push_back(1);
            }
            ++examined;
        }
    } else {
        // When the rows that can match are told from the loaded bytes, only they are read;
        // else every row is. Either way in storage order when that differs.
        const RowByteSearch::Candidates candidates = data->transposed
            ? RowByteSearch::Candidates()
            : RowByteSearch::candidateRows(data->container, walk.prefilter.needleBytes(),
                                           walk.prefilter.ignoresCase(),
                                           [worker] { return worker->isCanceled(); });
        // With every row shown, such a walk takes the rows by number, without a list of them.
        const bool everyRow = !candidates.isEmpty() && data->hiddenRows.empty();
        std::vector<int> rows;
        std::vector<int> cols;
        if (everyRow)
            data->getVisibleRawCols(cols);
        else
            data->getVisibleRawIndexes(rows, cols);
        const std::size_t rowTotal
            = everyRow ? std::size_t(std::max(0, data->getDataRowCount())) : rows.size();
        const qint64 total = std::max<qint64>(1, qint64(rowTotal) * qint64(cols.size()));
        BlockProgress progress(worker, total);
        const std::vector<TableData::RowVisit> visits = candidates.isEmpty()
            ? data->storageRowOrder(rows)
            : candidateVisits(data, candidates, rows, rowTotal, qint64(cols.size()), progress);
        if (progress.isStopped()) {
            result->clear();
            return false;
        }
        // Rows visited out of display order put their matches back in display order at the
        // end, by the display position of each match.
        const qint64 colCount = qint64(cols.size());
        struct Part
        {
            std::vector<Found> found;
            std::vector<qint64> displayKeys;
            std::vector<int> storeRows;
            // The texts of the part's first matches, while the walk keeps any.
            std::vector<QString> texts;
        };
        std::atomic<std::size_t> kept { 0 };
        const bool listed = !candidates.isEmpty() || !visits.empty();
        const std::size_t walked = listed ? visits.size() : rowTotal;
        // A listed row lies apart from the one before it and costs a few fresh reads from
        // memory or the file: smaller blocks, so that every thread gets some.
        const int blocks
            = std::min<int>(int(std::min<std::size_t>(walked, INT_MAX)),
                            ThreadPool::blockCount(walked * std::max<std::size_t>(1, cols.size()),
                                                   listed ? 8192 : 65536));
        std::vector<Part> parts(std::size_t(std::max(blocks, 0)));
        ThreadPool::runBlocks(blocks, [&](int block) {
            FindWalk own(walk);
            Part &part = parts[std::size_t(block)];
            const std::size_t first = walked * std::size_t(block) / std::size_t(blocks);
            const std::size_t last = walked * (std::size_t(block) + 1) / std::size_t(blocks);
            qint64 pending = 0;
            qint64 reported = 0;
            for (std::size_t k = first; k < last; ++k) {
                const std::size_t at = listed ? std::size_t(visits[k].at) : k;
                const int row = listed ? visits[k].row : rows[at];
                const int storeRow = listed ? visits[k].storeRow : -1;
                for (std::size_t c = 0; c < cols.size(); ++c) {
                    if (pending++ % 4096 == 0) {
                        if (!progress.advance(pending - reported))
                            return;
                        reported = pending;
                    }
                    if (!collect(own, part.found, row, cols[c], storeRow))
                        continue;
                    if (listed)
                        part.displayKeys.push_back(qint64(at) * colCount + qint64(c));
                    if (!lead)
                        continue;
                    part.storeRows.push_back(storeRow);
                    // Once one text is not kept no later one of the part is, so that the
                    // kept ones are the part's first.
                    if (part.texts.size() + 1 == part.found.size()
                        && kept.fetch_add(1, std::memory_order_relaxed) < lead->keptMost())
                        part.texts.push_back(own.cellText());
                }
            }
            progress.advance(pending - reported);
        });
        if (progress.isStopped()) {
            result->clear();
            return false;
        }
        // One allocation for every match, each moved there once: growing the list part by
        // part, or sorting it afterwards, would move the matches again into fresh memory.
        std::size_t found = result->size();
        for (const Part &part : parts)
            found += part.found.size();
        result->reserve(found);
        // Match index of part's list into the lead, as far as it goes.
        const auto toLead = [lead](Part &part, std::size_t index) {
            if (!lead || lead->storeRows.size() >= lead->count)
                return;
            lead->storeRows.push_back(part.storeRows[index]);
            const bool known = index < part.texts.size();
            lead->texts.push_back(known ? std::move(part.texts[index]) : QString());
            lead->known.push_back(known ? 1 : 0);
        };
        if (!listed) {
            for (Part &part : parts) {
                for (std::size_t i = 0; i < part.found.size(); ++i)
                    toLead(part, i);
                result->insert(result->end(), std::make_move_iterator(part.found.begin()),
                               std::make_move_iterator(part.found.end()));
            }
        } else {
            // Each match's display position, its part and its place there.
            struct Placed
            {
                qint64 key;
                quint32 part;
                quint32 index;
            };
            std::vector<std::vector<Placed>> placedParts(parts.size());
            ThreadPool::runBlocks(int(parts.size()), [&](int p) {
                const std::vector<qint64> &keys = parts[std::size_t(p)].displayKeys;
                std::vector<Placed> &placed = placedParts[std::size_t(p)];
                placed.reserve(keys.size());
                for (std::size_t i = 0; i < keys.size(); ++i)
                    placed.push_back({ keys[i], quint32(p), quint32(i) });
            });
            const std::vector<Placed> order = sortedByKey(
                placedParts, [](const Placed &placed) { return quint64(placed.key); },
                [](const Placed &a, const Placed &b) { return a.key < b.key; });
            for (const Placed &placed : order) {
                toLead(parts[placed.part], placed.index);
                result->push_back(std::move(parts[placed.part].found[placed.index]));
            }
        }
    }
    if (!worker->updateProgress(1.0f)) {
        result->clear();
        return false;
    }
    return true;
}

// Replacements and find-all's records, and the texts find-all keeps of its first matches.
bool replaceAllCells(TableDataWorker *worker, RangeVector *result, const FindReplaceQuery &query,
                     const RangeVector *selection, const TableData *data)
{
    FindWalk walk(worker, query, data);
    if (query.regex) {
        walk.job = jobExpression(query, data, true);
        if (!walk.job.valid)
            return worker->updateProgress(1.0f);
    }
    const auto collect
        = [&](FindWalk &on, std::vector<Range> &into, int rawRow, int rawCol, int storeRow) {
              if (!on.matches(rawRow, rawCol, &on.positions, storeRow))
                  return false;
              const QString text = on.cellText();
              Range found(rawRow, rawCol, 0);
              found.previousValue = text;
              found.value = replacedText(text, query, on.job, on.positions);
              into.push_back(std::move(found));
              return true;
          };
    return collectAll(walk, result, selection, collect);
}

bool findAllCells(TableDataWorker *worker, FoundCells *result, const FindReplaceQuery &query,
                  const RangeVector *selection, const TableData *data)
{
    FindWalk walk(worker, query, data);
    // An expression's replacements are counted on the text, so its matches need no positions.
    const bool counted = !query.regex;
    const auto collect = [counted](FindWalk &on, std::vector<FoundCell> &into, int rawRow,
                                   int rawCol, int storeRow) {
        if (!on.matches(rawRow, rawCol, counted ? &on.positions : nullptr, storeRow))
            return false;
        into.push_back({ rawRow, rawCol, counted ? qint32(on.positions.size()) : 1 });
        return true;
    };
    LeadCells lead;
    lead.count = FoundCells::textedCount;
    if (!collectAll(walk, &result->cells, selection, collect, &lead))
        return false;
    result->indexType = 0;
    const std::size_t texted = std::min(result->cells.size(), FoundCells::textedCount);
    lead.storeRows.resize(texted, -1);
    lead.texts.resize(texted);
    lead.known.resize(texted, 0);
    result->texts = std::move(lead.texts);
    const std::vector<int> &storeRows = lead.storeRows;
    // The texts the walk did not keep are read in the order the cells lie in the storage, as
    // the walk read them: in display order a sorted table's cells are all over the file.
    std::vector<std::uint32_t> readOrder;
    for (std::size_t i = 0; i < texted; ++i) {
        if (!lead.known[i])
            readOrder.push_back(std::uint32_t(i));
    }
    std::stable_sort(readOrder.begin(), readOrder.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return storeRows[a] < storeRows[b]; });
    const std::size_t unread = readOrder.size();
    const int blocks = ThreadPool::blockCount(unread, 8192);
    ThreadPool::runBlocks(blocks, [&](int block) {
        FindWalk own(walk);
        const std::size_t first = unread * std::size_t(block) / std::size_t(blocks);
        const std::size_t last = unread * std::size_t(block + 1) / std::size_t(blocks);
        for (std::size_t k = first; k < last; ++k) {
            const std::uint32_t i = readOrder[k];
            const FoundCell &cell = result->cells[i];
            result->texts[i] = own.readText(cell.row, cell.col, storeRows[i]);
        }
    });
    return true;
}

} // namespace

void TableDataWorker::findAll(FoundCells *result, FindReplaceQuery query, const TableData *data)
{
    startProgressTimer();
    if (!result || !data || !data->container) {
        Q_EMIT findAllFinishedSignal(false);
        return;
    }
    *result = FoundCells();
    Q_EMIT findAllFinishedSignal(findAllCells(this, result, query, nullptr, data));
}

void TableDataWorker::findAllInSelection(FoundCells *result, FindReplaceQuery query,
                                         RangeVector *selectionRaw, const TableData *data)
{
    startProgressTimer();
    if (!result || !data || !data->container || !selectionRaw) {
        Q_EMIT findAllFinishedSignal(false);
        return;
    }
    *result = FoundCells();
    Q_EMIT findAllFinishedSignal(findAllCells(this, result, query, selectionRaw, data));
}

void TableDataWorker::replaceAll(RangeVector *result, FindReplaceQuery query, const TableData *data)
{
    startProgressTimer();
    if (!result || !data || !data->container) {
        Q_EMIT replaceAllFinishedSignal(false);
        return;
    }
    result->clear();
    Q_EMIT replaceAllFinishedSignal(replaceAllCells(this, result, query, nullptr, data));
}

void TableDataWorker::replaceAllInSelection(RangeVector *result, FindReplaceQuery query,
                                            RangeVector *selectionRaw, const TableData *data)
{
    startProgressTimer();
    if (!result || !data || !data->container || !selectionRaw) {
        Q_EMIT replaceAllFinishedSignal(false);
        return;
    }
    result->clear();
    Q_EMIT replaceAllFinishedSignal(replaceAllCells(this, result, query, selectionRaw, data));
}
