#pragma once

#include "core/fileparams.h"
#include "core/settingenums.h"

#include <QString>
#include <QStringList>

class QWidget;
class RecoveryViewInterface;
class Theme;
struct ExtensionData;

// What restoring and the recovery window need of the main window. The window library sits above
// the recovery library, so the window implements this and recovery code finds it on a view's
// ancestors or is handed it.
class RecoveryWindowHostInterface
{
public:
    virtual ~RecoveryWindowHostInterface() = default;

    // A new untitled table in the active pane; null when none could be made.
    virtual RecoveryViewInterface *recoveryAddNewFile() = 0;
    // The file opened with these parameters; null when nothing was opened.
    virtual RecoveryViewInterface *recoveryOpenFileWithParameters(const QString &path,
                                                                  FileHandlingModeType mode,
                                                                  const ExtensionData &data)
        = 0;
    virtual RecoveryViewInterface *recoveryFindTableViewByFilePath(const QString &path) const = 0;
    virtual void recoverySetActiveTable(RecoveryViewInterface *view) = 0;
    // Whether the table closed.
    virtual bool recoveryCloseFile(RecoveryViewInterface *view) = 0;

    virtual FileHandlingModeType recoveryFileHandlingMode() const = 0;
    virtual DateOrderingType recoveryDateOrdering() const = 0;
    virtual const Theme &recoveryTheme() const = 0;
    virtual QStringList recoveryRecentFiles() const = 0;
    virtual QWidget *recoveryDialogParent() const = 0;

    // The host among the widget's ancestors (the widget itself included); null without one.
    static RecoveryWindowHostInterface *of(QWidget *widget);
};
