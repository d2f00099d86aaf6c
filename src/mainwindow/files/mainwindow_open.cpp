/*
 * Turns a list of paths into open tables in the active pane, asking the user on the way about
 * binary files, import candidates and files too big for memory. Both list overloads filter the
 * paths, then hand openEach a callback that builds one table; a null result skips that file and
 * the rest go on. openEach keeps the tables in list order while it lets the event loop turn
 * between them, and finishOpen makes the first one active at the end.
 */
#include "mainwindow/mainwindow.h"

#include "core/fileextension.h"
#include "core/utilities_desktop.h"
#include "io/importfilekind.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <utility>

namespace {

// A share of the free memory stays for the rest of the system.
int usableMemoryMiB()
{
    // A negative reading is passed on as -1, and 1000 MiB free gives 950 usable. Callers ask no
    // memory question for a result of 0 or less, so 1 MiB free, cut down to 0, is treated the same
    // way.
    const int available = Utilities::availablePhysicalMemoryMiB();
    return available < 0 ? -1 : int(available * 0.95);
}

QString modeName(FileHandlingModeType mode)
{
    switch (mode) {
    case STREAM_EDIT:
        return MainWindow::tr("Stream Edit Mode");
    case READ_ONLY:
        return MainWindow::tr("Read-Only Mode");
    default:
        return MainWindow::tr("Edit Mode");
    }
}

bool fits(int estimate, int usable)
{
    return estimate >= 0 && estimate <= usable;
}

struct ModeButton
{
    const char *text;
    FileHandlingModeType mode;
};

} // namespace

void MainWindow::openFile(const QString &path)
{
    if (!path.isEmpty())
        openFiles(QStringList { path });
}

bool MainWindow::openFiles(const QStringList &paths)
{
    return openFiles(paths, FileOpenOptions());
}

bool MainWindow::openFiles(const QStringList &given, const FileOpenOptions &options)
{
    QStringList paths = given;
    paths.removeAll(QString());
    screenBinaryFiles(paths);
    if (settings.boolValue(DETECT_IMPORTED_FILE_TYPE_SETTING))
        offerImportForFiles(paths);
    return openEach(paths, [this, &options](const QString &path) -> TableView * {
        FileHandlingModeType mode
            = options.mode == NO_FILE_HANDLING_MODE ? settings.fileHandlingMode() : options.mode;
        // Write access is tested after the requested mode is known, so a file that cannot be
        // written opens read-only even when the options ask for an editing mode.
        if (!isWritable(path))
            mode = READ_ONLY;
        if (isPreferenceFile(path))
            return createFileTableView(path, EDIT, true);
        mode = confirmOpenMemory(path, mode);
        // Cancel in the memory question arrives here as NO_FILE_HANDLING_MODE; null makes openEach
        // pass over this file and go on with the next.
        if (mode == NO_FILE_HANDLING_MODE)
            return nullptr;
        return options.overridesParameters()
            ? createFileTableView(path, mode, parametersWithOverrides(path, options))
            : createFileTableView(path, mode, false);
    });
}

// The caller's parameters go to createFileTableView as given, so no profile is looked up here. The
// mode is either READ_ONLY or EDIT: a setting of STREAM_EDIT becomes EDIT, and the memory estimate
// is not consulted.
bool MainWindow::openFiles(const QStringList &given, const ExtensionData &parameters)
{
    QStringList paths = given;
    paths.removeAll(QString());
    screenBinaryFiles(paths);
    const bool detectImport = settings.boolValue(DETECT_IMPORTED_FILE_TYPE_SETTING);
    return openEach(paths, [this, &parameters, detectImport](const QString &path) -> TableView * {
        const FileHandlingModeType mode
            = settings.fileHandlingMode() == READ_ONLY || !isWritable(path) ? READ_ONLY : EDIT;
        const QString kind
            = detectImport ? importFileKindName(detectImportFileKind(path)) : QString();
        if (!kind.isEmpty()) {
            MsgBox box(this);
            box.setIcon(QMessageBox::Question);
            box.setStyledText(tr("This appears to be a %1 file.\n").arg(kind)
                              + tr("Would you like to import it?"));
            QPushButton *import = box.addStyledButton(tr("&Import"), QMessageBox::AcceptRole);
            QPushButton *open = box.addStyledButton(tr("Do&n't Import"), QMessageBox::AcceptRole);
            box.addStyledButton(tr("&Cancel"), QMessageBox::DestructiveRole);
            box.setDefaultButton(import);
            box.exec();
            if (box.clickedButton() == import)
                addFileToImportWindow(path);
            // Import has already handed the path over, and Cancel wants nothing more, so both
            // leave without a table; only the middle button falls through to the normal open.
            if (box.clickedButton() != open)
                return nullptr;
        }
        return createFileTableView(path, mode, parameters);
    });
}

