/*
 * Main window prompts for closing, finding, reopening, renaming and duplicating files and folders.
 * A prompt method builds a launcher, connects its response signal to a matching handler and
 * presents it; the handler checks the answer and does the work. Rename and duplicate read their
 * source from member targets both when the prompt opens and again when the answer arrives. Both
 * ask before overwriting and swap files through one helper that can bring the old file back. A
 * refused duplicate answer goes back into the editor as typed, whereas a rename that can be
 * retried starts again from the current path.
 */
#include "mainwindow/mainwindow.h"

#include "core/filemove.h"
#include "core/pathcompare.h"
#include "core/utilities_folders.h"
#include "launcher/launcher.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "platform/platformpaths.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QUuid>

#include <functional>

namespace {

void showPromptMessage(QWidget *parent, const QString &text)
{
    MsgBox box(parent);
    box.setStyledText(text);
    box.addStyledStandardButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
}

enum class OverwriteAnswer { Overwrite, DontOverwrite, Cancel };

// Blocks until the box is closed. Whatever ends it other than the two compared buttons counts as
// Cancel, so an unclear end never replaces a file.
OverwriteAnswer askOverwrite(QWidget *parent)
{
    MsgBox box(parent);
    box.setStyledText(MainWindow::tr("A file already exists there. Do you want to overwrite it?"));
    QPushButton *overwrite
        = box.addStyledButton(MainWindow::tr("&Overwrite"), QMessageBox::AcceptRole);
    QPushButton *keep
        = box.addStyledButton(MainWindow::tr("Do&n't Overwrite"), QMessageBox::DestructiveRole);
    box.addStyledButton(MainWindow::tr("&Cancel"), QMessageBox::RejectRole);
    // Return then lands on the choice that leaves the existing file alone.
    box.setDefaultButton(keep);
    box.styleButtons();
    box.exec();
    if (box.clickedButton() == overwrite)
        return OverwriteAnswer::Overwrite;
    return box.clickedButton() == keep ? OverwriteAnswer::DontOverwrite : OverwriteAnswer::Cancel;
}

// Letter case counts only where the platform's file names heed it. A first path that normalizes to
// nothing matches no other path, so two tables without a file are not taken for the same one.
bool isSameFile(const QString &a, const QString &b)
{
    const QString left = normalizePathForCompare(a);
    return !left.isEmpty()
        && left.compare(normalizePathForCompare(b), PlatformPaths::pathCaseSensitivity()) == 0;
}

// The file that is replaced waits under a hidden name beside it until its replacement is in
// place, so that a failed rename or copy leaves it exactly as it was.
bool replaceExistingFile(const QString &target, const std::function<bool()> &putInPlace)
{
    const FileMoveOperations &ops = fileMoveOperations();
    const QFileInfo info(target);
    QString setAside;
    // Eight random hex digits could already be in use, so names are drawn until one is free:
    // report.csv may become .report.csv.overwritten-1a2b3c4d.
    do {
        setAside = info.absoluteDir().filePath(
            QStringLiteral(".%1.overwritten-%2")
                .arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(8)));
    } while (QFileInfo::exists(setAside));
    // If this fails nothing has changed and putInPlace does not run. The rename handler relies on
    // that to tell which step failed.
    if (!ops.rename(target, setAside))
        return false;
    if (!putInPlace()) {
        // A copy that broke off can leave a partial target, which would stand in the way of giving
        // the old file its name back.
        if (QFileInfo::exists(target))
            ops.remove(target);
        ops.rename(setAside, target);
        return false;
    }
    ops.remove(setAside);
    return true;
}

// The name without its last suffix; the whole name for one that starts with its only dot.
QString baseNameOf(const QFileInfo &info)
{
    // "archive.tar.gz" gives "archive.tar". For ".profile" the complete base name is empty, so the
    // whole name is returned.
    const QString base = info.completeBaseName();
    return base.isEmpty() ? info.fileName() : base;
}

// One choice per path: the file name, its folder beside it, the path as the answer.
OptionData fileOption(const QString &path)
{
    const FilePathInfo info = Utilities::filePathInfo(path);
    return OptionData(info.fileName, info.folderPath, path);
}

} // namespace

// Returns the first match in the order of getAllTableViews, or null. Tables that have no file path
// yet are passed over.
TableView *MainWindow::tableViewForSameFile(const QString &path) const
{
    for (TableView *view : getAllTableViews()) {
        const TableModel *model = view->tableModel();
        if (model && !model->filePath().isEmpty() && isSameFile(model->filePath(), path))
            return view;
    }
    return nullptr;
}

