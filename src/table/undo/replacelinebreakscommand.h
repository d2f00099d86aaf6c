#pragma once

#include "table/undo/tableundocommand.h"

// Writes new texts into single cells without growing the table: Cell ranges whose value is the
// text without line breaks and whose alternate value is the text before.
class ReplaceLineBreaksCommand : public TableUndoCommand
{
public:
    ReplaceLineBreaksCommand(TableModel *model, RangeVector ranges, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    // The cells it writes, so a recorded macro replays the replacement.
    QJsonObject toJson() const override;

private:
    void run(bool undo);
};
