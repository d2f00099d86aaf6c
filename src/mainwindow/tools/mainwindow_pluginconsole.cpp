/*
 * Manages the console tabs that plugins write to and answers their requests about the terminal,
 * the current table and the utilities panel. Python terminals are addressed by tab name and
 * created on first use, so output can arrive before anyone has opened the tab. Terminal commands
 * share one terminal, which is reused and follows the folder of the active table. Closing a tab,
 * by a plugin or by the terminal itself, ends in closeConsoleTab, which also hides the panel after
 * the last one.
 */
#include "mainwindow/mainwindow.h"

#include "mainwindow/slots/displayrowtouserrow.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/terminal/pythonterminalwidget.h"
#include "panes/terminal/terminalwidget.h"
#include "settings/settingtype.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <vector>

namespace {

// Finds a console by its pointer, so the result holds for the current order of the tabs. A console
// that is not in the panel gives -1.
int consoleIndexOf(const ConsolePanelWidget &panel, const QWidget *console)
{
    for (int index = 0; index < panel.consoleCount(); ++index) {
        if (panel.consoleWidget(index) == console)
            return index;
    }
    return -1;
}

// A user number is written whenever the position stands for a stored line, 0 included: a
// table numbered from 0 has a main cell in its first row too.
QString userNumberText(int number)
{
    // INT_MIN marks a position without a user number and becomes an empty text, which keeps it
    // apart from a real 0.
    return number == INT_MIN ? QString() : QString::number(number);
}

// Collects what a terminal command may refer to: the file, the main cell and the selection. Each
// key is present in the result, with an empty text or list where the table has nothing to give, so
// the reader need not test for missing keys.
QJsonObject terminalCommandContext(const TableView &view, const TableModel &model)
{
    const QString path = model.filePath();
    QJsonObject context;
    context.insert(QStringLiteral("filepath"), path);
    // An empty path would name the working folder.
    context.insert(QStringLiteral("filename"),
                   path.isEmpty() ? QString() : QFileInfo(path).fileName());
    context.insert(QStringLiteral("folderpath"), path.isEmpty() ? QString() : view.fileDirectory());

    QString row;
    QString col;
    QString cell;
    const Range &main = model.mainCell;
    // Row and column are filled independently, so a negative start row empties the row text but
    // not the column text. The cell text needs both and must lie inside the model: a main cell in
    // row 10 of a 10-row model can have a row number but has no cell text.
    if (main.type != RangeType::None) {
        if (main.startRow >= 0)
            row = userNumberText(displayRowToUserRow(&model, main.startRow));
        if (main.startCol >= 0)
            col = userNumberText(model.displayColToUserCol(main.startCol));
        if (main.startRow >= 0 && main.startCol >= 0 && main.startRow < model.rowCount()
            && main.startCol < model.columnCount())
            cell = model.data(model.index(main.startRow, main.startCol)).toString();
    }
    context.insert(QStringLiteral("row"), row);
    context.insert(QStringLiteral("col"), col);
    context.insert(QStringLiteral("cell"), cell);

    std::vector<RangeVector> rows;
    model.getSelectedCellsRowWise(rows, true, false);
    QJsonArray selection;
    // The rows are flattened in order: two rows with two ranges each give four texts, and the row
    // boundaries are not kept.
    for (const RangeVector &cells : rows) {
        for (const Range &each : cells)
            selection.append(each.value.toString());
    }
    context.insert(QStringLiteral("selection"), selection);
    return context;
}

} // namespace

// Gives the Python terminal of that name, creating it when the name is new or belongs to a
// placeholder. A tab of that name with another kind of console is left alone and gives null, as
// does a missing panel, so callers must test the result.
PythonTerminalWidget *MainWindow::openPluginPythonTerminal(const QString &tabName)
{
    if (!consolePanel)
        return nullptr;
    const int index = consolePanel->indexOfConsole(tabName);
    if (index >= 0) {
        if (auto *existing
            = qobject_cast<PythonTerminalWidget *>(consolePanel->consoleWidget(index)))
            return existing;
        if (!consolePanel->isPlaceholderTab(index))
            return nullptr;
    }
    auto *terminal = new PythonTerminalWidget(consolePanel);
    // Over the placeholder of that name when there is one, else a new tab; neither shows it.
    consolePanel->setConsole(terminal, tabName);
    // Connected at creation and not on reuse, so one close request does not run the handler
    // several times.
    connectPluginPythonTerminal(terminal);
    return terminal;
}

// Opens the shared terminal, brings it to the front and gives it the focus. A table without a file
// gives an empty folder. Null means that there is no console panel or that the tab of that title
// holds another kind of console.
TerminalWidget *MainWindow::openTerminalWidget()
{
    if (!consolePanel)
        return nullptr;
    const TableView *view = activeTable();
    const QString folder = view && view->hasFilePath() ? view->fileDirectory() : QString();
    const QString title = tr("Terminal");
    const int index = consolePanel->indexOfConsole(title);
    TerminalWidget *terminal = nullptr;
    if (index < 0) {
        terminal = new TerminalWidget(consolePanel);
        terminal->setWorkingDirectory(folder);
        // The prompt names the folder the terminal starts in.
        terminal->clearTerminal();
        consolePanel->addConsoleTab(terminal, title);
    } else {
        terminal = qobject_cast<TerminalWidget *>(consolePanel->consoleWidget(index));
        if (!terminal) {
            if (!consolePanel->isPlaceholderTab(index))
                return nullptr;
            terminal = new TerminalWidget(consolePanel);
            consolePanel->setConsole(terminal, title);
        }
        // A reused terminal is moved to the folder of the table that is active now, which may
        // differ from the one it was opened for.
        terminal->setWorkingDirectory(folder);
    }
    // The position is looked up again, because index is still -1 when the tab has just been added.
    consolePanel->setCurrentIndex(consoleIndexOf(*consolePanel, terminal));
    showConsolePanel(true, false);
    terminal->setFocus(Qt::OtherFocusReason);
    return terminal;
}

