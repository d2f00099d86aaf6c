#pragma once

class QString;

// What the model tells the crash-recovery side about its table: loads, saves and path changes.
// The recovery library sits above the model, so the model knows it only through this interface.
class TableRecoveryHooks
{
public:
    virtual ~TableRecoveryHooks() = default;

    // A new document is about to be loaded into the model: the previous document's snapshot
    // state is finished with.
    virtual void beginNewLoad() = 0;
    // False stops the save. An empty target path means the model's current file.
    virtual bool beforeSave(const QString &targetPath) = 0;
    virtual void afterSave(bool saved, bool visibleOnly) = 0;
    virtual void filepathChanged() = 0;
};
