#pragma once

class TableModel;

// The row number the user sees for a displayed row: its stored row plus the table's first row
// index; INT_MIN when the displayed row stands for no stored row.
int displayRowToUserRow(const TableModel *model, int row);
