/*
 * Removes rows, and trailing empty rows and columns, from tables loaded from generated CSV files,
 * then undoes and redoes the removal. A test builds a command from a selection, pushes it through
 * UndoPusher, which runs it, and checks the table, filters, hidden rows and selection. Many tests
 * take a TableSnapshot before the push and compare it after the undo, so a difference is reported
 * as text. Others read the command's own fields to see which path was taken: linked or copied
 * rows, row by row or by blocks. The capture of the removed rows happens in the constructor, so
 * the table must be in its final state before the command is created.
 */
#include "table/undo/removeemptyrowscolsatendcommand.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/structureundo.h"
#include "undofixture.h"

#include <QtTest>

namespace {

// Covers full rows: first and last are both inclusive, while cols is a count, so the last column
// is cols - 1.
Range rowBlock(int first, int last, int cols)
{
    Range block(first, 0, last, cols - 1, 1);
    block.type = RangeType::Block;
    return block;
}

// The filter sits on one whole row, so removing that row takes away the filter's place and the
// command has to drop it.
FilterData rowFilter(int row)
{
    FilterData filter;
    filter.location = Range(row, RangeType::Row, 1);
    filter.pattern = QStringLiteral("r");
    filter.compile();
    return filter;
}

// The texts of column 0, top to bottom.
QStringList firstColumn(const TableModel &model)
{
    // Reads raw rows up to the data row count, so hidden rows are listed too and a row's position
    // in the list is its raw index.
    QStringList texts;
    for (int row = 0; row < model.getDataRowCount(); ++row)
        texts.append(model.tableData.getRawCellData(row, 0).toString());
    return texts;
}

// Gives the first column expected after a removal. The removed rows must be in ascending order,
// because binary_search needs sorted input; an empty list gives the whole column.
QStringList gridColumnWithout(int rows, const std::vector<int> &removed)
{
    QStringList texts;
    for (int row = 0; row < rows; ++row) {
        if (!std::binary_search(removed.begin(), removed.end(), row))
            texts.append(UndoFixture::gridText(row, 0));
    }
    return texts;
}

} // namespace

class TestUndoRemove : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsAndSelectionOfTwoRanges();
    void filtersFollowTheRemoval();
    void hiddenRowsFollowTheRemoval();
    void removingTheLastRowsClampsTheSelection();
    void rowListIsSortedAndCut();
    void runCountsChoosePaths_data();
    void runCountsChoosePaths();
    void roundTrip_data();
    void roundTrip();
    void linkedRowsComeBackWithTheirCells();
    void copyModeReinsertsCells_data();
    void copyModeReinsertsCells();
    void refusedRedoLeavesTableAndStack_data();
    void refusedRedoLeavesTableAndStack();
    void planFromWeights_data();
    void planFromWeights();
    void trailingEmptyRowsAndColumns();
    void noTrailingEmptiesMakesNoCommand();
};

void TestUndoRemove::runsAndSelectionOfTwoRanges()
{
    // Locals are destroyed in reverse order: first the pusher with its commands, then the model
    // those commands point to, then the fixture. The other tests that use a table keep this order
    // of declaration.
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(20, 4)));
    // A single cell is enough to remove its whole row. Together with the block on rows 3 to 5 this
    // gives the runs 3-5 and 9-9, four rows in all, so 16 of 20 remain.
    Range nine(9, 2, 1);
    const RangeVector ranges = selectWith(model, { rowBlock(3, 5, 4), nine });
    model.setMainCell(Range(4, 2, 1));
    const int c = model.mainCell.startCol;
    UndoPusher pusher(&model);
    auto *command = new RemoveRowsCommand(&model, ranges, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(command->rowRuns, (IntPairVec { { 3, 5 }, { 9, 9 } }));
    QCOMPARE(command->rowCount, 4);
    QCOMPARE(model.getDataRowCount(), 16);
    QCOMPARE(firstColumn(model), gridColumnWithout(20, { 3, 4, 5, 9 }));
    // After the removal one cell is selected for each run, at the place where the run used to
    // start and in the main cell's column. The second run started at 9 with three removed rows
    // above it, hence row 6. The main cell was inside the first run and lands on 3.
    QCOMPARE(model.selection.size(), std::size_t(2));
    QCOMPARE(model.selection[0].type, RangeType::Cell);
    QCOMPARE(model.selection[0].startRow, 3);
    QCOMPARE(model.selection[1].startRow, 6);
    QCOMPARE(model.selection[0].startCol, c);
    QCOMPARE(model.mainCell.startRow, 3);
    QCOMPARE(model.mainCell.startCol, c);
    // No row list was given, so the record has none.
    QVERIFY(!command->toJson().contains(QStringLiteral("rows")));
    QCOMPARE(command->toJson().value(QStringLiteral("op")).toString(),
             QStringLiteral("remove_rows"));
}

