/*
 * Declares the file property command that holds a new and an old parsing standard.
 */
#pragma once

#include "table/undo/filepropertycommand.h"

class SetParsingStandardCommand : public FilePropertyCommand
{
public:
    SetParsingStandardCommand(TableModel *model, RangeVector ranges, ParsingStandard value,
                              bool changeSelection, QUndoCommand *parent = nullptr);

    QJsonObject toJson() const override;

    /* Must stay declared before oldValue, whose initializer falls back on it without a model. */
    ParsingStandard newValue;
    ParsingStandard oldValue;

protected:
    void requestValue(bool undo) override;
    bool &chosenFlag() override;
};
