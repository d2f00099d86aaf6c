#include "mainwindow/slots/joinselection.h"

#include "table/model/tablemodel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace JoinSelection {

QRegion selectedRegion(const TableModel *model)
{
    QRegion region;
    if (!model)
        return region;
    const QRect table(0, 0, model->getVisibleColCount(), model->getVisibleRowCount());
    for (const Range &range : model->selection) {
        QRegion part = model->getRangeRegion(range).intersected(table);
        const QRect box = part.boundingRect();
        for (const int row : range.excludedRows)
            part -= QRect(box.left(), row, box.width(), 1);
        for (const int col : range.excludedCols)
            part -= QRect(col, box.top(), 1, box.height());
        region += part;
    }
    return region;
}

bool hasCellsToJoin(const QRegion &region, int axis)
{
    const bool horizontal = axis == 1;
    std::vector<std::pair<int, int>> spans;
    for (const QRect &rect : region) {
        if ((horizontal ? rect.width() : rect.height()) > 1)
            return true;
        spans.emplace_back(horizontal ? rect.top() : rect.left(),
                           horizontal ? rect.bottom() : rect.right());
    }
    std::sort(spans.begin(), spans.end());
    int previousEnd = -1;
    for (const auto &[start, end] : spans) {
        // Two one-cell-wide (high) rectangles that share a row (column).
        if (start <= previousEnd)
            return true;
        previousEnd = std::max(previousEnd, end);
    }
    return false;
}

} // namespace JoinSelection
