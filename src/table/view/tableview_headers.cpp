// The table view's side of its headers and corner button: header clicks and drags become
// selections of whole rows and columns, header drags move them, and a gap's menu entry shows
// the sections hidden there. The headers only report; every decision is taken here.

#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/applyhiddencolscommand.h"
#include "table/undo/applyhiddenrowscommand.h"
#include "table/undo/movecolsabsolutecommand.h"
#include "table/undo/moverowsabsolutecommand.h"
#include "table/view/frozentableview.h"
#include "table/view/headerview.h"
#include "table/view/tableview.h"
#include "table/view/wholesection.h"

#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

RangeType lineType(Axis axis)
{
    return axis == Axis::Column ? RangeType::Column : RangeType::Row;
}

// The whole row or column index.
Range wholeLine(Axis axis, int index)
{
    return Range(index, lineType(axis), 1);
}

// The whole row or column over every line the table shows, as the model's selection holds it.
Range shownLine(const TableModel &model, Axis axis, int index)
{
    // The lower limit of 0 keeps an empty table from giving a range that ends at -1. The type is
    // set afterwards, since a range built from four corners is not yet marked as a whole line.
    Range line = axis == Axis::Column
        ? Range(0, index, std::max(model.rowCount() - 1, 0), index, 1)
        : Range(index, 0, index, std::max(model.columnCount() - 1, 0), 1);
    line.type = lineType(axis);
    return line;
}

// The cell where a row or column starts: (0, index) for a column, (index, 0) for a row.
Range lineOrigin(Axis axis, int index)
{
    return axis == Axis::Column ? Range(0, index, 1) : Range(index, 0, 1);
}

// For a line range this is the index of its first line; for the main cell it is the line the cell
// lies in.
int lineStart(const Range &range, Axis axis)
{
    return axis == Axis::Column ? range.startCol : range.startRow;
}

int lineLast(const Range &range, Axis axis)
{
    return axis == Axis::Column ? range.lastColIndex() : range.lastRowIndex();
}

// Lines across the axis: rows for columns, columns for rows.
int crossCount(const TableModel &model, Axis axis)
{
    // Counts the visible lines, which is what a range has to span to pass as a whole row or
    // column.
    return axis == Axis::Column ? model.getVisibleRowCount() : model.getVisibleColCount();
}

int lineCount(const TableModel &model, Axis axis)
{
    return axis == Axis::Column ? model.columnCount() : model.rowCount();
}

// Turns a shown index into the index in the data, which differs once sections are hidden or
// reordered. Callers treat a negative result as no such section.
int dataIndex(const TableModel &model, Axis axis, int index)
{
    return axis == Axis::Column ? model.tableData.getRawColIndex(index)
                                : model.tableData.getRawRowIndex(index);
}

Range wholeTable()
{
    // The ends are open, so the range covers the table whatever its size. Clamp them before
    // counting or looping: adding 1 to INT_MAX overflows.
    Range all(0, 0, INT_MAX, INT_MAX, 1);
    all.type = RangeType::Block;
    return all;
}

} // namespace

// Clicks

void TableView::sectionClicked(Axis axis, int index)
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    (axis == Axis::Column ? clickedColumn : clickedRow) = index;
    // The selection gets two ranges, the line and its first cell as main cell: a click on column 3
    // selects column 3 with the main cell at (0, 3).
    Range origin = lineOrigin(axis, index);
    origin.hasMainCell = true;
    m->setSelection(RangeVector { wholeLine(axis, index), origin }, true, true);
    // The selection as it stood at the press. sectionEntered starts from it again on every move of
    // the drag.
    headerClickSelection = m->selection;
    refresh();
}

// Adds a line and keeps what was selected before. The snapshot is taken after the addition, so a
// drag that follows extends the enlarged selection.
void TableView::sectionCtrlClicked(Axis axis, int index)
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    // A reference, so the assignment below sets the member for this axis. An anchor already set by
    // a press stays.
    int &anchor = axis == Axis::Column ? clickedColumn : clickedRow;
    if (anchor == -1)
        anchor = index;
    m->addRangeToSelection(wholeLine(axis, index));
    headerClickSelection = m->selection;
    refresh();
}

