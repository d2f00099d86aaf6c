/*
 * Keeps what a table command needs to run both ways: its ranges, the selections, the sort
 * indicators found at construction and the growth of the last redo. The change itself reaches
 * runDataChange as a callback, and that frame trims, resizes, selects and refreshes after it. A
 * redo with growth counting writes rowsAdded and colsAdded, and the undo that follows reads them,
 * so an undo has to come after its own redo. A cancelled run may leave the model's cell operation
 * open; the note of it lets the rollback, releaseStoredData or the destructor close it.
 */
#include "table/undo/tableundocommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"
#include "table/undo/undodatarelease.h"
#include "ui/progressdialog.h"

#include <algorithm>

namespace {

// GUI thread only, like the commands that draw from it.
qint64 commandSequenceCounter = 1;

} // namespace

TableUndoCommand::TableUndoCommand(TableModel *model, QUndoCommand *parent)
    : QUndoCommand(parent)
    , model(model)
{
    initialise();
    if (model)
        setSelection(model->selection);
}

TableUndoCommand::TableUndoCommand(TableModel *model, RangeVector ranges,
                                   const RangeVector &selectionBefore, bool changeSelection,
                                   QUndoCommand *parent)
    : QUndoCommand(parent)
    , model(model)
    , ranges(std::move(ranges))
    , changeSelection(changeSelection)
{
    initialise();
    // The parameter ranges was moved from above, so the member has to be read through this->.
    // Without changeSelection both stored selections stay empty.
    if (changeSelection)
        setSelections(this->ranges, selectionBefore);
}

TableUndoCommand::TableUndoCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                                   QUndoCommand *parent)
    : QUndoCommand(parent)
    , model(model)
    , ranges(std::move(ranges))
    , changeSelection(changeSelection)
{
    initialise();
    if (changeSelection)
        setSelection(this->ranges);
}

TableUndoCommand::TableUndoCommand(TableModel *model, bool changeSelection, QUndoCommand *parent)
    : QUndoCommand(parent)
    , model(model)
    , changeSelection(changeSelection)
{
    initialise();
    if (changeSelection && model)
        setSelection(model->selection);
}

TableUndoCommand::~TableUndoCommand()
{
    // The noted dialog must still be the model's current one, so an operation opened later by
    // something else is not closed here. The QPointer turns null when the dialog is destroyed,
    // which also skips the call.
    if (model && operationLeftOpen && model->progressDialog == operationLeftOpen.data())
        model->closeCellOperation();
    releaseHeldData();
}

void TableUndoCommand::releaseHeldData(std::initializer_list<RangeVector *> alsoHeld)
{
    std::vector<RangeVector *> lists(alsoHeld);
    // Derived lists and the command's own go out in a single release call. By the time the base
    // destructor runs, a derived class's members are gone, so that class has to pass its lists
    // earlier.
    lists.insert(lists.end(), { &ranges, &selectionAfter, &selectionBefore });
    UndoDataRelease::release(lists, { &slotLayoutBefore, &slotLayoutAfter });
}

void TableUndoCommand::initialise()
{
    sequenceId = commandSequenceCounter++;
    if (model) {
        columnSortBefore = model->colSortIndicator;
        rowSortBefore = model->rowSortIndicator;
    }
}

qint64 TableUndoCommand::storedDataSize() const
{
    return rangesDataSize() + StoredDataSize::of(selectionAfter)
        + StoredDataSize::of(selectionBefore) + StoredDataSize::of(slotLayoutBefore)
        + StoredDataSize::of(slotLayoutAfter);
}

void TableUndoCommand::releaseStoredData()
{
    // Has to run before model is cleared below, since closing goes through the model.
    if (model && operationLeftOpen && model->progressDialog == operationLeftOpen.data())
        model->closeCellOperation();
    operationLeftOpen.clear();
    // Without its model every body returns at once: a given-up step changes nothing, also
    // when something walks the stack past the point where the pusher stops.
    model = nullptr;
    valid = false;
    releaseHeldData();
}

qint64 TableUndoCommand::rangesDataSize() const
{
    return StoredDataSize::of(ranges);
}

qint64 TableUndoCommand::peekSequenceCounter()
{
    return commandSequenceCounter;
}

QString TableUndoCommand::stateId() const
{
    return changesData() ? QString::number(sequenceId) : QString();
}

