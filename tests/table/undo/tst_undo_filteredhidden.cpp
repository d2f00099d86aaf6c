/*
 * Checks that filtered-out and hidden rows and columns can be removed from a table as one undoable
 * step, and that hiding lines records their right visible positions. A removal case loads a
 * generated grid, conceals part of it, builds the command and pushes it through the pusher, which
 * applies it; a snapshot taken earlier is compared with the table after undo. Building a command
 * already reads the model, so filters, hidden lines and the selection must be in place before
 * that. Big inputs take a path with progress reports, where a cancel or a refusal must leave the
 * table as it was.
 */
#include "table/undo/applyhiddencolscommand.h"
#include "table/undo/applyhiddenrowscommand.h"
#include "table/undo/removeallfilteredoutandhiddendatacommand.h"
#include "table/undo/removecolscommand.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/transposetablecommand.h"
#include "undofixture.h"

#include <QMutexLocker>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Rejects the cells of rows 2 and 5 in column 0 of a small grid.
FilterData rowsTwoAndFiveOut()
{
    // The lookahead wants the c straight after a single digit, so a text such as r2c0 or r5c0 is
    // rejected while r12c0 and r25c0 pass. That keeps the filter at the same two rows in the grids
    // of 220 rows too.
    FilterData filter;
    filter.location = Range(0, RangeType::Column, 1);
    filter.pattern = QStringLiteral("#^r(?![25]c)");
    filter.compile();
    return filter;
}

// Reads by data index up to the data row count, not by visible position, so concealed rows are in
// the list as well. A row that was lost, doubled or put back in the wrong place makes the list
// differ.
QStringList columnTexts(const TableModel &model, int col)
{
    QStringList texts;
    for (int row = 0; row < model.getDataRowCount(); ++row)
        texts.append(model.tableData.getRawCellData(row, col).toString());
    return texts;
}

} // namespace

// Qt Test runs each private slot as a case of its own. A slot whose name ends in _data fills the
// table for the slot it is named after, which then runs once per table row. QFETCH finds a column
// by its name and type, so a change to addColumn has to be made in the partner slot too.
class TestUndoFilteredHidden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingConcealedStillClearsAndRestoresFilters();
    void filteredRowsAndHiddenColumnComeBack();
    void largeWork_data();
    void largeWork();
    void cancelledCaptureLeavesFiltersAndHidden_data();
    void cancelledCaptureLeavesFiltersAndHidden();
    void failureBetweenRowsAndColumnsIsRolledBack();
    void rowCopyKeepsCellsOfAColumnOutWithItsStorage_data();
    void rowCopyKeepsCellsOfAColumnOutWithItsStorage();
    void rowComesBackAsTheStorageRowAColumnUndoWritesInto_data();
    void rowComesBackAsTheStorageRowAColumnUndoWritesInto();
    void roundTrip_data();
    void roundTrip();
    void newLinesKeepTheirVisibleIndexes_data();
    void newLinesKeepTheirVisibleIndexes();
    void planMadeOnTheWorkerMatchesTheDirectStep_data();
    void planMadeOnTheWorkerMatchesTheDirectStep();
};

