#pragma once

#include <QRegion>

class TableModel;

// What the join commands work on, and whether a join has anything to put together.
namespace JoinSelection {

// The selected cells inside the table, rows and columns a range excludes left out
// (x = column, y = row).
QRegion selectedRegion(const TableModel *model);

// axis 1: two cells side by side in one row; axis 2: two cells above each other in one column.
bool hasCellsToJoin(const QRegion &region, int axis);

} // namespace JoinSelection
