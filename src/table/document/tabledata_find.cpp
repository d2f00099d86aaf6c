/*
 * Decodes cell bytes into text, tests that text against a find query, and turns selections and row
 * lists into cell lists, visible indexes and storage row orders. Whole searches are handed to the
 * worker by signal: a runner passes pointers to its local results, runJob waits for the matching
 * end signal, and the filled results are returned. The replace variants for a single match first
 * search, then let replaceInCell compute the new text from the positions found; they return it in
 * a Range and write nothing to the table. Regex searches share one compiled expression guarded by
 * findCacheMutex. While the table is transposed, rows and columns trade bounds and hidden lists.
 */
#include "core/celltext.h"
#include "table/document/tabledata.h"

#include "core/threadpool.h"
#include "core/utilities_numbers.h"
#include "mainwindow/findregex/findreplaceregex.h"
#include "table/document/tabledataworker.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/cellspanreader.h"

#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <type_traits>

namespace {

// Binary search, so list must be ascending; in an unsorted list a hidden index could be missed and
// its cells would be listed as visible.
bool sortedContains(const std::vector<int> &list, int value)
{
    return std::binary_search(list.begin(), list.end(), value);
}

} // namespace

QString TableData::rawCellText(int rawRow, int rawCol) const
{
    return decodeBytes(getRawCellBytes(rawRow, rawCol, false));
}

void TableData::decodeBytesInto(const CharVec &bytes, QString &text) const
{
    decodeBytesInto(std::string_view(bytes.data(), bytes.size()), text);
}

// The text buffer is overwritten in place, so a caller can use one QString for many cells. Empty
// bytes and a missing codec both leave it empty, and never with the previous cell's text.
void TableData::decodeBytesInto(std::string_view bytes, QString &text) const
{
    if (bytes.empty() || !codec) {
        text.resize(0);
        return;
    }
    // UTF-8 text that is plain ASCII and Latin-1 text decode byte for byte, which is what
    // their codecs give; everything else goes through the codec.
    const int mib = codec->mibEnum();
    if (mib == 106 || mib == 4) {
        // Read as unsigned because plain char may be signed: the Latin-1 byte 0xE9 would otherwise
        // be sign-extended and become U+FFE9 instead of U+00E9.
        const auto *from = reinterpret_cast<const uchar *>(bytes.data());
        const std::size_t n = bytes.size();
        // UTF-8 needs the ASCII test: é is the two bytes C3 A9 there and would come out as two
        // characters if copied byte by byte. In Latin-1 each byte is one character, so no test is
        // needed.
        if (mib == 4 || Utilities::isAscii(bytes)) {
            text.resize(qsizetype(n));
            QChar *to = text.data();
            for (std::size_t i = 0; i < n; ++i)
                to[i] = QChar(ushort(from[i]));
            return;
        }
    }
    text = Utilities::cellTextFromCodec(codec, bytes.data(), qsizetype(bytes.size()));
}

// True only for UTF-8 and Latin-1, where an ASCII byte stands for the same character in the text.
// False does not prove the opposite: other codecs that keep ASCII unchanged, and a missing codec,
// give false too.
bool TableData::asciiTransparent() const
{
    if (!codec)
        return false;
    const int mib = codec->mibEnum();
    return mib == 106 || mib == 4;
}

// Both buffers belong to the caller and are reused from cell to cell. A cell outside the data, or
// a table without a container, gives empty bytes and empty text rather than an error.
void TableData::readRawCellText(int rawRow, int rawCol, CharVec &bytes, QString &text) const
{
    // Cleared before the range check, so that a cell outside the data cannot show the bytes of the
    // cell read before it.
    bytes.clear();
    if (container) {
        // The container knows only data order: in a transposed table raw row 2, raw column 5 is
        // data row 5, data column 2. The bounds are therefore checked after the swap.
        const int dataRow = transposed ? rawCol : rawRow;
        const int dataCol = transposed ? rawRow : rawCol;
        if (dataRow >= 0 && dataRow < rowCount && dataCol >= 0 && dataCol < colCount)
            container->readCellBytes(dataRow, dataCol, bytes, false);
    }
    decodeBytesInto(bytes, text);
}

