/*
 * Implements the edits that join, split, insert, remove and reshape selected cells, pushing each
 * as undoable commands instead of writing to the model directly. Edits that move neighbours take a
 * line, a row or a column, from its first affected cell to the end of the visible table, rebuild
 * that list of values in memory and write it back whole. Joins and splits that move the rest of a
 * row push several commands in one undo group; later ones build on what earlier ones wrote, so
 * their order matters. Joins and the moving split give a selection that isLargeCellOperation
 * accepts to a single SplitJoinCellsCommand.
 */
#include "core/utilities_references.h"
#include "table/model/tablemodel.h"
#include "table/undo/cellcommandfactories.h"
#include "table/undo/changeselectioncommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/splitjoincellscommand.h"
#include "table/view/tableview.h"

#include <algorithm>
#include <map>

namespace {

// Compares with the start corner of the model's main cell, so row and col are positions in the
// model as it stands, before any shift.
bool isMainCell(const TableModel *model, int row, int col)
{
    return model->mainCell.startRow == row && model->mainCell.startCol == col;
}

// A one-cell range that is its own main cell when main is set. Selections built here carry the
// main cell this way, and the join that moves the rest left reads it back through hasMainCell.
Range singleCell(int row, int col, bool main)
{
    Range cell(row, col, 1);
    if (main)
        cell.setMainCell(cell);
    return cell;
}

// A stretch of one row (or column) from a cell to the end of the table, values included.
Range lineFrom(int row, int col, bool vertical, std::vector<QVariant> values)
{
    // The end is inclusive, hence the minus one: three values from column 2 end at column 4. With
    // no values the line would end before it starts.
    const int last = (vertical ? row : col) + int(values.size()) - 1;
    Range line = vertical ? Range(row, col, last, RangeType::Column, 1)
                          : Range(row, col, last, RangeType::Row, 1);
    line.values = std::move(values);
    return line;
}

// Reads up to the visible row or column count, so entry i belongs to the cell i steps from the
// start. Callers rely on this when they use cell offsets as indexes into the list.
std::vector<QVariant> readLine(const TableModel *model, int row, int col, bool vertical)
{
    std::vector<QVariant> values;
    const int end = vertical ? model->getVisibleRowCount() : model->getVisibleColCount();
    for (int i = vertical ? row : col; i < end; ++i)
        values.push_back(vertical ? model->index(i, col).data(Qt::EditRole)
                                  : model->index(row, i).data(Qt::EditRole));
    return values;
}

// Positions past the line's old end hold nothing to keep when they end up empty.
void trimGrowth(std::vector<QVariant> &values, std::size_t oldSize)
{
    // With an old size of 3, the values A, B, C, D and an empty one shrink to four. The loop stops
    // at oldSize because empty values within the old length must still be written to overwrite
    // what the cells hold now.
    while (values.size() > oldSize && values.back().toString().isEmpty())
        values.pop_back();
}

int lineIndex(const Range &cell, bool vertical)
{
    return vertical ? cell.startRow : cell.startCol;
}

// The cell at index along the line (a column when vertical, else a row) through first.
Range cellOnLine(const Range &first, bool vertical, int index, bool main)
{
    return vertical ? singleCell(index, first.startCol, main)
                    : singleCell(first.startRow, index, main);
}

// The index is where the cell is now, not where it will be after the edit.
bool isMainCellOnLine(const TableModel *model, const Range &first, bool vertical, int index)
{
    return vertical ? isMainCell(model, index, first.startCol)
                    : isMainCell(model, first.startRow, index);
}

// The single cells of a selection per column (vertical) or per row, each list with the runs of
// its offsets from its first cell and the line's values from that cell to the end of the table.
struct LineRuns
{
    // The cell that offset 0 and the first entry of values belong to.
    Range first;
    // Pairs of first and last offset, both inclusive: selected columns 2, 3 and 5 give (0,1) and
    // (3,3).
    IntPairVec runs;
    std::vector<QVariant> values;
};

// The cells supply positions only. The contents come from readLine, which also covers the
// unselected cells between and after them that an edit has to move.
std::vector<LineRuns> lineRunsOf(const TableModel *model, RangeVector cells, bool vertical)
{
    std::vector<RangeVector> lists;
    if (vertical)
        model->getCellsColumnWise(lists, cells, false, false);
    else
        model->getCellsRowWise(lists, cells, false, false);
    std::vector<LineRuns> lines;
    for (const RangeVector &list : lists) {
        if (list.empty())
            continue;
        // Must be the lowest cell on its line, since a negative offset would point before the
        // start of values.
        const Range &first = list.front();
        std::vector<int> offsets;
        for (const Range &cell : list)
            offsets.push_back(lineIndex(cell, vertical) - lineIndex(first, vertical));
        lines.push_back({ first, Utilities::indexRuns(offsets),
                          readLine(model, first.startRow, first.startCol, vertical) });
    }
    return lines;
}

} // namespace