// Returns what finishOpen makes of the first table: false when no path led to one, true when one
// was built or was already open in the pane.
bool MainWindow::openEach(const QStringList &paths,
                          const std::function<TableView *(const QString &path)> &create)
{
    if (!activePane)
        return false;
    // A guarded pointer, because the table may be closed while the event loop runs; once it is
    // null, the next table in the list takes over the role of first.
    QPointer<TableView> first;
    bool firstCreated = false;
    bool firstShown = false;
    const QPointer<PaneView> pane = activePane;
    makeNativeWindowBeforeTables();
    const bool nested = std::exchange(openingInOrder, true);
    const QPointer<TableView> anchor = std::exchange(lastOpenedInOrder, nullptr);
    // The window is not closed under the open's turns of the event loop; a close asked for
    // meanwhile runs once the open is over.
    beginLauncherWait();
    // The guard runs on each way out, and after finishOpen, since the return value is worked out
    // before the locals are destroyed. The order state is therefore still set while the first
    // table is made active.
    const auto restore = qScopeGuard([this, nested, anchor] {
        openingInOrder = nested;
        lastOpenedInOrder = anchor;
        finishLauncherWait();
    });
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        if (i > 0) {
            // Each table costs tens of milliseconds, so a many-file open lets the window paint
            // and its timers run between tables; input waits for the end, so no click or key
            // reorders the tabs or changes the active table under the open. What it paints is
            // the first table, made active before the first turn; an open that a timer starts
            // meanwhile may make its own table active, and keeps it until this open ends.
            if (first && !firstShown) {
                firstShown = true;
                setActiveTable(first, false);
            }
            if (!turnBetweenOpenedTables(pane))
                break;
        }
        TableView *view = activePane->tableViewForFilePath(path);
        const bool created = !view;
        // A table that is already open is reused. It does not enter the recent files again, and
        // finishOpen is told it was not created.
        if (!view) {
            view = create(path);
            if (!view)
                continue;
            lastOpenedInOrder = view;
            addRecentFile(path);
        }
        if (!first) {
            first = view;
            firstCreated = created;
        }
    }
    return finishOpen(first, firstCreated);
}

void MainWindow::makeNativeWindowBeforeTables()
{
    // Making a native window walks every widget under it a few times, the hidden tables' too:
    // a window first shown with a thousand tables in it would make it then. Made before the
    // tables come, it walks only what the window has without them. Framed, the frame is the
    // window that gets it, and this one stays its ordinary child.
    QWidget *top = window();
    if (!top->testAttribute(Qt::WA_WState_Created))
        top->winId();
}

bool MainWindow::turnBetweenOpenedTables(const QPointer<PaneView> &pane)
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (isClosePending() || !pane)
        return false;
    // The files go where the open began, wherever the focus went meanwhile.
    if (activePane != pane)
        setActivePane(pane);
    return true;
}

