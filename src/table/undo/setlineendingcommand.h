/*
 * Declares the file property command that holds a new and an old line ending.
 */
#pragma once

#include "table/undo/filepropertycommand.h"

class SetLineEndingCommand : public FilePropertyCommand
{
public:
    SetLineEndingCommand(TableModel *model, RangeVector ranges, LineEndingType value,
                         bool changeSelection, QUndoCommand *parent = nullptr);

    QJsonObject toJson() const override;

    /* Must stay declared before oldValue, whose initializer falls back on it without a model. */
    LineEndingType newValue;
    LineEndingType oldValue;

protected:
    void requestValue(bool undo) override;
    bool &chosenFlag() override;
};
