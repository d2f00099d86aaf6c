/*
 * Moves or duplicates the texts of many cells as one bulk write. The constructor runs
 * computeWrites as a model task, which works out the new and old text of the target cells without
 * changing the table, and leaves the progress operation open for the first redo. redo grows the
 * table if texts land beyond it, writes the new texts, and finishes with selection, filters and
 * scrolling. undo writes the old texts, removes the added lines and restores the earlier state. A
 * stopped redo sets cancelled and skips the finishing steps; the undo that follows makes the
 * command invalid.
 */
#include "table/undo/cellcontentscommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/cellmoves.h"
#include "table/undo/cellrunrecorder.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>

namespace {

const std::vector<int> redoSteps { 65, 90, 95 };
const std::vector<int> undoSteps { 90, 95 };
// Progress is reported, and a stop request noticed, at visited cells 0, 256, 512 and so on, so a
// stop takes effect within 256 cells.
constexpr qint64 cellsPerReport = 256;

} // namespace

CellContentsCommand::CellContentsCommand(TableModel *model, RangeVector ranges, Mode mode,
                                         int rowDelta, int colDelta)
    : TableUndoCommand(model, stripRangeValues(ranges), true, nullptr)
    , mode(mode)
    , rowDelta(rowDelta)
    , colDelta(colDelta)
{
    setText(QStringLiteral("CellContentsCommand"));
    if (!model) {
        valid = false;
        return;
    }
    makeRangesVisible(this->ranges);
    mainRangeBefore = model->mainCell;
    filtersBefore = model->getFilters();
    model->invalidateStatusBarStats();
    openOperation();
    valid = model->runTask(
        [this](const Worker::ProgressCallback &progress) { return computeWrites(progress); }, true);
    if (!valid) {
        model->closeCellOperation();
        return;
    }
    // From here on cellWrites supplies the ranges and writeValues the texts. withValues joins the
    // two again: index 0 gives the new texts for redo, index 1 the old ones for undo.
    writeValues.take(cellWrites);
    noteOperationLeftOpen();
}

void CellContentsCommand::openOperation()
{
    const QString label = mode == Duplicate
        ? QCoreApplication::translate("UndoCommands", "Duplicating cell contents...")
        : QCoreApplication::translate("UndoCommands", "Moving cell contents...");
    model->initCellOperation(label, redoSteps, false, true);
    model->progressPlan.nextProgressStep();
}

