#pragma once

#include "core/sortkeytypes.h"
#include "core/utilities_references.h"

#include <vector>

class TableModel;

// The model's own lists of concealed lines along one axis, the user's hidden lines and the
// filtered-out ones, before and after a removal or an insertion. The document moves its hidden
// list when lines go or come, but applying the filters or the hidden state again reads these
// lists, so they must name the same lines the document conceals.
class ConcealedLines
{
public:
    ConcealedLines() = default;
    // removedRuns: the raw (first, last) runs the removal takes, ascending and apart.
    ConcealedLines(const TableModel &model, Axis axis, const IntPairVec &removedRuns);
    // For an insertion: the lists as they stand before it; the lists after it follow once its
    // lines are in (insertedAs).
    static ConcealedLines beforeInsertion(const TableModel &model, Axis axis);
    // insertedRuns: the raw (first, last) runs the new lines hold in the data after the
    // insertion, ascending and apart.
    void insertedAs(const IntPairVec &insertedRuns);

    void applyAfter(TableModel &model) const;
    void applyBefore(TableModel &model) const;

    // A removal that drops a filter of this axis filters the other axis anew. Its undo puts the
    // other axis' filtered-out lines back as they were instead of filtering again: lines added
    // or edited under the filter since it ran stay shown, as they were before the removal.
    void keepFilteredOutAcross(const TableModel &model);
    // Nothing when no filtered-out lines were kept.
    void restoreFilteredOutAcross(TableModel &model) const;

    qint64 storedDataSize() const;

private:
    void apply(TableModel &model, const std::vector<int> &hidden,
               const std::vector<int> &filteredOut, bool reconceal) const;

    Axis axis = Axis::Row;
    // The removal took concealed lines: the document brings them back shown, so the undo must
    // conceal them again rather than only restore the lists.
    bool removedConcealed = false;
    std::vector<int> hiddenBefore;
    std::vector<int> hiddenAfter;
    std::vector<int> filteredOutBefore;
    std::vector<int> filteredOutAfter;
    bool acrossKept = false;
    std::vector<int> filteredOutAcross;
};
