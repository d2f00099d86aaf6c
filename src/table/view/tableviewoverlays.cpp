#include "table/view/tableviewoverlays.h"

#include <algorithm>

namespace TableViewOverlays {

namespace {

constexpr int visibleIndexes = 1;
constexpr int thinnestMarkerOffset = 2;

int tintChannel(int selection, int grid)
{
    return int(selection * 0.6 + grid * 0.4 + 0.5);
}

} // namespace

QColor selectionGridLineColor(const QColor &selectedCellColor, const QColor &gridlineColor,
                              const QPalette &palette)
{
    const QColor grid = gridlineColor.isValid() ? gridlineColor : palette.color(QPalette::Mid);
    return QColor(tintChannel(selectedCellColor.red(), grid.red()),
                  tintChannel(selectedCellColor.green(), grid.green()),
                  tintChannel(selectedCellColor.blue(), grid.blue()),
                  tintChannel(selectedCellColor.alpha(), grid.alpha()));
}

std::vector<int> markerLinePositions(const std::vector<int> &sections, const AxisGeometry &axis)
{
    std::vector<int> lines;
    for (const int section : sections) {
        int at = -1;
        if (section >= 0 && section < axis.count)
            at = axis.position(section);
        else if (section == axis.count && axis.count > 0)
            at = axis.position(section - 1) + axis.size(section - 1);
        if (at >= 0)
            lines.push_back(std::max(at, thinnestMarkerOffset));
    }
    return lines;
}

std::optional<CellSpan> clampedCellSpan(const Range &range, int rowCount, int colCount)
{
    if (range.type == RangeType::None || range.startRow < 0 || range.startRow >= rowCount
        || range.startCol < 0 || range.startCol >= colCount)
        return std::nullopt;
    const bool singleRow = range.type == RangeType::Cell || range.type == RangeType::Row;
    const bool singleCol = range.type == RangeType::Cell || range.type == RangeType::Column;
    CellSpan span;
    span.startRow = range.startRow;
    span.startCol = range.startCol;
    span.lastRow = std::min(singleRow ? range.startRow : range.endRow, rowCount - 1);
    span.lastCol = std::min(singleCol ? range.startCol : range.endCol, colCount - 1);
    return span;
}

std::optional<QRect> rangeOutlineRect(const Range &range, const AxisGeometry &rows,
                                      const AxisGeometry &cols, const QRect &viewport, int penWidth)
{
    if (range.type != RangeType::Cell && range.indexType != visibleIndexes)
        return std::nullopt;
    const std::optional<CellSpan> span = clampedCellSpan(range, rows.count, cols.count);
    if (!span)
        return std::nullopt;
    const QPoint topLeft(cols.position(span->startCol), rows.position(span->startRow));
    const QPoint bottomRight(cols.position(span->lastCol) + cols.size(span->lastCol) - 1,
                             rows.position(span->lastRow) + rows.size(span->lastRow) - 1);
    const QRect outline
        = QRect(topLeft, bottomRight)
              .intersected(viewport.adjusted(-penWidth, -penWidth, penWidth, penWidth));
    if (!outline.isValid())
        return std::nullopt;
    // drawRects paints one pixel beyond the right and bottom edges of the rectangle.
    return outline.adjusted(0, 0, -1, -1);
}

} // namespace TableViewOverlays