void TestUndoRemove::filtersFollowTheRemoval()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(20, 4)));
    // The filter on row 4 lies inside the removed block and is dropped. The one on row 12 has four
    // removed rows above it (3, 4, 5 and 9), so it moves to 8. Undo must bring back both at their
    // old rows.
    model.setFilters({ rowFilter(4), rowFilter(12) }, true, false);
    const RangeVector ranges = selectWith(model, { rowBlock(3, 5, 4), Range(9, 0, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveRowsCommand(&model, ranges, true);
    QVERIFY(pusher.push(command));
    QVERIFY(command->filterDropped);
    QCOMPARE(model.filters.size(), std::size_t(1));
    QCOMPARE(model.filters.front().location.startRow, 8);
    pusher.undo();
    QCOMPARE(model.filters.size(), std::size_t(2));
    QCOMPARE(model.filters[0].location.startRow, 4);
    QCOMPARE(model.filters[1].location.startRow, 12);
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
}

// Dropping a row filter applies the filters again, and with them the hidden rows: the row hidden
// before the removal must be the one hidden after it, and again after the undo.
void TestUndoRemove::hiddenRowsFollowTheRemoval()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(20, 4)));
    model.setHiddenRows({ 10 }, true);
    model.setFilters({ rowFilter(4) }, true, false);
    // Compares hidden rows by text and not by index, because the index changes: removing rows 3 to
    // 5 moves row 10 to 7 while its text stays the same.
    const auto hiddenTexts = [&model] {
        std::vector<int> hidden;
        model.tableData.getHiddenRows(hidden);
        QStringList texts;
        for (const int row : hidden)
            texts.append(model.tableData.getRawCellData(row, 0).toString());
        return texts;
    };
    QCOMPARE(hiddenTexts(), QStringList { UndoFixture::gridText(10, 0) });
    UndoPusher pusher(&model);
    auto *command = new RemoveRowsCommand(&model, selectWith(model, { rowBlock(3, 5, 4) }), false);
    QVERIFY(pusher.push(command));
    QVERIFY(command->filterDropped);
    QCOMPARE(hiddenTexts(), QStringList { UndoFixture::gridText(10, 0) });
    // Applying the filters once more shows whether the model's stored hidden rows were moved as
    // well. A leftover index 10 would now hide the row that used to be 13.
    model.setFilters(model.filters, true, false);
    QCOMPARE(hiddenTexts(), QStringList { UndoFixture::gridText(10, 0) });
    pusher.undo();
    QCOMPARE(hiddenTexts(), QStringList { UndoFixture::gridText(10, 0) });
    QCOMPARE(model.hiddenRows, std::vector<int> { 10 });
}

void TestUndoRemove::removingTheLastRowsClampsTheSelection()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(20, 4)));
    // The removed run starts at row 17, which no longer exists once only 17 rows are left.
    // Selection and main cell therefore end on the last row, 16.
    const RangeVector ranges = selectWith(model, { rowBlock(17, 19, 4) });
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(new RemoveRowsCommand(&model, ranges, true)));
    QCOMPARE(model.getDataRowCount(), 17);
    QCOMPARE(model.selection.size(), std::size_t(1));
    QCOMPARE(model.selection.front().startRow, 16);
    QCOMPARE(model.mainCell.startRow, 16);
}

