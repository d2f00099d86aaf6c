/*
 * Handles the grid work that needs no mouse or key event: overlay state, the mapping from viewport
 * points to cells, preview mode, row height hints and the timing of geometry passes. Overlay
 * setters store their value and schedule a viewport repaint. A geometry request runs at once, or
 * raises a pending flag that a later show or the end of a batch redeems; the batch counter and
 * list are shared between views. Methods that need the model fetch it through tableModel() and
 * handle null.
 */
#include "table/view/abstracttableview.h"

#include "table/model/tablemodel.h"
#include "table/view/accessibletable.h"
#include "table/view/headerview.h"
#include "table/view/tabledelegate.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QList>
#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

AbstractTableView::AbstractTableView(QWidget *parent)
    : QTableView(parent)
{
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    AccessibleTable::installFactory();
    // Moves over the cells arrive at the viewport, which without tracking would report them only
    // while a button is held; hence both widgets are set.
    setAttribute(Qt::WA_MouseTracking);
    viewport()->setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_InputMethodEnabled);
    setTabKeyNavigation(false);
    hHeaderView = new HeaderView(Qt::Horizontal, this);
    vHeaderView = new HeaderView(Qt::Vertical, this);
    setHorizontalHeader(hHeaderView);
    setVerticalHeader(vHeaderView);
    setCornerButtonEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setProperty("preview_mode", false);
    savedEditTriggers = editTriggers();
}

AbstractTableView::~AbstractTableView() = default;

namespace {

// Counts nested batches so that only the outermost flushes: with two open it is 2, the inner end
// leaves 1 and returns, the outer end reaches 0.
int geometryBatchDepth = 0;
// The guarded pointers turn null when a view is deleted while a batch is open, so the flush can
// skip it.
QList<QPointer<AbstractTableView>> &batchedViews()
{
    static QList<QPointer<AbstractTableView>> views;
    return views;
}

} // namespace

AbstractTableView::GeometryBatch::GeometryBatch()
{
    ++geometryBatchDepth;
}

AbstractTableView::GeometryBatch::~GeometryBatch()
{
    if (--geometryBatchDepth > 0)
        return;
    // A pass may ask for more; those run at once now.
    const QList<QPointer<AbstractTableView>> views = std::exchange(batchedViews(), {});
    for (const QPointer<AbstractTableView> &view : views) {
        if (!view)
            continue;
        // Lowered before the pass, so that a later batch can enlist the view again.
        view->geometriesBatched = false;
        // The flag is already down if the view's pass ran earlier in this loop. A view hidden in a
        // shown window is called too, but updateGeometries postpones it again until its show.
        if (view->geometriesPending)
            view->updateGeometries();
    }
}

void AbstractTableView::updateGeometries()
{
    // Tested before visibility, so a view shown during the batch still gets its pass at the end.
    // The second flag keeps the view to one list entry however often it asks.
    if (geometryBatchDepth > 0) {
        geometriesPending = true;
        if (!geometriesBatched) {
            geometriesBatched = true;
            batchedViews().append(this);
        }
        return;
    }
    // A window not shown yet lays its views out as before: callers size and scroll them
    // before the first show.
    const QWidget *top = window();
    // A view on a back tab of a visible window waits here. A view that is itself the window does
    // not.
    if (!isVisible() && top != this && top->isVisible()) {
        geometriesPending = true;
        return;
    }
    geometriesPending = false;
    ++geometryPasses;
    QTableView::updateGeometries();
}

void AbstractTableView::showEvent(QShowEvent *event)
{
    // The headers' own show may have run the pass already; the show event still comes before
    // the first paint.
    if (geometriesPending)
        updateGeometries();
    QTableView::showEvent(event);
}

void AbstractTableView::dropHeaderSections()
{
    auto *horizontal = new HeaderView(Qt::Horizontal, this);
    auto *vertical = new HeaderView(Qt::Vertical, this);
    horizontal->setPaneKind(kind);
    vertical->setPaneKind(kind);
    // isHidden reports an explicit hide, whereas isVisible would also be false for a header whose
    // window is not shown yet, and the replacement would then stay hidden.
    horizontal->setVisible(!hHeaderView->isHidden());
    vertical->setVisible(!vHeaderView->isHidden());
    // The members move to the new headers before the swap destroys the old ones, so they never
    // point at a deleted header.
    hHeaderView = horizontal;
    vHeaderView = vertical;
    // The view deletes the headers it replaces.
    setHorizontalHeader(horizontal);
    setVerticalHeader(vertical);
}

TableModel *AbstractTableView::tableModel() const
{
    // Null both without a model and with a model of another class.
    return qobject_cast<TableModel *>(model());
}

