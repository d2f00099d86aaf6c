#pragma once

#include "table/undo/cellcontentscommand.h"

class TableUndoCommand;

// Edits of 1000 cells or more are built as bulk commands; below that the per-cell commands do
// the same job. The count is the ranges' visible cells, overlapping ranges counted twice.
bool isLargeCellOperation(const TableModel *model, const RangeVector &ranges);

// Each returns a command the caller owns.
TableUndoCommand *makeSplitCellsHorizontallyByIndexesCommand(TableModel *model, RangeVector ranges,
                                                             std::vector<int> indexes,
                                                             bool insertCols, bool changeSelection);
TableUndoCommand *makeSplitCellsHorizontallyByDelimiterCommand(TableModel *model,
                                                               RangeVector ranges,
                                                               QString delimiter, bool insertCols,
                                                               bool changeSelection);
TableUndoCommand *makeSplitCellsVerticallyByIndexesCommand(TableModel *model, RangeVector ranges,
                                                           std::vector<int> indexes,
                                                           bool changeSelection);
TableUndoCommand *makeSplitCellsVerticallyByDelimiterCommand(TableModel *model, RangeVector ranges,
                                                             QString delimiter,
                                                             bool changeSelection);
// A relative move (MoveRelative) or a duplicate (Duplicate, one delta of -1 or 1) of the
// ranges' cell contents, as the view builds it.
TableUndoCommand *makeCellContentsCommand(TableModel *model, RangeVector ranges,
                                          CellContentsCommand::Mode mode, int rowDelta,
                                          int colDelta);
