#pragma once

#include "table/undo/tableundocommand.h"

// Swaps rows and columns of the whole table; the data stays where it is, the document reads it
// the other way round. The selection turns with it, whatever changeSelection says.
class TransposeTableCommand : public TableUndoCommand
{
public:
    TransposeTableCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                          QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    RangeVector transposedRanges;

private:
    void toggle(const RangeVector &selection, bool undo);
};
