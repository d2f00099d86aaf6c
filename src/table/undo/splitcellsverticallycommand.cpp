#include "table/undo/splitcellsverticallycommand.h"

SplitCellsVerticallyCommand::SplitCellsVerticallyCommand(TableModel *model, RangeVector ranges,
                                                         std::vector<int> indexes,
                                                         bool changeSelection, QUndoCommand *parent)
    : SplitCellsCommand(model, std::move(ranges),
                        CellTextSplitter(false, QString(), std::move(indexes)), false, true,
                        changeSelection, parent)
{ }

SplitCellsVerticallyCommand::SplitCellsVerticallyCommand(TableModel *model, RangeVector ranges,
                                                         const QString &delimiter,
                                                         bool changeSelection, QUndoCommand *parent)
    : SplitCellsCommand(model, std::move(ranges), CellTextSplitter(true, delimiter, {}), false,
                        true, changeSelection, parent)
{ }