void MainWindow::screenBinaryFiles(QStringList &paths)
{
    // The index moves on only when a path is kept. With three paths and the second refused,
    // removeAt(1) shifts the third to index 1 and the next pass looks at it there. A file that is
    // already open in a table is kept without a question.
    for (qsizetype i = 0; i < paths.size();) {
        if (findTableViewByFilePath(paths.at(i)) || confirmOpenBinaryFile(paths.at(i)))
            ++i;
        else
            paths.removeAt(i);
    }
}

bool MainWindow::finishOpen(TableView *first, bool created)
{
    if (!first)
        return false;
    setActiveTable(first, false);
    // Only a table built by this open is marked as in step with its file; one that was already
    // open may hold unsaved edits that the mark would hide.
    if (created)
        first->onSyncedWithFile();
    addContextFlags(context, TABLE_ACTIVE_CONTEXT);
    if (activePane)
        activePane->setContext(context);
    setContext();
    const QList<TableView *> stack = activePane ? activePane->tableViews() : QList<TableView *>();
    TableView *leading = stack.isEmpty() ? nullptr : stack.constFirst();
    const TableModel *model = leading ? leading->tableModel() : nullptr;
    if (leading != first && model && !leading->hasFilePath() && model->getVisibleRowCount() == 0
        && model->getVisibleColCount() == 0)
        closeFile(leading, true);
    return true;
}

bool MainWindow::isWritable(const QString &path)
{
    QFile file(path);
    // Append asks for write access without truncating, so the test leaves existing content alone.
    const bool writable = file.open(QIODevice::Append);
    file.close();
    return writable;
}

// Picks the question from the estimates. With 950 usable, an EDIT open needing 2000 and stream
// edit needing 600, the other modes are offered. A STREAM_EDIT open needing 1200 with read-only at
// 700 leads to the read-only question. When confirmOpenMemory asks for READ_ONLY, the required
// figure is already the read-only one, so no mode fits.
MainWindow::MemoryPrompt MainWindow::chooseMemoryPrompt(FileHandlingModeType mode, int usable,
                                                        int required, int edit, int streamEdit,
                                                        int readOnly)
{
    if (usable <= 0 || required <= usable)
        return NO_MEMORY_PROMPT;
    if (mode == EDIT && fits(streamEdit, usable))
        return OTHER_MODES_MEMORY_PROMPT;
    Q_UNUSED(edit);
    if (fits(readOnly, usable))
        return READ_ONLY_MEMORY_PROMPT;
    return NO_MODE_FITS_MEMORY_PROMPT;
}

QString MainWindow::memoryPromptText(MemoryPrompt prompt, FileHandlingModeType mode, int usable,
                                     int required, int edit, int streamEdit, int readOnly)
{
    // Each arg() chain belongs to the one tr() before it, because the call binds tighter than the
    // plus sign. Placeholder numbers therefore start afresh in each sentence, and a lone %3 is
    // filled by the first arg().
    switch (prompt) {
    case OTHER_MODES_MEMORY_PROMPT:
        return tr("Edit mode requires about %1 MB.\n").arg(required)
            + tr("Only %3 MB of memory is available.\n").arg(usable)
            + tr("Would you like to open it in a different mode?\n")
            + tr("Stream Edit Mode: Required: %1 MB. Memory left over: %2 MB\n")
                  .arg(streamEdit)
                  .arg(usable - streamEdit)
            + tr("Read-Only Mode: Required: %1 MB. Memory left over: %2 MB")
                  .arg(readOnly)
                  .arg(usable - readOnly);
    case READ_ONLY_MEMORY_PROMPT:
        return tr("%1 requires about %2 MB.\n").arg(modeName(mode)).arg(required)
            + tr("Only %1 MB of memory is available.\n").arg(usable)
            + tr("Would you like to open it in Read-Only Mode?\n")
            + tr("Required: %1 MB. Memory left over: %2 MB").arg(readOnly).arg(usable - readOnly);
    case NO_MODE_FITS_MEMORY_PROMPT:
        return tr("You probably don't have enough memory to open in any mode.\n")
            + tr("It's recommended that you close other files or apps first.\n")
            + tr("Edit Mode: Required: %1 MB. Memory overflow: %2\n").arg(edit).arg(edit - usable)
            + tr("Stream Edit Mode: Required: %1 MB. Memory overflow: %2 MB\n")
                  .arg(streamEdit)
                  .arg(streamEdit - usable)
            + tr("Read-Only Mode: Required: %1 MB. Memory overflow: %2 MB")
                  .arg(readOnly)
                  .arg(readOnly - usable)
            + tr("What would you like to do?");
    case NO_MEMORY_PROMPT:
        break;
    }
    return QString();
}

