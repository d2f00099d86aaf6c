/*
 * Chooses between a bulk command and a per-cell command for splitting, moving and duplicating cell
 * contents. Each factory first measures the ranges with isLargeCellOperation and only then moves
 * them into the command it creates. The command is returned without being run, so redo is left to
 * whoever takes it.
 */
#include "table/undo/cellcommandfactories.h"

#include "table/model/tablemodel.h"
#include "table/undo/duplicatecellcontentscommand.h"
#include "table/undo/movecellcontentscommand.h"
#include "table/undo/splitcellshorizontallycommand.h"
#include "table/undo/splitcellsverticallycommand.h"
#include "table/undo/splitjoincellscommand.h"

namespace {

constexpr qint64 largeCellCount = 1000;

} // namespace

// The limit itself counts as large: 999 cells go to the per-cell commands, 1000 to the bulk one.
bool isLargeCellOperation(const TableModel *model, const RangeVector &ranges)
{
    return model->getCellCount(ranges, largeCellCount) >= largeCellCount;
}

TableUndoCommand *makeSplitCellsHorizontallyByIndexesCommand(TableModel *model, RangeVector ranges,
                                                             std::vector<int> indexes,
                                                             bool insertCols, bool changeSelection)
{
    // The bulk command serves both kinds of split. Splitting by indexes passes an empty delimiter,
    // the index list and false; splitting by delimiter passes the delimiter, an empty list and
    // true.
    if (isLargeCellOperation(model, ranges))
        return new SplitJoinCellsCommand(
            model, std::move(ranges), SplitJoinCellsCommand::SplitHorizontally, QString(),
            std::move(indexes), false, true, changeSelection, insertCols);
    return new SplitCellsHorizontallyCommand(model, std::move(ranges), std::move(indexes),
                                             insertCols, changeSelection);
}

TableUndoCommand *makeSplitCellsHorizontallyByDelimiterCommand(TableModel *model,
                                                               RangeVector ranges,
                                                               QString delimiter, bool insertCols,
                                                               bool changeSelection)
{
    if (isLargeCellOperation(model, ranges))
        return new SplitJoinCellsCommand(
            model, std::move(ranges), SplitJoinCellsCommand::SplitHorizontally,
            std::move(delimiter), {}, true, true, changeSelection, insertCols);
    return new SplitCellsHorizontallyCommand(model, std::move(ranges), delimiter, insertCols,
                                             changeSelection);
}

TableUndoCommand *makeSplitCellsVerticallyByIndexesCommand(TableModel *model, RangeVector ranges,
                                                           std::vector<int> indexes,
                                                           bool changeSelection)
{
    // A vertical split has no insertCols choice of its own, so the bulk command's last argument is
    // fixed at true.
    if (isLargeCellOperation(model, ranges))
        return new SplitJoinCellsCommand(model, std::move(ranges),
                                         SplitJoinCellsCommand::SplitVertically, QString(),
                                         std::move(indexes), false, true, changeSelection, true);
    return new SplitCellsVerticallyCommand(model, std::move(ranges), std::move(indexes),
                                           changeSelection);
}

TableUndoCommand *makeSplitCellsVerticallyByDelimiterCommand(TableModel *model, RangeVector ranges,
                                                             QString delimiter,
                                                             bool changeSelection)
{
    if (isLargeCellOperation(model, ranges))
        return new SplitJoinCellsCommand(
            model, std::move(ranges), SplitJoinCellsCommand::SplitVertically, std::move(delimiter),
            {}, true, true, changeSelection, true);
    return new SplitCellsVerticallyCommand(model, std::move(ranges), delimiter, changeSelection);
}

TableUndoCommand *makeCellContentsCommand(TableModel *model, RangeVector ranges,
                                          CellContentsCommand::Mode mode, int rowDelta,
                                          int colDelta)
{
    // The bulk command drops any values held in the ranges and reads the texts from the model
    // itself, so it is built before the ranges are populated. The per-cell commands below get them
    // populated.
    if (isLargeCellOperation(model, ranges))
        return new CellContentsCommand(model, std::move(ranges), mode, rowDelta, colDelta);
    model->populateModelRanges(ranges, true, true);
    if (mode == CellContentsCommand::Duplicate) {
        // Direction codes are 0 up, 1 down, 2 left and 3 right, and a row delta takes precedence
        // over a column delta. A row delta of -1 gives 0; a row delta of 0 with a column delta of
        // 1 gives 3. CellContentsCommand::duplicateDirection uses the same rule, so both commands
        // agree.
        const int direction = rowDelta != 0 ? (rowDelta > 0 ? 1 : 0) : (colDelta >= 0 ? 3 : 2);
        return new DuplicateCellContentsCommand(model, std::move(ranges), direction, true);
    }
    // Every mode other than Duplicate ends up here and is treated as a move by the two deltas.
    return new MoveCellContentsCommand(model, std::move(ranges), rowDelta, colDelta, true);
}
