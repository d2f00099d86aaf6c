/*
 * Exercises a single command class that splits or joins a whole set of ranges at once, and
 * compares its splits with those of the per-cell commands. An Edit describes one operation, bulk()
 * turns it into a command, and an UndoPusher applies, undoes and redoes it while cell snapshots
 * show the effect. Other tests cover which command the factories choose, how selection, hidden
 * columns and filters follow inserted columns, and what remains after a refusal, a cancel or the
 * release of stored values. Models are loaded before a command is built, because the command
 * already prepares its work from the table in its constructor.
 */
#include "cellsnapshot.h"
#include "table/undo/cellcommandfactories.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/splitcellshorizontallycommand.h"
#include "table/undo/splitcellsverticallycommand.h"
#include "table/undo/splitjoincellscommand.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QThreadPool>
#include <QtTest>

using Rows = QList<QStringList>;
using Mode = SplitJoinCellsCommand::Mode;

Q_DECLARE_METATYPE(Rows)

namespace {

Range block(int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

void loadRows(const UndoFixture &fixture, TableModel &model, const Rows &rows)
{
    UndoFixture::load(model, fixture.write(QStringLiteral("table.csv"), csvOf(rows)));
}

// The defaults describe a horizontal split by delimiter that keeps empty parts and overwrites the
// cells to the right. The helpers below change only the fields in which their operation differs.
struct Edit
{
    Mode mode = SplitJoinCellsCommand::SplitHorizontally;
    // Splits cut at this text, while joins put it between the values.
    QString delimiter;
    QList<int> positions;
    // Chooses between delimiter and positions. bulk() passes both in either case, so this flag
    // alone tells the command which one counts.
    bool byDelimiter = true;
    bool keepEmpty = true;
    // Matters to horizontal splits. A vertical split inserts its rows whatever is set here.
    bool insert = false;
};

// The result has no owner until it is handed to a pusher. Building it can already report progress
// and be cancelled, which is why cancel() sets up its clock and counter before calling this.
SplitJoinCellsCommand *bulk(TableModel &model, const RangeVector &ranges, const Edit &edit)
{
    return new SplitJoinCellsCommand(&model, ranges, edit.mode, edit.delimiter,
                                     std::vector<int>(edit.positions.begin(), edit.positions.end()),
                                     edit.byDelimiter, edit.keepEmpty, true, edit.insert);
}

Edit splitAt(const QString &delimiter, bool insert)
{
    Edit edit;
    edit.delimiter = delimiter;
    edit.insert = insert;
    return edit;
}

Edit splitAtPositions(const QList<int> &positions, bool insert)
{
    Edit edit;
    edit.positions = positions;
    // Left at true, the command would be told to split at the empty delimiter, which gives one
    // piece per code point instead of cuts at the positions.
    edit.byDelimiter = false;
    edit.insert = insert;
    return edit;
}

// Takes the mode from the caller, since the joins differ in direction and in whether the rest of
// the row moves left.
Edit join(Mode mode, const QString &separator, bool keepEmpty)
{
    Edit edit;
    edit.mode = mode;
    edit.delimiter = separator;
    edit.keepEmpty = keepEmpty;
    edit.insert = true;
    return edit;
}

FilterData columnFilter(int col)
{
    FilterData filter;
    filter.location = Range(col, RangeType::Column, 0);
    filter.pattern = QStringLiteral("f");
    return filter;
}

} // namespace

// Follows the closing of the unnamed namespace because the macro specialises a template at global
// scope, and precedes the first addColumn<Edit>.
Q_DECLARE_METATYPE(Edit)

class TestUndoSplitJoin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void edits_data();
    void edits();
    void perCellAndBulkSplitsAgree_data();
    void perCellAndBulkSplitsAgree();
    void factoriesPickByCellCount_data();
    void factoriesPickByCellCount();
    void insertingSplitSelectsTheMovedColumn();
    void undoRestoresHiddenColumnsAndFilters();
    void refusedRemovalKeepsTheSplit();
    void refusedInsertionChangesNothing();
    void cancel_data();
    void cancel();
    void droppedJoin_data();
    void droppedJoin();
};

