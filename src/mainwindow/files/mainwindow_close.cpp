#include "mainwindow/mainwindow.h"

#include "columntools/comparecolumnswindow.h"
#include "core/loopturns.h"
#include "core/utilities_folders.h"
#include "mainwindow/window/tutorialwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "sql/sqlqueryeditorwidget.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

namespace {

// The turns of the event loop a window's close takes between its tables, so that a window of
// a thousand tables answers meanwhile: paints and timers of every window go on, and the user's
// input of a turn is dropped, so that no key reaches a table already asked about or lands in
// the next question. The questions themselves take input as ever.
class CloseTurns
{
public:
    CloseTurns() { clock.start(); }
    CloseTurns(const CloseTurns &) = delete;
    CloseTurns &operator=(const CloseTurns &) = delete;

    void turnWhenDue()
    {
        if (clock.elapsed() < LoopTurns::turnMs())
            return;
        {
            const JobGate::Scope shut(gate);
            QCoreApplication::processEvents();
        }
        clock.start();
    }

private:
    JobGate gate;
    QElapsedTimer clock;
};

// A question answered, or a turn of the loop, may close tables meanwhile.
std::vector<QPointer<TableView>> guardedTables(const std::vector<TableView *> &views)
{
    return { views.begin(), views.end() };
}

} // namespace

bool MainWindow::closeFile(TableView *view)
{
    return closeFile(view, true);
}

bool MainWindow::closeFile(const QString &path)
{
    TableView *view = findTableViewByFilePath(path);
    return view && closeFile(view, true);
}

