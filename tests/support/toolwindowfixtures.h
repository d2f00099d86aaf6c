#pragma once

#include "settings/settings.h"
#include "table/model/tablemodel.h"

#include <QString>
#include <QStringList>

// What the tool windows' tests and pictures are built from.

// A settings registry whose theme setting holds the named theme.
inline Settings settingsWithTheme(const QString &name)
{
    Settings settings;
    Theme theme;
    theme.setTheme(name);
    settings.setTheme(theme);
    return settings;
}

// The model holds exactly one column of these cells, the first being its header row.
inline void fillColumn(TableModel &model, const QStringList &cells)
{
    model.removeRows(0, model.rowCount());
    model.removeColumns(0, model.columnCount());
    model.insertRows(0, int(cells.size()));
    model.insertColumns(0, 1);
    for (int row = 0; row < cells.size(); ++row)
        model.setData(model.index(row, 0), cells.at(row));
}
