#include "core/utilities_datetime.h"
#include "core/utilities_numbers.h"
#include "core/utilities_transforms.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"

#include <limits>

namespace {

constexpr qint64 unbounded = std::numeric_limits<qint64>::max();
// From this many cells on a transform runs on the worker behind the progress display.
constexpr qint64 largeTransformCells = 1000;

} // namespace

bool TableView::transformCells(const QString &progressText, CellTransform transform,
                               RangeVector cells, bool recordSelection, bool asRegion,
                               qint64 maxCells)
{
    TableModel *m = tableModel();
    if (!m || !transform || m->progressDialog)
        return false;
    if (cells.empty())
        cells = m->selection;
    for (Range &range : cells) {
        if (range.indexType != 1)
            range = m->getVisibleRange(range);
    }
    const qint64 count = std::min(m->getCellCount(cells), maxCells);
    if (count <= 0)
        return false;
    const bool large = count >= largeTransformCells;
    if (large) {
        m->initCellOperation(progressText, { 65, 90, 95 }, false, true);
        m->progressPlan.nextProgressStep();
    }
    if (!m->prepareCellTransform(&cells, std::move(transform), large, asRegion ? 1 : 0, maxCells)) {
        if (large)
            m->closeCellOperation();
        return false;
    }
    SetModelDataCommand *command = recordSelection
        ? new SetModelDataCommand(m, std::move(cells), RangeVector(m->selection), false)
        : new SetModelDataCommand(m, std::move(cells), false, false);
    if (large)
        command->progressLabel = progressText;
    return pushUndoCommand(command);
}

void TableView::upperCase()
{
    transformCells(
        tr("Converting to upper case..."), [](const QString &t) { return t.toUpper(); }, {}, true,
        false, unbounded);
}

void TableView::lowerCase()
{
    transformCells(
        tr("Converting to lower case..."), [](const QString &t) { return t.toLower(); }, {}, true,
        false, unbounded);
}

void TableView::titleCase()
{
    transformCells(tr("Converting to title case..."), &Utilities::toTitleCase, {}, true, false,
                   unbounded);
}

void TableView::upperCamelCase()
{
    transformCells(tr("Converting to upper camel case..."), &Utilities::toUpperCamelCase, {}, true,
                   false, unbounded);
}

void TableView::lowerCamelCase()
{
    transformCells(tr("Converting to lower camel case..."), &Utilities::toLowerCamelCase, {}, true,
                   false, unbounded);
}

void TableView::upperSnakeCase()
{
    transformCells(tr("Converting to upper snake case..."), &Utilities::toUpperSnakeCase, {}, true,
                   false, unbounded);
}

void TableView::lowerSnakeCase()
{
    transformCells(tr("Converting to lower snake case..."), &Utilities::toLowerSnakeCase, {}, true,
                   false, unbounded);
}

void TableView::convertToAcronym()
{
    transformCells(tr("Converting to acronyms..."), &Utilities::toAcronym, {}, true, false,
                   unbounded);
}

void TableView::convertDateTimeFormat(DateTimeFormatType from, DateTimeFormatType to,
                                      const QString &fromFormat, const QString &toFormat)
{
    transformCells(
        tr("Converting date/time format..."),
        [=](const QString &text) {
            const QString converted
                = Utilities::convertDateTimeText(text, from, to, fromFormat, toFormat);
            return converted.isEmpty() ? text : converted;
        },
        {}, true, false, unbounded);
}

void TableView::convertNumberFormat(NumberFormatType from, NumberFormatType)
{
    transformCells(
        tr("Converting number format..."),
        [from](const QString &text) {
            const QString converted = Utilities::convertNumberFormatText(text, from);
            return converted.isEmpty() ? text : converted;
        },
        {}, true, false, unbounded);
}

void TableView::keepOnlyLeftPartOfCells(int count)
{
    transformCells(
        tr("Keeping left parts of cells..."),
        [count](const QString &text) { return Utilities::keepLeftPart(text, count); }, {}, true,
        false, unbounded);
}

void TableView::keepOnlyMiddlePartOfCells(int index, int count)
{
    transformCells(
        tr("Keeping middle parts of cells..."),
        [index, count](const QString &text) {
            return Utilities::keepMiddlePart(text, index, count);
        },
        {}, true, false, unbounded);
}

void TableView::keepOnlyRightPartOfCells(int count)
{
    transformCells(
        tr("Keeping right parts of cells..."),
        [count](const QString &text) { return Utilities::keepRightPart(text, count); }, {}, true,
        false, unbounded);
}

void TableView::removeLeadingZeros()
{
    transformCells(tr("Removing leading zeros..."), &Utilities::removeLeadingZeros, {}, true, false,
                   unbounded);
}

void TableView::setNumDecimals(int decimals)
{
    transformCells(
        tr("Setting decimal places..."),
        [decimals](const QString &text) { return Utilities::setDecimalPlaces(text, decimals); }, {},
        true, false, unbounded);
}

void TableView::setNumDigitsForZeroFill(int digits)
{
    transformCells(
        tr("Zero filling cells..."),
        [digits](const QString &text) { return Utilities::zeroFill(text, digits); }, {}, true,
        false, unbounded);
}

void TableView::trimSelectedCells()
{
    transformCells(tr("Trimming cells..."), &Utilities::trimCellText, {}, true, false, unbounded);
}

void TableView::prependSingleValueToSelectedCells(const QString &value)
{
    transformCells(
        tr("Prepending to cells..."), [value](const QString &text) { return value + text; }, {},
        true, true, unbounded);
}

void TableView::appendSingleValueToSelectedCells(const QString &value)
{
    transformCells(
        tr("Appending to cells..."), [value](const QString &text) { return text + value; }, {},
        true, true, unbounded);
}

void TableView::populateCells(const QString &value, const RangeVector &cells)
{
    transformCells(
        tr("Filling cells..."), [value](const QString &) { return value; }, cells, false, false,
        unbounded);
}

void TableView::copyMainCellContentsToAllSelectedCells()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const QString value = TableModel::toDisplayText(
        m->getDisplayedCellData(m->mainCell.startRow, m->mainCell.startCol));
    transformCells(
        tr("Copying main cell contents..."), [value](const QString &) { return value; }, {}, false,
        false, unbounded);
}

void TableView::deleteCells()
{
    transformCells(
        tr("Deleting cell contents..."), [](const QString &) { return QString(); }, {}, true, false,
        unbounded);
}