QString TableView::joinCellTexts(const QStringList &texts, const QString &separator, bool keepEmpty)
{
    // Without a separator an empty text adds nothing to the result, so filtering is pointless.
    // With ", " the texts a, empty and b give "a, , b" when empty ones are kept and "a, b"
    // otherwise.
    if (separator.isEmpty() || keepEmpty)
        return texts.join(separator);
    QStringList kept;
    for (const QString &text : texts) {
        if (!text.isEmpty())
            kept.append(text);
    }
    return kept.join(separator);
}

// Writes the joined text of each list to its front cell and empties the others, all in one command
// that also selects the front cells. The cells must arrive with their values filled in, because
// the texts come from cell.value and not from the model. firstCells may be null; otherwise it
// receives one cell per non-empty list, in list order.
void TableView::joinCells(std::vector<RangeVector> lists, const QString &separator, bool capture,
                          bool keepEmpty, RangeVector *firstCells)
{
    TableModel *m = tableModel();
    RangeVector written;
    RangeVector firsts;
    for (RangeVector &list : lists) {
        if (list.empty())
            continue;
        QStringList texts;
        bool main = false;
        for (Range &cell : list) {
            texts.append(cell.value.toString());
            // The main cell can be anywhere in the list. Its role passes to the front cell, the
            // only one of the list that stays selected.
            main = main || isMainCell(m, cell.startRow, cell.startCol);
            // Cleared only after its text was taken; the front cell gets the joined text below.
            cell.value = QString();
        }
        list.front().value = joinCellTexts(texts, separator, keepEmpty);
        firsts.push_back(singleCell(list.front().startRow, list.front().startCol, main));
        written.insert(written.end(), list.begin(), list.end());
    }
    auto *command = new SetModelDataCommand(m, std::move(written), capture, true);
    command->setSelections(firsts, m->selection);
    if (firstCells)
        *firstCells = firsts;
    pushUndoCommand(command);
}

// Joins each run from getCellRunsRowWise by itself, so one row can end up with several joined
// cells.
void TableView::joinSelectedCellsHorizontally(const QString &separator, bool capture,
                                              bool keepEmpty)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    RangeVector selection = m->selection;
    if (isLargeCellOperation(m, selection)) {
        pushUndoCommand(new SplitJoinCellsCommand(m, selection,
                                                  SplitJoinCellsCommand::JoinHorizontally,
                                                  separator, {}, false, keepEmpty, capture, false));
        return;
    }
    std::vector<RangeVector> runs;
    m->getCellRunsRowWise(runs, selection, true, false);
    joinCells(std::move(runs), separator, capture, keepEmpty, nullptr);
}

// Takes one list per column instead of runs, so the selected cells of a column go into its first
// one even when there are gaps between them.
void TableView::joinSelectedCellsVertically(const QString &separator, bool keepEmpty)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    RangeVector selection = m->selection;
    if (isLargeCellOperation(m, selection)) {
        pushUndoCommand(new SplitJoinCellsCommand(m, selection,
                                                  SplitJoinCellsCommand::JoinVertically, separator,
                                                  {}, false, keepEmpty, true, false));
        return;
    }
    std::vector<RangeVector> columns;
    m->getCellsColumnWise(columns, selection, true, false);
    joinCells(std::move(columns), separator, true, keepEmpty, nullptr);
}

