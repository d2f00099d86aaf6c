#pragma once

#include "core/fileparams.h"

#include <QString>

class QWidget;
class RecoveryManager;
class TableModel;
struct ExtensionData;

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

    // What a restore does to the view that shows the restored table.
    virtual TableModel *recoveryModel() const = 0;
    virtual RecoveryManager *recoveryViewManager() const = 0;
    virtual void setFileHandlingMode(FileHandlingModeType mode) = 0;
    virtual void setExtensionData(const ExtensionData &data) = 0;
    virtual void setWriteBom(bool writeBom) = 0;
    virtual void setSaveWithTrailingDelimiters(bool value) = 0;
    virtual void setUnsaved() = 0;
    virtual void setSynced() = 0;
    virtual void scrollToTopLeft() = 0;
};
