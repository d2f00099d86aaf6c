/*
 * Runs redo and undo through one method: it requests the value, then records whether the user
 * chose it, then refreshes the find matches if asked to.
 */
#include "table/undo/filepropertycommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/tableundocommandscope.h"

FilePropertyCommand::FilePropertyCommand(TableModel *model, RangeVector ranges,
                                         bool changeSelection, bool refreshesFindMatches,
                                         QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , refreshesFindMatches(refreshesFindMatches)
{ }

void FilePropertyCommand::redo()
{
    run(false);
}

void FilePropertyCommand::undo()
{
    run(true);
}

void FilePropertyCommand::run(bool undo)
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, undo);
    requestValue(undo);
    // A refused request leaves the chosen flag and the find matches as they were.
    if (refused)
        return;
    // Set even when the value did not change: the user chose it for this table.
    chosenFlag() = undo ? oldChosen : true;
    if (refreshesFindMatches)
        Q_EMIT model->updateFindReplaceMatchesSignal();
}
