#include "table/undo/undodatarelease.h"

#include "core/backgroundrelease.h"
#include "table/undo/setmodeldatacommand.h"

#include <memory>
#include <utility>

namespace {

constexpr qint64 largeFrom = SetModelDataCommand::workerFromCells;

// Counted only as far as the limit: a block of a million rows is one range.
bool holdsMany(const RangeVector &ranges)
{
    qint64 held = 0;
    for (const Range &range : ranges) {
        held += 1 + qint64(range.values.size()) + qint64(range.excludedRows.size())
            + qint64(range.excludedCols.size());
        for (const std::vector<QVariant> &row : range.blockValues) {
            held += qint64(row.size());
            if (held >= largeFrom)
                return true;
        }
        if (held >= largeFrom)
            return true;
    }
    return false;
}

bool holdsMany(const OverlayJournal &journal)
{
    qint64 held = 0;
    for (const OverlayJournal::Record &record : journal.records) {
        held += 1 + qint64(record.entries.size());
        if (held >= largeFrom)
            return true;
    }
    return false;
}

template<typename T> void releaseHeld(T &held)
{
    if (holdsMany(held))
        BackgroundRelease::release(std::make_unique<T>(std::move(held)));
    held = T();
}

} // namespace

namespace UndoDataRelease {

void release(RangeVector &ranges)
{
    releaseHeld(ranges);
}

void release(OverlayJournal &journal)
{
    releaseHeld(journal);
}

} // namespace UndoDataRelease