// Like readRawCellText, but gives the bytes undecoded and through the caller's reader. An empty
// view stands for an empty cell as well as for one outside the data. A caller that already knows
// the storage row passes it as storeRow; a negative value means unknown.
std::string_view TableData::readRawCellSpan(int rawRow, int rawCol, CellSpanReader &reader,
                                            int storeRow) const
{
    const int dataRow = transposed ? rawCol : rawRow;
    const int dataCol = transposed ? rawRow : rawCol;
    if (!container || dataRow < 0 || dataRow >= rowCount || dataCol < 0 || dataCol >= colCount)
        return {};
    // storeRow belongs to rawRow, which is the data row only while the table is not transposed;
    // otherwise the reader has to look the row up itself.
    if (storeRow >= 0 && !transposed)
        return reader.cellAtRawRow(dataRow, storeRow, dataCol);
    return reader.cell(dataRow, dataCol);
}

// Keeps the expression of the last query, so testing many cells with one query compiles it once.
// The expression and its validity are both copied out under the lock, so a caller never pairs the
// expression of one query with the flag of another.
QRegularExpression TableData::getQueryRegex(const FindReplaceQuery &query, bool &valid) const
{
    std::lock_guard<std::mutex> lock(findCacheMutex);
    // The cache is the document's own state, kept up to date by readers as well; the document
    // itself is never a const object.
    auto *self = const_cast<TableData *>(this);
    // findRegexCached tells whether there is a cached query at all. A pattern that does not
    // compile is cached as well, with findRegexValid false, so it is not built again for each
    // cell.
    if (!findRegexCached || !(query == findQueryCache)) {
        self->findQueryCache = query;
        self->findRegex = buildFindReplaceRegex(query, self->findRegexValid);
        self->findRegexPattern = self->findRegex.pattern();
        self->findRegexCached = true;
    }
    valid = findRegexValid;
    return findRegex;
}

// Tests one text and, if positions is given, fills it with start offsets. The modes are tried in a
// fixed order: empty query, regex, whole cell, then plain substring; wholeCell is thus not looked
// at here for a regex query. positions is emptied first, so after a failed match it holds nothing
// from an earlier cell.
bool TableData::matchText(const FindReplaceQuery &query, const QString &text,
                          const QRegularExpression &expression, bool expressionValid,
                          std::vector<int> *positions) const
{
    if (positions)
        positions->clear();
    // An empty query finds exactly the empty cells. Position 0 lets replaceInCell insert the
    // replacement there.
    if (query.findText.isEmpty()) {
        if (!text.isEmpty())
            return false;
        if (positions)
            positions->push_back(0);
        return true;
    }
    const Qt::CaseSensitivity cs = query.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;

    if (query.regex) {
        if (!expressionValid)
            return false;
        const QRegularExpressionMatch match = expression.match(text);
        if (!match.hasMatch())
            return false;
        if (positions) {
            // A whole-word match may begin on the space before the word; the reported start moves
            // past it. In "a cat" a match of " cat" starts at 1 and is reported as 2.
            qsizetype start = match.capturedStart();
            if (query.wholeWord && start >= 0 && start < text.size() && text.at(start) == u' ')
                ++start;
            positions->push_back(int(start));
            // After the start of the match come the starts of its capture groups, so here
            // positions describes one match, not several. A group that took no part has start -1
            // and ends the list, even if later groups captured something.
            for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
                const qsizetype groupStart = match.capturedStart(group);
                if (groupStart < 0)
                    break;
                positions->push_back(int(groupStart));
            }
        }
        return true;
    }

    // The lengths are compared first, which turns most cells away without a text comparison.
    if (query.wholeCell) {
        if (text.size() != query.findText.size() || text.compare(query.findText, cs) != 0)
            return false;
        if (positions)
            positions->push_back(0);
        return true;
    }

    const qsizetype length = query.findText.size();
    // The table has 256 entries, so the range check must come before the lookup. Characters from
    // U+0100 up never count as separators and so belong to the word.
    const auto isSeparator
        = [this](QChar c) { return c.unicode() < 256 && wordSeparatorTable[c.unicode()]; };
    bool found = false;
    qsizetype from = 0;
    while (from <= text.size()) {
        const qsizetype at = text.indexOf(query.findText, from, cs);
        if (at < 0)
            break;
        // The search goes on behind the occurrence, so occurrences never overlap: "aa" in "aaaa"
        // is found at 0 and 2, not at 1. findText is not empty here, so from grows on every pass
        // and the loop ends.
        from = at + length;
        if (query.wholeWord) {
            // The edges of the text count as word boundaries. With the comma marked as separator
            // and n not, "cat" in "cat,concat" is accepted at 0 and refused at 7, where n comes
            // before it.
            const bool startsWord = at == 0 || isSeparator(text.at(at - 1));
            const bool endsWord = at + length >= text.size() || isSeparator(text.at(at + length));
            if (!startsWord || !endsWord)
                continue;
        }
        found = true;
        // Without a position list the first accepted occurrence already answers the question.
        if (!positions)
            return true;
        positions->push_back(int(at));
    }
    return found;
}

