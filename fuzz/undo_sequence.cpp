/*
 * Runs a sequence of table commands and checks that undo and redo give back exactly the table they
 * should. run writes a fixture file, loads it into a model and asks makeStep for one command per
 * step; each command that runs is undone and redone at once, with a Snapshot compared each time.
 * The whole stack is then undone, redone and undone again, and a final save is compared byte for
 * byte with the baseline. All choices come from the caller's Choose function, so the same answers
 * give the same sequence. The first difference ends the run and is described in the Outcome.
 */
#include "undo_sequence.h"

#include "table/model/tablemodel.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/applyhiddenrowscommand.h"
#include "table/undo/cellcontentscommand.h"
#include "table/undo/duplicatecolscommand.h"
#include "table/undo/duplicaterowscommand.h"
#include "table/undo/insertcolscommand.h"
#include "table/undo/insertrowscommand.h"
#include "table/undo/movecolsabsolutecommand.h"
#include "table/undo/movecolsrelativecommand.h"
#include "table/undo/moverowsabsolutecommand.h"
#include "table/undo/moverowsrelativecommand.h"
#include "table/undo/removeallfilteredoutandhiddendatacommand.h"
#include "table/undo/removecolscommand.h"
#include "table/undo/removeemptyrowscolsatendcommand.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/sortcommand.h"
#include "table/undo/splitjoincellscommand.h"
#include "table/undo/transposetablecommand.h"
#include "table/undo/undopusher.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <climits>

namespace UndoSequence {

namespace {

// What an undo of everything must give back: the data cells and the lines set aside.
struct Snapshot
{
    // Data rows and columns, so lines that are hidden or filtered out count too.
    int rows = 0;
    int cols = 0;
    // One string for each row, its cells joined by "|". Neither the fixture nor the edit values
    // contain that character, so two different rows cannot join to the same text; keep it so when
    // adding values.
    QStringList cells;
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    // The lines the document conceals: the lists above can name lines it shows anyway.
    std::vector<int> concealedRows;
    std::vector<int> concealedCols;
    // Filters are compared by number alone, not by pattern or column.
    int filters = 0;

    // Copies everything out of the model, so a snapshot stays valid while later commands change
    // the table.
    static Snapshot of(const TableModel &model)
    {
        Snapshot s;
        s.rows = model.getDataRowCount();
        s.cols = model.getDataColCount();
        for (int r = 0; r < s.rows; ++r) {
            QStringList row;
            for (int c = 0; c < s.cols; ++c)
                row.append(model.tableData.getRawCellData(r, c).toString());
            s.cells.append(row.join(QLatin1Char('|')));
        }
        s.hiddenRows = model.hiddenRows;
        s.hiddenCols = model.hiddenCols;
        s.concealedRows = model.tableData.hiddenRows;
        s.concealedCols = model.tableData.hiddenCols;
        // Sorted because the order in which lines were concealed does not matter. The model's own
        // hiddenRows and hiddenCols are left as they are, so their order does count.
        std::sort(s.concealedRows.begin(), s.concealedRows.end());
        std::sort(s.concealedCols.begin(), s.concealedCols.end());
        s.filters = int(model.filters.size());
        return s;
    }

