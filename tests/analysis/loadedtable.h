#pragma once

#include "analysis/analysistablemodel.h"
#include "settings/settings.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <climits>

// A table loaded from CSV text the way a file is opened, with one header row.
struct LoadedTable
{
    TableDataFixture files;
    TableModel model { true };

    bool load(const QByteArray &csv)
    {
        const QString path = files.write(QStringLiteral("table.csv"), csv);
        if (path.isEmpty())
            return false;
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        model.setNumHeaderRows(1);
        return model.rowCount() > 0;
    }
};

// The first cell carries the main cell, so the table adds no cell of its own.
inline void selectCells(TableModel &model, const QList<QPoint> &cells)
{
    RangeVector ranges;
    for (const QPoint &cell : cells)
        ranges.push_back(Range(cell.y(), cell.x(), 1));
    ranges.front().hasMainCell = true;
    model.setSelection(ranges, true, false);
}

inline Settings withNumberFormat(int format)
{
    Settings settings;
    settings.setIntValue(NUMBER_FORMAT_SETTING, format);
    return settings;
}

// The shown text of a result cell of an analysis tab, and of one whole result column.
template<typename Panel> QString text(Panel &panel, int row, int column)
{
    AnalysisTableModel *result = panel.resultTableModel();
    return result->data(result->index(row, column)).toString();
}

template<typename Panel> QStringList columnTexts(Panel &panel, int column)
{
    QStringList texts;
    for (int row = 0; row < panel.resultTableModel()->rowCount(); ++row)
        texts.append(text(panel, row, column));
    return texts;
}
