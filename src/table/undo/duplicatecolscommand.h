#pragma once

#include "core/charvec.h"
#include "table/undo/duplicatelinescommand.h"

#include <vector>

// Inserts count copies after (or before) every selected column. A small duplicate captures the
// columns' cells when it is built; a large one (100 copied columns, or 10,000 data rows) runs
// as the document's block jobs. Copies stay hidden while they are written, and any failure
// takes every inserted column back out.
class DuplicateColsCommand : public DuplicateLinesCommand
{
public:
    static constexpr int largeColCount = 100;
    static constexpr int largeRowCount = 10000;

    DuplicateColsCommand(TableModel *model, RangeVector ranges, int count, bool before,
                         bool changeSelection, QUndoCommand *parent = nullptr);

    // The copy stage's share of the progress, in percent, from the insertion's and the
    // copy's sizes.
    static int copyStageBoundary(qint64 cells, qint64 dataCols, qint64 dataRows);

    std::vector<int> sourceCols;
    std::vector<int> destinationCols;
    std::vector<std::vector<CharVec>> capturedContents;
    bool progress = false;

protected:
    void redoLines() override;
    bool removeCopies() override;
    bool canRemoveCopies() const override;
    void closeUndoOperation() override;

private:
    // Whether the last run stopped at the user's Cancel rather than of itself.
    bool stoppedByUser = false;
    bool redoLarge();
    bool redoSmall();
    void finishRedo();
    // The container's ids of the raw columns, for freeing their storage once they are out.
    std::vector<int> containerIds(const std::vector<int> &rawCols) const;
    static std::vector<int> blockColumns(const IntPairVec &blocks);
    void freeStorage(const std::vector<int> &ids, bool async);
    void restoreBefore();
    bool undoLarge();
    bool undoSmall();
};
