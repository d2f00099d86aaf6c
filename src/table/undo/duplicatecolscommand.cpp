/*
 * Inserts copies of whole columns and takes them out again, by one of two routes picked in the
 * constructor. The small route captures the contents up front and writes them into freshly
 * inserted columns; the large one captures nothing and has the model copy between raw columns
 * after the insertion. A redo that fails or is cancelled while copying removes its columns and
 * restores the filters; one that succeeds goes on to finishRedo. The columns also have storage in
 * the data container, whose ids must be collected before the removal.
 */
#include "table/undo/duplicatecolscommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/lineaxis.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The text arrives through a variable, so the literals at the calls are marked with
// QT_TRANSLATE_NOOP for the translation tools.
QString label(const char *text)
{
    return QCoreApplication::translate("UndoCommands", text);
}

} // namespace

DuplicateColsCommand::DuplicateColsCommand(TableModel *model, RangeVector ranges, int count,
                                           bool before, bool changeSelection, QUndoCommand *parent)
    : DuplicateLinesCommand(model, std::move(ranges), count, before, false, changeSelection, parent)
{
    setText(QStringLiteral("DuplicateColsCommand"));
    if (!model)
        return;
    const int dataRows = model->getDataRowCount();
    // The product is taken in 64 bits, as it can exceed an int. A transposed table takes the small
    // route whatever its size.
    large = !model->tableData.transposed
        && (qint64(this->count) * selectedCount() >= largeColCount || dataRows >= largeRowCount);
    if (large)
        return;
    // Source and destination lists run in step, one entry per copy. With count 2 and position 5
    // the destinations are 4 and 3 before, or 6 and 7 after.
    for (const auto &[col, position] : newPositions) {
        for (int j = 1; j <= this->count; ++j) {
            sourceCols.push_back(col);
            destinationCols.push_back(before ? position - j : position + j);
        }
    }
    // Past the return above, a row count this high means the table is transposed, so only such a
    // table gets the dialog on the small route.
    progress = dataRows >= largeRowCount;
    if (progress) {
        model->initCellOperation(label(QT_TRANSLATE_NOOP("UndoCommands", "Duplicating columns...")),
                                 { 30 }, false, true);
        model->progressPlan.nextProgressStep();
    }
    // Redo pairs contents with targets by index, so a capture of the wrong length makes the
    // command invalid.
    const bool captured = model->duplicateCols(capturedContents, sourceCols, progress);
    if (!captured || model->isCellOperationCanceled()
        || capturedContents.size() != sourceCols.size()) {
        valid = false;
        if (progress)
            model->closeCellOperation();
        return;
    }
    // The redo that follows the push reports into the same dialog, which the pusher closes.
    if (progress)
        noteOperationLeftOpen();
}

// The percentage at which insertion ends and copying begins, rounded to the nearest. 2 new
// columns, 8 old ones and 5 rows give 10 units of insertion out of 20, so 50; with 100000 rows the
// result is 0 and is raised to 1, so neither stage is left without a share.
int DuplicateColsCommand::copyStageBoundary(qint64 cells, qint64 dataCols, qint64 dataRows)
{
    if (cells <= 0)
        return 1;
    const qint64 insertion = std::max<qint64>(cells + dataCols, 1);
    const qint64 all = insertion + cells * std::max<qint64>(dataRows, 1);
    return int(std::clamp<qint64>((all / 2 + 100 * insertion) / all, 1, 99));
}

// The ids have to be read while the columns are still in the table, as raw positions shift once
// they are gone. Without a container, or with a transposed table, the list is empty and
// freeStorage does nothing.
std::vector<int> DuplicateColsCommand::containerIds(const std::vector<int> &rawCols) const
{
    std::vector<int> ids;
    const EditableDataContainer *storage = model->tableData.editableContainer();
    if (!storage || model->tableData.transposed)
        return ids;
    ids.reserve(rawCols.size());
    for (int col : rawCols)
        ids.push_back(storage->rawColIndex(col));
    return ids;
}

std::vector<int> DuplicateColsCommand::blockColumns(const IntPairVec &blocks)
{
    std::vector<int> cols;
    for (const auto &[first, last] : blocks) {
        for (int col = first; col <= last; ++col)
            cols.push_back(col);
    }
    return cols;
}

void DuplicateColsCommand::freeStorage(const std::vector<int> &ids, bool async)
{
    // The columns are out of the table already; storage that stays allocated costs memory
    // only, so a failure here does not undo the removal.
    if (!ids.empty())
        model->deleteDataCols(ids, async);
}

void DuplicateColsCommand::restoreBefore()
{
    model->setFilters(filtersBefore, false, false);
    if (changeSelection)
        model->setSelection(ranges, true, true);
}

void DuplicateColsCommand::redoLines()
{
    applied = false;
    stoppedByUser = false;
    if (!(large ? redoLarge() : redoSmall())) {
        // Every inserted column is out again.
        stopUnchanged(stoppedByUser);
        return;
    }
    finishRedo();
    applied = true;
}