// A filter that rejects nothing conceals no line, so both removal lists stay empty. The command
// must still be accepted, because dropping the filter is itself a change that undo has to put
// back.
void TestUndoFilteredHidden::nothingConcealedStillClearsAndRestoresFilters()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 5)));
    FilterData keepsAll;
    keepsAll.location = Range(1, RangeType::Column, 1);
    keepsAll.pattern = QStringLiteral("#^r");
    keepsAll.compile();
    model.setFilters({ keepsAll }, true, false);
    const RangeVector ranges = selectWith(model, { Range(1, 1, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveAllFilteredOutAndHiddenDataCommand(&model, ranges, true);
    QVERIFY(command->removedRows.empty());
    QVERIFY(command->removedCols.empty());
    QVERIFY(pusher.push(command));
    QVERIFY(model.filters.empty());
    QCOMPARE(model.getDataRowCount(), 10);
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    QCOMPARE(command->toJson().value(QStringLiteral("op")).toString(),
             QStringLiteral("remove_filtered_and_hidden_data"));
}

// Two filtered-out rows and one hidden column leave in the same step, and cell (2, 3), where they
// cross, holds an edit. That cell belongs to both a removed row and a removed column, so it is the
// one that shows whether undo joins the two parts again.
void TestUndoFilteredHidden::filteredRowsAndHiddenColumnComeBack()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 5)));
    // Set while nothing is concealed, so the visible index (2, 3) is also the data index. After
    // the column is hidden, the same index would reach another cell.
    model.setData(model.index(2, 3), QStringLiteral("edited"));
    model.setHiddenCols({ 3 }, true);
    // This block plays no part in what is removed, yet its bounds 7 and 8 lie behind the removed
    // rows 2 and 5. Undo has to give back exactly these numbers, which the last check of this case
    // looks at.
    model.setHiddenDisabledRows({ { 7, 8 } }, true);
    model.setFilters({ rowsTwoAndFiveOut() }, true, false);
    QCOMPARE(model.getVisibleRowCount(), 8);
    QCOMPARE(model.getVisibleColCount(), 4);
    const RangeVector ranges = selectWith(model, { Range(1, 1, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveAllFilteredOutAndHiddenDataCommand(&model, ranges, true);
    // The rows leave as their storage rows, row 2 with its edit in the hidden column taken
    // off; the column comes back after them.
    QCOMPARE(command->removedRows.size(), std::size_t(2));
    QCOMPARE(command->removedRows.front().storageRow, 2);
    // The record of row 2, which was edited, has another kind than that of row 5, which was left
    // as loaded.
    QCOMPARE(command->removedRows.front().kind, 2);
    QCOMPARE(command->removedRows.back().storageRow, 5);
    QCOMPARE(command->removedRows.back().kind, 1);
    QVERIFY(pusher.push(command));
    QCOMPARE(model.getDataRowCount(), 8);
    QCOMPARE(model.getDataColCount(), 4);
    QVERIFY(model.filters.empty());
    QVERIFY(model.hiddenCols.empty());
    QVERIFY(!columnTexts(model, 0).contains(UndoFixture::gridText(2, 0)));
    // With column 3 gone, the former column 4 moves up to index 3, so cell (0, 3) now reads the
    // text made for (0, 4).
    QCOMPARE(model.tableData.getRawCellData(0, 3).toString(), UndoFixture::gridText(0, 4));
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    QCOMPARE(model.tableData.getRawCellData(2, 3).toString(), QStringLiteral("edited"));
    QCOMPARE(model.tableData.getRawCellData(5, 4).toString(), UndoFixture::gridText(5, 4));
    QCOMPARE(model.hiddenDisabledRowBlocks, (IntPairVec { { 7, 8 } }));
}

// Two separate limits make the work large, and each is tried just below and exactly at its value.
// 1999 hidden rows of 100 columns are 199,900 cells and stay small, 2000 rows reach 200,000 and do
// not. The other pair does the same with 99 and 100 runs of hidden rows.
void TestUndoFilteredHidden::largeWork_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<std::vector<int>>("hidden");
    QTest::addColumn<bool>("hideColumn");
    QTest::addColumn<bool>("large");
    std::vector<int> run1999(1999);
    std::iota(run1999.begin(), run1999.end(), 0);
    std::vector<int> run2000(2000);
    std::iota(run2000.begin(), run2000.end(), 0);
    // Every second row is hidden, so each one is a run of its own: 100 rows from 0 to 198 give 100
    // runs. With 3 columns the cell count stays far below 200,000, so the number of runs alone
    // decides. The two iota lists are the opposite, a single run with many cells.
    std::vector<int> runs99;
    std::vector<int> runs100;
    for (int i = 0; i < 100; ++i) {
        if (i < 99)
            runs99.push_back(2 * i);
        runs100.push_back(2 * i);
    }
    QTest::newRow("199,900 cells") << 2010 << 100 << run1999 << false << false;
    QTest::newRow("200,000 cells") << 2010 << 100 << run2000 << false << true;
    QTest::newRow("99 runs") << 220 << 3 << runs99 << true << false;
    QTest::newRow("100 runs") << 220 << 3 << runs100 << true << true;
}

void TestUndoFilteredHidden::largeWork()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(std::vector<int>, hidden);
    QFETCH(bool, hideColumn);
    QFETCH(bool, large);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model,
                      fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(rows, cols)));
    model.setHiddenRows(hidden, true);
    if (hideColumn)
        model.setHiddenCols({ 1 }, true);
    const RangeVector ranges = selectWith(model, { Range(0, 0, 1) });
    // Has to listen before the command is built, since capturing the lines may already open the
    // dialog. Small work must leave the list of labels empty for the push and the undo alike.
    DialogLabels seen(model);
    UndoPusher pusher(&model);
    const TableSnapshot before = TableSnapshot::of(model);
    auto *command = new RemoveAllFilteredOutAndHiddenDataCommand(&model, ranges, true);
    QCOMPARE(command->large, large);
    QVERIFY(pusher.push(command));
    QVERIFY(!model.progressDialog);
    QCOMPARE(model.getDataRowCount(), rows - int(hidden.size()));
    QCOMPARE(model.getDataColCount(), cols - (hideColumn ? 1 : 0));
    // Nothing is concealed any more, so the visible row count equals the data row count.
    QCOMPARE(model.rowCount(), rows - int(hidden.size()));
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    const QStringList labels = large
        ? QStringList { QStringLiteral("Removing filtered/hidden data..."),
                        QStringLiteral("Undoing removed filtered/hidden data...") }
        : QStringList();
    QCOMPARE(seen.labels, labels);
}

