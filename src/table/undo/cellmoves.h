#pragma once

#include "core/filterdata.h"
#include "core/range.h"

#include <QRegion>
#include <QString>

#include <utility>
#include <vector>

class TableModel;

// How the bulk relative move fills the cells of its affected region, one band of equal rows
// at a time. A cell at column x covered by an instruction takes the content of column
// x + offset of the same row.
struct CellMovePlan
{
    struct Instruction
    {
        int first = 0;
        int last = 0;
        int offset = 0;
    };
    struct Band
    {
        int top = 0;
        int bottom = 0;
        std::vector<std::pair<int, int>> intervals;
        std::vector<Instruction> instructions;
    };

    // The source column of (row, col), or col itself where no instruction covers it.
    int sourceColumn(int row, int col) const;

    QRegion affected;
    std::vector<Band> bands;
};

// The move rule of one line: the selected positions (ascending, distinct) go to position + d,
// the other cells of the span keep their order and fill the positions left free. Returns
// (target, source) for every position of the span, in target order.
std::vector<std::pair<int, int>> cellMoveSpan(const std::vector<int> &selected, int d);

// The cell's whole text; empty outside the visible table. The display text is cut beyond
// 4,096 characters and shows a replace preview, so edits never read it.
QString cellFullText(const TableModel &model, int row, int col);

// Moves the cells of ranges (visible indexes) by one non-zero delta, the displaced cells
// sliding into the places the moved cells leave. Only cells whose text changes are written.
void moveCellContents(const RangeVector &ranges, int colDelta, int rowDelta, TableModel *model);

// The table's filters, sorted by location row, with their locations carried along by a move
// of ranges by one non-zero delta.
std::vector<FilterData> filtersAfterCellMove(const TableModel *model, const RangeVector &ranges,
                                             int rowDelta, int colDelta);

CellMovePlan buildCellMovePlan(const QRegion &region, int delta);
// The parts of [first, last] that the ascending, disjoint intervals leave uncovered.
std::vector<std::pair<int, int>>
complementIntervals(const std::vector<std::pair<int, int>> &intervals, int first, int last);
QRegion rangesToRegion(const TableModel *model, const RangeVector &ranges, bool clipToTable,
                       bool clipNonCells);
QRegion transposedRegion(const QRegion &region);
// Locations and main-cell data of the ranges, without stored values.
RangeVector stripRangeValues(const RangeVector &ranges);
