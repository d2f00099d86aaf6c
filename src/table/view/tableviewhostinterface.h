#pragma once

// What a table view asks of the window that holds it about macro recording. The view looks for
// it on its nearest ancestor that implements it; with none, both answers are false.
class TableViewHostInterface
{
public:
    virtual ~TableViewHostInterface() = default;

    // The action that triggered the current command slot is already recorded in the macro.
    virtual bool senderCommandRecorded() const = 0;
    // Records the triggering command into the macro once; false when no command triggered.
    virtual bool recordTriggeredCommand() = 0;
};
