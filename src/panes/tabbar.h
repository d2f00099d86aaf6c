#pragma once

#include <QPointer>
#include <QTabBar>

class TableView;

// The tab strip of one pane: one tab per table that has one, each knowing its table.
class TabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TabBar(QWidget *parent = nullptr);

    // Inserts the table's tab right after the current tab and makes it current.
    void addTableView(TableView *view);
    void removeTableView(TableView *view);
    // The file name as the text, the path as the tool tip; nothing when the table has no tab.
    void updateTabText(TableView *view);
    // The tab of a table; negative when it has none.
    int indexOfTableView(const TableView *view) const;
    TableView *tableViewAt(int index) const;
    void setCurrentTableView(const TableView *view);

Q_SIGNALS:
    void currentTableViewChangedSignal(TableView *view);

protected:
    // An empty strip takes no room.
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
};
