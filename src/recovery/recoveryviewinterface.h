#pragma once

#include <QString>

class QWidget;

// What the snapshot policy reads of the table view that owns its manager. The view library sits
// above the recovery library, so the view implements this and the manager never includes it.
class RecoveryViewInterface
{
public:
    virtual ~RecoveryViewInterface() = default;

    // The undo stack's index and command count.
    virtual int recoveryUndoIndex() const = 0;
    virtual int recoveryUndoCount() const = 0;
    // The signatures of the commands below the index plus those of the open groups.
    virtual QString undoStackSignature() const = 0;
    // True when the table has no unsaved changes.
    virtual bool isUndoStackClean() const = 0;
    virtual bool isRecoveryUndoGroupOpen() const = 0;
    // A cell editor is open or a multi-cell edit session runs.
    virtual bool isRecoveryCellEditActive() const = 0;
    virtual bool isRecoveryPreviewMode() const = 0;
    // The widget over which recovery boxes and task dialogs appear.
    virtual QWidget *recoveryDialogParent() const = 0;
};
