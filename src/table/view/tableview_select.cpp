// Moving the selection and the main cell, the go-to commands and the selection commands that
// reshape the model's selection.

#include "table/document/indexmasktype.h"
#include "table/model/tablemodel.h"
#include "table/view/selectionshapes.h"
#include "table/view/tableview.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

bool isVertical(Direction direction)
{
    return direction == Direction::Up || direction == Direction::Down;
}

// The shift along one axis that keeps a range of start..last (last INT_MAX: open) inside
// 0..lastIndex, so that it moves whole.
int shiftKeepingExtent(int shift, int start, int last, int lastIndex)
{
    const std::int64_t low = -std::int64_t(start);
    const std::int64_t high = std::int64_t(lastIndex) - (last == INT_MAX ? start : last);
    return int(std::clamp<std::int64_t>(shift, low, std::max(low, high)));
}

void translateWhole(Range &range, int dRow, int dCol)
{
    range.translate(dRow, dCol, false);
    if (range.type == RangeType::Cell) {
        range.endRow = range.startRow;
        range.endCol = range.startCol;
    }
}

} // namespace

void TableView::moveSelectionRelative(int rows, int cols)
{
    TableModel *m = tableModel();
    if (!m || m->rowCount() < 1 || m->columnCount() < 1)
        return;
    if (contextWord() & CELL_EDITING_CONTEXT)
        stopEditing(true);
    int top, left, bottom, right;
    m->findRangesBoundingBox(m->selection, true, true, top, left, bottom, right);
    if (std::int64_t(rows) + top < 0 || std::int64_t(cols) + left < 0)
        return;
    const Range old = m->mainCell;
    m->moveSelection(rows, cols);
    if (rows != 0)
        followMovedMainCell(Axis::Row, old.startRow, m->mainCell.startRow);
    if (cols != 0)
        followMovedMainCell(Axis::Column, old.startCol, m->mainCell.startCol);
    refresh();
}

void TableView::followMovedMainCell(Axis axis, int oldIndex, int newIndex)
{
    const bool vertical = axis == Axis::Row;
    QHeaderView *header = vertical ? verticalHeader() : horizontalHeader();
    QScrollBar *bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    if (vertical && rowsScrollPerItem()) {
        // Per-item values count rows, not pixels.
        scrollTo(model()->index(newIndex, std::max(0, columnAt(frozenWidth() + 1))));
        return;
    }
    const int top = header->sectionPosition(newIndex);
    if (top < 0)
        return;
    const int size = header->sectionSize(newIndex);
    const int extent = vertical ? viewport()->height() : viewport()->width();
    const int frozen = vertical ? frozenHeight() : frozenWidth();
    const bool freeze = vertical ? freezeHeaderRows : freezeHeaderCols;
    const int headerCount = vertical ? headerRows : headerCols;
    if (freeze && oldIndex < headerCount && newIndex >= headerCount)
        bar->setValue(std::max(0, top - extent / 2));
    if (bar->sliderPosition() < top + size - extent)
        bar->setValue(top + size - extent);
    if (std::max(0, top - frozen) < bar->sliderPosition())
        bar->setValue(std::max(0, top - frozen));
}

void TableView::moveSelectionRelativeSlot(int rows, int cols)
{
    moveSelectionRelative(rows, cols);
}

void TableView::moveSelection(int row, int col)
{
    TableModel *m = tableModel();
    if (!m || (row == -1 && col == -1))
        return;
    Range target = m->mainCell;
    target.type = RangeType::Cell;
    target.indexType = 1;
    if (row != -1)
        target.startRow = target.endRow = row;
    if (col != -1)
        target.startCol = target.endCol = col;
    target.hasMainCell = true;
    m->setSelection(RangeVector { target }, true, true);
    m->setMainCell(target);
    refresh();
}

