/*
 * Declares the file property command that holds a new and an old delimiter.
 */
#pragma once

#include "table/undo/filepropertycommand.h"

class SetDelimiterCommand : public FilePropertyCommand
{
public:
    SetDelimiterCommand(TableModel *model, RangeVector ranges, QString value, bool changeSelection,
                        QUndoCommand *parent = nullptr);

    QJsonObject toJson() const override;

    /* Must stay declared before oldValue, whose initializer reads it without a model. */
    QString newValue;
    QString oldValue;

protected:
    void requestValue(bool undo) override;
    bool &chosenFlag() override;
};
