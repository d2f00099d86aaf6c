#include "table/model/tablemodel.h"

#include "table/document/jobgate.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <climits>
#include <optional>

// Structural edits at the model: the document changes through its jobs, the displayed counts
// follow through the size-only overrides.

namespace {

// The document's progress reaches the model for the one job this object spans; the connection
// it made is the one it removes, however the job ends.
class ProgressRelay
{
public:
    explicit ProgressRelay(TableModel &model)
        : connection(QObject::connect(&model.tableData, &TableData::updateProgressSignal, &model,
                                      &TableModel::updateProgress))
    { }
    ~ProgressRelay() { QObject::disconnect(connection); }
    ProgressRelay(const ProgressRelay &) = delete;
    ProgressRelay &operator=(const ProgressRelay &) = delete;

private:
    QMetaObject::Connection connection;
};

// Sets sizeOnlyResize for one display update and puts the previous value back.
class SizeOnlyScope
{
public:
    explicit SizeOnlyScope(TableModel &model)
        : model(model)
        , previous(model.sizeOnlyResize)
    {
        model.sizeOnlyResize = true;
    }
    ~SizeOnlyScope() { model.sizeOnlyResize = previous; }
    SizeOnlyScope(const SizeOnlyScope &) = delete;
    SizeOnlyScope &operator=(const SizeOnlyScope &) = delete;

private:
    TableModel &model;
    bool previous;
};

struct VisibleCounts
{
    explicit VisibleCounts(const TableModel &model)
        : rows(model.getVisibleRowCount())
        , cols(model.getVisibleColCount())
    { }
    int rows;
    int cols;
};

// Grows or shrinks the display at its end by however much the document's visible counts moved
// since `before`. A job that stops part way may have changed the document although it reports
// failure; the commands then leave the display alone, so it is brought in line here.
void followDocument(TableModel &model, const VisibleCounts &before)
{
    const VisibleCounts after(model);
    if (after.rows == before.rows && after.cols == before.cols)
        return;
    SizeOnlyScope scope(model);
    const qint64 rowDelta = qint64(after.rows) - before.rows;
    const qint64 colDelta = qint64(after.cols) - before.cols;
    if (rowDelta > 0)
        model.insertRows(model.rowCount(), int(rowDelta));
    else if (rowDelta < 0)
        model.removeRows(int(std::max<qint64>(0, model.rowCount() + rowDelta)), int(-rowDelta));
    if (colDelta > 0)
        model.insertColumns(model.columnCount(), int(colDelta));
    else if (colDelta < 0)
        model.removeColumns(int(std::max<qint64>(0, model.columnCount() + colDelta)),
                            int(-colDelta));
}

} // namespace

bool TableModel::insertRowsByBlocks(const IntPairVec &blocks, bool async)
{
    return insertSectionsByBlocks(Axis::Row, blocks, async);
}

bool TableModel::insertColsByBlocks(const IntPairVec &blocks, bool async)
{
    return insertSectionsByBlocks(Axis::Column, blocks, async);
}

bool TableModel::insertSectionsByBlocks(Axis axis, const IntPairVec &blocks, bool async)
{
    if (previewMode)
        return false;
    const bool rows = axis == Axis::Row;
    const int displayCount = rows ? displayRowCount : displayColCount;
    IntPairVec dataBlocks;
    qint64 total = 0;
    for (const auto &[position, count] : blocks) {
        if (position < 0 || count <= 0)
            continue;
        const int clamped = std::min(displayCount, position);
        const int dataIndex
            = rows ? tableData.getRawRowIndex(clamped) : tableData.getRawColIndex(clamped);
        if (dataIndex < 0)
            continue;
        dataBlocks.emplace_back(dataIndex, count);
        total += count;
    }
    if (dataBlocks.empty() || total < 1)
        return true;

    const VisibleCounts before(*this);
    bool done;
    {
        ProgressRelay relay(*this);
        done = rows ? tableData.insertRowsByBlocks(dataBlocks, async)
                    : tableData.insertColsByBlocks(dataBlocks, async);
    }
    if (!done) {
        followDocument(*this, before);
        return false;
    }
    SizeOnlyScope scope(*this);
    const int added = int(std::min<qint64>(total, INT_MAX));
    return rows ? insertRows(rowCount(), added) : insertColumns(columnCount(), added);
}

