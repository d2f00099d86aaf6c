/*
 * Plans a lookup's write once, in the constructor, and leaves the work to one or two inner
 * commands. With insertColumns the targets and the selection are first renumbered into one
 * contiguous block, which an insert command makes and the set command fills; otherwise the set
 * command writes to the targets as they stand. Redo inserts and then writes, undo takes both back
 * in reverse, and the JSON record joins what the inner commands report.
 */
#include "table/undo/columnlookupcommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/insertcolscommand.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"

#include <algorithm>

namespace {

// The columns of list moved so that the i-th of the ascending targets becomes first + i.
void moveIntoBlock(RangeVector &list, const std::vector<int> &targets, int first)
{
    // The binary search needs targets in ascending order. With targets 2 and 5 and first 2, column
    // 5 becomes 3, while column 4 is no target and stays 4.
    const auto mapped = [&](int col) {
        const auto it = std::lower_bound(targets.begin(), targets.end(), col);
        return it != targets.end() && *it == col ? first + int(it - targets.begin()) : col;
    };
    for (Range &range : list) {
        range.startCol = mapped(range.startCol);
        // An end of INT_MAX is no real column to renumber and passes through unchanged.
        if (range.endCol != INT_MAX)
            range.endCol = mapped(range.endCol);
    }
}

} // namespace

ColumnLookupCommand::ColumnLookupCommand(TableModel *model, RangeVector ranges,
                                         const RangeVector &selection, bool insertColumns,
                                         bool changeSelection, QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , insertColumns(insertColumns)
    , lookupSelection(selection)
{
    setText(QStringLiteral("ColumnLookupCommand"));
    if (this->ranges.empty() || !model) {
        valid = false;
        return;
    }
    makeRangesVisible(this->ranges);
    RangeVector targets = this->ranges;
    bool populateOld = true;
    if (insertColumns) {
        const std::vector<int> cols = model->getColsInRanges(targets, 1);
        // The results go into the inserted block, one column per target column, so that
        // targets apart from each other never land on the columns the insertion pushed right.
        moveIntoBlock(targets, cols, cols.front());
        makeRangesVisible(lookupSelection);
        moveIntoBlock(lookupSelection, cols, cols.front());
        insertCommand = new InsertColsCommand(
            model, RangeVector { Range(cols.front(), RangeType::Column, 1) }, int(cols.size()),
            true, false);
        // Kept from construction on, so toJson has the insertion's record without asking the inner
        // command again.
        insertRecord = insertCommand->toJson();
        // New columns hold nothing to restore.
        populateOld = false;
        this->ranges = targets;
    }
    setCommand = new SetModelDataCommand(model, targets, changeSelection, populateOld);
    setCommand->setSelection(lookupSelection);
}

ColumnLookupCommand::~ColumnLookupCommand()
{
    delete insertCommand;
    delete setCommand;
}

void ColumnLookupCommand::redo()
{
    if (!valid)
        return;
    TableUndoCommandScope scope(this, false);
    // The set command's targets are columns of the inserted block, so the block has to be there
    // first; undo removes it last for the same reason.
    if (insertCommand)
        insertCommand->redo();
    setCommand->redo();
}

void ColumnLookupCommand::undo()
{
    if (!valid)
        return;
    TableUndoCommandScope scope(this, true);
    setCommand->undo();
    if (insertCommand)
        insertCommand->undo();
}

QJsonObject ColumnLookupCommand::toJson() const
{
    std::vector<QJsonObject> operations;
    if (!insertRecord.isEmpty())
        operations.push_back(insertRecord);
    if (setCommand) {
        QJsonObject cells = setCommand->toJson();
        if (!cells.isEmpty()) {
            // The replayed cell write must leave the selection alone, as a selection change gets
            // its own record at the end.
            cells.insert(QStringLiteral("change_selection"), false);
            operations.push_back(cells);
        }
    }
    if (changeSelection && !lookupSelection.empty())
        operations.push_back({ { QStringLiteral("op"), QStringLiteral("set_selection") },
                               { QStringLiteral("selection"), rangesToJson(lookupSelection) } });
    if (operations.empty())
        return {};
    // A lone operation is returned bare; two or three are wrapped in a compound that keeps their
    // order.
    if (operations.size() == 1)
        return operations.front();
    QJsonArray list;
    for (const QJsonObject &operation : operations)
        list.append(operation);
    return { { QStringLiteral("op"), QStringLiteral("compound") },
             { QStringLiteral("operations"), list } };
}

qint64 ColumnLookupCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize()
        + (insertCommand ? insertCommand->storedDataSize() : 0)
        + (setCommand ? setCommand->storedDataSize() : 0);
}

void ColumnLookupCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    if (insertCommand)
        insertCommand->releaseStoredData();
    if (setCommand)
        setCommand->releaseStoredData();
}