// A shift click has two meanings. On a selected section, or when no other line of this axis is
// selected, it starts an array drag; otherwise it extends the selection from the main cell's line
// to the clicked one.
void TableView::sectionShiftClicked(Axis axis, int index)
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    const RangeType type = lineType(axis);
    const bool selected = m->checkIsSelected(shownLine(*m, axis, index));
    const bool others = std::any_of(m->selection.begin(), m->selection.end(), [&](const Range &r) {
        return r.type == type && lineStart(r, axis) != index;
    });
    if (selected || !others) {
        onArrayDragStart(axis, index);
        return;
    }
    const int from = lineStart(m->mainCell, axis);
    // Extending needs a selected line that starts where the main cell is. Without one there is no
    // origin to count from, and the click changes nothing.
    const bool anchored
        = std::any_of(m->selection.begin(), m->selection.end(),
                      [&](const Range &r) { return r.type == type && lineStart(r, axis) == from; });
    if (!anchored)
        return;
    RangeVector lines;
    // The walk goes either way and includes both ends: from 5 to 2 it adds 5, 4, 3 and 2. The test
    // stands after the push, so a walk from a line to itself still adds that line.
    const int step = index >= from ? 1 : -1;
    for (int i = from;; i += step) {
        lines.push_back(wholeLine(axis, i));
        if (i == index)
            break;
    }
    m->setMainRangeAndSelection(m->mainCell, lines, true);
    refresh();
}

void TableView::sectionRightClicked(Axis axis, int index)
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    const int cross = crossCount(*m, axis);
    // A selection that already covers the section is kept, so a menu opened on one of several
    // selected columns applies to all of them.
    const bool whole = std::any_of(m->selection.begin(), m->selection.end(), [&](const Range &r) {
        return WholeSection::covers(r, axis, index, cross);
    });
    // The context menu that follows acts on the clicked section.
    if (!whole)
        sectionClicked(axis, index);
}

void TableView::sectionEntered(Axis axis, int index)
{
    TableModel *m = tableModel();
    // An anchor of -1 means no press is in progress on this axis, and moving over the header then
    // selects nothing.
    const int anchor = axis == Axis::Column ? clickedColumn : clickedRow;
    if (isPreviewMode() || !m || anchor == -1 || index < 0)
        return;
    // The value 3 stands for no array drag, as onArrayDragStop leaves it; the move then extends a
    // plain selection.
    if (arrayDragAxis == 3) {
        RangeVector lines;
        // With the anchor at 4, entering 6 adds 4, 5 and 6, while entering 2 adds 3 and 2. Going
        // back, the anchor's own line comes from the snapshot.
        if (index >= anchor) {
            for (int i = anchor; i <= index; ++i)
                lines.push_back(wholeLine(axis, i));
        } else {
            for (int i = anchor - 1; i >= index; --i)
                lines.push_back(wholeLine(axis, i));
        }
        m->setSelection(headerClickSelection, true, true);
        m->addRangesToSelection(lines);
    } else if (arrayDragAxis == int(axis)) {
        arrayDragCurrent = index;
        updateArrayDragPreview();
    }
    refresh();
}

// Ends the press for this axis: the anchor returns to -1, so later moves are ignored, and the
// snapshot is dropped. A resize made by dragging is committed here as well.
void TableView::headerMouseReleased(Axis axis)
{
    (axis == Axis::Column ? clickedColumn : clickedRow) = -1;
    headerClickSelection.clear();
    commitInteractiveResize(axis);
}

void TableView::sectionDoubleClicked(Axis axis, int index)
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    // The sort indicator holds data indexes, so the clicked section is converted before the
    // comparison. A section without data can't be sorted by.
    const int d = dataIndex(*m, axis, index);
    if (d < 0)
        return;
    const SortKey &last = axis == Axis::Column ? m->colSortIndicator : m->rowSortIndicator;
    SortKey key;
    // The order turns to descending only when the last sort was ascending on this same section;
    // another section, or a descending one, starts at ascending.
    key.order = last.order == SortType::Ascending && last.index == d ? SortType::Descending
                                                                     : SortType::Ascending;
    // A column's header reorders the rows by it, a row's header the columns.
    key.axis = axis == Axis::Column ? Axis::Row : Axis::Column;
    key.index = d;
    applySortData(key);
}

