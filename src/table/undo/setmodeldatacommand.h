#pragma once

#include "table/model/tablemodel.h"
#include "table/undo/rangevaluestore.h"
#include "table/undo/tableundocommand.h"

#include <optional>

// Gives cells new values. The values to write and to restore travel in the ranges' value sets
// and alternate sets. A command with a progress label runs as a cancellable cell operation.
class SetModelDataCommand : public TableUndoCommand
{
public:
    // With changeSelection, redo selects ranges and undo selects extraRanges.
    SetModelDataCommand(TableModel *model, RangeVector ranges, const RangeVector &extraRanges,
                        bool writeExtraRanges, bool changeSelection,
                        QUndoCommand *parent = nullptr);
    SetModelDataCommand(TableModel *model, RangeVector ranges, const RangeVector &selection,
                        bool populateOld, QUndoCommand *parent = nullptr);
    SetModelDataCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                        bool populateOld, QUndoCommand *parent = nullptr);

    // What a job works out for a write of many cells before the command is built, so that
    // building, running and measuring the command walk none of its ranges on the GUI thread.
    struct Prepared
    {
        // In visible indexes, their lists taken into packed.
        RangeVector ranges;
        RangeValueStore packed;
        bool changesAnyCell = false;
        TableModel::CellWriteExtent cells;
        TableModel::AutoFitLines fitLines;
        // What ranges and fitLines keep, for the history's budget.
        qint64 keptBytes = 0;
    };
    // Reads the table only: a job calls it while the table's gate is shut.
    static Prepared prepare(const TableModel &model, RangeVector ranges);
    // As the constructor with a selection, for ranges that prepare has seen to.
    SetModelDataCommand(TableModel *model, Prepared prepared, const RangeVector &selection,
                        QUndoCommand *parent = nullptr);

    ~SetModelDataCommand() override;

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    // Takes the value lists of ranges into store when there are enough of them to be held
    // compactly; safe on any thread, so a job can pack what it prepared.
    static void packValues(RangeVector &ranges, RangeValueStore &store);
    // The values of ranges, taken by packValues before the command was built.
    void adoptPackedValues(RangeValueStore packed);

    // Copies that carry only the locations, for auto-fit requests of large edits.
    static RangeVector autoFitRangeLocations(const RangeVector &list);
    // Whether any cell's new value differs from its previous one: a write of ranges that
    // changes none is no step.
    static bool changesAnyCell(const RangeVector &ranges);

    RangeVector extraRanges;
    bool writeExtraRanges = false;
    QString progressLabel;

    // From this many stored values on, the lists are held as byte runs between the runs.
    static constexpr qint64 compactFromValues = 1000;
    // From this many cells on, the progress runs write through the model's worker thread.
    static constexpr qint64 workerFromCells = 50000;
    // From this many bytes on, the stored values are freed off the thread that drops the
    // command.
    static constexpr qint64 releaseInBackgroundFromBytes = 4 << 20;

protected:
    qint64 rangesDataSize() const override;

private:
    void redoWithProgress();
    void undoWithProgress();
    void writeValues(const RangeVector &list, const RangeValueStore &store, int valueSet);
    RangeVector withExtraRanges(bool includeExtra) const;
    void compactValues();
    bool writesOnWorker() const;
    const TableModel::CellWriteExtent *extent() const;
    void enforceAutoFit();

    // The value lists taken out of ranges and extraRanges.
    RangeValueStore rangeValues;
    RangeValueStore extraValues;

    // From prepare; without it each run works these out from ranges.
    std::optional<TableModel::CellWriteExtent> cellExtent;
    std::optional<TableModel::AutoFitLines> fitLines;
    qint64 preparedBytes = -1;
};
