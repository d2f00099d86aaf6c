#pragma once

#include "core/worker.h"
#include "table/model/tablemodel.h"
#include "table/undo/tableundocommand.h"

#include <vector>

// Replaces the list of hidden rows (columns). Invalid when the new list holds the same lines
// as the current one, in whatever order.
class ApplyHiddenLinesCommand : public TableUndoCommand
{
public:
    // What the command works out of a new list before its first redo. It reads the model and
    // its document only, so a job on the model's worker can build it behind the document's
    // job gate: over ten million lines its loops and fresh pages cost the window most of the
    // hide.
    struct Plan
    {
        std::vector<int> hiddenAfter;
        std::vector<int> hiddenAfterVisible;
        std::vector<int> hiddenBefore;
        bool changes = false;
        // The lists the first redo installs as they are, when built with them: the model's
        // copy of hiddenAfter and the document's combined list made of it.
        bool withLists = false;
        std::vector<int> modelList;
        std::vector<int> documentList;
        TableModel::HiddenInputsMark inputs;
    };
    // False when progress asked to stop; plan is then of no use.
    static bool makePlan(Axis lines, TableModel *model, std::vector<int> hidden, bool withLists,
                         Plan &plan, const Worker::ProgressCallback &progress = {});
    // The plan made at once on the calling thread, without the lists; an empty one without a
    // model.
    static Plan planHere(Axis lines, TableModel *model, std::vector<int> hidden);

    ApplyHiddenLinesCommand(Axis lines, TableModel *model, RangeVector ranges,
                            std::vector<int> hidden, bool changeSelection,
                            QUndoCommand *parent = nullptr);
    // From a plan made by makePlan on the model as it is now.
    ApplyHiddenLinesCommand(Axis lines, TableModel *model, RangeVector ranges, Plan plan,
                            bool changeSelection, QUndoCommand *parent = nullptr);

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
    bool planned = false;
    std::vector<int> plannedModelList;
    std::vector<int> plannedDocumentList;
    TableModel::HiddenInputsMark plannedInputs;
};
