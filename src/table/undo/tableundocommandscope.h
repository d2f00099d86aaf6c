#pragma once

#include "table/document/statusbarstatsstate.h"
#include "table/storage/celloverlay.h"
#include "table/storage/editabledatacontainer.h"

#include <QPointer>

class TableUndoCommand;

// Opened first by every redo and undo body; its end runs also when the body throws. The
// outermost scope waits for the model's worker before the body changes data, keeps the overlay
// slots of the touched cells the same from run to run, and asks for one status-bar refresh.
class TableUndoCommandScope
{
public:
    TableUndoCommandScope(TableUndoCommand *command, bool undo);
    ~TableUndoCommandScope();
    TableUndoCommandScope(const TableUndoCommandScope &) = delete;
    TableUndoCommandScope &operator=(const TableUndoCommandScope &) = delete;

    bool isOutermost() const { return outermost; }

    // The layout's cells with the slots they occupy now, and its blocks with their extents
    // now: pending changes first, then the settled blocks.
    static OverlayJournal currentSlotLayout(const CellOverlay &overlay,
                                            const OverlayJournal &journal);

private:
    // The step has run before on these slots, and nothing since has made them meaningless.
    bool replaysLayout() const;

    StatusBarStatsInvalidationGuard statsGuard;
    TableUndoCommand *command = nullptr;
    QPointer<EditableDataContainer> container;
    bool undo = false;
    bool cancelledAtBegin = false;
    quint64 resetCountAtBegin = 0;
    bool outermost = false;
    bool countedWithoutOverlay = false;
    bool reusingSlots = false;
};
