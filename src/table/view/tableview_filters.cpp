/*
 * Adds, moves, removes and refreshes row and column filters, and collects the values a filter can
 * be chosen from. The changing methods take a copy of the model's filter list, edit it and hand
 * the whole list to pushFilters, which makes it one undoable command. Locations in that list are
 * raw, so they do not depend on which rows and columns are shown. Filters made from selected cells
 * pass through includeFilters, which replaces those already at the same location.
 */
#include "core/utilities_filters.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"
#include "table/undo/applyfilterscommand.h"
#include "table/view/tableview.h"

#include <QSet>

#include <algorithm>

namespace {

std::vector<FilterData>::iterator firstAt(std::vector<FilterData> &list, const Range &location)
{
    return std::find_if(list.begin(), list.end(), [&](const FilterData &filter) {
        return Utilities::sameFilterLocation(filter.location, location);
    });
}

} // namespace

// The model is used without a null check, so callers must have made sure of one. The current
// filters go along as the old state that undo returns to.
void TableView::pushFilters(std::vector<FilterData> filters)
{
    TableModel *m = tableModel();
    pushUndoCommand(
        new ApplyFiltersCommand(m, m->selection, std::move(filters), m->getFilters(), true));
}

// Merges filters into the current list, with at most one per given location in the result. Does
// nothing in Preview or without a model.
void TableView::includeFilters(std::vector<FilterData> filters)
{
    TableModel *m = tableModel();
    if (!m || isPreviewMode())
        return;
    const std::vector<FilterData> current = m->getFilters();
    // With an enabled column filter the update runs as a cell operation the user can cancel. On
    // cancel, the copy taken before is put back and no command is pushed.
    if (ApplyFiltersCommand::hasEnabledColumnFilter(current)) {
        m->initCellOperation(tr("Updating Filters..."), {}, false, true);
        m->updateFilterViolationList(true);
        const bool cancelled = m->isCellOperationCanceled();
        m->closeCellOperation();
        if (cancelled) {
            m->setFilters(current, false, false);
            return;
        }
    } else {
        m->updateFilterViolationList(false);
    }
    // Read again after the update, so that the list carries its results and not the state saved in
    // current.
    std::vector<FilterData> list = m->getFilters();
    for (FilterData filter : filters) {
        // Index type 0 marks a raw location; others are translated first, as stored filters could
        // not be matched otherwise.
        if (filter.location.indexType != 0)
            filter.location = m->getRawRange(filter.location);
        // Hidden rows held by a pattern filter are dropped, since they may stem from an earlier
        // state of the table. An SQL filter keeps its own.
        if (!filter.isSqlFilter())
            filter.hiddenRows.clear();
        const auto first = firstAt(list, filter.location);
        if (first == list.end()) {
            list.push_back(std::move(filter));
            continue;
        }
        *first = filter;
        // The new filter takes the place of the first match, and later ones at that location are
        // erased. With filters on A, B and A again, a new one for A leaves A, B in that order.
        const std::ptrdiff_t at = first - list.begin();
        list.erase(std::remove_if(list.begin() + at + 1, list.end(),
                                  [&](const FilterData &other) {
                                      return Utilities::sameFilterLocation(other.location,
                                                                           filter.location);
                                  }),
                   list.end());
    }
    pushFilters(std::move(list));
}

void TableView::includeFilter(const FilterData &filter)
{
    includeFilters({ filter });
}

void TableView::includeFilterInListSlot(FilterData filter)
{
    includeFilter(filter);
}

void TableView::removeMatchingFilter(const Range &location)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const Range raw = location.indexType == 0 ? location : m->getRawRange(location);
    std::vector<FilterData> list = m->getFilters();
    const std::size_t before = list.size();
    std::erase_if(list, [&](const FilterData &filter) {
        return Utilities::sameFilterLocation(filter.location, raw);
    });
    // An unchanged length means nothing matched, and then no undo step is made.
    if (list.size() != before)
        pushFilters(std::move(list));
}

void TableView::removeFilterSlot(Range location)
{
    removeMatchingFilter(location);
}

// Returns a copy of the first filter at the location. If there is none, the result has a location
// of type None, which callers can test for.
FilterData TableView::getFilterForLocation(const Range &location) const
{
    FilterData none;
    none.location = Range(RangeType::None);
    TableModel *m = tableModel();
    if (!m)
        return none;
    const Range raw = location.indexType == 0 ? location : m->getRawRange(location);
    for (const FilterData &filter : m->filters) {
        if (Utilities::sameFilterLocation(filter.location, raw))
            return filter;
    }
    return none;
}

