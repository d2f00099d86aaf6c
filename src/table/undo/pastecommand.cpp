#include "table/undo/pastecommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"
#include "ui/progressdialog.h"

#include <QCoreApplication>

#include <climits>

PasteCommand::PasteCommand(TableModel *model, RangeVector targetRanges, RangeVector cells,
                           RangeVector pasteRanges, bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(targetRanges), changeSelection, parent)
    , cells(std::move(cells))
    , pasteRanges(std::move(pasteRanges))
{
    setText(QStringLiteral("PasteCommand"));
    compactValues();
}

PasteCommand::PasteCommand(TableModel *model, RangeVector targetRanges, RangeVector cells,
                           bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(targetRanges), changeSelection, parent)
    , cells(std::move(cells))
{
    setText(QStringLiteral("PasteCommand"));
    if (!model)
        return;
    makeRangesVisible(ranges);
    const bool single = rangesAreSingleCell(this->cells);
    model->populateModelRanges(ranges, false, true);
    for (Range &range : ranges)
        range.value = QVariant();
    if (single) {
        pasteRanges = ranges;
        for (Range &range : pasteRanges)
            range.value = this->cells.front().value;
    } else {
        const Range &main = model->mainCell;
        for (const Range &cell : this->cells) {
            Range placed = cell;
            placed.translate(main.startRow, main.startCol, false);
            placed.indexType = 1;
            pasteRanges.push_back(std::move(placed));
        }
    }
    model->populateModelRanges(pasteRanges, false, true);
    // One value fills the whole target region, so the region's cells are what is written,
    // those beyond the data included.
    qint64 written = 0;
    for (const Range &range : pasteRanges) {
        const int lastRow = range.lastRowIndex();
        const int lastCol = range.lastColIndex();
        if (lastRow == INT_MAX || lastCol == INT_MAX)
            written += model->getCellCount(RangeVector { range });
        else
            written
                += (qint64(lastRow) - range.startRow + 1) * (qint64(lastCol) - range.startCol + 1);
    }
    large = written >= largeCellCount;
    compactValues();
}

void PasteCommand::compactValues()
{
    if (qint64(cells.size()) >= compactFromCells)
        cells = RangeVector();
    if (qint64(pasteRanges.size()) >= compactFromCells)
        compactPasteRanges.take(pasteRanges);
}

RangeVector PasteCommand::writtenRanges() const
{
    return compactPasteRanges.isEmpty() ? pasteRanges : compactPasteRanges.cells();
}

void PasteCommand::autoFit()
{
    if (large)
        model->enforceAutoFitAll();
    else
        model->enforceAutoFitForRanges(writtenRanges());
}

void PasteCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    const int rows0 = model->getDataRowCount();
    const int cols0 = model->getDataColCount();
    bool opened = false;
    if (large && !model->progressDialog) {
        model->initCellOperation(QCoreApplication::translate("UndoCommands", "Pasting..."), {},
                                 false, true);
        opened = true;
    }
    model->progressPlan.nextProgressStep();
    const bool ok = model->setModelData(writtenRanges(), 0, large);
    rowsAdded = model->getDataRowCount() - rows0;
    colsAdded = model->getDataColCount() - cols0;
    // A write that stopped part-way has changed cells all the same: it is taken back like a
    // cancelled one rather than kept as if it had not happened.
    cancelled = !ok || model->isCellOperationCanceled();
    if (cancelled) {
        valid = true;
        if (opened)
            noteOperationLeftOpen();
        return;
    }
    if (changeSelection)
        model->setSelection(ranges, true, true);
    autoFit();
    if (model->isCellOperationCanceled()) {
        cancelled = true;
        valid = true;
        if (opened)
            noteOperationLeftOpen();
        return;
    }
    model->enforceTableSize();
    clearSortIndicators();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
    if (opened)
        model->closeCellOperation();
}

void PasteCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    restore(cancelled);
}

void PasteCommand::restore(bool rollingBack)
{
    bool opened = false;
    if ((rollingBack || large) && !model->progressDialog) {
        const char *label = rollingBack ? QT_TRANSLATE_NOOP("UndoCommands", "Cancelling paste...")
                                        : QT_TRANSLATE_NOOP("UndoCommands", "Undoing paste...");
        model->initCellOperation(QCoreApplication::translate("UndoCommands", label), {}, true,
                                 true);
        opened = true;
    }
    model->progressPlan.nextProgressStep();
    // A restore runs to its end: what a stopped job left unwritten is written here.
    const RangeVector written = writtenRanges();
    if (!model->setModelData(written, 1, rollingBack || large))
        model->writeModelData(written, 1, Range(RangeType::None), false);
    if (changeSelection)
        model->setSelection(ranges, true, true);
    removeAddedRowsAndCols();
    autoFit();
    model->enforceTableSize();
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
    if (opened)
        model->closeCellOperation();
    noteOperationClosed();
    if (rollingBack) {
        cancelled = false;
        model->incompleteChange = false;
        valid = false;
    }
}

QJsonObject PasteCommand::toJson() const
{
    return cellsRecord(writtenRanges());
}

qint64 PasteCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize() + StoredDataSize::of(cells)
        + StoredDataSize::of(pasteRanges) + compactPasteRanges.byteSize();
}

void PasteCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    cells = decltype(cells)();
    pasteRanges = decltype(pasteRanges)();
    compactPasteRanges.clear();
}
