#pragma once

#include "table/undo/tableundocommand.h"

// A selection change as an undoable step; above all the source of the "set_selection" record
// with which macros and scripts replay selections.
class ChangeSelectionCommand : public TableUndoCommand
{
public:
    ChangeSelectionCommand(TableModel *model, const RangeVector &newSelection,
                           const RangeVector &oldSelection, QUndoCommand *parent = nullptr);

    bool changesData() const override { return false; }
    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    RangeVector oldSelection;

private:
    void select(const RangeVector &list, bool undo);
};
