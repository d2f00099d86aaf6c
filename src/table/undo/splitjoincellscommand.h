#pragma once

#include "core/utilities_references.h"
#include "core/worker.h"
#include "table/undo/celltextsplitter.h"
#include "table/undo/tableundocommand.h"

// Splits or joins the texts of many cells at once. The whole edit is computed once, on the
// model's worker behind a cancellable progress dialog, and kept as column runs of the values
// before and after; redo and undo insert or remove the planned lines, put the saved filter and
// hidden state back and write one of the two sets.
class SplitJoinCellsCommand : public TableUndoCommand
{
public:
    enum Mode {
        SplitHorizontally = 0,
        SplitVertically = 1,
        SplitHorizontallyMoveRestRight = 2,
        JoinHorizontally = 3,
        JoinVertically = 4,
        JoinHorizontallyMoveRestLeft = 5,
    };

    SplitJoinCellsCommand(TableModel *model, RangeVector ranges, Mode mode, QString delimiter,
                          std::vector<int> indexes, bool byDelimiter, bool keepEmptyCells,
                          bool changeSelection, bool insertNewRowsOrCols);
    ~SplitJoinCellsCommand() override;

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    // Auto-fits the rows and columns the ranges cover, as far as the model's switches ask.
    static void autoFitWrittenRanges(TableModel *model, const RangeVector &ranges);

    Mode mode = SplitHorizontally;
    QString delimiter;
    std::vector<int> indexes;
    bool byDelimiter = true;
    bool keepEmptyCells = true;
    bool insertNewRowsOrCols = false;
    bool insertedRowsOrCols = false;
    RangeVector beforeValues;
    RangeVector afterValues;
    // What the two lists above cost, measured once they are complete; -1 until then.
    qint64 valuesStoredSize = -1;
    std::vector<std::pair<int, int>> insertionPlan;
    std::vector<std::pair<int, int>> rawInsertionPlan;
    IntPairVec insertedBlocks;
    std::vector<int> newIndexOf;
    int dataRowsAfterInsert = 0;
    int dataColsAfterInsert = 0;
    int extentRows = 0;
    int extentCols = 0;
    int rowsGrown = 0;
    int colsGrown = 0;
    std::vector<FilterData> savedFilters;
    std::vector<int> savedHiddenRows;
    std::vector<int> savedHiddenCols;
    std::vector<int> savedFilteredOutRows;
    std::vector<int> savedFilteredOutCols;
    // The table holds the edit. A run that could not change the table structure keeps it as
    // it was, so that the opposite run the pusher makes changes nothing either.
    bool applied = false;

private:
    bool prepare(const Worker::ProgressCallback &progress);
    void restoreFilterAndHiddenState(bool shift);
    void finishRedo();
    void openOperation();
    bool inserting() const;
    bool removeGrownAndInserted();

    CellTextSplitter splitter;
};
