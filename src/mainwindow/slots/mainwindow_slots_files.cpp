/*
 * Carries out the window's file and folder commands: new, open, close, save, reload, rename, move,
 * delete and exit. An empty path generally stands for the active table, and a given path names the
 * file to act on. Commands that need an answer store their target in a member or capture it in a
 * lambda, open a prompt and return before the answer comes. Loops that close or save several
 * tables hold them by QPointer, since a step may destroy tables still ahead, and the FILE_ON_DISK
 * context is brought in line with the resulting table afterwards.
 */
#include "mainwindow/mainwindow.h"

#include "core/filedialoghelper.h"
#include "core/pathcompare.h"
#include "core/uniquefilepath.h"
#include "core/utilities_folders.h"
#include "io/importwindow.h"
#include "launcher/launcher.h"
#include "panes/panecontainer.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "platform/platformpaths.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QPushButton>

#include <memory>

namespace {

// A message of the file slots: one OK button, nothing asked again after it.
void showMessageBox(QWidget *parent, const QString &text)
{
    MsgBox box(parent);
    box.setStyledText(text);
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    // Blocks until the message is closed, so callers can simply return after it.
    box.exec();
}

QString filePathOf(const TableView *view)
{
    // A null view and a view without a model both give an empty path, the same answer as an empty
    // path from the model.
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->filePath() : QString();
}

// The answer to a New File or New Folder prompt, read against the folder the prompt was for.
QString resolveAgainstFolder(const QString &folder, const QString &answer)
{
    const QString trimmed = answer.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // An absolute answer replaces the folder, and ".." is folded away. For the folder "/data",
    // "a.csv" becomes "/data/a.csv", "../b.csv" becomes "/b.csv" and "/tmp/c.csv" stays as typed.
    return QDir::cleanPath(QDir(folder).filePath(trimmed));
}

} // namespace

bool MainWindow::commandNewFile()
{
    // A text editor that handles "new" itself comes first once editors carry command sets;
    // until then every New File makes a table.
    PaneView *pane = paneForWidget(QApplication::focusWidget());
    // The pane is sought in order: the one with the focus, the one under the mouse, the active
    // one, and finally a newly created one.
    if (!pane)
        pane = paneForWidget(QApplication::widgetAt(QCursor::pos()));
    if (pane)
        setActivePane(pane);
    else if (!activePane)
        setActivePane(createPane());
    if (!activePane)
        return false;
    TableView *view = activePane->currentTableView();
    // The pane's untouched placeholder becomes the new file instead of a second table.
    if (isUnmodifiedNewTable(view))
        promoteNewTable(view);
    else
        view = addNewFile();
    if (!view)
        return false;
    setActiveTable(view, false);
    view->setFileHandlingMode(EDIT, true);
    addContext(TABLE_ACTIVE_CONTEXT);
    // The new table has no file yet. The context could still be set from the table that was active
    // before, so it is taken away explicitly.
    removeContext(FILE_ON_DISK_CONTEXT);
    return true;
}

bool MainWindow::commandNewFileInFolder(const QString &folder)
{
    return presentNewInFolderPrompt(folder, true);
}

bool MainWindow::commandNewFolder(const QString &folder)
{
    return presentNewInFolderPrompt(folder, false);
}

