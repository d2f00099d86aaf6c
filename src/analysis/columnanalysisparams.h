#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

class TableData;

// One request of the column analysis tab.
struct ColumnAnalysisParams
{
    TableData *tableData = nullptr; // not owned
    std::vector<QString> columnTitles;
    // Raw column indexes, as the table shows them (swapped when it is transposed).
    std::vector<int> columns;
    // Reading starts at this row.
    int headerRowCount = 0;
};

Q_DECLARE_METATYPE(ColumnAnalysisParams)
