#pragma once

#include <QMimeData>
#include <QPointer>

class TabBar;
class TableView;

// What a tab drag carries: the table and the bar it left. It offers no formats, so only a tab
// bar of this process recognises it, by its class; the guards read as null once the table or
// the bar has gone during the drag.
class TableTabMimeData : public QMimeData
{
    Q_OBJECT

public:
    TableTabMimeData(TableView *table, TabBar *source);

    QPointer<TableView> tableView;
    QPointer<TabBar> sourceTabBar;
    // Set by the bar that takes the drop.
    bool dropped = false;
};
