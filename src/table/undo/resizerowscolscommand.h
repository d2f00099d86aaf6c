#pragma once

#include "table/undo/resizerowscolsstate.h"
#include "table/undo/tableundocommand.h"

#include <functional>

// Row heights and column widths as one undoable step. The view has resized before it pushes
// the command, so the first redo does nothing; the two actions do all the work.
class ResizeRowsColsCommand : public TableUndoCommand
{
public:
    ResizeRowsColsCommand(TableModel *model, std::function<void()> undoAction,
                          std::function<void()> redoAction, const QString &text,
                          const ResizeRowsColsState &state, bool valid,
                          QUndoCommand *parent = nullptr);

    bool changesData() const override { return false; }
    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    std::function<void()> undoAction;
    std::function<void()> redoAction;
    ResizeRowsColsState afterState;
    bool skipFirstRedo = true;
};