void TestUndoSplitJoin::edits_data()
{
    QTest::addColumn<Rows>("table");
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Rows>("expected");
    // The single cell in row 0, column 0, shared by the rows that split just one cell.
    const RangeVector first { Range(0, 0, 1) };
    QTest::newRow("comma split keeps the empty piece")
        << Rows { { "a,b,,c" } } << first << splitAt(",", true) << Rows { { "a", "b", "", "c" } };
    QTest::newRow("delimiter X also splits at x")
        << Rows { { "AxbXc", "n" } } << first << splitAt("X", true)
        << Rows { { "A", "b", "c", "n" } };
    // For six characters -1 means 5, so the cuts fall at 2 and 5. The values 6 and -6 produce no
    // further piece or column.
    QTest::newRow("positions 2 and -1")
        << Rows { { "abcdef" } } << first << splitAtPositions({ 2, -1, 6, -6 }, true)
        << Rows { { "ab", "cde", "f" } };
    QTest::newRow("position 0 adds an empty column")
        << Rows { { "abc", "n" } } << first << splitAtPositions({ 0 }, true)
        << Rows { { "abc", "", "n" } };
    // Column 1 would receive "b" from its left neighbour but keeps its own first piece "c". "d"
    // then replaces "e".
    QTest::newRow("adjacent cells without insertion")
        << Rows { { "a;b", "c;d", "e", "f" } } << RangeVector { block(0, 0, 0, 1) }
        << splitAt(";", false) << Rows { { "a", "c", "d", "f" } };
    QTest::newRow("at most three pieces insert two columns before the next")
        << Rows { { "l", "a;b", "r" }, { "l", "a;b;c", "r" } } << RangeVector { block(0, 1, 1, 1) }
        << splitAt(";", true) << Rows { { "l", "a", "b", "", "r" }, { "l", "a", "b", "c", "r" } };
    QTest::newRow("vertical split inserts rows") << Rows { { "a;b", "x" }, { "c", "y" } } << first
                                                 <<
        [] {
            // splitAt() leaves the mode at horizontal, so the lambda changes it and is called on
            // the spot to yield the finished value for the row.
            Edit edit = splitAt(";", true);
            edit.mode = SplitJoinCellsCommand::SplitVertically;
            return edit;
        }() << Rows { { "a", "x" }, { "b", "" }, { "c", "y" } };
    // If the false flag were obeyed, "b" would overwrite "c" in the row below.
    QTest::newRow("vertical split inserts rows whatever the insert flag says")
        << Rows { { "a;b", "x" }, { "c", "y" } } << first <<
        [] {
            Edit edit = splitAt(";", false);
            edit.mode = SplitJoinCellsCommand::SplitVertically;
            return edit;
        }()
        << Rows { { "a", "x" }, { "b", "" }, { "c", "y" } };
    // Three code points take 3 + 2 = 5 cells, so "n" moves from column 1 to column 5 and "m"
    // follows it.
    QTest::newRow("move rest right with an empty delimiter leaves two empty cells")
        << Rows { { "abc", "n", "m" } } << first <<
        [] {
            Edit edit = splitAt(QString(), true);
            edit.mode = SplitJoinCellsCommand::SplitHorizontallyMoveRestRight;
            return edit;
        }()
        << Rows { { "a", "b", "c", "", "", "n", "m" } };
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("empty delimiter keeps a surrogate pair whole")
        << Rows { { "a" + face + "b", "n" } } << first << splitAt(QString(), true)
        << Rows { { "a", face, "b", "n" } };
    // Unit 2 is the second half of the pair, so that cut moves back to 1 and coincides with the
    // other one. Two pieces remain, and only one column is inserted.
    QTest::newRow("a position inside a surrogate pair moves to its start")
        << Rows { { "a" + face + "b", "n" } } << first << splitAtPositions({ 1, 2 }, true)
        << Rows { { "a", face + "b", "n" } };
    // Two code points take 2 + 2 = 4 cells. Counting the three UTF-16 units instead would give
    // five and put "n" one column too far right.
    QTest::newRow("move rest right counts code points") << Rows { { face + "b", "n" } } << first <<
        [] {
            Edit edit = splitAt(QString(), true);
            edit.mode = SplitJoinCellsCommand::SplitHorizontallyMoveRestRight;
            return edit;
        }() << Rows { { face, "b", "", "", "n" } };
    // The empty middle cell adds no separator, so the result is "a-b". With empty cells kept, as
    // in the next row, the same table gives "a--b". The joined cells are emptied but not removed,
    // and "n" stays in column 3.
    QTest::newRow("join skips empty cells")
        << Rows { { "a", "", "b", "n" } } << RangeVector { block(0, 0, 0, 2) }
        << join(SplitJoinCellsCommand::JoinHorizontally, "-", false)
        << Rows { { "a-b", "", "", "n" } };
    QTest::newRow("join keeps empty cells")
        << Rows { { "a", "", "b", "n" } } << RangeVector { block(0, 0, 0, 2) }
        << join(SplitJoinCellsCommand::JoinHorizontally, "-", true)
        << Rows { { "a--b", "", "", "n" } };
    // In a horizontal join each block collects into its own first cell, so "n" between the blocks
    // is left alone.
    QTest::newRow("two blocks in one row join separately")
        << Rows { { "a", "b", "n", "c", "d" } }
        << RangeVector { block(0, 0, 0, 1), block(0, 3, 0, 4) }
        << join(SplitJoinCellsCommand::JoinHorizontally, "+", false)
        << Rows { { "a+b", "", "n", "c+d", "" } };
    // Unlike the horizontal case, blocks in the same column form one join: "c" from row 3 goes up
    // into row 0, while "n" in row 2 belongs to no block and is skipped.
    QTest::newRow("two blocks in one column join into the topmost cell")
        << Rows { { "a" }, { "b" }, { "n" }, { "c" } }
        << RangeVector { block(0, 0, 1, 0), block(3, 0, 3, 0) }
        << join(SplitJoinCellsCommand::JoinVertically, "+", false)
        << Rows { { "a+b+c" }, { "" }, { "n" }, { "" } };
    // "c" and "d" shift from columns 2 and 3 to 1 and 2. The table keeps its four columns, and the
    // last one becomes empty.
    QTest::newRow("join moving the rest of the row left")
        << Rows { { "a", "b", "c", "d" } } << RangeVector { block(0, 0, 0, 1) }
        << join(SplitJoinCellsCommand::JoinHorizontallyMoveRestLeft, "", false)
        << Rows { { "ab", "c", "d", "" } };
}

