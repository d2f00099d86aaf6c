#pragma once

class TableModel;

// Whether typing goes to many cells at once: the selection holds more than one range, or one
// range of more than one cell.
bool hasMultiCellSelection(const TableModel *model);