void TestUndoRemove::rowListIsSortedAndCut()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(20, 4)));
    const RangeVector ranges = selectWith(model, { Range(0, 0, 1) });
    UndoPusher pusher(&model);
    // The list alone decides what is removed; the range on row 0 does not, and row 0 stays.
    // Sorting, dropping repeats and cutting values outside 0 to 19 turns the seven entries into 3,
    // 5, 9, and the record holds that reduced list.
    auto *command = new RemoveRowsCommand(&model, ranges, { 9, 3, 3, 50, 5, 9, -2 }, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(command->rowCount, 3);
    QCOMPARE(command->rows, (std::vector<int> { 3, 5, 9 }));
    QCOMPARE(firstColumn(model), gridColumnWithout(20, { 3, 5, 9 }));
    const QJsonArray rows = command->toJson().value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 3);
    pusher.undo();
    QCOMPARE(firstColumn(model), gridColumnWithout(20, {}));
}

// The rows sit on both sides of two limits. From 100 runs on the removal works by blocks and shows
// the progress labels, one for the removal and one for the undo. From 200 runs on the rows are
// captured from the list and no longer run by run.
void TestUndoRemove::runCountsChoosePaths_data()
{
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("blockCapture");
    QTest::addColumn<QStringList>("labels");
    const QStringList none;
    const QStringList blocks { QStringLiteral("Removing rows..."),
                               QStringLiteral("Undoing removed rows...") };
    QTest::newRow("99 runs, row by row") << 99 << true << none;
    QTest::newRow("100 runs, by blocks") << 100 << true << blocks;
    QTest::newRow("199 runs, captured run by run") << 199 << true << blocks;
    QTest::newRow("200 runs, captured from the list") << 200 << false << blocks;
}

void TestUndoRemove::runCountsChoosePaths()
{
    QFETCH(int, runs);
    QFETCH(bool, blockCapture);
    QFETCH(QStringList, labels);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(450, 3)));
    // Edits on some removed rows make link records of both kinds.
    model.setData(model.index(4, 1), QStringLiteral("edited"));
    // Taking each second row keeps any two removed rows apart, so the number of rows equals the
    // number of runs. The largest case ends at row 398, within the 450 loaded rows.
    std::vector<int> rows;
    for (int i = 0; i < runs; ++i)
        rows.push_back(2 * i);
    const RangeVector ranges = selectWith(model, { Range(1, 0, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    DialogLabels seen(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveRowsCommand(&model, ranges, rows, true);
    QCOMPARE(command->blockCapture, blockCapture);
    QCOMPARE(command->large, runs >= 100);
    QVERIFY(pusher.push(command));
    QCOMPARE(firstColumn(model), gridColumnWithout(450, rows));
    QCOMPARE(int(command->removedRows.size()), runs);
    for (int i = 0; i < runs; ++i)
        QCOMPARE(command->removedRows[std::size_t(i)].rawRow, 2 * i);
    // Entry 2 is row 4, the one edited above, and has kind 2. Entry 1 is the untouched row 2 and
    // has kind 1.
    QCOMPARE(command->removedRows[2].kind, 2);
    QCOMPARE(command->removedRows[1].kind, 1);
    QCOMPARE(model.rowCount(), 450 - runs);
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    QCOMPARE(UndoFixture::text(model, 4, 1), QStringLiteral("edited"));
    QCOMPARE(seen.labels, labels);
}

void TestUndoRemove::roundTrip_data()
{
    // The position in this list becomes the variant number, so "row list" is variant 1, which
    // roundTrip() tests for. Reordering the names would swap the two cases.
    addRoundTripRows({ QStringLiteral("ranges"), QStringLiteral("row list") });
}

void TestUndoRemove::roundTrip()
{
    QFETCH(int, shape);
    QFETCH(int, mode);
    QFETCH(int, variant);
    const bool withList = variant == 1;
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(12, 9)),
                      FileHandlingModeType(mode));
    shapeTable(model, TableShape(shape));
    model.setData(model.index(4, 1), QStringLiteral("edited"));
    model.setData(model.index(12, 2), QStringLiteral("added"));
    const RangeVector ranges = selectWith(model, { rowBlock(3, 5, 9), Range(8, 1, 1) });
    UndoPusher pusher(&model);
    // The leading :: is needed because this member function hides the free helper of the same
    // name. The helper gets a function that creates the command, and returns a description of the
    // first failure, or an empty string on success.
    const QString failure = ::roundTrip(model, pusher, [&]() -> TableUndoCommand * {
        if (withList)
            return new RemoveRowsCommand(&model, ranges, { 1, 4, 12 }, true);
        return new RemoveRowsCommand(&model, ranges, true);
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestUndoRemove::linkedRowsComeBackWithTheirCells()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 3)));
    model.setData(model.index(4, 1), QStringLiteral("pending"));
    // Row 10 lies past the loaded rows: it is kept outside the file's bytes.
    model.setData(model.index(10, 0), QStringLiteral("added row"));
    const RangeVector ranges = selectWith(model, { Range(0, 0, 1) });
    UndoPusher pusher(&model);
    auto *command = new RemoveRowsCommand(&model, ranges, { 2, 4, 10 }, true);
    // In link mode a removed row is kept as a reference, and its kind tells where the cells are: 1
    // for an untouched row of the file, 2 for a loaded row with an edit, 3 for a row added past
    // the loaded ones.
    QVERIFY(command->linkMode);
    QCOMPARE(command->removedRows.size(), std::size_t(3));
    QCOMPARE(command->removedRows[0].kind, 1);
    QCOMPARE(command->removedRows[1].kind, 2);
    QCOMPARE(command->removedRows[2].kind, 3);
    QVERIFY(pusher.push(command));
    QCOMPARE(model.getDataRowCount(), 8);
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 4, 1), QStringLiteral("pending"));
    QCOMPARE(UndoFixture::text(model, 10, 0), QStringLiteral("added row"));
    QCOMPARE(UndoFixture::text(model, 2, 0), UndoFixture::gridText(2, 0));
    // The second round checks that undo left the records usable. With rows 2 and 4 gone again,
    // index 3 holds the old row 5, and the next undo must still find the pending edit.
    pusher.redo();
    QCOMPARE(UndoFixture::text(model, 3, 1), UndoFixture::gridText(5, 1));
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 4, 1), QStringLiteral("pending"));
}

