#include "mainwindow/mainwindow.h"

#include "table/view/tableview.h"

#include <utility>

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
