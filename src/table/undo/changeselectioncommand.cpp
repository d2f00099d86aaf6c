#include "table/undo/changeselectioncommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/tableundocommandscope.h"

ChangeSelectionCommand::ChangeSelectionCommand(TableModel *model, const RangeVector &newSelection,
                                               const RangeVector &oldSelection,
                                               QUndoCommand *parent)
    : TableUndoCommand(model, newSelection, true, parent)
    , oldSelection(oldSelection)
{
    setText(QStringLiteral("ChangeSelectionCommand"));
}

void ChangeSelectionCommand::select(const RangeVector &list, bool undo)
{
    TableUndoCommandScope scope(this, undo);
    if (!model)
        return;
    model->setSelection(list, true, true);
    // The highlight of the old selection has to go wherever it was.
    model->refreshCells(0, 0, model->getVisibleRowCount() - 1, model->getVisibleColCount() - 1);
}

void ChangeSelectionCommand::redo()
{
    select(ranges, false);
}

void ChangeSelectionCommand::undo()
{
    select(oldSelection, true);
}

QJsonObject ChangeSelectionCommand::toJson() const
{
    QJsonObject record { { QStringLiteral("op"), QStringLiteral("set_selection") },
                         { QStringLiteral("selection"), rangesToJson(ranges) },
                         { QStringLiteral("old_selection"), rangesToJson(oldSelection) } };
    // The main cell of the moment of writing: a recorder writes after the change took effect.
    if (model && model->mainCell.isValid())
        record.insert(QStringLiteral("main_cell"), rangeToJson(model->mainCell));
    return record;
}