// Joins, then removes the cells the join emptied so that the rest of the row closes up, and
// finally selects the joined cells. The undo group makes these commands a single step for the
// user.
void TableView::joinSelectedCellsHorizontallyMoveRestOfRowLeft(const QString &separator,
                                                               bool keepEmpty)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const RangeVector before = m->selection;
    RangeVector selection = before;
    if (isLargeCellOperation(m, selection)) {
        pushUndoCommand(new SplitJoinCellsCommand(
            m, selection, SplitJoinCellsCommand::JoinHorizontallyMoveRestLeft, separator, {}, false,
            keepEmpty, true, false));
        return;
    }
    beginUndoGroup(tr("Join Selected Cells Horizontally, Move Rest of Row Left"));
    std::vector<RangeVector> runs;
    m->getCellRunsRowWise(runs, selection, true, false);
    RangeVector firsts;
    // Passes a copy of runs, whose positions are still needed below. firsts[i] belongs to runs[i]
    // only as long as no run is empty, since joinCells leaves empty lists out.
    joinCells(runs, separator, false, keepEmpty, &firsts);

    RangeVector removed;
    RangeVector after;
    int row = -1;
    int removedInRow = 0;
    // For runs at columns 2 to 4 and 6 to 7 of one row, the first joined cell stays at 2 while 3
    // and 4 are removed; the second moves to 6 - 2 = 4 and 7 is removed. The count restarts when
    // the row changes, so the runs of a row must follow each other from left to right.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RangeVector &run = runs[i];
        if (run.front().startRow != row) {
            row = run.front().startRow;
            removedInRow = 0;
        }
        after.push_back(
            singleCell(row, run.front().startCol - removedInRow, firsts[i].hasMainCell));
        for (std::size_t k = 1; k < run.size(); ++k)
            removed.push_back(Range(row, run[k].startCol, 1));
        removedInRow += int(run.size()) - 1;
    }
    // An empty list would make removeCellsMoveRest use the current selection, so without this test
    // joining nothing but single cells would delete them. The join must be pushed first, because
    // the removal reads the rest of the row from the model and writes it back, including the
    // joined texts of later runs.
    if (!removed.empty())
        removeCellsMoveRest(false, false, removed);
    // The removal selects one cell per removed run, so the joined cells are selected here at their
    // columns after the move.
    pushUndoCommand(new ChangeSelectionCommand(m, after, before));
    endUndoGroup(false);
}

// Closes the gaps by moving the rest of each line up when vertical, else left. The lines keep
// their length. An empty list of cells stands for the current selection.
void TableView::removeCellsMoveRest(bool vertical, bool capture, RangeVector cells)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    if (cells.empty())
        cells = m->selection;
    const RangeVector removedCells = cells;
    RangeVector written;
    RangeVector after;
    for (LineRuns &line : lineRunsOf(m, std::move(cells), vertical)) {
        const Range &first = line.first;
        const IntPairVec &runs = line.runs;
        std::vector<QVariant> &values = line.values;
        const std::size_t size = values.size();
        // Erases from the last run back so that the offsets of earlier runs stay valid. With the
        // values A to E and the runs (0,0) and (2,3), C and D go first, then A, which leaves B and
        // E.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            values.erase(values.begin() + run->first, values.begin() + run->second + 1);
        // Pads to the old length, so that the write also blanks the cells at the end whose values
        // have moved away.
        values.resize(size, QString());
        // Each removed run leaves one selected cell, where the value that followed it now stands.
        // If the line above starts at column 2, these are 2 + 0 - 0 = 2 for B and 2 + 2 - 1 = 3
        // for E.
        int shift = 0;
        for (const auto &run : runs) {
            const int at = lineIndex(first, vertical) + run.first - shift;
            bool main = false;
            for (int offset = run.first; offset <= run.second; ++offset) {
                main = main
                    || isMainCellOnLine(m, first, vertical, lineIndex(first, vertical) + offset);
            }
            after.push_back(cellOnLine(first, vertical, at, main));
            shift += run.second - run.first + 1;
        }
        written.push_back(lineFrom(first.startRow, first.startCol, vertical, std::move(values)));
    }
    auto *command = new SetModelDataCommand(m, std::move(written), capture, true);
    command->setSelections(after, removedCells);
    pushUndoCommand(command);
}

