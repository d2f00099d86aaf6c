#pragma once

#include "table/undo/tableundocommand.h"

#include <vector>

// Sorts the rows by one column, or the columns by one row, and undoes that with the inverse
// order. The order is computed when the command is built, under a cancellable "Sorting..."
// operation that stays open for the first redo.
class SortCommand : public TableUndoCommand
{
public:
    SortCommand(TableModel *model, const SortKey &sortData, QUndoCommand *parent = nullptr);
    SortCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                const SortKey &sortData, QUndoCommand *parent = nullptr);
    // The key is the main cell's column (rows sorted) or row (columns sorted).
    SortCommand(TableModel *model, RangeVector ranges, bool changeSelection, Axis axis,
                SortType type, QUndoCommand *parent = nullptr);
    ~SortCommand() override;

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    // The column tools have applied the sort already when they push the command.
    void setSkipNextRedo(bool skip = true) { skipNextRedo = skip; }
    void captureFilters();
    // True when the computed order is the lines' present one.
    bool keepsTheOrder() const;
    // The header mark the sort leaves, without reordering.
    void showSortMark();

    std::vector<int> permutation;
    SortKey sortData;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;
    bool skipNextRedo = false;

private:
    void computePermutation();
    void openOperation(const char *label, bool disableCancel);
    void closeOperation();
    // Takes back a reorder the document reported incomplete: the sort itself (undoing) or
    // its inverse (redoing). Both restore the exact previous order through the inverse.
    void rollBack(bool undoing);
    void finish(bool undoing);

    // The operation this command opened and has not closed yet.
    QPointer<QObject> ownOperation;
};
