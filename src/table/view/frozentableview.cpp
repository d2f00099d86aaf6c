/*
 * Implements a pane that shows header rows, header columns or their corner, with the pane kind
 * deciding what is refreshed and which header gets a section limit. Relative selection moves and
 * deletions are not carried out here but emitted as signals for a receiver to act on. Colours are
 * kept in the pane and passed on to its delegate.
 */
#include "table/view/frozentableview.h"

#include "table/model/tablemodel.h"
#include "table/view/headerview.h"
#include "table/view/paneheaderview.h"
#include "table/view/tabledelegate.h"
#include "table/view/viewportsections.h"

#include <functional>

#include <algorithm>

FrozenTableView::FrozenTableView(QWidget *parent)
    : AbstractTableView(parent)
    , headerRows(-1)
    , headerCols(-1)
{
    setPaneKind(unsetPaneKind);
    // A stand-alone pane serves small previews: sizing to contents looks at few sections.
    horizontalHeaderView()->setResizeContentsPrecision(10);
    verticalHeaderView()->setResizeContentsPrecision(10);
}

FrozenTableView::FrozenTableView(int kind, QWidget *parent)
    : AbstractTableView(parent)
{
    setPaneKind(kind);
    // Headers whose reset leaves the lines a section feed holds back to the feed.
    auto *horizontal = new PaneHeaderView(Qt::Horizontal, this);
    auto *vertical = new PaneHeaderView(Qt::Vertical, this);
    hHeaderView = horizontal;
    vHeaderView = vertical;
    // The view deletes the headers it replaces.
    setHorizontalHeader(horizontal);
    setVerticalHeader(vertical);
    horizontalHeaderView()->setPaneKind(kind);
    verticalHeaderView()->setPaneKind(kind);
    // Any other kind maps to "none", the name the pane starts with, so setOrientation then returns
    // without emitting its signal.
    const QString name = kind == topPaneKind ? QStringLiteral("horizontal")
        : kind == leftPaneKind               ? QStringLiteral("vertical")
        : kind == cornerPaneKind             ? QStringLiteral("corner")
                                             : QStringLiteral("none");
    setOrientation(name);
}

void FrozenTableView::moveSelectionRelative(int rows, int cols)
{
    Q_EMIT moveSelectionRelativeSignal(rows, cols);
}

void FrozenTableView::moveSelection(int row, int col)
{
    // An absolute move is ignored: it changes no selection and, unlike a relative one, emits
    // nothing.
    Q_UNUSED(row);
    Q_UNUSED(col);
}

void FrozenTableView::deleteCells()
{
    Q_EMIT deleteCellsSignal();
}

void FrozenTableView::refresh()
{
    TableModel *m = tableModel();
    if (!m || m->rowCount() < 1 || m->columnCount() < 1)
        return;
    const int rows = m->rowCount();
    const int cols = m->columnCount();
    // Turns a count into a last index within the model: 3 header rows in a model of 2 give 1. A
    // count of 0 or -1 gives 0, so the range never ends below its start.
    const int lastHeaderRow = std::max(std::min(headerRows, rows) - 1, 0);
    const int lastHeaderCol = std::max(std::min(headerCols, cols) - 1, 0);
    int first = 0, last = 0;
    switch (paneKind()) {
    case topPaneKind:
        // The top pane scrolls sideways only, so the visible columns are looked up from the
        // viewport's width while the rows are always the header rows.
        ViewportSections::visibleSpan(
            viewport()->width(), cols, [this](int p) { return columnAt(p); }, first, last);
        m->refreshCells(0, first, lastHeaderRow, last);
        break;
    // The mirrored case: visible rows are looked up, and the columns are fixed.
    case leftPaneKind:
        ViewportSections::visibleSpan(
            viewport()->height(), rows, [this](int p) { return rowAt(p); }, first, last);
        m->refreshCells(first, 0, last, lastHeaderCol);
        break;
    // Both directions are fixed in the corner, so no viewport lookup is needed.
    case cornerPaneKind:
        m->refreshCells(0, 0, lastHeaderRow, lastHeaderCol);
        break;
    default:
        break;
    }
}

void FrozenTableView::setNumHeaderRows(int count)
{
    headerRows = count;
    // Only the top and corner panes are bounded by header rows. A left pane shows rows along the
    // whole grid, so it just stores the count.
    if (paneKind() == topPaneKind || paneKind() == cornerPaneKind)
        verticalHeaderView()->setFrozenSectionLimit(count);
}

void FrozenTableView::setNumHeaderColumns(int count)
{
    headerCols = count;
    // Likewise for columns: the top pane spans them all and gets no limit.
    if (paneKind() == leftPaneKind || paneKind() == cornerPaneKind)
        horizontalHeaderView()->setFrozenSectionLimit(count);
}

void FrozenTableView::setEditorBackgroundColor(const QColor &color)
{
    if (color == editorBackground)
        return;
    editorBackground = color;
    // The colour is stored first, so the getter reports it even when the delegate is of another
    // type and is skipped here.
    if (auto *delegate = qobject_cast<TableDelegate *>(itemDelegate()))
        delegate->setEditorBackgroundColor(color);
}

void FrozenTableView::setEditorBorderColor(const QColor &color)
{
    if (color == editorBorder)
        return;
    editorBorder = color;
    if (auto *delegate = qobject_cast<TableDelegate *>(itemDelegate()))
        delegate->setEditorBorderColor(color);
}

void FrozenTableView::setTextColor(const QColor &color)
{
    if (color == text)
        return;
    text = color;
    if (auto *delegate = qobject_cast<TableDelegate *>(itemDelegate()))
        delegate->setTextColor(color);
}

void FrozenTableView::setOrientation(const QString &name)
{
    // Returning on an equal name keeps the property's notify signal to real changes.
    if (name == orientationName)
        return;
    orientationName = name;
    Q_EMIT orientationChangedSignal();
}