// The standard handling resizes the section after this; the whole selection is fitted once
// that has happened, as one undo step.
void TableView::sectionHandleDoubleClicked(Axis axis, int index)
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    const int count = lineCount(*m, axis);
    if (index < 0 || index >= count)
        return;
    // The selection can reach past the table's end, and captured sizes are wanted just for
    // sections that exist, so the others are removed.
    std::vector<int> sections
        = axis == Axis::Column ? m->getSelectedCols(1, true) : m->getSelectedRows(1, true);
    sections.erase(std::remove_if(sections.begin(), sections.end(),
                                  [count](int s) { return s < 0 || s >= count; }),
                   sections.end());
    // The whole selection is fitted only if the double-clicked section belongs to it and at least
    // one other does too; otherwise just that section is recorded.
    if (sections.size() < 2 || std::find(sections.begin(), sections.end(), index) == sections.end())
        sections = { index };
    // Has to be taken now, while the sizes are still those from before the double click.
    ResizeRowsColsState before = axis == Axis::Column ? captureResizeState({}, sections)
                                                      : captureResizeState(sections, {});
    // Keeps the resizes that follow from being recorded one by one. finishHandleDoubleClick clears
    // it again on both of its ways out.
    resizeRecordingSuspended = true;
    // A zero timer fires once control is back in the event loop, after the header has finished
    // with the double click. With this view as context, it is dropped if the view is destroyed
    // first.
    QTimer::singleShot(
        0, this,
        [this, axis, sections = std::move(sections), before = std::move(before)]() mutable {
            finishHandleDoubleClick(axis, std::move(sections), std::move(before));
        });
}

void TableView::finishHandleDoubleClick(Axis axis, std::vector<int> sections,
                                        ResizeRowsColsState before)
{
    TableModel *m = tableModel();
    // The sections are checked again because the table may have changed before the timer fired.
    // Without a model the count is 0, so none remain and the method ends early.
    const int count = m ? lineCount(*m, axis) : 0;
    sections.erase(std::remove_if(sections.begin(), sections.end(),
                                  [count](int s) { return s < 0 || s >= count; }),
                   sections.end());
    // Recording has to resume here too, or later resizes would never reach the undo history.
    if (sections.empty()) {
        resizeRecordingSuspended = false;
        return;
    }
    // A single section keeps what the standard handling gave it.
    if (sections.size() >= 2) {
        for (int s : sections) {
            if (axis == Axis::Column) {
                horizontalHeader()->resizeSection(
                    s,
                    computeAutoFitColumnWidth(s, horizontalHeader()->resizeContentsPrecision(),
                                              -1));
            } else {
                // Rows are resized only where the fitted height differs from the current one.
                const int height = computeAutoFitRowHeight(s);
                if (height != verticalHeader()->sectionSize(s))
                    verticalHeader()->resizeSection(s, height);
            }
        }
    }
    // Covers the same sections as the state taken before, so the two together make one undo step
    // for the whole fit.
    const ResizeRowsColsState after = axis == Axis::Column ? captureResizeState({}, sections)
                                                           : captureResizeState(sections, {});
    resizeRecordingSuspended = false;
    pushResizeUndoCommand(before, after,
                          axis == Axis::Column ? tr("Resize Column(s)") : tr("Resize Row(s)"));
}

