#pragma once

#include "core/worker.h"
#include "table/undo/rangevaluestore.h"
#include "table/undo/tableundocommand.h"

// The bulk form of the cell-content moves and duplicates, plus the absolute move: the whole
// edit is computed once, on the model's worker behind a cancellable progress dialog, and kept
// as column runs of new and replaced texts.
class CellContentsCommand : public TableUndoCommand
{
public:
    enum Mode { MoveRelative = 0, Duplicate = 1, MoveTo = 2 };

    CellContentsCommand(TableModel *model, RangeVector ranges, Mode mode, int rowDelta,
                        int colDelta);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    Mode mode = MoveRelative;
    int rowDelta = 0;
    int colDelta = 0;
    Range mainRangeBefore;
    RangeVector cellWrites;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;
    int requiredRows = 0;
    int requiredCols = 0;

private:
    bool computeWrites(const Worker::ProgressCallback &progress);
    bool growTable();
    void finish(bool undo);
    void autoFitWrites();
    void openOperation();
    int duplicateDirection() const;

    // The value lists of cellWrites, between the runs.
    RangeValueStore writeValues;
};
