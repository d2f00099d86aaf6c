/*
 * Renames files and folders on disk and then brings the window's records into line: table paths,
 * file watches, sidebar entries, recent files and the default folder. The disk rename comes first,
 * and a refusal leaves all of those untouched and shows a message. A folder rename pushes the
 * affected paths through rebasePath and reuses moveTableToPath, the same step a single file takes.
 * The recent list is kept normalised, without duplicates and newest first by the methods at the
 * end.
 */
#include "mainwindow/mainwindow.h"

#include "core/filemove.h"
#include "core/pathcompare.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "platform/platformpaths.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <algorithm>

namespace {

// Why a rename the file system refused failed, as far as the names and folders tell.
QString renameFailureReason(const QString &from, const QString &to)
{
    // The names are checked before the folders; when no check applies the result is empty and the
    // caller leaves the reason out.
    if (!QFileInfo::exists(from))
        return MainWindow::tr("%1 does not exist.").arg(QFileInfo(from).fileName());
    if (QFileInfo::exists(to))
        return MainWindow::tr("%1 already exists.").arg(QFileInfo(to).fileName());
    for (const QString &folder : { QFileInfo(from).absolutePath(), QFileInfo(to).absolutePath() }) {
        const QFileInfo info(folder);
        if (!info.isDir())
            return MainWindow::tr("The folder %1 does not exist.").arg(folder);
        if (!info.isWritable())
            return MainWindow::tr("The folder %1 is read-only.").arg(folder);
    }
    return QString();
}

} // namespace

void MainWindow::showRenameFailure(bool folder, const QString &from, const QString &to)
{
    QString message = folder ? tr("The folder could not be renamed.\n\nFolder: %1").arg(from)
                             : tr("The file could not be renamed.\n\nFile: %1").arg(from);
    const QString reason = renameFailureReason(from, to);
    if (!reason.isEmpty())
        message += tr("\nReason: %1").arg(reason);
    MsgBox::showMessage(this, QString(), message, QMessageBox::Ok);
}

QString MainWindow::rebasePath(const QString &path, const QString &oldFolder,
                               const QString &newFolder)
{
    // A path outside the folder comes back exactly as given, not normalised, so callers need not
    // test it first.
    if (!isPathInFolder(path, oldFolder))
        return path;
    // All three paths are normalised before the cut, so the length of base is the right number of
    // characters to drop. With old folder /a/old and new folder /a/new, /a/old/x/y.csv leaves
    // /x/y.csv, then x/y.csv, and gives /a/new/x/y.csv.
    const QString from = normalizePathForCompare(path);
    const QString base = normalizePathForCompare(oldFolder);
    const QString target = normalizePathForCompare(newFolder);
    QString rest = from.mid(base.size());
    while (rest.startsWith(QLatin1Char('/')) || rest.startsWith(QLatin1Char('\\')))
        rest.remove(0, 1);
    if (rest.isEmpty())
        return target;
    return QDir::cleanPath(target + QLatin1Char('/') + rest);
}

bool MainWindow::renameFile(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    if (!fileMoveOperations().rename(from, to)) {
        showRenameFailure(false, from, to);
        return false;
    }
    // The table still carries the old path at this point, so it is looked up by that one.
    TableView *view = findTableViewByFilePath(from);
    if (!view)
        return true;
    moveTableToPath(view, from, to);
    removeRecentFile(from);
    addRecentFile(to);
    if (view == active)
        updateWindowTitle();
    refreshFilePropertiesFor(view->tableModel());
    return true;
}

void MainWindow::moveTableToPath(TableView *view, const QString &from, const QString &to)
{
    // Empty for a table that had no file before, in which case there is no old watch to drop.
    if (!from.isEmpty()) {
        unwatchFile(from);
        forgetExternalChangeState(from);
    }
    // After a save the model may hold the new path already; then it is not set again.
    if (view->tableModel() && view->tableModel()->filePath() != to)
        setTableFilePath(view, to);
    watchFile(to);
    recordFileState(to);
    if (sideBar)
        sideBar->updateTableViewItem(view);
    refreshTableTab(view, false);
    if (sideBar && view == active)
        sideBar->selectTableView(view);
}

