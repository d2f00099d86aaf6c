#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What one query gave: the error, or the column names and the rows as texts.
struct SqlQueryResult
{
    QString errorMessage;
    QStringList columns;
    std::vector<QStringList> rows;
};
