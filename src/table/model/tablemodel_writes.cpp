/*
 * Writes lists of stored values into cells and reads cells back into ranges. setModelData checks
 * that the ranges have a shape the worker can take, grows the display to hold them and hands the
 * list to the worker; otherwise the list runs through writeModelData, writeRangeData and writeCell
 * on the calling thread. populateModelRange goes the other way and captures cells in the range.
 * When writing, a valueSet of 1 picks the previous values and any other number the current ones.
 * An indexType of 1 counts visible rows and columns, 0 raw ones, and 2 goes through
 * getVisibleRange first.
 */
#include "table/model/tablemodel.h"

#include "table/document/statusbarstatsstate.h"
#include "table/model/rangetextsource.h"
#include "table/model/tablemodelworker.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>

namespace {

bool containsIndex(const std::vector<int> &list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The end (exclusive) of a fill or a read: an open end runs to the limit.
std::int64_t clippedEnd(int end, int limit)
{
    if (end == INT_MAX)
        return limit;
    // The stored end is inclusive, so one is added, in 64 bits, before the limit applies: end 4
    // with limit 10 gives 5, end 20 gives 10.
    return std::min<std::int64_t>(std::int64_t(end) + 1, limit);
}

// Whether the stored values of the chosen set have exactly the shape of rect.
bool valuesFitRect(const Range &range, bool alternate, const QRect &rect)
{
    if (rect.isNull())
        return false;
    switch (range.type) {
    case RangeType::Row:
        return (alternate ? range.previousValues : range.values).size()
            == std::size_t(rect.width());
    case RangeType::Column:
        return (alternate ? range.previousValues : range.values).size()
            == std::size_t(rect.height());
    case RangeType::Block: {
        const auto &grid = alternate ? range.previousBlockValues : range.blockValues;
        if (grid.size() != std::size_t(rect.height()))
            return false;
        // Each line is checked on its own, because a grid may be jagged: for a rect 3 wide and 2
        // high, lines of 3 and 2 values are refused.
        return std::all_of(grid.begin(), grid.end(), [&](const std::vector<QVariant> &line) {
            return line.size() == std::size_t(rect.width());
        });
    }
    default:
        return false;
    }
}

// valuesFitRect for a list a source holds.
bool heldFitsRect(const Range &range, const RangeTextSource::Shape &shape, const QRect &rect)
{
    if (rect.isNull())
        return false;
    switch (range.type) {
    case RangeType::Row:
        return !shape.grid && shape.cells == std::size_t(rect.width());
    case RangeType::Column:
        return !shape.grid && shape.cells == std::size_t(rect.height());
    case RangeType::Block:
        // Empty lineLengths means that the lines share uniformLength; otherwise each listed length
        // must equal the width.
        return shape.grid && shape.lineCount == std::size_t(rect.height())
            && (shape.lineLengths.empty()
                    ? shape.uniformLength == std::size_t(rect.width())
                    : std::all_of(
                        shape.lineLengths.begin(), shape.lineLengths.end(),
                        [&](std::size_t length) { return length == std::size_t(rect.width()); }));
    default:
        return false;
    }
}

bool hasStoredValues(const Range &range, bool alternate)
{
    if (range.type == RangeType::Block)
        return !(alternate ? range.previousBlockValues : range.blockValues).empty();
    return !(alternate ? range.previousValues : range.values).empty();
}

} // namespace

bool TableModel::isExcludedFromWrite(const Range &range, int row, int col)
{
    // A Row range can leave out columns and a Column range rows; for the other types both lists
    // are ignored.
    return (range.type == RangeType::Row && containsIndex(range.excludedCols, col))
        || (range.type == RangeType::Column && containsIndex(range.excludedRows, row));
}

// Finds the furthest row and column of a list made up of single visible cells. The first range of
// another kind, or with a negative position, ends the walk with a default extent, so cellsOnly is
// set only once the whole list has passed.
TableModel::CellWriteExtent TableModel::cellWriteExtentOf(const RangeVector &ranges)
{
    CellWriteExtent extent;
    for (const Range &range : ranges) {
        if (range.type != RangeType::Cell || range.indexType != 1 || range.startRow < 0
            || range.startCol < 0)
            return CellWriteExtent();
        extent.largestRow = std::max(extent.largestRow, range.startRow);
        extent.largestCol = std::max(extent.largestCol, range.startCol);
    }
    extent.cellsOnly = true;
    return extent;
}

// Returns false only when the worker's job did not complete or was canceled; a list written on the
// calling thread gives true. When cells is given with cellsOnly set it must describe this same
// list, since it replaces the scan of the ranges, and a smaller extent would leave the display too
// small for the worker.
bool TableModel::setModelData(const RangeVector &ranges, int valueSet, bool async,
                              const RangeTextSource *source, const CellWriteExtent *cells)
{
    StatusBarStatsInvalidationGuard guard(&tableData);
    const Range noSkipCell(-1, -1, 1);
    const bool alternate = valueSet == 1;
    // Where the worker cannot take the ranges, they are written here with their texts.
    // Without a source the ranges are written as they are: a conditional expression would copy
    // them, millions of values on a large undo.
    const auto writeHere = [&] {
        if (source)
            writeModelData(source->withTexts(ranges, alternate), valueSet, noSkipCell, false);
        else
            writeModelData(ranges, valueSet, noSkipCell, false);
    };
    if (!async) {
        if (!progressDialog) {
            writeHere();
            return true;
        }
        drainWorker();
    }

    const int displayedRows = rowCount();
    const int displayedCols = columnCount();
    qint64 neededRows = displayedRows;
    qint64 neededCols = displayedCols;
    qint64 largestCellRow = -1;
    qint64 largestCellCol = -1;
    const bool checked = cells && cells->cellsOnly;
    if (checked) {
        largestCellRow = cells->largestRow;
        largestCellCol = cells->largestCol;
    }
    // One range that does not suit sends the whole list to writeHere, before anything has grown or
    // been written, so no list is split between the two ways.
    for (std::size_t at = 0; !checked && at < ranges.size(); ++at) {
        const Range &range = ranges[at];
        const RangeTextSource::Shape shape
            = source ? source->shapeOf(at, alternate) : RangeTextSource::Shape();
        const auto fits = [&](const QRect &rect) {
            // Values held by the source are judged by its shape record, as the range's own lists
            // may be empty then.
            return shape.held ? heldFitsRect(range, shape, rect)
                              : valuesFitRect(range, alternate, rect);
        };
        bool suits = range.type != RangeType::None && range.indexType == 1;
        if (suits && range.type == RangeType::Cell) {
            suits = range.startRow >= 0 && range.startCol >= 0;
            largestCellRow = std::max<qint64>(largestCellRow, range.startRow);
            largestCellCol = std::max<qint64>(largestCellCol, range.startCol);
        } else if (suits) {
            const int lastRow = range.lastRowIndex();
            const int lastCol = range.lastColIndex();
            const bool finite = lastRow != INT_MAX && lastCol != INT_MAX;
            if (!shape.held && !hasStoredValues(range, alternate)) {
                suits = finite;
            } else if (finite && (lastRow >= displayedRows || lastCol >= displayedCols)) {
                // QRect takes inclusive corners with the column as x: rows 8 to 11 and columns 1
                // to 3 give height 4 and width 3. With 10 rows displayed, neededRows becomes 12. A
                // negative start gives a null rect, which never fits.
                const QRect extent = range.startRow < 0 || range.startCol < 0
                    ? QRect()
                    : QRect(QPoint(range.startCol, range.startRow), QPoint(lastCol, lastRow));
                suits = fits(extent);
                if (suits) {
                    neededRows = std::max<qint64>(neededRows, qint64(lastRow) + 1);
                    neededCols = std::max<qint64>(neededCols, qint64(lastCol) + 1);
                }
            } else {
                suits = fits(getRangeRect(range));
            }
        }
        if (!suits) {
            writeHere();
            return true;
        }
    }

    // Growth first: the worker writes only cells the display already holds. A table that cannot
    // grow is written here instead, where each write grows the document itself.
    bool grown = true;
    // Each insert stands before the && grown, so it is still tried after an earlier one has
    // failed. With 10 visible rows and a cell in row 12, three rows are inserted at 10.
    if (largestCellRow >= getVisibleRowCount())
        grown = insertRows(getVisibleRowCount(), int(largestCellRow - getVisibleRowCount() + 1))
            && grown;
    if (largestCellCol >= getVisibleColCount())
        grown = insertColumns(getVisibleColCount(), int(largestCellCol - getVisibleColCount() + 1))
            && grown;
    if (neededRows > rowCount())
        grown = insertRows(rowCount(), int(neededRows - rowCount())) && grown;
    if (neededCols > columnCount())
        grown = insertColumns(columnCount(), int(neededCols - columnCount())) && grown;
    // The sizes are compared again as well as the results, because a worker writing to a display
    // that is still too small would drop cells.
    if (!grown || largestCellRow >= rowCount() || largestCellCol >= columnCount()
        || neededRows > rowCount() || neededCols > columnCount()) {
        writeHere();
        return true;
    }

    jobCompleted = false;
    incompleteChange = false;
    if (async) {
        runWorkerJob(&TableModel::endPopulateModelRangesLoopSignal,
                     [&] { Q_EMIT populateModelRangesSignal(&ranges, alternate, this, source); });
    } else {
        runOnTemporaryWorker(
            [&](TableModelWorker &temporary) {
                connect(&temporary, &TableModelWorker::populateModelRangesFinishedSignal, this,
                        [this](bool completed) { jobCompleted = completed; });
                temporary.populateModelRanges(&ranges, alternate, this, source);
            },
            true);
    }
    if (!jobCompleted || isCellOperationCanceled()) {
        incompleteChange = true;
        return false;
    }
    return true;
}

// Writes the ranges in list order, so where two cover the same cell the later one wins. skipCell
// is a single cell to leave alone; -1 in either of its coordinates turns the skip off.
void TableModel::writeModelData(const RangeVector &ranges, int valueSet, const Range &skipCell,
                                bool throughModel)
{
    StatusBarStatsInvalidationGuard guard(&tableData);
    const bool skipInForce = skipCell.startRow != -1 && skipCell.startCol != -1;
    for (const Range &range : ranges) {
        if (skipInForce && range == skipCell)
            continue;
        writeRangeData(range, valueSet, skipCell, throughModel);
    }
}

// Stored values come first, then the fill value covers the rest of the range up to the display's
// edge. The range is taken by value because an indexType of 2 replaces it with its visible
// counterpart; whatever is then neither raw nor visible is ignored.
void TableModel::writeRangeData(Range range, int valueSet, const Range &skipCell, bool throughModel)
{
    StatusBarStatsInvalidationGuard guard(&tableData);
    const bool skipInForce = skipCell.startRow != -1 && skipCell.startCol != -1;
    const bool alternate = valueSet == 1;
    if (range.indexType == 2)
        range = getVisibleRange(range);
    if (range.indexType != 0 && range.indexType != 1)
        return;
    const QVariant &fill = alternate ? range.previousValue : range.value;

    // Only the display grows here: the document grows by the cells that get text, as it
    // does for a write inside the display. Growing the document with the display would make
    // an empty write past the data add lines or not by how far the display reaches, so a
    // redo would not repeat its first run.
    const auto displayOnly = [this](const std::function<void()> &grow) {
        // The former value is put back rather than false, so a call made while sizeOnlyResize is
        // already set leaves it set.
        const bool previous = sizeOnlyResize;
        sizeOnlyResize = true;
        grow();
        sizeOnlyResize = previous;
    };
    const auto growRowsTo = [this, &displayOnly](qint64 rows) {
        if (rows > displayRowCount)
            displayOnly([&] {
                insertRows(displayRowCount, int(std::min<qint64>(rows - displayRowCount, INT_MAX)));
            });
    };
    const auto growColsTo = [this, &displayOnly](qint64 cols) {
        if (cols > displayColCount)
            displayOnly([&] {
                insertColumns(displayColCount,
                              int(std::min<qint64>(cols - displayColCount, INT_MAX)));
            });
    };

    switch (range.type) {
    case RangeType::Cell:
        if (skipInForce && range == skipCell)
            return;
        growRowsTo(qint64(range.startRow) + 1);
        growColsTo(qint64(range.startCol) + 1);
        writeCell(range, range.startRow, range.startCol, fill, skipCell, skipInForce, throughModel);
        return;
    case RangeType::Row:
    case RangeType::Column: {
        const bool isRow = range.type == RangeType::Row;
        const std::vector<QVariant> &list = alternate ? range.previousValues : range.values;
        const qint64 n = qint64(list.size());
        // line is the fixed coordinate and start the first one along the list, so one body serves
        // both types: for a Row range line is a row and start a column.
        const int line = isRow ? range.startRow : range.startCol;
        const int start = isRow ? range.startCol : range.startRow;
        if (isRow)
            growRowsTo(qint64(line) + 1);
        else
            growColsTo(qint64(line) + 1);
        if (n > 0) {
            if (isRow)
                growColsTo(qint64(start) + n);
            else
                growRowsTo(qint64(start) + n);
        }
        const auto write = [&](qint64 along, const QVariant &value) {
            const int row = isRow ? line : int(along);
            const int col = isRow ? int(along) : line;
            // An excluded position still uses up its list entry, so the values after it keep their
            // places.
            if (!isExcludedFromWrite(range, row, col))
                writeCell(range, row, col, value, skipCell, skipInForce, throughModel);
        };
        for (qint64 i = 0; i < n; ++i)
            write(qint64(start) + i, list[std::size_t(i)]);
        // The limit is read after the growth above. With start 2, three values, endCol 7 and ten
        // columns, the values go to columns 2 to 4 and the fill to 5 to 7; an open end would fill
        // up to column 9.
        const std::int64_t end
            = clippedEnd(isRow ? range.endCol : range.endRow, isRow ? columnCount() : rowCount());
        for (qint64 along = std::max<qint64>(qint64(start) + n, 0); along < end; ++along)
            write(along, fill);
        return;
    }
    case RangeType::Block: {
        const auto &grid = alternate ? range.previousBlockValues : range.blockValues;
        const qint64 r = qint64(grid.size());
        qint64 c = 0;
        for (const std::vector<QVariant> &values : grid)
            c = std::max<qint64>(c, qint64(values.size()));
        if (r > 0)
            growRowsTo(qint64(range.startRow) + r);
        if (c > 0)
            growColsTo(qint64(range.startCol) + c);
        for (qint64 i = 0; i < r; ++i) {
            const std::vector<QVariant> &values = grid[std::size_t(i)];
            for (std::size_t j = 0; j < values.size(); ++j)
                writeCell(range, int(range.startRow + i), int(range.startCol + qint64(j)),
                          values[j], skipCell, skipInForce, throughModel);
        }
        const std::int64_t rowEnd = clippedEnd(range.endRow, rowCount());
        const std::int64_t colEnd = clippedEnd(range.endCol, columnCount());
        // This pass fills what the stored lines left free. In a block over columns 3 to 6, a line
        // of two values covers 3 and 4, so the fill starts at 5; a row past the last stored line
        // has reached 0 and is filled from startCol.
        for (qint64 row = std::max(range.startRow, 0); row < rowEnd; ++row) {
            const qint64 i = row - range.startRow;
            const qint64 reached = i < r ? qint64(grid[std::size_t(i)].size()) : 0;
            for (qint64 col = std::max<qint64>(qint64(range.startCol) + reached, 0); col < colEnd;
                 ++col)
                writeCell(range, int(row), int(col), fill, skipCell, skipInForce, throughModel);
        }
        return;
    }
    case RangeType::None:
        return;
    }
}

void TableModel::writeCell(const Range &range, int row, int col, const QVariant &value,
                           const Range &skipCell, bool skipInForce, bool throughModel)
{
    // All the write paths of a range end here, so the skip cell is honoured for list values and
    // fill alike. Its row and column are compared as given, without converting between raw and
    // visible positions.
    if (skipInForce && row == skipCell.startRow && col == skipCell.startCol)
        return;
    const bool visible = range.indexType == 1;
    if (throughModel) {
        // The raw branch uses createIndex, which does not check the position against the model's
        // size, so raw positions beyond the visible rows can pass; negative ones are dropped.
        if (visible)
            setData(index(row, col), value, Qt::EditRole);
        else if (row >= 0 && col >= 0)
            setRawData(createIndex(row, col), value);
        return;
    }
    if (visible)
        tableData.setCellData(row, col, value.toString());
    else
        tableData.setRawCellData(row, col, value.toString());
}

bool TableModel::setRawData(const QModelIndex &index, const QVariant &value)
{
    if (previewMode)
        return false;
    const int row = index.row();
    const int col = index.column();
    const bool written = tableData.setRawCellData(row, col, value.toString());
    // Views know cells by visible position, so the raw one is converted before the signal. A
    // negative result for either coordinate means no signal, and the empty role list stands for
    // all roles.
    const int visibleRow = tableData.getVisibleRowIndex(row, false);
    const int visibleCol = tableData.getVisibleColIndex(col, false);
    if (written && visibleRow >= 0 && visibleCol >= 0) {
        const QModelIndex cell = this->index(visibleRow, visibleCol);
        if (cell.isValid())
            Q_EMIT dataChanged(cell, cell, {});
    }
    return written;
}

// fillFirst puts the cells into the range's current values, fillSecond into its previous ones; a
// set not asked for keeps what it held. Old contents of a requested set are replaced, not added
// to.
void TableModel::populateModelRange(Range &range, bool fillFirst, bool fillSecond) const
{
    if (!fillFirst && !fillSecond)
        return;
    // Read through a visible copy; the caller's range keeps its own index kind and location.
    const Range read = range.indexType == 2 ? getVisibleRange(range) : range;
    const bool visible = read.indexType == 1;
    if (read.indexType != 0 && !visible)
        return;
    const auto cellAt = [&](int row, int col) {
        return visible ? tableData.getCellData(row, col) : tableData.getRawCellData(row, col);
    };
    // Nothing lies above or left of the table; such a range captures no cells.
    const bool outside = read.startRow < 0 || read.startCol < 0;
    const int rowLimit = visible ? rowCount() : getDataRowCount();
    const int colLimit = visible ? columnCount() : getDataColCount();

    switch (read.type) {
    case RangeType::Cell: {
        const QVariant cell = cellAt(read.startRow, read.startCol);
        if (fillFirst)
            range.value = cell;
        if (fillSecond)
            range.previousValue = cell;
        return;
    }
    case RangeType::Row:
    case RangeType::Column: {
        const bool isRow = read.type == RangeType::Row;
        std::vector<QVariant> cells;
        const int start = isRow ? read.startCol : read.startRow;
        const std::int64_t end = outside
            ? start
            : clippedEnd(isRow ? read.endCol : read.endRow, isRow ? colLimit : rowLimit);
        if (end > start)
            cells.reserve(std::size_t(end - start));
        // Excluded rows and columns are read too, so entry i belongs to position start + i, as
        // writeRangeData expects.
        for (std::int64_t along = start; along < end; ++along)
            cells.push_back(isRow ? cellAt(read.startRow, int(along))
                                  : cellAt(int(along), read.startCol));
        // With both sets wanted, the copy must come before the move into values, which gives the
        // cells away.
        if (fillFirst && fillSecond)
            range.previousValues = cells;
        else if (fillSecond)
            range.previousValues = std::move(cells);
        if (fillFirst)
            range.values = std::move(cells);
        return;
    }
    case RangeType::Block: {
        std::vector<std::vector<QVariant>> grid;
        const std::int64_t rowEnd = outside ? read.startRow : clippedEnd(read.endRow, rowLimit);
        const std::int64_t colEnd = clippedEnd(read.endCol, colLimit);
        // Each row gets a line even when no column lies within the limit, so line i stays matched
        // to row startRow + i.
        for (std::int64_t row = read.startRow; row < rowEnd; ++row) {
            std::vector<QVariant> &line = grid.emplace_back();
            if (colEnd > read.startCol)
                line.reserve(std::size_t(colEnd - read.startCol));
            for (std::int64_t col = read.startCol; col < colEnd; ++col)
                line.push_back(cellAt(int(row), int(col)));
        }
        if (fillFirst && fillSecond)
            range.previousBlockValues = grid;
        else if (fillSecond)
            range.previousBlockValues = std::move(grid);
        if (fillFirst)
            range.blockValues = std::move(grid);
        return;
    }
    case RangeType::None:
        return;
    }
}

void TableModel::populateModelRanges(RangeVector &ranges, bool fillFirst, bool fillSecond) const
{
    if (!fillFirst && !fillSecond)
        return;
    for (Range &range : ranges)
        populateModelRange(range, fillFirst, fillSecond);
}
