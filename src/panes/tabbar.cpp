/*
 * Keeps one tab per table, with the tab's own data as the only link to it, so tabs reordered by
 * mouse need no bookkeeping. Lookups by table scan the tabs, and the methods that take a table go
 * through them. When the current tab changes and its data names a live table, that table is
 * signalled.
 */
#include "panes/tabbar.h"

#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QVariant>

namespace {

// Tabs hold their table as a guarded pointer, so a table that goes away leaves no dangling tab
// data behind.
using TablePointer = QPointer<TableView>;

} // namespace

TabBar::TabBar(QWidget *parent)
    : QTabBar(parent)
{
    setObjectName(QStringLiteral("tabBar"));
    setDocumentMode(true);
    setExpanding(false);
    setMovable(true);
    setElideMode(Qt::ElideRight);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (TableView *view = tableViewAt(index))
            Q_EMIT currentTableViewChangedSignal(view);
    });
}

void TabBar::addTableView(TableView *view)
{
    if (!view || indexOfTableView(view) >= 0)
        return;
    // With no tabs currentIndex() is -1, so the first tab goes in at 0.
    const int index = insertTab(currentIndex() + 1, QString());
    setTabData(index, QVariant::fromValue(TablePointer(view)));
    // Finds the tab through its data, so the data must be set before this call.
    updateTabText(view);
    setCurrentIndex(index);
}

void TabBar::removeTableView(TableView *view)
{
    const int index = indexOfTableView(view);
    if (index >= 0)
        removeTab(index);
}

void TabBar::updateTabText(TableView *view)
{
    const int index = indexOfTableView(view);
    if (index < 0)
        return;
    const TableModel *model = view->tableModel();
    setTabText(index, model ? model->getFileName() : QStringLiteral("untitled"));
    setTabToolTip(index, model ? model->filePath() : QString());
}

int TabBar::indexOfTableView(const TableView *view) const
{
    if (!view)
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (tableViewAt(i) == view)
            return i;
    }
    return -1;
}

TableView *TabBar::tableViewAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    // A tab without data and one whose table is gone both read as null.
    return tabData(index).value<TablePointer>().data();
}

void TabBar::setCurrentTableView(const TableView *view)
{
    const int index = indexOfTableView(view);
    if (index >= 0)
        setCurrentIndex(index);
}

void TabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    setVisible(true);
}

void TabBar::tabRemoved(int index)
{
    QTabBar::tabRemoved(index);
    // Hides the strip with its last tab; tabInserted brings it back.
    setVisible(count() > 0);
}
