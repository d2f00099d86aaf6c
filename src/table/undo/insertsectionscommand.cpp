/*
 * Inserts empty rows or columns next to the anchor lines, one position at a time or, for many
 * positions, as a block job. The constructor fixes positions, filters and anchor map from the
 * untouched table; redo inserts and then moves concealed lines, filters and selection, and undo
 * goes the other way. Both share the stage in inserted: entries from appliedFrom on are in the
 * table, those below it are not. A run that fails midway leaves that index where it stopped and
 * sets cancelled, so the opposite run handles just what was done.
 */
#include "table/undo/insertsectionscommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/celloperationguard.h"
#include "table/undo/structureundo.h"
#include "table/undo/tableundocommandscope.h"

#include <QCoreApplication>

#include <algorithm>

InsertSectionsCommand::InsertSectionsCommand(Axis axis, TableModel *model, RangeVector ranges,
                                             int count, bool before, bool changeSelection,
                                             QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , axis(axis)
    , count(count)
    , before(before)
{
    setText(rows() ? QStringLiteral("InsertRowsCommand") : QStringLiteral("InsertColsCommand"));
    if (!model) {
        valid = false;
        return;
    }
    // Kept in the numbering before the insertion, the one newSelection compares with the anchors.
    mainRow = model->mainCell.startRow;
    mainCol = model->mainCell.startCol;
    const std::vector<int> anchors
        = rows() ? model->getRowsInRanges(this->ranges, 1) : model->getColsInRanges(this->ranges, 1);
    // Nothing to insert: the pusher deletes the command instead of keeping an empty step.
    if (anchors.empty() || count < 1) {
        valid = false;
        return;
    }
    insertionPositions.reserve(anchors.size());
    // Anchors 1 and 4 with count 2 and before set give positions 1 and 4 and the map 1 -> 3, 4 ->
    // 8; inserting after them gives positions 2 and 5 and the map 1 -> 1, 4 -> 6. The sum is
    // 64-bit and capped at INT_MAX.
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const int anchor = anchors[i];
        const qint64 shift = qint64(i) * count;
        insertionPositions.push_back(before ? anchor : anchor + 1);
        anchorMap[anchor]
            = int(std::min<qint64>(INT_MAX, anchor + shift + (before ? count : 0)));
    }
    std::sort(insertionPositions.begin(), insertionPositions.end());
    // The number of places decides here, whatever count is.
    large = insertionPositions.size() >= std::size_t(StructureUndo::blockPathRuns);
    inserted.reset(insertionPositions.size());

    filtersBefore = model->filters;
    std::stable_sort(filtersBefore.begin(), filtersBefore.end(),
                     rows() ? FilterData::lessByRow : FilterData::lessByColumn);
    filtersAfter = filtersBefore;
    for (FilterData &filter : filtersAfter) {
        if (!StructureUndo::filterFollowsAxis(filter, axis))
            continue;
        const int visible = rows()
            ? model->tableData.getVisibleRowIndex(filter.location.startRow, false)
            : model->tableData.getVisibleColIndex(filter.location.startCol, false);
        if (visible < 0)
            continue;
        // Positions up to and including the filter's line count, since an insertion there pushes
        // that line on. With positions 2 and 5 and count 2, a filter at 4 shifts by 2 and one at 5
        // by 4.
        const auto upTo
            = std::upper_bound(insertionPositions.begin(), insertionPositions.end(), visible);
        const int shift = int(std::min<qint64>(
            INT_MAX, qint64(upTo - insertionPositions.begin()) * count));
        filter.location.translate(rows() ? shift : 0, rows() ? 0 : shift, false);
    }
    concealed = ConcealedLines::beforeInsertion(*model, axis);
}

QJsonObject InsertSectionsCommand::toJson() const
{
    QJsonObject record = makeRecord(rows() ? QStringLiteral("insert_rows")
                                           : QStringLiteral("insert_cols"),
                                    ranges);
    record.insert(QStringLiteral("count"), count);
    record.insert(QStringLiteral("before"), before);
    return record;
}

