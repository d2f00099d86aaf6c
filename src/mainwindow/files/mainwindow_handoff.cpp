/*
 * Turns the window's commands into signals for the application. Commands that take a path fall
 * back on the active table's file and return false, sending nothing, when neither gives one. The
 * shared switches change the setting here first, then pass it on.
 */
#include "mainwindow/mainwindow.h"

#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFileInfo>

// What only the application can do for a window: it opens windows, shows the About window,
// talks to the desktop and keeps the settings every window shares. The window names what it
// wants and leaves the rest to whoever listens.

namespace {

// Empty for a null view, a view without a model and a table not saved to a file yet, so callers
// need only one test.
QString activeFilePath(const TableView *view)
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->filePath() : QString();
}

} // namespace

bool MainWindow::commandNewWindow(const QStringList &files)
{
    Q_EMIT addMainWindowSignal(files);
    return true;
}

bool MainWindow::commandAbout()
{
    // The listener gets a copy and cannot change this window's settings through it.
    Q_EMIT aboutWindowSignal(settings.clone());
    return true;
}

bool MainWindow::commandShowRevealFileInFileSystem(const QString &path)
{
    if (path.isEmpty() && !activeTable())
        return false;
    const QString target = path.isEmpty() ? activeFilePath(activeTable()) : path;
    if (target.isEmpty())
        return false;
    Q_EMIT showRevealFileInFileSystemSignal(QFileInfo(target).absoluteFilePath());
    return true;
}

bool MainWindow::commandOpenExternalTerminalToFilesDirectory(const QString &path)
{
    const QString target = path.isEmpty() ? activeFilePath(activeTable()) : path;
    if (target.isEmpty())
        return false;
    // Sends the file's folder: "/data/a.csv" gives "/data".
    Q_EMIT openExternalTerminalToFilesDirectorySignal(QFileInfo(target).absolutePath());
    return true;
}

bool MainWindow::commandOpenExternalTerminalToFolder(const QString &folder)
{
    // isDir() is false for a missing path and for a plain file, so both end in the message.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        MsgBox box(this);
        box.setStyledText(tr("The folder doesn't exist."));
        box.addStyledStandardButton(QMessageBox::Ok);
        box.styleButtons();
        box.exec();
        return false;
    }
    Q_EMIT openExternalTerminalToFilesDirectorySignal(QDir(folder).absolutePath());
    return true;
}

// The window's own tables get the new value before the signal carries it outside.
bool MainWindow::toggleSharedSetting(SettingType id)
{
    settings.toggleBoolValue(id);
    propagateSettings(false, false);
    Q_EMIT settingUpdatedSignal(*settings.settingsById.at(id));
    return true;
}

bool MainWindow::commandToggleAutoSaveRecoverySnapshot()
{
    return toggleSharedSetting(AUTO_SAVE_RECOVERY_SNAPSHOT_SETTING);
}

bool MainWindow::commandTogglePreserveEditorStateBetweenSessions()
{
    return toggleSharedSetting(PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING);
}
