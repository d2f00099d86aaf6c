#pragma once

#include "table/undo/tableundocommand.h"

// A save-side property of the table's file. Redo and undo ask the model to announce a value
// (the view applies it) and set the property's chosen flag, so that a save under another
// extension keeps the value. The stored selections only travel into the record.
class FilePropertyCommand : public TableUndoCommand
{
public:
    void redo() override;
    void undo() override;

    bool oldChosen = false;

protected:
    FilePropertyCommand(TableModel *model, RangeVector ranges, bool changeSelection,
                        bool refreshesFindMatches, QUndoCommand *parent);

    // Announces the new value, or the old one for an undo.
    virtual void requestValue(bool undo) = 0;
    virtual bool &chosenFlag() = 0;
    // Called by the derived constructor once the model's flag can be read.
    void rememberChosen() { oldChosen = chosenFlag(); }

private:
    void run(bool undo);

    bool refreshesFindMatches = false;
};
