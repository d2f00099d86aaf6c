#pragma once

#include "core/utilities_references.h"
#include "table/undo/concealedlines.h"
#include "table/undo/tableundocommand.h"

#include <map>
#include <vector>

// What the row and the column duplicate share: for every selected line, count copies right
// after it (or before it), the copies becoming the selection.
class DuplicateLinesCommand : public TableUndoCommand
{
public:
    DuplicateLinesCommand(TableModel *model, RangeVector ranges, int count, bool before, bool rows,
                          bool changeSelection, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;

    // One per selected visible line, ascending: the line itself (before) or the next one.
    std::vector<int> insertionPoints;
    // Selected visible line -> the index it has after the redo.
    std::map<int, int> newPositions;
    int count = 1;
    bool before = true;
    bool large = false;
    // The rows (columns) are in; only then does undo remove any.
    bool applied = false;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;
    ConcealedLines concealed;

protected:
    // The row or the column body of a redo, inside its scope; not run when the redo only
    // rolls back an undo whose removal failed (the copies are still in, and the flag is all
    // there is to clear).
    virtual void redoLines() = 0;
    // count empty lines at every insertion point, from the last point to the first so that
    // each point still names its line. On a failure the points above it, which went in, come
    // out again (ascending removal at the stored points) and false comes back.
    bool insertEmptyLines();
    // The end of a redo whose copies are in: the selection, the auto-fit, the table size, the
    // sort indicators, the find matches, the size notice and the auto-save.
    void announceCopies(const RangeVector &selection);
    // Takes the copies out; false, with the copies still in, when the removal failed.
    virtual bool removeCopies() = 0;
    // Whether this table can take the copies out at all.
    virtual bool canRemoveCopies() const { return true; }
    // Closes what the undo opened.
    virtual void closeUndoOperation() = 0;
    // The copies' selection: each spanning range split into one range per selected line, each
    // moved onto the copy farthest from its line; the main cell stays on its line.
    RangeVector selectionAfterRedo() const;
    // Raw (source, target) pairs, a source being a line's new position and its targets the
    // copies next to it.
    IntPairVec rawCopyPairs() const;
    // The raw (first, last) blocks of the inserted copies.
    IntPairVec rawCopyBlocks() const;
    // Once the copies are in: the model's concealed lines move past them as the document's did.
    void moveConcealedPastCopies();
    int selectedCount() const { return int(newPositions.size()); }
    // Ends a run that did not happen or left lines to remove: the pusher takes it back.
    void stopAsCancelled() { cancelled = true; }
    // Ends a run that left the table as it was. A first run that failed of itself is refused:
    // kept, it would stay in the history as a redo that does nothing. After a Cancel, or in a
    // later run, it ends as cancelled, which the pusher's opposite run only clears.
    void stopUnchanged(bool byUser);

    bool rows = true;

private:
    bool firstRun = true;
    bool ranBefore = false;
};
