#pragma once

#include "core/settingenums.h"

#include <QString>

#include <vector>

// What the chart computations read of a table, and nothing more. The computations run on the
// chart tab's worker thread while the table lives on the GUI thread, so the contract of every
// implementation is that its table is neither changed nor destroyed while a request that
// holds it runs: the tab holds off edits of the table during a computation, and cancels and
// waits for it before the table goes.
class ChartTableSource
{
public:
    virtual ~ChartTableSource() = default;

    // Rows above the data; the data rows are headerRowCount() .. visibleRowCount() - 1.
    virtual int headerRowCount() const = 0;
    virtual int visibleRowCount() const = 0;
    virtual NumberFormatType numberFormat() const = 0;
    virtual DateOrderingType dateOrdering() const = 0;
    // The header text of a visible column; empty for a negative column.
    virtual QString columnName(int column) const = 0;
    // The text of every visible row of a visible column, from row 0; empty for a column the
    // table does not have. A list shorter than the visible rows reads as empty cells.
    virtual std::vector<QString> columnTexts(int column) const = 0;
    // The same rows as the table shows them. Counting what lies in view goes by these, so
    // that it agrees with the cells the user reads.
    virtual std::vector<QString> columnDisplayTexts(int column) const
    {
        return columnTexts(column);
    }
};
