/*
 * Rewrites the texts of many cells through a function from old text to new text and makes the
 * outcome one undo step. Most conversions go through transformSelectedData, which first cuts the
 * selection to the table's data; filling, prepending, appending, copying and deleting call
 * runCellTransform directly. That function settles the cells, checks the memory need, lets the
 * model compute the new texts and pushes them as a SetModelDataCommand. An empty cell list means
 * the current selection there, so a caller whose list may come out empty has to stop first.
 */
#include "core/utilities_datetime.h"
#include "core/utilities_numbers.h"
#include "core/utilities_transforms.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/celloperationmemory.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>

#include <algorithm>
#include <limits>

namespace {

// As a cell limit this never wins the std::min against the real cell count, so it stands for no
// limit.
constexpr qint64 unbounded = std::numeric_limits<qint64>::max();
// From this many cells on a transform runs on the worker behind the progress display.
constexpr qint64 largeTransformCells = 1000;

// The ranges cut to the table's data; ranges wholly in the padding drop out.
RangeVector dataPartOf(const TableModel &model, const RangeVector &ranges)
{
    const int rows = model.getVisibleRowCount();
    const int cols = model.getVisibleColCount();
    RangeVector clipped;
    // The new vector starts without these two members of the source, so they are carried over by
    // hand.
    clipped.lastRow = ranges.lastRow;
    clipped.lastCol = ranges.lastCol;
    // Taken by value on purpose: the conversion and the cutting below must not alter the caller's
    // selection.
    for (Range range : ranges) {
        // Index type 1 means displayed positions. Others are converted first, because the limits
        // compared with below are displayed counts.
        if (range.indexType != 1)
            range = model.getVisibleRange(range);
        if (range.type == RangeType::None || range.startRow >= rows || range.startCol >= cols)
            continue;
        // Also closes ranges that are open towards the end: with 100 rows, a range from row 90 to
        // INT_MAX becomes 90 to 99. The start was checked above, so the end cannot fall before it.
        range.endRow = std::min(range.endRow, rows - 1);
        range.endCol = std::min(range.endCol, cols - 1);
        clipped.push_back(std::move(range));
    }
    return clipped;
}

// TableView::transformCells; with independentCells each result depends on its own cell's
// text alone, so blocks of cells are transformed at once on the pool. A transform that draws
// (random values) runs in cell order on one thread; one that counts (a series) reads its
// count from counted, which runs on the pool, in place of transform.
bool runCellTransform(TableView &view, const QString &progressText,
                      TableView::CellTransform transform, RangeVector cells, bool recordSelection,
                      bool asRegion, qint64 maxCells, bool independentCells,
                      CellOperationMemory::Writes writes = CellOperationMemory::Writes::Texts,
                      qint64 addedTextBytes = 0, CountedCellTransform counted = {})
{
    // Needs one of the two kinds of transform, and refuses to start while another operation has
    // its progress dialog up, since the model holds only one.
    TableModel *m = view.tableModel();
    if (!m || (!transform && !counted) || m->progressDialog)
        return false;
    if (cells.empty())
        cells = m->selection;
    // cells is this function's own copy, so converting it in place leaves the model's selection
    // untouched.
    for (Range &range : cells) {
        if (range.indexType != 1)
            range = m->getVisibleRange(range);
    }
    // The number of cells that will really be handled: 5000 cells with a limit of 300 count as
    // 300, and so run as a small transform.
    const qint64 count = std::min(m->getCellCount(cells), maxCells);
    if (count <= 0)
        return false;
    // Asked before any progress display or computing has begun, so that a refusal only has to show
    // its message and leave.
    const QString refusal = CellOperationMemory::refusal(*m, count, writes, addedTextBytes);
    if (!refusal.isEmpty()) {
        MsgBox::showMessage(&view, QApplication::applicationName(), refusal, QMessageBox::Ok);
        return false;
    }
    const bool large = count >= largeTransformCells;
    if (large) {
        // From here on an early return has to close the operation again, as the branch for
        // unchanged cells does. On the normal path the push closes it.
        m->initCellOperation(progressText, { 65, 90, 95 }, false, true);
        m->progressPlan.nextProgressStep();
    }
    // Packed on the worker: packing millions of texts here would stop the window. A step too
    // small to be packed keeps its lists as they are.
    RangeValueStore packed;
    // Each cell counts as two values, so packing begins at half of compactFromValues cells.
    const bool packAsComputed = 2 * count >= SetModelDataCommand::compactFromValues;
    PrepareCellTransformParams params;
    params.transform = std::move(transform);
    params.countedTransform = std::move(counted);
    params.limitCells = asRegion;
    params.maxCells = maxCells;
    // The callback and the packer pointer below refer to the local packed. That holds because
    // prepareCellTransform is called, and returns, while this function is still running.
    params.afterPrepare
        = [&packed](RangeVector &prepared) { SetModelDataCommand::packValues(prepared, packed); };
    params.independentCells = independentCells;
    params.packer = packAsComputed ? &packed : nullptr;
    // A run that changes no cell is no step: no undo entry, no modified mark.
    if (!m->prepareCellTransform(&cells, params, large) || !params.changedAny) {
        if (large)
            m->closeCellOperation();
        return false;
    }
    // With recordSelection the command gets a copy of the selection as it is now. cells is moved
    // away in either case and must not be read after this.
    SetModelDataCommand *command = recordSelection
        ? new SetModelDataCommand(m, std::move(cells), RangeVector(m->selection), false)
        : new SetModelDataCommand(m, std::move(cells), false, false);
    // The store has to be in the command before the push, because the push runs the command.
    command->adoptPackedValues(std::move(packed));
    if (large)
        command->progressLabel = progressText;
    // The command's ownership goes along. The result is false if the push did not run it, so true
    // means that the cells were changed.
    return view.pushUndoCommand(command);
}

} // namespace

