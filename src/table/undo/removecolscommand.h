#pragma once

#include "table/document/tabledatarecords.h"
#include "table/undo/concealedlines.h"
#include "table/undo/structurestage.h"
#include "table/undo/tableundocommand.h"

#include <array>
#include <vector>

// Removes the columns the target ranges cover, or an explicit list of raw columns, and puts
// them back on undo. The work is estimated from the storage's per-column figures first; large
// work captures on the worker behind a cancellable dialog. Every redo after the first captures
// anew, since the columns may hold other edits by then.
class RemoveColsCommand : public TableUndoCommand
{
public:
    RemoveColsCommand(TableModel *model, RangeVector ranges, std::vector<int> cols,
                      bool changeSelection, QUndoCommand *parent = nullptr);
    RemoveColsCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                      QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    // The work counters of one column from its profile; no profile when hasProfile is false.
    static RemovedColWorkProfile workProfileOf(const EditableDataContainer::RemovedColProfile &profile,
                                               bool hasProfile, bool saveAfterEachEdit,
                                               qint64 dataRows);

    bool colsGiven = false;
    bool blockCapture = false;
    std::vector<int> cols;
    std::vector<int> visibleCols;
    IntPairVec colRuns;
    IntPairVec selectionBlocks;
    std::vector<int> colsToCapture;
    std::vector<EditableDataContainer::RemovedColProfile> colProfiles;
    std::vector<RemovedColWorkProfile> workProfiles;
    std::vector<RemovedColData> removedCols;
    int columnCount = 0;
    std::array<qint64, 6> workSums {};
    bool large = false;
    bool manyStoredRows = false;
    bool largeFilterWork = false;
    bool operationOpen = false;
    bool firstRedoPending = true;
    qint64 storedRowTotal = 0;
    qint64 filterWork = 0;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;
    bool filterDropped = false;
    ConcealedLines concealed;
    // Records whose columns are out of the table now.
    StructureStage removed;

private:
    void construct();
    void plan();
    void decideAndOpen(bool cancelDisabled);
    bool capture();
    bool removePending();
    bool restoreRemoved();
    void openOperation(const QString &label, const std::vector<qint64> &weights, bool cancelDisabled);
    void closeOperation();

    bool firstRedoDone = false;
};
