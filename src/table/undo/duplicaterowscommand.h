#pragma once

#include "table/undo/duplicatelinescommand.h"

// Inserts count copies after (or before) every selected row: empty rows first, then the
// copies. From 100 copied rows on, both stages run as the document's block jobs.
class DuplicateRowsCommand : public DuplicateLinesCommand
{
public:
    // Copied rows from which the block jobs take over.
    static constexpr int largeRowCount = 100;

    DuplicateRowsCommand(TableModel *model, RangeVector ranges, int count, bool before,
                         bool changeSelection, QUndoCommand *parent = nullptr);

protected:
    void redoLines() override;
    bool removeCopies() override;
    void closeUndoOperation() override;
};
