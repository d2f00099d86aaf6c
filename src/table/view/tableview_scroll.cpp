// Scrolling by sections, screens and pixels, bringing cells into view beside the frozen panes,
// the wheel, snapping after a scroll and the choice of per-item scrolling for tall tables.

#include "table/model/tablemodel.h"
#include "table/view/frozentableview.h"
#include "table/view/scrollsteps.h"
#include "table/view/tableview.h"
#include "table/view/viewportsections.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// std::clamp is undefined when its upper bound lies below the lower one, so an empty range gives
// 0, which is no valid index there. The -1 that rowAt and columnAt return for an empty spot also
// becomes 0.
int clampIndex(int index, int count)
{
    return count < 1 ? 0 : std::clamp(index, 0, count - 1);
}

bool isVertical(Direction direction)
{
    return direction == Direction::Up || direction == Direction::Down;
}

bool isBackward(Direction direction)
{
    return direction == Direction::Up || direction == Direction::Left;
}

enum class Snap { NoSection, Unchanged, Moved };

// Scrolls the section partly hidden at the leading edge (under the frozen pane when frozen)
// fully into view; nothing at the scroll bar's maximum.
Snap snapBar(QScrollBar *bar, const QHeaderView *header, int frozen, bool freeze,
             const std::function<int(int)> &sectionAt)
{
    // At the end the leading section is usually cut; aligning it would pull the view back and hide
    // part of the last section.
    if (bar->value() == bar->maximum())
        return Snap::Unchanged;
    // Probes one pixel past the edge, or past the frozen pane, to find the section the user sees
    // first.
    const int section = sectionAt(freeze ? frozen + 1 : 1);
    if (section == -1)
        return Snap::NoSection;
    const int position = header->sectionPosition(section);
    // With a frozen extent of 40 and a bar value of 130, a section starting at 150 should start at
    // 170 to be aligned. The bar goes to 110, which puts the section's start right at the pane's
    // edge.
    if (position == frozen + bar->value())
        return Snap::Unchanged;
    bar->setValue(position - frozen);
    return Snap::Moved;
}

} // namespace

void TableView::scroll(Direction direction, bool fullScreen)
{
    // The 75 is the vertical budget and also the pixel step on both axes; the 250 matters only
    // when columns are stepped by whole sections.
    scroll(direction, fullScreen, 75, 250);
}

void TableView::scroll(Direction direction, bool fullScreen, int vAmount, int hAmount)
{
    // Nine tenths of the viewport keep some of the old content in sight: a height of 600 gives
    // 540. The amounts passed in are replaced.
    if (fullScreen) {
        vAmount = int(viewport()->height() * 0.9);
        hAmount = int(viewport()->width() * 0.9);
    }
    const bool vertical = isVertical(direction);
    QScrollBar *bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    QHeaderView *header = vertical ? verticalHeader() : horizontalHeader();
    int position = 0;
    // A full screen moves by whole sections even when snapping is switched off for the axis.
    if (fullScreen || (vertical ? snapToRow : snapToColumn)) {
        const int count = header->count();
        if (count < 1)
            return;
        const bool frozen = vertical ? freezeHeaderRows : freezeHeaderCols;
        const int extent = vertical ? frozenHeight() : frozenWidth();
        // The first section not covered by the frozen pane is the starting point; without a pane
        // that is the one at pixel 0.
        const int probe = frozen ? extent + 1 : 0;
        const int from = clampIndex(vertical ? rowAt(probe) : columnAt(probe), count);
        const auto size = [header](int i) { return header->sectionSize(i); };
        const int budget = vertical ? vAmount : hAmount;
        int target = -1;
        if (isBackward(direction)) {
            if (bar->value() == 0)
                return;
            target = ScrollSteps::stepBackward(from, budget, size);
        } else {
            target = ScrollSteps::stepForward(from, count - 1, budget, size);
        }
        // A negative target means there is no section to step to, so the view stays and nothing is
        // reported.
        if (target < 0)
            return;
        // Per-item values count rows, so the difference in rows is added: value 10, from 12 and
        // target 15 give 13. In pixels the target's own position is used, less the frozen extent,
        // so that it starts right below or beside the pane.
        if (vertical && rowsScrollPerItem())
            position = std::max(0, bar->value() + target - from);
        else
            position = std::max(0, header->sectionPosition(target) - (frozen ? extent : 0));
    } else {
        // Pixel steps are vAmount on both axes.
        const int step = vertical ? verticalStep(vAmount) : vAmount;
        position = bar->value() + (isBackward(direction) ? -step : step);
        // At either end the bounded position equals the current one; returning here saves a sync
        // signal for a view that did not move.
        if (std::clamp(position, bar->minimum(), bar->maximum()) == bar->value())
            return;
    }
    // The scroll bar bounds the position to its range, so a target past the end stops at the
    // maximum. The signal follows the move because it reads the top left cell from the view.
    bar->setSliderPosition(position);
    emitPaneSyncPosition(vertical ? Axis::Row : Axis::Column);
}