void AbstractTableView::setContext(Context word)
{
    context = word;
}

void AbstractTableView::setHighlightedRow(int row)
{
    // Goes through the virtual list setter, so an override of that one also receives single rows.
    setHighlightedRows({ row });
}

void AbstractTableView::setHighlightedColumn(int col)
{
    setHighlightedColumns({ col });
}

void AbstractTableView::setHighlightedRows(std::vector<int> rows)
{
    markedRows = std::move(rows);
    viewport()->update();
}

void AbstractTableView::setHighlightedColumns(std::vector<int> cols)
{
    markedCols = std::move(cols);
    viewport()->update();
}

void AbstractTableView::clearHighlightedRows()
{
    markedRows.clear();
    viewport()->update();
}

void AbstractTableView::clearHighlightedColumns()
{
    markedCols.clear();
    viewport()->update();
}

void AbstractTableView::setHighlightedRanges(RangeVector ranges)
{
    outlinedRanges = std::move(ranges);
    viewport()->update();
}

void AbstractTableView::setHighlightedRange(Range range)
{
    setHighlightedRanges(RangeVector { std::move(range) });
}

void AbstractTableView::clearHighlightedRanges()
{
    outlinedRanges.clear();
    viewport()->update();
}

void AbstractTableView::setCellEditorPanelConsumesNavKeys(bool consumes)
{
    panelTakesNavigationKeys = consumes;
}

void AbstractTableView::setUuidType(UuidType type)
{
    uuid = type;
}

void AbstractTableView::setHighlightedLineColor(const QColor &color)
{
    // An unchanged color stops here, so the notify signal goes out only on a real change.
    if (color == lineColor)
        return;
    lineColor = color;
    Q_EMIT highlightedLineColorChangedSignal();
    viewport()->update();
}

void AbstractTableView::setCellBorderColor(const QColor &color)
{
    if (color == borderColor)
        return;
    borderColor = color;
    Q_EMIT cellBorderColorChangedSignal();
    viewport()->update();
}

void AbstractTableView::setGridlineColor(const QColor &color)
{
    if (color == gridColor)
        return;
    gridColor = color;
    Q_EMIT gridlineColorChangedSignal();
    viewport()->update();
}

namespace {

// One axis of cellRangeAt: the section under pos, or one step past the viewport's edge when
// pos lies beyond it, kept within 0 .. count (count itself is the place below the last).
int clampedSectionAt(int pos, int extent, int count, const std::function<int(int)> &sectionAt,
                     const std::function<int(int)> &sectionEnd)
{
    // With 20-pixel sections, an extent of 100 and no scrolling, pos 130 looks up pixel 99, finds
    // section 4 and gives 5. With only 3 sections pixel 99 is empty, and the result is count, 3.
    if (pos >= extent) {
        const int edge = sectionAt(extent - 1);
        return edge == -1 ? count : std::min(edge + 1, count);
    }
    // One step before the first section in view: 4 at the edge gives 3, 0 stays 0. An empty table
    // yields -1 at the edge, which also ends at 0.
    if (pos < 0)
        return std::max(sectionAt(0) - 1, 0);
    const int section = sectionAt(pos);
    if (section != -1)
        return section;
    // Inside the viewport but past the last section, as at pixel 70 with three 20-pixel sections
    // ending at 60. The count test comes first because an empty table has no last section to
    // measure.
    if (count > 0 && pos >= sectionEnd(count - 1))
        return count;
    return 0;
}

} // namespace

Range AbstractTableView::cellRangeAt(const QPoint &point) const
{
    return cellRangeAt(point.x(), point.y());
}

Range AbstractTableView::cellRangeAt(int x, int y) const
{
    const TableModel *m = tableModel();
    const int rows = m ? m->rowCount() : 0;
    const int cols = m ? m->columnCount() : 0;
    // The row may equal the row count and the column the column count, so callers must not assume
    // that the cell exists. Without a model both counts are 0 and so is the result.
    const int row = clampedSectionAt(
        y, viewport()->height(), rows, [this](int p) { return rowAt(p); },
        [this](int r) { return rowViewportPosition(r) + rowHeight(r); });
    const int col = clampedSectionAt(
        x, viewport()->width(), cols, [this](int p) { return columnAt(p); },
        [this](int c) { return columnViewportPosition(c) + columnWidth(c); });
    Range cell(row, col, 1);
    if (m && m->mainCell.startRow == row && m->mainCell.startCol == col)
        cell.hasMainCell = true;
    return cell;
}

