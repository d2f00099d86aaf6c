#pragma once

#include <QString>
#include <QtGlobal>

// The largest table that growth may make: a typed cell, an insert, a paste, a fill, a script
// or a setting. The view's headers sum their sections' pixels in an int, so rows times the row
// height and columns times the column width must stay well under INT_MAX; at these counts a
// row may average 214 pixels and a column 21,474 before that sum is reached. A table loaded
// from a larger file keeps its size; only growth past both its size and the limit is refused.
class TableSizeLimit
{
public:
    static constexpr int maxRows = 10'000'000;
    static constexpr int maxColumns = 100'000;
    // Empty lines after the data: a hundredth of the largest table, more than a screen can show
    // and small enough that every open table can carry them.
    static constexpr int maxBufferRows = maxRows / 100;
    static constexpr int maxBufferColumns = maxColumns / 100;

    // The most rows (columns) growth may give a table that has current of them now.
    static qint64 rowCap(qint64 current);
    static qint64 columnCap(qint64 current);
    // Empty when a table with currentRows x currentCols may grow to rows x cols; else the
    // refusal naming the limit.
    static QString growthRefusal(qint64 rows, qint64 cols, qint64 currentRows, qint64 currentCols);
};
