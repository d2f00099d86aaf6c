/*
 * Writes new cell values on redo and the previous ones on undo, as value sets 0 and 1 of the same
 * ranges. Construction brings the ranges into visible indexes, has the model populate them where
 * asked, and moves large value lists into packed stores, from which the writes then read. Without
 * a progress label both directions go through runDataChange. With one they run as a cell operation
 * through setModelData; a cancelled redo leaves cancelled set, and the following undo writes the
 * previous values back and marks the command invalid.
 */
#include "table/undo/setmodeldatacommand.h"

#include "core/backgroundrelease.h"
#include "table/model/tablemodel.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"

#include <QCoreApplication>

#include <memory>

namespace {

// Runs its action when it leaves scope, also by exception.
class AtScopeEnd
{
public:
    explicit AtScopeEnd(std::function<void()> action)
        : action(std::move(action))
    { }
    ~AtScopeEnd()
    {
        // Calling an empty std::function throws, and an exception leaving a destructor ends the
        // program.
        if (action)
            action();
    }
    // A copy would run the action a second time.
    AtScopeEnd(const AtScopeEnd &) = delete;
    AtScopeEnd &operator=(const AtScopeEnd &) = delete;

private:
    std::function<void()> action;
};

const std::vector<int> progressSteps { 90, 95 };

// Counts the entries of the lists, new and previous together; the single value pair of a Cell
// range is not counted. A block of 2 lines by 3 cells with both grids filled counts 12.
qint64 storedValueCount(const RangeVector &list)
{
    qint64 count = 0;
    for (const Range &range : list) {
        count += qint64(range.values.size()) + qint64(range.previousValues.size());
        for (const auto *grid : { &range.blockValues, &range.previousBlockValues }) {
            for (const std::vector<QVariant> &line : *grid)
                count += qint64(line.size());
        }
    }
    return count;
}

// A selection needs the ranges' locations only; copied from value-carrying ranges it would
// hold a second set of lists.
void keepLocationsOnly(RangeVector &list)
{
    for (Range &range : list) {
        Range location;
        location.assignLocation(range);
        // The two single values are carried over by hand; the lists stay behind in the old range
        // and go with it.
        location.value = range.value;
        location.previousValue = range.previousValue;
        range = std::move(location);
    }
}

} // namespace

SetModelDataCommand::SetModelDataCommand(TableModel *model, RangeVector ranges,
                                         const RangeVector &extraRanges, bool writeExtraRanges,
                                         bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), extraRanges, changeSelection, parent)
    , extraRanges(extraRanges)
    , writeExtraRanges(writeExtraRanges)
{
    setText(QStringLiteral("SetModelDataCommand"));
    // The order matters: the ranges are made visible before the model populates them, and packing
    // comes last because it takes the lists out of them. The this-> is needed too, since the
    // parameter ranges has been moved from.
    makeRangesVisible(this->ranges);
    makeRangesVisible(this->extraRanges);
    if (model) {
        model->populateModelRanges(this->ranges, false, true);
        model->populateModelRanges(this->extraRanges, false, true);
    }
    compactValues();
}

SetModelDataCommand::SetModelDataCommand(TableModel *model, RangeVector ranges,
                                         const RangeVector &selection, bool populateOld,
                                         QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), false, parent)
{
    // The base constructor is told false, and the flag and the selection are set here, so the
    // cells selected can differ from the cells written.
    changeSelection = true;
    setSelection(selection);
    makeRangesVisible(this->ranges);
    // With populateOld false the ranges must arrive with their previous values, because undo
    // writes those back.
    if (populateOld && model)
        model->populateModelRanges(this->ranges, false, true);
    compactValues();
}