void TestUndoFilteredHidden::cancelledCaptureLeavesFiltersAndHidden_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("while the rows are copied") << 0;
    QTest::newRow("while the columns are copied") << 1;
}

void TestUndoFilteredHidden::cancelledCaptureLeavesFiltersAndHidden()
{
    QFETCH(int, step);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(220, 3)));
    // Makes every progress report due, so the test does not depend on how fast the machine is.
    // Without it a quick capture might end before any report that could trigger the cancel.
    model.setJobProgressClock(UndoFixture::everyReportDue());
    // Of the even numbers 0 to 238 only 0 to 218 lie within the 220 rows, which makes 110 runs.
    // Filtered row 5 closes the gap between 4 and 6 and leaves 109, still enough for the path with
    // progress reports.
    std::vector<int> hidden;
    // Well over 100 runs, also where the filter joins two of them.
    for (int i = 0; i < 120; ++i)
        hidden.push_back(2 * i);
    model.setHiddenRows(hidden, true);
    model.setHiddenCols({ 2 }, true);
    model.setFilters({ rowsTwoAndFiveOut() }, true, false);
    const RangeVector ranges = selectWith(model, { Range(1, 0, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    // The first report of the plan step: the capture of rows, then that of columns.
    bool asked = false;
    QObject context;
    connect(&model, &TableModel::updateProgressSignal, &context, [&] {
        if (!asked && model.progressDialog && model.progressPlan.stepIndex == step) {
            asked = true;
            model.requestCellOperationCancel(true, true);
        }
    });
    UndoPusher pusher(&model);
    auto *command = new RemoveAllFilteredOutAndHiddenDataCommand(&model, ranges, true);
    // The capture runs while the command is being built, so the cancel has already happened by
    // now, before any push. The command is left invalid, the pusher refuses it, and filters and
    // hidden lines stay untouched.
    QVERIFY(asked);
    QVERIFY(!command->valid);
    QVERIFY(!model.progressDialog);
    QVERIFY(!pusher.push(command));
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
}

// Rows go out first and columns second, so a failure of the second job finds the rows already
// gone. The command then has to bring them back itself, since a refused push leaves no step on the
// stack that could be undone.
void TestUndoFilteredHidden::failureBetweenRowsAndColumnsIsRolledBack()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(220, 5)));
    // Row 4 is among the hidden even rows and column 3 is hidden below, so this edit sits where
    // both removals meet. The rollback must keep it.
    model.setData(model.index(4, 3), QStringLiteral("edited"));
    std::vector<int> hidden;
    for (int i = 0; i < 100; ++i)
        hidden.push_back(2 * i);
    model.setHiddenRows(hidden, true);
    model.setHiddenCols({ 3 }, true);
    const RangeVector ranges = selectWith(model, { Range(1, 0, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveAllFilteredOutAndHiddenDataCommand(&model, ranges, true);
    QVERIFY(command->large);
    // Once the rows are on their way out, a cancel request makes the column job refuse.
    model.tableData.rowRemovalResetHook = [&model] {
        // The flag is shared with the job, so it is written under the mutex that goes with it.
        QMutexLocker locker(model.cancelMutex.get());
        *model.cancelFlag = true;
    };
    QVERIFY(!pusher.push(command));
    // The hook would raise the flag again at the next row removal, so it is taken out as soon as
    // the push has returned.
    model.tableData.rowRemovalResetHook = nullptr;
    // The failed column job is not recorded as a cancel of the command; what counts is that
    // neither the row part nor the column part is left applied.
    QVERIFY(!command->cancelled);
    QVERIFY(command->rowsOut.noneApplied());
    QVERIFY(command->colsOut.noneApplied());
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    QCOMPARE(model.tableData.getRawCellData(4, 3).toString(), QStringLiteral("edited"));
    // The 100 hidden rows are in the data again but still hidden: 220 - 100 = 120 visible rows.
    // Index 0 below means that the stack has taken no step.
    QCOMPARE(model.rowCount(), 120);
    QCOMPARE(pusher.stack().index(), 0);
}

void TestUndoFilteredHidden::rowCopyKeepsCellsOfAColumnOutWithItsStorage_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("edit") << int(EDIT);
    QTest::newRow("stream edit") << int(STREAM_EDIT);
}

void TestUndoFilteredHidden::rowCopyKeepsCellsOfAColumnOutWithItsStorage()
{
    // Transposed, a removed column is a data row that leaves with its storage kept; the hidden
    // row copied out holds a cell in it, which the undo of the column's removal reads there.
    QFETCH(int, mode);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 5)),
                      FileHandlingModeType(mode));
    UndoPusher pusher(&model);
    // Turns the 10 by 5 grid into 5 rows and 10 columns. Each later command is built only after
    // the one before it has been pushed, because its constructor reads the model as it stands
    // then.
    QVERIFY(pusher.push(new TransposeTableCommand(&model, model.selection, false)));
    QVERIFY(pusher.push(
        new RemoveColsCommand(&model, selectWith(model, { Range(0, 3, 1) }), { 3 }, true)));
    QVERIFY(pusher.push(new ApplyHiddenRowsCommand(&model, model.selection, { 1 }, true)));
    QVERIFY(pusher.push(new RemoveAllFilteredOutAndHiddenDataCommand(
        &model, selectWith(model, { Range(0, 0, 1) }), true)));
    // Five rows after the transposition, less the hidden row 1.
    QCOMPARE(model.getDataRowCount(), 4);
    // Goes back past the transposition too, so the texts are compared in the orientation in which
    // the file was loaded.
    while (pusher.stack().canUndo())
        pusher.undo();
    QCOMPARE(model.getDataRowCount(), 10);
    QCOMPARE(model.getDataColCount(), 5);
    for (int col = 0; col < 5; ++col) {
        QStringList loaded;
        for (int row = 0; row < 10; ++row)
            loaded.append(UndoFixture::gridText(row, col));
        QCOMPARE(columnTexts(model, col), loaded);
    }
}