// This slot and those after it, down to the handle double clicks, only fix the axis. A change in
// behaviour belongs in the method taking an Axis, so that rows and columns stay alike.
void TableView::onHorizontalSectionClicked(int col)
{
    sectionClicked(Axis::Column, col);
}
void TableView::onVerticalSectionClicked(int row)
{
    sectionClicked(Axis::Row, row);
}
void TableView::onHorizontalSectionCtrlClicked(int col)
{
    sectionCtrlClicked(Axis::Column, col);
}
void TableView::onVerticalSectionCtrlClicked(int row)
{
    sectionCtrlClicked(Axis::Row, row);
}
void TableView::onHorizontalSectionShiftClicked(int col)
{
    sectionShiftClicked(Axis::Column, col);
}
void TableView::onVerticalSectionShiftClicked(int row)
{
    sectionShiftClicked(Axis::Row, row);
}
void TableView::onHorizontalSectionRightClicked(int col)
{
    sectionRightClicked(Axis::Column, col);
}
void TableView::onVerticalSectionRightClicked(int row)
{
    sectionRightClicked(Axis::Row, row);
}
void TableView::onHorizontalSectionEntered(int col)
{
    sectionEntered(Axis::Column, col);
}
void TableView::onVerticalSectionEntered(int row)
{
    sectionEntered(Axis::Row, row);
}
void TableView::onHorizontalMouseReleased()
{
    headerMouseReleased(Axis::Column);
}
void TableView::onVerticalMouseReleased()
{
    headerMouseReleased(Axis::Row);
}
void TableView::onHorizontalSectionDoubleClicked(int col)
{
    sectionDoubleClicked(Axis::Column, col);
}
void TableView::onVerticalSectionDoubleClicked(int row)
{
    sectionDoubleClicked(Axis::Row, row);
}
void TableView::onHorizontalSectionHandleDoubleClicked(int col)
{
    sectionHandleDoubleClicked(Axis::Column, col);
}
void TableView::onVerticalSectionHandleDoubleClicked(int row)
{
    sectionHandleDoubleClicked(Axis::Row, row);
}

// Array drag

std::vector<HeaderView *> TableView::arrayDragHeaders(Axis axis) const
{
    // Column headers are shown by the main view, the left pane and the corner pane, row headers by
    // the main view, the top pane and the corner pane. The panes have to exist when this is
    // called.
    if (axis == Axis::Column)
        return { horizontalHeaderView(), leftPane->horizontalHeaderView(),
                 cornerPane->horizontalHeaderView() };
    return { verticalHeaderView(), topPane->verticalHeaderView(),
             cornerPane->verticalHeaderView() };
}

// Turns the selection into the set of whole lines to be moved. Ranges that don't span the table
// are dropped, and the section under the pointer is added if no kept range holds it, so what is
// dragged and what is selected agree.
void TableView::onArrayDragStart(Axis axis, int section)
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    if (axis != Axis::Row && axis != Axis::Column) {
        updateArrayDragPreview();
        return;
    }
    // Frozen header lines stay where they are.
    if (axis == Axis::Column ? freezeHeaderCols && section < headerCols
                             : freezeHeaderRows && section < headerRows)
        return;
    (axis == Axis::Column ? clickedColumn : clickedRow) = section;
    arrayDragAxis = int(axis);
    // Start and current are equal at first, which both the preview and the drop read as no move.
    arrayDragStart = arrayDragCurrent = section;
    for (HeaderView *header : arrayDragHeaders(axis))
        header->setArrayDragging(true);

    const int cross = crossCount(*m, axis);
    // The last visible line of this axis, used below to cut ranges with open ends.
    const int lastLine = std::max(
        (axis == Axis::Column ? m->getVisibleColCount() : m->getVisibleRowCount()) - 1, 0);
    RangeVector kept;
    bool mainKept = false, inside = false;
    draggedSections.clear();
    for (const Range &range : m->selection) {
        if (!WholeSection::spansAcross(range, axis, cross))
            continue;
        Range line = range;
        // At most one kept range may hold the main cell. The first one found keeps it, and any
        // later one has its flag and offset cleared.
        if (line.hasMainCell) {
            if (mainKept) {
                line.hasMainCell = false;
                line.mainCellOffset = -1;
            }
            mainKept = true;
        }
        // Without this limit, the range for the whole table would run to INT_MAX: with 10 columns
        // shown, it gives the sections 0 to 9.
        const int last = std::min(lineLast(line, axis), lastLine);
        for (int i = std::max(lineStart(line, axis), 0); i <= last; ++i) {
            draggedSections.push_back(i);
            inside = inside || i == section;
        }
        kept.push_back(std::move(line));
    }
    Range mainRange = m->mainCell;
    // The pressed section was not part of the selection, so it joins as a line of its own. It
    // takes the main cell only if no kept range has it.
    if (!inside) {
        Range line = wholeLine(axis, section);
        if (!mainKept) {
            line.hasMainCell = true;
            line.mainCellOffset = 0;
            mainRange = lineOrigin(axis, section);
            mainRange.hasMainCell = true;
        }
        kept.push_back(std::move(line));
        // When the range with the main cell was dropped, the main cell moves to the start of the
        // pressed section, so it lies inside what is dragged.
        draggedSections.push_back(section);
    } else if (!mainKept) {
        mainRange = lineOrigin(axis, section);
        mainRange.hasMainCell = true;
    }
    // Ranges were read in selection order; both lists are put in table order. The stable sort
    // keeps ranges with the same start in the order they had.
    std::sort(draggedSections.begin(), draggedSections.end());
    std::stable_sort(kept.begin(), kept.end(),
                     axis == Axis::Column ? Range::lessByStartCol : Range::lessByStartRow);
    m->setMainRangeAndSelection(mainRange, kept, true);
    updateArrayDragPreview();
}

