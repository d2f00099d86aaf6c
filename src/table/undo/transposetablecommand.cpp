#include "table/undo/transposetablecommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/tableundocommandscope.h"

#include <utility>

namespace {

// The same cells seen the other way round, main cell included. Range::transposed starts a
// turned line at index 0 and keeps a block's main-cell offsets on their old axes, which would
// select other cells than the user had.
Range turned(const Range &range)
{
    Range result = Range::transposed(range);
    if (range.type == RangeType::Row)
        result.startRow = range.startCol;
    else if (range.type == RangeType::Column)
        result.startCol = range.startRow;
    else if (range.type == RangeType::Block)
        std::swap(result.mainCellRowOffset, result.mainCellColOffset);
    return result;
}

} // namespace

TransposeTableCommand::TransposeTableCommand(TableModel *model, RangeVector ranges,
                                             bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
{
    setText(QStringLiteral("TransposeTableCommand"));
    transposedRanges.reserve(this->ranges.size());
    for (const Range &range : this->ranges)
        transposedRanges.push_back(turned(range));
    if (!model)
        valid = false;
}

void TransposeTableCommand::toggle(const RangeVector &selection, bool undo)
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, undo);
    // Nothing here can stop half-way: the toggle is a flag and a size change of the display.
    cancelled = false;
    model->transposeTable();
    model->setSelection(selection, true, true);
    model->refreshCells(0, 0, model->rowCount() - 1, model->columnCount() - 1);
    model->enforceAutoFitAll();
    if (undo) {
        restoreColumnSortIndicator();
        restoreRowSortIndicator();
    } else {
        clearSortIndicators();
    }
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

void TransposeTableCommand::redo()
{
    toggle(transposedRanges, false);
}

void TransposeTableCommand::undo()
{
    toggle(ranges, true);
}

QJsonObject TransposeTableCommand::toJson() const
{
    return makeRecord(QStringLiteral("transpose"), ranges);
}
