#pragma once

#include <QList>

class TableModel;

// What a column picker asks of the window that holds the open tables, found among its
// parents: the picker lives below the main window but may not depend on it.
class CompareSourceHost
{
public:
    virtual ~CompareSourceHost() = default;
    // The model of the active table, or null when no table is active.
    virtual TableModel *compareActiveTable() const = 0;
    // The models of every open table, in pane order.
    virtual QList<TableModel *> compareOpenTables() const = 0;
};