void TableView::moveSelectionByABlock(Direction direction)
{
    TableModel *m = tableModel();
    if (!m || m->selection.empty())
        return;
    const bool vertical = isVertical(direction);
    std::int64_t spanStart = INT_MAX, spanEnd = -1;
    int edge = direction == Direction::Up || direction == Direction::Left ? INT_MAX : -1;
    for (const Range &r : m->selection) {
        if (r.type == RangeType::None)
            continue;
        spanStart = std::min<std::int64_t>(spanStart, vertical ? r.startCol : r.startRow);
        spanEnd = std::max<std::int64_t>(spanEnd, vertical ? r.lastColIndex() : r.lastRowIndex());
        switch (direction) {
        case Direction::Up:
            edge = std::min(edge, r.startRow);
            break;
        case Direction::Down:
            edge = std::max(edge, r.lastRowIndex());
            break;
        case Direction::Left:
            edge = std::min(edge, r.startCol);
            break;
        case Direction::Right:
            edge = std::max(edge, r.lastColIndex());
            break;
        }
    }
    if (spanEnd < 0)
        return;
    const int lastAlong = (vertical ? m->getVisibleRowCount() : m->getVisibleColCount()) - 1;
    const int lastAcross = (vertical ? m->getVisibleColCount() : m->getVisibleRowCount()) - 1;
    // An open end runs to the table's end; the search starts from there.
    edge = std::clamp(edge, 0, std::max(lastAlong, 0));
    Range from = m->mainCell;
    if (vertical)
        from.startRow = from.endRow = edge;
    else
        from.startCol = from.endCol = edge;
    Range target;
    m->nextCellWithData(from, target, int(direction), int(spanStart),
                        int(std::min<std::int64_t>(spanEnd, lastAcross)));
    const int shift = (vertical ? target.startRow : target.startCol) - edge;
    RangeVector moved = m->selection;
    for (Range &r : moved)
        translateWhole(r, vertical ? shift : 0, vertical ? 0 : shift);
    m->setSelection(moved, true, true);
    refresh();
}

void TableView::moveSelectionToEdge(Direction direction)
{
    TableModel *m = tableModel();
    if (!m || m->rowCount() < 1 || m->columnCount() < 1)
        return;
    const int lastRow = m->rowCount() - 1;
    const int lastCol = m->columnCount() - 1;
    Range target = m->mainCell;
    switch (direction) {
    case Direction::Up:
        target.startRow = target.endRow = 0;
        break;
    case Direction::Down:
        target.startRow = target.endRow = lastRow;
        break;
    case Direction::Left:
        target.startCol = target.endCol = 0;
        break;
    case Direction::Right:
        target.startCol = target.endCol = lastCol;
        break;
    }
    const int dRow = target.startRow - m->mainCell.startRow;
    const int dCol = target.startCol - m->mainCell.startCol;
    // Every range moves by the main cell's offset as a whole, held inside the table, so that
    // a range of several rows keeps its extent.
    RangeVector moved = m->selection;
    for (Range &r : moved) {
        if (r.type == RangeType::None)
            continue;
        translateWhole(r, shiftKeepingExtent(dRow, r.startRow, r.lastRowIndex(), lastRow),
                       shiftKeepingExtent(dCol, r.startCol, r.lastColIndex(), lastCol));
    }
    m->setMainRangeAndSelection(target, moved, true);
    refresh();
}

void TableView::moveSelectionOneScreen(Direction direction)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    if (contextWord() & CELL_EDITING_CONTEXT)
        stopEditing(true);
    Range cell = m->mainCell;
    if (isVertical(direction)) {
        const int h = viewport()->height();
        int row = verticalHeader()->visualIndexAt(direction == Direction::Down ? h * 3 / 2
                                                                               : (h * -1) / 2);
        if (row == -1)
            row = direction == Direction::Down ? m->rowCount() - 1 : 0;
        cell.startRow = cell.endRow = std::max(row, 0);
    } else {
        const int w = viewport()->width();
        int col = horizontalHeader()->visualIndexAt(direction == Direction::Right ? w * 3 / 2
                                                                                  : (w * -1) / 2);
        if (col == -1)
            col = direction == Direction::Right ? m->columnCount() - 1 : 0;
        cell.startCol = cell.endCol = std::max(col, 0);
    }
    m->setMainRange(cell);
    scrollToMainCell(true, false);
}

void TableView::setMainRangeAndScroll(int row, int col, Axis axis)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    Range cell = m->mainCell;
    if (axis == Axis::Row)
        cell.startRow = cell.endRow = row;
    else
        cell.startCol = cell.endCol = col;
    m->setMainRange(cell);
    scrollToCell(axis == Axis::Row ? row : 0, axis == Axis::Column ? col : 0, true, false, axis);
}

void TableView::goToTop()
{
    setMainRangeAndScroll(0, 0, Axis::Row);
}

void TableView::goToBottom()
{
    if (TableModel *m = tableModel())
        setMainRangeAndScroll(std::max(0, m->getVisibleRowCount() - 1), 0, Axis::Row);
}

void TableView::goToFarLeft()
{
    setMainRangeAndScroll(0, 0, Axis::Column);
}

