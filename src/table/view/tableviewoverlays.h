#pragma once

#include "core/range.h"

#include <QColor>
#include <QPalette>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

// The geometry the overlays of a grid are drawn from, kept apart from the widgets so that the
// rules can be checked on their own. A view passes its own section lookups.
namespace TableViewOverlays {

// One axis of a grid in viewport pixels: the number of sections and, for a section index, its
// position (negative once scrolled out before the viewport) and its size.
struct AxisGeometry
{
    int count = 0;
    std::function<int(int)> position;
    std::function<int(int)> size;
};

// The cells a range covers in a table of that size, its ends clamped to the last row and
// column.
struct CellSpan
{
    int startRow = 0;
    int startCol = 0;
    int lastRow = 0;
    int lastCol = 0;
};

// Grid lines round selected cells: per channel 60 % selection colour and 40 % grid colour,
// rounded; an invalid grid colour stands for the palette's mid colour.
QColor selectionGridLineColor(const QColor &selectedCellColor, const QColor &gridlineColor,
                              const QPalette &palette);

// Where the thick marker line of each highlighted section runs along the axis, in the order
// given: at the section's leading edge, and for the index equal to a positive count at the end
// of the last section. Sections scrolled away before the viewport get none. A line at 0 or 1
// is moved to 2 so that the 4-pixel pen is not cut by the viewport edge.
std::vector<int> markerLinePositions(const std::vector<int> &sections, const AxisGeometry &axis);

// The cells a range covers: none for kind None or a start outside the table. Cell and Row
// ranges end on their start row, Cell and Column ranges on their start column.
std::optional<CellSpan> clampedCellSpan(const Range &range, int rowCount, int colCount);

// The rectangle to hand to QPainter::drawRects for a highlighted range, or none when the range
// is not outlined: kind None, a start outside the table, an index kind other than visible for
// any kind but Cell, or nothing left inside the viewport grown by the pen width.
std::optional<QRect> rangeOutlineRect(const Range &range, const AxisGeometry &rows,
                                      const AxisGeometry &cols, const QRect &viewport,
                                      int penWidth);

} // namespace TableViewOverlays