QJsonObject TableUndoCommand::toJson() const
{
    std::vector<const TableUndoCommand *> commands;
    // Children that are not table commands are skipped. A command without children yields an empty
    // object, which compoundRecord in turn leaves out of a parent's record.
    for (int i = 0; i < childCount(); ++i) {
        if (const auto *command = dynamic_cast<const TableUndoCommand *>(child(i)))
            commands.push_back(command);
    }
    return compoundRecord(commands);
}

QJsonObject TableUndoCommand::compoundRecord(const std::vector<const TableUndoCommand *> &commands)
{
    QJsonArray operations;
    for (const TableUndoCommand *command : commands) {
        const QJsonObject record = command->toJson();
        if (!record.isEmpty())
            operations.append(record);
    }
    if (operations.isEmpty())
        return {};
    return { { QStringLiteral("op"), QStringLiteral("compound") },
             { QStringLiteral("operations"), operations } };
}

void TableUndoCommand::setSelection(const RangeVector &list)
{
    // Copied first and converted in place, so the caller's list, which may be the model's own
    // selection, stays as it is. Without a model the indexes are stored unconverted.
    selectionAfter = list;
    if (model)
        model->getVisibleRanges(selectionAfter);
    selectionBefore = selectionAfter;
}

void TableUndoCommand::setSelections(const RangeVector &after, const RangeVector &before)
{
    selectionAfter = after;
    selectionBefore = before;
    if (model) {
        model->getVisibleRanges(selectionAfter);
        model->getVisibleRanges(selectionBefore);
    }
}

void TableUndoCommand::clearSortIndicators()
{
    if (!model)
        return;
    // The axes differ on purpose: each cleared indicator keeps the axis of its own header.
    model->colSortIndicator = { SortKey::noOrder, Axis::Row, -1 };
    Q_EMIT model->refreshHeadersSignal(Axis::Column);
    model->rowSortIndicator = { SortKey::noOrder, Axis::Column, -1 };
    Q_EMIT model->refreshHeadersSignal(Axis::Row);
}

void TableUndoCommand::restoreColumnSortIndicator()
{
    if (!model)
        return;
    model->colSortIndicator = columnSortBefore;
    Q_EMIT model->refreshHeadersSignal(Axis::Column);
}

void TableUndoCommand::restoreRowSortIndicator()
{
    if (!model)
        return;
    model->rowSortIndicator = rowSortBefore;
    Q_EMIT model->refreshHeadersSignal(Axis::Row);
}

void TableUndoCommand::noteOperationLeftOpen()
{
    // Held as a QPointer, so a dialog destroyed in the meantime compares as null and not as a
    // stale address.
    operationLeftOpen = model ? model->progressDialog : nullptr;
}

void TableUndoCommand::noteOperationClosed()
{
    operationLeftOpen = nullptr;
}

void TableUndoCommand::endCellOperationRun()
{
    if (cancelled) {
        noteOperationLeftOpen();
        return;
    }
    model->closeCellOperation();
    noteOperationClosed();
}

void TableUndoCommand::makeRangesVisible(RangeVector &list) const
{
    if (!model)
        return;
    model->getVisibleRanges(list);
}

// Counts back from the present end of the data: with 13 rows and rowsAdded 3, removal starts at
// row 10. A negative count is taken as zero, so a change that shrank the data removes nothing
// here.
void TableUndoCommand::removeAddedRowsAndCols()
{
    model->removeDataLinesFrom(model->getDataRowCount() - std::max(rowsAdded, 0),
                               model->getDataColCount() - std::max(colsAdded, 0));
}

void TableUndoCommand::runDataChange(bool undo, const std::function<void()> &change,
                                     const ChangeFrame &frame)
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, undo);
    // Taken before the change, as the growth of a redo is the difference from these counts.
    const int rows0 = model->getDataRowCount();
    const int cols0 = model->getDataColCount();
    if (change)
        change();
    // Appended lines go after the change is taken back and before enforceTableSize, so the table
    // is sized to the trimmed data.
    if (undo && frame.countGrowth)
        removeAddedRowsAndCols();
    model->enforceTableSize();
    if (frame.autoFit)
        model->enforceAutoFitForRanges(*frame.autoFit);
    if (frame.selection)
        model->setSelection(*frame.selection, true, true);
    if (undo) {
        restoreColumnSortIndicator();
        restoreRowSortIndicator();
    } else {
        if (frame.countGrowth) {
            // Measured anew on each redo: a change that writes to row 12 of a table with 10 data
            // rows leaves 13, so rowsAdded becomes 3 and the next undo trims back to 10.
            rowsAdded = model->getDataRowCount() - rows0;
            colsAdded = model->getDataColCount() - cols0;
        }
        clearSortIndicators();
    }
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}