// Moves reported for the other axis, or when no drag is running, are ignored.
void TableView::onArrayDragIndexChanged(Axis axis, int section)
{
    if ((axis != Axis::Row && axis != Axis::Column) || int(axis) != arrayDragAxis)
        return;
    arrayDragCurrent = section;
    updateArrayDragPreview();
}

// Marks where the dragged lines would land. As long as the pointer is on the starting section
// there is no move to show, so both highlights are cleared.
void TableView::updateArrayDragPreview()
{
    TableModel *m = tableModel();
    if (!m || arrayDragCurrent == arrayDragStart || draggedSections.empty()) {
        clearHighlightedRows();
        clearHighlightedColumns();
        return;
    }
    const Axis axis = Axis(arrayDragAxis);
    // The target is the place in front of which the lines go. Towards the end they land behind the
    // entered section: a drag from 2 to 5 gives 6, a drag from 2 to 1 gives 1.
    const int target = arrayDragCurrent > arrayDragStart ? arrayDragCurrent + 1 : arrayDragCurrent;
    // The count itself is a valid target and means behind the last line.
    const int t = std::clamp(target, 0, lineCount(*m, axis));
    if (axis == Axis::Column)
        setHighlightedColumns(m->getUserColsFromVisible({ t }));
    else
        setHighlightedRows(m->getUserRowsFromVisible({ t }));
    refresh();
}

// Drops the lines and resets the drag. The move is pushed for a stop on the dragged axis at
// another section than the start; the reset at the end happens either way.
void TableView::onArrayDragStop(Axis axis, int section)
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    // A release outside the sections counts as a release on the last one entered, or on the start
    // if there is none.
    if (section < 0)
        section = arrayDragCurrent >= 0 ? arrayDragCurrent : arrayDragStart;
    if ((axis == Axis::Column || axis == Axis::Row) && int(axis) == arrayDragAxis) {
        for (HeaderView *header : arrayDragHeaders(axis))
            header->setArrayDragging(false);
        if (section != arrayDragStart) {
            // The same rule as in updateArrayDragPreview, so the lines land where the highlight
            // was. Change the two together.
            const int target = section > arrayDragStart ? section + 1 : section;
            const int t = std::clamp(target, 0, lineCount(*m, axis));
            if (axis == Axis::Column)
                moveColsAbsolute(t);
            else
                pushUndoCommand(new MoveRowsAbsoluteCommand(m, m->selection, t, true));
        }
    }
    // Back to the value for no drag, which lets sectionEntered extend selections again. The move
    // has been pushed by now, so the dragged sections are no longer needed.
    arrayDragAxis = 3;
    draggedSections.clear();
    arrayDragStart = arrayDragCurrent = -1;
    clearHighlightedRows();
    clearHighlightedColumns();
    refresh();
}

void TableView::moveColsAbsolute(int col)
{
    TableModel *m = tableModel();
    if (col == -1 || isPreviewMode() || !m)
        return;
    // The widths are read before the move, one for each shown column in its present order, because
    // afterwards the view no longer has them in that order.
    std::vector<int> widths;
    widths.reserve(std::size_t(std::max(m->columnCount(), 0)));
    for (int c = 0; c < m->columnCount(); ++c)
        widths.push_back(columnWidth(c));
    pushUndoCommand(new MoveColsAbsoluteCommand(m, m->selection, col, widths, true));
}

// Gaps, filters and the corner button

