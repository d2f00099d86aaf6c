/*
 * Keeps the table's selection: ranges coming from callers are brought into one normal form and
 * stored together with the lookups and cached counts derived from them. Most changes settle the
 * main cell, then sort, deduplicate and optionally merge the ranges, and store them through
 * editSelection, which rebuilds the index and drops the cached counts. selectFoundCells does the
 * same work inside a task and installs the finished pieces at the end. Change signals go out after
 * the new state is stored, because listeners may read the model and the size sent along is counted
 * from the stored ranges. The remaining methods answer questions about size, bounds and
 * membership, or pass scroll and refresh requests on as signals.
 */
#include "table/model/tablemodel.h"

#include "core/backgroundrelease.h"
#include "core/cellblocks.h"
#include "table/model/maincellposition.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// From this many ranges on, a replaced selection is freed off the GUI thread.
constexpr std::size_t backgroundReleaseRanges = 10000;

// The clamp comes before the narrowing cast, so a 64-bit sum outside the int range saturates at
// INT_MIN or INT_MAX instead of wrapping.
int clampToInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// The cell a range names as its main cell, from its offsets; a Cell range is itself.
void mainCellOf(const Range &range, int &row, int &col)
{
    const CellPosition cell = mainCellPosition(range);
    row = clampToInt(cell.row);
    col = clampToInt(cell.col);
}

// Derives a main cell from a range into cell, leaving cell's other fields alone for None.
void deriveMainCell(const Range &range, Range &cell)
{
    if (range.type == RangeType::None)
        return;
    if (range.type == RangeType::Cell) {
        // A Cell range is copied whole, flags and values included, while for the other types only
        // the fields assigned below are overwritten.
        cell = range;
        return;
    }
    int row, col;
    mainCellOf(range, row, col);
    cell.type = RangeType::Cell;
    cell.indexType = range.indexType;
    cell.startRow = cell.endRow = row;
    cell.startCol = cell.endCol = col;
    cell.value = range.valueAt(row, col, false);
    cell.previousValue = range.valueAt(row, col, true);
}

// As a selection places its main cell: the first range flagged for it holds it, and the flags of
// the ranges after it are cleared. False when no range is flagged.
bool placeMainCell(RangeVector &ranges, Range &cell)
{
    const auto first = std::find_if(ranges.begin(), ranges.end(), [](const Range &range) {
        return range.hasMainCell && range.type != RangeType::None;
    });
    // cell has not been touched at this point, so on false the caller still holds its previous
    // main cell.
    if (first == ranges.end())
        return false;
    deriveMainCell(*first, cell);
    // Flagged ranges ahead of the found one can only be None ranges; normalizeRanges clears those
    // flags later.
    for (auto it = first + 1; it != ranges.end(); ++it)
        it->hasMainCell = false;
    return true;
}

// A million ranges took the window tens of milliseconds to free.
void releaseReplacedRanges(RangeVector &ranges)
{
    // A shorter list stays in the caller's object and is freed when that goes out of scope.
    if (ranges.size() >= backgroundReleaseRanges)
        BackgroundRelease::release(std::make_unique<RangeVector>(std::move(ranges)));
}

// A -2 coordinate of a Cell range is one step past the top or left edge, kept apart from -1,
// which means "unset", so that a cell pushed off the edge comes back intact.
int shiftCellCoordinate(int value, int shift)
{
    // A cell at 0 shifted by -1 reaches -1 and is stored as -2; shifting that by 1 counts from -1
    // and gives 0 again.
    const std::int64_t from = (value == -2 && shift > 0) ? -1 : value;
    const int to = clampToInt(from + shift);
    return to == -1 ? -2 : to;
}

// INT_MAX marks an open end and must not move, or an open range would turn into one with a fixed
// end.
int shiftIndex(int value, int shift)
{
    return value == INT_MAX ? INT_MAX : clampToInt(std::int64_t(value) + shift);
}

// The visible rectangle of a range for the size readings, or false when it covers nothing.
bool clippedRect(const Range &range, int lastRow, int lastCol, int &top, int &left, int &bottom,
                 int &right)
{
    top = std::max(range.startRow, 0);
    left = std::max(range.startCol, 0);
    const int rangeBottom = range.lastRowIndex();
    const int rangeRight = range.lastColIndex();
    // With no rows, bottom becomes -1 while top is at least 0, so the final comparison reports an
    // empty rectangle; columns work the same way.
    bottom = lastRow < 0
        ? -1
        : (rangeBottom == INT_MAX || rangeBottom > lastRow ? lastRow : rangeBottom);
    right
        = lastCol < 0 ? -1 : (rangeRight == INT_MAX || rangeRight > lastCol ? lastCol : rangeRight);
    return bottom >= top && right >= left;
}

