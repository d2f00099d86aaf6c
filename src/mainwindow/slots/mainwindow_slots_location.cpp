#include "mainwindow/mainwindow.h"

#include "core/utilities_desktop.h"
#include "core/utilities_folders.h"
#include "fileops/splitfilewindow.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFileInfo>

// The slots that hand a table's file or folder to the outside world, open the program's own
// folders and open the import, export, print, split and merge windows.

namespace {

// The path argument, else the active table's file; empty for an untitled table or none.
QString takePath(const QString &path, const TableView *active)
{
    if (!path.isEmpty())
        return path;
    const TableModel *model = active ? active->tableModel() : nullptr;
    return model ? model->filePath() : QString();
}

// A path that names nothing would replace what the user copied last with an empty text.
bool copyPathText(const QString &path, void (*copy)(const QString &))
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    copy(path);
    return true;
}

void showLocationMessage(QWidget *parent, const QString &text)
{
    MsgBox box(parent);
    box.setStyledText(text);
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
}

} // namespace

bool MainWindow::commandCopyFileNameToClipboard(const QString &path)
{
    return copyPathText(takePath(path, activeTable()), &Utilities::copyFileNameToClipboard);
}

bool MainWindow::commandCopyFilePathToClipboard(const QString &path)
{
    return copyPathText(takePath(path, activeTable()), &Utilities::copyFilePathToClipboard);
}

bool MainWindow::commandCopyFolderPathToClipboard(const QString &path)
{
    return copyPathText(takePath(path, activeTable()), &Utilities::copyFolderPathToClipboard);
}

bool MainWindow::commandOpenFileInTextEditor(const QString &path)
{
    const QString target = takePath(path, activeTable());
    if (target.isEmpty())
        return false;
    openFileInExternalTextEditor(target, settings.stringValue(EXTERNAL_TEXT_EDITOR_SETTING));
    return true;
}

bool MainWindow::commandOpenApplicationDataFolder()
{
    const QString folder = Utilities::appDataLocation();
    if (folder.isEmpty()) {
        showLocationMessage(this, tr("The application data folder couldn't be found."));
        return false;
    }
    if (!QDir().mkpath(folder)) {
        showLocationMessage(this, tr("The application data folder couldn't be created."));
        return false;
    }
    if (!openFolderInFileSystem(folder)) {
        showLocationMessage(this, tr("The application data folder couldn't be opened."));
        return false;
    }
    return true;
}

bool MainWindow::commandOpenPreferenceFileFolder()
{
    // A local-file address the desktop escapes itself: pasting the path into "file:///" text
    // breaks on names with '#', '%' or spaces.
    openFolderInFileSystem(Utilities::appConfigLocation());
    return true;
}

bool MainWindow::commandImport()
{
    createImportWindow();
    return true;
}

bool MainWindow::commandExportToJsonXmlOrExcel()
{
    onExportWhichFilesPrompt();
    return true;
}

bool MainWindow::commandExportToPdf(const QString &filepath)
{
    TableView *view = commandTarget(filepath);
    if (!view)
        return false;
    // The large-table question and the window name the table the path named.
    if (view != activeTable())
        setActiveTable(view, false);
    confirmLargeFileOperation(true);
    return true;
}

bool MainWindow::commandPrint(const QString &filepath)
{
    TableView *view = commandTarget(filepath);
    if (!view)
        return false;
    if (view != activeTable())
        setActiveTable(view, false);
    confirmLargeFileOperation(false);
    return true;
}

bool MainWindow::commandSplitFile(const QString &filepath)
{
    TableView *view = commandTarget(filepath);
    if (!view)
        return false;
    // One split window at a time; a second request only brings it forward, for whatever table.
    if (!splitFileWindow) {
        view->stopEditing(true);
        auto *window = new SplitFileWindow(view, themedSettingsCopy(), this);
        window->setAttribute(Qt::WA_DeleteOnClose);
        splitFileWindow = window;
        connect(window, &SplitFileWindow::openFilesRequestedSignal, this,
                [this](const QStringList &paths) { openFiles(paths); });
        // Its own size first: centring on the size before the first show would place it off
        // centre once its layout has sized it.
        window->adjustSize();
        const QPoint corner = mapToGlobal(QPoint(0, 0));
        window->move(corner.x() + (width() - window->width()) / 2,
                     corner.y() + (height() - window->height()) / 2);
    }
    splitFileWindow->show();
    splitFileWindow->raise();
    splitFileWindow->activateWindow();
    return true;
}

bool MainWindow::commandMergeFiles()
{
    openMergeFilesWindow();
    return true;
}

SplitFileWindow *MainWindow::currentSplitFileWindow() const
{
    return splitFileWindow;
}
