#include "table/undo/pastecommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"
#include "ui/progressdialog.h"

#include <QCoreApplication>

#include <climits>

PasteCommand::PasteCommand(TableModel *model, RangeVector targetRanges, RangeVector cells,
                           RangeVector pasteRanges, bool changeSelection, QUndoCommand *parent)
    : PasteCommand(model, std::move(targetRanges),
                   compactValues(std::move(cells), std::move(pasteRanges)), changeSelection, parent)
{ }

PasteCommand::PasteCommand(TableModel *model, RangeVector targetRanges, Values values,
                           bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(targetRanges), changeSelection, parent)
    , values(std::move(values))
{
    setText(QStringLiteral("PasteCommand"));
}

PasteCommand::PasteCommand(TableModel *model, RangeVector targetRanges, RangeVector cells,
                           bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(targetRanges), changeSelection, parent)
{
    setText(QStringLiteral("PasteCommand"));
    if (!model) {
        values.cells = std::move(cells);
        return;
    }
    makeRangesVisible(ranges);
    const bool single = rangesAreSingleCell(cells);
    RangeVector pasteRanges;
    model->populateModelRanges(ranges, false, true);
    for (Range &range : ranges)
        range.value = QVariant();
    if (single) {
        pasteRanges = ranges;
        for (Range &range : pasteRanges)
            range.value = cells.front().value;
    } else {
        const Range &main = model->mainCell;
        for (const Range &cell : cells) {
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
    values = compactValues(std::move(cells), std::move(pasteRanges));
}

PasteCommand::Values PasteCommand::compactValues(RangeVector cells, RangeVector pasteRanges)
{
    Values values;
    if (qint64(cells.size()) < compactFromCells)
        values.cells = std::move(cells);
    values.pasteRanges = std::move(pasteRanges);
    if (qint64(values.pasteRanges.size()) >= compactFromCells && !takeAsBlock(values))
        values.compactPasteRanges.take(values.pasteRanges);
    return values;
}

bool PasteCommand::takeAsBlock(Values &values)
{
    RangeVector &pasteRanges = values.pasteRanges;
    const Range &first = pasteRanges.front();
    // Texts, or bytes pasted as text: both write, and record, as their text.
    const auto plain = [](const Range &cell) {
        const auto text = [](const QVariant &value, bool unsetToo) {
            return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray
                || (unsetToo && !value.isValid());
        };
        return cell.type == RangeType::Cell && cell.indexType == 1 && !cell.hasMainCell
            && text(cell.value, false) && text(cell.previousValue, true);
    };
    std::size_t width = 0;
    while (width < pasteRanges.size() && pasteRanges[width].startRow == first.startRow
           && qint64(pasteRanges[width].startCol) == qint64(first.startCol) + qint64(width))
        ++width;
    if (width == 0 || pasteRanges.size() % width != 0)
        return false;
    const std::size_t height = pasteRanges.size() / width;
    for (std::size_t i = 0; i < pasteRanges.size(); ++i) {
        const Range &cell = pasteRanges[i];
        if (!plain(cell) || qint64(cell.startRow) != qint64(first.startRow) + qint64(i / width)
            || qint64(cell.startCol) != qint64(first.startCol) + qint64(i % width))
            return false;
    }
    Range block(first.startRow, first.startCol, int(first.startRow + qint64(height) - 1),
                int(first.startCol + qint64(width) - 1), 1);
    block.type = RangeType::Block;
    block.blockValues.assign(height, std::vector<QVariant>(width));
    block.previousBlockValues.assign(height, std::vector<QVariant>(width));
    // An unset old value writes as an empty text; held as one, it packs with the rest.
    const auto asText = [](QVariant &value) {
        return value.typeId() == QMetaType::QString ? std::move(value) : QVariant(value.toString());
    };
    for (std::size_t i = 0; i < pasteRanges.size(); ++i) {
        Range &cell = pasteRanges[i];
        block.blockValues[i / width][i % width] = asText(cell.value);
        block.previousBlockValues[i / width][i % width] = asText(cell.previousValue);
    }
    values.pastedBlock = RangeVector { std::move(block) };
    values.pastedBlockValues.take(values.pastedBlock);
    pasteRanges = RangeVector();
    return true;
}

RangeVector PasteCommand::writtenRanges() const
{
    if (!values.pastedBlock.empty())
        return values.pastedBlockValues.withValues(
            values.pastedBlockValues.withValues(values.pastedBlock, 0), 1);
    return values.compactPasteRanges.isEmpty() ? values.pasteRanges
                                               : values.compactPasteRanges.cells();
}

bool PasteCommand::writeValues(int valueSet, bool async)
{
    if (!values.pastedBlock.empty())
        return model->setModelData(values.pastedBlock, valueSet, async, &values.pastedBlockValues);
    return model->setModelData(writtenRanges(), valueSet, async);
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
    bool close = false;
    {
        TableUndoCommandScope scope(this, false);
        close = redoInScope();
    }
    // Closed once the scope has ended: a large paste's scope ends on the worker while the
    // progress display is up.
    if (close)
        model->closeCellOperation();
}

bool PasteCommand::redoInScope()
{
    const int rows0 = model->getDataRowCount();
    const int cols0 = model->getDataColCount();
    bool opened = false;
    if (large && !model->progressDialog) {
        model->initCellOperation(QCoreApplication::translate("UndoCommands", "Pasting..."), {},
                                 false, true);
        opened = true;
    }
    model->progressPlan.nextProgressStep();
    const bool ok = writeValues(0, large);
    rowsAdded = model->getDataRowCount() - rows0;
    colsAdded = model->getDataColCount() - cols0;
    // A write that stopped part-way has changed cells all the same: it is taken back like a
    // cancelled one rather than kept as if it had not happened.
    cancelled = !ok || model->isCellOperationCanceled();
    if (cancelled) {
        valid = true;
        if (opened)
            noteOperationLeftOpen();
        return false;
    }
    if (changeSelection)
        model->setSelection(ranges, true, true);
    autoFit();
    if (model->isCellOperationCanceled()) {
        cancelled = true;
        valid = true;
        if (opened)
            noteOperationLeftOpen();
        return false;
    }
    model->enforceTableSize();
    clearSortIndicators();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
    return opened;
}

void PasteCommand::undo()
{
    if (!model)
        return;
    const bool rollingBack = cancelled;
    bool opened = false;
    {
        TableUndoCommandScope scope(this, true);
        opened = restore(rollingBack);
    }
    if (opened)
        model->closeCellOperation();
    noteOperationClosed();
    if (rollingBack) {
        cancelled = false;
        model->incompleteChange = false;
        valid = false;
    }
}

bool PasteCommand::restore(bool rollingBack)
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
    if (!writeValues(1, rollingBack || large))
        model->writeModelData(writtenRanges(), 1, Range(RangeType::None), false);
    if (changeSelection)
        model->setSelection(ranges, true, true);
    removeAddedRowsAndCols();
    autoFit();
    model->enforceTableSize();
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
    return opened;
}

QJsonObject PasteCommand::toJson() const
{
    return cellsRecord(writtenRanges());
}

qint64 PasteCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize() + StoredDataSize::of(values.cells)
        + StoredDataSize::of(values.pasteRanges) + values.compactPasteRanges.byteSize()
        + StoredDataSize::of(values.pastedBlock) + values.pastedBlockValues.byteSize();
}

void PasteCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    values = Values();
}
