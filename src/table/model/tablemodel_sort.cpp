#include "core/utilities_references.h"
#include "table/model/tablemodel.h"

#include <algorithm>

namespace {

bool insidePermutation(const std::vector<int> &permutation, int index)
{
    return index >= 0 && std::size_t(index) < permutation.size();
}

// Moves index to map[index] when the permutation covers it; every other index stays.
void remapIndex(int &index, const std::vector<int> &permutation, const std::vector<int> &map)
{
    if (insidePermutation(permutation, index) && std::size_t(index) < map.size())
        index = map[std::size_t(index)];
}

// A filter follows the line it tests. A single-line location keeps its end on its start.
void remapFilters(std::vector<FilterData> &filters, RangeType type,
                  const std::vector<int> &permutation, const std::vector<int> &map)
{
    for (FilterData &filter : filters) {
        Range &location = filter.location;
        if (location.type != type)
            continue;
        if (type == RangeType::Row) {
            const bool single = location.endRow == location.startRow;
            remapIndex(location.startRow, permutation, map);
            if (single)
                location.endRow = location.startRow;
        } else {
            const bool single = location.endCol == location.startCol;
            remapIndex(location.startCol, permutation, map);
            if (single)
                location.endCol = location.startCol;
        }
    }
}

// The hidden lists stay strictly increasing; a permutation maps distinct entries inside it to
// distinct entries inside it and leaves the rest alone, so no duplicates arise.
void remapHidden(std::vector<int> &hidden, const std::vector<int> &permutation,
                 const std::vector<int> &map)
{
    for (int &entry : hidden)
        remapIndex(entry, permutation, map);
    std::sort(hidden.begin(), hidden.end());
}

} // namespace

bool TableModel::getSortIndexes(std::vector<int> &permutation, const SortKey &key, int headerCount,
                                bool async)
{
    const QMetaObject::Connection relay = startProgressRelay();
    const bool computed = tableData.getSortIndexes(permutation, key.index, key.axis, key.order,
                                                   headerCount, dateOrdering, async);
    disconnect(relay);
    return computed;
}

void TableModel::sortRows(const std::vector<int> &permutation, SortType order, int keyCol,
                          bool async)
{
    // The reorder always runs to its end; only the permutation's computation is a job.
    Q_UNUSED(async);
    const QMetaObject::Connection relay = startProgressRelay();
    const bool applied = tableData.sortRows(permutation);
    disconnect(relay);
    if (!applied)
        return;
    colSortIndicator = SortKey { order, Axis::Row, keyCol };

    const int visibleKeyCol = tableData.getVisibleColIndex(keyCol, false);
    if (visibleKeyCol >= 0)
        refreshCells(0, visibleKeyCol, displayRowCount - 1, visibleKeyCol);

    incompleteChange = tableData.rowSortIncomplete;

    remapFilters(filters, RangeType::Row, permutation, permutation);
    remapHidden(hiddenRows, permutation, permutation);
    remapHidden(changeFilteredOut(Axis::Row), permutation, permutation);
    if (rowSortIndicator.index >= 0)
        remapIndex(rowSortIndicator.index, permutation, permutation);

    Q_EMIT refreshHeadersSignal(Axis::Both);
}

void TableModel::sortCols(const std::vector<int> &permutation, SortType order, int keyRow)
{
    if (!tableData.sortCols(permutation))
        return;
    rowSortIndicator = SortKey { order, Axis::Column, keyRow };

    remapFilters(filters, RangeType::Column, permutation, permutation);
    // User-hidden columns move with their data, as user-hidden rows do in a row sort; left in
    // place they would hide other data, and removing the hidden columns would delete it.
    remapHidden(hiddenCols, permutation, permutation);
    remapHidden(changeFilteredOut(Axis::Column), permutation, permutation);
    if (colSortIndicator.index >= 0)
        remapIndex(colSortIndicator.index, permutation, permutation);

    Q_EMIT refreshHeadersSignal(Axis::Both);
}

void TableModel::unsortRows(const std::vector<int> &permutation, bool async)
{
    Q_UNUSED(async);
    const QMetaObject::Connection relay = startProgressRelay();
    const bool applied = tableData.unsortRows(permutation);
    disconnect(relay);
    if (!applied)
        return;
    colSortIndicator = SortKey { SortKey::noOrder, Axis::Row, -1 };

    // The table's own reorder inverted the permutation already; only the line lists that
    // follow the rows need it again, and on a big table without them it costs a second pass.
    const bool rowFilters = std::any_of(filters.begin(), filters.end(), [](const FilterData &f) {
        return f.location.type == RangeType::Row;
    });
    if (rowFilters || !hiddenRows.empty() || !filteredOutRows().empty()
        || rowSortIndicator.index >= 0) {
        std::vector<int> inverse;
        Utilities::invertPermutation(permutation, inverse);
        remapFilters(filters, RangeType::Row, permutation, inverse);
        remapHidden(hiddenRows, permutation, inverse);
        remapHidden(changeFilteredOut(Axis::Row), permutation, inverse);
        if (rowSortIndicator.index >= 0)
            remapIndex(rowSortIndicator.index, permutation, inverse);
    }

    Q_EMIT refreshHeadersSignal(Axis::Both);
}

bool TableModel::sortRowsByKey(const SortKey &key, bool async)
{
    assertOnModelThread("sortRowsByKey");
    progressPlan.stepBoundaries = { 50 };
    progressPlan.stepIndex = -1;
    progressPlan.nextProgressStep();

    std::vector<int> permutation;
    const QMetaObject::Connection relay = startProgressRelay();
    const bool computed = tableData.getSortIndexes(permutation, key.index, key.axis, key.order,
                                                   numHeaderRows, dateOrdering, async);
    disconnect(relay);
    if (!computed)
        return false;

    progressPlan.nextProgressStep();
    sortRows(permutation, key.order, key.index, async);
    return true;
}

void TableModel::resetSortState()
{
    tableData.resetSortState();
}
