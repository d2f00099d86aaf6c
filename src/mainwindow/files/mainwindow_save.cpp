/*
 * Writes tables to disk, under their own path or a chosen one, and updates tabs, watches and
 * panels afterwards. A save first passes checkDelimiterOnlyLineBreaks; when the user picks a
 * repair there, that save returns false and its request is parked in pendingSave. Once the repair
 * is applied, resumePendingSave starts the same save again from the top. Save As changes the
 * table's format before writing and takes the change back on failure. The slots at the end follow
 * a save's start and finish and renew the file watches.
 */
#include "mainwindow/mainwindow.h"

#include "core/filedialoghelper.h"
#include "core/fileextension.h"
#include "core/utilities_numbers.h"
#include "launcher/launcher.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Which save a parked request stands for; resumePendingSave branches on it, and 0 is left to mean
// that nothing is pending.
constexpr int saveToOwnPath = 1;
constexpr int saveToGivenPath = 2;
const QString noExtension = QStringLiteral("(none)");

// What a Save As changes on the table before it writes; a save that does not leave the table
// on the new file puts it back, so the next Save writes the old file in its own format.
struct SaveParameters
{
    QString extension;
    QString delimiter;
    QString saveDelimiter;
    LineEndingType lineEnding = WINDOWS;
    EncodingType encoding = UTF8;
    ParsingStandard parsingStandard = RFC_4180;

    static SaveParameters of(const TableView *view)
    {
        // The values are filled in by position, so this list has to follow the order of the fields
        // above.
        return { view->extension,  view->delimiter, view->saveDelimiter,
                 view->lineEnding, view->encoding,  view->parsingStandard };
    }

    void restoreTo(TableView *view) const
    {
        view->setExtension(extension);
        view->setDelimiter(delimiter, saveDelimiter, true);
        view->setLineEnding(lineEnding, true);
        view->setEncoding(encoding, true);
        view->setParsingStandard(parsingStandard, true);
    }
};

// A profile delimiter that names no character to write keeps the table's own: the lookup's
// empty fallback and detection's "(auto)" would otherwise be written between the fields.
bool isWritableDelimiter(const QString &delimiter)
{
    return !delimiter.isEmpty() && delimiter != QLatin1String("(auto)");
}

} // namespace

QString MainWindow::buildSaveFailedMessage(const TableModel *model, const QString &path) const
{
    QString message = tr("File failed to save.");
    const QString file = path.isEmpty() && model ? model->filePath() : path;
    if (!file.isEmpty())
        message += tr("\n\nFile: %1").arg(file);
    // The atomic write needs a temporary file beside the target, so a writable file in a
    // read-only folder fails with a bare "Permission denied" that explains nothing.
    const QFileInfo folder(QFileInfo(file).absolutePath());
    // The folder is examined before the writer's own error, so its clearer reason wins. The empty
    // check matters: without a file name the absolute path is that of the current directory, which
    // has nothing to do with the save.
    if (!file.isEmpty() && folder.isDir() && !folder.isWritable())
        message += tr("\nReason: %1")
                       .arg(tr("The folder is read-only, so the file cannot be replaced safely; "
                               "save it elsewhere."));
    else if (model && !model->tableData.saveError.isEmpty())
        message += tr("\nReason: %1").arg(model->tableData.saveError);
    return message;
}

bool MainWindow::isPreferenceFile(const QString &path) const
{
    return !path.isEmpty() && preferenceFilePaths.contains(path, Qt::CaseSensitive);
}

QString MainWindow::buildSaveFileDialogFilter() const
{
    QStringList filters { tr("All Files (*)") };
    for (const ExtensionData &row : fileExtensions) {
        const QString extension = row.extension.toLower();
        if (extension.isEmpty() || extension == noExtension)
            continue;
        // Each extension gives two entries, for csv the texts CSV File (*.csv) and CSV GZ File
        // (*.csv.gz). The row named (none) is skipped, as the entry added last stands for it.
        filters << tr("%1 File (*.%2)").arg(extension.toUpper(), extension)
                << tr("%1 GZ File (*.%2.gz)").arg(extension.toUpper(), extension);
    }
    filters << tr("No Extension (*)");
    return filters.join(QStringLiteral(";;"));
}

QString MainWindow::saveFileDialogSelectedFilter(const QString &extension)
{
    if (extension.isEmpty() || extension == noExtension)
        return tr("No Extension (*)");
    // Has to come out letter for letter as buildSaveFileDialogFilter writes it, or the dialog
    // cannot find the entry to preselect.
    return tr("%1 File (*.%2)").arg(extension.toUpper(), extension.toLower());
}