bool TableModel::removeRowsByBlocks(const std::vector<RemovedRowData> &removedRows,
                                    const IntPairVec &rowIndexPairsRaw, bool async)
{
    const VisibleCounts before(*this);
    bool done;
    {
        ProgressRelay relay(*this);
        done = tableData.removeRowsByBlocks(removedRows, rowIndexPairsRaw, async);
    }
    if (!done)
        followDocument(*this, before);
    return done;
}

bool TableModel::removeColsByBlocks(const IntPairVec &blocks, bool async)
{
    const VisibleCounts before(*this);
    bool done;
    {
        ProgressRelay relay(*this);
        done = tableData.removeColsByBlocks(blocks, async);
    }
    if (!done)
        followDocument(*this, before);
    return done;
}

bool TableModel::captureRemovedRowsData(std::vector<RemovedRowData> &removedRows,
                                        const std::vector<int> &rawRows, bool async)
{
    ProgressRelay relay(*this);
    return tableData.captureRemovedRowsData(removedRows, rawRows, async);
}

bool TableModel::captureRemovedColsData(
    std::vector<RemovedColData> &removedCols, const std::vector<int> &rawCols,
    const std::vector<EditableDataContainer::RemovedColProfile> &removedColProfiles,
    const std::vector<RemovedColWorkProfile> &removedColWorkProfiles, bool saveAfterEachEdit,
    bool async)
{
    ProgressRelay relay(*this);
    return tableData.captureRemovedColsData(removedCols, rawCols, removedColProfiles,
                                            removedColWorkProfiles, saveAfterEachEdit, async);
}

bool TableModel::restoreRemovedRowsByBlocks(const std::vector<RemovedRowData> &removedRows,
                                            const IntPairVec &rowIndexPairsRaw, bool async)
{
    const VisibleCounts before(*this);
    bool done;
    {
        ProgressRelay relay(*this);
        done = tableData.restoreRemovedRowsByBlocks(removedRows, rowIndexPairsRaw, async);
    }
    if (!done)
        followDocument(*this, before);
    return done;
}

bool TableModel::restoreRemovedColsData(const std::vector<RemovedColData> &removedCols, bool async)
{
    const VisibleCounts before(*this);
    bool done;
    {
        ProgressRelay relay(*this);
        done = tableData.restoreRemovedColsData(removedCols, async);
    }
    if (!done)
        followDocument(*this, before);
    return done;
}

bool TableModel::deleteDataCols(const std::vector<int> &dataCols, bool async)
{
    const VisibleCounts before(*this);
    bool done;
    {
        ProgressRelay relay(*this);
        done = tableData.deleteDataCols(dataCols, async);
    }
    if (!done)
        followDocument(*this, before);
    return done;
}

bool TableModel::duplicateCols(std::vector<std::vector<CharVec>> &buffer,
                               const std::vector<int> &sourceCols, bool async)
{
    ProgressRelay relay(*this);
    return tableData.duplicateCols(buffer, sourceCols, async);
}

bool TableModel::setDuplicateColsData(const std::vector<int> &targetCols,
                                      const std::vector<std::vector<CharVec>> &buffer, bool async,
                                      bool enforceSize)
{
    if (targetCols.size() != buffer.size())
        return false;
    bool done;
    {
        ProgressRelay relay(*this);
        done = tableData.setDuplicateColsData(targetCols, buffer, async);
    }
    if (!done)
        return false;
    if (enforceSize)
        enforceTableSize();
    return true;
}

