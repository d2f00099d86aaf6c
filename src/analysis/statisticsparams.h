#pragma once

#include <QMetaType>
#include <QStringList>

#include <utility>
#include <vector>

class TableData;

// One request of the statistics tab. An empty cellLists makes it a column request over
// columns; otherwise each cell list is one result column and columns is not read.
struct StatisticsParams
{
    TableData *tableData = nullptr; // not owned
    QStringList columnTitles;
    char decimalPoint = '.';
    char groupSeparator = ',';
    std::vector<int> columns;
    int headerRowCount = 0;
    // (raw row, raw column) per cell, as the table shows them.
    std::vector<std::vector<std::pair<int, int>>> cellLists;
};

Q_DECLARE_METATYPE(StatisticsParams)
