#include "mainwindow/slots/displayrowtouserrow.h"

#include "table/model/tablemodel.h"

#include <algorithm>
#include <climits>

int displayRowToUserRow(const TableModel *model, int row)
{
    if (!model)
        return INT_MIN;
    const int stored = model->tableData.getRawRowIndex(row);
    if (stored < 0)
        return INT_MIN;
    // An open end (INT_MAX) plus a positive first index would wrap round to a negative row.
    const qint64 user = qint64(stored) + model->rowNumberOffset;
    return int(std::clamp<qint64>(user, INT_MIN + 1, INT_MAX));
}