// The sub-rectangle triples of source that fall inside the piece, re-based on the piece's start.
// False when the source had triples and none reaches the piece, so the piece covers nothing.
bool carrySubRegions(const Range &source, Range &piece)
{
    // Without usable triples the piece stands for its full rectangle, so there is nothing to carry
    // and the piece is valid.
    if (!source.hasWellFormedSubRegions())
        return true;
    const std::vector<QPoint> &sub = source.subRegions;
    const std::int64_t pieceTop = piece.startRow, pieceLeft = piece.startCol;
    const std::int64_t pieceBottom = piece.lastRowIndex(), pieceRight = piece.lastColIndex();
    bool allClosed = true;
    // A triple is a header point (-1, kind) followed by the top-left and bottom-right corners,
    // each stored as column and row offsets from the range's start. Triples with another header or
    // a kind outside 0 to 3 are skipped.
    for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
        const int kind = sub[i].y();
        if (sub[i].x() != -1 || kind < 0 || kind > 3)
            continue;
        // Offsets become absolute, are cut to the piece, and are made relative again below. With a
        // source starting at row 10, offsets 2 to 6 mean rows 12 to 16; an open piece starting at
        // row 14 keeps rows 14 to 16, stored as offsets 0 to 2.
        const std::int64_t top = std::max(pieceTop, std::int64_t(source.startRow) + sub[i + 1].y());
        const std::int64_t left
            = std::max(pieceLeft, std::int64_t(source.startCol) + sub[i + 1].x());
        const std::int64_t bottom
            = std::min(pieceBottom, std::int64_t(source.startRow) + sub[i + 2].y());
        const std::int64_t right
            = std::min(pieceRight, std::int64_t(source.startCol) + sub[i + 2].x());
        if (top > bottom || left > right)
            continue;
        allClosed = allClosed && kind == 0;
        piece.subRegions.emplace_back(-1, kind);
        piece.subRegions.emplace_back(int(left - pieceLeft), int(top - pieceTop));
        piece.subRegions.emplace_back(int(right - pieceLeft), int(bottom - pieceTop));
    }
    if (piece.subRegions.empty())
        return false;
    if (allClosed)
        piece.subRegions.clear();
    return true;
}

// The ranges as a selection holds them: sorted by start, repeats dropped, merged into disjoint
// rectangles when merge is set, open ends closed at the display's last row and column, and the
// main cell marked in the range holding it (or added as a cell of its own). Reads nothing of a
// model, so that a worker can run it.
void normalizeRanges(RangeVector &ranges, Range &mainCell, int rowCount, int colCount, bool merge)
{
    // One unset coordinate is enough to send the main cell to row 0, column 0, because the steps
    // below need a real position to match against the ranges.
    if (mainCell.startRow == -1 || mainCell.startCol == -1) {
        mainCell.startRow = 0;
        mainCell.startCol = 0;
    }
    // The caller's main cell is changed through the reference: whatever range was passed is
    // reduced to the single cell at its start, with the flag set.
    mainCell.type = RangeType::Cell;
    mainCell.indexType = 1;
    mainCell.endRow = mainCell.startRow;
    mainCell.endCol = mainCell.startCol;
    mainCell.hasMainCell = true;

    // An empty list becomes the main cell alone. Returning here is also needed because the
    // compaction below keeps at least one range and would erase from beyond the end of an empty
    // vector.
    if (ranges.empty()) {
        ranges = RangeVector { mainCell };
        ranges.lastRow = -1;
        ranges.lastCol = -1;
        return;
    }

    // By start row, then start column, equal starts keeping their order. The ranges are large,
    // so a list already in that order, as the match commands build it, is not moved at all.
    const auto byStart = [](const Range &a, const Range &b) {
        return a.startRow != b.startRow ? a.startRow < b.startRow : a.startCol < b.startCol;
    };
    if (!std::is_sorted(ranges.begin(), ranges.end(), byStart))
        std::stable_sort(ranges.begin(), ranges.end(), byStart);

    // Duplicates are adjacent after the sort; the survivor inherits a main-cell flag.
    std::size_t kept = 0;
    // Compacts in place, with kept as the index of the last survivor. For A, A, B the second A is
    // dropped at i = 1, B moves to slot 1 at i = 2, and the erase removes everything from slot 2
    // on.
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        Range &last = ranges[kept];
        Range &next = ranges[i];
        if (last == next && last.subRegions == next.subRegions) {
            last.hasMainCell = last.hasMainCell || next.hasMainCell;
            continue;
        }
        ++kept;
        // While nothing has been dropped, kept equals i, and moving a range onto itself could
        // empty its vectors.
        if (kept != i)
            ranges[kept] = std::move(next);
    }
    ranges.erase(ranges.begin() + std::ptrdiff_t(kept + 1), ranges.end());

    ranges.lastRow = rowCount - 1;
    ranges.lastCol = colCount - 1;

    if (merge) {
        // The flags are matched again below; left set, they would make the merge place the
        // previous main cell instead.
        for (Range &range : ranges)
            range.hasMainCell = false;
        ranges.normalize();
    }

    bool held = false;
    for (Range &range : ranges) {
        if (range.type == RangeType::None) {
            range.hasMainCell = false;
            continue;
        }
        // Each range decides whether it holds the main cell, and held records whether at least one
        // did.
        range.setMainCell(mainCell);
        held = held || range.hasMainCell;
    }
    // The cell is appended without sorting again, so the last range may start before its
    // predecessors. Code that walks the list must not count on strict start order.
    if (!held)
        ranges.push_back(mainCell);
}

} // namespace

