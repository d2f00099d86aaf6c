/*
 * Hides and shows rows and columns by replacing the model's list of hidden data indexes through an
 * undo command. Each action works out a complete new list from the selection, the empty lines or
 * the present list, and makeHideCommand wraps it for the axis. Selections arrive as visible
 * indexes, while the hidden lists hold raw ones, so the methods convert between them before they
 * push. Hiding the selection also prepares the selection to follow and keeps the scroll position;
 * the other actions push their command directly.
 */
#include "table/model/tablemodel.h"
#include "table/undo/applyhiddencolscommand.h"
#include "table/undo/applyhiddenrowscommand.h"
#include "table/view/frozentableview.h"
#include "table/view/tableview.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

void sortUnique(std::vector<int> &list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

// Both lists are copies, so the model's own list can be passed in and stays as it is until the
// command runs. The removed indexes are sorted because the binary search needs it; the order of
// the rest is kept.
std::vector<int> withoutIndexes(std::vector<int> list, std::vector<int> removed)
{
    sortUnique(removed);
    std::erase_if(
        list, [&](int index) { return std::binary_search(removed.begin(), removed.end(), index); });
    return list;
}

// Runs of consecutive indexes of a sorted list, as (first, last) pairs.
std::vector<std::pair<int, int>> runsOf(std::vector<int> list)
{
    // For example, 3, 1, 2, 7 gives (1, 3) and (7, 7). Without the removal of duplicates, a
    // repeated index would start a new run.
    sortUnique(list);
    std::vector<std::pair<int, int>> runs;
    for (int index : list) {
        if (!runs.empty() && runs.back().second + 1 == index)
            runs.back().second = index;
        else
            runs.emplace_back(index, index);
    }
    return runs;
}

// Builds the selection to set once the sections are hidden: one raw cell for each run, at the
// run's first section and the given cross line. It has to be called before hiding, while the
// visible indexes still lead to these sections.
RangeVector selectionAfterHiding(const TableModel *model, const std::vector<int> &sections,
                                 int cross, bool rows)
{
    RangeVector cells;
    if (!model || model->getVisibleRowCount() <= 0 || sections.empty())
        return cells;
    const TableData &data = model->tableData;
    const int rawCross = rows ? data.getRawColIndex(cross) : data.getRawRowIndex(cross);
    if (rawCross < 0)
        return cells;
    // Hiding the visible columns 2, 3 and 6 gives two cells, at the data columns behind 2 and 6.
    for (const auto &run : runsOf(sections)) {
        const int raw = rows ? data.getRawRowIndex(run.first) : data.getRawColIndex(run.first);
        if (raw < 0)
            continue;
        Range cell = rows ? Range(raw, rawCross, 0) : Range(rawCross, raw, 0);
        // Tests the list rather than the run, so the first cell added gets the main cell even if
        // an earlier run was skipped.
        cell.hasMainCell = cells.empty();
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

// The list given is the whole new hidden list, not an addition to the old one, so an empty list
// shows everything that was hidden by it. The model must exist, and the caller owns the command
// until it is pushed.
TableUndoCommand *TableView::makeHideCommand(Axis axis, std::vector<int> hidden)
{
    TableModel *m = tableModel();
    if (axis == Axis::Row)
        return new ApplyHiddenRowsCommand(m, m->selection, std::move(hidden), true);
    return new ApplyHiddenColsCommand(m, m->selection, std::move(hidden), true);
}

RangeVector TableView::selectionAfterHidingColumns(const TableModel *model,
                                                   const std::vector<int> &cols, int crossRow)
{
    return selectionAfterHiding(model, cols, crossRow, false);
}

RangeVector TableView::selectionAfterHidingRows(const TableModel *model,
                                                const std::vector<int> &rows, int crossCol)
{
    return selectionAfterHiding(model, rows, crossCol, true);
}

int TableView::firstVisibleRowInViewport() const
{
    const int row = rowAt(0);
    if (row < 0)
        return 0;
    // A row cut off at the top doesn't count as the first one, unless it is the last row: if row 4
    // starts at -10, the answer is 5.
    if (rowViewportPosition(row) < 0 && row + 1 < model()->rowCount())
        return row + 1;
    return row;
}

int TableView::firstVisibleColumnInViewport() const
{
    const int col = columnAt(0);
    if (col < 0)
        return 0;
    // The same rule for a column cut off at the left edge.
    if (columnViewportPosition(col) < 0 && col + 1 < model()->columnCount())
        return col + 1;
    return col;
}

bool TableView::isWholeColumnSelected(const TableModel *model, int col)
{
    if (!model)
        return false;
    // Compared with at least, not equality, because a whole-table selection ends far beyond the
    // last row. A column range counts without a look at its rows; a block has to start at row 0
    // and reach the last visible one.
    const int lastRow = model->getVisibleRowCount() - 1;
    return std::any_of(model->selection.begin(), model->selection.end(), [&](const Range &r) {
        const bool covers = r.startCol <= col && col <= r.endCol;
        return covers
            && (r.type == RangeType::Column
                || (r.type == RangeType::Block && r.startRow == 0 && r.endRow >= lastRow));
    });
}

bool TableView::isWholeRowSelected(const TableModel *model, int row)
{
    if (!model)
        return false;
    // The counterpart for rows: a block has to start at column 0 and reach the last visible
    // column.
    const int lastCol = model->getVisibleColCount() - 1;
    return std::any_of(model->selection.begin(), model->selection.end(), [&](const Range &r) {
        const bool covers = r.startRow <= row && row <= r.endRow;
        return covers
            && (r.type == RangeType::Row
                || (r.type == RangeType::Block && r.startCol == 0 && r.endCol >= lastCol));
    });
}

// Keeps the row and column at the scrolling area's top left corner in place while the sections
// around them go. It takes over the command, and the result tells whether it was pushed.
bool TableView::pushHideCommandKeepingScroll(TableUndoCommand *command)
{
    TableModel *m = tableModel();
    if (!m) {
        delete command;
        return false;
    }
    // The frozen panes lie over the view's top and left edges, so the anchor is looked up just
    // past them.
    const int topHeight = topPane && topPane->isVisible() ? topPane->height() : 0;
    const int leftWidth = leftPane && leftPane->isVisible() ? leftPane->width() : 0;
    const int anchorRow = rowAt(topHeight);
    const int anchorCol = columnAt(leftWidth);
    // The anchor is remembered by its data index, since its visible index changes when lines in
    // front of it are hidden.
    const int rawRow = anchorRow >= 0 ? m->tableData.getRawRowIndex(anchorRow) : -1;
    const int rawCol = anchorCol >= 0 ? m->tableData.getRawColIndex(anchorCol) : -1;
    // How much of the anchor row has scrolled under the edge: with a pane 30 high and the row at
    // 22, it is 8.
    const int rowOffset = anchorRow >= 0 ? topHeight - rowViewportPosition(anchorRow) : 0;
    const int colOffset = anchorCol >= 0 ? leftWidth - columnViewportPosition(anchorCol) : 0;

    // Pushing moves the selection, and auto-scroll would follow it away from the anchor.
    std::vector<std::pair<QAbstractItemView *, bool>> autoScroll;
    for (QAbstractItemView *view :
         { static_cast<QAbstractItemView *>(this), static_cast<QAbstractItemView *>(topPane),
           static_cast<QAbstractItemView *>(leftPane),
           static_cast<QAbstractItemView *>(cornerPane) }) {
        if (!view)
            continue;
        autoScroll.emplace_back(view, view->hasAutoScroll());
        view->setAutoScroll(false);
    }
    const bool pushed = pushUndoCommand(command);
    if (pushed) {
        // The layout has to be redone before section positions are read, or the scroll values
        // would come from the old rows.
        doItemsLayout();
        const int newTop = topPane && topPane->isVisible() ? topPane->height() : 0;
        const int newLeft = leftPane && leftPane->isVisible() ? leftPane->width() : 0;
        // The anchor may itself have been hidden. The index is then negative and the scroll bar
        // keeps its value.
        const int row = rawRow >= 0 ? m->tableData.getVisibleRowIndex(rawRow, false) : -1;
        if (row >= 0) {
            // Scrolling by item sets the row number; by pixel, the earlier offset is put back. A
            // row at 500 with an offset of 8 and a pane of 30 gives 478, which places it at 22
            // again. The offset is held below the row's height in case the row is now shorter.
            if (verticalScrollMode() == ScrollPerItem)
                verticalScrollBar()->setValue(row);
            else
                verticalScrollBar()->setValue(verticalHeader()->sectionPosition(row)
                                              + std::min(rowOffset, rowHeight(row) - 1) - newTop);
        }
        const int col = rawCol >= 0 ? m->tableData.getVisibleColIndex(rawCol, false) : -1;
        if (col >= 0) {
            if (horizontalScrollMode() == ScrollPerItem)
                horizontalScrollBar()->setValue(col);
            else
                horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(col)
                                                + std::min(colOffset, columnWidth(col) - 1)
                                                - newLeft);
        }
        // Comes last, so it moves the view from the restored position just as far as the main cell
        // needs.
        scrollToCell(m->mainCell.startRow, m->mainCell.startCol, true, false, Axis::Both);
    }
    // Auto-scroll returns to each view's own earlier setting, whether the command was pushed or
    // not.
    for (const auto &[view, on] : autoScroll)
        view->setAutoScroll(on);
    return pushed;
}

void TableView::hideSelected(Axis axis)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const bool rows = axis == Axis::Row;
    // Visible indexes, as the runs for the later selection need them; the raw ones for the hidden
    // list are fetched separately below.
    const std::vector<int> selected
        = rows ? m->getSelectedRows(1, false) : m->getSelectedCols(1, false);
    if (selected.empty())
        return;
    // A whole-section selection at the start would otherwise send the view to the top.
    int cross = rows ? m->mainCell.startCol : m->mainCell.startRow;
    if (cross == 0) {
        const FrozenTableView *pane = rows ? leftPane : topPane;
        const bool paneShown = pane && pane->isVisible();
        const bool whole = rows ? isWholeRowSelected(m, m->mainCell.startRow)
                                : isWholeColumnSelected(m, m->mainCell.startCol);
        if (!paneShown && whole)
            cross = rows ? firstVisibleColumnInViewport() : firstVisibleRowInViewport();
    }
    const RangeVector after = rows ? selectionAfterHidingRows(m, selected, cross)
                                   : selectionAfterHidingColumns(m, selected, cross);
    // A copy of the present list, to which the selection is added, so lines hidden earlier stay
    // hidden.
    std::vector<int> hidden = rows ? m->hiddenRows : m->hiddenCols;
    const std::vector<int> raw = rows ? m->getSelectedRows(0, false) : m->getSelectedCols(0, false);
    hidden.insert(hidden.end(), raw.begin(), raw.end());
    // The cast is unchecked and holds only as long as both commands made by makeHideCommand derive
    // from ApplyHiddenLinesCommand.
    auto *command = static_cast<ApplyHiddenLinesCommand *>(makeHideCommand(axis, hidden));
    // Has to be set before the push, because pushing runs the command.
    command->setSelectionAfter(after);
    pushHideCommandKeepingScroll(command);
}

void TableView::hideAllButSelected(Axis axis)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const bool rows = axis == Axis::Row;
    std::vector<int> selected = rows ? m->getSelectedRows(0, false) : m->getSelectedCols(0, false);
    // Sorted for the binary search in the loop below.
    sortUnique(selected);
    const int first = rows ? m->numHeaderRows : m->numHeaderCols;
    const int count = rows ? m->getDataRowCount() : m->getDataColCount();
    std::vector<int> hidden;
    // The list is built afresh and starts behind the header lines, which are never added: with 6
    // lines, 1 header line and 2 and 4 selected, it becomes 1, 3, 5.
    for (int index = std::max(first, 0); index < count; ++index) {
        if (!std::binary_search(selected.begin(), selected.end(), index))
            hidden.push_back(index);
    }
    pushUndoCommand(makeHideCommand(axis, std::move(hidden)));
}