bool TableData::findTextMatches(const FindReplaceQuery &query, const QString &text,
                                std::vector<int> *positions) const
{
    bool valid = false;
    QRegularExpression expression;
    // The cache and its lock are needed only for a regex with some text; in the other cases
    // matchText returns before it looks at the expression or at valid.
    if (query.regex && !query.findText.isEmpty())
        expression = getQueryRegex(query, valid);
    return matchText(query, text, expression, valid, positions);
}

// Takes visible indexes and maps them to raw ones before reading, unlike rawCellText, which
// expects raw indexes.
bool TableData::cellMatchesQuery(const FindReplaceQuery &query, int row, int col) const
{
    return findTextMatches(query, rawCellText(getRawRowIndex(row), getRawColIndex(col)));
}

bool TableData::cellMatchPositions(const FindReplaceQuery &query, int row, int col,
                                   std::vector<int> &positions) const
{
    return findTextMatches(query, rawCellText(getRawRowIndex(row), getRawColIndex(col)),
                           &positions);
}

// Computes the replacement from the text stored in match, not from the table, and returns it with
// the old text in previousValue. A default Range comes back when there was no match or the regex
// is invalid. positions and allOccurrences serve only the literal search.
Range TableData::replaceInCell(const Range &match, const FindReplaceQuery &query,
                               const std::vector<int> &positions, bool allOccurrences) const
{
    if (match.type == RangeType::None)
        return Range();
    Range result = match;
    const QString oldText = match.value.toString();
    QString newText = oldText;
    if (query.regex) {
        bool valid = false;
        const QRegularExpression expression = buildFindReplaceRegex(query, valid);
        if (!valid)
            return Range();
        // This QString overload expands references such as \1 in replaceText to the captured
        // groups.
        newText.replace(expression, query.replaceText);
    } else {
        const qsizetype length = query.findText.size();
        std::vector<int> at = positions;
        // Sorted so that the single replacement takes the leftmost occurrence and the loop below
        // can run from right to left.
        std::sort(at.begin(), at.end());
        if (!allOccurrences && !at.empty())
            at.resize(1);
        // Going from the right keeps the remaining positions valid when the length changes. For
        // "a-a" with a replaced by bbb at 0 and 2, position 2 gives "a-bbb" and position 0 then
        // gives "bbb-bbb"; from the left, the second a would already have moved to 4.
        for (auto it = at.rbegin(); it != at.rend(); ++it) {
            // A position equal to the size is allowed: an empty cell matched by an empty query has
            // position 0 and size 0, and the replacement is inserted there.
            if (*it >= 0 && *it <= newText.size())
                newText.replace(*it, length, query.replaceText);
        }
    }
    result.previousValue = oldText;
    result.value = newText;
    return result;
}

// ---- Runners: every search runs on the worker thread behind a local event loop ----

FoundCells TableData::findAll(const FindReplaceQuery &query)
{
    FoundCells result;
    runJob(
        true, nullptr, &TableData::endFindAllLoopSignal,
        [&] { Q_EMIT findAllSignal(&result, query, this); }, [] {});
    return result;
}