void TableModel::resetSelectionSteps()
{
    selectionStepBase = RangeVector();
    // 4 lies outside the step directions 0 to 3, so the next selectStep on either axis sees a
    // foreign direction and captures the selection of that moment as its new base.
    lastSelectionStepDirection = 4;
    selectionSteps.clear();
}

// Call this once the ranges, indexes and memos are up to date: getSelectionSize() counts from the
// stored selection, and its result travels with the last signal.
void TableModel::announceSelectionChange()
{
    announceSeveralCellsContext();
    emitMainCellChanged();
    Q_EMIT selectionChangedSignal();
    Q_EMIT selectionSizeChangedSignal(getSelectionSize());
}

// One of the two signals is sent on each call, with no check whether the state changed, so
// receivers must cope with repeats.
void TableModel::announceSeveralCellsContext()
{
    if (selectionCoversSeveralCells())
        Q_EMIT addContextSignal(MULTI_CELL_SELECTION_CONTEXT);
    else
        Q_EMIT removeContextSignal(MULTI_CELL_SELECTION_CONTEXT);
}

// More than one range counts as several cells without looking at them. For a single range only the
// axis its type can span is tested: a Column from row 0 to an open end qualifies, since 0 is below
// INT_MAX, while a Column whose start and end row are equal does not.
bool TableModel::selectionCoversSeveralCells() const
{
    if (selection.size() > 1)
        return true;
    if (selection.empty())
        return false;
    const Range &only = selection.front();
    const bool rowSpan = (only.type == RangeType::Column || only.type == RangeType::Block)
        && only.startRow < only.endRow;
    const bool colSpan = (only.type == RangeType::Row || only.type == RangeType::Block)
        && only.startCol < only.endCol;
    return rowSpan || colSpan;
}

void TableModel::normalizeSelection(bool merge)
{
    editSelection([&](RangeVector &ranges) {
        normalizeRanges(ranges, mainCell, displayRowCount, displayColCount, merge);
    });
}

// The new list is normalized before it is swapped in, so the held ranges stay complete until then.
// mainCell must already be set, as normalizeRanges flags the range that holds it.
void TableModel::setNormalizedSelection(RangeVector ranges, bool merge)
{
    normalizeRanges(ranges, mainCell, displayRowCount, displayColCount, merge);
    replaceSelection(std::move(ranges));
}

// In-place changes to the held ranges belong inside this call. An edit made past it would leave
// selectionIndex answering for the old ranges and the memos returning old counts. It emits
// nothing; announcing is left to the caller.
void TableModel::editSelection(const std::function<void(RangeVector &)> &edit)
{
    edit(selectionRanges);
    selectionIndex.build(selectionRanges, RangeLookup::ReserveRoom);
    headerSelectionIndex.invalidate();
    selectionSizeMemo.valid = false;
    selectedCellsMemo.valid = false;
}

// Takes indexes that were already built, so nothing is rebuilt here. They must come from exactly
// the ranges passed along, because no check compares them.
void TableModel::installSelection(RangeVector ranges, RangeLookup lookup,
                                  HeaderSelectionIndex headers)
{
    // After the swap the parameter owns the old ranges, which is what lets releaseReplacedRanges
    // hand them off at the end.
    std::swap(selectionRanges, ranges);
    selectionIndex = std::move(lookup);
    headerSelectionIndex = std::move(headers);
    selectionSizeMemo.valid = false;
    selectedCellsMemo.valid = false;
    releaseReplacedRanges(ranges);
}

