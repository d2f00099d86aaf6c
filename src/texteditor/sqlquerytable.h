#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class TableView;

// One open table as SQL sees it: the name shown for it, the unique name a query uses and its
// column names.
struct SqlQueryTable
{
    QPointer<TableView> view;
    QString name;
    QString sqlName;
    QStringList columnNames;
};