void TableView::hideEmpty(Axis axis)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    std::vector<int> empty;
    if (axis == Axis::Row)
        m->getEmptyRows(empty, true, 2, {});
    else
        m->getEmptyCols(empty, true, 2, {});
    if (empty.empty())
        return;
    std::vector<int> hidden = axis == Axis::Row ? m->hiddenRows : m->hiddenCols;
    // The empty lines come as visible indexes and are converted before they join the raw hidden
    // list.
    const std::vector<int> raw = axis == Axis::Row ? m->getRawRows(empty) : m->getRawCols(empty);
    hidden.insert(hidden.end(), raw.begin(), raw.end());
    sortUnique(hidden);
    pushUndoCommand(makeHideCommand(axis, std::move(hidden)));
}

void TableView::showEmpty(Axis axis)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    std::vector<int> empty;
    // Asks for raw indexes, because a hidden line has no visible one and would be missed
    // otherwise.
    if (axis == Axis::Row)
        m->getRawEmptyRows(empty, true, 2, {});
    else
        m->getRawEmptyCols(empty, true);
    const std::vector<int> &hidden = axis == Axis::Row ? m->hiddenRows : m->hiddenCols;
    pushUndoCommand(makeHideCommand(axis, withoutIndexes(hidden, std::move(empty))));
}