// Passes false for independentCells: a function given from outside may depend on the order in
// which the cells are visited.
bool TableView::transformCells(const QString &progressText, CellTransform transform,
                               RangeVector cells, bool recordSelection, bool asRegion,
                               qint64 maxCells)
{
    return runCellTransform(*this, progressText, std::move(transform), std::move(cells),
                            recordSelection, asRegion, maxCells, false);
}

// Leaves the plain transform empty and hands over only the counted one; runCellTransform needs
// just one of them.
bool TableView::transformCells(const QString &progressText, CountedCellTransform transform,
                               RangeVector cells, bool recordSelection, bool asRegion,
                               qint64 maxCells)
{
    return runCellTransform(*this, progressText, {}, std::move(cells), recordSelection, asRegion,
                            maxCells, false, CellOperationMemory::Writes::Texts, 0,
                            std::move(transform));
}

// The transform is declared independent and may run on several threads at once, so it must depend
// on nothing but the text it is given and must not write to shared state.
bool TableView::transformSelectedData(const QString &progressText, CellTransform transform)
{
    TableModel *m = tableModel();
    if (!m)
        return false;
    RangeVector cells = dataPartOf(*m, m->selection);
    // Empty targets would stand for the whole selection.
    if (cells.empty())
        return false;
    return runCellTransform(*this, progressText, std::move(transform), std::move(cells), true,
                            false, unbounded, true);
}

void TableView::upperCase()
{
    transformSelectedData(tr("Converting to upper case..."),
                          [](const QString &t) { return t.toUpper(); });
}

void TableView::lowerCase()
{
    transformSelectedData(tr("Converting to lower case..."),
                          [](const QString &t) { return t.toLower(); });
}

void TableView::titleCase()
{
    // A plain function from text to text can be passed directly; a method with parameters of its
    // own wraps the call in a lambda that captures them by value.
    transformSelectedData(tr("Converting to title case..."), &Utilities::toTitleCase);
}

void TableView::upperCamelCase()
{
    transformSelectedData(tr("Converting to upper camel case..."), &Utilities::toUpperCamelCase);
}

void TableView::lowerCamelCase()
{
    transformSelectedData(tr("Converting to lower camel case..."), &Utilities::toLowerCamelCase);
}

void TableView::upperSnakeCase()
{
    transformSelectedData(tr("Converting to upper snake case..."), &Utilities::toUpperSnakeCase);
}

void TableView::lowerSnakeCase()
{
    transformSelectedData(tr("Converting to lower snake case..."), &Utilities::toLowerSnakeCase);
}

void TableView::convertToAcronym()
{
    transformSelectedData(tr("Converting to acronyms..."), &Utilities::toAcronym);
}

