#pragma once

#include <QPointer>
#include <QString>

class TableView;

// One open table as a query sees it, under a SQL name unique in its list. The active table
// comes twice: as itself and as the alias entry "csv" that points at its own name.
struct SqlQueryTable
{
    QPointer<TableView> view;
    QString sqlName;
    QString displayName;
    QString filePath;
    bool isAlias = false;
    QString aliasTarget;
};
