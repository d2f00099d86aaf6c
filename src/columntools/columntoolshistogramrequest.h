#pragma once

#include <QMetaType>

class TableModel;

// One full-column histogram of the column tools, handed by value to its worker's thread.
struct ColumnToolsHistogramRequest
{
    // Null means there is nothing to read.
    TableModel *model = nullptr;
    // Data (raw) column; negative means there is nothing to read.
    int dataColumn = -1;
    int requestId = 0;
    // The selected range; a bound is ignored while its no-bound flag is set.
    double rangeLow = 0;
    double rangeHigh = 1.0;
    bool noLowBound = true;
    bool noHighBound = true;
};

Q_DECLARE_METATYPE(ColumnToolsHistogramRequest)