// Returns false only if the operation did not complete. The selection is then unchanged, since the
// task writes its results to local variables and the model is updated afterwards.
bool TableModel::selectFoundCells(const FoundCells &matches, const QString &label)
{
    // In preview mode the matches are ignored and the selection is emptied without signals, yet
    // the call counts as done.
    if (previewMode) {
        replaceSelection(RangeVector());
        return true;
    }
    // What the worker reads of the model, taken here: the display's extent and the main cell.
    const int rowCount = displayRowCount;
    const int colCount = displayColCount;
    const int visibleRows = tableData.getVisibleRowCount();
    const int visibleCols = tableData.getVisibleColCount();
    // placeMainCell and normalizeRanges modify this copy, so a cancelled task leaves the model's
    // main cell alone.
    Range cell = mainCell;
    RangeVector ranges;
    RangeLookup lookup;
    HeaderSelectionIndex headers;
    RangeSize size;
    int cellCount = 0;
    bool hasMain = false;
    const TableData &data = tableData;
    // The results are captured by reference and filled by the task, so they may be read only once
    // runDocumentCellOperation has returned.
    const Worker::CellOperation build = [&](const Worker::ProgressCallback &progress) {
        // A million matches as a million one-cell ranges took seconds to sort and index; the
        // same cells as rectangles are a few.
        CellBlocks blocks;
        for (const FoundCell &match : matches)
            blocks.add(data.getVisibleRowIndex(match.row, false),
                       data.getVisibleColIndex(match.col, false));
        // The callback may be empty, hence the first test; a false answer from it cancels the
        // build.
        if (progress && !progress(0.3f))
            return false;
        ranges = blocks.take(1);
        hasMain = placeMainCell(ranges, cell);
        // Without a flagged range there is no main cell to normalize around. The task ends
        // successfully and the ranges go through setSelection below, which can supply a main cell
        // itself.
        if (!hasMain)
            return true;
        normalizeRanges(ranges, cell, rowCount, colCount, true);
        if (progress && !progress(0.6f))
            return false;
        lookup.build(ranges, RangeLookup::ReserveRoom);
        headers.build(ranges, HeaderSelectionIndex::Rows, colCount - 1);
        headers.build(ranges, HeaderSelectionIndex::Columns, rowCount - 1);
        size = computeSelectionSize(ranges, visibleRows - 1, visibleCols - 1);
        cellCount = countSelectedCells(ranges, rowCount - 1, colCount - 1);
        return true;
    };
    const bool completed = runDocumentCellOperation(
        label, qint64(matches.size()), [&](bool async) { return runTask(build, async); });
    if (!completed)
        return false;
    if (!hasMain) {
        setSelection(std::move(ranges), true, true);
        return true;
    }
    resetSelectionSteps();
    mainCell = cell;
    installSelection(std::move(ranges), std::move(lookup), std::move(headers));
    // Both memos are filled after installSelection because that call invalidates them. They carry
    // the bounds the task counted with, so if the table's extent has changed since, the getters
    // notice the difference and count again.
    selectionSizeMemo = { true, visibleRows - 1, visibleCols - 1, size };
    selectedCellsMemo = { true, rowCount - 1, colCount - 1, cellCount };

    announceSelectionChange();
    return true;
}

// The old ranges end up in the parameter through the swap and are released after the index has
// been rebuilt for the new ones.
void TableModel::replaceSelection(RangeVector ranges)
{
    editSelection([&](RangeVector &held) { std::swap(held, ranges); });
    releaseReplacedRanges(ranges);
}

// Selects a single range and takes the main cell from it. False means the resulting main cell had
// a negative coordinate and nothing was changed.
bool TableModel::setMainRange(Range range)
{
    range.hasMainCell = true;
    const Range visible = getVisibleRange(range);
    // Starts as a copy of the current main cell because deriveMainCell writes nothing for a None
    // range; in that case the current cell is kept and checked.
    Range cell = mainCell;
    deriveMainCell(visible, cell);
    // Nothing may change before this check: view events and the column and row clipping call in
    // here, and a half-applied main cell would outlive the refusal.
    if (cell.startRow < 0 || cell.startCol < 0)
        return false;

    resetSelectionSteps();
    mainCell = cell;
    mainCell.hasMainCell = true;
    setNormalizedSelection(RangeVector { visible }, true);

    announceSelectionChange();
    return true;
}

// The main cell is given explicitly here, so flags already set in ranges do not choose it.
// normalizeRanges reduces mainRange to the cell at its start and matches the ranges against that.
void TableModel::setMainRangeAndSelection(Range mainRange, RangeVector ranges, bool merge)
{
    if (previewMode) {
        replaceSelection(RangeVector());
        return;
    }
    resetSelectionSteps();
    mainCell = getVisibleRange(std::move(mainRange));
    getVisibleRanges(ranges);
    setNormalizedSelection(std::move(ranges), merge);

    announceSelectionChange();
}

// The selection is passed by value, so the call works on a copy while the held ranges are
// replaced. If no range holds the new cell, normalizeRanges adds it as one of its own.
void TableModel::setMainCell(Range cell)
{
    setMainRangeAndSelection(std::move(cell), selection, true);
}

