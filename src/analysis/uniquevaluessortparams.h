#pragma once

#include "analysis/uniquevalueresult.h"

#include <QMetaType>

#include <memory>
#include <vector>

// One header sort of the unique values tab's shown rows.
struct UniqueValuesSortParams
{
    enum Key { Value, Count, Percent };

    // Shared with the shown rows, which read them meanwhile; nothing changes them.
    std::shared_ptr<const std::vector<UniqueValueResult>> results;
    // The rows as shown, indexes into results; empty while they keep the results' order.
    std::vector<int> order;
    Key key = Count;
    // For Value: the text's position in each tuple.
    int valueColumn = 0;
    bool descending = false;
    // Off: the value texts are compared lower-cased.
    bool caseSensitive = true;
};

Q_DECLARE_METATYPE(UniqueValuesSortParams)
