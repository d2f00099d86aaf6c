/*
 * Works out the writes in the constructor, reading new and old texts from the model before
 * anything is altered. Redo replays that list, then steps the selection in the same direction and
 * scrolls to it; undo writes the old texts back, drops the rows and columns the write had added
 * and selects the original ranges. Both refit the affected lines, update the find matches and run
 * the autosave.
 */
#include "table/undo/duplicatecellcontentscommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/cellmoves.h"
#include "table/undo/tableundocommandscope.h"

DuplicateCellContentsCommand::DuplicateCellContentsCommand(TableModel *model, RangeVector ranges,
                                                           int direction, bool changeSelection,
                                                           QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , direction(direction)
{
    setText(QStringLiteral("DuplicateCellContentsCommand"));
    if (!model || direction < 0 || direction > 3)
        return;
    makeRangesVisible(this->ranges);
    const bool vertical = direction < 2;
    std::vector<RangeVector> groups;
    RangeVector locations = stripRangeValues(this->ranges);
    if (vertical)
        model->getCellsColumnWise(groups, locations, false, false);
    else
        model->getCellsRowWise(groups, locations, false, false);
    // Old and new text are both fixed here, so a repeated redo writes the same texts without
    // reading a source cell again.
    const auto write = [&](int row, int col, const QString &text) {
        Range cell(row, col, 1);
        cell.type = RangeType::Cell;
        cell.value = text;
        cell.previousValue = cellFullText(*model, row, col);
        cellWrites.push_back(std::move(cell));
    };
    const int step = (direction == 0 || direction == 2) ? -1 : 1;
    for (const RangeVector &group : groups) {
        if (group.empty())
            continue;
        const auto copyOne = [&](const Range &cell) {
            const int row = cell.startRow + (vertical ? step : 0);
            const int col = cell.startCol + (vertical ? 0 : step);
            // Copies that would land above row 0 or left of column 0 are dropped. The far side has
            // no such check, as the write may add rows and columns, which redo counts.
            if (row >= 0 && col >= 0)
                write(row, col, cellFullText(*model, cell.startRow, cell.startCol));
        };
        // Downwards and rightwards the far end is copied first, so no source is written
        // before it is read; the texts are read now anyway.
        if (step < 0) {
            // Moving up with a, b, c in rows 3 to 5 plans a for row 2, b for 3 and c for 4.
            for (const Range &cell : group)
                copyOne(cell);
        } else {
            for (auto it = group.rbegin(); it != group.rend(); ++it)
                copyOne(*it);
        }
        // In a gapless group the trailing cell is no target of its neighbours, so it is planned
        // with its own text; the rows 2 to 5 above then read a, b, c, c. Being in the list also
        // counts its line among the affected ones.
        const Range &kept = step < 0 ? group.back() : group.front();
        write(kept.startRow, kept.startCol, cellFullText(*model, kept.startRow, kept.startCol));
    }
    // At most one of the two lists is filled, and refit goes by which one has entries.
    if (vertical)
        affectedRows = model->getRowsInRanges(cellWrites, 1);
    else
        affectedCols = model->getColsInRanges(cellWrites, 1);
}

void DuplicateCellContentsCommand::refit()
{
    if (!affectedRows.empty())
        model->enforceAutoFitRowHeights(affectedRows);
    if (!affectedCols.empty())
        model->enforceAutoFitColWidths(affectedCols);
}

void DuplicateCellContentsCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    // Sizes from before the write; the differences taken further down are what it added.
    const int rows0 = model->getDataRowCount();
    const int cols0 = model->getDataColCount();
    model->writeModelData(cellWrites, 0, Range(RangeType::None), true);
    // Starts again from the original ranges, so the step below does not build on a selection made
    // in between.
    model->setSelection(ranges, true, true);
    const bool vertical = direction < 2;
    if (direction >= 0 && direction <= 3) {
        const Range &main = model->mainCell;
        const bool atEdge = vertical ? main.startRow == 0 : main.startCol == 0;
        // Stepping up from row 0 or left from column 0 would reach nothing.
        const bool blocked = atEdge && (direction == 0 || direction == 2);
        if (!blocked) {
            if (vertical)
                model->selectVertically(direction, atEdge, false);
            else
                model->selectHorizontally(direction, atEdge, false);
        }
        // Read after the step, so the scrolling follows the moved selection, or the original one
        // when the step was blocked.
        const RangeVector &now = model->selection;
        switch (direction) {
        case 0:
            model->scrollToRow(model->findTopRow(now), true, true);
            break;
        case 1:
            model->scrollToRow(model->findBottomRow(now, false), true, true);
            break;
        case 2:
            model->scrollToCol(model->findLeftCol(now), true, true);
            break;
        default:
            model->scrollToCol(model->findRightCol(now, false), true, true);
            break;
        }
    }
    refit();
    clearSortIndicators();
    rowsAdded = model->getDataRowCount() - rows0;
    colsAdded = model->getDataColCount() - cols0;
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

void DuplicateCellContentsCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    // Backwards: a cell written twice gets the text it had before the first write.
    RangeVector reversed(cellWrites.rbegin(), cellWrites.rend());
    model->writeModelData(reversed, 1, Range(RangeType::None), true);
    // The old texts go back first, while the added rows and columns are still there to be written
    // to.
    removeAddedRowsAndCols();
    model->setSelection(ranges, true, true);
    refit();
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

QJsonObject DuplicateCellContentsCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("duplicate_cell_contents"), ranges);
    record.insert(QStringLiteral("direction"), directionName(direction));
    return record;
}
