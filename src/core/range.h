#pragma once

#include <QMetaType>
#include <QPoint>
#include <QRegion>
#include <QVariant>

#include <climits>
#include <cstdint>
#include <vector>

enum class RangeType : int { Cell = 0, Row = 1, Column = 2, Block = 3, None = 4 };

// One rectangular part of a table. An end coordinate of INT_MAX runs to the table's last row
// or column, whatever its size.
struct Range
{
    RangeType type = RangeType::None;
    int indexType = 4; // 0 raw, 1 visible, 2 user, 4 unset
    int startRow = 0;
    int startCol = 0;
    int endRow = INT_MAX;
    int endCol = INT_MAX;
    QVariant value;
    QVariant previousValue;
    std::vector<QVariant> values;
    std::vector<QVariant> previousValues;
    std::vector<std::vector<QVariant>> blockValues;
    std::vector<std::vector<QVariant>> previousBlockValues;
    bool hasMainCell = false;
    int mainCellOffset = -1;
    int mainCellRowOffset = -1;
    int mainCellColOffset = -1;
    std::vector<int> excludedRows;
    std::vector<int> excludedCols;
    // Triples (-1, open-end kind), (left, top) and (right, bottom), the corners as offsets from
    // (startCol, startRow): x is the column, y the row.
    std::vector<QPoint> subRegions;

    Range() = default;
    Range(int startRow, int startCol, int endRow, int endCol, int indexType);
    Range(int startRow, int startCol, int end, RangeType type, int indexType);
    Range(int row, int col, int indexType);
    Range(int index, RangeType type, int indexType);
    explicit Range(RangeType type);
    Range(RangeType type, int indexType);

    bool operator==(const Range &other) const;
    bool operator!=(const Range &other) const { return !(*this == other); }

    bool contains(const Range &other) const;
    bool isValid() const;
    int openEnds() const;
    // The last row and column the range covers, INT_MAX for an open end.
    int lastRowIndex() const;
    int lastColIndex() const;
    bool hasWellFormedSubRegions() const;

    // The value for (row, col), falling back to the single value; "value" names the field.
    QVariant valueAt(int row, int col, bool previous = false) const;
    void setMainCell(const Range &cell);
    void assignLocation(const Range &other);

    void translate(int dRow, int dCol, bool invalidateCell);
    static Range transposed(const Range &other);
    // regions are indexed by open-end kind; x is the column, y the row.
    void addSubRegions(const QRegion (&regions)[4]);

    static bool lessByStartRow(const Range &a, const Range &b) { return a.startRow < b.startRow; }
    static bool lessByStartCol(const Range &a, const Range &b) { return a.startCol < b.startCol; }
};

// A list of ranges with the table's last row and column, which close open and overlong ends
// when the list is normalised.
class RangeVector : public std::vector<Range>
{
public:
    using std::vector<Range>::vector;
    RangeVector() = default;
    RangeVector(const std::vector<Range> &ranges)
        : std::vector<Range>(ranges)
    { }
    RangeVector(std::vector<Range> &&ranges)
        : std::vector<Range>(std::move(ranges))
    { }

    int lastRow = -1;
    int lastCol = -1;

    // Rewrites the list as disjoint rectangles covering the same cells, merged where they line
    // up; keeps the main cell and records which parts were open-ended.
    void normalize();
};

// A range's kind and corners alone: what a job that only reads the cells of a selection needs
// of it, a small part of a Range to copy.
struct RangeCorners
{
    RangeType type = RangeType::None;
    int startRow = 0;
    int startCol = 0;
    int endRow = INT_MAX;
    int endCol = INT_MAX;

    RangeCorners() = default;
    explicit RangeCorners(const Range &range)
        : type(range.type)
        , startRow(range.startRow)
        , startCol(range.startCol)
        , endRow(range.endRow)
        , endCol(range.endCol)
    { }
};

// A rectangle with closed ends; type is a RangeType as an int.
struct CellRect
{
    int startRow;
    int lastRow;
    int startCol;
    int lastCol;
    int type;

    std::int64_t area() const
    {
        return (std::int64_t(lastRow) - startRow + 1) * (std::int64_t(lastCol) - startCol + 1);
    }
    bool overlaps(const CellRect &o) const
    {
        return startRow <= o.lastRow && o.startRow <= lastRow && startCol <= o.lastCol
            && o.startCol <= lastCol;
    }
    bool operator==(const CellRect &) const = default;
};

// The cells of corners with their open and overlong ends closed at lastRow and lastCol, as
// RangeVector::normalize closes them; false when they name no cell.
bool closedCellRect(const RangeCorners &corners, int lastRow, int lastCol, CellRect &out);
// Rewrites rects as the disjoint rectangles RangeVector::normalize makes of them, ordered by
// top row, then left column: the same cells without building a Range for each.
void makeDisjoint(std::vector<CellRect> &rects);

bool rangesContain(const std::vector<Range> &ranges, const Range &range);
bool rangesAreSingleCell(const std::vector<Range> &ranges);
// Sorts list and appends its values to out, skipping any equal to the last value of out.
void appendSortedUnique(std::vector<int> &list, std::vector<int> &out);
void columnIndexesInRanges(const std::vector<Range> &ranges, std::vector<int> &out);
void rowIndexesInRanges(const std::vector<Range> &ranges, std::vector<int> &out, int rowLimit);
void translateRanges(std::vector<Range> &ranges, int dRow, int dCol, bool invalidateCell);
int negativeRowStart(std::vector<Range> &ranges);
int negativeColStart(std::vector<Range> &ranges);

// Registers "Range" and "RangeVector" for queued connections; safe to call more than once.
void registerRangeMetaTypes();

Q_DECLARE_METATYPE(Range)
Q_DECLARE_METATYPE(RangeVector)
