#pragma once

#include "table/undo/setmodeldatacommand.h"

// Writes the results of a column lookup, optionally into new columns inserted for them, as
// one step. The inner commands run inside this command's scope.
class ColumnLookupCommand : public TableUndoCommand
{
public:
    ColumnLookupCommand(TableModel *model, RangeVector ranges, const RangeVector &selection,
                        bool insertColumns, bool changeSelection, QUndoCommand *parent = nullptr);
    ~ColumnLookupCommand() override;

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    // Owned; inserts the block of columns the results go into.
    TableUndoCommand *insertCommand = nullptr;
    SetModelDataCommand *setCommand = nullptr;
    bool insertColumns = false;
    RangeVector lookupSelection;
    QJsonObject insertRecord;
};
