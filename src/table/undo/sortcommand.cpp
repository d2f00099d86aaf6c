#include "table/undo/sortcommand.h"

#include "core/backgroundrelease.h"
#include "core/utilities_references.h"
#include "core/worker.h"
#include "table/model/maincellposition.h"
#include "table/model/tablemodel.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"
#include "ui/progressdialog.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

bool insidePermutation(const std::vector<int> &permutation, int index)
{
    return index >= 0 && std::size_t(index) < permutation.size();
}

void remapThrough(std::vector<int> &indexes, const std::vector<int> &permutation)
{
    for (int &index : indexes) {
        if (insidePermutation(permutation, index))
            index = permutation[std::size_t(index)];
    }
    std::sort(indexes.begin(), indexes.end());
}

// The cell a range names as its main cell; invalid when no range holds one.
Range mainCellOfRanges(const RangeVector &ranges)
{
    for (const Range &range : ranges) {
        if (!range.hasMainCell || range.type == RangeType::None)
            continue;
        const CellPosition cell = mainCellPosition(range);
        if (cell.row < 0 || cell.col < 0 || cell.row > INT_MAX || cell.col > INT_MAX)
            return Range();
        return Range(int(cell.row), int(cell.col), range.indexType);
    }
    return Range();
}

// The table's main cell while the ranges hold it, as they do for the view's selection; ranges
// elsewhere (a script's) carry their own.
Range keyCell(const TableModel &model, const RangeVector &ranges)
{
    const Range &main = model.mainCell;
    const bool mainValid = main.type == RangeType::Cell && main.isValid();
    if (mainValid && (ranges.empty() || rangesContain(ranges, main)))
        return main;
    const Range own = mainCellOfRanges(ranges);
    if (own.isValid())
        return own;
    return mainValid ? main : Range();
}

// Building the inverse of millions of lines takes part of a second, most of it faulting in the
// new list; run on the model's worker, the window keeps painting meanwhile, and the list is let
// go of off this thread too (see releaseInverse).
std::vector<int> inverseOf(TableModel &model, const std::vector<int> &permutation)
{
    std::vector<int> inverse;
    const auto invert = [&permutation, &inverse](const Worker::ProgressCallback &) {
        Utilities::invertPermutation(permutation, inverse);
        return true;
    };
    const bool large
        = permutation.size() >= std::size_t(std::max(model.tableData.largeReorderLines, 0));
    if (large && QThread::currentThread() == model.thread()
        && !model.tableData.jobGate().isActive())
        model.runTask(invert, true);
    if (inverse.size() != permutation.size())
        invert({});
    return inverse;
}

void releaseInverse(const TableModel &model, std::vector<int> &inverse)
{
    if (inverse.size() >= std::size_t(std::max(model.tableData.largeReorderLines, 0)))
        BackgroundRelease::release(std::make_unique<std::vector<int>>(std::move(inverse)));
}

} // namespace

SortCommand::SortCommand(TableModel *model, const SortKey &sortData, QUndoCommand *parent)
    : TableUndoCommand(model, parent)
    , sortData(sortData)
{
    computePermutation();
}

SortCommand::SortCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                         const SortKey &sortData, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , sortData(sortData)
{
    computePermutation();
}

