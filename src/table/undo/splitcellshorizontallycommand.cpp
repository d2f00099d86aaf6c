#include "table/undo/splitcellshorizontallycommand.h"

SplitCellsHorizontallyCommand::SplitCellsHorizontallyCommand(TableModel *model, RangeVector ranges,
                                                             std::vector<int> indexes,
                                                             bool insertCols, bool changeSelection,
                                                             QUndoCommand *parent)
    : SplitCellsCommand(model, std::move(ranges),
                        CellTextSplitter(false, QString(), std::move(indexes)), true, insertCols,
                        changeSelection, parent)
{ }

SplitCellsHorizontallyCommand::SplitCellsHorizontallyCommand(TableModel *model, RangeVector ranges,
                                                             const QString &delimiter,
                                                             bool insertCols, bool changeSelection,
                                                             QUndoCommand *parent)
    : SplitCellsCommand(model, std::move(ranges), CellTextSplitter(true, delimiter, {}), true,
                        insertCols, changeSelection, parent)
{ }