    // Empty when equal, else the first part that differs.
    QString difference(const Snapshot &o) const
    {
        // Must come first: the loop below indexes the other snapshot's rows by this one's count,
        // which only holds when the sizes are equal.
        if (rows != o.rows || cols != o.cols)
            return QStringLiteral("size %1x%2, expected %3x%4")
                .arg(rows)
                .arg(cols)
                .arg(o.rows)
                .arg(o.cols);
        for (int r = 0; r < cells.size(); ++r) {
            if (cells[r] != o.cells[r])
                return QStringLiteral("row %1 reads '%2', expected '%3'")
                    .arg(r)
                    .arg(cells[r], o.cells[r]);
        }
        if (hiddenRows != o.hiddenRows || hiddenCols != o.hiddenCols)
            return QStringLiteral("hidden lines differ");
        if (concealedRows != o.concealedRows || concealedCols != o.concealedCols)
            return QStringLiteral("%1 rows and %2 columns concealed, expected %3 and %4")
                .arg(concealedRows.size())
                .arg(concealedCols.size())
                .arg(o.concealedRows.size())
                .arg(o.concealedCols.size());
        if (filters != o.filters)
            return QStringLiteral("%1 filters, expected %2").arg(filters).arg(o.filters);
        return {};
    }
};

Range cell(int row, int col)
{
    return Range(row, col, 1);
}

Range block(int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

// Makes the first range hold the main cell at its top left, selects the ranges in the model and
// returns them for the command's constructor, so command and model start from the same selection.
// The ranges must not be empty, since front() is used unchecked.
RangeVector select(TableModel &model, RangeVector ranges)
{
    ranges.front().hasMainCell = true;
    ranges.front().mainCellOffset = 0;
    ranges.front().mainCellRowOffset = 0;
    ranges.front().mainCellColOffset = 0;
    model.setSelection(ranges, true, true);
    return ranges;
}

// The empty text must stay first, because the run of edits skips index 0 to leave it out. The
// others hold what the file has to quote (commas, quotes, a line break) and the ";" that splits
// and joins work on.
const QStringList &texts()
{
    static const QStringList list { QString(),
                                    QStringLiteral("x"),
                                    QStringLiteral("a;b;c"),
                                    QStringLiteral("q \"t\""),
                                    QStringLiteral("c,d"),
                                    QStringLiteral("l1\nl2"),
                                    QStringLiteral(";") };
    return list;
}

// One command chosen for the table as it is now, with what it does in words; null when the
// table offers the chosen kind nothing to work on.
TableUndoCommand *makeStep(TableModel &model, const std::vector<StepKind> &kinds,
                           const Choose &choose, QString &text)
{
    const int rows = model.getDataRowCount();
    const int cols = model.getDataColCount();
    // Treats a bound of 0 or less as 1, so an empty table yields index 0 instead of a draw from
    // nothing. The caller's choose must return a value below the bound it is given, as the results
    // are used as indexes.
    const auto below = [&](int bound) { return int(choose(quint32(std::max(bound, 1)))); };
    // kinds must not be empty. The case labels below are the numeric values of StepKind, so the
    // enumerators and these labels have to change together.
    const int kind = int(kinds[std::size_t(below(int(kinds.size())))]);
    switch (kind) {
    case 0: {
        // Reaches up to two lines past the end: with 30 rows, r runs from 0 to 31, so edits
        // outside the table are tried as well.
        const int r = below(rows + 2);
        const int c = below(cols + 2);
        const QString value = texts().at(below(int(texts().size())));
        text = QStringLiteral("edit (%1,%2) to '%3'").arg(r).arg(c).arg(value);
        Range target = cell(r, c);
        target.value = value;
        return new SetModelDataCommand(&model, RangeVector { target }, false, true);
    }
    case 1:
    case 2: {
        const bool rowsAxis = kind == 1;
        // The extra value lets the anchor lie just past the last line, so that inserting at the
        // very end is tried.
        const int at = below((rowsAxis ? rows : cols) + 1);
        const int count = 1 + below(2);
        const bool before = below(2) == 1;
        text = QStringLiteral("insert %1 %2 %3 %4")
                   .arg(count)
                   .arg(rowsAxis ? "rows" : "cols", before ? "before" : "after")
                   .arg(at);
        if (rowsAxis)
            return new InsertRowsCommand(&model, select(model, { cell(at, 0) }), count, before,
                                         true);
        return new InsertColsCommand(&model, select(model, { cell(0, at) }), count, before, true);
    }
    case 3:
    case 4: {
        const bool rowsAxis = kind == 3;
        const int n = rowsAxis ? rows : cols;
        // With fewer than two lines the step is passed over; run logs it as nothing to do and goes
        // on.
        if (n < 2)
            return nullptr;
        std::vector<int> lines { below(n) };
        const int second = below(n);
        // Removes one line or two, which need not be neighbours. A second draw equal to the first
        // is dropped, so no line is listed twice.
        if (second != lines.front() && below(2) == 1)
            lines.push_back(second);
        // The command gets its lines in ascending order and the selection sits on the lowest:
        // drawing 7 and then 3 gives "remove rows 3 7" with the cell in row 3 selected.
        std::sort(lines.begin(), lines.end());
        text = QStringLiteral("remove %1").arg(rowsAxis ? "rows" : "cols");
        for (const int line : lines)
            text += QLatin1Char(' ') + QString::number(line);
        if (rowsAxis)
            return new RemoveRowsCommand(&model, select(model, { cell(lines.front(), 0) }), lines,
                                         true);
        return new RemoveColsCommand(&model, select(model, { cell(0, lines.front()) }), lines,
                                     true);
    }
    case 5:
    case 6: {
        const bool rowsAxis = kind == 5;
        const int n = rowsAxis ? rows : cols;
        const int at = below(n);
        // From -3 to 3 but never 0. The target is not kept inside the table, so row 0 may be asked
        // to move by -3; if push refuses such a move, run logs that and does not count it as a
        // step.
        const int delta = (below(2) == 1 ? 1 : -1) * (1 + below(3));
        text = QStringLiteral("move %1 %2 by %3").arg(rowsAxis ? "row" : "col").arg(at).arg(delta);
        if (rowsAxis)
            return new MoveRowsRelativeCommand(&model, select(model, { cell(at, 0) }), delta, true);
        return new MoveColsRelativeCommand(&model, select(model, { cell(0, at) }), delta, true);
    }
    case 7:
    case 8: {
        const bool rowsAxis = kind == 7;
        const int n = rowsAxis ? rows : cols;
        const int at = below(n);
        // One more than the last index is allowed, so that a move to the end of the table is drawn
        // too.
        const int target = below(n + 1);
        text = QStringLiteral("move %1 %2 to %3").arg(rowsAxis ? "row" : "col").arg(at).arg(target);
        if (rowsAxis)
            return new MoveRowsAbsoluteCommand(&model, select(model, { cell(at, 0) }), target,
                                               true);
        return new MoveColsAbsoluteCommand(&model, select(model, { cell(0, at) }), target, {},
                                           true);
    }
    case 9:
    case 10: {
        const bool rowsAxis = kind == 9;
        const int at = below(rowsAxis ? rows : cols);
        const bool before = below(2) == 1;
        text = QStringLiteral("duplicate %1 %2").arg(rowsAxis ? "row" : "col").arg(at);
        if (rowsAxis)
            return new DuplicateRowsCommand(&model, select(model, { cell(at, 0) }), 1, before,
                                            true);
        return new DuplicateColsCommand(&model, select(model, { cell(0, at) }), 1, before, true);
    }
    case 11: {
        const int col = below(cols);
        const bool descending = below(2) == 1;
        text = QStringLiteral("sort by col %1%2").arg(col).arg(descending ? " descending" : "");
        return new SortCommand(
            &model,
            SortKey { descending ? SortType::Descending : SortType::Ascending, Axis::Row, col });
    }
    case 12:
        text = QStringLiteral("transpose");
        return new TransposeTableCommand(&model, model.selection, false);
    case 13: {
        const int r = below(rows);
        const int c = below(cols);
        // Each offset runs from -2 to 2, so the two-by-two block may overlap its own target, stay
        // in place or leave the table. Its second row or column may already lie past the end when
        // r or c is the last one.
        const int dr = below(5) - 2;
        const int dc = below(5) - 2;
        text = QStringLiteral("move cells (%1,%2)-(%3,%4) by %5,%6")
                   .arg(r)
                   .arg(c)
                   .arg(r + 1)
                   .arg(c + 1)
                   .arg(dr)
                   .arg(dc);
        return new CellContentsCommand(&model, select(model, { block(r, c, r + 1, c + 1) }),
                                       CellContentsCommand::MoveRelative, dr, dc);
    }
    case 14:
    case 15: {
        static const SplitJoinCellsCommand::Mode modes[]
            = { SplitJoinCellsCommand::SplitHorizontally, SplitJoinCellsCommand::SplitVertically,
                SplitJoinCellsCommand::JoinHorizontally, SplitJoinCellsCommand::JoinVertically };
        // The order of modes carries the meaning: kind 14 takes entries 0 and 1, the splits, and
        // kind 15 entries 2 and 3, the joins. Kind 15 with a draw of 1 gives 3, JoinVertically.
        const SplitJoinCellsCommand::Mode mode = modes[(kind - 14) * 2 + below(2)];
        const int r = below(rows);
        const int c = below(cols);
        const bool insert = below(2) == 1;
        text = QStringLiteral("%1 (%2,%3)-(%4,%5) by ';'%6")
                   .arg(kind == 14 ? "split" : "join")
                   .arg(r)
                   .arg(c)
                   .arg(r + 1)
                   .arg(c + 1)
                   .arg(insert ? ", inserting lines" : "");
        return new SplitJoinCellsCommand(&model, select(model, { block(r, c, r + 1, c + 1) }), mode,
                                         QStringLiteral(";"), {}, true, true, true, insert);
    }
    case 16:
        text = QStringLiteral("remove trailing empty rows and cols");
        return new RemoveEmptyRowsColsAtEndCommand(&model, model.selection, true);
    case 19: {
        // Started at most one line inside the last row or column, a run of two to four cells
        // always ends past it.
        const bool alongRow = below(2) == 1;
        const int length = 2 + below(3);
        // With the fixture's six columns a run along a row starts at column 5 or 6, so even the
        // shortest, of two cells, reaches column 6, the first one outside.
        const int r = alongRow ? below(rows + 2) : std::max(rows - 1, 0) + below(2);
        const int c = alongRow ? std::max(cols - 1, 0) + below(2) : below(cols + 2);
        // Skips the empty text at index 0, so that every cell of the run receives content.
        const QString value = texts().at(1 + below(int(texts().size()) - 1));
        RangeVector run;
        for (int i = 0; i < length; ++i) {
            Range target = cell(alongRow ? r : r + i, alongRow ? c + i : c);
            target.value = value;
            run.push_back(target);
        }
        text = QStringLiteral("edit %1 cells from (%2,%3) %4 to '%5'")
                   .arg(length)
                   .arg(r)
                   .arg(c)
                   .arg(alongRow ? "rightwards" : "downwards", value);
        return new SetModelDataCommand(&model, run, false, true);
    }
    case 20:
        text = QStringLiteral("remove filtered-out and hidden data");
        return new RemoveAllFilteredOutAndHiddenDataCommand(&model, model.selection, true);
    case 17: {
        const int r = below(rows);
        text = QStringLiteral("hide row %1").arg(r);
        return new ApplyHiddenRowsCommand(&model, model.selection, { r }, true);
    }
    // Takes the kind that has no label of its own. Two of the three draws set a single filter on
    // one column; the third passes an empty list, which clears the filters.
    default: {
        std::vector<FilterData> filters;
        if (below(3) != 0) {
            FilterData filter;
            filter.location = Range(below(cols), RangeType::Column, 0);
            filter.pattern = QStringLiteral("1");
            filter.compile();
            filters.push_back(filter);
            text = QStringLiteral("filter col %1 by '1'").arg(filter.location.startCol);
        } else {
            text = QStringLiteral("clear filters");
        }
        return new ApplyFiltersCommand(&model, model.selection, filters, true);
    }
    }
}

// A file that cannot be opened reads as empty, so after the last save it shows up as a difference
// from the baseline.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both stop at a step that does not run (a stopped run stays where it was): the empty text
// when all ran, else the step that stayed. A step whose first run was refused is no step, so
// redo goes up to the last step there is.
QString undoAll(UndoPusher &pusher)
{
    while (pusher.stack().canUndo()) {
        // An unchanged index is the only sign here that the step did not run. Without this test
        // canUndo would stay true and the loop would not end.
        const int before = pusher.stack().index();
        pusher.undo();
        if (pusher.stack().index() == before)
            return QStringLiteral("the undo of step %1 does not run").arg(before);
    }
    return {};
}

QString redoAll(UndoPusher &pusher)
{
    while (pusher.stack().canRedo()) {
        const int before = pusher.stack().index();
        pusher.redo();
        // The number is a position on the stack, where refused steps have no place. From index 3
        // an undo takes back step 3, while a redo runs step 4, hence the added 1.
        if (pusher.stack().index() == before)
            return QStringLiteral("the redo of step %1 does not run").arg(before + 1);
    }
    return {};
}

} // namespace

// The mixes spelled out here combine cell edits with a few other kinds, so those kinds follow one
// another far more often than in the mix of every kind. A failure in a narrow mix also leaves
// fewer commands to suspect.
std::vector<Mix> mixes()
{
    using K = StepKind;
    return {
        { "cells and line moves",
          { K::EditCell, K::MoveRowRelative, K::MoveColRelative, K::MoveRowAbsolute,
            K::MoveColAbsolute } },
        { "duplicates, sorts and transpositions",
          { K::EditCell, K::DuplicateRow, K::DuplicateCol, K::Sort, K::Transpose } },
        { "line removals", { K::EditCell, K::RemoveRows, K::RemoveCols } },
        { "line insertions", { K::EditCell, K::InsertRows, K::InsertCols } },
        { "splits and joins", { K::EditCell, K::Split, K::Join } },
        { "trailing empty lines", { K::EditCell, K::RemoveTrailingEmpties } },
        { "hidden rows", { K::EditCell, K::HideRow } },
        { "filters and cell edits", { K::EditCell, K::Filter } },
        { "filters and duplicates", { K::EditCell, K::Filter, K::DuplicateRow, K::DuplicateCol } },
        { "removals and transpositions",
          { K::EditCell, K::RemoveRows, K::RemoveCols, K::Transpose } },
        { "growth, sorts, row removals and transpositions",
          { K::EditCell, K::EditRun, K::Transpose, K::Sort, K::RemoveRows } },
        { "every kind", allKinds() },
        { "filters, hidden rows, line removals and transpositions, then the removal of what they "
          "conceal",
          { K::EditCell, K::EditRun, K::RemoveCols, K::RemoveRows, K::HideRow,
            K::RemoveFilteredHidden, K::Transpose, K::Filter } },
    };
}

std::vector<StepKind> allKinds()
{
    std::vector<StepKind> kinds;
    // Counts up from 0 and so relies on the enumerators having no gaps. A kind numbered above
    // EditRun is not in the list.
    for (int kind = 0; kind <= int(StepKind::EditRun); ++kind)
        kinds.push_back(StepKind(kind));
    return kinds;
}

// Thirty rows of six columns, with a comma, quotes and a line break inside cells, and some cells
// empty. run compares a save with these bytes, so the text must be in the form the program itself
// writes, with quotes only around cells that need them.
QByteArray fixtureCsv()
{
    QByteArray csv;
    for (int r = 0; r < 30; ++r) {
        const QByteArray n = QByteArray::number(r);
        QByteArray line = "g" + n + ",\"h" + n + ",x\",\"say \"\"" + n + "\"\"\",";
        // Every fourth row has this cell empty and every third row the next one. Row 0 has both
        // empty and reads g0,"h0,x","say ""0""",,,m0;n while row 1 has both filled and takes two
        // lines of the file.
        line += (r % 4 == 0) ? QByteArray() : "\"two\nlines " + n + "\"";
        line += "," + (r % 3 == 0 ? QByteArray() : "k" + n) + ",m" + n + ";n";
        csv += line + "\n";
    }
    return csv;
}

Outcome run(const QString &folder, const Options &options, const Choose &choose)
{
    Outcome outcome;
    const QString path = QDir(folder).filePath(QStringLiteral("sequence.csv"));
    const QString copyPath = QDir(folder).filePath(QStringLiteral("undone.csv"));
    QFile::remove(path);
    QFile::remove(copyPath);
    {
        // The inner scope closes the file, and so writes it out, before the model loads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(fixtureCsv()) != fixtureCsv().size()) {
            outcome.failure = QStringLiteral("cannot write the fixture");
            return outcome;
        }
    }
    TableModel model(true);
    model.loadFile(path, false, options.mode, QStringLiteral(","), QStringLiteral(","), UTF8,
                   RFC_4180, INT_MAX);
    // As the open flow sets it from the file, so that an untouched table saves as loaded.
    model.setLineEnding(UNIX);
    // Declared after the model it points to, so it is destroyed first.
    UndoPusher pusher(&model);
    // The state and the bytes that undoing everything must reach. They are the fixture's unless a
    // save in Stream Edit mode replaces them.
    Snapshot baseline = Snapshot::of(model);
    QByteArray baselineBytes = fixtureCsv();
    // The table before each step on the stack, with the step's number.
    std::vector<std::pair<int, Snapshot>> befores;