AbstractTableView *AbstractTableView::owningTableView()
{
    AbstractTableView *owner = this;
    // The walk does not stop at the first match, so the outermost grid over the same model wins.
    // With no such ancestor the view is its own owner.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        auto *view = qobject_cast<AbstractTableView *>(w);
        if (view && view->model() == model())
            owner = view;
    }
    return owner;
}

void AbstractTableView::extendSelectionTo(Range cell)
{
    TableModel *m = tableModel();
    // Mouse moves within one cell repeat the same corner; leaving here spares them the refresh and
    // the signal.
    if (!m || cell == m->pendingSelectionCorner)
        return;
    // Collapses the range to its start cell and lifts negatives to 0: rows -1 to 4 become row 0.
    // There is no upper clamp here.
    cell.startRow = cell.endRow = std::max(cell.startRow, 0);
    cell.startCol = cell.endCol = std::max(cell.startCol, 0);
    m->setPendingSelectionCorner(cell, false);
    refresh();
    Q_EMIT selectionExpandingSignal(this);
}

void AbstractTableView::deselectAllButMainCell()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    m->setMainRange(m->mainCell);
    Q_EMIT scrollToMainCellSignal(true, true);
    refresh();
}

void AbstractTableView::editSelectedCells()
{
    // Cleared before the signal, since a directly connected receiver runs inside the emit and
    // would still see the old flag.
    clearDelegateTypeToReplace();
    Q_EMIT startEditingSignal(false);
}

void AbstractTableView::closeEditorWidget(QWidget *editor)
{
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void AbstractTableView::clearDelegateTypeToReplace()
{
    if (auto *delegate = qobject_cast<TableDelegate *>(itemDelegate()))
        delegate->startWithEmptyText = false;
}

void AbstractTableView::setCommands(const CommandTable &table)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    commands = table;
    hHeaderView->setCommands(table);
    vHeaderView->setCommands(table);
    // Exactly one connection, however often the table is replaced.
    disconnect(this, &QWidget::customContextMenuRequested, this,
               &AbstractTableView::onCustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &AbstractTableView::onCustomContextMenu);
}

void AbstractTableView::onEditorClosed()
{
    editing = false;
}

bool AbstractTableView::isReadOnlyTable()
{
    // Asks the owner's context, so a pane follows its main grid even if its own context word
    // differs.
    return owningTableView()->contextWord() & READ_ONLY_CONTEXT;
}

void AbstractTableView::setPreviewMode(bool on)
{
    // Also protects the saved settings: a second switch-on would overwrite them with the locked
    // values, and leaving preview would then restore those.
    if (on == previewMode)
        return;
    setProperty("preview_mode", on);
    if (on) {
        savedSelectionMode = selectionMode();
        savedSelectionBehavior = selectionBehavior();
        savedEditTriggers = editTriggers();
        savedHorizontalClickable = horizontalHeader()->sectionsClickable();
        savedVerticalClickable = verticalHeader()->sectionsClickable();
        setSelectionMode(QAbstractItemView::NoSelection);
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        horizontalHeader()->setSectionsClickable(false);
        verticalHeader()->setSectionsClickable(false);
        // A view without a model has no selection model.
        if (selectionModel())
            selectionModel()->clear();
    } else {
        setSelectionMode(savedSelectionMode);
        setSelectionBehavior(savedSelectionBehavior);
        setEditTriggers(savedEditTriggers);
        horizontalHeader()->setSectionsClickable(savedHorizontalClickable);
        verticalHeader()->setSectionsClickable(savedVerticalClickable);
    }
    if (TableModel *m = tableModel())
        m->setPreviewMode(on);
    previewMode = on;
    // Style sheet rules that select on a dynamic property are not reevaluated when it changes, so
    // the view is polished again after preview_mode is set.
    style()->unpolish(this);
    style()->polish(this);
    viewport()->update();
}

int AbstractTableView::sizeHintForRow(int row) const
{
    const TableModel *m = tableModel();
    if (!m)
        return QTableView::sizeHintForRow(row);
    const QFontMetrics metrics(font());
    // One text line is the minimum, so a row of empty cells keeps a usable height.
    int height = metrics.lineSpacing();
    for (int col = 0; col < m->columnCount(); ++col) {
        const QString text = m->data(m->index(row, col), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        // The practically unlimited height lets the text wrap at the column width and be measured
        // in full; the tallest cell decides.
        const QRect bounds
            = metrics.boundingRect(QRect(0, 0, columnWidth(col), INT_MAX),
                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        height = std::max(height, bounds.height());
    }
    // Adds a tenth as room and drops the fraction: 48 pixels become 52.8, then 52.
    return int(height * 1.1);
}