void TableView::scrollAxisToCell(Axis axis, int index, bool onlyIfOutsideView, bool keepCellOnEdge)
{
    const bool vertical = axis == Axis::Row;
    QHeaderView *header = vertical ? verticalHeader() : horizontalHeader();
    QScrollBar *bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    const int count = header->count();
    if (count < 1)
        return;
    // An index outside the header goes to the nearest end instead of being refused.
    index = clampIndex(index, count);
    if (vertical && rowsScrollPerItem()) {
        // Per-item values count rows, not pixels; Qt's own placement speaks that unit.
        const int col = std::max(0, columnAt(frozenWidth() + 1));
        // The column passed is one already in view beside the frozen pane, so that placing the row
        // does not also scroll sideways. keepCellOnEdge has no effect on this path.
        scrollTo(model()->index(index, col),
                 onlyIfOutsideView ? QAbstractItemView::EnsureVisible
                                   : QAbstractItemView::PositionAtCenter);
        return;
    }
    const int position = header->sectionPosition(index);
    // Qt reports -1 for a hidden section, which has no place to scroll to.
    if (position < 0)
        return;
    ScrollSteps::SectionInView s;
    s.position = position;
    s.size = header->sectionSize(index);
    s.viewportExtent = vertical ? viewport()->height() : viewport()->width();
    s.frozen = vertical ? frozenHeight() : frozenWidth();
    // A header 5000 pixels long in a viewport of 600 can scroll to 4400; one shorter than the
    // viewport cannot scroll at all.
    s.maxScroll = std::max(0, header->length() - s.viewportExtent);
    const int current = bar->sliderPosition();
    const int next = onlyIfOutsideView ? ScrollSteps::edgePosition(s, current, keepCellOnEdge)
                                       : ScrollSteps::centredPosition(s);
    if (onlyIfOutsideView && next == current)
        return;
    // The bar's range can lag behind the header until Qt lays the view out again. The maximum has
    // to be raised first, or setValue would cut the target off at the old one.
    if (bar->maximum() != s.maxScroll)
        bar->setMaximum(s.maxScroll);
    bar->setValue(next);
}

void TableView::scrollToCell(int row, int col, bool onlyIfOutsideView, bool keepCellOnEdge,
                             Axis axis)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    if (axis != Axis::Column)
        scrollAxisToCell(Axis::Row, row, onlyIfOutsideView, keepCellOnEdge);
    if (axis != Axis::Row)
        scrollAxisToCell(Axis::Column, col, onlyIfOutsideView, keepCellOnEdge);
    refresh();
    // Reports the cell asked for, bounded to the visible rows and columns, with false as the last
    // argument; emitPaneSyncPosition sends the top left cell and true instead.
    Q_EMIT paneSyncPositionChangedSignal(this, clampIndex(row, m->getVisibleRowCount()),
                                         clampIndex(col, m->getVisibleColCount()), axis, false);
}

void TableView::scrollToMainCell(bool onlyIfOutsideView, bool keepCellOnEdge)
{
    if (TableModel *m = tableModel())
        scrollToCell(m->mainCell.startRow, m->mainCell.startCol, onlyIfOutsideView, keepCellOnEdge,
                     Axis::Both);
}

