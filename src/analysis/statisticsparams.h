#pragma once

#include <QMetaType>
#include <QStringList>

#include <memory>
#include <vector>

class RowBandCells;
class TableData;

// One request of the statistics tab. Without cells it is a column request over columns;
// otherwise columns is not read.
struct StatisticsParams
{
    TableData *tableData = nullptr; // not owned
    QStringList columnTitles;
    char decimalPoint = '.';
    char groupSeparator = ',';
    std::vector<int> columns;
    int headerRowCount = 0;
    // The selected cells by their place in the table as shown, each once. The worker maps them
    // to the stored cells, so a selection of millions costs the GUI thread its rectangles only.
    // With cellsByColumn each shown column holding one of them is a result column, in column
    // order; otherwise they are one result column, column by column.
    std::shared_ptr<const RowBandCells> cells;
    bool cellsByColumn = false;
};

Q_DECLARE_METATYPE(StatisticsParams)
