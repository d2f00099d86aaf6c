/*
 * Numbers names in the order first added, counting on from the caller's first index, and keeps a
 * running total of their lengths so that the bounds test never walks the names.
 */
#include "io/columnregistry.h"

#include <algorithm>

ColumnRegistry::ColumnRegistry(const Conversion::TableLimits &limits, int firstIndex)
    : limits(limits)
    , first(firstIndex)
{ }

void ColumnRegistry::add(const QString &name)
{
    if (index.contains(name))
        return;
    // Taken before the append: with firstIndex 2 the first name gets 2, the next 3.
    index.insert(name, columnCount());
    order.append(name);
    nameChars += name.size();
}

bool ColumnRegistry::fits(qint64 rows) const
{
    const qint64 columns = columnCount();
    if (columns > limits.maxColumns || nameChars > limits.maxNameChars)
        return false;
    // Rows and columns are both below 2^31, so the product cannot overflow.
    return rows * std::max<qint64>(columns, 1) <= limits.maxCells;
}