// resetSteps is false when the ranges come from the step methods, whose stored base and codes must
// survive for the next step.
void TableModel::setSelection(RangeVector ranges, bool resetSteps, bool merge)
{
    if (previewMode) {
        replaceSelection(RangeVector());
        return;
    }
    // Conversion comes before the main cell is chosen, so that the cell is derived from the
    // converted ranges.
    getVisibleRanges(ranges);
    if (resetSteps)
        resetSelectionSteps();

    // With no flagged range, the cell at row 0, column 0 becomes the main one. That route resets
    // the steps even when resetSteps is false, and it stores and announces the selection itself,
    // so nothing may follow it here.
    if (!placeMainCell(ranges, mainCell)) {
        setMainRangeAndSelection(Range(0, 0, 1), std::move(ranges), merge);
        return;
    }
    setNormalizedSelection(std::move(ranges), merge);

    announceSelectionChange();
}

void TableModel::addRangeToSelection(Range range)
{
    addRangesToSelection(RangeVector { std::move(range) });
}

// The main cell is not taken from the added ranges: merging clears their flags and sets them again
// from mainCell. Accordingly only the several-cells context and the size are announced.
void TableModel::addRangesToSelection(RangeVector ranges)
{
    resetSelectionSteps();
    editSelection([&](RangeVector &held) {
        for (Range &range : ranges)
            held.push_back(std::move(range));
        normalizeRanges(held, mainCell, displayRowCount, displayColCount, true);
    });

    announceSeveralCellsContext();
    Q_EMIT selectionSizeChangedSignal(getSelectionSize());
}

void TableModel::startSelectionAt(Range cell)
{
    // A cell with either coordinate at -1 is ignored, and the selection collapses onto the current
    // main cell instead.
    if (cell.startRow != -1 && cell.startCol != -1)
        mainCell = cell;
    RangeVector only { mainCell };
    // The same limits that normalizeRanges gives a selection consisting of the main cell alone.
    only.lastRow = -1;
    only.lastCol = -1;
    replaceSelection(std::move(only));
    announceSelectionChange();
}

void TableModel::setHoverCell(int row, int col)
{
    hoverRow = row;
    hoverCol = col;
}

// Takes one cell out of the selection, but never the main cell. True means the held ranges were
// rewritten; no signal is sent from here.
bool TableModel::deselectCell(int row, int col)
{
    if (row == mainCell.startRow && col == mainCell.startCol)
        return false;
    const Range target(row, col, 1);
    // A cell in an excluded row or column lies within the rectangle without being selected, so
    // such a range does not count as covering it.
    const auto covers = [&](const Range &range) {
        return range.type != RangeType::None && range.contains(target)
            && std::find(range.excludedRows.begin(), range.excludedRows.end(), row)
            == range.excludedRows.end()
            && std::find(range.excludedCols.begin(), range.excludedCols.end(), col)
            == range.excludedCols.end();
    };
    for (const Range &range : selection) {
        if (range.type == RangeType::Cell && range.hasMainCell && covers(range))
            return false;
    }

    // Each covering range is rewritten as the rectangles around the cell: above and below it
    // across the full width, then left and right of it on its own row. Open ends stay open, so
    // the pieces keep following the table as it grows.
    // Checked first: the rewrite moves the other ranges out of the list.
    if (std::none_of(selection.begin(), selection.end(), covers))
        return false;
    editSelection([&](RangeVector &held) {
        RangeVector rewritten;
        rewritten.lastRow = held.lastRow;
        rewritten.lastCol = held.lastCol;
        // A covering range is replaced by at most four pieces, a net gain of three. Further
        // covering ranges merely make the vector grow.
        rewritten.reserve(held.size() + 3);
        for (Range &range : held) {
            if (!covers(range)) {
                rewritten.push_back(std::move(range));
                continue;
            }
            // A one-cell range has nothing around the removed cell, so it is dropped without
            // pieces.
            if (range.type == RangeType::Cell)
                continue;
            // The main cell's position is worked out from the uncut range, so that each piece can
            // then be matched against it.
            int mainRow = -1, mainCol = -1;
            if (range.hasMainCell)
                mainCellOf(range, mainRow, mainCol);
            const int top = range.startRow, left = range.startCol;
            const int bottom = range.lastRowIndex(), right = range.lastColIndex();
            const auto addPiece = [&](int r1, int c1, int r2, int c2) {
                if (r1 > r2 || c1 > c2)
                    return;
                Range piece(r1, c1, r2, c2, range.indexType);
                piece.excludedRows = range.excludedRows;
                piece.excludedCols = range.excludedCols;
                // A piece that none of the source's sub-rectangles reaches is dropped; kept, it
                // would select cells the source left out.
                if (!carrySubRegions(range, piece))
                    return;
                if (range.hasMainCell)
                    piece.setMainCell(Range(mainRow, mainCol, range.indexType));
                rewritten.push_back(std::move(piece));
            };
            // Taking cell (3, 2) out of rows 2 to 5, columns 1 to 4 leaves row 2 and rows 4 to 5
            // at full width, then column 1 and columns 3 to 4 on row 3: 4 + 8 + 1 + 2 = 15 of 16
            // cells. The strict comparisons leave out a side where the cell touches the edge.
            if (row > top)
                addPiece(top, left, row - 1, right);
            if (row < bottom)
                addPiece(row + 1, left, bottom, right);
            if (col > left)
                addPiece(row, left, row, col - 1);
            if (col < right)
                addPiece(row, col + 1, row, right);
        }
        held = std::move(rewritten);
    });
    return true;
}