void TestUndoSplitJoin::edits()
{
    QFETCH(Rows, table);
    QFETCH(RangeVector, ranges);
    QFETCH(Edit, edit);
    QFETCH(Rows, expected);
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, table);
    const Rows before = cellSnapshot(model);
    UndoPusher pusher(&model);
    auto *command = bulk(model, ranges, edit);
    QVERIFY(pusher.push(command));
    QCOMPARE(cellSnapshot(model), expected);
    // The push must not leave a progress dialog behind once it has finished.
    QVERIFY(!model.progressDialog);
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
    pusher.redo();
    QCOMPARE(cellSnapshot(model), expected);
}

void TestUndoSplitJoin::perCellAndBulkSplitsAgree_data()
{
    QTest::addColumn<bool>("byDelimiter");
    QTest::addColumn<bool>("insert");
    QTest::newRow("delimiter, inserting") << true << true;
    QTest::newRow("delimiter, overwriting") << true << false;
    QTest::newRow("positions, inserting") << false << true;
    QTest::newRow("positions, overwriting") << false << false;
}

// Loads the same table into two models, runs the per-cell command on one and the bulk command on
// the other, and expects equal results. Separate models and pushers keep either command from
// seeing the other's changes.
void TestUndoSplitJoin::perCellAndBulkSplitsAgree()
{
    QFETCH(bool, byDelimiter);
    QFETCH(bool, insert);
    // The split range covers the first two columns. It mixes cells of one to four pieces with an
    // empty cell and with "k;", whose last piece is empty.
    const Rows table { { "a;bb;c", "dd;e", "x", "y" },
                       { "f", "g;h;i;j", "", "z" },
                       { "", "k;", "w", "v" } };
    // The lengths make these two meet: in "k;" both mean 1, while in "a;bb;c" they are 1 and 5. In
    // "f" position 1 is already the length and -1 means 0.
    const QList<int> positions { 1, -1 };
    UndoFixture fixture;
    TableModel perCell(true);
    TableModel bulkModel(true);
    loadRows(fixture, perCell, table);
    loadRows(fixture, bulkModel, table);
    const RangeVector ranges { block(0, 0, 2, 1) };
    UndoPusher perCellPusher(&perCell);
    UndoPusher bulkPusher(&bulkModel);
    if (byDelimiter)
        QVERIFY(perCellPusher.push(new SplitCellsHorizontallyCommand(
            &perCell, ranges, QStringLiteral(";"), insert, true)));
    else
        QVERIFY(perCellPusher.push(new SplitCellsHorizontallyCommand(
            &perCell, ranges, std::vector<int>(positions.begin(), positions.end()), insert, true)));
    QVERIFY(bulkPusher.push(
        bulk(bulkModel, ranges,
             byDelimiter ? splitAt(";", insert) : splitAtPositions(positions, insert))));
    // No expected table is written out for the split, so this proves agreement only. After the
    // undo both models are compared with the literal input.
    QCOMPARE(cellSnapshot(bulkModel), cellSnapshot(perCell));
    perCellPusher.undo();
    bulkPusher.undo();
    QCOMPARE(cellSnapshot(bulkModel), table);
    QCOMPARE(cellSnapshot(perCell), table);
}

