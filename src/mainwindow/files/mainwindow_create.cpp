/*
 * Builds the window's tables, for new files and for files opened from disk, and settles each
 * table's delimiter, line ending and encoding before its file is read. createTableView() gives a
 * view the csv defaults; the two createFileTableView() variants then replace them, from the
 * extension's profile or from parameters the caller passes. The view goes through
 * loadIntoActivePane() to addTableViewToActivePane(), which enters it in the pane, the tab strip,
 * the side bar and the window's own records. A file above a size threshold loads in the
 * background, and onLoadFinished() does what has to wait for its content. The format must be set
 * before loadFile(), because the loader does not detect it.
 */
#include "mainwindow/mainwindow.h"

#include "core/fileextension.h"
#include "core/utilities_detection.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_folders.h"
#include "core/utilities_references.h"
#include "fileops/mergefileswindow.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStatusBar>
#include <QTimer>

namespace {

const QString csvExtension = QStringLiteral("csv");
// A profile's delimiter field holds this text instead of a delimiter when the file itself is to
// decide.
const QString detectText = QStringLiteral("(auto)");
const QString comma = QStringLiteral(",");

bool asksForDetection(const QString &delimiter)
{
    return delimiter == detectText;
}

} // namespace

// Both pointers may be null: the view then gets a model and a delegate of its own. The csv values
// set here are starting values, which an opened file's profile replaces later.
TableView *MainWindow::createTableView(const Settings &tableSettings, TableModel *model,
                                       TableDelegate *delegate)
{
    auto *view = new TableView;
    view->setModel(model ? model : new TableModel(true));
    view->setItemDelegate(delegate ? delegate : new TableDelegate(view));
    view->setDelimiter(defaultDelimiterForExtension(csvExtension, true, true),
                       defaultDelimiterForExtension(csvExtension, false, true), true);
    // Cleared because keepFoundLineEnding() returns early when the flag is set, and the ending
    // found in a file could then not replace this default.
    if (TableModel *own = view->tableModel())
        own->lineEndingSetExplicitly = false;
    view->setLineEnding(extensionLineEnding(csvExtension), true);
    const EncodingType encoding = extensionEncoding(csvExtension);
    // AUTO names no encoding to write with, and a table without a file has nothing to detect one
    // from, so it becomes UTF8.
    view->setEncoding(encoding == AUTO ? UTF8 : encoding, true);
    view->setParsingStandard(extensionParsingStandard(csvExtension), true);
    view->propagateSettings(tableSettings);
    connectTableView(view);
    return view;
}

// Opens a file with the profile of its extension and fills in by detection what the profile leaves
// open. A preference file skips profile and detection alike and is loaded at once, whatever its
// size.
TableView *MainWindow::createFileTableView(const QString &path, FileHandlingModeType mode,
                                           bool preferenceFile)
{
    TableView *view = createTableView(settings);
    if (preferenceFile) {
        // The program reads and writes its own files in one fixed form.
        view->setFileHandlingMode(EDIT, true);
        view->setExtension(csvExtension);
        view->setDelimiter(comma, comma, true);
        view->tableModel()->lineEndingSetExplicitly = false;
        view->setLineEnding(WINDOWS, true);
        view->setEncoding(UTF8, true);
        view->setParsingStandard(RFC_4180, true);
        view->loadFile(path, false);
        addTableViewToActivePane(view, EDIT);
        prepareFileTable(view, EDIT);
        return view;
    }
    view->setFileHandlingMode(mode, true);
    const QString extension = effectiveFileExtension(path, csvExtension);
    ExtensionData profile = extensionDataFor(extension);
    const bool hasProfile = !profile.extension.isEmpty();
    const bool gzip = isGzipPath(path);
    // Loading and saving are settled apart: a profile with "(auto)" for loading and ";" for saving
    // has its loading delimiter worked out from the file and keeps ";" for saving.
    if (!hasProfile || asksForDetection(profile.delimiter))
        profile.delimiter = delimiterFromFile(path, extension, gzip, true);
    // Checked before the save delimiter is, since that one falls back on this value: with both
    // texts invalid, the file is read and saved with the comma.
    if (!Utilities::isValidDelimiterText(profile.delimiter))
        profile.delimiter = comma;
    if (!hasProfile || asksForDetection(profile.saveDelimiter))
        profile.saveDelimiter = delimiterFromFile(path, extension, gzip, false);
    if (!Utilities::isValidDelimiterText(profile.saveDelimiter))
        profile.saveDelimiter = profile.delimiter;
    // The bytes of a gzip file on disk are compressed and do not show the text's encoding, so the
    // profile's encoding stays as it is.
    if (!gzip) {
        if (!hasProfile || profile.encoding == AUTO)
            profile.encoding = Utilities::detectFileEncoding(path);
        else
            profile.encoding = resolveUnicodeByteOrder(profile.encoding, path);
    }
    // Without a profile the looked-up data has an empty extension; the marker is put back so that
    // the view still carries it.
    if (extension == QLatin1String("(none)"))
        profile.extension = extension;
    view->setExtensionData(profile);
    loadIntoActivePane(view, path, mode);
    return view;
}