// Puts a blank at each given cell and moves the old value and the rest of the line down or right.
// Unlike in removeCellsMoveRest, an empty list is not replaced by the selection.
void TableView::insertCellsMoveRest(RangeVector cells, bool down)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const RangeVector before = m->selection;
    RangeVector written;
    RangeVector after;
    for (LineRuns &line : lineRunsOf(m, std::move(cells), down)) {
        const Range &first = line.first;
        const IntPairVec &runs = line.runs;
        std::vector<QVariant> &values = line.values;
        const std::size_t size = values.size();
        // Works from the last run back to keep the earlier offsets valid: A, B, C with the runs
        // (0,0) and (2,2) become blank, A, B, blank, C.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            values.insert(values.begin() + run->first, std::size_t(run->second - run->first + 1),
                          QVariant(QString()));
        // Empty cells at the end of the line absorb the blanks, so the line gets longer only when
        // a value is pushed past its old end.
        trimGrowth(values, size);
        int inserted = 0;
        for (const auto &run : runs) {
            for (int offset = run.first; offset <= run.second; ++offset) {
                const int at = lineIndex(first, down) + offset;
                // Selects the new blanks. In the example, offset 2 lands at 2 + 1 = 3 because of
                // the blank before it. The main cell is looked up at the unshifted position, where
                // the model still has it.
                after.push_back(
                    cellOnLine(first, down, at + inserted, isMainCellOnLine(m, first, down, at)));
            }
            inserted += run.second - run.first + 1;
        }
        written.push_back(lineFrom(first.startRow, first.startCol, down, std::move(values)));
    }
    auto *command = new SetModelDataCommand(m, std::move(written), true, true);
    command->setSelections(after, before);
    pushUndoCommand(command);
}

void TableView::insertCellsAtSelection(bool down)
{
    if (TableModel *m = tableModel())
        insertCellsMoveRest(m->selection, down);
}

void TableView::splitSelectedCellsHorizontallyByIndexes(std::vector<int> indexes)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(makeSplitCellsHorizontallyByIndexesCommand(
            m, m->selection, std::move(indexes), false, true));
}

void TableView::splitSelectedCellsHorizontallyByDelimiter(const QString &delimiter)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(
            makeSplitCellsHorizontallyByDelimiterCommand(m, m->selection, delimiter, false, true));
}

void TableView::splitSelectedCellsVerticallyByIndexes(std::vector<int> indexes)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(
            makeSplitCellsVerticallyByIndexesCommand(m, m->selection, std::move(indexes), true));
}

void TableView::splitSelectedCellsVerticallyByDelimiter(const QString &delimiter)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(
            makeSplitCellsVerticallyByDelimiterCommand(m, m->selection, delimiter, true));
}

void TableView::splitSelectedCellsHorizontallyByIndexesMoveRestOfRowRight(std::vector<int> indexes)
{
    splitMoveRestOfRowRight(&indexes, nullptr);
}

void TableView::splitSelectedCellsHorizontallyByDelimiterMoveRestOfRowRight(
    const QString &delimiter)
{
    splitMoveRestOfRowRight(nullptr, &delimiter);
}