void TestUndoSplitJoin::factoriesPickByCellCount_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("large");
    // The two rows sit on either side of the switch, which happens at 1000 cells inclusive.
    QTest::newRow("999 cells: per-cell") << 999 << false;
    QTest::newRow("1000 cells: bulk") << 1000 << true;
}

void TestUndoSplitJoin::factoriesPickByCellCount()
{
    QFETCH(int, rows);
    QFETCH(bool, large);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model,
                      fixture.write(QStringLiteral("tall.csv"), UndoFixture::gridCsv(1000, 2)));
    // The last row is inclusive, so 999 rows run from 0 to 998. The table itself always has 1000
    // rows, which means the size of the ranges decides and not that of the table.
    const RangeVector ranges { Range(0, 0, rows - 1, RangeType::Column, 1) };
    // The check after this one passes the same 500-cell block twice: 500 + 500 = 1000 counts as
    // large, though only 500 cells are distinct.
    QCOMPARE(isLargeCellOperation(&model, ranges), large);
    // Overlapping ranges count twice.
    QVERIFY(isLargeCellOperation(&model, RangeVector { block(0, 0, 499, 0), block(0, 0, 499, 0) }));
    // These commands are never pushed, so no pusher takes them over and the unique_ptr has to free
    // them.
    const std::unique_ptr<TableUndoCommand> commands[] = {
        std::unique_ptr<TableUndoCommand>(
            makeSplitCellsHorizontallyByDelimiterCommand(&model, ranges, "c", true, true)),
        std::unique_ptr<TableUndoCommand>(
            makeSplitCellsHorizontallyByIndexesCommand(&model, ranges, { 1 }, true, true)),
        std::unique_ptr<TableUndoCommand>(
            makeSplitCellsVerticallyByDelimiterCommand(&model, ranges, "c", true)),
        std::unique_ptr<TableUndoCommand>(
            makeSplitCellsVerticallyByIndexesCommand(&model, ranges, { 1 }, true)),
    };
    for (const auto &command : commands) {
        // Compares both ways: a bulk command for a small range fails just as a per-cell command
        // for a large one does.
        QCOMPARE(dynamic_cast<SplitJoinCellsCommand *>(command.get()) != nullptr, large);
        QVERIFY(command->valid);
    }
    // Relies on the order of the array: index 0 is a horizontal split by delimiter, index 3 a
    // vertical one by positions. For large ranges the second operand makes the check pass.
    QVERIFY(dynamic_cast<SplitCellsHorizontallyCommand *>(commands[0].get()) || large);
    QVERIFY(dynamic_cast<SplitCellsVerticallyCommand *>(commands[3].get()) || large);
}

void TestUndoSplitJoin::insertingSplitSelectsTheMovedColumn()
{
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, { { "a;b;c", "x;y", "n" } });
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(
        bulk(model, RangeVector { Range(0, 0, 1), Range(0, 1, 1) }, splitAt(";", true))));
    QCOMPARE(cellSnapshot(model), (Rows { { "a", "b", "c", "x", "y", "n" } }));
    // The second split column starts at its new index, after the first one's two new columns.
    QVERIFY(model.isCellSelected(0, 0));
    QVERIFY(model.isCellSelected(0, 3));
    // Column 1 now holds the new piece "b". It is also where the second split cell used to be, so
    // a selection that had not moved along would show up here.
    QVERIFY(!model.isCellSelected(0, 1));
}