void TestUndoFilteredHidden::rowComesBackAsTheStorageRowAColumnUndoWritesInto_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("rowFirst");
    QTest::newRow("edit, column removed first") << int(EDIT) << false << false;
    QTest::newRow("stream edit, column removed first") << int(STREAM_EDIT) << false << false;
    QTest::newRow("edit, column removed first, many runs") << int(EDIT) << true << false;
    QTest::newRow("stream edit, column removed first, many runs")
        << int(STREAM_EDIT) << true << false;
    QTest::newRow("edit, row removed first") << int(EDIT) << false << true;
    QTest::newRow("edit, row removed first, many runs") << int(EDIT) << true << true;
}

void TestUndoFilteredHidden::rowComesBackAsTheStorageRowAColumnUndoWritesInto()
{
    // The removed file column keeps its storage and, in its record, the edit of row 5; its
    // undo writes that edit into row 5's storage row, so the hidden row 5 must come back as
    // that same storage row. The other way round, the removed row's record holds the edit by
    // column, which the hidden column copied out must have again.
    QFETCH(int, mode);
    QFETCH(bool, large);
    QFETCH(bool, rowFirst);
    // The 220 rows leave room for 100 separate hidden rows, 10 to 208 in steps of two. That
    // reaches the limit of 100 runs even when row 5 is not among them.
    const int rows = large ? 220 : 10;
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(rows, 5)),
                      FileHandlingModeType(mode));
    UndoPusher pusher(&model);
    Range cell(5, 2, 1);
    cell.value = QStringLiteral("E");
    QVERIFY(pusher.push(new SetModelDataCommand(&model, RangeVector { cell }, false, true)));
    std::vector<int> hidden;
    if (rowFirst) {
        QVERIFY(pusher.push(
            new RemoveRowsCommand(&model, selectWith(model, { Range(5, 0, 1) }), { 5 }, true)));
        QVERIFY(pusher.push(new ApplyHiddenColsCommand(&model, model.selection, { 2 }, true)));
    } else {
        QVERIFY(pusher.push(
            new RemoveColsCommand(&model, selectWith(model, { Range(0, 2, 1) }), { 2 }, true)));
        hidden.push_back(5);
    }
    // Many runs of hidden rows take the worker's path.
    for (int row = 10; large && row < 210; row += 2)
        hidden.push_back(row);
    // With the row removed first and few rows, the list is empty. Hiding the same rows as before,
    // here none, gives an invalid command that the pusher refuses, so none is pushed.
    if (!hidden.empty())
        QVERIFY(pusher.push(new ApplyHiddenRowsCommand(&model, model.selection, hidden, true)));
    auto *command = new RemoveAllFilteredOutAndHiddenDataCommand(
        &model, selectWith(model, { Range(0, 0, 1) }), true);
    QCOMPARE(command->large, large);
    QVERIFY(pusher.push(command));
    // One row is missing either way: row 5 was removed earlier by its own command, or it was
    // hidden and leaves now. Large cases lose 100 more, so 220 becomes 119, while 10 becomes 9.
    QCOMPARE(model.getDataRowCount(), rows - 1 - int(large ? 100 : 0));
    // Stops at index 1 to keep the first command, the one that wrote E, applied. Cell (5, 2) must
    // therefore read E at the end and not the loaded text.
    while (pusher.stack().index() > 1)
        pusher.undo();
    QCOMPARE(model.getDataRowCount(), rows);
    QCOMPARE(model.getDataColCount(), 5);
    for (int col = 0; col < 5; ++col) {
        QStringList expected;
        for (int row = 0; row < rows; ++row)
            expected.append(row == 5 && col == 2 ? QStringLiteral("E")
                                                 : UndoFixture::gridText(row, col));
        QCOMPARE(columnTexts(model, col), expected);
    }
}

