/*
 * Changes the table's delimiter as an undoable step: the constructor keeps the new and the current
 * delimiter, and requestValue asks the model for one of them according to the direction.
 */
#include "table/undo/setdelimitercommand.h"

#include "table/model/tablemodel.h"

SetDelimiterCommand::SetDelimiterCommand(TableModel *model, RangeVector ranges, QString value,
                                         bool changeSelection, QUndoCommand *parent)
    : FilePropertyCommand(model, std::move(ranges), changeSelection, true, parent)
    , newValue(std::move(value))
    , oldValue(model ? model->saveDelimiter : newValue)
{
    if (model)
        rememberChosen();
}

void SetDelimiterCommand::requestValue(bool undo)
{
    model->requestDelimiterChange(undo ? oldValue : newValue);
}

// Returned by reference, so that a caller can write the model's flag as well as read it.
bool &SetDelimiterCommand::chosenFlag()
{
    return model->delimiterSetExplicitly;
}

QJsonObject SetDelimiterCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("set_delimiter"), ranges);
    record.insert(QStringLiteral("delimiter"), newValue);
    return record;
}
