#pragma once

#include "table/document/tabledatarecords.h"
#include "table/undo/concealedlines.h"
#include "table/undo/structurestage.h"
#include "table/undo/tableundocommand.h"

#include <vector>

class EditableDataContainer;

// Removes the rows the target ranges cover, or an explicit list of raw rows, and puts them
// back on undo. The rows are captured when the command is made: in link mode (editable
// storage, not transposed, no save after each edit) a row keeps its storage row and only its
// edits are held; otherwise its cells are copied.
class RemoveRowsCommand : public TableUndoCommand
{
public:
    RemoveRowsCommand(TableModel *model, RangeVector ranges, std::vector<int> rows,
                      bool changeSelection, QUndoCommand *parent = nullptr);
    RemoveRowsCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                      QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    bool rowsGiven = false;
    bool blockCapture = false;
    std::vector<int> rows;
    std::vector<int> visibleRows;
    IntPairVec rowRuns;
    IntPairVec selectionBlocks;
    std::vector<RemovedRowData> removedRows;
    int rowCount = 0;
    bool large = false;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;
    bool filterDropped = false;
    ConcealedLines concealed;
    bool linkMode = false;
    // Records whose rows are out of the table now.
    StructureStage removed;

private:
    void construct();
    void capture();
    bool captureLinked(int row);
    bool removePending();
    bool restoreRemoved();
    EditableDataContainer *container() const;

    bool firstRedoDone = false;
};
