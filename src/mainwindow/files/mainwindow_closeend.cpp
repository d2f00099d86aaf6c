#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "table/view/tableview.h"

#include <algorithm>

void MainWindow::endTablesInTurns()
{
    if (endingTables)
        return;
    endingTables = true;
    endLoopLevel = LoopTurns::loopLevel();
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
    auto *turns = new LoopTurns(
        this, [this] { return endTablesStep(); },
        [this] {
            tablesGone = true;
            Q_EMIT tablesEndedSignal();
        });
    turns->schedule();
}

LoopTurns::Step MainWindow::endTablesStep()
{
    if (LoopTurns::heldByNestedLoop(endLoopLevel))
        return LoopTurns::Step::Held;
    while (!tablesToEnd.empty() && !tablesToEnd.back().second)
        tablesToEnd.pop_back();
    if (tablesToEnd.empty())
        return LoopTurns::Step::Done;
    const auto [pane, view] = tablesToEnd.back();
    // A big table's steps may spread over turns; it stays at the back meanwhile.
    if (!view->isEnding()) {
        endTable(pane, view);
    } else if (view->endStep()) {
        tablesToEnd.pop_back();
        delete view;
    }
    return tablesToEnd.empty() ? LoopTurns::Step::Done : LoopTurns::Step::More;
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