void TestUndoFilteredHidden::roundTrip_data()
{
    // The shared helper has to supply the columns shape and mode, which the test fetches by these
    // names.
    addRoundTripRows();
}

void TestUndoFilteredHidden::roundTrip()
{
    QFETCH(int, shape);
    QFETCH(int, mode);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(12, 9)),
                      FileHandlingModeType(mode));
    shapeTable(model, TableShape(shape));
    model.setData(model.index(2, 4), QStringLiteral("edited"));
    model.setHiddenCols({ 4 }, true);
    model.setFilters({ rowsTwoAndFiveOut() }, true, false);
    const RangeVector ranges = selectWith(model, { Range(1, 1, 1) });
    UndoPusher pusher(&model);
    // The leading colons pick the free helper function, since the slot of the same name hides it
    // here. The helper gets a function that builds the command, so the model has to be fully
    // prepared before this call.
    const QString failure = ::roundTrip(model, pusher, [&] {
        return new RemoveAllFilteredOutAndHiddenDataCommand(&model, ranges, true);
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The visible index recorded for each newly hidden line, taken in one walk for a list in order,
// against the document's conversion of each line alone.
void TestUndoFilteredHidden::newLinesKeepTheirVisibleIndexes_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<std::vector<int>>("hiddenBefore");
    QTest::addColumn<std::vector<int>>("hiddenAfter");

    // With rows 1 and 4 hidden, the list in order 0, 1, 2, 4, 5, 9 gives the visible indexes 0,
    // -1, 1, -1, 3, 7. A line that is hidden already has no visible index and gets -1. The
    // shuffled list must give the same numbers, each at the place of its own line.
    const std::vector<int> before { 1, 4 };
    const std::vector<int> inOrder { 0, 1, 2, 4, 5, 9 };
    const std::vector<int> outOfOrder { 9, 1, 5, 0, 2, 4 };
    QTest::newRow("rows in order") << true << false << before << inOrder;
    QTest::newRow("rows out of order") << true << false << before << outOfOrder;
    QTest::newRow("rows, nothing hidden before") << true << false << std::vector<int>() << inOrder;
    QTest::newRow("columns in order")
        << false << false << std::vector<int> { 3 } << std::vector<int> { 0, 2, 3, 4 };
    // Transposed, the grid has 5 rows and 10 columns, so row numbers stay below 5 here while
    // column numbers may go up to 9.
    QTest::newRow("rows of a transposed table")
        << true << true << std::vector<int> { 1 } << std::vector<int> { 0, 1, 3 };
    QTest::newRow("columns of a transposed table")
        << false << true << std::vector<int> { 2, 6 } << std::vector<int> { 1, 2, 6, 8 };
}

void TestUndoFilteredHidden::newLinesKeepTheirVisibleIndexes()
{
    QFETCH(bool, rows);
    QFETCH(bool, transposed);
    QFETCH(std::vector<int>, hiddenBefore);
    QFETCH(std::vector<int>, hiddenAfter);

    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 5)));
    UndoPusher pusher(&model);
    if (transposed)
        QVERIFY(pusher.push(new TransposeTableCommand(&model, model.selection, false)));
    if (rows)
        model.setHiddenRows(hiddenBefore, true);
    else
        model.setHiddenCols(hiddenBefore, true);
    // Worked out while the earlier hidden lines are in force, the same state that the command sees
    // when it is built.
    std::vector<int> expected;
    for (int line : hiddenAfter)
        expected.push_back(rows ? model.tableData.getVisibleRowIndex(line, false)
                                : model.tableData.getVisibleColIndex(line, false));
    // The command is only built and never pushed, so no undo stack holds it and the pointer has to
    // delete it.
    std::unique_ptr<ApplyHiddenLinesCommand> command;
    if (rows)
        command
            = std::make_unique<ApplyHiddenRowsCommand>(&model, model.selection, hiddenAfter, true);
    else
        command
            = std::make_unique<ApplyHiddenColsCommand>(&model, model.selection, hiddenAfter, true);
    QCOMPARE(command->hiddenAfterVisible, expected);
}

