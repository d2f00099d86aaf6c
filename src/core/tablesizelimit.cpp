/*
 * Caps table growth at the fixed limit or the table's present size, whichever is larger, and words
 * the refusal when either dimension exceeds its cap.
 */
#include "core/tablesizelimit.h"

#include <QCoreApplication>

#include <algorithm>

qint64 TableSizeLimit::rowCap(qint64 current)
{
    // With 12,000,000 rows now the cap is 12,000,000; with 500 it is 10,000,000.
    return std::max<qint64>(maxRows, current);
}

qint64 TableSizeLimit::columnCap(qint64 current)
{
    return std::max<qint64>(maxColumns, current);
}

QString TableSizeLimit::growthRefusal(qint64 rows, qint64 cols, qint64 currentRows,
                                      qint64 currentCols)
{
    if (rows <= rowCap(currentRows) && cols <= columnCap(currentCols))
        return {};
    return QCoreApplication::translate("TableSizeLimit",
                                       "A table can have at most %1 rows and %2 columns.")
        .arg(maxRows)
        .arg(maxColumns);
}