    for (int step = 0; step < options.steps; ++step) {
        // A saveAt outside 0 to steps - 1 means that no save happens during the run.
        if (step == options.saveAt) {
            if (!model.saveCurrentFile(false, false)) {
                outcome.failure = QStringLiteral("the save before step %1 failed").arg(step);
                return outcome;
            }
            outcome.steps.append(QStringLiteral("save"));
            // In this mode the undo history ends at the save, so the stack, the snapshots and the
            // baseline all start afresh from the saved file. In other modes the stack is kept, and
            // undoing everything must lead back past the save to the fixture.
            if (options.mode == STREAM_EDIT) {
                pusher.stack().clear();
                befores.clear();
                baseline = Snapshot::of(model);
                baselineBytes = fileBytes(path);
            }
        }
        QString text;
        // Taken before the push, because the undo of this step has to lead back to exactly this
        // state.
        const Snapshot before = Snapshot::of(model);
        TableUndoCommand *command = makeStep(model, options.kinds, choose, text);
        if (!command) {
            outcome.steps.append(QStringLiteral("(nothing to do)"));
            continue;
        }
        const bool ran = pusher.push(command);
        outcome.steps.append(ran ? text : text + QStringLiteral(" (refused)"));
        // A refused command has no snapshot, which keeps befores in step with the stack, one entry
        // for each command on it.
        if (!ran)
            continue;
        befores.emplace_back(step + 1, before);
        // Each step's own round trip names the step that breaks one.
        const Snapshot done = Snapshot::of(model);
        pusher.undo();
        QString difference = Snapshot::of(model).difference(before);
        if (!difference.isEmpty()) {
            outcome.failure
                = QStringLiteral("after the undo of step %1: ").arg(step + 1) + difference;
            return outcome;
        }
        // Puts the step back, so that the next one builds on the table as this step left it.
        pusher.redo();
        difference = Snapshot::of(model).difference(done);
        if (!difference.isEmpty()) {
            outcome.failure
                = QStringLiteral("after the redo of step %1: ").arg(step + 1) + difference;
            return outcome;
        }
    }

