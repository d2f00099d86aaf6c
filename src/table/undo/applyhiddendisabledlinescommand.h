#pragma once

#include "table/undo/tableundocommand.h"

#include <utility>
#include <vector>

// Replaces the hidden-disabled blocks of rows (columns): hidden lines inside them show. The
// blocks are in user numbering.
class ApplyHiddenDisabledLinesCommand : public TableUndoCommand
{
public:
    using Blocks = std::vector<std::pair<int, int>>;

    ApplyHiddenDisabledLinesCommand(Axis lines, TableModel *model, RangeVector ranges,
                                    Blocks blocks, bool changeSelection,
                                    QUndoCommand *parent = nullptr);

    bool changesData() const override { return false; }
    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    Blocks blocksAfter;
    // Each bound's visible index when the command was built; -1 for a hidden line.
    Blocks blocksAfterVisible;
    Blocks blocksBefore;
    RangeVector rawRanges;

private:
    void store(const Blocks &blocks);

    bool rows = true;
};
