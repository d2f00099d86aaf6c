#pragma once

#include "core/filterdata.h"
#include "core/range.h"

#include <vector>

class TableModel;

// The row and the column twin of a command share one body; this answers the questions that
// differ between them, for one axis of one model.
class LineAxis
{
public:
    LineAxis(TableModel *model, bool rows)
        : model(model)
        , rows(rows)
    { }

    bool isRows() const { return rows; }
    // The lines the ranges cover along this axis, sorted and unique.
    std::vector<int> linesInRanges(const RangeVector &ranges) const;
    // Those of them that hold data: a shown line past the data is only an empty line of the
    // display, and moving it would move nothing its undo could take back.
    std::vector<int> dataLinesInRanges(const RangeVector &ranges) const;
    // Whether some range runs to the open end along this axis.
    bool anyOpenAlong(const RangeVector &ranges) const;
    // The first line the ranges touch (-1 for none).
    int firstLine(const RangeVector &ranges) const;

    int visibleIndex(int raw, bool nearest) const;
    int rawIndex(int visible) const;
    int dataCount() const;
    int visibleCount() const;

    bool moveBy(int line, int offset) const;
    bool moveTo(int from, int to) const;

    // Filters located on a line of this axis; SQL filters have no line.
    bool isLineFilter(const FilterData &filter) const;
    static int &locationLine(FilterData &filter, bool rows);
    int &locationLine(FilterData &filter) const { return locationLine(filter, rows); }
    // The model's filters ordered by their location along this axis.
    std::vector<FilterData> sortedFilters() const;
    // A copy in which every filter on a line of this axis moves to newVisible(visible line);
    // a filter on a line that is hidden now stays where it is.
    template<typename Map>
    std::vector<FilterData> refiltered(std::vector<FilterData> list, const Map &newVisible) const
    {
        for (FilterData &filter : list) {
            if (!isLineFilter(filter))
                continue;
            int &line = locationLine(filter);
            const int visible = visibleIndex(line, false);
            if (visible < 0)
                continue;
            const int raw = rawIndex(newVisible(visible));
            if (raw >= 0)
                setLocationLine(filter, raw);
        }
        return list;
    }
    void setLocationLine(FilterData &filter, int line) const;

    // The start and the end of a range along this axis; the end of a single-line range is its
    // start.
    int rangeStart(const Range &range) const;
    int rangeLast(const Range &range) const;
    // Whether the range spans lines along this axis (a Column or Block range for rows).
    bool spansLines(const Range &range) const;
    void setRangeStart(Range &range, int line) const;
    void setRangeEnd(Range &range, int line) const;
    // Every range moved by delta lines along this axis.
    RangeVector shifted(RangeVector ranges, int delta) const;

    void autoFitAll() const;
    void autoFit(const std::vector<int> &lines) const;

private:
    TableModel *model = nullptr;
    bool rows = true;
};
