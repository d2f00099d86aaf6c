/*
 * Declares the file property command that holds the new and old switch.
 */
#pragma once

#include "table/undo/filepropertycommand.h"

class SetWriteBomCommand : public FilePropertyCommand
{
public:
    SetWriteBomCommand(TableModel *model, RangeVector ranges, bool value, bool changeSelection,
                       QUndoCommand *parent = nullptr);

    QJsonObject toJson() const override;

    /* Must stay declared before oldValue, whose initializer reads it without a model. */
    bool newValue;
    bool oldValue;

protected:
    void requestValue(bool undo) override;
    bool &chosenFlag() override;
};
