/*
 * Translates between the visible indexes of the displayed table and the raw indexes of the data,
 * and reads, writes and searches cells on top of that. The hidden lists, the counts and the
 * storage keep the stored orientation, so on a transposed table the index methods hand over to
 * their twin with the flag set, and the cell methods swap row and column. A visible position is
 * mapped past the hidden lines and checked against limits before it reaches the storage. A write
 * may grow the counts, and takes the growth back if the storage refuses it.
 */
#include "table/document/tabledata.h"

#include "table/storage/abstractdatacontainer.h"

#include <QTextCodec>

#include <algorithm>

namespace {

// The raw index of visible index v around the strictly increasing hidden list h: the visible
// indexes before h[k] number h[k] - k.
int rawIndexOf(int v, const std::vector<int> &h)
{
    if (v < 0)
        return -1;
    // Passed through as it is: adding the hidden count would overflow.
    if (v == INT_MAX)
        return v;
    // Bisects for the first k with v < h[k] - k; exactly k hidden lines then lie below the answer.
    // With h = {2, 3, 7} the differences are 2, 2, 5, so v = 2 ends at k = 2 and gives raw 4.
    int lo = 0;
    int hi = int(h.size()) - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const bool beforeMid = v < h[std::size_t(mid)] - mid;
        const bool afterPrevious = mid == 0 || v >= h[std::size_t(mid) - 1] - (mid - 1);
        if (beforeMid && afterPrevious)
            return v + mid;
        if (beforeMid)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    // All hidden lines lie below: v = 5 in the same list gives 8. The table's count is not applied
    // here, so the result can lie past the end.
    return v + int(h.size());
}

// A hidden r gives -1, or with nearest the closest visible line before it. A negative r gives -1
// even with nearest.
int visibleIndexOf(int r, bool nearest, const std::vector<int> &h, int count)
{
    if (r < 0)
        return -1;
    const auto it = std::lower_bound(h.begin(), h.end(), r);
    const int n = int(it - h.begin());
    if (it == h.end()) {
        if (!nearest)
            return r - n;
        // Clamped to the last visible line: 10 lines with 3 hidden leave 0 to 6, so r = 12 gives
        // 6, not 9.
        return std::max(0, std::min(r - n, count - int(h.size()) - 1));
    }
    if (*it == r) {
        if (!nearest)
            return -1;
        // Walks down the run of adjacent hidden lines to its first entry h[i]. The line before
        // that is visible and has i hidden ones below it: with {2, 3, 7}, r = 7 gives raw 6, which
        // is visible 4.
        for (int i = n; i >= 1; --i) {
            if (h[std::size_t(i) - 1] < h[std::size_t(i)] - 1)
                return h[std::size_t(i)] - i - 1;
        }
        return std::max(h.front() - 1, 0);
    }
    return r - n;
}

} // namespace

int TableData::getRawRowIndex(int visibleRow, bool ignoreTransposition) const
{
    if (transposed && !ignoreTransposition)
        return getRawColIndex(visibleRow, true);
    return rawIndexOf(visibleRow, hiddenRows);
}

int TableData::getRawColIndex(int visibleCol, bool ignoreTransposition) const
{
    if (transposed && !ignoreTransposition)
        return getRawRowIndex(visibleCol, true);
    return rawIndexOf(visibleCol, hiddenCols);
}

int TableData::getVisibleRowIndex(int rawRow, bool nearest, bool ignoreTransposition) const
{
    if (transposed && !ignoreTransposition)
        return getVisibleColIndex(rawRow, nearest, true);
    return visibleIndexOf(rawRow, nearest, hiddenRows, rowCount);
}

int TableData::getVisibleColIndex(int rawCol, bool nearest, bool ignoreTransposition) const
{
    if (transposed && !ignoreTransposition)
        return getVisibleRowIndex(rawCol, nearest, true);
    return visibleIndexOf(rawCol, nearest, hiddenCols, colCount);
}

void TableData::getHiddenRows(std::vector<int> &out, bool ignoreTransposition) const
{
    out = transposed && !ignoreTransposition ? hiddenCols : hiddenRows;
}

void TableData::getHiddenCols(std::vector<int> &out, bool ignoreTransposition) const
{
    out = transposed && !ignoreTransposition ? hiddenRows : hiddenCols;
}

QVariant TableData::getCellData(int row, int col) const
{
    // The raw pair is still in displayed orientation; the callee swaps it.
    return getRawCellData(getRawRowIndex(row, false), getRawColIndex(col, false));
}

QVariant TableData::getRawCellData(int rawRow, int rawCol) const
{
    if (!container)
        return QVariant();
    const int dataRow = transposed ? rawCol : rawRow;
    const int dataCol = transposed ? rawRow : rawCol;
    // Outside the table the variant holds a null string; without a storage it is invalid.
    if (dataRow < 0 || dataRow >= rowCount || dataCol < 0 || dataCol >= colCount)
        return QVariant(QString());
    return QVariant(decodeBytes(container->cellBytes(dataRow, dataCol, false)));
}

CharVec TableData::getRawCellBytes(int rawRow, int rawCol, bool fileOrder) const
{
    if (!container)
        return {};
    const int dataRow = transposed ? rawCol : rawRow;
    const int dataCol = transposed ? rawRow : rawCol;
    if (dataRow < 0 || dataRow >= rowCount || dataCol < 0 || dataCol >= colCount)
        return {};
    return container->cellBytes(dataRow, dataCol, fileOrder);
}

