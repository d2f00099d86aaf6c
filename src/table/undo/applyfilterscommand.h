#pragma once

#include "table/undo/tableundocommand.h"

#include <vector>

// Replaces the table's filter list. Filtering with an enabled column-located filter runs as a
// cancellable "Applying Filters..." operation; a cancelled redo puts every list back and
// leaves the command inert for good.
class ApplyFiltersCommand : public TableUndoCommand
{
public:
    ApplyFiltersCommand(TableModel *model, RangeVector ranges, std::vector<FilterData> filters,
                        std::vector<FilterData> filtersBefore, bool changeSelection,
                        QUndoCommand *parent = nullptr);
    ApplyFiltersCommand(TableModel *model, RangeVector ranges, std::vector<FilterData> filters,
                        bool changeSelection, QUndoCommand *parent = nullptr);

    bool changesData() const override { return false; }
    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    // The column tools have applied the filters live before they push the command.
    void skipNextRedo() { redoSkipPending = true; }
    void setStateBefore(std::vector<FilterData> filters, std::vector<int> filteredOutRows,
                        std::vector<int> filteredOutCols);
    void collectFilterLines();

    // The main cell of the first range holding one (else the first range's start, else
    // (0, 0)), as a visible Cell range inside the table.
    static Range mainCellFromRawRanges(const TableModel *model, const RangeVector &rawRanges);
    // The ranges in visible indexes without their main-cell data; hidden starts are dropped.
    static RangeVector visibleRangesFromRaw(const TableModel *model, const RangeVector &rawRanges);
    // Whether the list filters rows through a column, which is the slow kind.
    static bool hasEnabledColumnFilter(const std::vector<FilterData> &list);

    std::vector<FilterData> filters;
    std::vector<FilterData> filtersBefore;
    std::vector<int> filteredOutRowsBefore;
    std::vector<int> filteredOutColsBefore;
    bool inert = false;
    bool redoSkipPending = false;
    std::vector<int> filterRows;
    std::vector<int> filterCols;
    RangeVector rawRanges;

private:
    void initialise();
    void finish();
};