bool CellContentsCommand::computeWrites(const Worker::ProgressCallback &progress)
{
    // QRegion and QRect hold columns as x and rows as y, which is why the column delta comes first
    // in the translations below.
    const QRegion source = rangesToRegion(model, ranges, mode != MoveTo, rowDelta != 0);
    if (source.isEmpty() || (rowDelta == 0 && colDelta == 0))
        return false;
    if (mode == MoveRelative) {
        // Stops the whole block at the top and left edges. A source starting at row 2 with a row
        // delta of -5 moves by -2. The clamped deltas stay in the members, so finish and toJson
        // work with the move that really takes place; a block already at the edge ends with both
        // at zero and makes the command invalid.
        const QRect bounds = source.boundingRect();
        rowDelta = std::max(rowDelta, -bounds.top());
        colDelta = std::max(colDelta, -bounds.left());
        // A move along both axes has no single move rule; only a script can ask for one.
        if ((rowDelta == 0) == (colDelta == 0))
            return false;
        filtersAfter = filtersAfterCellMove(model, ranges, rowDelta, colDelta);
    } else {
        filtersAfter = filtersBefore;
    }
    if (!progress(0.0f))
        return false;
    const int visibleRows = model->getVisibleRowCount();
    const int visibleCols = model->getVisibleColCount();
    requiredRows = visibleRows;
    requiredCols = visibleCols;

    QRegion target;
    CellMovePlan plan;
    // One range of a MoveTo: the region it lands on and the shift it really got, which can differ
    // from range to range.
    struct Shifted
    {
        QRegion region;
        int rows = 0;
        int cols = 0;
    };
    std::vector<Shifted> moved;
    if (mode == Duplicate) {
        // Cuts off copies that would land above row 0 or left of column 0.
        target = source.translated(colDelta, rowDelta).intersected(QRect(0, 0, INT_MAX, INT_MAX));
    } else if (mode == MoveTo) {
        for (const Range &range : ranges) {
            const QRect rect = model->getRangeRect(range);
            if (rect.isNull())
                continue;
            // A single cell that would leave the table at the top or left gets no target, while a
            // larger range is pushed up against the edge instead: starting at row 1 with a row
            // delta of -3, it moves by -1.
            if (range.type == RangeType::Cell
                && (qint64(rect.top()) + rowDelta < 0 || qint64(rect.left()) + colDelta < 0))
                continue;
            const int rows = std::max(rowDelta, -rect.top());
            const int cols = std::max(colDelta, -rect.left());
            const QRegion piece
                = rangesToRegion(model, RangeVector { range }, false, false).translated(cols, rows);
            // The table grows only for the texts that land beyond it, below: empty cells
            // moved out of the table do not enlarge it.
            moved.push_back({ piece, rows, cols });
            target += piece;
        }
        // The source cells are visited too. Those that no moved piece covers get an empty text
        // from newText, which is what clears the places the texts came from.
        target += source;
    } else if (colDelta != 0) {
        plan = buildCellMovePlan(source, colDelta);
        target = plan.affected;
    } else {
        // The plan only knows moves along columns, so a vertical move is planned on the transposed
        // region and its result transposed back. newText swaps row and column for the same reason.
        plan = buildCellMovePlan(transposedRegion(source), rowDelta);
        target = transposedRegion(plan.affected);
    }
    if (target.isEmpty())
        return false;

    // Positions outside the visible table read as empty. The 64-bit parameters let callers
    // subtract a delta without overflow.
    const auto textAt = [&](qint64 row, qint64 col) {
        if (row < 0 || col < 0 || row >= visibleRows || col >= visibleCols)
            return QString();
        return model->tableData.getCellData(int(row), int(col)).toString();
    };
    const auto newText = [&](int row, int col) {
        switch (mode) {
        case MoveRelative:
            return colDelta != 0 ? textAt(row, plan.sourceColumn(row, col))
                                 : textAt(plan.sourceColumn(col, row), col);
        case Duplicate:
            return textAt(qint64(row) - rowDelta, qint64(col) - colDelta);
        case MoveTo:
            // Searched from the last piece to the first, so where two moved ranges land on the
            // same cell the later one wins.
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
                if (it->region.contains(QPoint(col, row)))
                    return textAt(qint64(row) - it->rows, qint64(col) - it->cols);
            }
            return QString();
        }
        return QString();
    };

    // The target is known not to be empty here, so the total is above zero and can divide the
    // progress.
    qint64 total = 0;
    for (const QRect &rect : target)
        total += qint64(rect.width()) * rect.height();
    CellRunRecorder recorder(
        cellWrites, [&textAt](int row, int col) { return textAt(row, col); }, true);
    qint64 visited = 0;
    for (const QRect &rect : target) {
        for (int col = rect.left(); col <= rect.right(); ++col) {
            for (int row = rect.top(); row <= rect.bottom(); ++row) {
                if (visited % cellsPerReport == 0 && !progress(float(visited) / float(total)))
                    return false;
                ++visited;
                const QString text = newText(row, col);
                // Only a text that is not empty and changes its cell can enlarge the table. In a
                // table of 10 visible rows, a text landing at row index 12 raises requiredRows to
                // 13, and growTable then inserts 3 rows.
                if (!text.isEmpty() && text != textAt(row, col)) {
                    requiredRows = std::max(requiredRows, row + 1);
                    requiredCols = std::max(requiredCols, col + 1);
                }
                recorder.record(row, col, text, false);
            }
        }
    }
    // Runs still held by the recorder have to reach cellWrites before the sort. The sort is
    // stable, so runs with the same start column keep the order they were recorded in.
    recorder.flushAll();
    std::stable_sort(cellWrites.begin(), cellWrites.end(), Range::lessByStartCol);
    return progress(1.0f);
}

// Appends the missing rows first and then the columns, leaving the columns out if the rows failed.
// A table that is large enough already counts as success.
bool CellContentsCommand::growTable()
{
    return model->runTask(
        [this](const Worker::ProgressCallback &) {
            bool grown = true;
            if (model->getVisibleRowCount() < requiredRows)
                grown = model->insertRows(model->getVisibleRowCount(),
                                          requiredRows - model->getVisibleRowCount());
            if (grown && model->getVisibleColCount() < requiredCols)
                grown = model->insertColumns(model->getVisibleColCount(),
                                             requiredCols - model->getVisibleColCount());
            return grown;
        },
        false);
}

void CellContentsCommand::autoFitWrites()
{
    model->enforceAutoFitForRanges(stripRangeValues(cellWrites));
}

int CellContentsCommand::duplicateDirection() const
{
    if (rowDelta != 0)
        return rowDelta > 0 ? 1 : 0;
    return colDelta >= 0 ? 3 : 2;
}