QString MainWindow::withFilterExtension(const QString &path, const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^()*\\s]+)\\)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    // A name that has a suffix is left as typed. For the name data, the filter ending in (*.csv)
    // gives data.csv and the one ending in (*.csv.gz) gives data.csv.gz, since the pattern takes
    // the inner dot too; (*) does not match and adds nothing.
    if (path.isEmpty() || !match.hasMatch() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + match.captured(1);
}

QString MainWindow::saveDialogStartPath(const TableView *view) const
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (model && !model->filePath().isEmpty())
        return model->filePath();
    const TableModel *current = active ? active->tableModel() : nullptr;
    const QString activeFile = current ? current->filePath() : QString();
    if (!activeFile.isEmpty() && QFileInfo(activeFile).absoluteDir().exists())
        return QFileInfo(activeFile).absolutePath();
    return QDir::currentPath();
}

// Returns true when no other table holds the path, and false when the user cancels or the other
// table does not close, which stops the save. It runs before the write, because afterwards two
// tables would stand for one file.
bool MainWindow::releaseOtherTableOnPath(const TableView *view, const QString &path)
{
    // One table per path: a table saved onto its own file finds no other one.
    TableView *other = findTableViewByFilePath(path);
    if (!other || other == view)
        return true;
    MsgBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setStyledText(tr("%1 is open in another tab.").arg(QFileInfo(path).fileName().toHtmlEscaped()));
    box.setStyledInformativeText(tr("Saving over it closes that tab."));
    QPushButton *replace = box.addStyledButton(tr("&Replace"), QMessageBox::AcceptRole);
    box.addStyledButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(replace);
    box.styleButtons();
    box.exec();
    if (box.clickedButton() != replace)
        return false;
    // The other table's unsaved changes get their own question; its close keeps its pane.
    return closeFile(other, true);
}

// An edit that arrives while a save runs waits for the gate; the gate stays shut until the
// table is marked as saved, so that edit is never taken for one the file holds. No question
// is asked inside: the gate would keep the user from answering it.
bool MainWindow::saveFile(TableView *view)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return false;
    if (model->filePath().isEmpty())
        return saveFileAs(view, false);
    // False can also mean that a repair was chosen; that repair starts its own save through
    // resumePendingSave, so this one must not go on.
    if (!checkDelimiterOnlyLineBreaks(view, saveToOwnPath, false, QString()))
        return false;
    if (settings.boolValue(REMOVE_EXTRA_ROWS_COLS_FILE_SAVE_SETTING))
        commandRemoveExtraneousRowsAndColumns(model->filePath());
    bool saved = false;
    {
        const JobGate::Scope held(model->tableData.jobGate());
        saved = model->saveCurrentFile(!isPreferenceFile(model->filePath()), false);
        if (saved)
            view->onSyncedWithFile();
    }
    if (saved) {
        view->adoptSaveDelimiter();
        refreshTableTab(view, true);
    } else {
        MsgBox::showMessage(this, QString(), buildSaveFailedMessage(model, QString()),
                            QMessageBox::Ok);
    }
    view->scrollToMainCell(true, true);
    view->updateAnalysisWindow();
    refreshFilePropertiesFor(model);
    return saved;
}

void MainWindow::saveFileSlot(TableView *view)
{
    saveFile(view);
}