SetModelDataCommand::SetModelDataCommand(TableModel *model, RangeVector ranges,
                                         bool changeSelection, bool populateOld,
                                         QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
{
    makeRangesVisible(this->ranges);
    if (populateOld && model)
        model->populateModelRanges(this->ranges, false, true);
    compactValues();
}

// Skips the visible indexes, the populating and the counting of values, which would walk the
// ranges again. The ranges must have gone through prepare, with their previous values already in
// them.
SetModelDataCommand::SetModelDataCommand(TableModel *model, Prepared prepared,
                                         const RangeVector &selection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(prepared.ranges), false, parent)
    , cellExtent(prepared.cells)
    , fitLines(std::move(prepared.fitLines))
    , preparedBytes(prepared.keptBytes)
{
    changeSelection = true;
    setSelection(selection);
    // Comes after setSelection, because it also strips value lists from the selections.
    adoptPackedValues(std::move(prepared.packed));
}

SetModelDataCommand::Prepared SetModelDataCommand::prepare(const TableModel &model,
                                                           RangeVector ranges)
{
    Prepared prepared;
    model.getVisibleRanges(ranges);
    // Has to run before packValues: once the lists are taken out, there is nothing left to
    // compare.
    prepared.changesAnyCell = changesAnyCell(ranges);
    packValues(ranges, prepared.packed);
    prepared.cells = TableModel::cellWriteExtentOf(ranges);
    // Both axes: whether a run fits rows or columns is read when it runs.
    prepared.fitLines = model.autoFitLinesOf(ranges, true, true);
    // Measured after packing, so the packed store is not in this sum; storedDataSize adds it from
    // rangeValues.
    prepared.keptBytes = StoredDataSize::of(ranges) + StoredDataSize::ofPlain(prepared.fitLines.rows)
        + StoredDataSize::ofPlain(prepared.fitLines.cols);
    prepared.ranges = std::move(ranges);
    return prepared;
}

// Stops at the first difference. Whole lists are compared, so lists of unequal length count as a
// change, while a None range or an empty vector counts as none.
bool SetModelDataCommand::changesAnyCell(const RangeVector &ranges)
{
    for (const Range &range : ranges) {
        switch (range.type) {
        case RangeType::Cell:
            if (range.value != range.previousValue)
                return true;
            break;
        case RangeType::Row:
        case RangeType::Column:
            if (range.values != range.previousValues)
                return true;
            break;
        case RangeType::Block:
            if (range.blockValues != range.previousBlockValues)
                return true;
            break;
        case RangeType::None:
            break;
        }
    }
    return false;
}

RangeVector SetModelDataCommand::autoFitRangeLocations(const RangeVector &list)
{
    RangeVector locations;
    // These two belong to the vector and not to its elements, so copying range by range would lose
    // them.
    locations.lastRow = list.lastRow;
    locations.lastCol = list.lastCol;
    locations.reserve(list.size());
    for (const Range &range : list) {
        Range location;
        location.assignLocation(range);
        locations.push_back(std::move(location));
    }
    return locations;
}

// Redo passes writeExtraRanges, while undo passes whether extra ranges exist, so each direction
// fits the lines of the cells it writes.
RangeVector SetModelDataCommand::withExtraRanges(bool includeExtra) const
{
    RangeVector locations = autoFitRangeLocations(ranges);
    if (includeExtra) {
        const RangeVector extra = autoFitRangeLocations(extraRanges);
        locations.insert(locations.end(), extra.begin(), extra.end());
    }
    return locations;
}

// Below the threshold the store stays empty, which tells writeValues that the ranges still hold
// their values. A column range with 500 new and 500 previous values reaches 1000 and is packed;
// one with 499 of each has 998 and is not.
void SetModelDataCommand::packValues(RangeVector &ranges, RangeValueStore &store)
{
    if (storedValueCount(ranges) >= compactFromValues)
        store.take(ranges);
}

void SetModelDataCommand::adoptPackedValues(RangeValueStore packed)
{
    // An empty store means the lists are still in ranges, so the selections are left as they are
    // too.
    if (packed.isEmpty())
        return;
    keepLocationsOnly(selectionAfter);
    keepLocationsOnly(selectionBefore);
    rangeValues = std::move(packed);
}

void SetModelDataCommand::compactValues()
{
    // Both lists count towards one threshold and are packed together: 700 values in ranges and 300
    // in extraRanges are enough to pack both.
    if (storedValueCount(ranges) + storedValueCount(extraRanges) < compactFromValues)
        return;
    keepLocationsOnly(selectionAfter);
    keepLocationsOnly(selectionBefore);
    rangeValues.take(ranges);
    extraValues.take(extraRanges);
}

// Null unless the command was built from prepared ranges. The pointer leads into this command and
// ends with releaseStoredData.
const TableModel::CellWriteExtent *SetModelDataCommand::extent() const
{
    return cellExtent ? &*cellExtent : nullptr;
}

// Serves the two progress runs; the plain runs hand their locations to runDataChange in a
// ChangeFrame instead.
void SetModelDataCommand::enforceAutoFit()
{
    if (fitLines)
        model->enforceAutoFit(*fitLines);
    else
        model->enforceAutoFitForRanges(ranges);
}

bool SetModelDataCommand::writesOnWorker() const
{
    // Written here, an edit this large would stop the window for longer than a user waits
    // for a repaint; on the worker the window keeps painting and Cancel stays live.
    return model->getCellCount(ranges, workerFromCells) >= workerFromCells;
}

// An empty store means that list carries its own values. Otherwise a list with the values of the
// wanted set is put together for this one write, so the unpacked form does not outlive the call.
void SetModelDataCommand::writeValues(const RangeVector &list, const RangeValueStore &store,
                                      int valueSet)
{
    model->writeModelData(store.isEmpty() ? list : store.withValues(list, valueSet), valueSet,
                          Range(RangeType::None), false);
}

qint64 SetModelDataCommand::rangesDataSize() const
{
    // Zero is a valid measurement, so -1 stands for a command that was not measured by prepare.
    return preparedBytes >= 0 ? preparedBytes : TableUndoCommand::rangesDataSize();
}

qint64 SetModelDataCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize() + StoredDataSize::of(extraRanges)
        + rangeValues.byteSize() + extraValues.byteSize();
}

