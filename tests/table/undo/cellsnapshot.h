#pragma once

#include "table/model/tablemodel.h"

#include <QList>
#include <QStringList>

// Every data cell's whole text, row by row: what a round trip must give back exactly.
inline QList<QStringList> cellSnapshot(const TableModel &model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.getDataRowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < model.getDataColCount(); ++col)
            cells.append(model.tableData.getCellData(row, col).toString());
        rows.append(cells);
    }
    return rows;
}

// A table model loaded from rows of comma-free texts; an empty list gives an empty table.
inline QByteArray csvOf(const QList<QStringList> &rows)
{
    QByteArray csv;
    for (const QStringList &row : rows)
        csv += row.join(QLatin1Char(',')).toUtf8() + '\n';
    return csv;
}
