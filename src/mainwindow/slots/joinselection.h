#pragma once

#include <QRegion>

#include <functional>
#include <optional>

class TableModel;

// What the join commands work on, and whether a join has anything to put together.
namespace JoinSelection {

// The selected cells inside the table, rows and columns a range excludes left out
// (x = column, y = row).
QRegion selectedRegion(const TableModel *model);

// axis 1: two cells side by side in one row; axis 2: two cells above each other in one column.
bool hasCellsToJoin(const QRegion &region, int axis);

// The cells a join combines: horizontally those with a selected neighbour left or right of
// them; vertically every column's cells where it holds more than one selected cell.
QRegion joinedCellsRegion(const QRegion &selected, Qt::Orientation orientation);

// Whether the region holds an empty cell, read on the calling thread row by row and stopping
// at the first; nothing when progress, told of every 256 cells, asks to stop.
std::optional<bool> regionHasEmptyCell(const TableModel &model, const QRegion &region,
                                       const std::function<bool(float)> &progress = {});

// Whether a cell the join would combine is empty. Nothing when no check could be made (another
// cell operation runs) or the user cancelled it. From checkedOnWorkerCells cells on, the scan
// runs on the model's worker behind a progress dialog.
std::optional<bool> containsEmptyCells(TableModel &model, Qt::Orientation orientation);
constexpr qint64 checkedOnWorkerCells = 1000;

} // namespace JoinSelection
