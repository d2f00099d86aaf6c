/*
 * Declares the file property command that holds a new and an old encoding.
 */
#pragma once

#include "table/undo/filepropertycommand.h"

class SetEncodingCommand : public FilePropertyCommand
{
public:
    SetEncodingCommand(TableModel *model, RangeVector ranges, EncodingType value,
                       bool changeSelection, QUndoCommand *parent = nullptr);

    QJsonObject toJson() const override;

    /* Must stay declared before oldValue, whose initializer reads it without a model. */
    EncodingType newValue;
    EncodingType oldValue;

protected:
    void requestValue(bool undo) override;
    bool &chosenFlag() override;
};