void TableModel::moveSelection(int rows, int cols)
{
    // The shift is limited by the main cell alone, so other ranges may still pass an edge. With
    // the main cell on row 1, a shift of -3 becomes -1; on row 8 of 10 rows, a shift of 5 becomes
    // 10 - 1 - 8 = 1.
    const auto clampShift = [](int shift, int mainIndex, int count) {
        if (shift < 0)
            return clampToInt(std::max<std::int64_t>(shift, -std::int64_t(mainIndex)));
        if (shift > 0)
            return clampToInt(std::min<std::int64_t>(shift, std::int64_t(count) - 1 - mainIndex));
        return 0;
    };
    rows = clampShift(rows, mainCell.startRow, displayRowCount);
    cols = clampShift(cols, mainCell.startCol, displayColCount);

    editSelection([&](RangeVector &held) {
        for (Range &range : held) {
            switch (range.type) {
            case RangeType::Cell:
                // Cells use their own shift function because they need the -2 marker to survive a
                // move past the edge; the other types may hold open ends, which shiftIndex keeps.
                range.startRow = range.endRow = shiftCellCoordinate(range.startRow, rows);
                range.startCol = range.endCol = shiftCellCoordinate(range.startCol, cols);
                break;
            case RangeType::Row:
                // A Row spans columns on a single row, so its end row is not shifted; a Column
                // likewise leaves its end column.
                range.startRow = shiftIndex(range.startRow, rows);
                range.startCol = shiftIndex(range.startCol, cols);
                range.endCol = shiftIndex(range.endCol, cols);
                break;
            case RangeType::Column:
                range.startRow = shiftIndex(range.startRow, rows);
                range.startCol = shiftIndex(range.startCol, cols);
                range.endRow = shiftIndex(range.endRow, rows);
                break;
            case RangeType::Block:
                range.startRow = shiftIndex(range.startRow, rows);
                range.startCol = shiftIndex(range.startCol, cols);
                range.endRow = shiftIndex(range.endRow, rows);
                range.endCol = shiftIndex(range.endCol, cols);
                break;
            default:
                break;
            }
        }
    });
    // Uses the same limited shift as the ranges, so the main cell keeps its place relative to
    // them.
    mainCell.startRow = mainCell.endRow = shiftIndex(mainCell.startRow, rows);
    mainCell.startCol = mainCell.endCol = shiftIndex(mainCell.startCol, cols);
    emitMainCellChanged();
    Q_EMIT selectionChangedSignal();
}

bool TableModel::setPendingSelectionCorner(Range cell, bool isAnchor)
{
    if (isAnchor) {
        pendingSelectionAnchor = std::move(cell);
        // Unsetting the row makes the next corner differ from the stored one, so it is announced
        // even if it is the cell used last time.
        pendingSelectionCorner.startRow = -1;
        Q_EMIT selectionSizeChangedSignal(getSelectionSize());
        return true;
    }
    // An unchanged corner sends no signals, and false tells the caller that nothing moved.
    if (cell == pendingSelectionCorner)
        return false;
    pendingSelectionCorner = std::move(cell);
    Q_EMIT newPendingSelectionCornerSignal(pendingSelectionCorner);
    Q_EMIT selectionSizeChangedSignal(getPendingSelectionSize());
    return true;
}

// Stores both ends without signals and without the check for an unchanged corner.
void TableModel::setPendingSelectionCorners(Range anchor, Range corner)
{
    pendingSelectionAnchor = std::move(anchor);
    pendingSelectionCorner = std::move(corner);
}

// Anything other than a cell must lie inside one single held range. A range covered only by two
// held ranges together is reported as not selected.
bool TableModel::checkIsSelected(const Range &range) const
{
    if (range.type == RangeType::Cell)
        return isCellSelected(range.startRow, range.startCol);
    return std::any_of(selection.begin(), selection.end(), [&](const Range &held) {
        return held.type != RangeType::None && held.contains(range);
    });
}

// Only Row ranges count, so a Block crossing the row does not make it selected. The columns are
// not compared, so a Row over part of the width does.
bool TableModel::isRowSelected(int row) const
{
    return std::any_of(selection.begin(), selection.end(), [row](const Range &range) {
        return range.type == RangeType::Row && range.startRow == row;
    });
}

bool TableModel::isColumnSelected(int col) const
{
    return std::any_of(selection.begin(), selection.end(), [col](const Range &range) {
        return range.type == RangeType::Column && range.startCol == col;
    });
}

