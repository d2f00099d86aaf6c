#include "panes/tabletabmimedata.h"

#include "panes/tabbar.h"
#include "table/view/tableview.h"

TableTabMimeData::TableTabMimeData(TableView *table, TabBar *source)
    : tableView(table)
    , sourceTabBar(source)
{ }
