#pragma once

#include "table/undo/tableundocommand.h"

#include <vector>

// Replaces the list of hidden rows (columns). Invalid when the new list holds the same lines
// as the current one, in whatever order.
class ApplyHiddenLinesCommand : public TableUndoCommand
{
public:
    ApplyHiddenLinesCommand(Axis lines, TableModel *model, RangeVector ranges,
                            std::vector<int> hidden, bool changeSelection,
                            QUndoCommand *parent = nullptr);

    bool changesData() const override { return false; }
    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    // A selection, in data indexes, that redo installs instead of the target ranges.
    void setSelectionAfter(const RangeVector &rawRanges);

    // The ranges in visible indexes, invalid ones dropped; a range takes the nearest visible
    // line when nearestForAll is set or it holds the main cell.
    static RangeVector visibleSelection(const TableModel *model, const RangeVector &rawRanges,
                                        bool nearestForAll);

    std::vector<int> hiddenAfter;
    // Each new hidden line's visible index when the command was built; -1 for a hidden one.
    std::vector<int> hiddenAfterVisible;
    std::vector<int> hiddenBefore;
    RangeVector rawRanges;
    RangeVector selectionAfterRaw;
    bool hasSelectionAfter = false;

private:
    void store(const std::vector<int> &list);
    void autoFit();

    bool rows = true;
};