bool MainWindow::saveFileAs(TableView *view, bool visibleOnly)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return false;
    // Goes in as the filter to preselect and comes back as the one the user chose, which then
    // supplies a missing extension.
    QString selected = saveFileDialogSelectedFilter(view->extension);
    const QString path = FileDialogHelper::getSaveFileName(
        this, tr("Save File"), saveDialogStartPath(view), buildSaveFileDialogFilter(), &selected);
    if (path.isEmpty())
        return false;
    // The dialog asked about the name as typed, not about the one the extension makes.
    const QString target = withFilterExtension(path, selected);
    // With data typed and the csv filter chosen, the target is data.csv, a file the dialog said
    // nothing about; the question is asked only when the name changed and that file exists.
    if (target != path && QFileInfo::exists(target)
        && MsgBox::showMessage(this, tr("Save File"),
                               tr("%1 already exists.\nDo you want to replace it?")
                                   .arg(QFileInfo(target).fileName().toHtmlEscaped()),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return false;
    return saveFileAsPath(view, target, visibleOnly);
}

bool MainWindow::saveFileAsPath(TableView *view, const QString &path, bool visibleOnly)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model || path.trimmed().isEmpty())
        return false;
    const QString extension = effectiveFileExtension(path, view->extension);
    const ExtensionData profile = extensionDataFor(extension);
    // Taken before the first setter runs, so a save that fails later can put back the format the
    // table had.
    const SaveParameters before = SaveParameters::of(view);
    const QString oldPath = model->filePath();

    view->setExtension(extension);
    // A format value that was set explicitly wins over the extension's profile. The profile may
    // lack a usable save delimiter, and then its reading delimiter serves for both.
    if (!model->delimiterSetExplicitly && isWritableDelimiter(profile.delimiter)) {
        const QString save = isWritableDelimiter(profile.saveDelimiter) ? profile.saveDelimiter
                                                                        : profile.delimiter;
        view->setDelimiter(profile.delimiter, save, true);
    }
    // A table read from a file keeps its line breaks: a new name is no reason to rewrite
    // every line of it.
    if (!model->lineEndingSetExplicitly && oldPath.isEmpty())
        view->setLineEnding(profile.lineEnding, true);
    // AUTO is a request to detect and names no encoding to write, so the table keeps its own.
    if (!model->encodingSetExplicitly && profile.encoding != AUTO)
        view->setEncoding(profile.encoding, true);
    if (!model->parsingStandardSetExplicitly)
        view->setParsingStandard(profile.parsingStandard, true);

    if (!checkDelimiterOnlyLineBreaks(view, saveToGivenPath, visibleOnly, path)) {
        // A repair that saved at once has moved the table on; otherwise it is as it was.
        if (view && model->filePath() == oldPath)
            before.restoreTo(view);
        return false;
    }
    // Asked after the line break check, so the other tab is not closed for a save that stops
    // there.
    if (!releaseOtherTableOnPath(view, path)) {
        before.restoreTo(view);
        return false;
    }
    bool saved = false;
    {
        const JobGate::Scope held(model->tableData.jobGate());
        saved = model->save(path, !isPreferenceFile(path), visibleOnly);
        if (saved && !visibleOnly)
            view->onSyncedWithFile();
    }
    if (!saved) {
        before.restoreTo(view);
        MsgBox::showMessage(this, QString(), buildSaveFailedMessage(model, path), QMessageBox::Ok);
        return false;
    }
    addRecentFile(path);
    if (visibleOnly) {
        // Only the new file holds what was written: the source keeps its path, its format and
        // its unsaved changes.
        setTableFilePath(view, oldPath);
        before.restoreTo(view);
        refreshTableTab(view, true);
        // A null copy does not undo the save: the file is written and the result stays true.
        if (TableView *copy = createFileTableView(path, settings.fileHandlingMode(), false)) {
            setActiveTable(copy, false);
            copy->onSyncedWithFile();
        }
    } else {
        // Comes after the write, so the new path is watched and its state recorded with the
        // finished file in place.
        moveTableToPath(view, oldPath, path);
        refreshTableTab(view, true);
    }
    updateWindowTitle();
    view->updateAnalysisWindow();
    refreshFilePropertiesFor(model);
    return true;
}

void MainWindow::refreshTableTab(TableView *view, bool savedState)
{
    PaneView *pane = paneOfTable(view);
    if (!pane || !pane->tabBar())
        return;
    pane->tabBar()->updateTabText(view);
    // The tab takes its saved mark from the undo stack, so callers pass savedState after a save
    // and leave it false for a mere change of name.
    if (savedState)
        pane->tabBar()->onSavedStatusChanged(view->isUndoStackClean(), view);
}

void MainWindow::refreshFilePropertiesFor(const TableModel *model)
{
    // The panel shows one model at a time; a save of another table leaves it as it is.
    if (filePropertiesWidget && model && filePropertiesWidget->model == model)
        filePropertiesWidget->updateFromModel();
}

void MainWindow::setTableFilePath(TableView *view, const QString &path)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return;
    model->setFilePath(path);
    view->updateAnalysisWindow();
    Q_EMIT view->filePropertiesChangedSignal();
}

bool MainWindow::checkDelimiterOnlyLineBreaks(TableView *view, int kind, bool visibleOnly,
                                              const QString &path)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    // Only this standard needs the check; a count of zero or below means there is nothing to
    // repair and the save may go on.
    if (!model || view->parsingStandard != DELIMITER)
        return true;
    const int count = model->countCellsWithLineBreaks(visibleOnly);
    if (count <= 0)
        return true;
    return confirmDelimiterOnlySave(view, kind, uint(count), visibleOnly, path);
}

