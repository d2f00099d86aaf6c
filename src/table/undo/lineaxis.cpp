/*
 * Turns questions about a line into the row or the column call by testing the rows flag and
 * picking the matching model member or range field. The object holds just the model pointer and
 * that flag, so a command builds one on the stack where it needs it. Ranges become ascending line
 * lists here, which the move commands feed back through moveBy or moveTo. Filter locations hold
 * raw indexes while the moves count visible ones, so visibleIndex and rawIndex translate between
 * them. The model pointer is used unchecked: a caller has to rule out null first.
 */
#include "table/undo/lineaxis.h"

#include "table/model/tablemodel.h"

#include <algorithm>
#include <climits>

std::vector<int> LineAxis::linesInRanges(const RangeVector &ranges) const
{
    std::vector<int> lines;
    if (rows)
        rowIndexesInRanges(ranges, lines, -1);
    else
        columnIndexesInRanges(ranges, lines);
    // remove_if keeps the order of what stays, so the list is still ascending for the binary
    // searches its users run on it.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](int line) { return line < 0; }),
                lines.end());
    return lines;
}

std::vector<int> LineAxis::dataLinesInRanges(const RangeVector &ranges) const
{
    std::vector<int> lines = linesInRanges(ranges);
    const int count = visibleCount();
    // The list is ascending, so one cut drops the tail: with 10 visible lines, {8, 9, 10, 12}
    // becomes {8, 9}.
    lines.erase(std::lower_bound(lines.begin(), lines.end(), count), lines.end());
    return lines;
}

bool LineAxis::anyOpenAlong(const RangeVector &ranges) const
{
    for (const Range &range : ranges) {
        // INT_MAX marks an open end. A spanning range is judged by its end, a single-line range by
        // its start.
        const int along = spansLines(range) ? (rows ? range.endRow : range.endCol)
                                            : (rows ? range.startRow : range.startCol);
        if (along == INT_MAX)
            return true;
    }
    return false;
}

int LineAxis::firstLine(const RangeVector &ranges) const
{
    if (ranges.empty())
        return -1;
    return rows ? model->findTopRow(ranges) : model->findLeftCol(ranges);
}

int LineAxis::visibleIndex(int raw, bool nearest) const
{
    return rows ? model->tableData.getVisibleRowIndex(raw, nearest)
                : model->tableData.getVisibleColIndex(raw, nearest);
}

int LineAxis::rawIndex(int visible) const
{
    return rows ? model->tableData.getRawRowIndex(visible)
                : model->tableData.getRawColIndex(visible);
}

int LineAxis::dataCount() const
{
    return rows ? model->getDataRowCount() : model->getDataColCount();
}

int LineAxis::visibleCount() const
{
    return rows ? model->getVisibleRowCount() : model->getVisibleColCount();
}

// Const covers the pointer and the flag alone: the model behind them does change.
bool LineAxis::moveBy(int line, int offset) const
{
    return rows ? model->moveRowRelative(line, offset) : model->moveColRelative(line, offset);
}

bool LineAxis::moveTo(int from, int to) const
{
    return rows ? model->moveRowAbsolute(from, to) : model->moveColAbsolute(from, to);
}

bool LineAxis::isLineFilter(const FilterData &filter) const
{
    if (rows)
        return filter.location.type == RangeType::Row;
    return filter.location.type == RangeType::Column && !filter.isSqlFilter();
}

int &LineAxis::locationLine(FilterData &filter, bool rows)
{
    return rows ? filter.location.startRow : filter.location.startCol;
}

void LineAxis::setLocationLine(FilterData &filter, int line) const
{
    Range &location = filter.location;
    if (rows) {
        // Read before the start is overwritten, or the test would compare the new line. Moving to
        // 7 turns 3..3 into 7..7, but 3..9 into 7..9.
        const bool single = location.endRow == location.startRow;
        location.startRow = line;
        if (single)
            location.endRow = line;
    } else {
        const bool single = location.endCol == location.startCol;
        location.startCol = line;
        if (single)
            location.endCol = line;
    }
}

std::vector<FilterData> LineAxis::sortedFilters() const
{
    std::vector<FilterData> list = model->filters;
    // Filters on the same line keep the model's order among themselves; the model's own list stays
    // as it is.
    std::stable_sort(list.begin(), list.end(),
                     rows ? FilterData::lessByRow : FilterData::lessByColumn);
    return list;
}

bool LineAxis::spansLines(const Range &range) const
{
    if (rows)
        return range.type == RangeType::Column || range.type == RangeType::Block;
    return range.type == RangeType::Row || range.type == RangeType::Block;
}

int LineAxis::rangeStart(const Range &range) const
{
    return rows ? range.startRow : range.startCol;
}

int LineAxis::rangeLast(const Range &range) const
{
    // For rows, a Row or Cell range answers with its start, whatever its end field holds.
    if (!spansLines(range))
        return rangeStart(range);
    return rows ? range.endRow : range.endCol;
}

void LineAxis::setRangeStart(Range &range, int line) const
{
    (rows ? range.startRow : range.startCol) = line;
}

void LineAxis::setRangeEnd(Range &range, int line) const
{
    (rows ? range.endRow : range.endCol) = line;
}

RangeVector LineAxis::shifted(RangeVector ranges, int delta) const
{
    for (Range &range : ranges)
        range.translate(rows ? delta : 0, rows ? 0 : delta, false);
    return ranges;
}

void LineAxis::autoFitAll() const
{
    if (rows)
        Q_EMIT model->enforceAutoFitRowHeightsAllSignal();
    else
        Q_EMIT model->enforceAutoFitColWidthsAllSignal();
}

void LineAxis::autoFit(const std::vector<int> &lines) const
{
    if (rows)
        Q_EMIT model->enforceAutoFitRowHeightsSignal(lines);
    else
        Q_EMIT model->enforceAutoFitColWidthsSignal(lines);
}
