#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>

#include <algorithm>

namespace {

// A window cut off at its end answers nothing any more: its parts go over turns of the loop,
// and its own handlers would reach parts already gone. What keeps Qt's own books (a child's
// arrival or departure, a deferred delete) still passes.
class EndedWindowGate : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::ChildRemoved:
        case QEvent::DeferredDelete:
            return false;
        default:
            return true;
        }
    }
};

// Qt's plain containers let their parts go one at a time, and a part of a window that is full
// of them (its title bar with the menus, its central area) is too much for one turn. A class of
// ours goes whole, since it may keep pointers to its parts.
bool takenApart(const QObject *part)
{
    const QMetaObject *meta = part->metaObject();
    return meta == &QWidget::staticMetaObject || meta == &QSplitter::staticMetaObject
        || meta == &QStackedWidget::staticMetaObject || meta == &QToolBar::staticMetaObject
        || meta == &QMenuBar::staticMetaObject;
}

// What a Qt widget keeps for itself (a splitter's handle, an extension button, a layout) goes
// with that widget.
bool endsOnItsOwn(const QObject *part)
{
    return part->isWidgetType() && !qobject_cast<const QSplitterHandle *>(part)
        && !part->objectName().startsWith(QLatin1String("qt_"));
}

// Every part below part, walked without a list of them: a list that grows asks for larger and
// larger blocks, and the first of those after a part has gone makes glibc's malloc sort every
// block the window's parts have freed since into its lists (a walk along its large bins for
// each), which after a thousand tables stopped the window's last turn for a tenth of a second.
template<typename Visit> void forEachDescendant(QObject *part, const Visit &visit)
{
    for (QObject *child : part->children()) {
        visit(child);
        forEachDescendant(child, visit);
    }
}

} // namespace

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
    endTurns = new LoopTurns(
        this, [this] { return endTablesStep(); },
        [this] {
            tablesGone = true;
            Q_EMIT tablesEndedSignal();
        });
    // A table's steps free thousands of small objects each; the window's own parts, ended once
    // it is cut off, are few and settling after them only lengthens the last turns.
    endTurns->setSettlingFreedMemory(true);
    endTurns->schedule();
}

LoopTurns::Step MainWindow::endTablesStep()
{
    if (LoopTurns::heldByNestedLoop(endLoopLevel))
        return LoopTurns::Step::Held;
    while (!tablesToEnd.empty() && !tablesToEnd.back().second)
        tablesToEnd.pop_back();
    if (tablesToEnd.empty()) {
        if (windowCutOff)
            return endWindowPartStep();
        cutOffEndedWindow();
        return LoopTurns::Step::More;
    }
    const auto [pane, view] = tablesToEnd.back();
    // A big table's steps may spread over turns; it stays at the back meanwhile.
    if (!view->isEnding()) {
        endTable(pane, view);
    } else if (view->endStep()) {
        tablesToEnd.pop_back();
        delete view;
    }
    return LoopTurns::Step::More;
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

void MainWindow::cutOffEndedWindow()
{
    windowCutOff = true;
    endTurns->setSettlingFreedMemory(false);
    // In the order the destructor keeps: a script's edits get their undo step, and the panel
    // windows close without turning their show settings off.
    pluginEndScriptUndoGroup();
    destroying = true;
    deletePanelWindows();
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    installEventFilter(new EndedWindowGate(this));
    // The first child first, as the window's own deletion would take them; the actions before
    // the widgets whose menus show them.
    const QObjectList children = this->children();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (endsOnItsOwn(*child))
            partsToEnd.push_back({ *child, false });
    }
    // Nothing asks the table for an action any more; a plug-in's own action is not among them.
    const std::vector<QPointer<QAction>> actions = commandTable.takeMainWindowActions();
    for (auto action = actions.crbegin(); action != actions.crend(); ++action)
        partsToEnd.push_back({ action->data(), false });
}

LoopTurns::Step MainWindow::endWindowPartStep()
{
    // Whatever a part announces on its way out, or its events, no longer reach the window.
    const auto cutOff = [this](QObject *part) {
        disconnect(part, nullptr, this, nullptr);
        part->removeEventFilter(this);
    };
    while (!partsToEnd.empty()) {
        QObject *part = partsToEnd.back().part;
        if (!part) {
            partsToEnd.pop_back();
            continue;
        }
        cutOff(part);
        if (!partsToEnd.back().opened && takenApart(part)) {
            partsToEnd.back().opened = true;
            const QObjectList inner = part->children();
            for (auto child = inner.crbegin(); child != inner.crend(); ++child) {
                if (endsOnItsOwn(*child))
                    partsToEnd.push_back({ *child, false });
            }
            return LoopTurns::Step::More;
        }
        partsToEnd.pop_back();
        forEachDescendant(part, cutOff);
        delete part;
        break;
    }
    return partsToEnd.empty() ? LoopTurns::Step::Done : LoopTurns::Step::More;
}