bool MainWindow::closeFile(TableView *view, bool keepEmptyPane)
{
    if (!view)
        return false;
    const QString path = view->tableModel() ? view->tableModel()->filePath() : QString();
    const bool compareSource = compareColumnsWindow && compareColumnsWindow->usesFile(path);
    if (compareSource) {
        MsgBox box(this);
        box.setIcon(QMessageBox::Warning);
        box.setStyledText(tr("This file is open in Compare and Reconcile Columns. Closing it "
                             "will remove it from that window."));
        QPushButton *close = box.addStyledButton(tr("&Close"), QMessageBox::AcceptRole);
        box.addStyledButton(tr("&Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(close);
        box.exec();
        if (box.clickedButton() != close)
            return false;
    }
    if (!askTableClose(view) || !removeTable(view, keepEmptyPane))
        return false;
    // The window let go of the table only once it is really closed.
    if (compareSource && compareColumnsWindow) {
        compareColumnsWindow->onSourceFileClosed(path);
        updateCompareUndoButtons();
    }
    return true;
}

bool MainWindow::closeFiles(std::vector<TableView *> views)
{
    // A question answered for one table may close others meanwhile.
    std::vector<QPointer<TableView>> guarded(views.begin(), views.end());
    for (const QPointer<TableView> &view : guarded) {
        if (view)
            closeFile(view, true);
    }
    return true;
}

bool MainWindow::confirmTableClose(TableView *view)
{
    return view && askTableClose(view);
}

bool MainWindow::askTableClose(TableView *view)
{
    view->stopEditing(true);
    TableModel *model = view->tableModel();
    const QString path = model ? model->filePath() : QString();
    // Before the save question, so that a cancelled close has closed it too.
    if (tutorialWindow && !path.isEmpty()
        && QFileInfo(path).absoluteFilePath()
            == QFileInfo(Utilities::tutorialDataFilePath()).absoluteFilePath()) {
        TutorialWindow *tutorial = tutorialWindow;
        tutorialWindow = nullptr;
        const QSignalBlocker quiet(tutorial);
        tutorial->close();
    }
    if (view->isUndoStackClean() || view->fileHandlingMode == READ_ONLY)
        return true;
    if (view != active)
        setActiveTable(view, false);
    MsgBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setStyledText(
        tr("Do you want to save changes to %1?")
            .arg(model ? model->getFileName().toHtmlEscaped() : QStringLiteral("untitled")));
    QPushButton *save = box.addStyledButton(tr("&Save"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addStyledButton(tr("Do&n't Save"), QMessageBox::DestructiveRole);
    box.addStyledButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        return view->hasFilePath() ? saveFile(view) : saveFileAs(view, false);
    return box.clickedButton() == discard;
}

bool MainWindow::removeTableAfterDelete(TableView *view)
{
    return removeTable(view, true);
}

bool MainWindow::removeTable(TableView *view, bool keepEmptyPane)
{
    PaneView *pane = view ? paneOfTable(view) : nullptr;
    if (!pane)
        return false;
    closeColumnToolsFor(view);
    view->stopEditing(false);
    if (const TableModel *model = view->tableModel(); model && view->hasFilePath()) {
        unwatchFile(model->filePath());
        forgetExternalChangeState(model->filePath());
    }
    const QList<TableView *> stack = pane->tableViews();
    const int count = int(stack.size());
    const int index = int(stack.indexOf(view));
    auto takeOut = [this, pane, view] {
        pane->removeTableView(view);
        if (sideBar)
            sideBar->removeTableView(view);
        placeholderTables.remove(view);
        tables.removeAll(view);
    };
    // A closed table ends over the next turns; a pane that goes with its last table must not
    // take it along in one piece.
    auto end = [this, pane, view, keepEmptyPane] {
        if (pane->tableViewCount() == 0 && !keepEmptyPane && paneViews().size() > 1)
            view->setParent(this);
        TableView::endInTurns(view);
    };
    if (view == active && count <= 1) {
        active = nullptr;
        takeOut();
        end();
        settleEmptyPane(pane, keepEmptyPane);
    } else if (view == active) {
        const int next = std::min(std::max(index - 1, 0), count - 2);
        takeOut();
        setActiveTable(pane->tableViews().value(next), false);
        end();
    } else {
        const bool wasCurrent = pane->currentTableView() == view;
        takeOut();
        end();
        if (pane->tableViewCount() == 0) {
            settleEmptyPane(pane, keepEmptyPane);
        } else if (wasCurrent) {
            const int next = std::min(std::max(index - 1, 0), pane->tableViewCount() - 1);
            pane->setCurrentTableView(pane->tableViews().value(next));
        }
    }
    Q_EMIT openTablesChangedSignal();
    return true;
}

void MainWindow::settleEmptyPane(PaneView *pane, bool keepEmptyPane)
{
    const bool wasActive = pane == activePane;
    QList<PaneView *> others = paneViews();
    others.removeAll(pane);
    // The window's last pane always stays.
    if (keepEmptyPane || others.isEmpty()) {
        showEmptyPane(pane, wasActive);
        pane->setWelcomeCommandsHidden(false);
        return;
    }
    forgetPane(pane);
    if (paneContainer)
        paneContainer->removePane(pane);
    pane->deleteLater();
    if (wasActive)
        setActivePane(others.constFirst());
}

void MainWindow::stopEditingAllTables(bool commit)
{
    for (TableView *each : getAllTableViews()) {
        QPointer<TableView> view(each);
        view->stopEditing(commit);
        if (view && (view->contextWord() & CELL_EDITING_CONTEXT)) {
            Context word = view->contextWord();
            removeContextFlags(word, CELL_EDITING_CONTEXT);
            view->setContext(word);
        }
    }
    removeContextFlags(context, CELL_EDITING_CONTEXT);
}

bool MainWindow::close()
{
    if (launcherWaitCount() > 0) {
        closePending = true;
        closeLauncher();
        return false;
    }
    // A close asked for during the turns of one under way leaves the answer to that one.
    if (closeInTurns)
        return false;
    closeInTurns = true;
    const auto endTurns = qScopeGuard([this] { closeInTurns = false; });
    CloseTurns turns;
    holdEditorState();
    stopEditingAllTables(true);
    for (const QPointer<TableView> &view : guardedTables(getAllTableViews())) {
        if (view && !confirmTableClose(view)) {
            releaseEditorState();
            return false;
        }
        turns.turnWhenDue();
    }
    // A typed query is in no file until it is saved; it is asked about like a table.
    if (SqlQueryEditorWidget *queries
        = textEditorPanel ? textEditorPanel->sqlQueryEditor() : nullptr;
        queries && !queries->confirmUnsavedQueries()) {
        releaseEditorState();
        return false;
    }
    prepareDockablePanelsForWindowClose();
    return QMainWindow::close();
}