bool TableModel::duplicateRowsByRawPairs(const IntPairVec &pairs, bool async)
{
    return duplicateSectionsByRawPairs(Axis::Row, pairs, async);
}

bool TableModel::duplicateColsByRawPairs(const IntPairVec &pairs, bool async)
{
    return duplicateSectionsByRawPairs(Axis::Column, pairs, async);
}

bool TableModel::duplicateSectionsByRawPairs(Axis axis, const IntPairVec &pairs, bool async)
{
    if (previewMode || (duplicateByRawPairsFailHook && duplicateByRawPairsFailHook()))
        return false;
    if (pairs.empty())
        return true;
    const bool rows = axis == Axis::Row;
    bool done;
    {
        ProgressRelay relay(*this);
        done = rows ? tableData.duplicateRowsByRawPairs(pairs, async)
                    : tableData.duplicateColsByRawPairs(pairs, async);
    }
    if (!done)
        return false;
    int first = INT_MAX;
    int last = -1;
    for (const auto &pair : pairs) {
        const int visible = rows ? tableData.getVisibleRowIndex(pair.second, false)
                                 : tableData.getVisibleColIndex(pair.second, false);
        if (visible < 0)
            continue;
        first = std::min(first, visible);
        last = std::max(last, visible);
    }
    // Notices stay inside the displayed table; a copy beyond it shows once the size follows.
    last = std::min(last, (rows ? displayRowCount : displayColCount) - 1);
    const int across = rows ? columnCount() : rowCount();
    if (last < first || across <= 0)
        return true;
    if (rows)
        Q_EMIT dataChanged(index(first, 0), index(last, across - 1));
    else
        Q_EMIT dataChanged(index(0, first), index(across - 1, last));
    return true;
}

bool TableModel::insertBlocks(const IntPairVec &blocks, bool rows, const FractionCallback &progress)
{
    if (blockChangeRefusalHook && blockChangeRefusalHook(true))
        return false;
    const VisibleCounts before(*this);
    const bool done = rows ? tableData.insertRawRowBlocks(blocks, false, progress)
                           : tableData.insertRawColBlocks(blocks, false, progress);
    if (!done) {
        followDocument(*this, before);
        return false;
    }
    // What the document took: blocks outside the table and empty ones add nothing.
    const VisibleCounts after(*this);
    SizeOnlyScope scope(*this);
    if (rows)
        return insertRows(rowCount(), after.rows - before.rows);
    return insertColumns(columnCount(), after.cols - before.cols);
}

bool TableModel::removeBlocks(const IntPairVec &blocks, bool rows)
{
    if (blocks.empty())
        return true;
    if (blockChangeRefusalHook && blockChangeRefusalHook(false))
        return false;
    const VisibleCounts before(*this);
    const bool done
        = rows ? tableData.removeRawRowBlocks(blocks) : tableData.removeRawColBlocks(blocks);
    if (!done) {
        followDocument(*this, before);
        return false;
    }
    // What left the visible rows: overlapping blocks count once, hidden rows never showed.
    const VisibleCounts after(*this);
    SizeOnlyScope scope(*this);
    if (rows) {
        const int removed = before.rows - after.rows;
        return removeRows(std::max(0, rowCount() - removed), removed);
    }
    const int removed = before.cols - after.cols;
    return removeColumns(std::max(0, columnCount() - removed), removed);
}

bool TableModel::insertCols(int col, int count)
{
    return tableData.insertCols(col, count);
}

bool TableModel::removeCols(int col, int count)
{
    return tableData.removeCols(col, count);
}

// The data-only edits answer the document's result; preview mode refuses them.
bool TableModel::removeDataCols(int col, int count)
{
    return !previewMode && tableData.removeRawCols(col, count);
}

bool TableModel::removeDataRows(int row, int count)
{
    return !previewMode && tableData.removeRawRows(row, count);
}