void TestUndoRemove::copyModeReinsertsCells_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::newRow("transposed table") << true;
    QTest::newRow("save after each edit") << false;
}

void TestUndoRemove::copyModeReinsertsCells()
{
    QFETCH(bool, transposed);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(8, 6)));
    // Either state alone makes the command copy the cells, so linkMode is false and the records
    // have kind 0 with filled cells. Transposing turns 8 rows by 6 columns into 6 by 8, so row 5
    // is then the last row, and removing two rows leaves 4 and not 6.
    if (transposed)
        model.transposeTable();
    else
        model.saveAfterEachEdit = true;
    model.setData(model.index(3, 2), QStringLiteral("edited"));
    const RangeVector ranges = selectWith(model, { Range(3, 0, 1), Range(5, 0, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveRowsCommand(&model, ranges, true);
    QVERIFY(!command->linkMode);
    QCOMPARE(command->removedRows.size(), std::size_t(2));
    QCOMPARE(command->removedRows[0].kind, 0);
    QVERIFY(!command->removedRows[0].cells.empty());
    QVERIFY(pusher.push(command));
    QCOMPARE(model.getDataRowCount(), transposed ? 4 : 6);
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    QCOMPARE(UndoFixture::text(model, 3, 2), QStringLiteral("edited"));
}

void TestUndoRemove::refusedRedoLeavesTableAndStack_data()
{
    QTest::addColumn<int>("runs");
    QTest::newRow("row by row, preview mode") << 3;
    QTest::newRow("by blocks, records that do not match") << 120;
}

void TestUndoRemove::refusedRedoLeavesTableAndStack()
{
    QFETCH(int, runs);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(300, 3)));
    std::vector<int> rows;
    for (int i = 0; i < runs; ++i)
        rows.push_back(2 * i);
    const RangeVector ranges = selectWith(model, { Range(1, 0, 1) });
    UndoPusher pusher(&model);
    auto *command = new RemoveRowsCommand(&model, ranges, rows, true);
    // The block job refuses when its records and blocks disagree; preview mode refuses the
    // row-by-row removal.
    if (command->large)
        command->removedRows.pop_back();
    else
        model.previewMode = true;
    // Taken after the record or the preview mode was changed, so that the comparison covers only
    // what the refused push does.
    const TableSnapshot before = TableSnapshot::of(model);
    QVERIFY(!pusher.push(command));
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    QCOMPARE(model.rowCount(), 300);
    QCOMPARE(pusher.stack().index(), 0);
    // The refused command stays on the stack but is not applied: count is 1 and index 0. That is
    // also why the command may still be read below. It is marked as not valid, and cancelled stays
    // false, so a refusal can be told apart from a cancel.
    QCOMPARE(pusher.stack().count(), 1);
    QVERIFY(!command->valid);
    QVERIFY(!command->cancelled);
    QVERIFY(command->removed.noneApplied());
}