bool MainWindow::onCloseFolderPrompt()
{
    std::vector<OptionData> options;
    // Without a side bar the list is empty, and the prompt still opens.
    for (const QString &folder : sideBar ? sideBar->openFolders() : QStringList())
        options.emplace_back(folder, QString(), QString());
    auto *launcher = newPromptLauncher(tr("Close Folder:"), QString(), std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onCloseFolderPromptResponseReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onCloseFolderPromptResponseReceived(const QString &response)
{
    if (activePane)
        activePane->clearPrevOptionList();
    // The side bar ignores a path that names none of its folders.
    if (sideBar)
        sideBar->closeFolder(response);
    return true;
}

// The full path travels as the answer, so files of the same name in different folders stay
// distinct choices.
bool MainWindow::onGoToFilePrompt()
{
    QStringList paths;
    if (sideBar)
        sideBar->collectFolderFilePaths(paths);
    std::vector<OptionData> options;
    options.reserve(std::size_t(paths.size()));
    for (const QString &path : std::as_const(paths)) {
        if (!path.isEmpty())
            options.push_back(fileOption(path));
    }
    auto *launcher = newPromptLauncher(tr("Go to File:"), QString(), std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onGoToFilePromptResponseReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onGoToFilePromptResponseReceived(const QString &response)
{
    if (activePane)
        activePane->clearPrevOptionList();
    openFile(response);
    return true;
}

bool MainWindow::onOpenRecentFilePrompt()
{
    std::vector<OptionData> options;
    for (const QString &path : std::as_const(recentFiles)) {
        // Entries whose file is gone, or is now a folder, are left out of the choices but stay in
        // recentFiles.
        if (!path.isEmpty() && QFileInfo(path).isFile())
            options.push_back(fileOption(path));
    }
    auto *launcher = newPromptLauncher(tr("Open Recent File:"), QString(), std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onOpenRecentFilePromptResponseReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onOpenRecentFilePromptResponseReceived(const QString &response)
{
    if (activePane)
        activePane->clearPrevOptionList();
    // Checked again because the file can vanish while the prompt is open.
    if (QFileInfo(response).isFile()) {
        openFile(response);
        return true;
    }
    reportMissingRecentFile(response);
    return false;
}

bool MainWindow::onRenameFilePrompt()
{
    const QFileInfo info(renameTarget);
    auto *launcher = newPromptLauncher(tr("Rename File:"));
    launcher->setEditorText(renameTarget);
    // Selects the name without folder and suffix, so typing replaces just that part. For
    // "/data/report.csv" the path has 16 characters and the name 10, so the selection starts at 6
    // and covers the 6 characters of "report".
    launcher->setEditorSelection(int(renameTarget.size() - info.fileName().size()),
                                 int(baseNameOf(info).size()));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onRenameFilePromptReceived);
    launcher->reapplyHeight();
    presentLauncher(launcher);
    return true;
}

// Brings the table forward before asking about its unsaved changes. False means the user held back
// and the caller must not replace the file; a null view has nothing to lose and passes.
bool MainWindow::confirmTableReplaced(TableView *view)
{
    if (!view)
        return true;
    setActiveTable(view, false);
    return view->confirmUnsavedChanges();
}

bool MainWindow::onRenameFilePromptReceived(const QString &response)
{
    if (activePane)
        activePane->clearPrevOptionList();
    // A copy keeps the source fixed through the modal boxes and the rename, whatever happens to
    // the member meanwhile.
    const QString current = renameTarget;
    if (response.isEmpty() || response == current)
        return false;
    if (!QFileInfo(current).isFile()) {
        showPromptMessage(this, tr("The file doesn't exist. Save it first."));
        return false;
    }
    // Another spelling of the source itself (letter case where names ignore it) is a rename
    // in place: nothing else is there to overwrite.
    const bool sameFile = isSameFile(response, current);
    // Spelt differently but naming the very same entry: nothing to rename.
    if (sameFile
        && QDir::cleanPath(QFileInfo(response).absoluteFilePath())
            == QDir::cleanPath(QFileInfo(current).absoluteFilePath()))
        return false;
    // Where names ignore case, changing "Data.csv" to "data.csv" finds the target existing, but it
    // is the source. Treating that as a replacement would set the source aside and leave nothing
    // to rename.
    const bool replaces = QFileInfo::exists(response) && !sameFile;
    // The boxes below run an event loop in which the table could be destroyed; the pointer then
    // turns null and the later steps skip it.
    QPointer<TableView> replacedTable;
    if (replaces) {
        switch (askOverwrite(this)) {
        case OverwriteAnswer::Overwrite:
            break;
        case OverwriteAnswer::DontOverwrite:
            // The new prompt starts from renameTarget again, not from the refused answer.
            onRenameFilePrompt();
            return false;
        case OverwriteAnswer::Cancel:
            return false;
        }
        // A table of the file that is replaced would show a file that is gone.
        replacedTable = tableViewForSameFile(response);
        if (replacedTable && !confirmTableReplaced(replacedTable)) {
            onRenameFilePrompt();
            return false;
        }
    }
    // Records whether renameFile ran. A plain rename calls it directly, so this starts true; for a
    // replacement the callback sets it.
    bool tried = !replaces;
    const bool renamed = replaces ? replaceExistingFile(response,
                                                        [this, &current, &response, &tried] {
                                                            tried = true;
                                                            return renameFile(current, response);
                                                        })
                                  : renameFile(current, response);
    if (!renamed) {
        // renameFile says why it refused; setting the old file aside can fail before it runs.
        if (!tried)
            showPromptMessage(this, tr("The file could not be renamed:\n%1").arg(current));
        return false;
    }
    if (replacedTable) {
        // Closed only after the rename has succeeded, so a failed one leaves the table open.
        removeTable(replacedTable, true);
        // The renamed table watches the same path the closed one let go of.
        if (tableViewForSameFile(response)) {
            watchFile(response);
            recordFileState(response);
        }
    }
    return true;
}

// Cleaning drops a trailing slash: "/data/old/" becomes "/data/old", whose file name is "old" and
// not empty. An empty target stays empty.
QString MainWindow::currentRenameFolder() const
{
    return renameFolderTarget.isEmpty()
        ? QString()
        : QDir::cleanPath(QFileInfo(renameFolderTarget).absoluteFilePath());
}

bool MainWindow::onRenameFolderPrompt()
{
    const QString path = currentRenameFolder();
    const QString name = QFileInfo(path).fileName();
    auto *launcher = newPromptLauncher(tr("Rename Folder:"));
    launcher->setEditorText(path);
    // The whole folder name is selected, dots included, since a folder such as "v1.2" has no
    // suffix to keep. For "/data/old" that is 3 characters from position 6.
    launcher->setEditorSelection(int(path.size() - name.size()), int(name.size()));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onRenameFolderPromptReceived);
    launcher->reapplyHeight();
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onRenameFolderPromptReceived(const QString &response)
{
    if (activePane)
        activePane->clearPrevOptionList();
    const QString trimmed = response.trimmed();
    // Cleaned like the current path, so the same folder typed with a trailing slash counts as
    // unchanged. It also makes absoluteDir below yield the parent: for "/data/new/" left as typed
    // it would be "/data/new" itself.
    const QString answer = trimmed.isEmpty() ? QString() : QDir::cleanPath(trimmed);
    const QString current = currentRenameFolder();
    if (answer.isEmpty() || answer == current)
        return false;
    if (!QFileInfo(current).isDir()) {
        showPromptMessage(this, tr("The folder doesn't exist."));
        return false;
    }
    if (!QFileInfo(answer).absoluteDir().exists()) {
        showPromptMessage(this, tr("The destination folder doesn't exist."));
        return false;
    }
    if (QFileInfo(answer).isDir()) {
        showPromptMessage(this, tr("A folder already exists there."));
        onRenameFolderPrompt();
        return false;
    }
    return renameFolder(current, answer);
}

// Suggests a name beside the source. With an English interface "/data/report.csv" gives
// "/data/report Duplicate.csv": the selection starts at 6, covers the 16 characters of "report
// Duplicate" and leaves the suffix alone.
bool MainWindow::onDuplicateFilePrompt()
{
    const QFileInfo info(duplicateTarget);
    const QString stem = QStringLiteral("%1 %2").arg(baseNameOf(info), tr("Duplicate"));
    // For ".profile" the stem already holds the whole name, while suffix() would still say
    // "profile" and add it a second time.
    const QString suffix = info.completeBaseName().isEmpty() ? QString() : info.suffix();
    const QString name = suffix.isEmpty() ? stem : stem + QLatin1Char('.') + suffix;
    const QString path = QDir(info.absolutePath()).filePath(name);
    return onDuplicateFilePrompt(path, int(path.size() - name.size()), int(stem.size()),
                                 int(path.size()));
}

// Opens the prompt with a given editor state, for a first suggestion as well as for a refused
// answer. A selection takes precedence over the cursor, and a cursor outside the text is ignored.
bool MainWindow::onDuplicateFilePrompt(const QString &text, int selectionStart, int selectionLength,
                                       int cursorPosition)
{
    auto *launcher = newPromptLauncher(tr("Duplicate File Name:"));
    // The launcher must outlive the answer so that a refused one can be corrected in place. The
    // handler therefore has to close it itself.
    launcher->setCloseOnResponse(false);
    launcher->setEditorText(text);
    if (selectionStart >= 0 && selectionLength > 0)
        launcher->setEditorSelection(selectionStart, selectionLength);
    else if (cursorPosition >= 0 && cursorPosition <= text.size())
        launcher->setCursorPosition(cursorPosition);
    connect(launcher, &Launcher::launcherResponseWithStateSignal, this,
            qOverload<const QString &, int, int, int>(&MainWindow::onDuplicateFilePromptReceived));
    launcher->reapplyHeight();
    presentLauncher(launcher);
    return true;
}

// For an answer that comes without editor state: -1 and 0 mean no selection, and the cursor goes
// to the end.
bool MainWindow::onDuplicateFilePromptReceived(const QString &response)
{
    return onDuplicateFilePromptReceived(response, -1, 0, int(response.size()));
}

bool MainWindow::onDuplicateFilePromptReceived(const QString &response, int selectionStart,
                                               int selectionLength, int cursorPosition)
{
    if (activePane)
        activePane->clearPrevOptionList();
    // Numbers the answers so that a late fallback can tell whether it is outdated: if answer 4
    // arrives before the callback of answer 3 runs, 3 no longer equals the counter and no prompt
    // opens.
    const int answer = ++duplicateAnswerCount;
    // Captures copies, so the inner callback does not depend on this call's parameters still
    // existing. Returns false so that a refusal can be written as one return statement.
    const auto restore = [this, answer, response, selectionStart, selectionLength, cursorPosition] {
        PaneView *pane = activePaneView();
        restoreLauncherEditorState(
            pane ? pane->hostedLauncher() : nullptr, response, selectionStart, selectionLength,
            cursorPosition,
            [this, answer, response, selectionStart, selectionLength, cursorPosition] {
                if (answer == duplicateAnswerCount)
                    onDuplicateFilePrompt(response, selectionStart, selectionLength,
                                          cursorPosition);
            });
        return false;
    };
    const QString source = duplicateTarget;
    if (response == source || isSameFile(response, source)) {
        showPromptMessage(this, tr("Choose a different name from the original."));
        return restore();
    }
    if (!QFileInfo(source).isFile()) {
        showPromptMessage(this, tr("The file doesn't exist. Save it first."));
        // Another name cannot help when the source is missing, so the prompt closes instead of
        // being restored.
        closePresentedLauncher();
        return false;
    }
    const QPointer<TableView> openTarget = tableViewForSameFile(response);
    const bool replaces = QFileInfo::exists(response);
    // Don't Overwrite and Cancel both lead back to the editor here; when renaming, Cancel ends the
    // whole action.
    if (replaces && askOverwrite(this) != OverwriteAnswer::Overwrite)
        return restore();
    if (openTarget) {
        if (!confirmTableReplaced(openTarget))
            return restore();
        // Done before the copy touches the file, so that the write is not met as a change from
        // outside. The table may hold the path in another spelling than the answer, hence both.
        deferExternalChangeChecks(response);
        deferExternalChangeChecks(openTarget->tableModel()->filePath());
    }
    const auto copy = [&source, &response] { return fileMoveOperations().copy(source, response); };
    if (!(replaces ? replaceExistingFile(response, copy) : copy())) {
        showPromptMessage(this, tr("The file could not be copied:\n%1").arg(response));
        return restore();
    }
    closePresentedLauncher();
    if (openTarget) {
        setActiveTable(openTarget, false);
        // The table's own spelling is preferred, so that watching, reloading and the recorded
        // state all use the path the table goes by.
        const QString own = openTarget->tableModel()->filePath();
        const QString path = own.isEmpty() ? response : own;
        // The old file was moved away and another took its name, so the watch is renewed. The
        // state is recorded after the reload, to match what the table now shows.
        rewatchFileWithRetries(path, 0);
        reloadTableFromFile(openTarget, path);
        recordFileState(path);
    } else {
        openFile(response);
    }
    return true;
}