void TableView::scrollToRow(int row, bool onlyIfOutsideView, bool keepCellOnEdge)
{
    // The 0 fills the column's place: with Axis::Row the columns are not scrolled, though the
    // signal carries column 0.
    scrollToCell(row, 0, onlyIfOutsideView, keepCellOnEdge, Axis::Row);
}

void TableView::scrollToCol(int col, bool onlyIfOutsideView, bool keepCellOnEdge)
{
    scrollToCell(0, col, onlyIfOutsideView, keepCellOnEdge, Axis::Column);
}

void TableView::scrollToTopLeft()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // Read after both bars are back at 0, so the signal describes the new position.
    const Range cell = getTopLeftCell();
    Q_EMIT paneSyncPositionChangedSignal(this, cell.startRow, cell.startCol, Axis::Both, true);
}

void TableView::scrollToPosition(int row, int col, Axis axis, bool exact)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    row = clampIndex(row, m->getVisibleRowCount());
    col = clampIndex(col, m->getVisibleColCount());
    // The exact way puts the cell at the top left and sends no sync signal of its own, while
    // scrollToCell centres the cell and sends one.
    if (exact)
        scrollCellToTopLeft(row, col, axis);
    else
        scrollToCell(row, col, false, false, axis);
}

void TableView::scrollCellToTopLeft(int row, int col, Axis axis)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const auto place = [](QHeaderView *header, QScrollBar *bar, int index, int count,
                          int viewportExtent, int frozen) {
        if (count < 1 || header->count() < 1)
            return;
        // The model's visible count and the header's count can differ, so the index is held within
        // both.
        index = std::min(clampIndex(index, count), header->count() - 1);
        const int last = std::min(count, header->count()) - 1;
        // The furthest useful scroll ends with the last counted section at the viewport's far
        // edge, or is 0 when everything fits.
        const int maxScroll = std::max(
            0, header->sectionPosition(last) + header->sectionSize(last) - viewportExtent);
        // A section at 900 behind a frozen extent of 60 goes to 840, or to maxScroll if that is
        // smaller.
        const int position
            = std::min(std::max(0, header->sectionPosition(index) - frozen), maxScroll);
        // Set ahead of the value, which the bar would otherwise cut off at an outdated maximum.
        if (bar->maximum() != maxScroll)
            bar->setMaximum(maxScroll);
        bar->setValue(position);
    };
    if (axis != Axis::Column && rowsScrollPerItem()) {
        // Values count rows: the row goes to the top, below the header rows the pane covers.
        const int covered = frozenHeight() > 0 ? headerRows : 0;
        // With two header rows covered, row 20 gives the value 18, which shows it as the first row
        // below the pane. Rows among the covered ones give 0.
        verticalScrollBar()->setValue(
            std::max(0, clampIndex(row, m->getVisibleRowCount()) - covered));
    } else if (axis != Axis::Column) {
        place(verticalHeader(), verticalScrollBar(), row, m->getVisibleRowCount(),
              viewport()->height(), frozenHeight());
    }
    if (axis != Axis::Row)
        place(horizontalHeader(), horizontalScrollBar(), col, m->getVisibleColCount(),
              viewport()->width(), frozenWidth());
    refresh();
}

Range TableView::getTopLeftCell() const
{
    const TableModel *m = tableModel();
    const int rows = m ? m->getVisibleRowCount() : 0;
    const int cols = m ? m->getVisibleColCount() : 0;
    const auto columnAtX = [this](int x) { return columnAt(x); };
    const auto rowAtY = [this](int y) { return rowAt(y); };
    // The frozen width counts only when freezing is on and the pane exists; otherwise the probe
    // sits one pixel inside the viewport.
    int col = columnAt(freezeHeaderCols && leftPane ? frozenWidth() + 1 : 1);
    // The probe can miss every section; the lookup is then handed to a search over the viewport's
    // extent.
    if (col == -1)
        col = ViewportSections::firstAt(viewport()->width(), columnAtX);
    int row = rowAt(freezeHeaderRows && topPane ? frozenHeight() + 1 : 1);
    if (row == -1)
        row = ViewportSections::firstAt(viewport()->height(), rowAtY);
    // If that finds nothing either, the -1 becomes 0, so the result has no negative index. Without
    // a model both counts are 0 and the cell is 0, 0.
    return Range(clampIndex(row, rows), clampIndex(col, cols), 1);
}