void TableView::goToFarRight()
{
    if (TableModel *m = tableModel())
        setMainRangeAndScroll(0, std::max(0, m->getVisibleColCount() - 1), Axis::Column);
}

void TableView::extendSelection(int operation)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    SelectionShapes::Bounds bounds;
    bounds.lastRow = m->getVisibleRowCount() - 1;
    bounds.lastCol = m->getVisibleColCount() - 1;
    bounds.headerRows = headerRows;
    bounds.headerCols = headerCols;
    m->setSelection(
        SelectionShapes::extended(m->selection, SelectionShapes::Extension(operation), bounds),
        true, true);
    refresh();
}

void TableView::selectDownToBottomOfColumn()
{
    extendSelection(int(SelectionShapes::Extension::DownToBottom));
}

void TableView::selectUpToTopOfColumnHeaderExcluded()
{
    extendSelection(int(SelectionShapes::Extension::UpToTopHeaderExcluded));
}

void TableView::selectLeftToStartOfRowHeaderExcluded()
{
    extendSelection(int(SelectionShapes::Extension::LeftToStartHeaderExcluded));
}

void TableView::selectRightToEndOfRow()
{
    extendSelection(int(SelectionShapes::Extension::RightToEnd));
}

void TableView::selectEntireColumns(bool headerExcluded)
{
    TableModel *m = tableModel();
    if (!m || isPreviewMode())
        return;
    m->setMainRangeAndSelection(
        m->mainCell, SelectionShapes::entireColumns(m->selection, headerExcluded ? headerRows : 0),
        true);
    Q_EMIT addContextSignal(MULTI_CELL_SELECTION_CONTEXT);
    refresh();
}

void TableView::selectEntireRows(bool headerExcluded)
{
    TableModel *m = tableModel();
    if (!m || isPreviewMode())
        return;
    m->setMainRangeAndSelection(
        m->mainCell, SelectionShapes::entireRows(m->selection, headerExcluded ? headerCols : 0),
        true);
    Q_EMIT addContextSignal(MULTI_CELL_SELECTION_CONTEXT);
    refresh();
}

void TableView::selectDuplicateColumns(bool basedOnSelectedRowsOnly)
{
    selectDuplicates(false, basedOnSelectedRowsOnly);
}

void TableView::selectDuplicateRows(bool basedOnSelectedColsOnly)
{
    selectDuplicates(true, basedOnSelectedColsOnly);
}

// Duplicate rows (columns) compared over all data columns (rows) or over those the selection
// touches; each group keeps one member unselected, and the others' first cells become the
// selection.
void TableView::selectDuplicates(bool rows, bool basedOnSelection)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    std::vector<int> compared;
    int mask = int(IndexMaskType::All);
    if (basedOnSelection) {
        compared = rows ? m->getSelectedCols(1, false) : m->getSelectedRows(1, false);
        mask = int(IndexMaskType::OnlyListed);
    }
    std::vector<int> duplicates;
    const bool done = rows ? m->getDuplicateRows(duplicates, mask, compared, false)
                           : m->getDuplicateColumns(duplicates, mask, compared, false);
    if (!done || duplicates.empty())
        return;
    std::sort(duplicates.begin(), duplicates.end());
    RangeVector cells;
    for (const int index : duplicates)
        cells.push_back(rows ? Range(index, 0, 1) : Range(0, index, 1));
    cells.front().hasMainCell = true;
    m->setSelection(cells, true, true);
    refresh();
}

void TableView::selectFromMainCellTo(int row, int col)
{
    TableModel *m = tableModel();
    if (!m || (row == -1 && col == -1))
        return;
    const int p = m->mainCell.startRow;
    const int q = m->mainCell.startCol;
    if (row == -1)
        row = p;
    if (col == -1)
        col = q;
    const Range range(std::min(row, p), std::min(col, q), std::max(row, p), std::max(col, q), 1);
    m->setMainRangeAndSelection(m->mainCell, RangeVector { range }, false);
    refresh();
}

void TableView::selectCol(int col)
{
    TableModel *m = tableModel();
    if (!m || isPreviewMode())
        return;
    m->setMainRangeAndSelection(Range(0, col, 1), RangeVector { Range(col, RangeType::Column, 1) },
                                true);
}

void TableView::selectRow(int row)
{
    TableModel *m = tableModel();
    if (!m || isPreviewMode())
        return;
    m->setMainRangeAndSelection(Range(row, 0, 1), RangeVector { Range(row, RangeType::Row, 1) },
                                true);
}