void TableView::convertDateTimeFormat(DateTimeFormatType from, DateTimeFormatType to,
                                      const QString &fromFormat, const QString &toFormat)
{
    transformSelectedData(tr("Converting date/time format..."), [=](const QString &text) {
        const QString converted
            = Utilities::convertDateTimeText(text, from, to, fromFormat, toFormat);
        // An empty result is taken as "not convertible" and the old text stays, so cells with
        // other content in the selection are not wiped.
        return converted.isEmpty() ? text : converted;
    });
}

void TableView::convertNumberFormat(NumberFormatType from, NumberFormatType)
{
    transformSelectedData(tr("Converting number format..."), [from](const QString &text) {
        const QString converted = Utilities::convertNumberFormatText(text, from);
        // Same rule as for dates: a text that yields no number keeps its content.
        return converted.isEmpty() ? text : converted;
    });
}

void TableView::keepOnlyLeftPartOfCells(int count)
{
    transformSelectedData(tr("Keeping left parts of cells..."), [count](const QString &text) {
        return Utilities::keepLeftPart(text, count);
    });
}

void TableView::keepOnlyMiddlePartOfCells(int index, int count)
{
    transformSelectedData(tr("Keeping middle parts of cells..."),
                          [index, count](const QString &text) {
                              return Utilities::keepMiddlePart(text, index, count);
                          });
}

void TableView::keepOnlyRightPartOfCells(int count)
{
    transformSelectedData(tr("Keeping right parts of cells..."), [count](const QString &text) {
        return Utilities::keepRightPart(text, count);
    });
}

void TableView::removeLeadingZeros()
{
    transformSelectedData(tr("Removing leading zeros..."), &Utilities::removeLeadingZeros);
}

void TableView::setNumDecimals(int decimals)
{
    transformSelectedData(tr("Setting decimal places..."), [decimals](const QString &text) {
        return Utilities::setDecimalPlaces(text, decimals);
    });
}

void TableView::setNumDigitsForZeroFill(int digits)
{
    transformSelectedData(tr("Zero filling cells..."), [digits](const QString &text) {
        return Utilities::zeroFill(text, digits);
    });
}

void TableView::trimSelectedCells()
{
    transformSelectedData(tr("Trimming cells..."), &Utilities::trimCellText);
}

// The empty cell list selects the whole selection without cutting it to the data first. The length
// of value goes to the memory check, because the new texts grow by it.
void TableView::prependSingleValueToSelectedCells(const QString &value)
{
    runCellTransform(
        *this, tr("Prepending to cells..."), [value](const QString &text) { return value + text; },
        {}, true, true, unbounded, true, CellOperationMemory::Writes::Texts, value.size());
}

void TableView::appendSingleValueToSelectedCells(const QString &value)
{
    runCellTransform(
        *this, tr("Appending to cells..."), [value](const QString &text) { return text + value; },
        {}, true, true, unbounded, true, CellOperationMemory::Writes::Texts, value.size());
}

// Each cell gets the same value, whatever it held before. An empty cells list fills the current
// selection instead of doing nothing.
void TableView::populateCells(const QString &value, const RangeVector &cells)
{
    runCellTransform(
        *this, tr("Filling cells..."), [value](const QString &) { return value; }, cells, false,
        false, unbounded, true, CellOperationMemory::Writes::Texts, value.size());
}

void TableView::copyMainCellContentsToAllSelectedCells()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    // Read once, before the run starts, so that all cells get the same text even though the main
    // cell may be among those written. If each selected cell already shows this text, nothing
    // changes and no undo step arises.
    const QString value = TableModel::toDisplayText(
        m->getDisplayedCellData(m->mainCell.startRow, m->mainCell.startCol));
    runCellTransform(
        *this, tr("Copying main cell contents..."), [value](const QString &) { return value; }, {},
        false, false, unbounded, true, CellOperationMemory::Writes::Texts, value.size());
}

// Declares its writes as EmptyTexts, so that the memory check can judge a deletion differently
// from a run that stores new texts. The selection is recorded with the step.
void TableView::deleteCells()
{
    // Not cut to the data: a delete in the padding of an empty table is still a step of its own.
    runCellTransform(
        *this, tr("Deleting cell contents..."), [](const QString &) { return QString(); }, {}, true,
        false, unbounded, true, CellOperationMemory::Writes::EmptyTexts);
}
