#pragma once

#include "core/range.h"
#include "core/utilities_references.h"

#include <vector>

// Answers "does the selection hold a displayed cell of this row (column)" for each painted
// header section without walking the ranges: the sections each range reaches are gathered once
// into a sorted, merged span list per axis and binary-searched. Which sections a range reaches
// depends on how far the other axis is displayed, so each list remembers the extent it was
// built for and is rebuilt when that changes, or after invalidate(), which the owner of the
// selection calls on each of its changes.
class HeaderSelectionIndex
{
public:
    enum Axis { Rows = 0, Columns = 1 };

    // The selection changed (in place or replaced): both lists are built again on their next
    // use. Nothing else tells the index of a change.
    void invalidate();
    // Whether some range holds a cell of the section whose other index lies in 0 .. lastCross
    // and that it does not exclude; the caller bounds the section itself.
    bool touches(const std::vector<Range> &selection, Axis axis, int section, int lastCross);
    // Builds the list of axis for that extent now, as touches() would on its first use: a
    // worker that made the selection makes its lists too, so the first paint finds them.
    void build(const std::vector<Range> &selection, Axis axis, int lastCross);

    // The sections of axis that range reaches within 0 .. lastCross on the other axis, appended
    // to spans unmerged.
    static void appendSections(const Range &range, Axis axis, int lastCross, IntPairVec &spans);

private:
    struct AxisSpans
    {
        bool valid = false;
        int lastCross = -1;
        IntPairVec spans;
    };

    AxisSpans axes[2];
};
