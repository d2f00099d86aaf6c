/*
 * Pastes values over target cells and keeps both the new and the replaced contents for redo and
 * undo. A small paste is held as ranges, a big one in a compact store, or as one packed block when
 * its cells fill a rectangle of texts; valuesFromText builds such a block straight from clipboard
 * text. writeValues hides the difference and writes set 0, the new contents, for redo or set 1,
 * the old ones, for undo. A redo stopped part-way sets cancelled, and the next undo rolls the
 * partial write back and leaves the command invalid.
 */
#include "table/undo/pastecommand.h"

#include "core/blockprogress.h"
#include "core/tablesizelimit.h"
#include "core/threadpool.h"
#include "core/utilities_clipboard.h"
#include "table/model/rectcellreader.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"
#include "ui/progressdialog.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <climits>

// Takes the ranges as the caller prepared them: old contents are not read from the model here, so
// pasteRanges must already carry them.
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

// Works out where each copied value lands: a single cell fills the whole target, several keep
// their layout relative to the main cell.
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
        // The cells land relative to the main cell; without one they would land at the
        // table's corner (or be pushed onto each other at its edge), away from the targets.
        if (main.type != RangeType::Cell || !main.isValid()) {
            valid = false;
            return;
        }
        for (const Range &cell : cells) {
            Range placed = cell;
            // Cell (1, 2) with the main cell at (4, 3) lands on (5, 5).
            placed.translate(main.startRow, main.startCol, false);
            placed.indexType = 1;
            pasteRanges.push_back(std::move(placed));
        }
    }
    // Has to run before compactValues, which may pack the ranges so that their single cells can no
    // longer be filled in.
    model->populateModelRanges(pasteRanges, false, true);
    // One value fills the whole target region, so the region's cells are what is written,
    // those beyond the data included.
    qint64 written = 0;
    for (const Range &range : pasteRanges) {
        // An open range has no finite area, so the model counts its cells; rows 2..4 by columns
        // 1..2 count 3 * 2 = 6. The products are 64-bit, as an area can exceed an int.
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
    // From compactFromCells on, the copied cells are dropped, since what is written and recorded
    // comes from the paste ranges. The block is tried first; ranges that do not qualify go to the
    // general compact store.
    Values values;
    if (qint64(cells.size()) < compactFromCells)
        values.cells = std::move(cells);
    values.pasteRanges = std::move(pasteRanges);
    if (qint64(values.pasteRanges.size()) >= compactFromCells && !takeAsBlock(values))
        values.compactPasteRanges.take(values.pasteRanges);
    return values;
}

// Turns a row-by-row list of single cells into one Block range with packed texts. All tests come
// before the first change, so on false the list is intact for the caller's fallback. The list must
// not be empty, as its front is read at once.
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
        // A number held as text would lose its type, so one such cell refuses the block. An old
        // value may be unset, a new one may not.
        return cell.type == RangeType::Cell && cell.indexType == 1 && !cell.hasMainCell
            && text(cell.value, false) && text(cell.previousValue, true);
    };
    // The width is the run of neighbouring cells in the first row; cell i must then stand i /
    // width rows and i % width columns from the first. Of 6 cells with width 3, cell 4 belongs one
    // row down and one column right.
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

// Packs the text's fields in pieces of gridPieceLines lines. Gives 1 when packed, 0 when the lines
// cannot be taken as a rectangle and -1 when due asks to stop; lines and width count just with 1.
int PasteCommand::packTextLines(const ClipboardTable &clipboard, const Progress &due,
                                std::vector<QByteArray> &pieces, qint64 &lines, qint64 &width)
{
    const QByteArray &text = clipboard.text;
    QByteArray piece;
    qint64 lineCells = 0;
    bool ragged = false;
    bool cancelled = false;
    lines = 0;
    width = -1;
    const auto lineEnded = [&] {
        if (width < 0)
            width = lineCells;
        ragged = lineCells != width;
        ++lines;
        lineCells = 0;
        return !ragged;
    };
    const auto field = [&](qint64 row, qint64 col, QByteArray value, qsizetype end) {
        if (col == 0 && row > 0) {
            if (!lineEnded())
                return false;
            if (std::size_t(row) % RangeValueStore::gridPieceLines == 0) {
                pieces.push_back(std::move(piece));
                piece = QByteArray();
                // Reported against twice the text's size, so reading fills the first half of the
                // progress; packReplacedTexts fills the other.
                if (!due(end, 2 * qint64(text.size()))) {
                    cancelled = true;
                    return false;
                }
            }
        }
        // Kept as the cells' way keeps it: as its text, which a byte that is no UTF-8 changes,
        // and which leaves out a leading byte order mark.
        if (value.isValidUtf8() && !value.startsWith("\xEF\xBB\xBF"))
            RangeValueStore::appendUtf8(value, piece);
        else
            RangeValueStore::appendUtf8(QString::fromUtf8(value).toUtf8(), piece);
        ++lineCells;
        return true;
    };
    Utilities::forEachDelimitedField(text, clipboard.delimiter, true, field);
    // Tested first, since a stop leaves the last line unfinished too. Without a second line the
    // width is still -1, so a text of one line answers 0 below.
    if (cancelled)
        return -1;
    // A ragged line does not fill the rectangle.
    if (ragged || width < 0 || !lineEnded())
        return 0;
    pieces.push_back(std::move(piece));
    return 1;
}