void TableView::showHiddenInSelection(Axis axis)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const bool rows = axis == Axis::Row;
    const std::vector<int> &hidden = rows ? m->hiddenRows : m->hiddenCols;
    const std::vector<int> selected
        = rows ? m->getSelectedRows(1, false) : m->getSelectedCols(1, false);
    // A hidden line is shown only if it lies between two selected neighbours, so at least two
    // selected lines are needed.
    if (hidden.empty() || selected.size() < 2)
        return;
    std::vector<int> shown;
    for (const auto &run : runsOf(selected)) {
        const TableData &data = m->tableData;
        const int a = rows ? data.getRawRowIndex(run.first) : data.getRawColIndex(run.first);
        const int b = rows ? data.getRawRowIndex(run.second) : data.getRawColIndex(run.second);
        for (int index : hidden) {
            // The comparison is strict because the ends are visible lines. If the visible rows 3
            // and 4 are the data rows 3 and 8, the hidden rows 5 and 6 are shown.
            if (a >= 0 && b >= 0 && a < index && index < b)
                shown.push_back(index);
        }
    }
    if (shown.empty())
        return;
    pushUndoCommand(makeHideCommand(axis, withoutIndexes(hidden, std::move(shown))));
}

// The public methods from here on pick the axis for the shared ones above.
void TableView::hideSelectedColumns()
{
    hideSelected(Axis::Column);
}

