/*
 * Inserts empty rows, moves filters and concealed rows past them, then fills them from their
 * source rows. A small run goes row by row; a large one uses block jobs under one cell operation
 * that stays open across both stages. In an undo that operation outlives a successful removal
 * until closeUndoOperation, so the base class restores filters and selection while it is open.
 */
#include "table/undo/duplicaterowscommand.h"

#include "table/model/tablemodel.h"

#include <QCoreApplication>

DuplicateRowsCommand::DuplicateRowsCommand(TableModel *model, RangeVector ranges, int count,
                                           bool before, bool changeSelection, QUndoCommand *parent)
    : DuplicateLinesCommand(model, std::move(ranges), count, before, true, changeSelection, parent)
{
    setText(QStringLiteral("DuplicateRowsCommand"));
    // The product is taken in 64 bits, as count times rows can pass the int range. Two rows copied
    // 50 times reach 100 and are large.
    if (model)
        large = !model->tableData.transposed
            && qint64(this->count) * selectedCount() >= largeRowCount;
}

void DuplicateRowsCommand::redoLines()
{
    if (large) {
        model->initCellOperation(QCoreApplication::translate("UndoCommands", "Duplicating rows..."),
                                 { 50 }, true, true);
        model->progressPlan.nextProgressStep();
        model->updateProgress(0);
        // These pairs hold a point and a length, unlike the first and last indexes of
        // rawCopyBlocks.
        IntPairVec blocks;
        for (int point : insertionPoints) {
            if (point >= 0)
                blocks.emplace_back(point, count);
        }
        if (!model->insertRowsByBlocks(blocks, true)) {
            const bool byUser = model->isCellOperationCanceled();
            model->closeCellOperation();
            stopUnchanged(byUser);
            return;
        }
    } else if (!insertEmptyLines()) {
        stopUnchanged(false);
        return;
    }
    // Set before any copying, so that an undo after a failed copy knows there are rows to take
    // out.
    applied = true;
    moveConcealedPastCopies();
    model->setFilters(filtersAfter, false, false);
    const RangeVector selection = selectionAfterRedo();

    bool copied = true;
    if (large) {
        model->progressPlan.nextProgressStep();
        copied = model->duplicateRowsByRawPairs(rawCopyPairs(), true);
    } else {
        for (const auto &[line, position] : newPositions) {
            // Offsets run away from the source: -1, -2 for copies above, 1, 2 for copies below.
            // Once a copy fails, the condition also skips the remaining rows.
            for (int j = 0; j < count && copied; ++j)
                copied = model->duplicateRow(position, before ? -(j + 1) : j + 1);
        }
    }
    if (!copied) {
        // The inserted rows are empty or partly filled; the pusher's undo removes them.
        if (large)
            model->closeCellOperation();
        stopAsCancelled();
        return;
    }
    announceCopies(selection);
    if (large)
        model->closeCellOperation();
}

bool DuplicateRowsCommand::removeCopies()
{
    if (large) {
        model->initCellOperation(
            QCoreApplication::translate("UndoCommands", "Undoing duplicated rows..."), {}, true,
            true);
        model->progressPlan.nextProgressStep();
        model->updateProgress(0);
        const bool removed = model->removeBlocks(rawCopyBlocks(), true);
        if (!removed)
            model->closeCellOperation();
        return removed;
    }
    // Ascending at the stored points: every earlier block has gone already.
    for (int point : insertionPoints) {
        if (!model->removeRows(point, count))
            return false;
    }
    return true;
}

void DuplicateRowsCommand::closeUndoOperation()
{
    if (large)
        model->closeCellOperation();
}
