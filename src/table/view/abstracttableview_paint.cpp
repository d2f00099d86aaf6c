#include "table/view/abstracttableview.h"

#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableviewoverlays.h"
#include "table/view/viewportsections.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int markerPenWidth = 4;
constexpr int outlinePenWidth = 1;
constexpr int preEditInset = 4;

} // namespace

void AbstractTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    paintSelectionGridLines(painter);
    if (markedRows.empty() && markedCols.empty() && outlinedRanges.empty() && preEdit.isEmpty())
        return;
    paintMarkerLines(painter);
    paintRangeOutlines(painter);
    paintPreEditText(painter);
}

void AbstractTableView::paintSelectionGridLines(QPainter &painter)
{
    const TableModel *m = tableModel();
    if (!m || !viewport() || !showGrid())
        return;
    const int height = viewport()->height();
    const int width = viewport()->width();
    const auto rowAtY = [this](int y) { return rowAt(y); };
    const auto colAtX = [this](int x) { return columnAt(x); };
    const int firstRow = ViewportSections::firstAt(height, rowAtY);
    const int lastRow = ViewportSections::lastAt(height, rowAtY);
    const int firstCol = ViewportSections::firstAt(width, colAtX);
    const int lastCol = ViewportSections::lastAt(width, colAtX);
    if (firstRow < 0 || lastRow < firstRow || firstCol < 0 || lastCol < firstCol)
        return;

    const QColor tint
        = TableViewOverlays::selectionGridLineColor(m->selectedCellColor, gridColor, palette());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(viewport()->rect());
    QPen pen(tint, 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const QRect area = viewport()->rect();
    for (int row = firstRow; row <= lastRow; ++row) {
        if (isRowHidden(row))
            continue;
        const int y = rowViewportPosition(row);
        const int h = rowHeight(row);
        for (int col = firstCol; col <= lastCol; ++col) {
            if (isColumnHidden(col) || !m->isCellSelectedOrPending(row, col))
                continue;
            const int x = columnViewportPosition(col);
            const int w = columnWidth(col);
            const QRect cell(x, y, w, h);
            if (!cell.isValid() || !cell.intersects(area))
                continue;
            painter.drawLine(x, y + h - 1, x + w - 1, y + h - 1);
            painter.drawLine(x + w - 1, y, x + w - 1, y + h - 1);
            if (y >= 1)
                painter.drawLine(x, y - 1, x + w - 1, y - 1);
            if (x > 0)
                painter.drawLine(x - 1, y, x - 1, y + h - 1);
        }
    }
    painter.restore();
}

namespace {

TableViewOverlays::AxisGeometry rowGeometry(const QTableView &view, int count)
{
    return { count, [&view](int r) { return view.rowViewportPosition(r); },
             [&view](int r) { return view.rowHeight(r); } };
}

TableViewOverlays::AxisGeometry colGeometry(const QTableView &view, int count)
{
    return { count, [&view](int c) { return view.columnViewportPosition(c); },
             [&view](int c) { return view.columnWidth(c); } };
}

} // namespace

void AbstractTableView::paintMarkerLines(QPainter &painter)
{
    const TableModel *m = tableModel();
    if (!m)
        return;
    painter.setPen(QPen(lineColor, markerPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int width = viewport()->width();
    const int height = viewport()->height();
    for (const int y :
         TableViewOverlays::markerLinePositions(markedRows, rowGeometry(*this, m->rowCount())))
        painter.drawLine(0, y, width, y);
    for (const int x :
         TableViewOverlays::markerLinePositions(markedCols, colGeometry(*this, m->columnCount())))
        painter.drawLine(x, 0, x, height);
}

void AbstractTableView::paintRangeOutlines(QPainter &painter)
{
    const TableModel *m = tableModel();
    if (!m)
        return;
    painter.setPen(QPen(borderColor, outlinePenWidth));
    const TableViewOverlays::AxisGeometry rows = rowGeometry(*this, m->rowCount());
    const TableViewOverlays::AxisGeometry cols = colGeometry(*this, m->columnCount());
    for (const Range &range : outlinedRanges) {
        const std::optional<QRect> outline = TableViewOverlays::rangeOutlineRect(
            range, rows, cols, viewport()->rect(), outlinePenWidth);
        if (outline)
            painter.drawRects(&*outline, 1);
    }
}

void AbstractTableView::paintPreEditText(QPainter &painter)
{
    const TableModel *m = tableModel();
    if (!m || preEdit.isEmpty())
        return;
    const auto *delegate = qobject_cast<const TableDelegate *>(itemDelegate());
    const QColor text = delegate ? delegate->textColor() : palette().color(QPalette::Text);
    const QColor background
        = delegate ? delegate->editorBackgroundColor() : palette().color(QPalette::Base);
    painter.setPen(text);
    painter.setFont(font());
    // Only the shown cells of each range are drawn: a whole selected column holds millions.
    int shownTop, shownBottom, shownLeft, shownRight;
    ViewportSections::visibleSpan(
        viewport()->height(), m->rowCount(), [this](int y) { return rowAt(y); }, shownTop,
        shownBottom);
    ViewportSections::visibleSpan(
        viewport()->width(), m->columnCount(), [this](int x) { return columnAt(x); }, shownLeft,
        shownRight);
    for (const Range &range : m->selection) {
        const std::optional<TableViewOverlays::CellSpan> span
            = TableViewOverlays::clampedCellSpan(range, m->rowCount(), m->columnCount());
        if (!span)
            continue;
        const int top = std::max(span->startRow, shownTop);
        const int bottom = std::min(span->lastRow, shownBottom);
        const int left = std::max(span->startCol, shownLeft);
        const int right = std::min(span->lastCol, shownRight);
        for (int row = top; row <= bottom; ++row) {
            for (int col = left; col <= right; ++col) {
                const QModelIndex index = m->index(row, col);
                const QRect cell = index.isValid() ? visualRect(index) : QRect();
                if (!cell.isValid())
                    continue;
                painter.fillRect(cell, background);
                painter.drawText(cell.adjusted(preEditInset, 0, -preEditInset, 0),
                                 Qt::AlignLeft | Qt::AlignVCenter, preEdit);
            }
        }
    }
}