bool MainWindow::renameFolder(const QString &from, const QString &to)
{
    const QString oldFolder = from.isEmpty() ? QString() : QDir::cleanPath(from);
    const QString newFolder = to.isEmpty() ? QString() : QDir::cleanPath(to);
    if (oldFolder.isEmpty() || newFolder.isEmpty())
        return false;
    // Every path is rebased against the folder as it was, so its canonical form is taken now.
    const QString oldForm = normalizePathForCompare(oldFolder);
    if (!QDir().rename(oldFolder, newFolder)) {
        showRenameFailure(true, oldFolder, newFolder);
        return false;
    }
    const QString newForm = normalizePathForCompare(newFolder);

    // Taken before the tables are moved, because the loop below changes the path the current table
    // reports.
    TableView *current = activePane ? activePane->currentTableView() : nullptr;
    const QString currentPath = current && current->tableModel()
        ? current->tableModel()->filePath()
        : QString();
    const QString selectedPath = rebasePath(currentPath, oldForm, newForm);

    for (TableView *view : getAllTableViews()) {
        const QString path = view->tableModel() ? view->tableModel()->filePath() : QString();
        if (!path.isEmpty() && isPathInFolder(path, oldForm))
            moveTableToPath(view, path, rebasePath(path, oldForm, newForm));
    }

    if (sideBar) {
        const QStringList open = sideBar->openFolders();
        QList<std::pair<int, QString>> moved;
        for (int at = 0; at < open.size(); ++at) {
            if (isPathInFolder(open.at(at), oldForm))
                moved.append({ at, open.at(at) });
        }
        // The folders are taken out from the back and put in again from the front at their
        // recorded positions. With A, old/x, B, old/y, positions 1 and 3 are remembered; A and B
        // remain, new/x goes in at 1, and only then does 3 name the right place for new/y.
        for (auto it = moved.crbegin(); it != moved.crend(); ++it)
            sideBar->closeFolder(it->second);
        for (const auto &[at, folder] : std::as_const(moved))
            sideBar->openFolder(rebasePath(folder, oldForm, newForm), at, selectedPath);
    }

    for (QString &entry : recentFiles) {
        if (isPathInFolder(entry, oldForm))
            entry = normalizePathForCompare(rebasePath(entry, oldForm, newForm));
    }
    // A rebased entry can now equal one that was already listed, so duplicates are dropped before
    // the menu is rebuilt.
    cleanRecentFiles();
    rebuildRecentFilesMenu();
    if (isPathInFolder(config.defaultOpenFolderPath, oldForm))
        config.defaultOpenFolderPath = rebasePath(config.defaultOpenFolderPath, oldForm, newForm);

    Q_EMIT updateConfigFileSignal(getMainWindowConfig());
    refreshFilePropertiesFor(current ? current->tableModel() : nullptr);
    if (sideBar && current)
        sideBar->selectTableView(current);
    updateWindowTitle();
    return true;
}

void MainWindow::unwatchFile(const QString &path)
{
    if (!fileWatcher || path.isEmpty())
        return;
    if (fileWatcher->files().contains(path))
        fileWatcher->removePath(path);
    const auto found = watchedFileFolders.constFind(path);
    if (found == watchedFileFolders.cend())
        return;
    // Copied before the erase, which makes the iterator invalid.
    const QString folder = found.value();
    watchedFileFolders.erase(found);
    int &count = watchedFolderCounts[folder];
    // Files in one folder share its watch through a count. With two watched files the first
    // removal lowers 2 to 1 and keeps the folder; the second finds 1 and ends the folder's watch.
    if (count > 1) {
        --count;
        return;
    }
    watchedFolderCounts.remove(folder);
    if (fileWatcher->directories().contains(folder))
        fileWatcher->removePath(folder);
}

void MainWindow::addRecentFile(const QString &path)
{
    const QString entry = normalizePathForCompare(path);
    if (entry.isEmpty())
        return;
    // The new entry goes in front and the cleaning keeps the first of equal paths, so adding a to
    // the list b, a gives a, b, a and then a, b.
    recentFiles.prepend(entry);
    cleanRecentFiles();
    rebuildRecentFilesMenu();
    Q_EMIT updateConfigFileSignal(getMainWindowConfig());
}

void MainWindow::removeRecentFile(const QString &path)
{
    const QString entry = normalizePathForCompare(path);
    const Qt::CaseSensitivity cs = PlatformPaths::pathCaseSensitivity();
    recentFiles.removeIf([&entry, cs](const QString &each) {
        return normalizePathForCompare(each).compare(entry, cs) == 0;
    });
    rebuildRecentFilesMenu();
    Q_EMIT updateConfigFileSignal(getMainWindowConfig());
}

void MainWindow::cleanRecentFiles()
{
    const Qt::CaseSensitivity cs = PlatformPaths::pathCaseSensitivity();
    QStringList kept;
    QSet<QString> seen;
    for (const QString &each : std::as_const(recentFiles)) {
        const QString entry = normalizePathForCompare(each);
        if (entry.isEmpty())
            continue;
        // Where paths ignore case, the folded form is used for comparing only; the list stores the
        // normalised path without the folding.
        const QString key = cs == Qt::CaseInsensitive ? entry.toCaseFolded() : entry;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(entry);
        // Held no longer than stored, so each open of a many-file open walks a short list.
        if (kept.size() == maxRecentFilesInConfig)
            break;
    }
    recentFiles = kept;
}
