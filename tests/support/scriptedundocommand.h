#pragma once

#include "table/undo/tableundocommand.h"

// A command that changes nothing and, when told so, reports its run cancelled, as an edit does
// whose progress dialog the user cancelled.
class ScriptedCommand : public TableUndoCommand
{
public:
    ScriptedCommand(TableModel *model, bool cancel)
        : TableUndoCommand(model)
        , cancel(cancel)
    { }
    void redo() override { cancelled = cancel; }
    void undo() override { cancelled = false; }

private:
    bool cancel;
};
