/*
 * Replaces the model's whole list of hidden-disabled blocks on one axis and puts the old list back
 * on undo. The constructor gathers what depends on the state before the change: the bounds as
 * visible indexes, the raw ranges and the old blocks. redo and undo then both go through store,
 * set the selection if asked, refit the column widths and bring sort indicators and find matches
 * up to date.
 */
#include "table/undo/applyhiddendisabledlinescommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/applyhiddenlinescommand.h"
#include "table/undo/lineaxis.h"
#include "table/undo/tableundocommandscope.h"

#include <climits>

ApplyHiddenDisabledLinesCommand::ApplyHiddenDisabledLinesCommand(Axis lines, TableModel *model,
                                                                 RangeVector ranges, Blocks blocks,
                                                                 bool changeSelection,
                                                                 QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , blocksAfter(std::move(blocks))
    , rows(lines == Axis::Row)
{
    setText(rows ? QStringLiteral("ApplyHiddenDisabledRowsCommand")
                 : QStringLiteral("ApplyHiddenDisabledColsCommand"));
    if (!model) {
        valid = false;
        return;
    }
    const LineAxis axis(model, rows);
    const int offset = rows ? model->rowNumberOffset : model->colNumberOffset;
    // Takes the axis offset off a user number to get a data index, then looks up its visible
    // index. With an offset of 1, bound 5 becomes data index 4. INT_MIN skips the subtraction and
    // counts as data index 0. The subtraction runs in 64 bits so that it cannot overflow, and a
    // result outside 0 to INT_MAX gives -1.
    const auto visibleBound = [&](int bound) {
        const qint64 data = bound == INT_MIN ? 0 : qint64(bound) - offset;
        if (data < 0 || data > INT_MAX)
            return -1;
        return axis.visibleIndex(int(data), false);
    };
    for (const auto &[first, last] : blocksAfter)
        blocksAfterVisible.emplace_back(visibleBound(first), visibleBound(last));
    // Visible positions shift once the blocks change, so redo needs the ranges in raw form to map
    // them again.
    rawRanges = this->ranges;
    model->getRawRanges(rawRanges);
    blocksBefore = rows ? model->hiddenDisabledRowBlocks : model->hiddenDisabledColBlocks;
}

void ApplyHiddenDisabledLinesCommand::store(const Blocks &blocks)
{
    if (rows)
        model->setHiddenDisabledRows(blocks, true);
    else
        model->setHiddenDisabledCols(blocks, true);
}

void ApplyHiddenDisabledLinesCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    store(blocksAfter);
    // Has to come after store, because the mapping depends on which lines the new blocks leave
    // visible.
    if (changeSelection)
        model->setSelection(ApplyHiddenLinesCommand::visibleSelection(model, rawRanges, false),
                            true, true);
    model->enforceAutoFitColWidthsAll();
    clearSortIndicators();
    Q_EMIT model->updateFindReplaceMatchesSignal();
}

void ApplyHiddenDisabledLinesCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    store(blocksBefore);
    // The old blocks are back by now, so the original ranges fit without any mapping.
    if (changeSelection)
        model->setSelection(ranges, true, true);
    model->enforceAutoFitColWidthsAll();
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
}

QJsonObject ApplyHiddenDisabledLinesCommand::toJson() const
{
    QJsonObject record = makeRecord(rows ? QStringLiteral("set_hidden_disabled_rows")
                                         : QStringLiteral("set_hidden_disabled_cols"),
                                    ranges);
    record.insert(QStringLiteral("blocks"), intPairsToJson(blocksAfterVisible));
    // A bound on a hidden line has no visible index; the user numbers keep every bound.
    record.insert(QStringLiteral("user_blocks"), intPairsToJson(blocksAfter));
    return record;
}