bool TableModel::hasPendingSelectionAnchor() const
{
    return pendingSelectionAnchor.startRow != -1 || pendingSelectionAnchor.startCol != -1;
}

// The memo is keyed by the last visible row and column as well as its valid flag, so a change in
// the table's extent forces a new count even if the selection was not edited.
RangeSize TableModel::getSelectionSize() const
{
    const int lastRow = tableData.getVisibleRowCount() - 1;
    const int lastCol = tableData.getVisibleColCount() - 1;
    SizeMemo<RangeSize> &memo = selectionSizeMemo;
    if (!memo.valid || memo.rows != lastRow || memo.cols != lastCol)
        memo = { true, lastRow, lastCol, computeSelectionSize(selection, lastRow, lastCol) };
    return memo.value;
}

// The result takes one of three forms: counts of whole rows and columns, the height and width of
// one filled rectangle, or a plain number of cells. Areas are added per range, so overlapping
// ranges count shared cells twice.
RangeSize TableModel::computeSelectionSize(const std::vector<Range> &ranges, int lastRow,
                                           int lastCol)
{
    RangeSize size;
    std::int64_t total = 0;
    int boxTop = INT_MAX, boxLeft = INT_MAX, boxBottom = -1, boxRight = -1;
    bool anyRect = false;
    for (const Range &range : ranges) {
        if (range.type == RangeType::None)
            continue;
        if (range.type == RangeType::Row && range.startCol <= 0
            && (range.endCol == INT_MAX || range.endCol >= lastCol)) {
            ++size.wholeRowCount;
            continue;
        }
        if (range.type == RangeType::Column && range.startRow <= 0
            && (range.endRow == INT_MAX || range.endRow >= lastRow)) {
            ++size.wholeColumnCount;
            continue;
        }
        int top, left, bottom, right;
        if (!clippedRect(range, lastRow, lastCol, top, left, bottom, right))
            continue;
        anyRect = true;
        total += (std::int64_t(bottom) - top + 1) * (std::int64_t(right) - left + 1);
        boxTop = std::min(boxTop, top);
        boxLeft = std::min(boxLeft, left);
        boxBottom = std::max(boxBottom, bottom);
        boxRight = std::max(boxRight, right);
    }
    // Once a whole row or column is selected, only those counts are reported and the cells of
    // other ranges are left out.
    if (size.wholeRowCount != 0 || size.wholeColumnCount != 0 || !anyRect)
        return size;
    const std::int64_t boxHeight = std::int64_t(boxBottom) - boxTop + 1;
    const std::int64_t boxWidth = std::int64_t(boxRight) - boxLeft + 1;
    // Equal areas mean the ranges fill their bounding box. Two blocks of 2 by 3 side by side total
    // 12 in a 2 by 6 box and read as 2 rows, 6 columns. Cells (0, 0) and (1, 1) total 2 in a box
    // of 4 and read as 2 cells, and a lone cell reads as 1 cell.
    if (total == boxHeight * boxWidth && total >= 2) {
        size.rowCount = int(boxHeight);
        size.columnCount = int(boxWidth);
    } else {
        size.cellCount = int(std::min<std::int64_t>(total, INT_MAX));
    }
    return size;
}

RangeSize TableModel::getPendingSelectionSize() const
{
    RangeSize size = getSelectionSize();
    // Absolute differences let the corner lie on any side of the anchor: anchor (2, 3) and corner
    // (5, 1) give 3 and 2, so 4 rows by 3 columns.
    const std::int64_t dr = std::llabs(std::int64_t(pendingSelectionCorner.startRow)
                                       - pendingSelectionAnchor.startRow);
    const std::int64_t dc = std::llabs(std::int64_t(pendingSelectionCorner.startCol)
                                       - pendingSelectionAnchor.startCol);
    size.rowCount = clampToInt(dr + 1);
    // Only when the selection is one cell and the corner sits on the anchor is the single-cell
    // reading kept; otherwise rows and columns replace it.
    if (size.cellCount != 1 || dr != 0 || dc != 0) {
        size.cellCount = 0;
        size.columnCount = clampToInt(dc + 1);
    } else {
        size.rowCount = 0;
        size.columnCount = 0;
    }
    return size;
}

// Counts against the display's extent, where getSelectionSize uses the visible counts of
// tableData, so the two memos have different keys.
int TableModel::numSelectedCells() const
{
    const int lastRow = displayRowCount - 1;
    const int lastCol = displayColCount - 1;
    SizeMemo<int> &memo = selectedCellsMemo;
    if (!memo.valid || memo.rows != lastRow || memo.cols != lastCol)
        memo = { true, lastRow, lastCol, countSelectedCells(selection, lastRow, lastCol) };
    return memo.value;
}