void TestUndoSplitJoin::undoRestoresHiddenColumnsAndFilters()
{
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, { { "l", "a;b;c", "r", "h", "s" } });
    model.setHiddenCols({ 3 }, true);
    model.setFilters({ columnFilter(4) }, false, false);
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(bulk(model, RangeVector { Range(0, 1, 1) }, splitAt(";", true))));
    // "a;b;c" in column 1 adds two columns, which takes the hidden column from 3 to 5 and the
    // filter from 4 to 6.
    QCOMPARE(model.hiddenCols, (std::vector<int> { 5 }));
    QCOMPARE(model.filters.front().location.startCol, 6);
    pusher.undo();
    QCOMPARE(model.hiddenCols, (std::vector<int> { 3 }));
    QCOMPARE(model.filters.front().location.startCol, 4);
    // Undo has to remove the two inserted columns, not just empty them, or the hidden column and
    // the filter would point at the wrong data.
    QCOMPARE(model.getDataColCount(), 5);
    QCOMPARE(model.tableData.getRawCellData(0, 3).toString(), QStringLiteral("h"));
}

void TestUndoSplitJoin::refusedRemovalKeepsTheSplit()
{
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, { { "a;b", "n" } });
    const Rows before = cellSnapshot(model);
    UndoPusher pusher(&model);
    auto *command = bulk(model, RangeVector { Range(0, 0, 1) }, splitAt(";", true));
    QVERIFY(pusher.push(command));
    const Rows split = cellSnapshot(model);
    // The hook is called with true for an insertion and false for a removal, and returning true
    // refuses the change. The push has already inserted its column, so only the undo is stopped.
    model.blockChangeRefusalHook = [](bool insert) { return !insert; };
    pusher.undo();
    // Old values written next to the new column would leave "b" beside "a;b".
    QCOMPARE(cellSnapshot(model), split);
    // The index stays at 1, so the split still counts as done. Together with the applied and valid
    // flags this lets the second undo, after the hook is cleared, run the same command again.
    QCOMPARE(pusher.stack().index(), 1);
    QVERIFY(command->applied);
    QVERIFY(command->valid);
    QVERIFY(!command->cancelled);
    QVERIFY(!model.progressDialog);
    model.blockChangeRefusalHook = {};
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
}

void TestUndoSplitJoin::refusedInsertionChangesNothing()
{
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, { { "a;b", "n" } });
    const Rows before = cellSnapshot(model);
    // Refuses insertions and lets removals through, so the push fails at its first structural
    // change.
    model.blockChangeRefusalHook = [](bool insert) { return insert; };
    UndoPusher pusher(&model);
    QVERIFY(!pusher.push(bulk(model, RangeVector { Range(0, 0, 1) }, splitAt(";", true))));
    QCOMPARE(cellSnapshot(model), before);
    // A refused command does not enter the history, so there is nothing to undo.
    QCOMPARE(pusher.stack().index(), 0);
    QVERIFY(!model.progressDialog);
}

void TestUndoSplitJoin::cancel_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("at the first report") << 0;
    QTest::newRow("at a middle report") << 1;
    QTest::newRow("at the last report") << 2;
}

