/*
 * Changes whether the table's file is written with a byte order mark, as an undoable step between
 * the value given and the model's earlier one.
 */
#include "table/undo/setwritebomcommand.h"

#include "table/model/tablemodel.h"

SetWriteBomCommand::SetWriteBomCommand(TableModel *model, RangeVector ranges, bool value,
                                       bool changeSelection, QUndoCommand *parent)
    : FilePropertyCommand(model, std::move(ranges), changeSelection, false, parent)
    , newValue(std::move(value))
    , oldValue(model ? model->writeBom : newValue)
{
    if (model)
        rememberChosen();
}

void SetWriteBomCommand::requestValue(bool undo)
{
    model->requestWriteBomChange(undo ? oldValue : newValue);
}

// Gives access to the model's own flag, so it needs a model that is not null.
bool &SetWriteBomCommand::chosenFlag()
{
    return model->writeBomSetExplicitly;
}

QJsonObject SetWriteBomCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("set_write_bom"), ranges);
    record.insert(QStringLiteral("write_bom"), newValue);
    return record;
}
