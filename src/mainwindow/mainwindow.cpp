#include "mainwindow/mainwindow.h"

#include "core/fileextension.h"
#include "core/gziputils.h"
#include "core/range.h"
#include "core/utilities_detection.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_folders.h"
#include "core/utilities_references.h"
#include "panes/paneview.h"
#include "panes/tabbar.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>

#include <climits>
#include <optional>

const char *const MainWindow::commandRecordedProperty = "zbrx_macro_command_recorded";

namespace {

const QString csvExtension = QStringLiteral("csv");

// A delimiter the table cannot use becomes the fallback.
QString usableDelimiter(const QString &delimiter, const QString &fallback)
{
    return Utilities::isValidDelimiterText(delimiter) ? delimiter : fallback;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : MainWindow(Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig(), parent)
{ }

MainWindow::MainWindow(const Settings &settings, const CommandTable &commandTable,
                       const ExtensionDataVec &fileExtensions, const MainWindowConfig &config,
                       QWidget *parent)
    : QMainWindow(parent)
    , settings(settings)
    , commandTable(commandTable)
    , fileExtensions(fileExtensions)
    , config(config)
{
    FileOpenOptions::registerMetaType();
    buildShell();
    resize(1100, 700);
}

PaneView *MainWindow::activePaneView() const
{
    return activePane;
}

TableView *MainWindow::activeTable() const
{
    return active;
}

TableView *MainWindow::createTableView(const Settings &tableSettings, TableModel *model,
                                       TableDelegate *delegate)
{
    auto *view = new TableView;
    view->setModel(model ? model : new TableModel(true));
    view->setItemDelegate(delegate ? delegate : new TableDelegate(view));
    // No extension has a profile yet: the defaults of a table without one.
    view->setDelimiter(QStringLiteral(","), QStringLiteral(","), true);
    view->setLineEnding(WINDOWS, true);
    view->setEncoding(UTF8, true);
    view->setParsingStandard(RFC_4180, true);
    view->propagateSettings(tableSettings);
    connectTableView(view);
    return view;
}

TableView *MainWindow::createFileTableView(const QString &path, FileHandlingModeType mode,
                                           bool preferenceFile)
{
    Q_UNUSED(preferenceFile);
    TableView *view = createTableView(settings);
    view->setFileHandlingMode(mode, true);
    const QString extension = effectiveFileExtension(path, csvExtension);
    const bool gzip = GzipUtils::isGzipFile(path);
    ExtensionData profile;
    profile.extension = extension == QLatin1String("(none)") ? extension : QString();
    // A gzip file is not read for detection here; its load detects what it needs.
    profile.delimiter = usableDelimiter(
        gzip ? QStringLiteral(",") : Utilities::detectDelimiter(path), QStringLiteral(","));
    profile.saveDelimiter = profile.delimiter;
    profile.lineEnding = UNIX;
    profile.encoding = gzip ? UTF8 : Utilities::detectFileEncoding(path);
    profile.parsingStandard = RFC_4180;
    view->setExtensionData(profile);
    loadIntoActivePane(view, path, mode);
    return view;
}

TableView *MainWindow::createFileTableView(const QString &path, FileHandlingModeType mode,
                                           ExtensionData parameters)
{
    TableView *view = createTableView(settings);
    view->setFileHandlingMode(mode, true);
    const bool gzip = GzipUtils::isGzipFile(path);
    if (parameters.extension.isEmpty() || parameters.extension == QLatin1String("(none)"))
        parameters.extension = effectiveFileExtension(path, csvExtension);
    const QString detect = QStringLiteral("(auto)");
    // Detection reads the file, so only a delimiter that asks for it pays for it, and the
    // second one that asks reuses the first answer.
    std::optional<QString> detection;
    auto detected = [&path, gzip, &detection] {
        if (!detection)
            detection = gzip ? QStringLiteral(",") : Utilities::detectDelimiter(path);
        return *detection;
    };
    if (parameters.delimiter == detect)
        parameters.delimiter = detected();
    if (!parameters.delimiter.isEmpty())
        parameters.delimiter = usableDelimiter(parameters.delimiter, QStringLiteral(","));
    if (parameters.saveDelimiter == detect)
        parameters.saveDelimiter = detected();
    if (!parameters.saveDelimiter.isEmpty())
        parameters.saveDelimiter = usableDelimiter(parameters.saveDelimiter, parameters.delimiter);
    if (!gzip && parameters.encoding == AUTO) {
        parameters.encoding = Utilities::detectFileEncoding(path);
    } else if (!gzip) {
        parameters.encoding = resolveUnicodeByteOrder(parameters.encoding, path);
        // A file too short to tell is read in the common order.
        if (parameters.encoding == UTF16)
            parameters.encoding = UTF16LE;
        else if (parameters.encoding == UTF32)
            parameters.encoding = UTF32LE;
    }
    view->setExtensionData(parameters);
    loadIntoActivePane(view, path, mode);
    return view;
}

void MainWindow::loadIntoActivePane(TableView *view, const QString &path, FileHandlingModeType mode)
{
    view->loadFile(path, Utilities::filePathInfo(path).size > backgroundLoadThreshold);
    addTableViewToActivePane(view, mode);
    view->setFrozenColWidths(true);
    view->setFrozenRowHeights(true);
    view->scrollToTopLeft();
}

void MainWindow::addTableViewToActivePane(TableView *view, FileHandlingModeType mode)
{
    if (!view || !activePane)
        return;
    // A table placed in a pane takes the place of its untouched placeholder.
    removePlaceholderTable(activePane);
    activePane->addTableView(view);
    activePane->tabBar()->addTableView(view);
    Settings own = settings.clone();
    own.setValue(FILE_HANDLING_MODE_SETTING, int(mode));
    view->propagateSettings(own);
    addTableView(view);
    if (const TableModel *model = view->tableModel())
        watchFile(model->filePath());
    QPointer<TableView> guarded(view);
    connect(view, &TableView::loadFinishedSignal, this, [this, guarded] {
        if (guarded)
            onTableLoadFinished(guarded);
    });
    Q_EMIT openTablesChangedSignal();
}

void MainWindow::onTableLoadFinished(TableView *view)
{
    // A reload after an outside change records the file once its state is applied.
    if (const TableModel *model = view->tableModel(); model && !hasPendingReload(model->filePath()))
        recordFileState(model->filePath());
    if (activePane)
        activePane->tabBar()->updateTabText(view);
    if (view == active)
        updateWindowTitle();
}

void MainWindow::openFile(const QString &path)
{
    if (!path.isEmpty())
        openFiles(QStringList { path });
}

bool MainWindow::openFiles(const QStringList &paths)
{
    return openFiles(paths, FileOpenOptions());
}

bool MainWindow::openFiles(const QStringList &paths, const FileOpenOptions &options)
{
    if (!activePane)
        return false;
    TableView *first = nullptr;
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        TableView *view = activePane->tableViewForFilePath(path);
        if (!view) {
            const FileHandlingModeType mode = options.mode == NO_FILE_HANDLING_MODE
                ? settings.fileHandlingMode()
                : options.mode;
            view = options.overridesParameters()
                ? createFileTableView(path, mode, parametersWithOverrides(path, options))
                : createFileTableView(path, mode, false);
            if (!first)
                view->onSyncedWithFile();
        }
        if (!first)
            first = view;
    }
    if (!first)
        return false;
    // Each new table's tab became current as it was added; the first one is the active one.
    setActiveTable(first, false);
    addContextFlags(context, TABLE_ACTIVE_CONTEXT);
    activePane->setContext(context);
    return true;
}

ExtensionData MainWindow::parametersWithOverrides(const QString &path,
                                                  const FileOpenOptions &options) const
{
    // No extension has a profile yet, so every file starts from the detecting defaults.
    ExtensionData parameters;
    parameters.extension = effectiveFileExtension(path, csvExtension);
    parameters.delimiter = QStringLiteral("(auto)");
    parameters.saveDelimiter = QStringLiteral("(auto)");
    parameters.lineEnding = UNIX;
    parameters.encoding = AUTO;
    parameters.parsingStandard = RFC_4180;
    if (options.delimiterGiven) {
        parameters.delimiter = options.delimiter;
        parameters.saveDelimiter = options.delimiter;
    }
    if (options.encodingGiven)
        parameters.encoding = options.encoding;
    if (options.parsingGiven)
        parameters.parsingStandard = options.parsingStandard;
    return parameters;
}

bool MainWindow::onGoToCellPromptResponseReceived(const QString &text)
{
    TableView *view = active;
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return false;
    view->clearHighlights();
    int userRow = INT_MIN;
    int userCol = INT_MIN;
    // A cell written as column letters and a row number ("B7") reads the same in either column
    // numbering.
    static const QRegularExpression letterCell(QStringLiteral("^[a-z]+\\s*\\d+$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString cell = text.trimmed();
    const bool letters = model->columnLetters || letterCell.match(cell).hasMatch();
    Utilities::parseCellLocation(userRow, userCol, cell, letters, true);
    if (userRow == INT_MIN && userCol == INT_MIN)
        return false;
    // A part the text does not name stays where the main cell is.
    const Range visible = model->getVisibleRange(Range(userRow, userCol, 2));
    const int row = userRow == INT_MIN ? model->mainCell.startRow : visible.startRow;
    const int col = userCol == INT_MIN ? model->mainCell.startCol : visible.startCol;
    if (row < 0 || col < 0)
        return false;
    view->moveSelection(row, col);
    view->enforceTableSize();
    view->scrollToMainCell(true, true);
    return true;
}

QObject *MainWindow::commandTrigger() const
{
    return sender();
}

bool MainWindow::senderCommandRecorded() const
{
    const QObject *trigger = commandTrigger();
    return trigger && trigger->property(commandRecordedProperty).toBool();
}

bool MainWindow::recordTriggeredCommand()
{
    auto *action = qobject_cast<QAction *>(commandTrigger());
    if (!action)
        return false;
    if (!action->property(commandRecordedProperty).toBool()) {
        MacroRecorder &recorder = MacroRecorder::instance();
        if (recorder.isRecording() && recorder.suspensionDepth() <= 0)
            recorder.recordOperation({ { QStringLiteral("op"), QStringLiteral("command") },
                                       { QStringLiteral("command"), action->text() } });
        action->setProperty(commandRecordedProperty, true);
    }
    return true;
}

void MainWindow::onSelectionExpanding(AbstractTableView *view)
{
    Q_UNUSED(view);
}

void MainWindow::addTableView(TableView *table)
{
    if (!table || tables.contains(table))
        return;
    tables.append(table);
    connect(table, &TableView::paneSyncPositionChangedSignal, this,
            qOverload<TableView *, int, int, Axis, bool>(&MainWindow::syncPaneScrollPositions),
            Qt::UniqueConnection);
}

void MainWindow::syncPaneScrollPositions(TableView *source, int row, int col, Axis axis, bool exact)
{
    if (!syncPanes || syncingPanes || sessionRestoreInProgress || !source)
        return;
    syncingPanes = true;
    for (const QPointer<TableView> &table : std::as_const(tables)) {
        if (table && table != source)
            table->scrollToPosition(row, col, axis, exact);
    }
    syncingPanes = false;
}
