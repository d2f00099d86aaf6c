#include "table/undo/splitcellscommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/cellmoves.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"

#include <algorithm>
#include <set>

SplitCellsCommand::SplitCellsCommand(TableModel *model, RangeVector ranges,
                                     CellTextSplitter splitter, bool horizontal, bool insertLines,
                                     bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , delimiter(splitter.delimiter)
    , indexes(splitter.indexes)
    , byDelimiter(splitter.byDelimiter)
    , insertLines(insertLines)
    , splitter(std::move(splitter))
    , horizontal(horizontal)
{
    setText(horizontal ? QStringLiteral("SplitCellsHorizontallyCommand")
                       : QStringLiteral("SplitCellsVerticallyCommand"));
    if (!model) {
        valid = false;
        return;
    }
    makeRangesVisible(this->ranges);
    RangeVector populated = this->ranges;
    model->populateModelRanges(populated, true, true);
    model->getSplitCellsData(cells, populated);
    // By line across the split direction, then along it.
    const auto byLine = horizontal ? Range::lessByStartCol : Range::lessByStartRow;
    const auto along = horizontal ? Range::lessByStartRow : Range::lessByStartCol;
    std::stable_sort(cells.begin(), cells.end(), along);
    std::stable_sort(cells.begin(), cells.end(), byLine);
    for (const Range &cell : cells) {
        int extra = 0;
        this->splitter.split(cell.value.toString(), &extra);
        const int line = horizontal ? cell.startCol : cell.startRow;
        if (!extraPerLine.empty() && extraPerLine.back().first == line)
            extraPerLine.back().second = std::max(extraPerLine.back().second, extra);
        else
            extraPerLine.emplace_back(line, extra);
    }
    int sum = 0;
    for (const auto &[line, extra] : extraPerLine) {
        newLineOf[line] = this->insertLines ? line + sum : line;
        sum += extra;
    }
    computeFiltersAfter();
    captureOverwrittenCells();
}

SplitCellsCommand::~SplitCellsCommand() = default;

int SplitCellsCommand::shiftedLine(int line) const
{
    if (!insertLines || line == INT_MAX)
        return line;
    qint64 shift = 0;
    for (const auto &[at, extra] : extraPerLine) {
        if (at < line)
            shift += extra;
    }
    return int(std::min<qint64>(INT_MAX, line + shift));
}

void SplitCellsCommand::computeFiltersAfter()
{
    std::sort(extraPerLine.begin(), extraPerLine.end());
    filtersBefore = model->getFilters();
    std::stable_sort(filtersBefore.begin(), filtersBefore.end(),
                     horizontal ? FilterData::lessByColumn : FilterData::lessByRow);
    filtersAfter = filtersBefore;
    if (!insertLines)
        return;
    const TableData &data = model->tableData;
    for (FilterData &filter : filtersAfter) {
        Range &location = filter.location;
        if (horizontal ? (location.type != RangeType::Column || filter.isSqlFilter())
                       : location.type != RangeType::Row)
            continue;
        int &raw = horizontal ? location.startCol : location.startRow;
        const int v = horizontal ? data.getVisibleColIndex(raw, false)
                                 : data.getVisibleRowIndex(raw, false);
        if (v < 0)
            continue;
        // The new lines go in before the raw line of visible index c + 1, so a filter right of
        // a split line moves by exactly the lines inserted left of it.
        const int moved = raw + (shiftedLine(v) - v);
        raw = moved;
        (horizontal ? location.endCol : location.endRow) = moved;
    }
}

void SplitCellsCommand::captureOverwrittenCells()
{
    if (insertLines)
        return;
    std::set<std::pair<int, int>> split;
    for (const Range &cell : cells)
        split.emplace(cell.startRow, cell.startCol);
    std::set<std::pair<int, int>> captured;
    for (const Range &cell : cells) {
        const qsizetype pieces = splitter.split(cell.value.toString()).size();
        for (qsizetype k = 1; k < pieces; ++k) {
            const qint64 row = cell.startRow + (horizontal ? 0 : k);
            const qint64 col = cell.startCol + (horizontal ? k : 0);
            if (row > INT_MAX || col > INT_MAX)
                break;
            const std::pair<int, int> at { int(row), int(col) };
            if (split.count(at) || !captured.insert(at).second)
                continue;
            Range neighbour(at.first, at.second, 1);
            neighbour.type = RangeType::Cell;
            neighbour.previousValue = cellFullText(*model, at.first, at.second);
            overwrittenCells.push_back(std::move(neighbour));
        }
    }
}

RangeVector SplitCellsCommand::pieceWrites() const
{
    RangeVector writes;
    for (const Range &cell : cells) {
        const QStringList pieces = splitter.split(cell.value.toString());
        const int line = horizontal ? cell.startCol : cell.startRow;
        const auto it = newLineOf.find(line);
        const qint64 first = it != newLineOf.end() ? it->second : line;
        for (qsizetype k = 0; k < pieces.size(); ++k) {
            const qint64 at = first + k;
            if (at > INT_MAX)
                break;
            Range piece
                = horizontal ? Range(cell.startRow, int(at), 1) : Range(int(at), cell.startCol, 1);
            piece.type = RangeType::Cell;
            piece.value = pieces.at(k);
            writes.push_back(std::move(piece));
        }
    }
    return writes;
}

bool SplitCellsCommand::insertLinesAt(int at, int count)
{
    return horizontal ? model->insertColumns(at, count) : model->insertRows(at, count);
}

bool SplitCellsCommand::removeLinesAt(int at, int count)
{
    return horizontal ? model->removeColumns(at, count) : model->removeRows(at, count);
}

void SplitCellsCommand::refitLines(const RangeVector &written)
{
    std::vector<int> lines;
    if (horizontal) {
        columnIndexesInRanges(written, lines);
        model->enforceAutoFitColWidths(lines);
    } else {
        rowIndexesInRanges(written, lines, -1);
        model->enforceAutoFitRowHeights(lines);
    }
}

void SplitCellsCommand::redo()
{
    if (!model || !valid)
        return;
    TableUndoCommandScope scope(this, false);
    cancelled = false;
    // The opposite run of an undo that could not remove the lines: the split is still there.
    if (applied)
        return;
    if (insertLines) {
        std::vector<std::pair<int, int>> inserted;
        for (auto it = extraPerLine.rbegin(); it != extraPerLine.rend(); ++it) {
            if (it->second <= 0)
                continue;
            if (!insertLinesAt(it->first + 1, it->second)) {
                // Pieces written without their lines would overwrite the neighbours.
                for (auto done = inserted.rbegin(); done != inserted.rend(); ++done)
                    removeLinesAt(done->first + 1, done->second);
                cancelled = true;
                return;
            }
            inserted.push_back(*it);
        }
    }
    const int rows0 = model->getDataRowCount();
    const int cols0 = model->getDataColCount();
    const RangeVector writes = pieceWrites();
    model->writeModelData(writes, 0, Range(RangeType::None), true);
    rowsAdded = model->getDataRowCount() - rows0;
    colsAdded = model->getDataColCount() - cols0;
    applied = true;
    model->setFilters(filtersAfter, false, false);

    RangeVector moved = stripRangeValues(ranges);
    Range main = model->mainCell;
    for (Range &range : moved) {
        int &start = horizontal ? range.startCol : range.startRow;
        int &end = horizontal ? range.endCol : range.endRow;
        start = shiftedLine(start);
        end = shiftedLine(end);
    }
    int &mainLine = horizontal ? main.startCol : main.startRow;
    mainLine = shiftedLine(mainLine);
    if (main.type == RangeType::Cell)
        (horizontal ? main.endCol : main.endRow) = mainLine;
    model->setMainRangeAndSelection(main, moved, true);

    refitLines(writes);
    model->enforceTableSize();
    if (horizontal) {
        model->colSortIndicator = { SortKey::noOrder, Axis::Row, -1 };
        Q_EMIT model->refreshHeadersSignal(Axis::Column);
    } else {
        model->rowSortIndicator = { SortKey::noOrder, Axis::Column, -1 };
        Q_EMIT model->refreshHeadersSignal(Axis::Row);
    }
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

void SplitCellsCommand::undo()
{
    if (!model || !valid)
        return;
    TableUndoCommandScope scope(this, true);
    cancelled = false;
    // The opposite run of a redo that could not insert its lines: nothing was changed.
    if (!applied)
        return;
    if (insertLines) {
        std::vector<std::pair<int, int>> removed;
        for (const auto &[line, extra] : extraPerLine) {
            if (extra <= 0)
                continue;
            if (!removeLinesAt(line + 1, extra)) {
                // Old texts written into a table that still holds pieces would mix the two:
                // the split stays whole, lines and pieces alike.
                for (auto done = removed.rbegin(); done != removed.rend(); ++done)
                    insertLinesAt(done->first + 1, done->second);
                if (!removed.empty())
                    model->writeModelData(pieceWrites(), 0, Range(RangeType::None), true);
                cancelled = true;
                return;
            }
            removed.emplace_back(line, extra);
        }
    }
    model->writeModelData(cells, 1, Range(RangeType::None), true);
    model->writeModelData(overwrittenCells, 1, Range(RangeType::None), true);
    // After the texts: a neighbour beyond the old table is written while it still exists.
    removeAddedRowsAndCols();
    rowsAdded = 0;
    colsAdded = 0;
    applied = false;
    model->setFilters(filtersBefore, false, false);
    model->setSelection(ranges, true, true);
    refitLines(cells);
    model->enforceTableSize();
    if (horizontal)
        restoreColumnSortIndicator();
    else
        restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

QJsonObject SplitCellsCommand::toJson() const
{
    QJsonObject record = makeRecord(horizontal ? QStringLiteral("split_cells_horizontally")
                                               : QStringLiteral("split_cells_vertically"),
                                    ranges);
    if (horizontal)
        record.insert(QStringLiteral("insert_cols"), insertLines);
    if (byDelimiter)
        record.insert(QStringLiteral("delimiter"), delimiter);
    else
        record.insert(QStringLiteral("indexes"), intsToJson(indexes));
    return record;
}

qint64 SplitCellsCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize() + StoredDataSize::of(cells)
        + StoredDataSize::of(overwrittenCells);
}

void SplitCellsCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    cells = decltype(cells)();
    overwrittenCells = decltype(overwrittenCells)();
}
