#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "table/view/tableview.h"

TableView *MainWindow::commandTarget(const QString &filepath) const
{
    if (!filepath.isEmpty())
        return findTableViewByFilePath(filepath);
    return activePane ? activePane->currentTableView() : nullptr;
}

bool MainWindow::runTableCommand(const QString &filepath, SlotEdit edit,
                                 const std::function<bool(TableView *)> &work)
{
    TableView *view = commandTarget(filepath);
    if (!view)
        return false;
    // The typed text becomes an undo step of its own, so that undoing the command leaves it.
    if (edit == SlotEdit::Stop)
        view->stopEditing(true);
    const QPointer<TableView> activeBefore = active;
    promptOpenedByCommand = false;
    const bool result = work(view);
    // A long operation switches the windows off while it runs, and the focus that comes back
    // may land in another pane and make it active; only a prompt moves the active table.
    if (!promptOpenedByCommand && activeBefore && active != activeBefore)
        setActiveTable(activeBefore, false);
    return result;
}

bool MainWindow::runTableCommand(const QString &filepath, SlotEdit edit,
                                 void (TableView::*operation)())
{
    return runTableCommand(filepath, edit, [operation](TableView *view) {
        (view->*operation)();
        return true;
    });
}

void MainWindow::openPromptFor(TableView *view, void (MainWindow::*prompt)())
{
    promptOpenedByCommand = true;
    if (view != active)
        setActiveTable(view, false);
    (this->*prompt)();
}

bool MainWindow::openPromptFor(TableView *view, bool (MainWindow::*prompt)())
{
    return openPromptFor(view, std::function<bool()>([this, prompt] { return (this->*prompt)(); }));
}

bool MainWindow::openPromptFor(TableView *view, const std::function<bool()> &prompt)
{
    promptOpenedByCommand = true;
    if (view != active)
        setActiveTable(view, false);
    return prompt();
}

bool MainWindow::runPromptCommand(const QString &filepath, SlotEdit edit,
                                  void (MainWindow::*prompt)())
{
    return runTableCommand(filepath, edit, [this, prompt](TableView *view) {
        openPromptFor(view, prompt);
        return true;
    });
}
