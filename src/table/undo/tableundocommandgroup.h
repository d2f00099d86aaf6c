#pragma once

#include "table/undo/tableundocommand.h"

#include <vector>

// Commands that undo and redo as one step. Its children ran while the group was open, so its
// first redo does nothing; later runs visit the children and, when one is cancelled, take the
// run back over the children visited so far.
class TableUndoCommandGroup : public TableUndoCommand
{
public:
    TableUndoCommandGroup(TableModel *model, const QString &text);
    ~TableUndoCommandGroup() override;

    void undo() override;
    void redo() override;
    QString stateId() const override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    // Takes ownership of a command that has already run.
    void addCommand(TableUndoCommand *command);
    void clear();
    const std::vector<TableUndoCommand *> &commands() const { return children; }

    std::vector<TableUndoCommand *> children;
    bool skipFirstRedo = true;

private:
    void runChildren(bool forward);
};