// Lists the distinct texts of a column for at most rowLimit data rows after the header. partial
// tells whether rows were left unread; the early return for a missing model or a bad column leaves
// it untouched, so callers should set it beforehand.
QStringList TableView::getColumnValues(int col, bool includeEmpty, bool *partial) const
{
    constexpr int rowLimit = columnValuesRowLimit;
    const TableModel *m = tableModel();
    if (!m || col < 0 || col >= m->getVisibleColCount() || !m->tableData.container)
        return {};
    const TableData &data = m->tableData;
    const int rawCol = data.getRawColIndex(col);
    const int first = m->headerRowBound();
    const int end = std::min(m->getDataRowCount(), first + rowLimit);
    if (partial)
        *partial = end < m->getDataRowCount();
    CellSpanReader reader(data.container);
    QSet<QString> seen;
    QStringList values;
    QString text;
    // Walks raw rows, not shown ones. The reader and the text buffer are reused from row to row
    // instead of being made anew for each.
    for (int row = first; row < end; ++row) {
        data.decodeBytesInto(data.readRawCellSpan(row, rawCol, reader), text);
        if ((text.isEmpty() && !includeEmpty) || seen.contains(text))
            continue;
        seen.insert(text);
        values << text;
    }
    // Duplicates are told apart by case but sorted without it, so "Apple" and "apple" both appear,
    // in no fixed order between them.
    std::sort(values.begin(), values.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return values;
}

void TableView::refreshVisibleCells()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const int lastRow = std::max(m->rowCount() - 1, 0);
    const int lastCol = std::max(m->columnCount() - 1, 0);
    const int top = rowAt(0);
    const int bottom = rowAt(viewport()->height() - 1);
    const int left = columnAt(0);
    const int right = columnAt(viewport()->width() - 1);
    // rowAt and columnAt give -1 where no cell lies. At the top or left that becomes 0; at the
    // bottom or right it means the table ends inside the viewport, so the last row or column is
    // taken.
    m->refreshCells(std::max(top, 0), std::max(left, 0), bottom < 0 ? lastRow : bottom,
                    right < 0 ? lastCol : right);
}

void TableView::clearFilters()
{
    const TableModel *m = tableModel();
    if (m && !m->getFilters().empty())
        pushFilters({});
}

void TableView::refreshFilters()
{
    TableModel *m = tableModel();
    if (!m)
        return;
    m->updateFilterViolationList(false);
    std::vector<FilterData> list = m->getFilters();
    for (FilterData &filter : list) {
        // Clearing the stored rows of pattern filters makes them count as not yet worked out when
        // the list is applied again.
        if (!filter.isSqlFilter())
            filter.hiddenRows.clear();
    }
    pushFilters(std::move(list));
}

// Both locations are compared and stored as given, so they must be raw like those in the list.
void TableView::changeFilterLocation(const Range &from, const Range &to)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    std::vector<FilterData> list = m->getFilters();
    const auto first = firstAt(list, from);
    if (first != list.end())
        first->location = to;
    pushFilters(std::move(list));
}

void TableView::duplicateFilterToLocation(const Range &from, const Range &to)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    std::vector<FilterData> list = m->getFilters();
    const auto first = firstAt(list, from);
    if (first == list.end())
        return;
    // Copied out before push_back, which may move the list's storage and leave first dangling.
    FilterData copy = *first;
    copy.location = to;
    list.push_back(std::move(copy));
    pushFilters(std::move(list));
}

// Builds one filter per selected column or row, matching any of the texts selected in it.
void TableView::filterWithSelectedCellContents(Axis axis)
{
    TableModel *m = tableModel();
    if (!m || isPreviewMode())
        return;
    const bool columns = axis == Axis::Column;
    std::vector<RangeVector> groups;
    RangeVector selection = m->selection;
    if (columns)
        m->getCellsColumnWise(groups, selection, true, false);
    else
        m->getCellsRowWise(groups, selection, true, false);
    std::vector<FilterData> filters;
    for (const RangeVector &group : groups) {
        if (group.empty())
            continue;
        QStringList texts;
        QSet<QString> seen;
        for (const Range &cell : group) {
            // Lower case makes "Foo" and "foo" one entry, and escaping keeps special characters in
            // a cell from acting as pattern syntax. Foo, foo and Bar give the pattern foo|bar.
            const QString text = Utilities::escapeFilterPattern(cell.value.toString()).toLower();
            if (!seen.contains(text)) {
                seen.insert(text);
                texts << text;
            }
        }
        const int raw = columns ? m->tableData.getRawColIndex(group.front().startCol)
                                : m->tableData.getRawRowIndex(group.front().startRow);
        if (raw < 0)
            continue;
        FilterData filter;
        // Index type 0 marks the location as raw, so includeFilters does not translate it a second
        // time.
        filter.location = Range(raw, columns ? RangeType::Column : RangeType::Row, 0);
        filter.pattern = texts.join(QLatin1Char('|'));
        filter.compile();
        filters.push_back(std::move(filter));
    }
    if (!filters.empty())
        includeFilters(std::move(filters));
}

void TableView::filterSelectedColumnsWithSelectedCellContents()
{
    filterWithSelectedCellContents(Axis::Column);
}

void TableView::filterSelectedRowsWithSelectedCellContents()
{
    filterWithSelectedCellContents(Axis::Row);
}
