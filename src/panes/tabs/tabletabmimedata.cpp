#include "panes/tabs/tabletabmimedata.h"

#include "panes/tabs/tabbar.h"
#include "table/view/tableview.h"

TableTabMimeData::TableTabMimeData(TableView *table, TabBar *source)
    : tableView(table)
    , sourceTabBar(source)
{ }