// The next command pushed drops an undone one here on the GUI thread: the values of a column
// edit over millions of cells took a tenth of a second and more to free, and nothing reads
// them any more.
SetModelDataCommand::~SetModelDataCommand()
{
    // Each store is judged by itself: two stores of 3 MiB are both freed here, although together
    // they exceed the limit of 4 MiB.
    for (RangeValueStore *store : { &rangeValues, &extraValues }) {
        if (store->byteSize() >= releaseInBackgroundFromBytes)
            BackgroundRelease::release(std::make_unique<RangeValueStore>(std::move(*store)));
    }
}

void SetModelDataCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    extraRanges = RangeVector();
    rangeValues.clear();
    extraValues.clear();
    cellExtent.reset();
    fitLines.reset();
    // Back to unmeasured; otherwise rangesDataSize would go on reporting the bytes just released.
    preparedBytes = -1;
}

void SetModelDataCommand::redo()
{
    if (!model)
        return;
    // The progress path writes through the worker's job, which knows nothing of extra ranges.
    Q_ASSERT(progressLabel.isEmpty() || !writeExtraRanges);
    if (!progressLabel.isEmpty()) {
        redoWithProgress();
        return;
    }
    // Kept in a local because the frame holds only its address, which must stay valid until
    // runDataChange returns.
    const RangeVector autoFit = withExtraRanges(writeExtraRanges);
    ChangeFrame frame;
    frame.autoFit = &autoFit;
    frame.selection = changeSelection ? &selectionAfter : nullptr;
    runDataChange(
        false,
        [this] {
            // Sources first: where a move's targets overlap its sources, the targets win.
            if (writeExtraRanges)
                writeValues(extraRanges, extraValues, 0);
            writeValues(ranges, rangeValues, 0);
        },
        frame);
}

void SetModelDataCommand::undo()
{
    if (!model)
        return;
    if (!progressLabel.isEmpty()) {
        undoWithProgress();
        return;
    }
    // Goes by the presence of extra ranges and not by writeExtraRanges, so their previous values
    // are written back even where redo left them alone.
    const bool hasExtra = !extraRanges.empty();
    const RangeVector autoFit = withExtraRanges(hasExtra);
    // With neither extra ranges nor an earlier selection recorded, undo selects what redo
    // selected.
    const RangeVector &selection
        = !hasExtra && selectionBefore.empty() ? selectionAfter : selectionBefore;
    ChangeFrame frame;
    frame.autoFit = &autoFit;
    frame.selection = changeSelection ? &selection : nullptr;
    runDataChange(
        true,
        [this, hasExtra] {
            // The reverse of redo's order: the extra ranges, written first there, are restored
            // last here.
            writeValues(ranges, rangeValues, 1);
            if (hasExtra)
                writeValues(extraRanges, extraValues, 1);
        },
        frame);
}