// Opens a file with parameters the caller has chosen, detecting only what they leave open. They
// are taken by value, so the corrections below do not reach the caller's copy.
TableView *MainWindow::createFileTableView(const QString &path, FileHandlingModeType mode,
                                           ExtensionData parameters)
{
    TableView *view = createTableView(settings);
    view->setFileHandlingMode(mode, true);
    const bool gzip = isGzipPath(path);
    if (parameters.extension.isEmpty() || parameters.extension == QLatin1String("(none)"))
        parameters.extension = effectiveFileExtension(path, csvExtension);
    // Tested after the lookup above, so it holds only if the path gives no extension either. The
    // caller's delimiters then give way to looked-up ones and, unless the file is gzip, its
    // encoding to the detected one.
    const bool noExtension = parameters.extension.isEmpty();
    if (noExtension || asksForDetection(parameters.delimiter))
        parameters.delimiter = delimiterFromFile(path, parameters.extension, gzip, true);
    // An empty delimiter is passed on as it stands, here and for saving; only a text that is there
    // but invalid is replaced.
    if (!parameters.delimiter.isEmpty() && !Utilities::isValidDelimiterText(parameters.delimiter))
        parameters.delimiter = comma;
    if (noExtension || asksForDetection(parameters.saveDelimiter))
        parameters.saveDelimiter = delimiterFromFile(path, parameters.extension, gzip, false);
    if (!parameters.saveDelimiter.isEmpty()
        && !Utilities::isValidDelimiterText(parameters.saveDelimiter))
        parameters.saveDelimiter = parameters.delimiter;
    if (!gzip) {
        if (noExtension || parameters.encoding == AUTO) {
            parameters.encoding = Utilities::detectFileEncoding(path);
        } else {
            parameters.encoding = resolveUnicodeByteOrder(parameters.encoding, path);
            // A file too short to tell is read in the common order.
            if (parameters.encoding == UTF16)
                parameters.encoding = UTF16LE;
            else if (parameters.encoding == UTF32)
                parameters.encoding = UTF32LE;
        }
    }
    view->setExtensionData(parameters);
    loadIntoActivePane(view, path, mode);
    return view;
}

// The loader cannot detect: a gzip file whose profile still asks for detection after the
// lookup is read with the comma, as it is when the window has an active table.
QString MainWindow::delimiterFromFile(const QString &path, const QString &extension, bool gzip,
                                      bool forLoading) const
{
    // forLoading makes no difference here: both delimiters come from the same content. It counts
    // only for the gzip lookup below, where a profile can name one of its own for saving.
    if (!gzip)
        return Utilities::detectDelimiter(path);
    const QString delimiter = defaultDelimiterForExtension(extension, forLoading, true);
    return asksForDetection(delimiter) ? comma : delimiter;
}

void MainWindow::loadIntoActivePane(TableView *view, const QString &path, FileHandlingModeType mode)
{
    // A file of exactly the threshold's size still loads at once.
    const bool background = Utilities::filePathInfo(path).size > backgroundLoadThreshold;
    // Loading starts before the view is placed, since addTableViewToActivePane() watches the file
    // and records its state only if the view has a path by then.
    view->loadFile(path, background);
    addTableViewToActivePane(view, mode);
    // A background load has not read the line endings yet; onLoadFinished() makes up for this
    // call.
    if (!background)
        keepFoundLineEnding(view);
    prepareFileTable(view, mode);
}

void MainWindow::prepareFileTable(TableView *view, FileHandlingModeType mode)
{
    Q_UNUSED(mode);
    view->setFrozenColWidths(true);
    view->setFrozenRowHeights(true);
    view->scrollToTopLeft();
}