// The result is false for every button, since the save that asked has to stop. Change and Replace
// go on later through a launcher; Remove repairs and saves within this call, and still the outer
// save gets false and must not write a second time.
bool MainWindow::confirmDelimiterOnlySave(TableView *view, int kind, uint count, bool visibleOnly,
                                          const QString &path)
{
    const QString sentence = count == 1
        ? tr("1 cell contains line breaks.")
        : tr("%1 cells contain line breaks.", nullptr, Utilities::pluralCount(count)).arg(count);
    MsgBox box(this);
    box.setIcon(QMessageBox::NoIcon);
    box.setStyledText(tr("Cannot save as <b>Delimiter Only</b>.<br><br>%1 You can either:<br><br>"
                         "- Change Parsing Standard<br>- Replace them<br>- Remove them<br>"
                         "- Cancel<br><br>What would you like to do?")
                          .arg(sentence));
    QPushButton *change = box.addStyledButton(tr("Change"), QMessageBox::AcceptRole);
    QPushButton *replace = box.addStyledButton(tr("Replace"), QMessageBox::AcceptRole);
    QPushButton *remove = box.addStyledButton(tr("Remove"), QMessageBox::DestructiveRole);
    box.addStyledButton(tr("Cancel"), QMessageBox::RejectRole);
    box.styleButtons();
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == change) {
        // The request is stored before the prompt opens, because the answer handlers read the
        // table, path and kind from it.
        setPendingSave(view, kind, visibleOnly, path);
        promptParsingStandardForSave();
    } else if (clicked == replace) {
        setPendingSave(view, kind, visibleOnly, path);
        promptLineBreakReplacement();
    } else if (clicked == remove) {
        setPendingSave(view, kind, visibleOnly, path);
        replaceLineBreaksAndSave(QString());
    }
    return false;
}

Launcher *MainWindow::currentSaveLauncher() const
{
    return saveLauncher;
}

Launcher *MainWindow::openSaveLauncher(const QString &prompt,
                                       const QList<QPair<QString, QString>> &options)
{
    if (!activePane)
        return nullptr;
    std::vector<OptionData> list;
    for (const auto &[text, response] : options)
        list.emplace_back(text, QString(), response);
    auto *launcher = newPromptLauncher(prompt, QString(), std::move(list));
    saveLauncher = launcher;
    // Compared, never dereferenced: the guarded pointer is already null while it is destroyed.
    connect(launcher, &QObject::destroyed, this, [this](QObject *gone) {
        // Closing the prompt without an answer drops the parked save. A launcher that has been
        // replaced no longer matches saveLauncherIdentity, so its end leaves the request of its
        // successor alone.
        if (gone == saveLauncherIdentity && pendingSave.kind != 0)
            clearPendingSave();
    });
    // Set before the pane gets the new launcher, so that an earlier one destroyed during the swap
    // is already out of date. The custom replacement prompt depends on this, as it follows another
    // prompt with the same request still parked.
    saveLauncherIdentity = launcher;
    activePane->setLauncher(launcher);
    return launcher;
}

bool MainWindow::promptLineBreakReplacement()
{
    // The second text of each pair is the key that onLineBreakReplacementChosen looks up; it stays
    // untranslated and must match there.
    Launcher *launcher = openSaveLauncher(tr("Replace line breaks with:"),
                                          { { tr("Space"), QStringLiteral("Space") },
                                            { tr("Comma"), QStringLiteral("Comma") },
                                            { tr("Tab"), QStringLiteral("Tab") },
                                            { QStringLiteral("\\n"), QStringLiteral("\\n") },
                                            { tr("Custom"), QStringLiteral("Custom") } });
    if (launcher)
        connect(launcher, &Launcher::launcherResponseSignal, this,
                &MainWindow::onLineBreakReplacementChosen);
    return true;
}

bool MainWindow::onLineBreakReplacementChosen(const QString &response)
{
    if (activePane)
        activePane->clearPrevOptionList();
    // The last key maps to two characters, a backslash and an n, so the cell ends up with no real
    // line break.
    static const QHash<QString, QString> replacements {
        { QStringLiteral("Space"), QStringLiteral(" ") },
        { QStringLiteral("Comma"), QStringLiteral(",") },
        { QStringLiteral("Tab"), QStringLiteral("\t") },
        { QStringLiteral("\\n"), QStringLiteral("\\n") },
    };
    const bool custom = response == QLatin1String("Custom");
    // An unknown answer or a table that is gone ends the request, so that no later prompt picks it
    // up.
    if (!pendingSave.view || (!custom && !replacements.contains(response))) {
        clearPendingSave();
        return false;
    }
    if (!custom)
        return replaceLineBreaksAndSave(replacements.value(response));
    if (Launcher *launcher = openSaveLauncher(tr("Custom Line Break Replacement:"), {})) {
        // The typed text is used as it is, without a lookup, so typing Comma inserts the word and
        // not the character.
        connect(launcher, &Launcher::launcherResponseSignal, this, [this](const QString &text) {
            if (activePane)
                activePane->clearPrevOptionList();
            replaceLineBreaksAndSave(text);
        });
    }
    return true;
}