bool DuplicateColsCommand::redoLarge()
{
    const qint64 cells = qint64(selectedCount()) * count;
    const int boundary
        = copyStageBoundary(cells, model->getDataColCount(), model->getDataRowCount());
    model->initCellOperation(label(QT_TRANSLATE_NOOP("UndoCommands", "Duplicating columns...")),
                             { boundary }, true, true);
    model->progressPlan.nextProgressStep();
    model->updateProgress(0);
    // Pairs of insertion point and count, unlike the inclusive first and last that rawCopyBlocks
    // returns.
    IntPairVec blocks;
    for (int point : insertionPoints)
        blocks.emplace_back(point, count);
    if (!model->insertColsByBlocks(blocks, true)) {
        stoppedByUser = model->isCellOperationCanceled();
        model->closeCellOperation();
        return false;
    }
    const IntPairVec pairs = rawCopyPairs();
    std::vector<int> targets;
    for (const auto &pair : pairs)
        targets.push_back(pair.second);
    const IntPairVec copies = rawCopyBlocks();
    const std::vector<int> ids = containerIds(blockColumns(copies));
    bool copied = false;
    // One pair per new column is required; with any other number nothing is copied and the
    // insertion is taken back below.
    if (qint64(pairs.size()) == cells) {
        model->hideCols(targets);
        model->progressPlan.nextProgressStep();
        model->updateProgress(0);
        copied = model->duplicateColsByRawPairs(pairs, true) && !model->isCellOperationCanceled();
        model->showCols(targets);
    }
    if (!copied) {
        stoppedByUser = model->isCellOperationCanceled();
        model->showCols(targets);
        model->removeBlocks(copies, false);
        freeStorage(ids, false);
        restoreBefore();
        model->closeCellOperation();
        return false;
    }
    return true;
}

bool DuplicateColsCommand::redoSmall()
{
    // The first redo can go on in the dialog the constructor left open; a later one, with that
    // dialog closed, opens its own.
    if (progress && !model->progressDialog) {
        model->initCellOperation(label(QT_TRANSLATE_NOOP("UndoCommands", "Duplicating columns...")),
                                 {}, false, true);
        model->progressPlan.nextProgressStep();
    }
    const auto stop = [this] {
        restoreBefore();
        if (progress)
            model->closeCellOperation();
        return false;
    };
    if (!insertEmptyLines())
        return stop();
    // Raw positions are looked up only now, because the new columns exist only after the
    // insertion.
    std::vector<int> targets;
    for (int col : destinationCols)
        targets.push_back(model->tableData.getRawColIndex(col));
    const std::vector<int> ids = containerIds(targets);
    model->hideCols(targets);
    const bool written = model->setDuplicateColsData(targets, capturedContents, progress, false)
        && !model->isCellOperationCanceled();
    stoppedByUser = model->isCellOperationCanceled();
    model->showCols(targets);
    const bool shown = written
        && model->insertColumnsDisplayOnly(model->columnCount(), int(destinationCols.size()));
    if (!shown) {
        // Highest first, so that the positions still to be removed stay right: with 4 and 7,
        // taking out 4 first would turn 7 into 6.
        std::vector<int> descending = targets;
        std::sort(descending.rbegin(), descending.rend());
        for (int col : descending)
            model->removeDataCols(col, 1);
        freeStorage(ids, false);
        return stop();
    }
    return true;
}

void DuplicateColsCommand::finishRedo()
{
    moveConcealedPastCopies();
    model->setFilters(filtersAfter, false, false);
    announceCopies(selectionAfterRedo());
    // The large route closes its own dialog. The small one leaves it open and lets pending events
    // run, with clicks and keys held back.
    if (large)
        model->closeCellOperation();
    else if (progress)
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool DuplicateColsCommand::undoLarge()
{
    model->initCellOperation(
        label(QT_TRANSLATE_NOOP("UndoCommands", "Undoing duplicated columns...")), { 20 }, true,
        true);
    model->progressPlan.nextProgressStep();
    model->updateProgress(0);
    const IntPairVec copies = rawCopyBlocks();
    const std::vector<int> ids = containerIds(blockColumns(copies));
    if (!model->removeBlocks(copies, false)) {
        model->closeCellOperation();
        return false;
    }
    model->progressPlan.nextProgressStep();
    freeStorage(ids, true);
    return true;
}

bool DuplicateColsCommand::undoSmall()
{
    const bool withProgress = progress && !model->progressDialog;
    if (withProgress) {
        model->initCellOperation(
            label(QT_TRANSLATE_NOOP("UndoCommands", "Undoing duplicated columns...")), { 10 }, true,
            true);
        model->progressPlan.nextProgressStep();
    }
    const LineAxis axis(model, false);
    std::vector<int> ids;
    const int points = int(insertionPoints.size());
    // Last block first, so the positions of earlier blocks stay valid. Block i is pushed along by
    // the i blocks ahead of it: with count 2 and points 3 and 6 the blocks start at 3 and 8, and 8
    // goes first.
    for (int i = points - 1, k = 1; i >= 0; --i, ++k) {
        const int first = i * count + insertionPoints[std::size_t(i)];
        std::vector<int> raw;
        for (int col = first; col < first + count; ++col)
            raw.push_back(axis.rawIndex(col));
        const std::vector<int> blockIds = containerIds(raw);
        if (!model->removeColumns(first, count)) {
            if (withProgress)
                model->closeCellOperation();
            return false;
        }
        ids.insert(ids.end(), blockIds.begin(), blockIds.end());
        if (withProgress)
            model->updateProgress(float(k) / float(std::max(points, 1)));
    }
    freeStorage(ids, progress);
    return true;
}

bool DuplicateColsCommand::canRemoveCopies() const
{
    return model->tableData.editableContainer() != nullptr;
}

// The route was settled in the constructor, so undo follows the one redo took even if the table
// has changed size since.
bool DuplicateColsCommand::removeCopies()
{
    return large ? undoLarge() : undoSmall();
}

// On success undoLarge and undoSmall leave the dialog open for this call; on failure they close
// the one they opened.
void DuplicateColsCommand::closeUndoOperation()
{
    if (large || progress)
        model->closeCellOperation();
}