FoundCells TableData::findAllInSelection(const FindReplaceQuery &query,
                                         const RangeVector &selectionRaw)
{
    FoundCells result;
    // The signal carries a pointer, so the worker gets a local copy that stays unchanged and alive
    // until runJob returns, whatever happens to the caller's vector while the event loop runs.
    RangeVector selection = selectionRaw;
    runJob(
        true, nullptr, &TableData::endFindAllLoopSignal,
        [&] { Q_EMIT findAllInSelectionSignal(&result, query, &selection, this); }, [] {});
    return result;
}

RangeVector TableData::replaceAll(const FindReplaceQuery &query)
{
    RangeVector result;
    runJob(
        true, nullptr, &TableData::endReplaceAllLoopSignal,
        [&] { Q_EMIT replaceAllSignal(&result, query, this); }, [] {});
    return result;
}

RangeVector TableData::replaceAllInSelection(const FindReplaceQuery &query,
                                             const RangeVector &selectionRaw)
{
    RangeVector result;
    RangeVector selection = selectionRaw;
    runJob(
        true, nullptr, &TableData::endReplaceAllLoopSignal,
        [&] { Q_EMIT replaceAllInSelectionSignal(&result, query, &selection, this); }, [] {});
    return result;
}

Range TableData::findNextMatch(const FindReplaceQuery &query, const Range &start,
                               bool includeCurrentCell, std::vector<int> *positions)
{
    return findMatch(true, nullptr, query, start, includeCurrentCell, positions);
}

Range TableData::findNextMatchInSelection(const FindReplaceQuery &query, const Range &start,
                                          bool includeCurrentCell, const RangeVector &selectionRaw,
                                          std::vector<int> *positions)
{
    return findMatch(true, &selectionRaw, query, start, includeCurrentCell, positions);
}

Range TableData::findPrevMatch(const FindReplaceQuery &query, const Range &start,
                               bool includeCurrentCell, std::vector<int> *positions)
{
    return findMatch(false, nullptr, query, start, includeCurrentCell, positions);
}

Range TableData::findPrevMatchInSelection(const FindReplaceQuery &query, const Range &start,
                                          bool includeCurrentCell, const RangeVector &selectionRaw,
                                          std::vector<int> *positions)
{
    return findMatch(false, &selectionRaw, query, start, includeCurrentCell, positions);
}

// Common runner of the four single-match searches. A null selectionRaw means the whole table; an
// empty selection is not null and still takes the selection signals. The end signal must fit the
// direction, because runJob waits for that one.
Range TableData::findMatch(bool forward, const RangeVector *selectionRaw,
                           const FindReplaceQuery &query, const Range &start,
                           bool includeCurrentCell, std::vector<int> *positions)
{
    Range result;
    std::vector<int> found;
    RangeVector selection = selectionRaw ? *selectionRaw : RangeVector();
    runJob(
        true, nullptr,
        forward ? &TableData::endFindNextMatchLoopSignal : &TableData::endFindPrevMatchLoopSignal,
        [&] {
            if (!selectionRaw && forward)
                Q_EMIT findNextMatchSignal(&result, query, start, includeCurrentCell, &found, this);
            else if (!selectionRaw)
                Q_EMIT findPrevMatchSignal(&result, query, start, includeCurrentCell, &found, this);
            else if (forward)
                Q_EMIT findNextMatchInSelectionSignal(&result, query, start, includeCurrentCell,
                                                      &selection, &found, this);
            else
                Q_EMIT findPrevMatchInSelectionSignal(&result, query, start, includeCurrentCell,
                                                      &selection, &found, this);
        },
        [] {});
    // The worker always gets the local list, so the caller may pass null. A given list is
    // overwritten even when nothing was found, which removes positions of an earlier match.
    if (positions)
        *positions = found;
    return result;
}

// The positions of the search go straight into replaceInCell, so both steps must use the same
// query. Without a match the type is None and an empty Range comes back.
Range TableData::replaceNextMatch(const FindReplaceQuery &query, const Range &start,
                                  bool includeCurrentCell)
{
    std::vector<int> positions;
    const Range match = findNextMatch(query, start, includeCurrentCell, &positions);
    return replaceInCell(match, query, positions, false);
}

