#include "core/utilities_ordering.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/sortcommand.h"
#include "table/undo/transposetablecommand.h"
#include "table/view/frozentableview.h"
#include "table/view/tableview.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Orders the values by the editor's one value order; equivalent values may change places.
void sortValues(std::vector<QVariant> &values, bool descending)
{
    if (values.size() < 2)
        return;
    std::vector<QString> texts;
    texts.reserve(values.size());
    for (const QVariant &value : values)
        texts.push_back(value.toString());
    std::vector<Utilities::ValueSortKey> keys;
    keys.reserve(texts.size());
    for (const QString &text : texts)
        keys.push_back(Utilities::valueSortKey(text));
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return Utilities::valueSortKeyLessThan(keys[a], keys[b], descending);
    });
    std::vector<QVariant> sorted;
    sorted.reserve(values.size());
    for (std::size_t index : order)
        sorted.push_back(texts[index]);
    values = std::move(sorted);
}

// A sort of lines already in its order leaves no step to undo and the file unmodified; its
// header still shows the order, so that the next double-click turns it round.
void pushSort(TableView &view, SortCommand *command)
{
    if (command->valid && command->keepsTheOrder()) {
        command->showSortMark();
        delete command;
        return;
    }
    view.pushUndoCommand(command);
}

} // namespace

void TableView::sortBySelection(int axis, int order)
{
    TableModel *m = tableModel();
    if (!m || isPreviewMode() || axis < 0 || axis > 1 || order < 0 || order > 1)
        return;
    pushSort(*this, new SortCommand(m, m->selection, true, Axis(axis), SortType(order)));
}

void TableView::applySortData(const SortKey &sortData)
{
    TableModel *m = tableModel();
    if (!m || isPreviewMode() || sortData.order == SortKey::noOrder
        || sortData.axis == SortKey::noAxis || sortData.index < 0)
        return;
    pushSort(*this, new SortCommand(m, sortData));
}

void TableView::sortSelectedCells(bool horizontal, int order)
{
    TableModel *m = tableModel();
    if (!m || isPreviewMode())
        return;
    const bool descending = order == 1;
    RangeVector ranges = m->selection;
    m->populateModelRanges(ranges, true, true);
    for (Range &range : ranges) {
        if (range.type == (horizontal ? RangeType::Row : RangeType::Column)) {
            sortValues(range.values, descending);
        } else if (range.type == RangeType::Block && horizontal) {
            for (std::vector<QVariant> &row : range.blockValues)
                sortValues(row, descending);
        } else if (range.type == RangeType::Block && !range.blockValues.empty()) {
            const std::size_t width = range.blockValues.front().size();
            for (std::size_t c = 0; c < width; ++c) {
                std::vector<QVariant> column;
                column.reserve(range.blockValues.size());
                for (const std::vector<QVariant> &row : range.blockValues)
                    column.push_back(c < row.size() ? row[c] : QVariant());
                sortValues(column, descending);
                for (std::size_t r = 0; r < range.blockValues.size(); ++r) {
                    if (c < range.blockValues[r].size())
                        range.blockValues[r][c] = std::move(column[r]);
                }
            }
        }
    }
    // Cells already in order: nothing to undo, nothing unsaved.
    if (!SetModelDataCommand::changesAnyCell(ranges))
        return;
    pushUndoCommand(
        new SetModelDataCommand(m, std::move(ranges), RangeVector(m->selection), false));
}

void TableView::transposeTable()
{
    if (TableModel *m = tableModel())
        pushUndoCommand(new TransposeTableCommand(m, m->selection, true));
}

void TableView::transposeSelectedCells()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    std::vector<RangeVector> rows;
    RangeVector selection = m->selection;
    m->getCellsRowWise(rows, selection, true, false);
    RangeVector cells;
    TableModel::expandToCellRanges(rows, cells);
    if (cells.size() < 2)
        return;
    int top = INT_MAX;
    int left = INT_MAX;
    for (const Range &cell : cells) {
        top = std::min(top, cell.startRow);
        left = std::min(left, cell.startCol);
    }
    RangeVector cleared;
    RangeVector written;
    bool anyMain = false;
    for (const Range &cell : cells) {
        Range old(cell.startRow, cell.startCol, 1);
        old.value = QString();
        old.hasMainCell = cell.hasMainCell;
        Range mirrored(top + (cell.startCol - left), left + (cell.startRow - top), 1);
        mirrored.value = cell.value;
        mirrored.hasMainCell = cell.hasMainCell;
        anyMain = anyMain || cell.hasMainCell;
        cleared.push_back(std::move(old));
        written.push_back(std::move(mirrored));
    }
    if (!anyMain)
        written.front().hasMainCell = true;
    const RangeVector after = written;
    auto *command = new SetModelDataCommand(m, std::move(written), cleared, true, true);
    command->setSelections(after, m->selection);
    pushUndoCommand(command);
}

void TableView::toggleTranspose()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    // Every row setting and its column twin change places, in the view and in the model, so
    // what was set for the former rows follows them into the columns and back on undo.
    std::swap(shadeEveryOtherRow, shadeEveryOtherColumn);
    m->shadeEveryOtherRow = shadeEveryOtherRow;
    m->shadeEveryOtherCol = shadeEveryOtherColumn;
    refresh();
    Q_EMIT filePropertiesChangedSignal();

    const bool freezeRows = freezeHeaderRows;
    setFreezeHeaderRows(freezeHeaderCols, true);
    setFreezeHeaderColumns(freezeRows, true);

    // Header sections: the model's transposition has turned its bounds already.
    takeModelHeaderCounts();
    Q_EMIT filePropertiesChangedSignal();

    // Both callers fit the whole table once the transposition is complete, so the highlights
    // change places without the fit their setters make: on a wide result that fit alone
    // measured every cell once more.
    std::swap(highlightHeaderRows, highlightHeaderColumns);
    m->highlightHeaderRows = highlightHeaderRows;
    m->highlightHeaderCols = highlightHeaderColumns;
    refresh();
    Q_EMIT filePropertiesChangedSignal();

    // The chosen first column index, not the 0 shown under letters, so that undo gives the
    // rows their own index back.
    const int firstRow = firstRowIndex;
    setFirstRowIndex(userFirstColumnIndex, true);
    setFirstColIndex(firstRow, true, false);
}
