#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "table/view/tableview.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// A table ends in steps of a few milliseconds each (one view's sections, its model's worker,
// its storage): the turn stops once this much has gone, so that a turn of the loop stays well
// under a tenth of a second.
int turnMs = 20;
// How long a turn that met a nested loop waits before it looks again.
constexpr int nestedLoopRetryMs = 20;

// The turns follow one another on a timer, not as posted calls: a run of posted calls keeps
// every timer of the thread waiting until it ends, the whole end long.
constexpr char turnTimerName[] = "zbrxTableEndTurns";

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
    // A tab strip moves its current tab along as a tab before it goes, which lays out every
    // tab, and a stack makes another table current as its current one goes, which walks every
    // widget of every table: with the strip's first tab current, the tables go from the last
    // tab on, the first tab's next to last and the current table last, so that neither does
    // it over more than one or two tables.
    std::vector<std::pair<QPointer<PaneView>, QPointer<TableView>>> ordered;
    for (const QPointer<PaneView> &pane : std::as_const(panes)) {
        if (!pane)
            continue;
        const QList<TableView *> order = pane->tableViews();
        if (order.isEmpty())
            continue;
        TableView *current = pane->currentTableView();
        TableView *first = order.constFirst();
        pane->tabBar()->setCurrentTableView(first);
        for (auto view = order.crbegin(); view != order.crend(); ++view) {
            if (*view != current && *view != first)
                ordered.emplace_back(pane, *view);
        }
        if (first != current)
            ordered.emplace_back(pane, first);
        if (current)
            ordered.emplace_back(pane, current);
    }
    // Taken from the back.
    tablesToEnd.assign(ordered.crbegin(), ordered.crend());
    auto *turns = new QTimer(this);
    turns->setObjectName(QLatin1String(turnTimerName));
    turns->setSingleShot(true);
    connect(turns, &QTimer::timeout, this, &MainWindow::endTablesTurn);
    turns->start(0);
}

void MainWindow::endTablesTurn()
{
    // A loop at the level where the end began, or outside any loop then, sees no caller of a
    // nested loop that holds a table.
    auto *turns = findChild<QTimer *>(QLatin1String(turnTimerName), Qt::FindDirectChildrenOnly);
    if (endLoopLevel > 0 && currentLoopLevel() > endLoopLevel) {
        turns->start(nestedLoopRetryMs);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!tablesToEnd.empty()) {
        const auto [pane, view] = tablesToEnd.back();
        if (!view) {
            tablesToEnd.pop_back();
            continue;
        }
        // A big table's steps may spread over turns; it stays at the back meanwhile.
        if (!view->isEnding()) {
            endTable(pane, view);
        } else if (view->endStep()) {
            tablesToEnd.pop_back();
            delete view;
        }
        if (clock.elapsed() >= turnMs)
            break;
    }
    if (!tablesToEnd.empty()) {
        turns->start(0);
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
    // Out of the window and cut off; its views and model go in the turns' next steps, and
    // with the stack that still holds it should the window go first.
    view->endStep();
}
