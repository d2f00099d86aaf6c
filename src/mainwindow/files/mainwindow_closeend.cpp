#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "table/view/tableview.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// A table's end takes a few milliseconds (its views, its model's worker, its storage): the
// turn stops once this much has gone, so that a turn of the loop stays well under a tenth of
// a second.
int turnMs = 20;
// How long a turn that met a nested loop waits before it looks again.
constexpr int nestedLoopRetryMs = 20;

int currentLoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

void MainWindow::setCloseTurnMs(int milliseconds)
{
    turnMs = std::max(0, milliseconds);
}

int MainWindow::closeTurnMs()
{
    return turnMs;
}

void MainWindow::endTablesInTurns()
{
    if (endingTables)
        return;
    endingTables = true;
    endLoopLevel = currentLoopLevel();
    // Nothing of a closed window answers a change on disk any more.
    releaseWatchers();
    for (const QPointer<PaneView> &pane : std::as_const(panes)) {
        if (!pane)
            continue;
        TableView *current = pane->currentTableView();
        for (TableView *view : pane->tableViews()) {
            if (view != current)
                tablesToEnd.emplace_back(pane, view);
        }
        if (current)
            tablesToEnd.emplace_back(pane, current);
    }
    // Taken from the back, so that the current table of the first pane goes last.
    std::reverse(tablesToEnd.begin(), tablesToEnd.end());
    QTimer::singleShot(0, this, &MainWindow::endTablesTurn);
}

void MainWindow::endTablesTurn()
{
    // A loop at the level where the end began, or outside any loop then, sees no caller of a
    // nested loop that holds a table.
    if (endLoopLevel > 0 && currentLoopLevel() > endLoopLevel) {
        QTimer::singleShot(nestedLoopRetryMs, this, &MainWindow::endTablesTurn);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!tablesToEnd.empty()) {
        const auto [pane, view] = tablesToEnd.back();
        tablesToEnd.pop_back();
        if (!view)
            continue;
        endTable(pane, view);
        if (clock.elapsed() >= turnMs)
            break;
    }
    if (!tablesToEnd.empty()) {
        QTimer::singleShot(0, this, &MainWindow::endTablesTurn);
        return;
    }
    tablesGone = true;
    Q_EMIT tablesEndedSignal();
}

void MainWindow::endTable(PaneView *pane, TableView *view)
{
    closeColumnToolsFor(view);
    if (view == active)
        active = nullptr;
    if (pane)
        pane->removeTableView(view);
    if (sideBar)
        sideBar->removeTableView(view);
    placeholderTables.remove(view);
    tables.removeAll(view);
    delete view;
}
