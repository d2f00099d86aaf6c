/*
 * Puts a plug-in's launcher queries to the user and returns the outcome as a string. The payload
 * is parsed first, then the window is brought forward, any open launcher is closed, and a
 * ScriptedLauncherController runs the queries in the active pane. Failures come back as refusal
 * strings through the same return value.
 */
#include "mainwindow/mainwindow.h"

#include "launcher/chains/scriptedlaunchercontroller.h"
#include "launcher/scriptedlauncherpayload.h"
#include "panes/paneview.h"
#include "table/view/tableview.h"

#include <QApplication>

QString MainWindow::runPluginLauncherQueries(const QString &payload,
                                             const LauncherQueryValidator &validator)
{
    // Parsed before the window is touched, so a malformed payload is refused without raising it.
    ScriptedLauncherPayload parsed = parseScriptedLauncherPayload(payload);
    if (!parsed.error.isEmpty())
        return scriptedLauncherRefusal(parsed.error);
    PaneView *pane = activePaneView();
    if (!pane)
        return scriptedLauncherRefusal(tr("The launcher host is not available."));

    QWidget *top = window();
    if (top->isMinimized())
        top->showNormal();
    top->raise();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    pane->clearPrevOptionList();
    closeLauncher();
    TableView *view = activeTable();
    if (view)
        view->stopEditing(true);

    ScriptedLauncherController controller(
        pane, view, settings.clone(), validator, this,
        [this](Launcher *launcher) { presentLauncher(launcher); },
        [this](PrevOptionWidget *breadcrumb) { addLauncherPrevOption(breadcrumb); });
    // run returns only when it has its result, so the wait is opened just before it and ended
    // ahead of both returns below.
    beginLauncherWait();
    const std::optional<ScriptedLauncherController::Answers> answers
        = controller.run(std::move(parsed.queries));
    finishLauncherWait();
    // Checked before the reply is built, because a query id that does not exist is an error in the
    // payload and not an answer.
    if (const std::optional<QString> missing = controller.missingBranchId())
        return scriptedLauncherRefusal(
            tr("No plugin launcher query has the id \"%1\".").arg(*missing));
    return scriptedLauncherReply(answers);
}