bool MainWindow::presentNewInFolderPrompt(const QString &folder, bool file)
{
    const QString trimmed = folder.trimmed();
    const QString clean = trimmed.isEmpty() ? QString() : QDir::cleanPath(trimmed);
    if (clean.isEmpty() || !QFileInfo(clean).isDir()) {
        showMessageBox(this, tr("The folder doesn't exist."));
        return false;
    }
    const QString proposed = file ? uniqueFilePath(clean, tr("New File"), QStringLiteral(".csv"))
                                  : uniqueFilePath(clean, tr("New Folder"), QString());
    auto *launcher = newPromptLauncher(file ? tr("New File:") : tr("New Folder:"));
    launcher->setEditorText(proposed);
    const QFileInfo info(proposed);
    const QString name = info.fileName();
    // Selects the name alone, so typing replaces it and keeps the folder and the extension. In
    // "/d/New File.csv" the name takes 12 of 15 characters, so the selection starts at 3 and
    // covers the 8 characters of "New File". A folder has no extension to spare and is selected
    // whole.
    launcher->setEditorSelection(int(proposed.size() - name.size()),
                                 int(file ? info.completeBaseName().size() : name.size()));
    launcher->reapplyHeight();
    // The folder and the kind are captured by value, because the answer arrives after this method
    // has returned.
    connect(launcher, &Launcher::launcherResponseSignal, this,
            [this, clean, file](const QString &answer) { createInFolder(clean, answer, file); });
    presentLauncher(launcher);
    // True means that the prompt is shown, not that anything was created.
    return true;
}

void MainWindow::createInFolder(const QString &folder, const QString &answer, bool file)
{
    if (activePane)
        activePane->clearPrevOptionList();
    const QString path = resolveAgainstFolder(folder, answer);
    // A blank answer is dropped without a message.
    if (path.isEmpty())
        return;
    const QFileInfo target(path);
    // After cleaning, a path without a last part is a root such as "/", which leaves no folder
    // name to create.
    if (!file && target.fileName().isEmpty())
        return;
    // The answer may point to a folder other than the one checked before the prompt. Missing
    // parents aren't created: mkdir below makes a single level.
    if (!target.absoluteDir().exists()) {
        showMessageBox(this, tr("The destination folder doesn't exist."));
        return;
    }
    // exists() follows links and reports false for one whose target is gone, so links are tested
    // on their own.
    if (target.exists() || target.isSymLink()) {
        showMessageBox(this, tr("A file or folder already exists there."));
        return;
    }
    if (file) {
        QFile created(path);
        // NewOnly makes the open fail if a file has appeared since the test above, so existing
        // contents can't be truncated.
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            showMessageBox(this, tr("File failed to create."));
            return;
        }
        created.close();
        // For a file this is the folder that holds it, so the next open dialog can start there.
        config.defaultOpenFolderPath = target.absolutePath();
        openFile(path);
    } else if (!target.absoluteDir().mkdir(target.fileName())) {
        showMessageBox(this, tr("Folder failed to create."));
        return;
    }
    // Reached after a successful creation of either kind, since the failures above have returned.
    if (sideBar)
        sideBar->applyNameFilters();
}

bool MainWindow::isFileOpenOrImported(const QString &path) const
{
    // An opened file may end up as a table or as a tab of the import window, so both places are
    // searched.
    if (findTableViewByFilePath(path))
        return true;
    if (!importWindow)
        return false;
    const QString wanted = normalizePathForCompare(path);
    for (int i = 0; i < importWindow->tabCount(); ++i) {
        const NonTableFile source = importWindow->tabSource(i);
        // Only tabs with source kind 0 have their source compared as a path. Both sides are
        // normalized and compared with the platform's case rule.
        if (source.sourceKind == 0
            && normalizePathForCompare(source.source)
                    .compare(wanted, PlatformPaths::pathCaseSensitivity())
                == 0)
            return true;
    }
    return false;
}

bool MainWindow::commandOpenFile(const QString &path)
{
    if (!path.isEmpty()) {
        // The open flow's writability probe would create a missing file.
        if (!QFileInfo(path).isFile())
            return false;
        openFile(path);
        // Success is judged by where the file is now, so a file that was open already counts as
        // opened.
        return isFileOpenOrImported(path);
    }
    // The remembered folder may have been removed since; home takes its place before the dialog is
    // built.
    if (!QFileInfo(config.defaultOpenFolderPath).isDir())
        config.defaultOpenFolderPath = QDir::homePath();
    const QStringList chosen = FileDialogHelper::getOpenFilesForExtensions(
        this, tr("Select one or more files to open."), defaultOpenDirectory(), fileExtensions,
        tr("Table Files (%1)"), QFileDialog::ExistingFiles, true);
    if (chosen.isEmpty())
        return false;
    // Remembered before the files are opened, so the folder is kept even if opening them fails.
    config.defaultOpenFolderPath = QFileInfo(chosen.constFirst()).absolutePath();
    return openFiles(chosen);
}