Range TableData::replaceNextMatchInSelection(const FindReplaceQuery &query, const Range &start,
                                             bool includeCurrentCell,
                                             const RangeVector &selectionRaw)
{
    std::vector<int> positions;
    const Range match
        = findNextMatchInSelection(query, start, includeCurrentCell, selectionRaw, &positions);
    return replaceInCell(match, query, positions, false);
}

Range TableData::replacePrevMatch(const FindReplaceQuery &query, const Range &start,
                                  bool includeCurrentCell)
{
    std::vector<int> positions;
    const Range match = findPrevMatch(query, start, includeCurrentCell, &positions);
    return replaceInCell(match, query, positions, false);
}

Range TableData::replacePrevMatchInSelection(const FindReplaceQuery &query, const Range &start,
                                             bool includeCurrentCell,
                                             const RangeVector &selectionRaw)
{
    std::vector<int> positions;
    const Range match
        = findPrevMatchInSelection(query, start, includeCurrentCell, selectionRaw, &positions);
    return replaceInCell(match, query, positions, false);
}

// ---- Cell lists, visible ranges and hidden tests ----

std::vector<RangeVector> TableData::collectRangeCells(const std::vector<Range> &ranges,
                                                      int rowBound, int colBound,
                                                      const std::vector<int> &hiddenRowList,
                                                      const std::vector<int> &hiddenColList,
                                                      bool byRows)
{
    // Every cell is expanded into one flat list before grouping, so memory grows with the selected
    // area, overlaps included.
    std::vector<std::pair<int, int>> cells; // (row, col)
    for (const Range &range : ranges) {
        if (range.type == RangeType::None)
            continue;
        const bool singleRow = range.type == RangeType::Cell || range.type == RangeType::Row;
        const bool singleCol = range.type == RangeType::Cell || range.type == RangeType::Column;
        const int firstRow = std::max(0, range.startRow);
        const int firstCol = std::max(0, range.startCol);
        // End indexes are inclusive and cut to the table. A single row or column ignores its end
        // index; with a negative start, the first index becomes 0 while the last stays negative,
        // so the loop does not run.
        const int lastRow = std::min(singleRow ? range.startRow : range.endRow, rowBound - 1);
        const int lastCol = std::min(singleCol ? range.startCol : range.endCol, colBound - 1);
        for (int r = firstRow; r <= lastRow; ++r) {
            if (sortedContains(hiddenRowList, r))
                continue;
            for (int c = firstCol; c <= lastCol; ++c) {
                if (!sortedContains(hiddenColList, c))
                    cells.emplace_back(r, c);
            }
        }
    }
    if (byRows) {
        std::sort(cells.begin(), cells.end());
    } else {
        std::sort(cells.begin(), cells.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
    }
    // Overlapping ranges list a cell twice. unique removes only neighbours that are equal, so it
    // relies on the sort above.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());

    std::vector<RangeVector> lists;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A new list starts whenever the grouping index changes, so no list is empty. A 2 by 2
        // block gives (0,0),(0,1) and (1,0),(1,1) by rows, but (0,0),(1,0) and (0,1),(1,1) by
        // columns.
        const bool newLine = i == 0
            || (byRows ? cells[i].first != cells[i - 1].first
                       : cells[i].second != cells[i - 1].second);
        if (newLine)
            lists.emplace_back();
        lists.back().push_back(Range(cells[i].first, cells[i].second, 0));
    }
    return lists;
}

std::vector<RangeVector> TableData::getCellListsByRow(const RangeVector &selectionRaw) const
{
    // The selection is in the orientation shown, where the rows of a transposed table are data
    // columns. Bounds and hidden lists must be swapped together; the grouping flag stays, since it
    // refers to shown rows.
    if (transposed)
        return collectRangeCells(selectionRaw, colCount, rowCount, hiddenCols, hiddenRows, true);
    return collectRangeCells(selectionRaw, rowCount, colCount, hiddenRows, hiddenCols, true);
}