// Packs the texts the paste will overwrite, with the same 1, 0 and -1 as packTextLines. It must
// run before the write, while the model still holds them.
int PasteCommand::packReplacedTexts(const TableData &data, const RangeTextPacker &packer,
                                    const QRect &rect, const Progress &due,
                                    std::vector<QByteArray> &pieces)
{
    const std::vector<std::size_t> lineLengths(std::size_t(rect.height()),
                                               std::size_t(rect.width()));
    BlockProgress progress([&](float share) { return due(qint64(share * 1000.0f), 1000); },
                           qint64(rect.height()) * rect.width(), 0.5f, 1.0f);
    switch (RectCellReader(data, rect, false)
                .pack(packer, packer.piecesFor(lineLengths, true), true, progress, pieces)) {
    case RectCellReader::Packed::Done:
        return 1;
    case RectCellReader::Packed::Unpackable:
        return 0;
    case RectCellReader::Packed::Cancelled:
        break;
    }
    return -1;
}

// Gives the number of cells packed, 0 when the paste has to go the way of single cells and -1 when
// it was cancelled. out is meant for use after a positive result: a failure past the size test has
// already reset it.
qint64 PasteCommand::valuesFromText(const ClipboardTable &clipboard, const Range &anchor,
                                    const TableModel &model, const Progress &due, Values &out)
{
    // Only text that TableModel::clipboardTableToRanges reads as delimited fields.
    if (clipboard.hasItemModelData || !clipboard.hasText
        || (!clipboard.hasHtmlFormat && Utilities::containsHtmlTable(clipboard.text)))
        return 0;
    std::vector<QByteArray> pieces;
    qint64 lines = 0;
    qint64 width = 0;
    const int read = packTextLines(clipboard, due, pieces, lines, width);
    if (read <= 0)
        return read;
    const qint64 cells = lines * width;
    const qint64 top = anchor.startRow;
    const qint64 left = anchor.startCol;
    // Smaller pastes keep their ranges, and the cells' way refuses one past the table's limit.
    if (cells < compactFromCells || top < 0 || left < 0
        || !TableSizeLimit::growthRefusal(top + lines, left + width,
                                          model.tableData.getVisibleRowCount(),
                                          model.tableData.getVisibleColCount())
                .isEmpty())
        return 0;
    // Comes after the size test, as the sums are narrowed to int here. Three lines of four fields
    // at (2, 1) cover rows 2..4 and columns 1..4.
    Range block(int(top), int(left), int(top + lines - 1), int(left + width - 1), 1);
    block.type = RangeType::Block;
    out = Values();
    std::vector<QByteArray> oldPieces;
    const int replaced
        = packReplacedTexts(model.tableData, out.pastedBlockValues,
                            QRect(int(left), int(top), int(width), int(lines)), due, oldPieces);
    if (replaced <= 0)
        return replaced;
    out.pastedBlock = RangeVector { std::move(block) };
    const std::vector<std::size_t> lineLengths(static_cast<std::size_t>(lines),
                                               static_cast<std::size_t>(width));
    // The second argument keeps the lists apart: false for the new texts, true for the old. Both
    // use the same line lengths, so a cell has the same place in each.
    out.pastedBlockValues.adoptList(0, false, true, lineLengths, std::move(pieces));
    out.pastedBlockValues.adoptList(0, true, true, lineLengths, std::move(oldPieces));
    return cells;
}

// Unpacks both value sets into ranges; writeValues avoids that for a block by handing its packed
// store to the model.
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

// Writes the new values and tells whether redo has to close the progress display: true just for a
// display opened here and a paste that finished. A cancelled paste leaves its display open and
// notes that.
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
    // Taken even after a stopped write, as undo has to remove lines that a partial paste added.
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
    // Fitting can be cancelled too; the cells are written by then, yet the paste counts as
    // cancelled and undo rolls it back.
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
        // QT_TRANSLATE_NOOP just marks the texts for translation; the lookup happens in translate
        // below.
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
    // Follows the write of the old values, whose ranges may still reach into the added lines.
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

// Sums the stores inside Values one by one, so a store added there has to be added here too.
qint64 PasteCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize() + StoredDataSize::of(values.cells)
        + StoredDataSize::of(values.pasteRanges) + values.compactPasteRanges.byteSize()
        + StoredDataSize::of(values.pastedBlock) + values.pastedBlockValues.byteSize();
}

// With the values gone, writtenRanges is empty and neither redo nor undo has cells to write.
void PasteCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    values = Values();
}
