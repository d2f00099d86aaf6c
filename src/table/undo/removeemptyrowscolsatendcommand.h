#pragma once

#include "core/sortkeytypes.h"
#include "table/document/tabledatarecords.h"
#include "table/undo/tableundocommand.h"

#include <vector>

// Drops the empty rows and columns at the end of the data; undo puts the same number of empty
// ones back. Counts and places are fixed when the command is made.
class RemoveEmptyRowsColsAtEndCommand : public TableUndoCommand
{
public:
    RemoveEmptyRowsColsAtEndCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                                    QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    int emptyRowCount = 0;
    int emptyColCount = 0;
    int firstEmptyRow = -1;
    int firstEmptyCol = -1;
    // Whether the table is without the empty rows (columns) now.
    bool rowsRemoved = false;
    bool colsRemoved = false;
    // The lines the removal took, as the undo puts them back; none when they come back as
    // new lines.
    std::vector<HeldLine> takenRows;
    std::vector<HeldLine> takenCols;

private:
    bool rowsTaken() const { return firstEmptyRow >= 0 && emptyRowCount > 0; }
    bool colsTaken() const { return firstEmptyCol >= 0 && emptyColCount > 0; }
    void finish(bool undo);
    // Takes the empty lines of the axis out of the table (and out of the display), holding
    // them in taken where the storage outlives the step.
    bool take(Axis axis, std::vector<HeldLine> &taken);
    bool putBack(Axis axis, std::vector<HeldLine> &taken);
    // The empty lines at the end of the data as the table reads now.
    int liveTrailingEmpties(Axis axis) const;

    bool firstRedoDone = false;
};