std::vector<RangeVector> TableData::getCellListsByCol(const RangeVector &selectionRaw) const
{
    if (transposed)
        return collectRangeCells(selectionRaw, colCount, rowCount, hiddenCols, hiddenRows, false);
    return collectRangeCells(selectionRaw, rowCount, colCount, hiddenRows, hiddenCols, false);
}

// Only the start corner is translated; the end indexes and values are carried over from the given
// range.
Range TableData::getVisibleRange(const Range &range, bool nearest) const
{
    Range result = range;
    result.startRow = getVisibleRowIndex(range.startRow, nearest);
    result.startCol = getVisibleColIndex(range.startCol, nearest);
    result.indexType = 1;
    return result;
}

// With ignoreTransposition the index is taken as a data row, and hiddenRows is searched whatever
// the orientation.
bool TableData::isRowHidden(int rawRow, bool ignoreTransposition) const
{
    const std::vector<int> &list = transposed && !ignoreTransposition ? hiddenCols : hiddenRows;
    return std::find(list.begin(), list.end(), rawRow) != list.end();
}

bool TableData::isColHidden(int rawCol, bool ignoreTransposition) const
{
    const std::vector<int> &list = transposed && !ignoreTransposition ? hiddenRows : hiddenCols;
    return std::find(list.begin(), list.end(), rawCol) != list.end();
}

namespace {

// Every index below count that hidden, an ascending list, does not hold.
void fillVisible(std::vector<int> &out, int count, const std::vector<int> &hidden)
{
    out.clear();
    // hidden may hold more entries than count, for example indexes past the end. Without the lower
    // bound of 0, a negative difference would turn into a huge size.
    out.reserve(std::size_t(std::max(0, count - int(hidden.size()))));
    auto next = hidden.begin();
    for (int i = 0; i < count; ++i) {
        // Both sequences are walked once, side by side: count 5 with hidden 1 and 3 gives 0, 2, 4.
        // A matched entry is passed on the next turn, and so are any duplicates of it.
        while (next != hidden.end() && *next < i)
            ++next;
        if (next != hidden.end() && *next == i)
            continue;
        out.push_back(i);
    }
}

} // namespace

void TableData::getVisibleRawIndexes(std::vector<int> &rows, std::vector<int> &cols) const
{
    fillVisible(rows, getDataRowCount(), transposed ? hiddenCols : hiddenRows);
    getVisibleRawCols(cols);
}

void TableData::getVisibleRawCols(std::vector<int> &cols) const
{
    fillVisible(cols, getDataColCount(), transposed ? hiddenRows : hiddenCols);
}