// Exactly one of indexes and delimiter must be non-null; it decides how the texts are split. The
// first command moves the rest of each row right to make room, the second splits the cells at
// their new positions.
void TableView::splitMoveRestOfRowRight(const std::vector<int> *indexes, const QString *delimiter)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    const RangeVector before = m->selection;
    RangeVector selection = before;
    std::vector<int> sorted = indexes ? *indexes : std::vector<int>();
    std::sort(sorted.begin(), sorted.end());
    const QString delimiterText = delimiter ? *delimiter : QString();
    if (isLargeCellOperation(m, selection)) {
        pushUndoCommand(new SplitJoinCellsCommand(
            m, selection, SplitJoinCellsCommand::SplitHorizontallyMoveRestRight, delimiterText,
            sorted, delimiter != nullptr, false, true, false));
        return;
    }
    beginUndoGroup(tr("Split Selected Cells Horizontally, Move Rest of Row Right"));
    std::vector<RangeVector> rows;
    m->getCellsRowWise(rows, selection, true, false);
    RangeVector written;
    RangeVector shifted;
    for (const RangeVector &row : rows) {
        if (row.empty())
            continue;
        const Range &first = row.front();
        std::vector<QVariant> values = readLine(m, first.startRow, first.startCol, false);
        const std::size_t size = values.size();
        int inserted = 0;
        for (const Range &cell : row) {
            // Room made for cells further left has already pushed this one: if the cell at column
            // 1 needs two extra cells, a selected cell at column 3 is now at 5.
            const int col = cell.startCol + inserted;
            shifted.push_back(
                singleCell(cell.startRow, col, isMainCell(m, cell.startRow, cell.startCol)));
            const QString text = cell.value.toString();
            int room = 0;
            if (indexes) {
                std::vector<int> positions;
                // Negative indexes count from the end of the text, and positions outside it are
                // dropped. For "abcdef" the sorted indexes -2, 2 and 4 become 4, 2 and 4.
                for (int p : sorted) {
                    const int at = p < 0 ? p + int(text.size()) : p;
                    if (at >= 0 && at < text.size())
                        positions.push_back(at);
                }
                // Resolving negative indexes can break the order, and unique only drops equal
                // neighbours. The example leaves two distinct positions, which means three parts
                // and two extra cells.
                std::sort(positions.begin(), positions.end());
                room = int(std::unique(positions.begin(), positions.end()) - positions.begin());
            } else {
                // One cell fewer than there are parts, as the first part stays in place. Empty
                // parts count too: "a;b;;c" at ";" needs 3. The number has to agree with the parts
                // the split command writes, or these would not fit the room.
                room
                    = int(text.split(delimiterText, Qt::KeepEmptyParts, Qt::CaseInsensitive).size())
                    - 1;
            }
            if (room <= 0)
                continue;
            // Directly after the cell. Both col and values include the earlier insertions, so the
            // offset fits the grown list.
            const int at = col - first.startCol + 1;
            values.insert(values.begin() + at, std::size_t(room), QVariant(QString()));
            inserted += room;
        }
        trimGrowth(values, size);
        written.push_back(lineFrom(first.startRow, first.startCol, false, std::move(values)));
    }
    auto *command = new SetModelDataCommand(m, std::move(written), true, true);
    command->setSelections(shifted, before);
    pushUndoCommand(command);
    // Has to follow the move, since until then the cells to the right still hold values that the
    // parts would overwrite.
    pushUndoCommand(
        indexes
            ? makeSplitCellsHorizontallyByIndexesCommand(m, shifted, sorted, false, true)
            : makeSplitCellsHorizontallyByDelimiterCommand(m, shifted, delimiterText, false, true));
    endUndoGroup(false);
}

void TableView::reshapeSelectedCellsColumnWise(int rows)
{
    reshapeSelectedCells(rows, true);
}

void TableView::reshapeSelectedCellsRowWise(int columns)
{
    reshapeSelectedCells(columns, false);
}

// Reads the selected cells column by column or row by row and lays them out again from the top
// left corner of the selection, count cells to a line. Cells outside the selection that the new
// shape covers are overwritten. A count below 1 is refused, which also keeps the division below
// from dividing by zero.
void TableView::reshapeSelectedCells(int count, bool columnWise)
{
    TableModel *m = tableModel();
    if (!m || count < 1)
        return;
    RangeVector selection = m->selection;
    const int top = m->findTopRow(selection);
    const int left = m->findLeftCol(selection);
    std::vector<RangeVector> lists;
    if (columnWise)
        m->getCellsColumnWise(lists, selection, true, false);
    else
        m->getCellsRowWise(lists, selection, true, false);
    // Keyed by position so that a cell that is both source and target is written once. The sources
    // are all entered as empty before any value is placed; the other way round, values already
    // placed would be wiped.
    std::map<std::pair<int, int>, QVariant> targets;
    for (const RangeVector &list : lists) {
        for (const Range &cell : list)
            targets[{ cell.startRow, cell.startCol }] = QString();
    }
    qint64 i = 0;
    for (const RangeVector &list : lists) {
        for (const Range &cell : list) {
            // With three columns row-wise, the fifth value (i = 4) gets major 1 and minor 1, one
            // row down and one column right of the corner. With two rows column-wise, i = 5 gives
            // major 2 and minor 1, two columns right and one row down.
            const int major = int(i / count);
            const int minor = int(i % count);
            const int row = top + (columnWise ? minor : major);
            const int col = left + (columnWise ? major : minor);
            targets[{ row, col }] = cell.value;
            ++i;
        }
    }
    RangeVector cells;
    for (const auto &[at, value] : targets) {
        Range cell(at.first, at.second, 1);
        cell.value = value;
        cells.push_back(std::move(cell));
    }
    pushUndoCommand(new SetModelDataCommand(m, std::move(cells), false, true));
}
