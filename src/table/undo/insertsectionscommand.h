#pragma once

#include "table/undo/concealedlines.h"
#include "table/undo/structurestage.h"
#include "table/undo/tableundocommand.h"

#include <map>
#include <vector>

// Inserts count empty rows (columns) next to every row (column) the target ranges touch, the
// same number at each place, before or after it. The row and column commands are this body
// with their axis.
class InsertSectionsCommand : public TableUndoCommand
{
public:
    InsertSectionsCommand(Axis axis, TableModel *model, RangeVector ranges, int count, bool before,
                          bool changeSelection, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    Axis axis = Axis::Row;
    // Visible indexes, ascending, one per anchor.
    std::vector<int> insertionPositions;
    // Anchor at construction -> its visible index once every insertion is done.
    std::map<int, int> anchorMap;
    int count = 0;
    bool before = true;
    bool large = false;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;
    // Positions whose sections the table holds now.
    StructureStage inserted;
    ConcealedLines concealed;

private:
    bool rows() const { return axis == Axis::Row; }
    bool insertPending();
    bool removeInserted();
    bool removeInsertedByBlocks();
    // The raw (first, last) runs the inserted sections hold while they are in the table.
    IntPairVec insertedRawRuns() const;
    RangeVector newSelection() const;
    void moveOntoInserted(Range &range) const;

    int mainRow = 0;
    int mainCol = 0;
    bool firstRedoDone = false;
};
