#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What one query gave: the error, or the column names and the rows as texts.
struct SqlQueryResult
{
    QString errorMessage;
    // Stopped by its cancel: no error to show and no result.
    bool cancelled = false;
    QStringList columns;
    std::vector<QStringList> rows;
};