bool MainWindow::commandOpenFolder()
{
    if (!QFileInfo(config.defaultOpenFolderPath).isDir())
        config.defaultOpenFolderPath = QDir::homePath();
    const QString folder = FileDialogHelper::getExistingDirectory(
        this, tr("Open Folder"), defaultOpenDirectory(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Empty when the dialog was cancelled.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    return openFolder(folder);
}

bool MainWindow::commandOpenRecentFile()
{
    onOpenRecentFilePrompt();
    return true;
}

bool MainWindow::commandCloseFile(const QString &path)
{
    TableView *view = commandTarget(path);
    if (!view)
        return false;
    // Only an untouched placeholder may take its emptied pane with it.
    const bool keepPane = view->hasFilePath() || !isUnmodifiedNewTable(view);
    const bool closed = closeFile(view, keepPane);
    // Read again from the active pane, because the closed view may no longer exist. This also runs
    // after a refused close, where the context is simply confirmed.
    const TableView *current = activePane ? activePane->currentTableView() : nullptr;
    if (current && current->hasFilePath())
        addContext(FILE_ON_DISK_CONTEXT);
    else
        removeContext(FILE_ON_DISK_CONTEXT);
    return closed;
}

bool MainWindow::commandCloseAllFiles()
{
    const QPointer<PaneView> activeBefore = activePane;
    const std::vector<TableView *> all = getAllTableViews();
    const std::vector<QPointer<TableView>> guarded(all.begin(), all.end());
    // The first refusal ends the whole command. Tables closed before it stay closed, and the
    // active pane and the context are left as they then are.
    for (const QPointer<TableView> &view : guarded) {
        if (view && !closeFile(view, false))
            return false;
    }
    const QList<PaneView *> remaining = paneContainer ? paneContainer->panes() : paneViews();
    // The pane remembered at the start is used when no pane is listed, and then only if closing
    // the tables didn't destroy it.
    if (!remaining.isEmpty())
        setActivePane(remaining.constFirst());
    else if (activeBefore)
        setActivePane(activeBefore);
    removeContext(FILE_ON_DISK_CONTEXT);
    return true;
}

bool MainWindow::commandCloseAllFilesExceptCurrent(const QString &path)
{
    TableView *kept = commandTarget(path);
    if (!kept)
        return false;
    // Unlike commandCloseAllFiles, a refused close doesn't stop the loop; it just makes the result
    // false.
    bool allClosed = true;
    const std::vector<TableView *> all = getAllTableViews();
    const std::vector<QPointer<TableView>> guarded(all.begin(), all.end());
    for (const QPointer<TableView> &view : guarded) {
        if (view && view != kept && !closeFile(view, false))
            allClosed = false;
    }
    // Closing the others can have moved the active table, so the kept one is made active again
    // before the context is set from it.
    setActiveTable(kept, false);
    if (kept->hasFilePath())
        addContext(FILE_ON_DISK_CONTEXT);
    else
        removeContext(FILE_ON_DISK_CONTEXT);
    return allClosed;
}

bool MainWindow::commandSaveFile(const QString &path)
{
    return runTableCommand(path, SlotEdit::Stop, [this](TableView *view) {
        const bool saved = saveFile(view);
        // A failed or cancelled save leaves the context as it was.
        if (saved)
            addContext(FILE_ON_DISK_CONTEXT);
        return saved;
    });
}

bool MainWindow::commandSaveFileAs(const QString &path)
{
    return runTableCommand(path, SlotEdit::Stop, [this](TableView *view) {
        const bool saved = saveFileAs(view, false);
        if (saved)
            addContext(FILE_ON_DISK_CONTEXT);
        return saved;
    });
}

bool MainWindow::commandSaveVisibleDataAs(const QString &path)
{
    return runTableCommand(path, SlotEdit::Stop, [this](TableView *view) {
        // The true is the difference from commandSaveFileAs, which passes false.
        const bool saved = saveFileAs(view, true);
        if (saved)
            addContext(FILE_ON_DISK_CONTEXT);
        return saved;
    });
}

bool MainWindow::commandSaveAllFiles()
{
    // An edit still open in the active table is ended before the first file is written.
    if (active)
        active->stopEditing(true);
    bool allSaved = true;
    const std::vector<TableView *> all = getAllTableViews();
    const std::vector<QPointer<TableView>> guarded(all.begin(), all.end());
    // One failed save doesn't keep the remaining tables from being saved.
    for (const QPointer<TableView> &view : guarded) {
        if (view && !saveFile(view))
            allSaved = false;
    }
    if (active && active->hasFilePath())
        addContext(FILE_ON_DISK_CONTEXT);
    return allSaved;
}

void MainWindow::reloadTableFromFile(TableView *view, const QString &path)
{
    if (!view)
        return;
    // The model announces a failure or a cancel before the end that every load announces.
    struct Outcome
    {
        bool failed = false;
        QMetaObject::Connection failedConnection;
        QMetaObject::Connection canceledConnection;
        QMetaObject::Connection finishedConnection;
    };
    // Shared by the three handlers, which outlive this call when the load ends later.
    const auto outcome = std::make_shared<Outcome>();
    const QPointer<TableView> guarded(view);
    const auto markFailed = [outcome] { outcome->failed = true; };
    // Connected before loadFile is called, so that a load ending inside that call is noticed as
    // well.
    outcome->failedConnection = connect(view, &TableView::loadFailedSignal, view, markFailed);
    outcome->canceledConnection = connect(view, &TableView::loadCanceledSignal, view, markFailed);
    outcome->finishedConnection
        = connect(view, &TableView::loadFinishedSignal, view, [outcome, guarded] {
              // The handlers serve a single load. Left connected, they would clear the filters and
              // the undo stack at the end of a later, unrelated load of this view.
              disconnect(outcome->failedConnection);
              disconnect(outcome->canceledConnection);
              disconnect(outcome->finishedConnection);
              // After a failure or a cancel, the filters and the undo stack are kept and the table
              // isn't reported as synced with the file.
              if (!guarded || outcome->failed)
                  return;
              guarded->clearFilters();
              guarded->clearUndoStack();
              guarded->onSyncedWithFile();
          });
    // The flag is true for files larger than backgroundLoadThreshold; a file of exactly that size
    // gets false.
    view->loadFile(path, Utilities::filePathInfo(path).size > backgroundLoadThreshold);
}

bool MainWindow::commandReloadFile(const QString &path)
{
    return runTableCommand(path, SlotEdit::Leave, [this](TableView *view) {
        // The path is tested first, so a table without a file isn't asked about its unsaved
        // changes.
        if (!view->hasFilePath() || !view->confirmUnsavedChanges())
            return false;
        reloadTableFromFile(view, filePathOf(view));
        // True once the reload has been started; its success shows later, in the finished handler.
        return true;
    });
}

bool MainWindow::commandReloadFileWithDifferentParameters(const QString &path)
{
    // Opens the file properties page; nothing is reloaded at this point.
    return commandShowFileProperties(path);
}

bool MainWindow::commandSetParametersForFileSave(const QString &path)
{
    return commandShowFileProperties(path);
}

bool MainWindow::commandShowFileProperties(const QString &path)
{
    // The view isn't used: runTableCommand is given the path, and the page is then shown for the
    // window as a whole.
    return runTableCommand(path, SlotEdit::Leave, [this](TableView *) {
        showFilterManager(true, UtilitiesPanelWidget::FilePropertiesPage, true);
        return true;
    });
}

bool MainWindow::commandRenameFile(const QString &path)
{
    if (path.isEmpty() && !active)
        return false;
    // Stored before the prompt opens, since the prompt method takes no argument. A given path
    // needs no open table.
    renameTarget = path.isEmpty() ? filePathOf(active) : path;
    onRenameFilePrompt();
    return true;
}

bool MainWindow::commandDuplicateFile(const QString &path)
{
    if (path.isEmpty() && !active)
        return false;
    duplicateTarget = path.isEmpty() ? filePathOf(active) : path;
    onDuplicateFilePrompt();
    return true;
}

bool MainWindow::commandRenameFolder(const QString &folder)
{
    if (folder.isEmpty() && !active)
        return false;
    // Without a folder, the one belonging to the active table is meant.
    renameFolderTarget = folder.isEmpty() ? active->fileDirectory() : folder;
    onRenameFolderPrompt();
    return true;
}

bool MainWindow::commandMoveFile(const QString &path)
{
    QString source = path;
    if (TableView *view = commandTarget(path)) {
        view->stopEditing(true);
        // For an open table the path comes from the table itself, after its edit has ended. A path
        // with no table is moved as given.
        source = filePathOf(view);
    } else if (path.isEmpty()) {
        return false;
    }
    return moveFile(source);
}

bool MainWindow::commandDeleteFile(const QString &path)
{
    TableView *view = path.isEmpty() ? active.data() : nullptr;
    if (path.isEmpty() && !view)
        return false;
    const QString target = path.isEmpty() ? filePathOf(view) : path;
    // A table that was never saved has no file to delete.
    if (target.isEmpty())
        return false;
    MsgBox box(this);
    // Rich text, so that a name holding "&" or "<" shows as written.
    box.setTextFormat(Qt::RichText);
    box.setStyledText(tr("Are you sure you want to delete file %1?").arg(target.toHtmlEscaped()));
    box.addStyledButton(tr("&Delete"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addStyledButton(tr("Do&n't Delete"), QMessageBox::RejectRole);
    // Pressing Enter by reflex keeps the file.
    box.setDefaultButton(keep);
    box.styleButtons();
    box.exec();
    // No clicked button counts as a refusal, just like the button that keeps the file.
    if (box.clickedButton() == keep || box.clickedButton() == nullptr)
        return false;
    // The table goes only once its file is gone: a failed removal keeps both, edits included.
    deferExternalChangeChecks(target);
    // A folder or a missing path fails the isFile test and gets the same message as a failed
    // removal.
    if (!QFileInfo(target).isFile() || !QFile::remove(target)) {
        showMessageBox(this, tr("The file could not be deleted:\n%1").arg(target));
        return false;
    }
    if (view)
        removeTableAfterDelete(view);
    removeRecentFile(target);
    return true;
}

bool MainWindow::commandCloseFolder(const QString &folder)
{
    // Without a side bar there is no folder to close, which counts as success.
    if (!sideBar)
        return true;
    if (!folder.isEmpty()) {
        sideBar->closeFolder(folder);
        return true;
    }
    const QStringList open = sideBar->openFolders();
    // With one folder open there is no choice to make, so it is closed directly; with none nothing
    // happens. From two on, the prompt asks which one.
    if (open.size() < 2) {
        if (!open.isEmpty())
            sideBar->closeFolder(open.constFirst());
        return true;
    }
    onCloseFolderPrompt();
    return true;
}

bool MainWindow::commandExit()
{
    // A connected receiver takes over the closing. Without one the signal would have no effect, so
    // the window closes itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&MainWindow::closeButtonClickedSignal)))
        Q_EMIT closeButtonClickedSignal();
    else
        close();
    return true;
}