SortCommand::SortCommand(TableModel *model, RangeVector ranges, bool changeSelection, Axis axis,
                         SortType type, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
{
    sortData.axis = axis;
    sortData.order = type;
    if (model) {
        const Range key = keyCell(*model, this->ranges);
        const Range raw = key.isValid() ? model->getRawRange(key) : Range();
        if (raw.isValid())
            sortData.index = axis == Axis::Column ? raw.startRow : raw.startCol;
        else
            sortData.index = -1;
    }
    // Without a cell to key on there is nothing the user asked to sort by; the caller drops
    // the command instead of sorting by whatever line comes first.
    if (model && sortData.index < 0) {
        valid = false;
        return;
    }
    computePermutation();
}

SortCommand::~SortCommand()
{
    if (model && ownOperation && model->progressDialog == ownOperation.data())
        model->closeCellOperation();
}

void SortCommand::openOperation(const char *label, bool disableCancel)
{
    if (model->progressDialog)
        return;
    model->initCellOperation(QCoreApplication::translate("UndoCommands", label), {}, disableCancel,
                             true);
    ownOperation = model->progressDialog;
}

void SortCommand::closeOperation()
{
    const bool owned = ownOperation && model->progressDialog == ownOperation.data();
    ownOperation = nullptr;
    if (owned)
        model->closeCellOperation();
}

void SortCommand::computePermutation()
{
    if (!model) {
        valid = false;
        return;
    }
    model->resetSortState();
    openOperation(QT_TRANSLATE_NOOP("UndoCommands", "Sorting..."), false);
    model->progressPlan.nextProgressStep();
    const int headerBound
        = sortData.axis == Axis::Column ? model->numHeaderCols : model->numHeaderRows;
    const bool computed = model->getSortIndexes(permutation, sortData, headerBound, true);
    if (!computed || model->isCellOperationCanceled()) {
        closeOperation();
        valid = false;
        return;
    }
    captureFilters();
}

bool SortCommand::keepsTheOrder() const
{
    for (std::size_t i = 0; i < permutation.size(); ++i) {
        if (permutation[i] != int(i))
            return false;
    }
    return true;
}

void SortCommand::showSortMark()
{
    if (!model)
        return;
    if (sortData.axis == Axis::Column) {
        model->rowSortIndicator = SortKey { sortData.order, Axis::Column, sortData.index };
        Q_EMIT model->refreshHeadersSignal(Axis::Row);
    } else {
        model->colSortIndicator = SortKey { sortData.order, Axis::Row, sortData.index };
        Q_EMIT model->refreshHeadersSignal(Axis::Column);
    }
}

void SortCommand::captureFilters()
{
    filtersBefore = model->filters;
    std::stable_sort(filtersBefore.begin(), filtersBefore.end(), FilterData::lessByRow);
    filtersAfter = filtersBefore;
    const bool rows = sortData.axis != Axis::Column;
    for (FilterData &filter : filtersAfter) {
        Range &location = filter.location;
        if (rows && location.type == RangeType::Row
            && insidePermutation(permutation, location.startRow)) {
            const bool single = location.endRow == location.startRow;
            location.startRow = permutation[std::size_t(location.startRow)];
            if (single)
                location.endRow = location.startRow;
        } else if (!rows && location.type == RangeType::Column && !filter.isSqlFilter()
                   && insidePermutation(permutation, location.startCol)) {
            const bool single = location.endCol == location.startCol;
            location.startCol = permutation[std::size_t(location.startCol)];
            if (single)
                location.endCol = location.startCol;
        }
        // The lines a filter exempts or hides follow their data: rows for column-located and
        // SQL filters in a row sort, columns for row-located filters in a column sort.
        const bool listsRows = location.type == RangeType::Column || filter.isSqlFilter();
        if (rows == listsRows)
            remapThrough(filter.hiddenRows, permutation);
    }
}

void SortCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    if (skipNextRedo) {
        skipNextRedo = false;
        closeOperation();
        return;
    }
    if (cancelled) {
        rollBack(false);
        return;
    }
    openOperation(QT_TRANSLATE_NOOP("UndoCommands", "Sorting..."), false);
    model->progressPlan.nextProgressStep();
    // The reorder runs to its end and cannot stop; only the document's own report of an
    // incomplete reorder starts a rollback, never a cancel request raised meanwhile.
    model->disableCellOperationCancel();
    if (sortData.axis == Axis::Column) {
        model->sortCols(permutation, sortData.order, sortData.index);
        model->setFilters(filtersAfter, false, false);
        Q_EMIT model->enforceAutoFitColWidthsAllSignal();
    } else {
        model->incompleteChange = false;
        model->sortRows(permutation, sortData.order, sortData.index, true);
        cancelled = model->incompleteChange;
        if (cancelled) {
            // Kept, so that the pusher takes the partial reorder back at once.
            valid = true;
            closeOperation();
            return;
        }
        model->setFilters(filtersAfter, false, false);
        Q_EMIT model->enforceAutoFitRowHeightsAllSignal();
    }
    finish(false);
}

void SortCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    if (cancelled) {
        rollBack(true);
        return;
    }
    openOperation(QT_TRANSLATE_NOOP("UndoCommands", "Undoing sort..."), false);
    model->progressPlan.nextProgressStep();
    model->disableCellOperationCancel();
    std::vector<int> inverse = inverseOf(*model, permutation);
    if (sortData.axis == Axis::Column) {
        model->sortCols(inverse, sortData.order, sortData.index);
        releaseInverse(*model, inverse);
        model->setFilters(filtersBefore, false, false);
        Q_EMIT model->enforceAutoFitColWidthsAllSignal();
    } else {
        model->incompleteChange = false;
        model->sortRows(inverse, sortData.order, sortData.index, true);
        releaseInverse(*model, inverse);
        cancelled = model->incompleteChange;
        if (cancelled) {
            // The next redo takes the partial inverse back.
            valid = true;
            closeOperation();
            return;
        }
        model->setFilters(filtersBefore, false, false);
        Q_EMIT model->enforceAutoFitRowHeightsAllSignal();
    }
    finish(true);
}

void SortCommand::finish(bool undoing)
{
    // The model moved its concealed lines with their data; the document conceals the same
    // lines again. Filtering anew instead would hide lines an edit added while they showed,
    // and that edit's undo could no longer find them.
    model->restoreFilterState(model->filters, model->filteredOutRows(), model->filteredOutCols(),
                              true);
    if (undoing) {
        restoreColumnSortIndicator();
        restoreRowSortIndicator();
    }
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
    closeOperation();
}

void SortCommand::rollBack(bool undoing)
{
    openOperation(undoing ? QT_TRANSLATE_NOOP("UndoCommands", "Cancelling sort...")
                          : QT_TRANSLATE_NOOP("UndoCommands", "Cancelling unsort..."),
                  true);
    model->progressPlan.nextProgressStep();
    if (undoing) {
        model->unsortRows(permutation, true);
    } else {
        std::vector<int> inverse = inverseOf(*model, permutation);
        model->unsortRows(inverse, true);
        releaseInverse(*model, inverse);
    }
    model->incompleteChange = false;
    Q_EMIT model->enforceAutoFitRowHeightsAllSignal();
    model->restoreFilterState(model->filters, model->filteredOutRows(), model->filteredOutCols(),
                              true);
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
    closeOperation();
    cancelled = false;
    valid = false;
}

QJsonObject SortCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("sort"), ranges);
    record.insert(QStringLiteral("sort_data"), sortDataToJson(sortData));
    return record;
}

qint64 SortCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize() + StoredDataSize::ofPlain(permutation);
}

void SortCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    permutation = decltype(permutation)();
}
