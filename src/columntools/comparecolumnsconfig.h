#pragma once

#include <QPointer>
#include <QString>

class TableModel;

// What the comparison of one column of table A with one column of table B works on.
struct CompareColumnsConfig
{
    struct Source
    {
        QString filePath;
        // Data rows are the visible rows from this index on.
        int headerRowCount = 1;
        // A visible column; -1 for none chosen.
        int columnIndex = -1;
        QPointer<TableModel> model;
    };

    Source a;
    Source b;
    bool caseSensitive = false;
    bool trimWhitespace = true;

    const Source &source(bool isA) const { return isA ? a : b; }
    Source &source(bool isA) { return isA ? a : b; }
    // The form values are compared in: trimmed and folded as the options say.
    QString normalized(const QString &value) const;
};
