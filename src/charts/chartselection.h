#pragma once

class TableModel;

// What one scan of a column found among its non-empty cells.
struct ColumnScan
{
    bool hasNumbers = false;
    bool hasText = false;
};

// The data cells of a visible column, read as the table shows them and trimmed; empty cells
// are skipped, and a non-negative limit stops after that many non-empty ones. Nothing is
// found without a model or for a negative column.
ColumnScan scanColumnNumbers(const TableModel *model, int column, int limit);
// The date-time kind of a column's data cells judged on at most 100 non-empty ones (fewer
// with a smaller non-negative limit); 7 when they hold no dates.
int detectColumnDateTimeFormat(const TableModel *model, int column, int limit);
