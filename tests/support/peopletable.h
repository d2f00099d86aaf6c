#pragma once

#include "support/windowtables.h"

// Headers "Name", "name", "O'Neil", "A,B" and "Price" over eleven rows, opened in the window
// with data row 2 and the second column hidden and the main cell at user row 5, second visible
// column: names that differ in case or hold quotes and commas, and hidden lines inside ranges.
inline TableView *openPeopleTable(MainWindow &window, const QTemporaryDir &dir, bool letters)
{
    QByteArray csv = "Name,name,O'Neil,\"A,B\",Price\n";
    for (int row = 1; row <= 11; ++row)
        csv += QByteArray::number(row) + ",b,c,d,e\n";
    TableView *view = numberAsUser(
        window, openTableBytes(window, dir, QStringLiteral("people.csv"), csv), letters);
    if (!view)
        return nullptr;
    TableModel *model = view->tableModel();
    // Hidden through the view, so that applying filters later keeps them hidden.
    model->setMainRangeAndSelection(Range(2, 0, 1), { Range(2, RangeType::Row, 1) }, false);
    view->hideSelectedRows();
    model->setMainRangeAndSelection(Range(0, 1, 1), { Range(1, RangeType::Column, 1) }, false);
    view->hideSelectedColumns();
    if (model->tableData.hiddenRows != std::vector<int> { 2 }
        || model->tableData.hiddenCols != std::vector<int> { 1 })
        return nullptr;
    model->setMainCell(Range(3, 1, 1));
    return view;
}
