/*
 * Changes the table's encoding as an undoable step, moving between the value given and the one the
 * model had at construction.
 */
#include "table/undo/setencodingcommand.h"

#include "table/model/tablemodel.h"

SetEncodingCommand::SetEncodingCommand(TableModel *model, RangeVector ranges, EncodingType value,
                                       bool changeSelection, QUndoCommand *parent)
    : FilePropertyCommand(model, std::move(ranges), changeSelection, true, parent)
    , newValue(std::move(value))
    , oldValue(model ? model->encoding : newValue)
{
    if (model)
        rememberChosen();
}

void SetEncodingCommand::requestValue(bool undo)
{
    // The model answers whether it accepted the encoding. The flag is set anew on every request,
    // so an accepted one clears an earlier refusal.
    refused = !model->requestEncodingChange(undo ? oldValue : newValue);
}

bool &SetEncodingCommand::chosenFlag()
{
    return model->encodingSetExplicitly;
}

QJsonObject SetEncodingCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("set_encoding"), ranges);
    record.insert(QStringLiteral("encoding"), encodingName(newValue));
    return record;
}