int TableModel::countSelectedCells(const std::vector<Range> &ranges, int lastRow, int lastCol)
{
    std::int64_t total = 0;
    for (const Range &range : ranges) {
        if (range.type == RangeType::None)
            continue;
        if (range.type == RangeType::Cell) {
            ++total;
            continue;
        }
        // 64-bit bounds keep the product below from overflowing: 100000 rows by 50000 columns is
        // already 5 billion cells. The total is cut to INT_MAX at the end.
        const std::int64_t top = std::max(range.startRow, 0);
        const std::int64_t left = std::max(range.startCol, 0);
        const std::int64_t bottom = std::min(range.lastRowIndex(), lastRow);
        const std::int64_t right = std::min(range.lastColIndex(), lastCol);
        if (bottom >= top && right >= left)
            total += (bottom - top + 1) * (right - left + 1);
    }
    return int(std::min<std::int64_t>(total, INT_MAX));
}

// Without a usable range, top and left come back as INT_MAX and bottom and right as 0, so callers
// must expect these values.
void TableModel::findRangesBoundingBox(const RangeVector &ranges, bool ignoreRowSpans,
                                       bool ignoreColSpans, int &top, int &left, int &bottom,
                                       int &right) const
{
    top = INT_MAX;
    left = INT_MAX;
    bottom = 0;
    right = 0;
    const int lastRow = tableData.getVisibleRowCount() - 1;
    const int lastCol = tableData.getVisibleColCount() - 1;
    for (const Range &range : ranges) {
        if (range.type == RangeType::None)
            continue;
        top = std::min(top, range.startRow);
        left = std::min(left, range.startCol);
        // Open ends are INT_MAX, so spanning ranges are cut to the last visible row. With
        // ignoreRowSpans set, only Cell and Row ranges raise bottom; the column side follows the
        // same pattern.
        if (range.type == RangeType::Cell || range.type == RangeType::Row)
            bottom = std::max(bottom, range.startRow);
        else if (!ignoreRowSpans)
            bottom = std::max(bottom, std::min(range.endRow, lastRow));
        if (range.type == RangeType::Cell || range.type == RangeType::Column)
            right = std::max(right, range.startCol);
        else if (!ignoreColSpans)
            right = std::max(right, std::min(range.endCol, lastCol));
    }
}

int TableModel::findTopRow(const RangeVector &ranges) const
{
    int top, left, bottom, right;
    findRangesBoundingBox(ranges, false, false, top, left, bottom, right);
    return top;
}

int TableModel::findSelectionTopRow() const
{
    return findTopRow(selection);
}

// An empty list stands for the held selection here.
int TableModel::findLeftCol(const RangeVector &ranges) const
{
    int top, left, bottom, right;
    findRangesBoundingBox(ranges.empty() ? selection : ranges, false, false, top, left, bottom,
                          right);
    return left;
}

int TableModel::findSelectionLeftCol() const
{
    return findLeftCol(selection);
}

int TableModel::findBottomRow(const RangeVector &ranges, bool ignoreSpans) const
{
    int top, left, bottom, right;
    findRangesBoundingBox(ranges, ignoreSpans, false, top, left, bottom, right);
    return bottom;
}

int TableModel::findRightCol(const RangeVector &ranges, bool ignoreSpans) const
{
    int top, left, bottom, right;
    findRangesBoundingBox(ranges, false, ignoreSpans, top, left, bottom, right);
    return right;
}

void TableModel::refreshCells(int row1, int col1, int row2, int col2)
{
    // std::clamp requires a lower bound no greater than the upper one, so a display without rows
    // or columns must leave before the calls below.
    if (displayRowCount < 1 || displayColCount < 1)
        return;
    row1 = std::clamp(row1, 0, displayRowCount - 1);
    row2 = std::clamp(row2, 0, displayRowCount - 1);
    col1 = std::clamp(col1, 0, displayColCount - 1);
    col2 = std::clamp(col2, 0, displayColCount - 1);
    // Callers may pass the corners in any order, but dataChanged expects the top-left index first.
    // Its empty role list tells views that any role may have changed.
    if (row1 > row2)
        std::swap(row1, row2);
    if (col1 > col2)
        std::swap(col1, col2);
    Q_EMIT dataChanged(index(row1, col1), index(row2, col2), {});
}

void TableModel::scrollToRow(int row, bool onlyIfOutsideView, bool keepCellOnEdge)
{
    Q_EMIT scrollToRowSignal(row, onlyIfOutsideView, keepCellOnEdge);
}

void TableModel::scrollToCol(int col, bool onlyIfOutsideView, bool keepCellOnEdge)
{
    Q_EMIT scrollToColSignal(col, onlyIfOutsideView, keepCellOnEdge);
}

void TableModel::scrollToMainCell(bool horizontal, bool vertical)
{
    Q_EMIT scrollToMainCellSignal(horizontal, vertical);
}
