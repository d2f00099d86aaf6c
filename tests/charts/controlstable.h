/*
 * Opens a small CSV table as a model and turns a chart form's signals and lists into plain values
 * that a test can compare. A test loads the table first, builds a form on its model, feeds it a
 * configuration from seriesConfiguration(), then reads the spy's emissions and the lists' cells.
 */
#pragma once

#include "charts/chartcontrolswidget.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"
#include "ui/columnlisttablewidget.h"

#include <QSignalSpy>
#include <QTableWidgetItem>

#include <climits>
#include <vector>

// The chart form suites' table: five named columns, opened the way a file is.
struct ControlsTable
{
    // Declared before the model, so it outlives the model on destruction.
    TableDataFixture files;
    TableModel model { true };

    bool load()
    {
        const QString path = files.write(QStringLiteral("orders.csv"),
                                         "Id,Region,Price,Qty,Day\n"
                                         "1,North,2.5,4,2024-01-01\n"
                                         "2,South,3.75,1,2024-01-02\n"
                                         "3,East,10,7,2024-01-03\n");
        if (path.isEmpty())
            return false;
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        model.setNumHeaderRows(1);
        return model.rowCount() > 0;
    }
};

// The configuration a spy recorded as its nth emission.
inline ChartConfiguration emitted(const QSignalSpy &spy, qsizetype n)
{
    return spy.at(n).at(0).value<ChartConfiguration>();
}

// The signal's second argument: whether the change asks for a new computation.
inline bool emittedRecompute(const QSignalSpy &spy, qsizetype n)
{
    return spy.at(n).at(1).toBool();
}

// The column indexes of a list, top to bottom.
inline std::vector<int> listColumns(const ColumnListTableWidget *list)
{
    std::vector<int> columns;
    // A row without an item gives -2, which can't be taken for a column or for the -1 that stands
    // for no X column.
    for (int row = 0; row < list->rowCount(); ++row)
        columns.push_back(list->item(row, 1) ? list->item(row, 1)->data(Qt::UserRole).toInt() : -2);
    return columns;
}

inline QStringList listNames(const ColumnListTableWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->rowCount(); ++row)
        names.append(list->item(row, 1) ? list->item(row, 1)->text() : QStringLiteral("?"));
    return names;
}

// The hidden entries are positions in y, not column indexes: with y { 2, 3, 1 }, hidden { 1 }
// switches off column 3.
inline ChartConfiguration seriesConfiguration(ChartType kind, int x, std::vector<int> y,
                                              std::vector<int> hidden = {})
{
    ChartConfiguration c;
    c.chartType = kind;
    c.xColumn = x;
    c.yColumns = std::move(y);
    c.hiddenYSeries = std::move(hidden);
    return c;
}