// Lets the one line ending met in the file replace the profile's, unless the model's was set
// explicitly. It needs a finished load, as it goes by what the model's data has collected.
void MainWindow::keepFoundLineEnding(TableView *view)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model || model->lineEndingSetExplicitly)
        return;
    const std::vector<int> found = model->tableData.getLineEndingsFound();
    // A file that mixes them keeps its profile's; one that has none has nothing to keep.
    if (found.size() == 1 && LineEndingType(found.front()) != view->lineEnding)
        view->setLineEnding(LineEndingType(found.front()), true);
}

// The new table keeps the csv defaults and has no path, so no file is watched or recorded for it.
TableView *MainWindow::addNewFile()
{
    TableView *view = createTableView(settings);
    addTableViewToActivePane(view, EDIT);
    return view;
}

// Without a view or an active pane nothing happens, and the view is neither placed nor registered.
void MainWindow::addTableViewToActivePane(TableView *view, FileHandlingModeType mode)
{
    if (!view || !activePane)
        return;
    makePaneActive(activePane);
    // A table placed in a pane takes the place of its untouched placeholder.
    removePlaceholderTable(activePane);
    activePane->addTableView(view);
    const TableView *tabBefore = nullptr;
    if (TabBar *tabs = activePane->tabBar()) {
        // A file of a multi-file open goes after the one opened before it, not after the
        // current tab, which stays the same all through the open.
        const int previous = openingInOrder ? tabs->indexOfTableView(lastOpenedInOrder) : -1;
        // If the file opened before stands at index 2, this one goes to 3. With no ordered open,
        // or with that table no longer in this strip, -1 leaves the place to the tab strip.
        tabs->addTableView(view, previous >= 0 ? previous + 1 : -1);
        // Read after the insertion, so it is the new tab's actual left neighbour. The side bar
        // gets it to place its entry in the same order as the tabs.
        tabBefore = tabs->tableViewAt(tabs->indexOfTableView(view) - 1);
    }
    if (sideBar)
        sideBar->addTableView(view, tabBefore);
    // A copy, so that the handling mode goes to this table alone and the window's shared settings
    // keep theirs.
    Settings own = settings.clone();
    own.setValue(FILE_HANDLING_MODE_SETTING, int(mode));
    view->propagateSettings(own);
    addTableView(view);
    if (view->hasFilePath()) {
        const QString path = view->tableModel()->filePath();
        watchFile(path);
        recordFileState(path);
    }
    // Sent last, so that listeners find the table already in its pane, its tab strip and the
    // window's records.
    Q_EMIT openTablesChangedSignal();
}

// The lookup's own fallbacks for an extension without a profile, not zeros: a new table must
// show the line ending that its Save As under that extension writes.
LineEndingType MainWindow::extensionLineEnding(const QString &extension) const
{
    return extensionDataFor(extension).lineEnding;
}

EncodingType MainWindow::extensionEncoding(const QString &extension) const
{
    return extensionDataFor(extension).encoding;
}

ParsingStandard MainWindow::extensionParsingStandard(const QString &extension) const
{
    return extensionDataFor(extension).parsingStandard;
}

// Picks an extension's delimiter. For saving, a save delimiter the profile names comes first; one
// that is empty or asks for detection gives way to the loading delimiter, as resolved below.
QString MainWindow::defaultDelimiterForExtension(const QString &extension, bool forLoading,
                                                 bool ignoreActiveTable) const
{
    const ExtensionData profile = extensionDataFor(extension);
    // An empty extension in the looked-up data means that there is no profile.
    if (profile.extension.isEmpty()) {
        const TableView *current = activePane ? activePane->currentTableView() : nullptr;
        if (current && current->hasFilePath())
            return Utilities::detectDelimiter(current->tableModel()->filePath());
        return comma;
    }
    const QString save = profile.saveDelimiter.trimmed().toLower();
    if (!forLoading && !save.isEmpty() && save != detectText)
        return profile.saveDelimiter;
    return resolveProfileDelimiter(profile.delimiter, ignoreActiveTable);
}

// Turns a profile's delimiter into one to use, and hands back a named one unchanged. With no
// current table "(auto)" comes back unresolved, so a caller must be ready for it, as
// delimiterFromFile() is.
QString MainWindow::resolveProfileDelimiter(const QString &delimiter, bool ignoreActiveTable) const
{
    const TableView *current = activePane ? activePane->currentTableView() : nullptr;
    const bool asks = delimiter.isEmpty() || asksForDetection(delimiter);
    if (!current || !asks)
        return delimiter.isEmpty() ? comma : delimiter;
    if (ignoreActiveTable || !current->hasFilePath())
        return comma;
    return Utilities::detectDelimiter(current->tableModel()->filePath());
}

