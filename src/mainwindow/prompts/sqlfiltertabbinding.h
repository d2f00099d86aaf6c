#pragma once

#include "core/filterdata.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QPointer>
#include <QString>

// What one tab of the SQL filter editor that the window opened applies to: a new SQL filter of
// a table (mode 0), one SQL filter of a table (mode 1) or a saved SQL filter (mode 2). The table
// may close while the tab stays open, so it is held weakly.
struct SqlFilterTabBinding
{
    enum Mode : int { NewTableFilter = 0, TableFilter = 1, SavedFilter = 2 };

    int mode = NewTableFilter;
    // Set for a tab opened from a table's prompt, which stays with that table; a tab the user
    // opened in the editor filters whichever table is shown when Apply is pressed.
    bool openedForTable = true;
    QPointer<TableView> view;
    QPointer<TableModel> model;
    // Mode 1: the table's filter the tab edits.
    FilterData filter;
    // Mode 2: the saved filter's id; empty until a new one is first saved.
    QString savedFilterId;
};
