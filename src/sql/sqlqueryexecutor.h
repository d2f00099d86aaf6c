#pragma once

#include "texteditor/sqlquerytable.h"

#include <vector>

class TableView;

// Runs SQL over the window's open tables.
class SqlQueryExecutor
{
public:
    // One entry per open table: the file name, or "csv" for the active table, so a query
    // about the table in front of the user can always say "csv". SQL names differ without
    // regard to case and hold only letters, digits and "_".
    static std::vector<SqlQueryTable> collectTables(const std::vector<TableView *> &views,
                                                    TableView *active);
};