void TestUndoFilteredHidden::planMadeOnTheWorkerMatchesTheDirectStep_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("filterAfterPlan");
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("rows") << true << false << false << 0;
    QTest::newRow("columns") << false << false << false << 0;
    QTest::newRow("rows of a transposed table") << true << true << false << 0;
    QTest::newRow("a filter applied between plan and push") << true << false << true << 0;
    QTest::newRow("cancelled at the first report") << true << false << false << 1;
}

void TestUndoFilteredHidden::planMadeOnTheWorkerMatchesTheDirectStep()
{
    QFETCH(bool, rows);
    QFETCH(bool, transposed);
    QFETCH(bool, filterAfterPlan);
    QFETCH(int, cancelAt);
    // A fixed seed gives the same lines in every run. It is put into the failure messages so that
    // a failing pattern can be built again.
    const quint32 seed = 20270101;
    QRandomGenerator random(seed);
    const Axis axis = rows ? Axis::Row : Axis::Column;

    // Two equal tables with lines hidden already, a filter and a hidden-disabled block: one
    // takes the step as the small prompts build it, the other from a plan made on the worker.
    UndoFixture fixture;
    const QString path = fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(60, 40));
    TableModel direct(true);
    TableModel planned(true);
    const int lines = rows ? 60 : 40;
    std::vector<int> hiddenBefore;
    std::vector<int> hiddenAfter;
    // A draw of 0 hides the line before and after, 1 hides it only in the new list, and 2 or 3
    // leave it out of both. The earlier list is thus contained in the new one, and the step only
    // adds lines.
    for (int line = 0; line < lines; ++line) {
        const quint32 draw = random.bounded(4);
        if (draw == 0)
            hiddenBefore.push_back(line);
        if (draw <= 1)
            hiddenAfter.push_back(line);
    }
    // A line past the data, which the step drops.
    hiddenAfter.push_back(lines + 3);
    for (TableModel *model : { &direct, &planned }) {
        UndoFixture::load(*model, path);
        if (transposed) {
            UndoPusher pusher(model);
            QVERIFY(pusher.push(new TransposeTableCommand(model, model->selection, false)));
        }
        model->setFilters({ rowsTwoAndFiveOut() }, true, false);
        if (rows) {
            model->setHiddenRows(hiddenBefore, true);
            model->setHiddenDisabledRows({ { 40, 42 } }, true);
        } else {
            model->setHiddenCols(hiddenBefore, true);
            model->setHiddenDisabledCols({ { 30, 31 } }, true);
        }
        selectWith(*model, { Range(7, 9, 1) });
    }
    planned.setJobProgressClock(UndoFixture::everyReportDue());
    const TableSnapshot before = TableSnapshot::of(planned);
    // The later comparisons between the two tables mean something only if both start out equal.
    QCOMPARE(before.difference(TableSnapshot::of(direct)), QString());

    ApplyHiddenLinesCommand::Plan plan;
    ReportCanceller canceller(planned, cancelAt);
    // The task is handed the size from which an operation counts as long, and the lambda gives up
    // unless it is told to run async. A plan made directly would therefore fail the test instead
    // of passing unnoticed.
    const bool made = planned.runDocumentCellOperation(
        QStringLiteral("Hiding"), TableModel::longOperationCells, [&](bool async) {
            return async
                && planned.runTask(
                    [&](const Worker::ProgressCallback &progress) {
                        return ApplyHiddenLinesCommand::makePlan(axis, &planned, hiddenAfter, true,
                                                                 plan, progress);
                    },
                    true);
        });
    QVERIFY(!planned.progressDialog);
    // A cancelled plan must not have touched the table, and it is not used any further. A value of
    // 0 for cancelAt means that no cancel is sent.
    if (cancelAt > 0) {
        QVERIFY2(!made, qPrintable(QStringLiteral("seed %1").arg(seed)));
        QCOMPARE(TableSnapshot::of(planned).difference(before), QString());
        return;
    }
    QVERIFY(made);
    QVERIFY(plan.withLists);

    UndoPusher directPusher(&direct);
    UndoPusher plannedPusher(&planned);
    auto *expected
        = new ApplyHiddenLinesCommand(axis, &direct, direct.selection, hiddenAfter, true);
    // The plan is moved into the command, so it must not be read after this line.
    auto *command
        = new ApplyHiddenLinesCommand(axis, &planned, planned.selection, std::move(plan), true);
    const QString context = QStringLiteral("seed %1").arg(seed);
    QVERIFY2(command->hiddenAfter == expected->hiddenAfter, qPrintable(context));
    QVERIFY2(command->hiddenAfterVisible == expected->hiddenAfterVisible, qPrintable(context));
    QVERIFY2(command->hiddenBefore == expected->hiddenBefore, qPrintable(context));
    QCOMPARE(command->valid, expected->valid);
    // Refilled in its own storage, the filtered-out list keeps its size: only its rows differ.
    if (filterAfterPlan) {
        // The plan was made under a filter for rows 2 and 5, and this one takes out rows 3 and 7.
        // Lists prepared in the plan no longer fit, yet the push has to end in the same state as
        // the direct step.
        FilterData filter = rowsTwoAndFiveOut();
        filter.pattern = QStringLiteral("#^r(?![37]c)");
        filter.compile();
        direct.setFilters({ filter }, true, false);
        planned.setFilters({ filter }, true, false);
    }
    QVERIFY(directPusher.push(expected));
    QVERIFY(plannedPusher.push(command));
    const TableSnapshot after = TableSnapshot::of(direct);
    QCOMPARE(TableSnapshot::of(planned).difference(after), QString());
    // Guards against an empty success: two steps that both did nothing would also agree with each
    // other.
    QVERIFY(!after.difference(before).isEmpty());
    QCOMPARE(planned.rowCount(), direct.rowCount());
    QCOMPARE(planned.columnCount(), direct.columnCount());
    directPusher.undo();
    plannedPusher.undo();
    QCOMPARE(TableSnapshot::of(planned).difference(TableSnapshot::of(direct)), QString());
    // Where the filter was changed after the plan, undo goes back to the new filter and not to the
    // first snapshot, so only the two tables are compared with each other.
    if (!filterAfterPlan)
        QCOMPARE(TableSnapshot::of(planned).difference(before), QString());
    directPusher.redo();
    plannedPusher.redo();
    QCOMPARE(TableSnapshot::of(planned).difference(after), QString());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it. Without that include the meta-object code is missing and the program does not link.
QTEST_MAIN(TestUndoFilteredHidden)
#include "tst_undo_filteredhidden.moc"