// A plan holds the boundaries between steps as percentages of the running total, one fewer than
// there are weights. For 1, 1, 1 the shares are 1/3 and 2/3, cut to 33 and 66. A share just below
// the whole stays at 99 and does not become 100, and a plan may repeat a value, as in 99, 99.
void TestUndoRemove::planFromWeights_data()
{
    QTest::addColumn<std::vector<qint64>>("weights");
    QTest::addColumn<std::vector<int>>("plan");
    QTest::newRow("a heavy first weight") << std::vector<qint64> { 300000, 1 } << std::vector<int> { 99 };
    QTest::newRow("three equal weights") << std::vector<qint64> { 1, 1, 1 } << std::vector<int> { 33, 66 };
    QTest::newRow("zero weights count as one") << std::vector<qint64> { 0, 0 } << std::vector<int> { 50 };
    QTest::newRow("one weight gives no plan") << std::vector<qint64> { 7 } << std::vector<int> {};
    QTest::newRow("boundaries stay apart")
        << std::vector<qint64> { 1000000, 1, 1 } << std::vector<int> { 99, 99 };
}

void TestUndoRemove::planFromWeights()
{
    QFETCH(std::vector<qint64>, weights);
    QFETCH(std::vector<int>, plan);
    QCOMPARE(StructureUndo::planFromWeights(weights), plan);
}

void TestUndoRemove::trailingEmptyRowsAndColumns()
{
    UndoFixture fixture;
    TableModel model(true);
    // Each line ends in an empty third field, so column 2 is empty in all rows, and the last two
    // lines have no text at all. That makes two empty rows and one empty column at the end.
    UndoFixture::load(model, fixture.write(QStringLiteral("t.csv"),
                                           "x0,y0,\nx1,y1,\nx2,y2,\n,,\n,,\n"));
    QCOMPARE(model.getDataRowCount(), 5);
    QCOMPARE(model.getDataColCount(), 3);
    const RangeVector ranges = selectWith(model, { Range(0, 0, 1) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new RemoveEmptyRowsColsAtEndCommand(&model, ranges, true);
    QCOMPARE(command->emptyRowCount, 2);
    QCOMPARE(command->emptyColCount, 1);
    QVERIFY(pusher.push(command));
    QCOMPARE(model.getDataRowCount(), 3);
    QCOMPARE(model.getDataColCount(), 2);
    QCOMPARE(UndoFixture::text(model, 2, 1), QStringLiteral("y2"));
    // Rows and columns are removed by one command, so a single undo has to bring back both.
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    pusher.redo();
    QCOMPARE(model.getDataRowCount(), 3);
}

void TestUndoRemove::noTrailingEmptiesMakesNoCommand()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    // With nothing to remove, push() returns false as it does for a refused redo, but here the
    // stack stays empty. The command is not kept, so the test holds no pointer to it.
    QVERIFY(!pusher.push(new RemoveEmptyRowsColsAtEndCommand(&model, {}, false)));
    QCOMPARE(pusher.stack().count(), 0);
    QCOMPARE(model.getDataRowCount(), 6);
}

QTEST_MAIN(TestUndoRemove)
#include "tst_undo_remove.moc"