// Gives "/data" for "/data/a.csv". A relative path is resolved against the working directory
// first; an empty one gives an empty string.
QString MainWindow::folderOfFile(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return absolute.isEmpty() ? QString() : QFileInfo(absolute).absolutePath();
}



int MainWindow::watchedFolderReferences(const QString &folder) const
{
    // A folder without an entry counts as 0, and asking does not add one.
    return watchedFolderCounts.value(folder);
}


// A path that was never recorded gives an invalid QDateTime.
QDateTime MainWindow::recordedModificationTime(const QString &path) const
{
    return recordedFileStates.value(path).first;
}

qint64 MainWindow::recordedFileSize(const QString &path) const
{
    // -1 stands for a path that was never recorded, since 0 is the size of a real, empty file.
    return recordedFileStates.value(path, { QDateTime(), -1 }).second;
}

// Completes a table once its content is there. The order matters: the line ending is settled
// before the properties panel reads the model, and a merge result loses its path before tab and
// title are refreshed.
void MainWindow::onLoadFinished(TableView *view)
{
    const TableModel *model = view ? view->tableModel() : nullptr;
    const QString path = model ? model->filePath() : QString();
    resetFilepathSavedList();
    if (!path.isEmpty())
        recordFileState(path);
    if (!view)
        return;
    keepFoundLineEnding(view);
    if (filePropertiesWidget && filePropertiesWidget->model == view->tableModel())
        filePropertiesWidget->updateFromModel();
    const QString temporary = view->property("_merge_temp_filepath").toString();
    if (!temporary.isEmpty()) {
        // Cleared first, so that a later load of the same view is not taken for a merge again.
        view->setProperty("_merge_temp_filepath", QVariant());
        finishMergeLoad(view, temporary);
    }
    view->viewport()->update();
    if (PaneView *pane = paneOfTable(view)) {
        if (TabBar *tabs = pane->tabBar())
            tabs->updateTabText(view);
    }
    if (view == active)
        updateWindowTitle();
}

// Turns a table loaded from a merge's temporary file into an unsaved one without a path, then
// deletes that file. The deletion and the report happen even without a view.
void MainWindow::finishMergeLoad(TableView *view, const QString &temporaryPath)
{
    if (view) {
        view->setProperty("_merge_temp_filepath", QVariant());
        TableModel *model = view->tableModel();
        // The watch is found by the path, so it has to go before the path is emptied, and before
        // the file is removed below.
        unwatchFile(model ? model->filePath() : QString());
        if (model)
            model->setFilePath(QString());
        // The merged table is in no file yet: closing it asks, as for a new file.
        view->setUnsaved();
        if (sideBar)
            sideBar->updateTableViewItem(view);
        if (activePane && activePane->tabBar())
            activePane->tabBar()->updateTabText(view);
        if (view == active) {
            removeContext(FILE_ON_DISK_CONTEXT);
            updateWindowTitle();
            updateStatusBar();
        }
        reapplyAutoFitLater(view);
    }
    removeRecentFile(temporaryPath);
    QFile::remove(temporaryPath);
    if (mergeFilesWindow)
        reportMergeComplete(mergeFilesWindow->takenRepeatedKeyRows());
}

void MainWindow::reportMergeComplete(qint64 repeatedKeyRows)
{
    // The merge window closes now, so the note that rows were left out goes where the user
    // looks next.
    statusBar()->showMessage(tr("Merge complete.")
                                 + MergeFilesWindow::repeatedKeyNote(repeatedKeyRows),
                             mergeNoteTimeoutMs);
    if (mergeFilesWindow)
        mergeFilesWindow->close();
}

// Fits columns and rows again on a later turn of the event loop, for the kinds of fitting the view
// has on at the time of the call.
void MainWindow::reapplyAutoFitLater(TableView *view)
{
    if (!view)
        return;
    const bool columns = view->autoFitColumnWidth;
    const bool rows = view->autoFitRowHeight;
    if (!columns && !rows)
        return;
    QPointer<TableView> guarded(view);
    // With the view as its context, the timer's call is dropped if the view is destroyed first.
    QTimer::singleShot(0, view, [guarded, columns, rows] {
        if (!guarded)
            return;
        if (columns)
            guarded->setAutoFitColumnWidth(true, false);
        if (rows)
            guarded->setAutoFitRowHeight(true, false);
    });
}