void TableView::emitPaneSyncPosition(Axis axis)
{
    const Range cell = getTopLeftCell();
    Q_EMIT paneSyncPositionChangedSignal(this, cell.startRow, cell.startCol, axis, true);
}

void TableView::wheelEvent(QWheelEvent *event)
{
    const int x = event->angleDelta().x();
    const int y = event->angleDelta().y();
    // The larger movement wins whichever axis it came on; a tie goes to x.
    const int dominant = std::abs(x) < std::abs(y) ? y : x;
    // A notch of an ordinary mouse wheel is 120 units. A delta of 120 or 240 is therefore stepped,
    // while one such as 37 comes from a touchpad or a fine wheel and scrolls smoothly.
    const bool smooth = x % 120 != 0 || y % 120 != 0;
    const Qt::KeyboardModifiers mods = event->modifiers();
    QScrollBar *vbar = verticalScrollBar();
    QScrollBar *hbar = horizontalScrollBar();
    if (mods == Qt::NoModifier) {
        // A notch moves one axis at most, and vertical movement takes precedence over horizontal.
        if (!smooth) {
            if (y > 0)
                scroll(Direction::Up, false);
            else if (y < 0)
                scroll(Direction::Down, false);
            else if (x > 0)
                scroll(Direction::Left, false);
            else if (x < 0)
                scroll(Direction::Right, false);
        } else if (std::abs(x) < std::abs(y)) {
            // Wheel deltas are positive upwards while scroll values grow downwards, hence the
            // subtraction.
            vbar->setSliderPosition(std::max(0, vbar->value() - verticalStep(y)));
            emitPaneSyncPosition(Axis::Row);
            // Each smooth event starts the timer anew, so snapping waits until the wheel has come
            // to rest and does not fight the movement.
            wheelSnapTimer->start();
        } else {
            hbar->setSliderPosition(std::max(0, hbar->value() - x));
            emitPaneSyncPosition(Axis::Column);
            wheelSnapTimer->start();
        }
    } else if (mods == Qt::ShiftModifier) {
        // Some platforms already turn Shift with the wheel into a horizontal delta; using the
        // dominant one works in both cases.
        if (!smooth) {
            if (dominant > 0)
                scroll(Direction::Left, false);
            else if (dominant < 0)
                scroll(Direction::Right, false);
        } else {
            hbar->setSliderPosition(std::max(0, hbar->value() - dominant));
            emitPaneSyncPosition(Axis::Column);
            wheelSnapTimer->start();
        }
    } else if (mods == Qt::ControlModifier) {
        if (y > 0)
            scroll(Direction::Up, true);
        else if (y < 0)
            scroll(Direction::Down, true);
    } else if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (dominant > 0)
            scroll(Direction::Left, true);
        else if (dominant < 0)
            scroll(Direction::Right, true);
    } else {
        // Other modifiers are left to Qt, which also decides whether the event is accepted, so
        // accept() below is skipped.
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Accepted even when nothing moved, so that a parent widget does not scroll once this view
    // reaches its end.
    event->accept();
}

void TableView::wheelScroll(Axis axis, int pixels)
{
    // Positive pixels go down or right, the opposite of a wheel delta. Axis::Both matches neither
    // branch and does nothing.
    if (axis == Axis::Row) {
        verticalScrollBar()->setSliderPosition(
            std::max(0, verticalScrollBar()->value() + verticalStep(pixels)));
        emitPaneSyncPosition(Axis::Row);
    } else if (axis == Axis::Column) {
        horizontalScrollBar()->setSliderPosition(
            std::max(0, horizontalScrollBar()->value() + pixels));
        emitPaneSyncPosition(Axis::Column);
    }
}