bool TableModel::removeDataColsByBlocks(const IntPairVec &blocks)
{
    return !previewMode && tableData.removeRawColBlocks(blocks);
}

bool TableModel::reinsertDataRow(int row, int storageRow)
{
    if (previewMode)
        return false;
    return tableData.reinsertRawRow(row, storageRow);
}

bool TableModel::insertDataRow(int row, const std::vector<CharVec> &cells)
{
    return tableData.insertRawRow(row, cells);
}

bool TableModel::insertDataCol(int col, const std::vector<CharVec> &cells)
{
    return tableData.insertRawCol(col, cells);
}

void TableModel::hideCols(const std::vector<int> &cols)
{
    tableData.hideCols(cols);
}

bool TableModel::insertColumnsDisplayOnly(int column, int count, const QModelIndex &parent)
{
    SizeOnlyScope scope(*this);
    return insertColumns(column, count, parent);
}

namespace {

int growthSlice = TableModel::defaultDisplayGrowthSlice;

} // namespace

void TableModel::setDisplayGrowthSlice(int lines)
{
    growthSlice = std::max(1, lines);
}

int TableModel::displayGrowthSlice()
{
    return growthSlice;
}

void TableModel::growDisplay(Axis axis, int count)
{
    // Each view of the table, the grid and its three frozen panes, gives every new line a
    // header section, and the layout notice after an insertion has each header walk its
    // sections: the million lines of a transposition at once would stop the window. After each
    // slice, the last too, so that it and what the caller does next stop the window each on its
    // own, the loop turns with user input waiting in the queue, and the gate holds back whatever
    // would read the document while the display still lags it.
    const bool rows = axis == Axis::Row;
    SizeOnlyScope scope(*this);
    std::optional<JobGate::Scope> gate;
    for (int added = 0; added < count;) {
        const int lines = std::min(count - added, growthSlice);
        if (!(rows ? insertRows(rowCount(), lines) : insertColumns(columnCount(), lines)))
            return;
        added += lines;
        if (!gate)
            gate.emplace(tableData.jobGate());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

bool TableModel::duplicateRow(int row, int offset)
{
    const bool done = tableData.duplicateRow(row, offset);
    // The size first: a copy onto a row past the display only becomes a valid index then.
    enforceTableSize();
    const qint64 target = qint64(row) + offset;
    const int lastCol = std::min(tableData.getVisibleColCount(), displayColCount) - 1;
    if (done && target >= 0 && target < displayRowCount && lastCol >= 0)
        Q_EMIT dataChanged(index(int(target), 0), index(int(target), lastCol));
    return done;
}

void TableModel::removeRowsAt(const std::vector<int> &rows)
{
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        removeRows(*it, 1);
}

namespace {

bool samePlace(const Range &a, const Range &b)
{
    return a.startRow == b.startRow && a.startCol == b.startCol;
}

} // namespace

// The ranges are clipped and the main cell placed before the size is enforced: the enforcement
// grows the display to cover the selection and the main cell, and would bring back the very
// lines they are clipped to.
void TableModel::dropSelectionBeyond(Axis axis, bool &mainCellMoved)
{
    const bool rows = axis == Axis::Row;
    const int limit = rows ? displayRowCount : displayColCount;
    const RangeType line = rows ? RangeType::Row : RangeType::Column;
    const Range before = mainCell;
    editSelection([&](RangeVector &held) {
        held.erase(std::remove_if(held.begin(), held.end(),
                                  [&](const Range &range) {
                                      const int start = rows ? range.startRow : range.startCol;
                                      return (range.type == RangeType::Cell || range.type == line)
                                          && start >= limit;
                                  }),
                   held.end());
    });
    const bool hasMain = std::any_of(selection.begin(), selection.end(),
                                     [](const Range &range) { return range.hasMainCell; });
    // On an empty table there is no cell to move to; setMainRange then refuses and the
    // selection simply stays clipped.
    const Range last
        = rows ? Range(limit - 1, mainCell.startCol, 1) : Range(mainCell.startRow, limit - 1, 1);
    const bool moved = !hasMain && setMainRange(last);
    enforceTableSize();
    // The size enforcement may also pull the main cell into the display.
    mainCellMoved = moved || !samePlace(before, mainCell);
    if (mainCellMoved)
        emitMainCellChanged();
    Q_EMIT selectionChangedSignal();
}

void TableModel::enforceAutoFitAll()
{
    Q_EMIT enforceAutoFitRowHeightsAllSignal();
    Q_EMIT enforceAutoFitColWidthsAllSignal();
}

void TableModel::enforceAutoFitRowHeightsAll()
{
    Q_EMIT enforceAutoFitRowHeightsAllSignal();
}

void TableModel::enforceAutoFitColWidthsAll()
{
    Q_EMIT enforceAutoFitColWidthsAllSignal();
}

void TableModel::enforceAutoFitRowHeights(const std::vector<int> &rows)
{
    Q_EMIT enforceAutoFitRowHeightsSignal(rows);
}

void TableModel::enforceAutoFitColWidths(const std::vector<int> &cols)
{
    Q_EMIT enforceAutoFitColWidthsSignal(cols);
}

void TableModel::enforceAutoFitForRowsAndCols(const std::vector<int> &rows,
                                              const std::vector<int> &cols)
{
    if (!rows.empty())
        Q_EMIT enforceAutoFitRowHeightsSignal(rows);
    if (!cols.empty())
        Q_EMIT enforceAutoFitColWidthsSignal(cols);
}

void TableModel::enforceAutoFitForRanges(const RangeVector &ranges)
{
    if (!autoFitRowHeight && !autoFitColWidth)
        return;
    enforceAutoFit(autoFitLinesOf(ranges, autoFitRowHeight, autoFitColWidth));
}

TableModel::AutoFitLines TableModel::autoFitLinesOf(const RangeVector &ranges, bool wantRows,
                                                    bool wantCols) const
{
    AutoFitLines lines;
    const int lastVisibleRow = tableData.getVisibleRowCount() - 1;
    const int lastVisibleCol = tableData.getVisibleColCount() - 1;
    for (const Range &range : ranges) {
        if (range.type == RangeType::Column || range.type == RangeType::Block) {
            if (range.endRow == INT_MAX || (range.startRow == 0 && range.endRow >= lastVisibleRow))
                lines.allRows = true;
        }
        if (range.type == RangeType::Row || range.type == RangeType::Block) {
            if (range.endCol == INT_MAX || (range.startCol == 0 && range.endCol >= lastVisibleCol))
                lines.allCols = true;
        }
    }
    if (lines.allRows && lines.allCols)
        return lines;
    if (wantRows && !lines.allRows)
        lines.rows = getRowsInRanges(ranges, 1);
    if (wantCols && !lines.allCols)
        lines.cols = getColsInRanges(ranges, 1);
    return lines;
}

void TableModel::enforceAutoFit(const AutoFitLines &lines)
{
    if (!autoFitRowHeight && !autoFitColWidth)
        return;
    if (lines.allRows && lines.allCols) {
        Q_EMIT enforceAutoFitRowHeightsAllSignal();
        Q_EMIT enforceAutoFitColWidthsAllSignal();
        return;
    }
    if (autoFitRowHeight) {
        if (lines.allRows)
            Q_EMIT enforceAutoFitRowHeightsAllSignal();
        else
            Q_EMIT enforceAutoFitRowHeightsSignal(lines.rows);
    }
    if (autoFitColWidth) {
        if (lines.allCols)
            Q_EMIT enforceAutoFitColWidthsAllSignal();
        else
            Q_EMIT enforceAutoFitColWidthsSignal(lines.cols);
    }
}
