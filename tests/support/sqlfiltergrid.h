#pragma once

#include "sql/filters/sqlfiltertablesource.h"

#include <QStringList>

#include <algorithm>
#include <vector>

// A table for the filter engine held in memory: raw rows of texts, the first headerRows of
// them header rows, as wide as its widest row (shorter rows read empty at their end).
class SqlFilterGrid : public SqlFilterTableSource
{
public:
    SqlFilterGrid(std::vector<QStringList> rows, int headerRows = 1, int firstColumn = 1)
        : rows(std::move(rows))
        , headerRows(headerRows)
        , firstColumn(firstColumn)
    { }

    // The table most suites share: one header row with a blank header and two kinds of
    // collision, then four data rows.
    static SqlFilterGrid standard(int firstColumn = 1)
    {
        return SqlFilterGrid({ { "Status", "Order Total", "", "a b", "a_b", "Name", "Name" },
                               { "Active", "100", "x", "1", "2", "Ann", "Lee" },
                               { "Closed", "5.5", "", "3", "4", "Bob", "Kim" },
                               { "active", "", "y", "5", "6", "Cy", "Ray" },
                               { "Active", "-3", "z", "7", "8", "Di", "Sue" } },
                             1, firstColumn);
    }

    int rawRowCount() const override { return int(rows.size()); }
    int rawColumnCount() const override
    {
        qsizetype widest = 0;
        for (const QStringList &row : rows)
            widest = std::max(widest, row.size());
        return int(widest);
    }
    int headerRowBound() const override { return headerRows; }
    int firstColumnIndex() const override { return firstColumn; }
    void readRawCell(int rawRow, int rawCol, QString &out) const override
    {
        if (rawRow < 0 || rawRow >= rawRowCount() || rawCol < 0 || rawCol >= rows[rawRow].size())
            out.clear();
        else
            out = rows[rawRow].at(rawCol);
    }

private:
    std::vector<QStringList> rows;
    int headerRows;
    int firstColumn;
};