bool InsertSectionsCommand::insertPending()
{
    if (inserted.allApplied())
        return true;
    const auto countOf = [this] {
        return rows() ? model->getDataRowCount() : model->getDataColCount();
    };
    // Done only with nothing inserted, as later the line count would include this command's own
    // lines.
    if (inserted.noneApplied()) {
        // A position past the data inserts at its end; the undo must remove the lines there.
        const int lines = countOf();
        for (int &position : insertionPositions)
            position = std::min(position, lines);
    }
    if (!large) {
        // From the last position: the earlier ones keep their places.
        while (!inserted.allApplied()) {
            // Each success is recorded at once. If the second of three insertions fails,
            // appliedFrom stays at 2 and the undo removes just the last position's lines.
            const int position = insertionPositions[inserted.appliedFrom - 1];
            const bool done = rows() ? model->insertRows(position, count)
                                     : model->insertColumns(position, count);
            if (!done)
                return false;
            --inserted.appliedFrom;
        }
        return true;
    }
    CellOperationGuard operation(
        model, true,
        rows() ? QCoreApplication::translate("UndoCommands", "Inserting rows...")
               : QCoreApplication::translate("UndoCommands", "Inserting columns..."),
        {}, true);
    operation.nextStep();
    IntPairVec pairs;
    pairs.reserve(inserted.appliedFrom);
    for (std::size_t i = 0; i < inserted.appliedFrom; ++i) {
        if (insertionPositions[i] >= 0)
            pairs.emplace_back(insertionPositions[i], count);
    }
    // This line count hides the member of the same name; a change in it shows that a failed job
    // still altered the table.
    const int before = countOf();
    const bool done = rows() ? model->insertRowsByBlocks(pairs, true)
                             : model->insertColsByBlocks(pairs, true);
    // A job that stopped after its first change keeps what it did, and the display follows.
    if (done || countOf() != before)
        inserted.appliedFrom = 0;
    return done;
}

bool InsertSectionsCommand::removeInserted()
{
    if (inserted.noneApplied())
        return true;
    if (large)
        return removeInsertedByBlocks();
    // Ascending: each removal brings the later blocks back to where they stood.
    while (!inserted.noneApplied()) {
        const int position = insertionPositions[inserted.appliedFrom];
        const bool done
            = rows() ? model->removeRows(position, count) : model->removeColumns(position, count);
        if (!done)
            return false;
        ++inserted.appliedFrom;
    }
    return true;
}

IntPairVec InsertSectionsCommand::insertedRawRuns() const
{
    IntPairVec pairs;
    pairs.reserve(insertionPositions.size());
    for (std::size_t i = 0; i < insertionPositions.size(); ++i) {
        // Holds only while every position has its lines in: each earlier block adds count, so
        // positions 2 and 5 with count 2 start at 2 and 7.
        const qint64 first = insertionPositions[i] + qint64(i) * count;
        const qint64 last = first + count - 1;
        if (last > INT_MAX)
            break;
        const int rawFirst = rows() ? model->tableData.getRawRowIndex(int(first))
                                    : model->tableData.getRawColIndex(int(first));
        const int rawLast = rows() ? model->tableData.getRawRowIndex(int(last))
                                   : model->tableData.getRawColIndex(int(last));
        if (rawFirst >= 0 && rawLast >= rawFirst)
            pairs.emplace_back(rawFirst, rawLast);
    }
    return pairs;
}

bool InsertSectionsCommand::removeInsertedByBlocks()
{
    CellOperationGuard operation(
        model, true,
        rows() ? QCoreApplication::translate("UndoCommands", "Undoing inserted rows...")
               : QCoreApplication::translate("UndoCommands", "Undoing inserted columns..."),
        {}, true);
    operation.nextStep();
    // Block work is all or nothing, so every position holds its sections here.
    const IntPairVec pairs = insertedRawRuns();
    const int total = int(std::min<qint64>(INT_MAX, StructureUndo::runsLength(pairs)));
    if (rows()) {
        const std::vector<RemovedRowData> records(static_cast<std::size_t>(total));
        const int before = model->getDataRowCount();
        if (!model->removeRowsByBlocks(records, pairs, true)) {
            // A failed job that changed the row count is booked as a full removal, the counterpart
            // of the check in insertPending.
            if (model->getDataRowCount() != before)
                inserted.appliedFrom = inserted.size;
            return false;
        }
        StructureUndo::announceRemoved(*model, Axis::Row, total);
    } else if (total > 0) {
        if (!model->removeDataColsByBlocks(pairs))
            return false;
        model->updateProgress(1.0f);
        StructureUndo::announceRemoved(*model, Axis::Column, total);
    }
    inserted.appliedFrom = inserted.size;
    return true;
}

void InsertSectionsCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    // After a stopped undo only what it took back comes again.
    if (StructureUndo::rollbackFinds(*this, false, firstRedoDone, inserted.allApplied()))
        return;
    // Returning here skips the concealed lines, filters and selection, so these are moved only
    // after an insertion that finished.
    if (!insertPending()) {
        cancelled = true;
        return;
    }
    firstRedoDone = true;
    valid = true;
    // insertedRawRuns reads the live table, so it has to wait until all lines are in.
    concealed.insertedAs(insertedRawRuns());
    concealed.applyAfter(*model);
    model->setFilters(filtersAfter, false, false);
    if (changeSelection)
        model->setSelection(newSelection(), true, true);
    if (rows())
        model->enforceAutoFitRowHeightsAll();
    else
        model->enforceAutoFitColWidthsAll();
    StructureUndo::finishRun(*this, false);
}

void InsertSectionsCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    // After a stopped redo only what it did goes again.
    if (StructureUndo::rollbackFinds(*this, true, firstRedoDone, inserted.noneApplied()))
        return;
    if (!removeInserted()) {
        cancelled = true;
        return;
    }
    // The stored state uses the old numbering, which fits the table again only now that all
    // inserted lines are out.
    concealed.applyBefore(*model);
    model->setFilters(filtersBefore, false, false);
    if (changeSelection)
        model->setSelection(selectionBefore, true, true);
    StructureUndo::finishRun(*this, true);
}

void InsertSectionsCommand::moveOntoInserted(Range &range) const
{
    int &at = rows() ? range.startRow : range.startCol;
    int &end = rows() ? range.endRow : range.endCol;
    qint64 moved = at;
    // Takes the shift of the nearest anchor at or before the start; a start ahead of every anchor
    // gets none. For rows inserted before anchors 1 and 4 with count 2, start 4 goes to 8 and then
    // to 7, the last of the new rows 6 to 7; inserted after, it goes to 6 and then to 8, the last
    // of 7 to 8.
    auto it = anchorMap.upper_bound(at);
    if (it != anchorMap.begin()) {
        --it;
        moved += qint64(it->second) - it->first;
    }
    moved += rows() ? (before ? -1 : count) : (before ? 0 : count);
    // Compared before the start is overwritten, because both names refer into the range.
    const bool single = end == at;
    at = int(std::clamp<qint64>(moved, 0, INT_MAX));
    if (single)
        end = at;
}

RangeVector InsertSectionsCommand::newSelection() const
{
    RangeVector built;
    const int limit = rows() ? model->getVisibleRowCount() : model->getVisibleColCount();
    bool mainGiven = false;
    for (const Range &range : selectionAfter) {
        // Blocks become one line per anchor, lines across the axis become cells.
        const bool block = range.type == RangeType::Block;
        const bool across = rows() ? range.type == RangeType::Column : range.type == RangeType::Row;
        if (!block && !across) {
            built.push_back(range);
            mainGiven = mainGiven || range.hasMainCell;
            continue;
        }
        const int first = rows() ? range.startRow : range.startCol;
        const int last = rows() ? range.endRow : range.endCol;
        for (const auto &[anchor, after] : anchorMap) {
            Q_UNUSED(after);
            if (anchor < first || anchor > last || anchor >= limit)
                continue;
            Range piece;
            if (block && rows()) {
                piece = Range(anchor, range.startCol, range.endCol, RangeType::Row, 1);
                // An end equal to the start makes moveOntoInserted treat the piece as one line and
                // move both together.
                piece.endRow = anchor;
            } else if (block) {
                piece = Range(range.startRow, anchor, range.endRow, RangeType::Column, 1);
                piece.endCol = anchor;
            } else {
                piece = rows() ? Range(anchor, range.startCol, 1) : Range(range.startRow, anchor, 1);
            }
            // Matched while the pieces still have the old numbering, which is why they are moved
            // last. In a row block starting at column 4 with the main cell in column 6, the offset
            // is 2.
            if (range.hasMainCell && (rows() ? mainRow : mainCol) == anchor) {
                piece.hasMainCell = true;
                if (block)
                    piece.mainCellOffset = rows() ? mainCol - range.startCol : mainRow - range.startRow;
                mainGiven = true;
            }
            built.push_back(std::move(piece));
        }
    }
    // No kept range or piece held the main cell, so the last one built takes it; an empty result
    // gets none.
    if (!mainGiven && !built.empty()) {
        built.back().hasMainCell = true;
        built.back().mainCellOffset = 0;
    }
    for (Range &range : built)
        moveOntoInserted(range);
    return built;
}