void TableView::onScrollBarValueChanged()
{
    Q_EMIT editorSessionScrollChangedSignal();
    if (contextWord() & FIND_BAR_CONTEXT)
        updateFindReplaceMatches();
    // The sender tells which bar moved; a direct call has no sender and counts as both axes.
    const QObject *bar = sender();
    const Axis axis = bar == verticalScrollBar() ? Axis::Row
        : bar == horizontalScrollBar()           ? Axis::Column
                                                 : Axis::Both;
    // A restored position that is still to come would report a place the user never saw.
    if (pendingSessionScroll.first < 0)
        emitPaneSyncPosition(axis);
}

void TableView::onScrollBarReleased()
{
    const QObject *bar = sender();
    snapScrollToSection(bar == verticalScrollBar()         ? Axis::Row
                            : bar == horizontalScrollBar() ? Axis::Column
                                                           : Axis::Both);
}

void TableView::onWheelSnapTimerStopped()
{
    // Stopping the timer gives one snap per rest, even if it is set to repeat.
    wheelSnapTimer->stop();
    // The axes are snapped in two calls because a single one for both would return before the
    // columns when no row is found.
    snapScrollToSection(Axis::Row);
    snapScrollToSection(Axis::Column);
}

void TableView::snapScrollToSection(Axis axis)
{
    // A snap in the middle of editing would move the cell away under its open editor.
    if (contextWord() & CELL_EDITING_CONTEXT)
        return;
    // Per-item scrolling keeps whole rows at the top already.
    if (axis != Axis::Column && snapToRow && !rowsScrollPerItem()) {
        const Snap snap = snapBar(verticalScrollBar(), verticalHeader(), frozenHeight(),
                                  freezeHeaderRows, [this](int y) { return rowAt(y); });
        // With no row at the probe the columns are left alone too.
        if (snap == Snap::NoSection)
            return;
        if (snap == Snap::Moved)
            emitPaneSyncPosition(Axis::Row);
    }
    if (axis != Axis::Row && snapToColumn) {
        if (snapBar(horizontalScrollBar(), horizontalHeader(), frozenWidth(), freezeHeaderCols,
                    [this](int x) { return columnAt(x); })
            == Snap::Moved)
            emitPaneSyncPosition(Axis::Column);
    }
}

void TableView::updateVerticalScrollMode(bool forcePerItem)
{
    const TableModel *m = tableModel();
    const qint64 rows = m ? m->rowCount() : 0;
    const int height = verticalHeader()->defaultSectionSize();
    // The caller can force per-item mode; otherwise the row count and default height decide, with
    // 0 rows when there is no model.
    const QAbstractItemView::ScrollMode mode
        = forcePerItem || ScrollSteps::needsPerItemScrolling(rows, height)
        ? QAbstractItemView::ScrollPerItem
        : QAbstractItemView::ScrollPerPixel;
    // The frozen panes get the same mode as the main view, so that a vertical value means the same
    // unit in each. A pane that does not exist is null and is passed over.
    for (QAbstractItemView *view :
         { static_cast<QAbstractItemView *>(this), static_cast<QAbstractItemView *>(topPane),
           static_cast<QAbstractItemView *>(leftPane),
           static_cast<QAbstractItemView *>(cornerPane) }) {
        if (view && view->verticalScrollMode() != mode)
            view->setVerticalScrollMode(mode);
    }
}

// Decides the unit of the vertical bar for the whole class: rows when true, pixels when false.
// Code that computes a vertical value has to ask this first.
bool TableView::rowsScrollPerItem() const
{
    return verticalScrollMode() == QAbstractItemView::ScrollPerItem;
}

int TableView::verticalStep(int pixels) const
{
    // In pixel mode the amount is already in the bar's unit, and 0 must stay 0 rather than become
    // a row.
    if (!rowsScrollPerItem() || pixels == 0)
        return pixels;
    // Per-item values count rows: the pixels as default rows, one row at least.
    const int rows = pixels / std::max(1, verticalHeader()->defaultSectionSize());
    // Division drops the remainder: with rows of 24 pixels, 75 gives 3 rows. A small movement such
    // as 10 or -10 would give 0 and never scroll, so it becomes 1 or -1.
    return rows != 0 ? rows : (pixels > 0 ? 1 : -1);
}
