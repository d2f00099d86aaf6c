/*
 * Turns file and folder notifications into a reload, a prompt or a closed table for the open file
 * concerned. Both notification handlers lead to a delayed check, which runs once a burst has
 * settled and compares the file on disk with the time and size last recorded for it. That check
 * waits while a save, a recovery or another load is under way, then picks the outcome from the
 * refresh setting, the editing mode and whether there is unsaved work. A reload spans two steps:
 * sort, filters and scroll position are captured before loading starts and put back when the view
 * signals that it has finished.
 */
#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "recovery/recoverymanager.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <array>

namespace {

// The re-registrations after a change: at once, then after each further delay.
constexpr std::array<int, 4> rewatchDelaysMs { 0, 50, 250, 1000 };

QString filePathOf(const TableView *view)
{
    // No view or no model gives an empty path, which the folder handler skips as a table without a
    // file.
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->filePath() : QString();
}

// Absolute, so that it can be compared directly with the cleaned folder path in
// onWatchedDirectoryChanged.
QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

// A missing file and one never recorded both count as changed. The comparison is for inequality,
// so a file replaced by an older copy is noticed too.
bool MainWindow::hasFileChangedSinceRecorded(const QString &path) const
{
    const QFileInfo info(path);
    const auto found = recordedFileStates.constFind(path);
    if (!info.exists() || found == recordedFileStates.cend())
        return true;
    return info.lastModified().toUTC() != found->first || info.size() != found->second;
}

// Creates an empty entry when the path has none; applyReloadState looks the path up with find
// instead, so that it adds nothing.
MainWindow::ReloadState &MainWindow::reloadStateFor(const QString &path)
{
    return reloadStates[path];
}

void MainWindow::onFileChanged(const QString &path)
{
    // Comes before the setting is looked at: QFileSystemWatcher stops watching a file that is
    // removed or renamed, as happens when a program saves by replacing it.
    rewatchFileWithRetries(path, 0);
    if (settings.refreshBehavior(REFRESH_BEHAVIOR_SETTING) != IGNORE && findTableViewByFilePath(path))
        scheduleExternalChangeCheck(path);
}

// Each attempt schedules the next, so the delays add up: attempts run at about 0, 50, 300 and 1300
// ms, and attempt 3 is the last because next is then 4. The table is looked up every time, so
// closing it ends the chain.
void MainWindow::rewatchFileWithRetries(const QString &path, int attempt)
{
    if (!fileWatcher || path.isEmpty() || !findTableViewByFilePath(path))
        return;
    watchFile(path);
    const int next = attempt + 1;
    if (next < int(rewatchDelaysMs.size())) {
        QTimer::singleShot(rewatchDelaysMs.at(next), this,
                           [this, path, next] { rewatchFileWithRetries(path, next); });
    }
}

// The notification names only the folder, so every open table whose file lies directly in it is
// checked.
void MainWindow::onWatchedDirectoryChanged(const QString &path)
{
    if (!fileWatcher || path.isEmpty())
        return;
    const QString folder = QDir(path).absolutePath();
    if (folder.isEmpty())
        return;
    // A folder that was deleted and created again has dropped out of the watcher and must be added
    // anew.
    if (QFileInfo(folder).isDir() && !fileWatcher->directories().contains(folder))
        fileWatcher->addPath(folder);
    if (settings.refreshBehavior(REFRESH_BEHAVIOR_SETTING) == IGNORE)
        return;
    for (TableView *view : getAllTableViews()) {
        const QString file = filePathOf(view);
        if (file.isEmpty() || folderOf(file) != folder)
            continue;
        const bool missing = !QFileInfo::exists(file);
        // A missing file already reported stays quiet until it is back or closed.
        if (missing && vanishedReported.contains(file))
            continue;
        if (missing || hasFileChangedSinceRecorded(file)) {
            rewatchFileWithRetries(file, 0);
            scheduleExternalChangeCheck(file);
        }
    }
}

// Text typed into an open cell editor is not on the undo stack yet; a reload or close would
// drop it unseen.
bool MainWindow::hasUnsavedWork(const TableView *view)
{
    return !view->isUndoStackClean() || view->isEditing();
}

// Each call outdates the checks already waiting for this path. Three quick notifications from
// generation 0 start timers for 1, 2 and 3; the first two find 3 stored and return, so only the
// last acts.
void MainWindow::scheduleExternalChangeCheck(const QString &path)
{
    if (path.isEmpty())
        return;
    const int generation = changeGenerations.value(path, 0) + 1;
    changeGenerations.insert(path, generation);
    QTimer::singleShot(externalChangeDelayMs, this,
                       [this, path, generation] { handleExternalChange(path, generation); });
}

void MainWindow::handleExternalChange(const QString &path, int generation)
{
    if (generation != changeGenerations.value(path, 0))
        return;
    // When several panes show the file, the table in the active pane is preferred.
    TableView *view = activePane ? activePane->tableViewForFilePath(path) : nullptr;
    if (!view)
        view = findTableViewByFilePath(path);
    if (!view)
        return;
    const bool streamEdit = view->fileHandlingMode == STREAM_EDIT;
    const int behavior = settings.refreshBehavior(REFRESH_BEHAVIOR_SETTING);
    if (!streamEdit && behavior == IGNORE)
        return;
    const QDateTime until = externalChecksQuietUntil.value(path);
    const bool quiet = until.isValid() && externalChangeNow() < until;
    if (RecoveryManager::isRecoveryOperationRunning() || saveInProgress || hasPendingReload(path)
        || view->isBusy() || quiet) {
        // Tries again with the same generation, so a newer notification still replaces this
        // waiting check.
        QTimer::singleShot(externalChangeDelayMs, this,
                           [this, path, generation] { handleExternalChange(path, generation); });
        return;
    }
    // Tested first because hasFileChangedSinceRecorded also returns true for a missing file, which
    // must not reach the reload.
    if (!QFileInfo::exists(path)) {
        handleVanishedFile(view, path);
        return;
    }
    if (!hasFileChangedSinceRecorded(path))
        return;
    const bool unsaved = hasUnsavedWork(view);
    if (streamEdit) {
        // A Stream Edit table asks only when it has unsaved work. Other tables ask under ASK or
        // with unsaved work, and otherwise reload without a prompt.
        if (unsaved && !confirmStreamEditReload(view, path))
            return;
    } else if ((behavior == ASK || unsaved) && !askToReload(path)) {
        // Declining makes the present disk state the known one, so the same change is not asked
        // about again but a later one is.
        recordFileState(path);
        return;
    }
    reloadChangedFile(view, path);
}

bool MainWindow::askToReload(const QString &path)
{
    const bool ask = settings.refreshBehavior(REFRESH_BEHAVIOR_SETTING) == ASK;
    MsgBox box(this);
    QString text;
    if (ask) {
        text = tr("This file has been changed externally.\n\n")
            + tr("Would you like to reload it?");
    } else {
        text = tr("This file has been changed externally, ") + tr("but you have unsaved changes.\n\n")
            + tr("Would you like to reload the file or ignore the external changes?");
    }
    box.setStyledText(text);
    box.setStyledInformativeText(path);
    QPushButton *reload = box.addStyledButton(tr("&Reload"), QMessageBox::AcceptRole);
    box.addStyledButton(ask ? tr("Do&n't Reload") : tr("&Ignore"), QMessageBox::RejectRole);
    box.setDefaultButton(reload);
    box.styleButtons();
    box.exec();
    // Dismissing the box in any other way counts as declining.
    return box.clickedButton() == reload;
}

void MainWindow::handleVanishedFile(TableView *view, const QString &path)
{
    // Only a table without unsaved edits may go: a sync tool's temporary rename or a
    // delete-and-recreate save must not take the user's work with it.
    if (!hasUnsavedWork(view)) {
        forgetExternalChangeState(path);
        closeFile(view, true);
        return;
    }
    forgetExternalChangeState(path);
    // Read by onWatchedDirectoryChanged, which would otherwise bring this box up again at each
    // change in the folder.
    vanishedReported.insert(path);
    if (view == active)
        removeContext(FILE_ON_DISK_CONTEXT);
    MsgBox box(this);
    box.setStyledText(tr("This file has been deleted or moved by another program.\n\n")
                      + tr("Your changes are still open. Would you like to save them to "
                           "another file?"));
    box.setStyledInformativeText(path);
    QPushButton *saveAs = box.addStyledButton(tr("Save &As..."), QMessageBox::AcceptRole);
    box.addStyledButton(tr("&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(saveAs);
    box.styleButtons();
    box.exec();
    if (box.clickedButton() == saveAs)
        saveFileAs(view, false);
}

// Returns true to reload and discard the edits, false once the table has moved to another file.
// Dismissing the box, cancelling the save or saving under the same path asks again.
bool MainWindow::confirmStreamEditReload(TableView *view, const QString &path)
{
    for (;;) {
        MsgBox box(this);
        box.setStyledText(tr("This Stream Edit file has been changed externally, ")
                          + tr("but you have unsaved changes.\n\n")
                          + tr("Would you like to save your changes to another file, or "
                               "reload the file and discard them?"));
        box.setStyledInformativeText(path);
        QPushButton *saveAs = box.addStyledButton(tr("Save &As..."), QMessageBox::AcceptRole);
        QPushButton *reload = box.addStyledButton(tr("&Reload"), QMessageBox::DestructiveRole);
        box.setDefaultButton(saveAs);
        box.styleButtons();
        box.exec();
        if (box.clickedButton() == reload)
            return true;
        if (box.clickedButton() != saveAs)
            continue;
        // The table then shows the other file, which is not the one that changed.
        if (saveFileAs(view, false) && filePathOf(view) != path)
            return false;
    }
}

void MainWindow::reloadChangedFile(TableView *view, const QString &path)
{
    closeColumnToolsFor(view);
    const bool streamEdit = view->fileHandlingMode == STREAM_EDIT;
    ReloadState &state = reloadStateFor(path);
    // Must be read before loading, while the undo stack still tells about the old content. The two
    // flags are never both set.
    state.discardedChanges = !streamEdit && !view->isUndoStackClean();
    state.streamEdit = streamEdit;
    if (settings.boolValue(RETAIN_SORT_AND_FILTERS_UPON_FILE_REFRESH_SETTING)) {
        if (const TableModel *model = view->tableModel()) {
            state.columnSort = model->colSortIndicator;
            state.rowSort = model->rowSortIndicator;
            state.filters = model->getFilters();
        }
    }
    const int vertical = view->verticalScrollBar()->value();
    const int horizontal = view->horizontalScrollBar()->value();
    if (streamEdit) {
        PaneView *pane = paneOfTable(view);
        if (!pane)
            pane = activePane;
        if (pane)
            pane->showTransientMessage(tr("Stream Edit file changed externally. Reloading..."));
        view->onSyncedWithFile();
    }
    // Recorded before the load, so that further notifications of the same write compare as
    // unchanged.
    recordFileState(path);
    deferExternalChangeChecks(path);
    QPointer<TableView> guarded(view);
    // Kept on the heap so that the lambda can disconnect itself and run for one load only. The
    // connection is made before loadFile, so a load that finishes within that call is caught as
    // well.
    auto *connection = new QMetaObject::Connection;
    *connection = connect(view, &TableView::loadFinishedSignal, this,
                          [this, guarded, path, vertical, horizontal, connection] {
                              disconnect(*connection);
                              delete connection;
                              if (!guarded)
                                  return;
                              applyReloadState(guarded, path);
                              guarded->verticalScrollBar()->setValue(vertical);
                              guarded->horizontalScrollBar()->setValue(horizontal);
                          });
    view->loadFile(path, true);
    // A scroll bar clamps to its current range, so this may fall short while rows are still
    // arriving; the lambda sets the position again after sort and filters are applied.
    view->verticalScrollBar()->setValue(vertical);
    view->horizontalScrollBar()->setValue(horizontal);
}

void MainWindow::applyReloadState(TableView *view, const QString &path)
{
    const auto found = reloadStates.find(path);
    if (found == reloadStates.end())
        return;
    // Copied because the entry is erased before use, so each captured state is applied once.
    const ReloadState state = found.value();
    reloadStates.erase(found);
    if (view->fileHandlingMode != PREVIEW) {
        // A negative index means no sort was captured. Preview tables skip sorting but still get
        // their filters back.
        if (state.columnSort.index >= 0)
            view->applySortData(state.columnSort);
        if (state.rowSort.index >= 0)
            view->applySortData(state.rowSort);
    }
    if (!state.filters.empty())
        view->includeFilters(state.filters);
    if (state.discardedChanges) {
        // The remaining undo steps belong to the content that the reload replaced.
        view->clearUndoStack();
        view->onSyncedWithFile();
    } else if (state.streamEdit) {
        view->onSyncedWithFile();
    }
    recordFileState(path);
}