bool MainWindow::promptParsingStandardForSave()
{
    Launcher *launcher
        = openSaveLauncher(tr("Select a different Parsing Standard:"),
                           { { tr("RFC 4180"), QStringLiteral("RFC 4180") },
                             { tr("All Quotes"), QStringLiteral("All Quotes") },
                             { tr("Sparse Quotes"), QStringLiteral("Sparse Quotes") } });
    if (launcher)
        connect(launcher, &Launcher::launcherResponseSignal, this,
                &MainWindow::onParsingStandardForSaveChosen);
    return true;
}

bool MainWindow::onParsingStandardForSaveChosen(const QString &response)
{
    if (activePane)
        activePane->clearPrevOptionList();
    static const QHash<QString, ParsingStandard> standards {
        { QStringLiteral("RFC 4180"), RFC_4180 },
        { QStringLiteral("All Quotes"), ALL_QUOTES },
        { QStringLiteral("Sparse Quotes"), SPARSE_QUOTES },
    };
    TableView *view = pendingSave.view;
    if (!view || !standards.contains(response)) {
        clearPendingSave();
        return false;
    }
    // The standard has to change before the save resumes: none of the three choices is the one
    // that checkDelimiterOnlyLineBreaks stops, so the second run gets past it.
    view->setParsingStandardForFileSave(standards.value(response));
    return resumePendingSave();
}

bool MainWindow::replaceLineBreaksAndSave(const QString &replacement)
{
    // A local guarded pointer, since resumePendingSave empties the request and the table may be
    // gone when the save returns.
    QPointer<TableView> view = pendingSave.view;
    if (!view || !view->replaceLineBreaks(pendingSave.visibleOnly, replacement)) {
        clearPendingSave();
        return false;
    }
    const bool saved = resumePendingSave();
    if (saved && view) {
        if (activePane && activePane->currentTableView() == view)
            activePane->onMainCellChanged(view->getMainCell());
        view->resizeColumnsToContents();
    }
    return saved;
}

void MainWindow::setPendingSave(TableView *view, int kind, bool visibleOnly, const QString &path)
{
    pendingSave = { kind, view, visibleOnly, path };
}

void MainWindow::clearPendingSave()
{
    pendingSave = PendingSave();
}

bool MainWindow::resumePendingSave()
{
    // Emptied before the save runs, because that save can park a new request of its own; clearing
    // afterwards would throw it away.
    const PendingSave request = std::exchange(pendingSave, PendingSave());
    TableView *view = request.view;
    if (!view)
        return false;
    bool saved = false;
    if (request.kind == saveToOwnPath)
        saved = saveFile(view);
    else if (request.kind == saveToGivenPath)
        saved = saveFileAsPath(view, request.path, request.visibleOnly);
    else
        return false;
    if (saved)
        addContext(FILE_ON_DISK_CONTEXT);
    return saved;
}

void MainWindow::onSaveStarted(const QString &path)
{
    saveInProgress = true;
    savedPathsToRewatch.append(path);
    deferExternalChangeChecks(path);
}

void MainWindow::onSaveFinished(const QString &path)
{
    saveInProgress = false;
    deferExternalChangeChecks(path);
    recordFileState(path);
    // The paths are watched again one second after the save. Two saves within that second share
    // the list: the first timer takes both paths and the second finds it empty.
    QTimer::singleShot(1000, this, &MainWindow::resetFilepathSavedList);
}

void MainWindow::resetFilepathSavedList()
{
    // Swapped out first, so a path added while watches are being set stays for the next round.
    const QStringList paths = std::exchange(savedPathsToRewatch, QStringList());
    for (const QString &path : paths)
        watchFile(path);
}

void MainWindow::onSavedStatusChanged(bool clean)
{
    auto *view = qobject_cast<TableView *>(sender());
    PaneView *pane = view ? paneOfTable(view) : nullptr;
    if (!pane || !pane->tabBar())
        return;
    // An unsaved change in a placeholder table promotes it first, and its tab is marked after
    // that.
    if (!clean && placeholderTables.contains(view))
        promoteNewTable(view);
    pane->tabBar()->onSavedStatusChanged(clean, view);
}