void MainWindow::closeConsoleTab(int index)
{
    if (!consolePanel)
        return;
    // Fetched before the tab is closed, since afterwards the index may belong to another tab or to
    // none.
    QWidget *console = consolePanel->consoleWidget(index);
    if (!console)
        return;
    consolePanel->closeConsole(index);
    // A close request comes from inside the console's own handlers.
    console->deleteLater();
    if (consolePanel->consoleCount() == 0)
        showConsolePanel(false, true);
}

void MainWindow::connectPluginPythonTerminal(PythonTerminalWidget *terminal)
{
    if (!terminal)
        return;
    // The handler holds a guarded pointer, so a terminal that has been destroyed arrives as null
    // and closePluginPythonTerminal does nothing.
    const QPointer<PythonTerminalWidget> guarded(terminal);
    connect(terminal, &PythonTerminalWidget::closeRequestedSignal, this,
            [this, guarded] { closePluginPythonTerminal(guarded); });
}

void MainWindow::closePluginPythonTerminal(PythonTerminalWidget *terminal)
{
    if (terminal && consolePanel)
        closeConsoleTab(consoleIndexOf(*consolePanel, terminal));
}

void MainWindow::pluginPythonTerminalAppendOutput(const QString &tab_name, const QString &text)
{
    if (PythonTerminalWidget *terminal = openPluginPythonTerminal(tab_name))
        terminal->appendOutput(text);
}

void MainWindow::pluginPythonTerminalAppendError(const QString &tab_name, const QString &text)
{
    if (PythonTerminalWidget *terminal = openPluginPythonTerminal(tab_name))
        terminal->appendError(text);
}

void MainWindow::pluginPythonTerminalAppendInfo(const QString &tab_name, const QString &text)
{
    if (PythonTerminalWidget *terminal = openPluginPythonTerminal(tab_name))
        terminal->appendInfo(text);
}

void MainWindow::pluginPythonTerminalClear(const QString &tab_name)
{
    if (PythonTerminalWidget *terminal = openPluginPythonTerminal(tab_name))
        terminal->clearTerminal();
}

void MainWindow::pluginPythonTerminalStartProcess(const QString &tab_name,
                                                  const QString &python_path)
{
    PythonTerminalWidget *terminal = openPluginPythonTerminal(tab_name);
    if (!terminal)
        return;
    // Set before the start, so that the new process can use this interpreter.
    terminal->setPythonPath(python_path);
    terminal->startProcess();
}

void MainWindow::pluginPythonTerminalShow(const QString &tab_name)
{
    PythonTerminalWidget *terminal = openPluginPythonTerminal(tab_name);
    if (!terminal)
        return;
    // The panel needs no test of its own here: without one no terminal would have been returned.
    consolePanel->setCurrentIndex(consoleIndexOf(*consolePanel, terminal));
    showConsolePanel(true, false);
    terminal->setFocus(Qt::OtherFocusReason);
}

// Closes whatever console has this name, not just a Python terminal. False means that there is no
// panel or no such tab.
bool MainWindow::pluginPythonTerminalClose(const QString &tab_name)
{
    const int index = consolePanel ? consolePanel->indexOfConsole(tab_name) : -1;
    if (index < 0)
        return false;
    closeConsoleTab(index);
    return true;
}

bool MainWindow::pluginOpenTerminal()
{
    return openTerminalWidget() != nullptr;
}

// An empty result means that the command was started; any other text is the reason it was not. The
// blank command is refused first, so that it does not open a terminal for nothing.
QString MainWindow::pluginRunTerminalCommand(const QString &command_text)
{
    if (command_text.trimmed().isEmpty())
        return tr("The selected Terminal Command has no syntax.");
    TerminalWidget *terminal = openTerminalWidget();
    if (!terminal)
        return tr("Could not open the terminal.");
    if (!terminal->runCommand(command_text))
        return tr("The terminal is busy running another command.");
    return {};
}

bool MainWindow::pluginShowTerminalError(const QString &text)
{
    TerminalWidget *terminal = openTerminalWidget();
    if (!terminal)
        return false;
    terminal->showError(text);
    return true;
}

QString MainWindow::pluginTerminalCommandContext()
{
    const TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    // Without an active table the result is the empty object "{}" and not an empty text, so it can
    // still be parsed as JSON.
    const QJsonObject context = model ? terminalCommandContext(*view, *model) : QJsonObject();
    return QString::fromUtf8(QJsonDocument(context).toJson(QJsonDocument::Compact));
}

void MainWindow::pluginShowTransientPaneMessage(const QString &text)
{
    showTransientPaneMessage(text, nullptr);
}

bool MainWindow::pluginOpenFileInTextEditor(const QString &filepath)
{
    const QString path = filepath.trimmed();
    // Folders and paths that do not exist are refused here, before the external editor is asked to
    // open them.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return openFileInExternalTextEditor(path, settings.stringValue(EXTERNAL_TEXT_EDITOR_SETTING));
}

bool MainWindow::pluginShowUtilitiesTab(const QString &tab_id)
{
    // The panel is shown before the tab is looked up, so an unknown tab id returns false but
    // leaves the panel open.
    showUtilitiesPanel(true, true);
    if (!utilitiesPanel || !utilitiesPanel->showExternalTab(tab_id))
        return false;
    // The page may have missed table changes while it was hidden, so it is given the active table
    // on being shown.
    utilitiesPanel->setView(activeTable());
    return true;
}
