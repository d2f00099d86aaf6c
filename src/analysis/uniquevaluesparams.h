#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

class TableData;

// One request of the unique values tab.
struct UniqueValuesParams
{
    TableData *tableData = nullptr; // not owned
    std::vector<QString> columnTitles;
    // Raw column indexes, as the table shows them (swapped when it is transposed); their order
    // is the order of the values in every tuple.
    std::vector<int> columns;
    // Reading starts at this row.
    int headerRowCount = 0;
    // Rows whose requested cells are all empty are not counted.
    bool excludeEmptyCells = false;
};

Q_DECLARE_METATYPE(UniqueValuesParams)
