#include "table/undo/removeemptyrowscolsatendcommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/structureundo.h"
#include "table/undo/tableundocommandscope.h"

#include <algorithm>

RemoveEmptyRowsColsAtEndCommand::RemoveEmptyRowsColsAtEndCommand(TableModel *model,
                                                                 RangeVector ranges,
                                                                 bool changeSelection,
                                                                 QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
{
    setText(QStringLiteral("RemoveEmptyRowsColsAtEndCommand"));
    if (!model) {
        valid = false;
        return;
    }
    emptyRowCount = std::min(model->getNumTrailingEmptyRows(), liveTrailingEmpties(Axis::Row));
    emptyColCount = std::min(model->getNumTrailingEmptyCols(), liveTrailingEmpties(Axis::Column));
    if (emptyRowCount > 0)
        firstEmptyRow = model->tableData.getVisibleRowIndex(
            model->getDataRowCount() - emptyRowCount, false);
    if (emptyColCount > 0)
        firstEmptyCol = model->tableData.getVisibleColIndex(
            model->getDataColCount() - emptyColCount, false);
    if (!rowsTaken() && !colsTaken())
        valid = false;
}

void RemoveEmptyRowsColsAtEndCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    // After a stopped undo only what it took back comes again.
    if (StructureUndo::rollbackFinds(*this, false, firstRedoDone, rowsRemoved == rowsTaken() && colsRemoved == colsTaken()))
        return;
    // The undo puts empty lines back: a line that holds a cell now must stay.
    if ((rowsTaken() && !rowsRemoved && liveTrailingEmpties(Axis::Row) < emptyRowCount)
        || (colsTaken() && !colsRemoved && liveTrailingEmpties(Axis::Column) < emptyColCount)) {
        cancelled = true;
        return;
    }
    if (rowsTaken() && !rowsRemoved) {
        if (!take(Axis::Row, takenRows)) {
            cancelled = true;
            return;
        }
        rowsRemoved = true;
    }
    if (colsTaken() && !colsRemoved) {
        if (!take(Axis::Column, takenCols)) {
            cancelled = true;
            return;
        }
        colsRemoved = true;
    }
    firstRedoDone = true;
    valid = true;
    finish(false);
}

void RemoveEmptyRowsColsAtEndCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    // After a stopped redo only what it did goes again.
    if (StructureUndo::rollbackFinds(*this, true, firstRedoDone, !rowsRemoved && !colsRemoved))
        return;
    // In the reverse order of the removal, so that each axis comes back to the table it left.
    if (colsRemoved) {
        if (!putBack(Axis::Column, takenCols)) {
            cancelled = true;
            return;
        }
        colsRemoved = false;
    }
    if (rowsRemoved) {
        if (!putBack(Axis::Row, takenRows)) {
            cancelled = true;
            return;
        }
        rowsRemoved = false;
    }
    finish(true);
}

bool RemoveEmptyRowsColsAtEndCommand::take(Axis axis, std::vector<HeldLine> &taken)
{
    const bool rows = axis == Axis::Row;
    const int count = rows ? emptyRowCount : emptyColCount;
    const int dataLines = rows ? model->getDataRowCount() : model->getDataColCount();
    // An empty line may still hold cells of lines of the other axis that an earlier removal
    // took out with their storage kept, and that removal's undo finds them in this storage
    // line, or writes its own cells back to it: a new line in its place would leave them where
    // no line reads. Saving after each edit reloads the storage, so that no storage line
    // outlives the step there.
    taken = model->saveAfterEachEdit ? std::vector<HeldLine>()
                                     : model->tableData.holdLines(axis, dataLines - count, count);
    const int first = rows ? firstEmptyRow : firstEmptyCol;
    if (rows ? model->removeRows(first, count) : model->removeColumns(first, count))
        return true;
    taken.clear();
    return false;
}

bool RemoveEmptyRowsColsAtEndCommand::putBack(Axis axis, std::vector<HeldLine> &taken)
{
    const bool rows = axis == Axis::Row;
    const int count = rows ? emptyRowCount : emptyColCount;
    if (taken.empty())
        return rows ? model->insertRows(firstEmptyRow, count)
                    : model->insertColumns(firstEmptyCol, count);
    const int dataLines = rows ? model->getDataRowCount() : model->getDataColCount();
    TableData &data = model->tableData;
    if (!data.putBackLines(axis, dataLines, taken)) {
        // All or none, as the new lines came: the run stops with the lines still out.
        const int back = (rows ? model->getDataRowCount() : model->getDataColCount()) - dataLines;
        if (back > 0 && rows)
            data.removeRawRows(dataLines, back);
        else if (back > 0)
            data.removeRawCols(dataLines, back);
        return false;
    }
    StructureUndo::announceInserted(*model, axis, count);
    taken.clear();
    return true;
}

int RemoveEmptyRowsColsAtEndCommand::liveTrailingEmpties(Axis axis) const
{
    // Read as the table shows its cells, transposed or not, rather than from the storage's
    // own lines, which are the other axis on a transposed table.
    const bool rows = axis == Axis::Row;
    const int lines = rows ? model->getDataRowCount() : model->getDataColCount();
    const int across = rows ? model->getDataColCount() : model->getDataRowCount();
    int empty = 0;
    for (int line = lines - 1; line >= 0; --line, ++empty) {
        // The removal takes shown lines only: a hidden line ends the run, or the undo would
        // put back more lines than went.
        if (rows ? model->tableData.isRowHidden(line) : model->tableData.isColHidden(line))
            return empty;
        for (int other = 0; other < across; ++other) {
            const QVariant value = rows ? model->tableData.getRawCellData(line, other)
                                        : model->tableData.getRawCellData(other, line);
            if (!value.toString().isEmpty())
                return empty;
        }
    }
    return empty;
}

void RemoveEmptyRowsColsAtEndCommand::finish(bool undo)
{
    if (changeSelection)
        model->setSelection(ranges, true, true);
    StructureUndo::finishRun(*this, undo);
}

QJsonObject RemoveEmptyRowsColsAtEndCommand::toJson() const
{
    return makeRecord(QStringLiteral("remove_empty_rows_cols_at_end"), ranges);
}
