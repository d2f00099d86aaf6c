#pragma once

#include <QPointer>
#include <QString>
#include <QTreeWidgetItem>

class TableView;

// A table or column of the schema tree: the view behind it (null once the table is closed)
// and the text a double-click puts into the query.
class SqlQueryTreeItem : public QTreeWidgetItem
{
public:
    SqlQueryTreeItem()
        : QTreeWidgetItem(QTreeWidgetItem::UserType)
    { }

    QPointer<TableView> view;
    QString insertText;
};