std::vector<int> TableView::removeIndexesBetween(const std::vector<int> &list, int first, int last,
                                                 bool &removed)
{
    // Both ends are included, and the result is sorted without duplicates: 7, 2, 4, 2 without 3 to
    // 5 gives 2, 7 and sets removed. The flag tells the caller whether the list held anything in
    // the range.
    std::vector<int> kept;
    kept.reserve(list.size());
    removed = false;
    for (int index : list) {
        if (index >= first && index <= last)
            removed = true;
        else
            kept.push_back(index);
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

void TableView::onShowHiddenSectionsInHeaderGap(Axis axis, int before, int after)
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    const bool cols = axis == Axis::Column;
    const Axis lines = cols ? Axis::Column : Axis::Row;
    // A negative neighbour means the gap lies at the table's edge. The missing side becomes -1 in
    // front or the data count behind, so the arithmetic below also covers the outermost sections.
    const int b = before >= 0 ? dataIndex(*m, lines, before) : -1;
    const int a = after >= 0 ? dataIndex(*m, lines, after)
                             : (cols ? m->getDataColCount() : m->getDataRowCount());
    if (b < -1 || a < 0)
        return;
    // The gap holds the data indexes strictly between its neighbours: neighbours at 3 and 7 give 4
    // to 6. Taking the smaller one first allows for shown lines whose data order is reversed.
    const int first = std::min(a, b) + 1;
    const int last = std::max(a, b) - 1;
    if (first > last)
        return;
    bool removed = false;
    std::vector<int> hidden
        = removeIndexesBetween(cols ? m->hiddenCols : m->hiddenRows, first, last, removed);
    // Filtered-out sections in the gap are not the user's to show here.
    if (!removed)
        return;
    if (cols)
        pushUndoCommand(new ApplyHiddenColsCommand(m, m->selection, std::move(hidden), true));
    else
        pushUndoCommand(new ApplyHiddenRowsCommand(m, m->selection, std::move(hidden), true));
}

// The column is passed as a visible one, marked by the index type 1.
void TableView::onRemoveColumnFilterRequested(int col)
{
    if (!isPreviewMode())
        removeMatchingFilter(Range(col, RangeType::Column, 1));
}

void TableView::onTopLeftCornerButtonClicked()
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    // While the analysis panel takes the selection, the corner button selects everything there and
    // leaves the table's own selection alone.
    if (analysisPanelTakesSelection()) {
        analysisPanel->selectAll();
        return;
    }
    // The main cell stays where it is; only the selection grows to the whole table.
    m->setMainRangeAndSelection(m->mainCell, RangeVector { wholeTable() }, true);
    refresh();
}

void TableView::onTopLeftCornerButtonCtrlClicked()
{
    TableModel *m = tableModel();
    if (isPreviewMode() || !m)
        return;
    m->addRangeToSelection(wholeTable());
    refresh();
}

// The headers are updated on every call, even when the corner is not a cell to scroll to.
void TableView::onNewPendingSelectionCorner(Range corner)
{
    updateHeaderViewports();
    if (corner.startRow < 0 || corner.startCol < 0)
        return;
    // Frozen rows and columns don't scroll with the rest, so a corner inside them gives no reason
    // to move the view.
    if ((freezeHeaderRows && corner.startRow < headerRows)
        || (freezeHeaderCols && corner.startCol < headerCols))
        return;
    scrollToCell(corner.startRow, corner.startCol, true, true, Axis::Both);
}

void TableView::refreshHeaders(Axis axis)
{
    // The header counts are taken from the model first, so the headers are rebuilt with the
    // current ones.
    takeModelHeaderCounts();
    const std::initializer_list<QTableView *> views = { this, topPane, leftPane, cornerPane };
    for (QTableView *view : views) {
        for (QHeaderView *header : { view->horizontalHeader(), view->verticalHeader() }) {
            const bool horizontal = header->orientation() == Qt::Horizontal;
            // Axis::Both lets every header through; otherwise a horizontal header passes for
            // columns and a vertical one for rows. The panes draw their own copies and need the
            // same reset.
            if (axis != Axis::Both && horizontal != (axis == Axis::Column))
                continue;
            header->reset();
            header->viewport()->update();
            header->update();
        }
    }
}