FileHandlingModeType MainWindow::confirmOpenMemory(const QString &path, FileHandlingModeType mode)
{
    const int usable = usableMemoryMiB();
    if (usable <= 0)
        return mode;
    const int required = TableModel::estimateOpenMemoryMiB(path, mode);
    if (required <= usable)
        return mode;
    const int edit = TableModel::estimateOpenMemoryMiB(path, EDIT);
    const int streamEdit = TableModel::estimateOpenMemoryMiB(path, STREAM_EDIT);
    const int readOnly = TableModel::estimateOpenMemoryMiB(path, READ_ONLY);
    const MemoryPrompt prompt
        = chooseMemoryPrompt(mode, usable, required, edit, streamEdit, readOnly);
    static const ModeButton streamButton { QT_TR_NOOP("&Stream Edit Mode"), STREAM_EDIT };
    static const ModeButton readOnlyButton { QT_TR_NOOP("&Read-Only Mode"), READ_ONLY };
    static const ModeButton editButton { QT_TR_NOOP("&Edit Mode"), EDIT };
    QList<ModeButton> buttons;
    ModeButton preferred = streamButton;
    switch (prompt) {
    case OTHER_MODES_MEMORY_PROMPT:
        buttons = { streamButton, readOnlyButton, editButton };
        preferred = streamButton;
        break;
    case READ_ONLY_MEMORY_PROMPT:
        buttons = { readOnlyButton, editButton };
        preferred = readOnlyButton;
        break;
    default:
        buttons = { editButton, streamButton, readOnlyButton };
        preferred = streamButton;
        break;
    }
    MsgBox box;
    box.setIcon(QMessageBox::Warning);
    box.setStyledText(memoryPromptText(prompt, mode, usable, required, edit, streamEdit, readOnly));
    QHash<QAbstractButton *, FileHandlingModeType> modes;
    for (const ModeButton &each : std::as_const(buttons)) {
        QPushButton *button = box.addStyledButton(tr(each.text), QMessageBox::AcceptRole);
        modes.insert(button, each.mode);
        if (each.mode == preferred.mode)
            box.setDefaultButton(button);
    }
    box.addStyledButton(tr("&Cancel"), QMessageBox::DestructiveRole);
    box.exec();
    // Cancel is not in the hash, so it yields the default value, which openFiles takes as leaving
    // the file closed. Choosing a mode that does not fit is allowed and returned as it is.
    return modes.value(box.clickedButton(), NO_FILE_HANDLING_MODE);
}

ExtensionData MainWindow::parametersWithOverrides(const QString &path,
                                                  const FileOpenOptions &options) const
{
    const QString extension = effectiveFileExtension(path, QStringLiteral("csv"));
    ExtensionData parameters = extensionDataFor(extension);
    // An empty extension means that no profile was found, so the file gets automatic delimiter and
    // encoding with fixed values for the rest.
    if (parameters.extension.isEmpty()) {
        parameters.extension = extension;
        parameters.delimiter = QStringLiteral("(auto)");
        parameters.saveDelimiter = QStringLiteral("(auto)");
        parameters.lineEnding = UNIX;
        parameters.encoding = AUTO;
        parameters.parsingStandard = RFC_4180;
    }
    // A given delimiter replaces both the reading and the saving one, so the file is written back
    // with what it was read with. Fields not marked as given keep the profile's value.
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