bool TableData::setCellData(int row, int col, const QString &text)
{
    // Mapped straight to the stored orientation, hence the flag set in the write below.
    const int dataRow = getRawRowIndex(transposed ? col : row, true);
    const int dataCol = getRawColIndex(transposed ? row : col, true);
    return setRawCellData(dataRow, dataCol, text, true);
}

bool TableData::setRawCellData(int row, int col, const QString &text, bool ignoreTransposition)
{
    StatusBarStatsInvalidationGuard guard(this);
    encodingError.clear();
    if (transposed && !ignoreTransposition)
        std::swap(row, col);
    // A write during a load would go to a storage the load thread fills, and be lost.
    if (!container || loadRunning || row < 0 || col < 0 || row >= maxTableIndex
        || col >= maxTableIndex)
        return false;
    // Writing an empty cell never grows the table.
    if (text.isEmpty() && (row >= rowCount || col >= colCount))
        return false;

    // Encoded before anything changes: a character the encoding cannot hold would be saved as
    // the codec's substitute ("?"), and the text lost without a word.
    qsizetype invalid = 0;
    CharVec bytes = encodeText(text, invalid);
    if (invalid > 0) {
        encodingError = unrepresentableTextError(row, col, encoding, false);
        return false;
    }

    const int oldRows = rowCount;
    const int oldCols = colCount;
    rowCount = qMax(rowCount, row + 1);
    colCount = qMax(colCount, col + 1);
    const bool grew = rowCount != oldRows || colCount != oldCols;
    if (grew)
        emitTableSize();

    // False also means that nothing changed; only a filled encodingError tells of text that could
    // not be encoded.
    if (container->cellBytes(row, col, false) == bytes)
        return false;
    if (container->setCellBytes(row, col, std::move(bytes)))
        return true;
    // The storage refused the write and changed nothing: the counts must not claim the growth.
    if (grew) {
        rowCount = oldRows;
        colCount = oldCols;
        // The larger size was already announced, so the old one is announced again.
        emitTableSize();
    }
    return false;
}

// Overwrites existing rows only and never grows the table.
bool TableData::setRawRowsBytes(int firstRow, std::vector<std::vector<CharVec>> rows)
{
    auto *storage = dynamic_cast<EditableDataContainer *>(container);
    if (!storage || loadRunning || transposed || firstRow < 0
        || qint64(firstRow) + qint64(rows.size()) > qint64(rowCount))
        return false;
    // All rows are checked before the first is stored, so a refusal leaves no half-written block.
    for (const std::vector<CharVec> &row : rows) {
        if (row.size() > std::size_t(colCount))
            return false;
    }
    StatusBarStatsInvalidationGuard guard(this);
    encodingError.clear();
    for (std::size_t i = 0; i < rows.size(); ++i)
        storage->setRowData(firstRow + int(i), std::move(rows[i]));
    return true;
}

bool TableData::hasCellData(int row, int col) const
{
    if (!container)
        return false;
    int dataRow = getRawRowIndex(row, false);
    int dataCol = getRawColIndex(col, false);
    if (transposed)
        std::swap(dataRow, dataCol);
    // Bounded by the document's counts, which stay 0 while a load owns the storage.
    if (dataRow < 0 || dataRow >= rowCount || dataCol < 0 || dataCol >= colCount)
        return false;
    return container->isCellNonEmpty(dataRow, dataCol);
}

// Directions 0 and 1 step up and down the rows, 2 back and other values forward along the columns.
// Positions are visible indexes.
Range TableData::getNextCellWithData(const Range &start, int direction, int spanFirst,
                                     int spanLast) const
{
    Range result = start;
    result.indexType = 1;
    const bool alongRows = direction == 0 || direction == 1;
    const int step = (direction == 0 || direction == 2) ? -1 : 1;
    const int last = (alongRows ? getVisibleRowCount() : getVisibleColCount()) - 1;
    if (start.startRow < 0 || start.startCol < 0)
        return result;
    const int cur = alongRows ? start.startRow : start.startCol;

    // A line counts as filled only if each cell of the span has data.
    const auto filled = [&](int k) {
        if (!container || k < 0 || k > last)
            return false;
        for (int other = spanFirst; other <= spanLast; ++other) {
            const bool has = alongRows ? hasCellData(k, other) : hasCellData(other, k);
            if (!has)
                return false;
        }
        return true;
    };
    const auto place = [&](int k) {
        if (alongRows) {
            result.startRow = k;
            result.endRow = k;
        } else {
            result.startCol = k;
            result.endCol = k;
        }
        return result;
    };

    if (step < 0 && cur > last) {
        for (int k = last; k >= 0; --k) {
            if (filled(k))
                return place(k);
        }
        return place(0);
    }
    if ((step > 0 && cur >= last) || (step < 0 && cur <= 0))
        return result;

    const bool here = filled(cur);
    const bool next = filled(cur + step);
    if (!here && next)
        return place(cur + step);

    // The current line and its neighbour are already tested, so the walk begins two steps away.
    // With rows 2 to 4 filled and last = 9, going down from 2 stops at 4, and from 4 runs on to 9.
    const int edge = step < 0 ? 0 : last;
    int k = cur + 2 * step;
    if (here && next) {
        // Stop on the last filled line of the run.
        while (k >= 0 && k <= last && filled(k))
            k += step;
        if (k < 0 || k > last)
            return place(edge);
        return place(k - step);
    }
    // From an empty line, or out of the end of a run: on to the next filled line.
    while (k >= 0 && k <= last && !filled(k))
        k += step;
    // With no filled line ahead the edge is the target, though it is empty.
    if (k < 0 || k > last)
        return place(edge);
    return place(k);
}
