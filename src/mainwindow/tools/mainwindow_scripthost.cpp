#include "mainwindow/mainwindow.h"

#include "scripting/host/scripthostunavailable.h"
#include "scripting/host/scriptreply.h"
#include "table/view/tableview.h"

#include <utility>

namespace {

// The replies of a host operation that is not offered yet, in each reply form.
QString unavailableStatus()
{
    return scriptReplyText(scriptErrorReply(scriptHostUnavailableText(), ScriptErrorType::Runtime));
}

QString unavailableData()
{
    return QStringLiteral("{}");
}

} // namespace

QString MainWindow::pluginBeginScriptUndoGroup(const QString &label)
{
    if (!scriptUndoGroupLabels.isEmpty())
        return tr("A script undo group is already active.");
    scriptUndoGroupLabels << (label.trimmed().isEmpty() ? tr("Run Script") : label);
    prepareScriptUndoGroup();
    return QString();
}

void MainWindow::prepareScriptUndoGroup()
{
    TableView *view = activeTable();
    if (scriptUndoGroupLabels.isEmpty() || !view)
        return;
    for (const ScriptUndoGroupView &joined : scriptUndoGroupViews) {
        if (joined.view == view)
            return;
    }
    scriptUndoGroupViews.push_back({ view, view->openUndoGroupCount() });
    for (const QString &label : std::as_const(scriptUndoGroupLabels))
        view->beginUndoGroup(label);
}

void MainWindow::pluginEndScriptUndoGroup()
{
    // Taken out first: a table that reacts to its new undo step may reach the window again,
    // and must find the group ended rather than join it once more.
    const std::vector<ScriptUndoGroupView> joined = std::exchange(scriptUndoGroupViews, {});
    scriptUndoGroupLabels.clear();
    for (const ScriptUndoGroupView &record : joined) {
        while (record.view && record.view->openUndoGroupCount() > record.baseDepth)
            record.view->endUndoGroup(false);
    }
}

QString MainWindow::pluginRunLauncherQueries(const QString &queries_json)
{
    return runPluginLauncherQueries(queries_json, {});
}

QString MainWindow::pluginStartMacroRecording()
{
    return unavailableStatus();
}

QString MainWindow::pluginStopMacroRecording()
{
    return unavailableStatus();
}

QString MainWindow::pluginDebugSetupLauncher(const QString &, const QString &, const QString &)
{
    return unavailableData();
}

QString MainWindow::pluginTerminalCommandContext()
{
    return unavailableData();
}

QString MainWindow::pluginRunTerminalCommand(const QString &)
{
    return scriptHostUnavailableText();
}

bool MainWindow::pluginOpenTerminal()
{
    return false;
}

bool MainWindow::pluginShowTerminalError(const QString &)
{
    return false;
}

void MainWindow::pluginShowTransientPaneMessage(const QString &) { }

bool MainWindow::pluginOpenFileInTextEditor(const QString &)
{
    return false;
}

bool MainWindow::pluginShowUtilitiesTab(const QString &)
{
    return false;
}

void MainWindow::pluginPythonTerminalAppendOutput(const QString &, const QString &) { }

void MainWindow::pluginPythonTerminalAppendError(const QString &, const QString &) { }

void MainWindow::pluginPythonTerminalAppendInfo(const QString &, const QString &) { }

void MainWindow::pluginPythonTerminalShow(const QString &) { }

void MainWindow::pluginPythonTerminalClear(const QString &) { }

bool MainWindow::pluginPythonTerminalClose(const QString &)
{
    return false;
}

void MainWindow::pluginPythonTerminalStartProcess(const QString &, const QString &) { }