    // The state after the last step, which redoing everything has to reach again.
    const Snapshot after = Snapshot::of(model);
    // Walks the snapshots from last to first, one undo for each. If step 2 of three was refused,
    // the undos are compared with the table before step 3 and then before step 1, and a failure
    // names the step as it was numbered in the run.
    for (auto it = befores.rbegin(); it != befores.rend() && pusher.stack().canUndo(); ++it) {
        pusher.undo();
        const QString difference = Snapshot::of(model).difference(it->second);
        if (!difference.isEmpty()) {
            outcome.failure
                = QStringLiteral("undoing all, after the undo of step %1: ").arg(it->first)
                + difference;
            return outcome;
        }
    }
    QString difference = Snapshot::of(model).difference(baseline);
    if (!difference.isEmpty()) {
        outcome.failure = QStringLiteral("after undo all: ") + difference;
        return outcome;
    }
    // The text of a step that did not run takes precedence; the tables are compared only when
    // every redo ran.
    difference = redoAll(pusher);
    if (difference.isEmpty())
        difference = Snapshot::of(model).difference(after);
    if (!difference.isEmpty()) {
        outcome.failure = QStringLiteral("after redo all: ") + difference;
        return outcome;
    }
    // A second pass down, since these commands have now been undone and redone as part of the
    // whole stack and not only right after their push.
    difference = undoAll(pusher);
    if (difference.isEmpty())
        difference = Snapshot::of(model).difference(baseline);
    if (!difference.isEmpty()) {
        outcome.failure = QStringLiteral("after the second undo all: ") + difference;
        return outcome;
    }
    // Goes to a separate file, and shows what a snapshot does not hold, such as quoting and line
    // ends.
    if (!model.save(copyPath, false, false)) {
        outcome.failure = QStringLiteral("the save after undo all failed");
        return outcome;
    }
    const QByteArray saved = fileBytes(copyPath);
    if (saved != baselineBytes) {
        const QList<QByteArray> got = saved.split('\n');
        const QList<QByteArray> wanted = baselineBytes.split('\n');
        int line = 0;
        while (line < got.size() && line < wanted.size() && got[line] == wanted[line])
            ++line;
        outcome.failure
            = QStringLiteral("saved after undo all, line %1 of the file reads '%2', expected '%3'")
                  .arg(line + 1)
                  .arg(QString::fromUtf8(got.value(line)), QString::fromUtf8(wanted.value(line)));
    }
    // An empty failure means that every check passed; steps then lists what was done, refused
    // steps and saves included.
    return outcome;
}

} // namespace UndoSequence
