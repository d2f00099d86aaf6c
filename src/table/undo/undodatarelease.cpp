/*
 * Empties a command's range lists and journals by moving their contents into one holder, then
 * picks the thread that destroys the holder by a count of the stored items. The count stops soon
 * after reaching the limit, so the choice stays cheap for huge holdings.
 */
#include "table/undo/undodatarelease.h"

#include "core/backgroundrelease.h"
#include "table/undo/setmodeldatacommand.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr qint64 largeFrom = SetModelDataCommand::workerFromCells;

struct Held
{
    std::vector<RangeVector> lists;
    std::vector<OverlayJournal> journals;

    // Members are destroyed in reverse order of declaration, which would free the journals first;
    // the explicit clears turn that order round.
    ~Held()
    {
        lists.clear();
        journals.clear();
    }
};

// Counted only as far as the limit: a block of a million rows is one range.
qint64 countHeld(const RangeVector &ranges, qint64 held)
{
    for (const Range &range : ranges) {
        // A range with 4 values, 2 excluded rows and 3 block rows of 5 cells adds 1 + 4 + 2 + 15 =
        // 22.
        held += 1 + qint64(range.values.size()) + qint64(range.excludedRows.size())
            + qint64(range.excludedCols.size());
        for (const std::vector<QVariant> &row : range.blockValues) {
            held += qint64(row.size());
            if (held >= largeFrom)
                return held;
        }
        if (held >= largeFrom)
            return held;
    }
    return held;
}

qint64 countHeld(const OverlayJournal &journal, qint64 held)
{
    for (const OverlayJournal::Record &record : journal.records) {
        held += 1 + qint64(record.entries.size());
        if (held >= largeFrom)
            return held;
    }
    return held;
}

} // namespace

namespace UndoDataRelease {

void release(const std::vector<RangeVector *> &lists,
             const std::vector<OverlayJournal *> &journals)
{
    // Counted before the exchanges below, which leave the sources empty.
    qint64 held = 0;
    for (const RangeVector *list : lists)
        held = countHeld(*list, held);
    for (const OverlayJournal *journal : journals)
        held = countHeld(*journal, held);
    auto taken = std::make_unique<Held>();
    for (RangeVector *list : lists)
        taken->lists.push_back(std::exchange(*list, RangeVector()));
    for (OverlayJournal *journal : journals)
        taken->journals.push_back(std::exchange(*journal, OverlayJournal()));
    // Below the limit the holder is freed on the calling thread as this function returns.
    if (held >= largeFrom)
        BackgroundRelease::release(std::move(taken));
}

} // namespace UndoDataRelease
