/*
 * Changes the table's parsing standard as an undoable step, moving between the value given and the
 * one the model had at construction.
 */
#include "table/undo/setparsingstandardcommand.h"

#include "table/model/tablemodel.h"

SetParsingStandardCommand::SetParsingStandardCommand(TableModel *model, RangeVector ranges,
                                                     ParsingStandard value, bool changeSelection,
                                                     QUndoCommand *parent)
    : FilePropertyCommand(model, std::move(ranges), changeSelection, true, parent)
    , newValue(std::move(value))
    , oldValue(model ? model->parsingStandard : newValue)
{
    // Without a model oldValue equals newValue, and chosenFlag must not be reached, because it
    // dereferences the model unchecked.
    if (model)
        rememberChosen();
}

void SetParsingStandardCommand::requestValue(bool undo)
{
    model->requestParsingStandardChange(undo ? oldValue : newValue);
}

bool &SetParsingStandardCommand::chosenFlag()
{
    return model->parsingStandardSetExplicitly;
}

QJsonObject SetParsingStandardCommand::toJson() const
{
    QJsonObject record = makeRecord(QStringLiteral("set_parsing_standard"), ranges);
    // Recorded by name, so the record does not depend on the numbering of the enum.
    record.insert(QStringLiteral("parsing_standard"), parsingStandardName(newValue));
    return record;
}
