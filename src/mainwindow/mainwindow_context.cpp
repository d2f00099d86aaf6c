/*
 * Keeps the context flags and derives from them which command actions are enabled. A flag change
 * takes effect on the actions and the status bar once setContext() runs.
 */
#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "table/view/tableview.h"

#include <QAction>

void MainWindow::setContext()
{
    for (const Command &command : commandTable.commands) {
        if (command.action)
            command.action->setEnabled(command.isEnabledIn(context));
    }
    updateStatusBar();
}

// With apply false only the flags change, so several changes can share one setContext() call.
void MainWindow::addContext(Context bits, bool apply)
{
    addContextFlags(context, bits);
    if (apply)
        setContext();
}

void MainWindow::removeContext(Context bits, bool apply)
{
    removeContextFlags(context, bits);
    // Leaving a text editor gives the active table its table bits back.
    if ((bits & TEXT_EDITOR_FOCUS_CONTEXT) && !(context & TABLE_ACTIVE_CONTEXT) && active) {
        addContextFlags(context, TABLE_ACTIVE_CONTEXT);
        // While a cell is being edited, the navigation bit stays off.
        if (!(context & CELL_EDITING_CONTEXT))
            addContextFlags(context, TABLE_NAVIGATION_CONTEXT);
    }
    if (apply)
        setContext();
}