// Runs the same split twice on fresh models. The first run counts the progress reports, the second
// cancels at a chosen one, and the table must then be as it was before.
void TestUndoSplitJoin::cancel()
{
    QFETCH(int, which);
    UndoFixture fixture;
    const QString path = fixture.write(QStringLiteral("grid.csv"), UndoFixture::gridCsv(700, 2));
    const RangeVector ranges { Range(0, 0, 699, RangeType::Column, 1) };
    const Edit edit = splitAt(QStringLiteral("c"), true);

    // A run without a cancel counts the reports of the preparation and of the whole push.
    int preparing = 0;
    int total = 0;
    {
        TableModel model(true);
        UndoFixture::load(model, path);
        // Both runs install the same clock, because the cancel point is a report number counted
        // here and has to mean the same moment in the second run.
        model.setJobProgressClock(UndoFixture::everyReportDue());
        // With 0 it only counts. It has to exist before the command is built, or the reports of
        // the preparation would be missed.
        ReportCanceller counter(model, 0);
        UndoPusher pusher(&model);
        auto *command = bulk(model, ranges, edit);
        preparing = counter.reports;
        QVERIFY(pusher.push(command));
        total = counter.reports;
    }
    // The next two checks protect the choice of cancelAt: report 1 must fall within the
    // preparation, and the push must add at least two reports so that a middle one exists.
    QVERIFY(preparing > 2);
    QVERIFY(total > preparing + 1);
    // The middle value lies after the preparation and before the last report. With 4 reports in
    // preparation and 9 in total it is (4 + 1 + 9) / 2 = 7.
    const int cancelAt = which == 0 ? 1 : which == 1 ? (preparing + 1 + total) / 2 : total;

    TableModel model(true);
    UndoFixture::load(model, path);
    const Rows before = cellSnapshot(model);
    model.setJobProgressClock(UndoFixture::everyReportDue());
    ReportCanceller canceller(model, cancelAt);
    UndoPusher pusher(&model);
    auto *command = bulk(model, ranges, edit);
    const bool duringPreparation = cancelAt <= preparing;
    // A cancel inside the constructor leaves the command invalid before it is pushed. A later one
    // hits a valid command, whose push has to roll back what it did. Either way push() returns
    // false.
    QCOMPARE(command->valid, !duringPreparation);
    QVERIFY(!pusher.push(command));
    QCOMPARE(cellSnapshot(model), before);
    QVERIFY(!model.progressDialog);
    // The label and the state of the cancel button are checked only for a cancel during the push,
    // where there is work to roll back.
    if (!duringPreparation) {
        QCOMPARE(canceller.labelAfterCancel, QStringLiteral("Cancelling cell operation..."));
        QVERIFY(!canceller.cancelEnabledAfterCancel);
        // The rolled-back command is spent and is not redone.
        pusher.redo();
        QCOMPARE(cellSnapshot(model), before);
    }
}

void TestUndoSplitJoin::droppedJoin_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("released");
    // Past the worker's size the values go to a pool thread to be freed.
    QTest::newRow("a few cells") << 20 << false;
    QTest::newRow("values freed on the pool") << 30000 << false;
    QTest::newRow("given up by the history") << 30000 << true;
}

// The join is undone, then dropped: by the next push, or first given up by the history.
// What it kept goes, its measured size with it, and the table stays as the undo left it.
void TestUndoSplitJoin::droppedJoin()
{
    QFETCH(int, rows);
    QFETCH(bool, released);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model,
                      fixture.write(QStringLiteral("tall.csv"), UndoFixture::gridCsv(rows, 2)));
    const Rows before = cellSnapshot(model);
    UndoPusher pusher(&model);
    auto *command = bulk(model, { block(0, 0, rows - 1, 1) },
                         join(SplitJoinCellsCommand::JoinHorizontally, QStringLiteral(" "), true));
    QVERIFY(pusher.push(command));
    const Rows joined = cellSnapshot(model);
    QVERIFY(joined != before);
    // Expects more than one QVariant's worth of stored data per row. Both factors are widened to
    // qint64 before the multiplication, and the same bound serves after the release, when the size
    // must have dropped below it.
    QVERIFY(command->storedDataSize() > qint64(rows) * qint64(sizeof(QVariant)));
    if (released) {
        // The join is still applied at this point. Giving up the stored values must not touch the
        // table, and the test ends here without an undo because the old values are no longer kept.
        command->releaseStoredData();
        QVERIFY(command->storedDataSize() < qint64(rows) * qint64(sizeof(QVariant)));
        QCOMPARE(cellSnapshot(model), joined);
        return;
    }
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
    Range cell(0, 0, 1);
    cell.value = QStringLiteral("x");
    // After the undo the join is waiting to be redone. Pushing another edit discards that redo
    // step and the command with it.
    QVERIFY(pusher.push(new SetModelDataCommand(&model, { cell }, model.selection, false)));
    // Freeing may still be running on a pool thread, so the test waits for it and compares the
    // table once the dropped values are gone.
    QThreadPool::globalInstance()->waitForDone();
    Rows expected = before;
    expected[0][0] = QStringLiteral("x");
    QCOMPARE(cellSnapshot(model), expected);
    // Reverts the "x" edit, which is now the only step in the history. Ending at the original
    // table shows that the dropped join left no trace.
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
}

QTEST_MAIN(TestUndoSplitJoin)
#include "tst_undo_splitjoin.moc"
