#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QTextCodec;
class TableData;
class TableModel;

// The visible cells of a table as the exports read them: hidden rows and columns are left
// out and visible row 0 is the header row. Cells are read from the table's bytes, not
// through the item model, so the export can run off the GUI thread while the GUI waits.
class TableSnapshot
{
public:
    explicit TableSnapshot(TableModel *model);

    // The cell's bytes decoded with the table's codec (UTF-8 without one); empty outside
    // the visible table or without a model.
    QString cellText(int row, int column) const;

    TableModel *model = nullptr;
    const TableData *tableData = nullptr;
    // None for a table that never had an encoding set: its bytes are UTF-8.
    QTextCodec *codec = nullptr;
    int rowCount = 0;
    int columnCount = 0;
    std::vector<int> rawRows;
    std::vector<int> rawColumns;
    QStringList headers;
};