// Shared ending of redo and undo. Both first restore the main cell and selection from before the
// command; undo stays there, while redo shifts the selection from that base.
void CellContentsCommand::finish(bool undo)
{
    model->setMainRangeAndSelection(mainRangeBefore, ranges, true);
    if (undo) {
        restoreColumnSortIndicator();
        restoreRowSortIndicator();
        if (mode == MoveRelative)
            model->setFilters(filtersBefore, false, false);
        Q_EMIT model->updateFindReplaceMatchesSignal();
        model->runAutoSave();
        return;
    }
    if (mode == Duplicate) {
        const int direction = duplicateDirection();
        const bool vertical = direction < 2;
        const bool atEdge
            = vertical ? mainRangeBefore.startRow == 0 : mainRangeBefore.startCol == 0;
        // A copy up from row 0 or left from column 0 has nowhere to go, so the selection stays
        // where it is.
        if (!(atEdge && (direction == 0 || direction == 2))) {
            if (vertical)
                model->selectVertically(direction, atEdge, false);
            else
                model->selectHorizontally(direction, atEdge, false);
        }
    } else {
        RangeVector translated = ranges;
        translateRanges(translated, rowDelta, colDelta, true);
        const Range main(mainRangeBefore.startRow + rowDelta, mainRangeBefore.startCol + colDelta,
                         1);
        model->setMainRangeAndSelection(main, translated, true);
    }
    clearSortIndicators();
    if (mode != MoveTo) {
        const RangeVector &now = model->selection;
        // Scrolls to the edge the cells moved towards: the top row after a move up, the bottom row
        // after a move down, and likewise for left and right.
        if (rowDelta != 0)
            model->scrollToRow(rowDelta < 0 ? model->findTopRow(now)
                                            : model->findBottomRow(now, true),
                               true, true);
        else
            model->scrollToCol(colDelta < 0 ? model->findLeftCol(now)
                                            : model->findRightCol(now, true),
                               true, true);
    }
    if (mode == MoveRelative)
        model->setFilters(filtersAfter, false, false);
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

void CellContentsCommand::redo()
{
    if (!model || !valid)
        return;
    // Declared before the scope, so it is destroyed after it and closes the operation last on
    // every return path.
    auto closeOperation = qScopeGuard([this] { endCellOperationRun(); });
    TableUndoCommandScope scope(this, false);
    cancelled = false;
    const int rows0 = model->getDataRowCount();
    const int cols0 = model->getDataColCount();
    // The first redo carries on with the operation the constructor left open; a redo that finds no
    // progress dialog opens its own.
    if (!model->progressDialog)
        openOperation();
    model->progressPlan.nextProgressStep();
    const bool grown = growTable();
    // Measured as a difference instead of taken from requiredRows, so a growth that stopped part
    // way is counted as far as it got. The counts are taken again after the write, in case that
    // changed the size as well.
    rowsAdded = model->getDataRowCount() - rows0;
    colsAdded = model->getDataColCount() - cols0;
    const bool written
        = grown && model->setModelData(writeValues.withValues(cellWrites, 0), 0, false);
    rowsAdded = model->getDataRowCount() - rows0;
    colsAdded = model->getDataColCount() - cols0;
    if (!written) {
        cancelled = true;
        return;
    }
    model->enforceTableSize();
    autoFitWrites();
    if (model->isCellOperationCanceled()) {
        cancelled = true;
        return;
    }
    // This follows the last check for a stop. From here the selection, filters and auto save are
    // handled, and these steps must not be broken off half way.
    model->disableCellOperationCancel();
    finish(false);
}

void CellContentsCommand::undo()
{
    if (!model)
        return;
    auto closeOperation = qScopeGuard([this] { model->closeCellOperation(); });
    TableUndoCommandScope scope(this, true);
    const bool wasCancelled = cancelled;
    // Closes whatever operation the constructor or a redo left open before starting one with
    // undo's own label and steps.
    model->closeCellOperation();
    noteOperationClosed();
    const QString label = wasCancelled
        ? QCoreApplication::translate("UndoCommands", "Cancelling cell operation...")
        : QCoreApplication::translate("UndoCommands", "Undoing cell operation...");
    model->initCellOperation(label, undoSteps, true, true);
    model->progressPlan.nextProgressStep();
    // A restore runs to its end: what a stopped job left unwritten is written here.
    const RangeVector restored = writeValues.withValues(cellWrites, 1);
    if (!model->setModelData(restored, 1, false))
        model->writeModelData(restored, 1, Range(RangeType::None), false);
    // Must follow the restore, whose ranges can still address cells in the added rows and columns.
    removeAddedRowsAndCols();
    model->enforceTableSize();
    autoFitWrites();
    finish(true);
    cancelled = false;
    model->incompleteChange = false;
    // After a cancelled run has been rolled back the command is spent: redo returns at once when
    // valid is false.
    if (wasCancelled)
        valid = false;
}

QJsonObject CellContentsCommand::toJson() const
{
    // The clamping and dropping done per range cannot be told from one pair of deltas, so a MoveTo
    // is recorded as the cells it wrote.
    if (mode == MoveTo)
        return cellsRecord(writeValues.withValues(cellWrites, 0));
    if (mode == Duplicate) {
        QJsonObject record = makeRecord(QStringLiteral("duplicate_cell_contents"), ranges);
        record.insert(QStringLiteral("direction"), directionName(duplicateDirection()));
        return record;
    }
    QJsonObject record = makeRecord(QStringLiteral("move_cell_contents"), ranges);
    // These are the deltas after clamping, so a move of -5 that stopped after 2 rows is recorded
    // as -2.
    record.insert(QStringLiteral("row_delta"), rowDelta);
    record.insert(QStringLiteral("col_delta"), colDelta);
    return record;
}

qint64 CellContentsCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize() + StoredDataSize::of(cellWrites)
        + writeValues.byteSize();
}

void CellContentsCommand::releaseStoredData()
{
    // Gives up the ranges and texts together, since withValues needs both to rebuild a write.
    TableUndoCommand::releaseStoredData();
    cellWrites = decltype(cellWrites)();
    writeValues.clear();
}