namespace {

// How many rows a block walks between two looks at whether its caller still wants the walk.
constexpr std::size_t abandonCheckRows = 16384;

// storageRowSlots over n rows, the row at i being rowAt(i), in slots of the type Slots.
template<typename Slots, typename RowAt>
Slots slotsOfRows(const AbstractDataContainer *container, std::size_t n, RowAt rowAt,
                  const std::function<bool()> &abandoned)
{
    // Shared by all blocks: once one block learns that the walk is abandoned, the others stop at
    // their next look without asking again. abandoned may be called from several threads at once,
    // and each block asks at its first row.
    std::atomic_bool stopped { false };
    const auto stopsAt = [&](std::size_t i, std::size_t from) {
        if (!abandoned || (i - from) % abandonCheckRows != 0)
            return false;
        if (!stopped.load(std::memory_order_relaxed) && abandoned())
            stopped.store(true, std::memory_order_relaxed);
        return stopped.load(std::memory_order_relaxed);
    };
    // Blocks look their rows up side by side; each tells whether its own rows ascend, whether
    // one had no storage row, and its first, last and largest storage rows.
    struct Span
    {
        bool ordered = true;
        bool unknown = false;
        int first = -1;
        int last = -1;
        int largest = -1;
    };
    const int blocks = ThreadPool::blockCount(n, 65536);
    const auto blockRange = [&](int block) {
        // Consecutive blocks meet without gap or overlap, because one block's end is the next
        // one's start: 10 rows in 3 blocks give 0-3, 3-6 and 6-10.
        return std::pair(n * std::size_t(block) / std::size_t(blocks),
                         n * (std::size_t(block) + 1) / std::size_t(blocks));
    };
    std::vector<Span> spans(static_cast<std::size_t>(blocks));
    // A reader holds Stream Edit's read lock once, where each row's lookup would take it, and
    // looks the storage rows of the storages that keep rows as the in-memory one does up
    // without a call each.
    const auto storageRowOf = [container](const CellSpanReader &reader, int row) {
        return reader.storageRowCount() >= 0 ? reader.storageRow(row) : container->rawRowIndex(row);
    };
    ThreadPool::runBlocks(blocks, [&](int block) {
        const CellSpanReader reader(container);
        Span &span = spans[std::size_t(block)];
        const auto [from, to] = blockRange(block);
        for (std::size_t i = from; i < to; ++i) {
            if (stopsAt(i, from))
                return;
            const int storeRow = storageRowOf(reader, rowAt(i));
            if (storeRow < 0) {
                span.unknown = true;
                return;
            }
            if (i == from)
                span.first = storeRow;
            span.ordered = span.ordered && (i == from || storeRow > span.last);
            span.last = storeRow;
            span.largest = std::max(span.largest, storeRow);
        }
    });
    // Must come before the spans are read, since a block that stopped early leaves its span half
    // filled.
    if (stopped.load())
        return {};
    bool ordered = true;
    int largest = -1;
    for (std::size_t block = 0; block < spans.size(); ++block) {
        const Span &span = spans[block];
        if (span.unknown)
            return {};
        // Ascending inside each block is not enough; each block must also start above the last
        // storage row of the one before.
        ordered = ordered && span.ordered && (block == 0 || span.first > spans[block - 1].last);
        largest = std::max(largest, span.largest);
    }
    // A sparse mapping (many rows inserted after many removed) would cost more than it saves.
    if (ordered || qint64(largest) >= 4 * qint64(n) + 1024)
        return {};
    Slots atStoreRow;
    if constexpr (std::is_same_v<Slots, std::vector<int>>) {
        // It zeroes what it grows anyway: the one pass marks the slots empty instead.
        atStoreRow.assign(std::size_t(largest) + 1, -1);
    } else {
        // Each slot must be set to -1 before the next pass, because 0 is a valid list position and
        // would count as filled.
        atStoreRow.resize(std::size_t(largest) + 1);
        const int fillBlocks = ThreadPool::blockCount(atStoreRow.size(), 262144);
        ThreadPool::runBlocks(fillBlocks, [&](int block) {
            const std::size_t size = atStoreRow.size();
            std::fill(
                atStoreRow.begin()
                    + std::ptrdiff_t(size * std::size_t(block) / std::size_t(fillBlocks)),
                atStoreRow.begin()
                    + std::ptrdiff_t(size * (std::size_t(block) + 1) / std::size_t(fillBlocks)),
                -1);
        });
    }
    // Looks each row up a second time instead of keeping the first results. The table was sized by
    // the first pass, so the row mapping must not change between the two passes.
    ThreadPool::runBlocks(blocks, [&](int block) {
        const CellSpanReader reader(container);
        const auto [from, to] = blockRange(block);
        for (std::size_t i = from; i < to; ++i) {
            if (stopsAt(i, from))
                return;
            // Two listed rows may share a storage row and be written by different blocks at once;
            // the atomic store keeps that well defined. Whichever value remains, the count below
            // notices the collision.
            std::atomic_ref<int>(atStoreRow[std::size_t(storageRowOf(reader, rowAt(i)))])
                .store(int(i), std::memory_order_relaxed);
        }
    });
    if (stopped.load())
        return {};
    // Two rows stored at one storage row leave fewer slots filled than rows listed.
    const std::size_t slots = atStoreRow.size();
    const int slotBlocks = ThreadPool::blockCount(slots, 262144);
    std::atomic<std::size_t> filled { 0 };
    ThreadPool::runBlocks(slotBlocks, [&](int block) {
        filled.fetch_add(std::size_t(std::count_if(
            atStoreRow.begin()
                + std::ptrdiff_t(slots * std::size_t(block) / std::size_t(slotBlocks)),
            atStoreRow.begin()
                + std::ptrdiff_t(slots * (std::size_t(block) + 1) / std::size_t(slotBlocks)),
            [](int at) { return at >= 0; })));
    });
    // Storage rows 4, 4 and 2 fill two slots for three rows; using such a table would lose a row,
    // so it is dropped.
    if (filled.load() != n)
        return {};
    return atStoreRow;
}

} // namespace

