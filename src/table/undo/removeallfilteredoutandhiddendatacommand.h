#pragma once

#include "table/document/tabledatarecords.h"
#include "table/undo/structurestage.h"
#include "table/undo/tableundocommand.h"

#include <vector>

// Deletes every row and column that is not shown, hidden or filtered out, together with the
// filters and the hidden state; undo brings back the data, the lists and the filters. Rows go
// first and come back first, into a table without the concealed columns, which follow them.
class RemoveAllFilteredOutAndHiddenDataCommand : public TableUndoCommand
{
public:
    RemoveAllFilteredOutAndHiddenDataCommand(TableModel *model, RangeVector ranges,
                                             bool changeSelection, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    IntPairVec hiddenDisabledRows;
    IntPairVec hiddenDisabledCols;
    std::vector<FilterData> filters;
    std::vector<int> filteredOutRows;
    std::vector<int> filteredOutCols;
    std::vector<int> concealedRows;
    std::vector<int> concealedCols;
    IntPairVec concealedRowRuns;
    IntPairVec concealedColRuns;
    std::vector<RemovedRowData> removedRows;
    std::vector<RemovedColData> removedCols;
    bool large = false;
    // Rows leave as their storage rows, with the edits taken off them, and come back as the
    // same storage rows, where the undo of an earlier removal finds them; else as copies.
    bool linkRows = false;
    bool operationOpen = false;
    qint64 rowCells = 0;
    qint64 colCells = 0;
    qint64 rowPass = 0;
    qint64 colPass = 0;
    // Records whose rows (columns) are out of the table now.
    StructureStage rowsOut;
    StructureStage colsOut;

private:
    void invalidate();
    bool removeRowsPending();
    bool removeColsPending();
    bool restoreRows();
    bool restoreCols();
    // The row records to put back, with the cells of the concealed columns that are in the
    // table now put back into them.
    std::vector<RemovedRowData> rowRecordsToRestore() const;
    // Row records [from, to) with their cells, taken with every column in the table, at the
    // columns the table has now: those of concealed columns out of it dropped.
    std::vector<RemovedRowData> linkedRowsNow(std::size_t from, std::size_t to) const;
    void restoreLists();
    void closeOperation();

    bool firstRedoDone = false;
};
