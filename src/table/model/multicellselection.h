#pragma once

class TableModel;

// Whether typing goes to many cells at once: the selection holds more than one range, or one
// range of more than one cell.
bool hasMultiCellSelection(const TableModel *model);
// Whether the selection is one block of several cells, as a user drags or shift-clicks; a
// whole row or column, as a header click or a sort leaves, is none.
bool hasMultiCellBlockSelection(const TableModel *model);
