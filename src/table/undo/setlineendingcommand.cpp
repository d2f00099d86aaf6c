/*
 * Changes the table's line ending as an undoable step, moving between the value given and the one
 * the model had at construction.
 */
#include "table/undo/setlineendingcommand.h"

#include "table/model/tablemodel.h"

SetLineEndingCommand::SetLineEndingCommand(TableModel *model, RangeVector ranges,
                                           LineEndingType value, bool changeSelection,
                                           QUndoCommand *parent)
    : FilePropertyCommand(model, std::move(ranges), changeSelection, false, parent)
    , newValue(std::move(value))
    , oldValue(model ? model->lineEnding : newValue)
{
    // Done in this constructor because a virtual call from the base constructor would not reach
    // chosenFlag here, and skipped without a model because chosenFlag dereferences it.
    if (model)
        rememberChosen();
}

void SetLineEndingCommand::requestValue(bool undo)
{
    model->requestLineEndingChange(undo ? oldValue : newValue);
}

bool &SetLineEndingCommand::chosenFlag()
{
    return model->lineEndingSetExplicitly;
}

QJsonObject SetLineEndingCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("set_line_ending"), ranges);
    record.insert(QStringLiteral("line_ending"), lineEndingName(newValue));
    return record;
}