void TableView::hideSelectedRows()
{
    hideSelected(Axis::Row);
}

void TableView::hideAllButSelectedColumns()
{
    hideAllButSelected(Axis::Column);
}

void TableView::hideAllButSelectedRows()
{
    hideAllButSelected(Axis::Row);
}

void TableView::hideEmptyColumns()
{
    hideEmpty(Axis::Column);
}

void TableView::hideEmptyRows()
{
    hideEmpty(Axis::Row);
}

void TableView::showAllHiddenColumns()
{
    // The empty list leaves nothing hidden. The model is checked here because makeHideCommand
    // reads its selection without a check.
    if (tableModel())
        pushUndoCommand(makeHideCommand(Axis::Column, {}));
}

void TableView::showAllHiddenRows()
{
    if (tableModel())
        pushUndoCommand(makeHideCommand(Axis::Row, {}));
}

void TableView::showEmptyColumns()
{
    showEmpty(Axis::Column);
}

void TableView::showEmptyRows()
{
    showEmpty(Axis::Row);
}

void TableView::showHiddenColumnsInSelection()
{
    showHiddenInSelection(Axis::Column);
}

void TableView::showHiddenRowsInSelection()
{
    showHiddenInSelection(Axis::Row);
}

void TableView::removeRangeFromHidden(const Range &range)
{
    TableModel *m = tableModel();
    if (!m || (range.type != RangeType::Row && range.type != RangeType::Column))
        return;
    // The hidden lists hold raw indexes, so a range in another index type is converted first; type
    // 0 is raw already.
    const Range raw = range.indexType == 0 ? range : m->getRawRange(range);
    const bool rows = range.type == RangeType::Row;
    const std::vector<int> &hidden = rows ? m->hiddenRows : m->hiddenCols;
    const int first = rows ? raw.startRow : raw.startCol;
    const int last = rows ? raw.endRow : raw.endCol;
    std::vector<int> kept = hidden;
    std::erase_if(kept, [&](int index) { return first <= index && index <= last; });
    // Equal sizes mean that nothing in the range was hidden, and no undo step is made.
    if (kept.size() == hidden.size())
        return;
    pushUndoCommand(makeHideCommand(rows ? Axis::Row : Axis::Column, std::move(kept)));
}