void SetModelDataCommand::redoWithProgress()
{
    // A caller that opened the operation before building the command keeps it; nested
    // brackets share the outer dialog anyway.
    const bool ownsOperation = !model->progressDialog;
    // Declared before scope and therefore destroyed after it: on every return below, the operation
    // closes once the command scope has ended.
    AtScopeEnd closeOperation([this, ownsOperation] {
        if (ownsOperation)
            endCellOperationRun();
    });
    TableUndoCommandScope scope(this, false);
    valid = true;
    cancelled = false;
    const int rows0 = model->getDataRowCount();
    const int cols0 = model->getDataColCount();
    if (ownsOperation)
        model->initCellOperation(progressLabel, progressSteps, false, true);
    model->progressPlan.nextProgressStep();
    // Written from the packed lists on the worker: unpacked here, millions of texts would
    // stop the window before the write began.
    const bool ok = model->setModelData(ranges, 0, writesOnWorker(), &rangeValues, extent());
    // Noted before the check for cancelling, so a stopped run also records how far it grew the
    // table: 10 rows before and 13 after give 3.
    rowsAdded = model->getDataRowCount() - rows0;
    colsAdded = model->getDataColCount() - cols0;
    if (!ok || model->isCellOperationCanceled()) {
        // valid stays true, since cells may already have been written and must be restorable. The
        // selection, the match update and the save are skipped.
        cancelled = true;
        return;
    }
    model->enforceTableSize();
    // Read in place: a copy of a million locations cost the window more than the write's end.
    enforceAutoFit();
    // Fitting the lines can be cancelled as well, and then counts as a cancelled run even though
    // the values are written.
    if (model->isCellOperationCanceled()) {
        cancelled = true;
        return;
    }
    // From here on the run counts as complete, so a cancel request must not come in between the
    // remaining steps.
    model->disableCellOperationCancel();
    if (changeSelection)
        model->setSelection(selectionAfter, true, true);
    clearSortIndicators();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

void SetModelDataCommand::undoWithProgress()
{
    AtScopeEnd closeOperation([this] { model->closeCellOperation(); });
    TableUndoCommandScope scope(this, true);
    // Remembered because the flag is cleared below, while both the label and the final validity
    // depend on it.
    const bool wasCancelled = cancelled;
    // Closes an operation that a caller may still hold open, so that the undo runs under its own
    // label.
    model->closeCellOperation();
    noteOperationClosed();
    const QString label = wasCancelled
        ? QCoreApplication::translate("UndoCommands", "Cancelling cell operation...")
        : QCoreApplication::translate("UndoCommands", "Undoing cell operation...");
    // Unlike redo, this opens with cancelling disabled.
    model->initCellOperation(label, progressSteps, true, true);
    model->progressPlan.nextProgressStep();
    // A restore runs to its end: what a stopped job left unwritten is written here.
    if (!model->setModelData(ranges, 1, writesOnWorker(), &rangeValues, extent()))
        writeValues(ranges, rangeValues, 1);
    // Follows the restore, because the ranges written may reach into the added rows and columns.
    removeAddedRowsAndCols();
    model->enforceTableSize();
    enforceAutoFit();
    if (changeSelection)
        model->setSelection(selectionBefore, true, true);
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
    cancelled = false;
    model->incompleteChange = false;
    // Once a cancelled run has been taken back, the command no longer stands for a complete edit.
    if (wasCancelled)
        valid = false;
}

QJsonObject SetModelDataCommand::toJson() const
{
    const RangeVector written = rangeValues.withValues(ranges, 0);
    if (!writeExtraRanges)
        return cellsRecord(written);
    RangeVector all = extraValues.withValues(extraRanges, 0);
    // The extra ranges go first, as in redo, so that where cells overlap the entries of ranges
    // come later in the record.
    all.insert(all.end(), written.begin(), written.end());
    return cellsRecord(all);
}