// The result is indexed by storage row and holds the position in rows, not the row itself, with -1
// for storage rows not listed. Empty means that no reordering is offered: already ascending, too
// few rows, an unknown or shared storage row, a sparse mapping, a transposed table or an abandoned
// walk. The caller cannot tell these apart.
std::vector<int> TableData::storageRowSlots(const std::vector<int> &rows,
                                            const std::function<bool()> &abandoned) const
{
    if (transposed || !container || rows.size() < 2)
        return {};
    return slotsOfRows<std::vector<int>>(
        container, rows.size(), [&rows](std::size_t i) { return rows[i]; }, abandoned);
}

// The same for a run of count rows from first. Slots hold offsets into the run, so the row is
// first plus the slot's value.
std::vector<int> TableData::storageRowSlots(int first, int count,
                                            const std::function<bool()> &abandoned) const
{
    if (transposed || !container || count < 2)
        return {};
    return slotsOfRows<std::vector<int>>(
        container, std::size_t(count), [first](std::size_t i) { return first + int(i); },
        abandoned);
}

TableData::PooledRowSlots
TableData::pooledStorageRowSlots(int first, int count, const std::function<bool()> &abandoned) const
{
    if (transposed || !container || count < 2)
        return {};
    return slotsOfRows<PooledRowSlots>(
        container, std::size_t(count), [first](std::size_t i) { return first + int(i); },
        abandoned);
}

// Lists the rows in ascending storage order. If rows 5, 6, 7 are stored at 2, 0, 1, the slots are
// 1, 2, 0 and the visits are (1, 6, 0), (2, 7, 1), (0, 5, 2): list position, row, storage row. An
// empty result has the same meanings as in storageRowSlots.
std::vector<TableData::RowVisit> TableData::storageRowOrder(const std::vector<int> &rows) const
{
    const std::vector<int> atStoreRow = storageRowSlots(rows);
    if (atStoreRow.empty())
        return {};
    const std::size_t n = rows.size();
    // Each block of storage rows counts its visits first, so that all blocks fill their own
    // part of the list at once.
    const std::size_t slots = atStoreRow.size();
    const int slotBlocks = ThreadPool::blockCount(slots, 65536);
    std::vector<std::size_t> counts(static_cast<std::size_t>(slotBlocks) + 1, 0);
    const auto slotRange = [&](int block) {
        return std::pair(slots * std::size_t(block) / std::size_t(slotBlocks),
                         slots * (std::size_t(block) + 1) / std::size_t(slotBlocks));
    };
    ThreadPool::runBlocks(slotBlocks, [&](int block) {
        const auto [from, to] = slotRange(block);
        // Stored one place further on, so that after the running sum counts[block] is where that
        // block starts: blocks with 2 and 3 visits give 0, 2, 3 and then 0, 2, 5.
        counts[std::size_t(block) + 1] = std::size_t(
            std::count_if(atStoreRow.begin() + std::ptrdiff_t(from),
                          atStoreRow.begin() + std::ptrdiff_t(to), [](int at) { return at >= 0; }));
    });
    for (std::size_t k = 1; k < counts.size(); ++k)
        counts[k] += counts[k - 1];
    // Exactly n entries fit, because storageRowSlots returns a table only when every listed row
    // has a slot of its own.
    std::vector<RowVisit> visits(n);
    ThreadPool::runBlocks(slotBlocks, [&](int block) {
        const auto [from, to] = slotRange(block);
        // Both passes use the same slotRange, so each block fills just the part it counted and
        // needs no locking.
        std::size_t next = counts[std::size_t(block)];
        for (std::size_t storeRow = from; storeRow < to; ++storeRow) {
            const int at = atStoreRow[storeRow];
            if (at >= 0)
                visits[next++] = { at, rows[std::size_t(at)], int(storeRow) };
        }
    });
    return visits;
}
