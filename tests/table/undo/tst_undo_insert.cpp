/*
 * Checks that inserting rows or columns next to selected anchors puts the new lines in the right
 * places and that undo and redo restore the table exactly. A test typically loads a generated
 * grid, selects anchor cells, pushes an insert command through UndoPusher and then compares cells,
 * selection or whole-table snapshots. Both axes share one set of helpers, with row and column
 * swapped where needed. Preview mode serves to make the model refuse a change, so that the state
 * of command and stack after a refusal can be checked.
 */
#include "table/undo/insertcolscommand.h"
#include "table/undo/insertrowscommand.h"
#include "undofixture.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Takes displayed coordinates, which differ from data rows as soon as rows are hidden.
QString gridCell(const TableModel &model, int row, int col)
{
    return UndoFixture::text(model, row, col);
}

// Gives one single-cell range per place, in the order passed in.
RangeVector cells(const std::vector<std::pair<int, int>> &places)
{
    RangeVector list;
    for (const auto &[row, col] : places)
        list.push_back(Range(row, col, 1));
    return list;
}

// Hands back a new command that the caller passes on to a pusher. With before set, new lines go
// above or left of each anchor, otherwise below or right.
InsertSectionsCommand *makeInsert(TableModel &model, Axis axis, RangeVector ranges, int count,
                                  bool before)
{
    if (axis == Axis::Row)
        return new InsertRowsCommand(&model, std::move(ranges), count, before, true);
    return new InsertColsCommand(&model, std::move(ranges), count, before, true);
}

} // namespace

// There is no init or cleanup here: each test builds its own fixture and model as locals, with the
// fixture first so that the model is destroyed before it.
class TestUndoInsert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertsNextToAnchors_data();
    void insertsNextToAnchors();
    void roundTrip_data();
    void roundTrip();
    void rowFilterMovesWithInsertion();
    void blockSelectionBecomesRowsOnInsertedRows();
    void hiddenRowsStayWithTheirAnchor();
    void manyAnchorsUseTheBlockPath_data();
    void manyAnchorsUseTheBlockPath();
    void refusedRedoLeavesTableAndStack_data();
    void refusedRedoLeavesTableAndStack();
    void refusedUndoKeepsTableAndStackConsistent();
    void emptyTargetsOrCountMakeNoCommand_data();
    void emptyTargetsOrCountMakeNoCommand();
};

void TestUndoInsert::insertsNextToAnchors_data()
{
    // All positions are counted from 0. anchors are places before the insertion, while newPlaces,
    // anchorsEndAt and selected are places after it.
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<int>>("anchors");
    QTest::addColumn<std::vector<int>>("newPlaces");
    QTest::addColumn<std::vector<int>>("anchorsEndAt");
    QTest::addColumn<std::vector<int>>("selected");

    // The three rows above row 5 take 5 to 7 and push it to 8. Row 9 has by then moved to 12, so
    // its new rows take 12 to 14 and it ends at 15. The selection lands on the last new row of
    // each block, 7 and 14.
    QTest::newRow("3 rows above rows 5 and 9")
        << int(Axis::Row) << true << 3 << std::vector<int> { 5, 9 }
        << std::vector<int> { 5, 6, 7, 12, 13, 14 } << std::vector<int> { 8, 15 }
        << std::vector<int> { 7, 14 };
    // Row 5 stays put and gets 6 to 8. Row 9 moves only by the first block, to 12, and gets 13 to
    // 15.
    QTest::newRow("3 rows below rows 5 and 9")
        << int(Axis::Row) << false << 3 << std::vector<int> { 5, 9 }
        << std::vector<int> { 6, 7, 8, 13, 14, 15 } << std::vector<int> { 5, 12 }
        << std::vector<int> { 8, 15 };
    // Unlike rows inserted above, columns inserted to the left leave the selection on the anchor,
    // which moved from 4 to 6.
    QTest::newRow("2 columns left of column 4")
        << int(Axis::Column) << true << 2 << std::vector<int> { 4 } << std::vector<int> { 4, 5 }
        << std::vector<int> { 6 } << std::vector<int> { 6 };
    QTest::newRow("2 columns right of column 4")
        << int(Axis::Column) << false << 2 << std::vector<int> { 4 }
        << std::vector<int> { 5, 6 } << std::vector<int> { 4 } << std::vector<int> { 6 };
}

void TestUndoInsert::insertsNextToAnchors()
{
    QFETCH(int, axis);
    QFETCH(bool, before);
    QFETCH(int, count);
    QFETCH(std::vector<int>, anchors);
    QFETCH(std::vector<int>, newPlaces);
    QFETCH(std::vector<int>, anchorsEndAt);
    QFETCH(std::vector<int>, selected);
    const bool rows = Axis(axis) == Axis::Row;
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(20, 8)));
    std::vector<std::pair<int, int>> places;
    // The coordinate across the axis is fixed, column 2 for rows and row 1 for columns, so that
    // the selection check below can prove it is kept.
    for (const int anchor : anchors)
        places.emplace_back(rows ? anchor : 1, rows ? 2 : anchor);
    const RangeVector ranges = selectWith(model, cells(places));
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(makeInsert(model, Axis(axis), ranges, count, before)));

    // Each anchor gets its own full block: two row anchors with a count of 3 turn 20 rows into 26.
    QCOMPARE(rows ? model.getDataRowCount() : model.getDataColCount(),
             (rows ? 20 : 8) + count * int(anchors.size()));
    for (const int place : newPlaces)
        QCOMPARE(rows ? gridCell(model, place, 0) : gridCell(model, 0, place), QString());
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const int at = anchorsEndAt[i];
        QCOMPARE(rows ? gridCell(model, at, 0) : gridCell(model, 0, at),
                 rows ? UndoFixture::gridText(anchors[i], 0) : UndoFixture::gridText(0, anchors[i]));
    }
    // Compared before the loop, which indexes the selection by the expected size.
    QCOMPARE(model.selection.size(), selected.size());
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const Range &range = model.selection[i];
        QCOMPARE(rows ? range.startRow : range.startCol, selected[i]);
        QCOMPARE(rows ? range.startCol : range.startRow, rows ? 2 : 1);
    }
    QCOMPARE(rows ? model.mainCell.startRow : model.mainCell.startCol, selected.front());
    // Nothing shows a sort after an insertion.
    QCOMPARE(model.colSortIndicator.order, SortKey::noOrder);
}

void TestUndoInsert::roundTrip_data()
{
    // The order matters: the index of a name arrives as variant, and roundTrip reads 0 as rows and
    // anything else as columns.
    addRoundTripRows({ QStringLiteral("rows"), QStringLiteral("columns") });
}

void TestUndoInsert::roundTrip()
{
    QFETCH(int, shape);
    QFETCH(int, mode);
    QFETCH(int, variant);
    const int axis = int(variant == 0 ? Axis::Row : Axis::Column);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(12, 9)),
                      FileHandlingModeType(mode));
    shapeTable(model, TableShape(shape));
    model.setData(model.index(1, 1), QStringLiteral("edited"));
    // The three anchors differ in both row and column, so the same selection gives three separate
    // insertion places on either axis.
    const RangeVector ranges = selectWith(model, cells({ { 1, 1 }, { 4, 3 }, { 8, 6 } }));
    UndoPusher pusher(&model);
    QList<QJsonObject> records;
    pusher.setRecordSink([&records](const QJsonObject &record) { records.append(record); });
    // The leading colons are needed because the member function of the same name hides the free
    // helper. The helper gets a factory instead of a finished command; ranges is copied on each
    // call, so every command made starts from the same targets.
    const QString failure
        = ::roundTrip(model, pusher, [&] { return makeInsert(model, Axis(axis), ranges, 2, true); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(!records.isEmpty());
    // The front record belongs to the first command run, so it must carry the count and side given
    // to makeInsert.
    QCOMPARE(records.front().value(QStringLiteral("op")).toString(),
             Axis(axis) == Axis::Row ? QStringLiteral("insert_rows")
                                     : QStringLiteral("insert_cols"));
    QCOMPARE(records.front().value(QStringLiteral("count")).toInt(), 2);
    QCOMPARE(records.front().value(QStringLiteral("before")).toBool(), true);
}

void TestUndoInsert::rowFilterMovesWithInsertion()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(20, 8)));
    FilterData rowFilter;
    // The filter is tied to row 10 by position, so three rows inserted above row 5 must move it to
    // 13, and undo must bring it back to 10. Otherwise it would go on filtering by a different
    // row.
    rowFilter.location = Range(10, RangeType::Row, 1);
    rowFilter.pattern = QStringLiteral("r10");
    rowFilter.compile();
    model.setFilters({ rowFilter }, false, false);
    const RangeVector ranges = selectWith(model, cells({ { 5, 0 } }));
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(new InsertRowsCommand(&model, ranges, 3, true, true)));
    QCOMPARE(model.filters.size(), std::size_t(1));
    QCOMPARE(model.filters.front().location.startRow, 13);
    pusher.undo();
    QCOMPARE(model.filters.front().location.startRow, 10);
}

void TestUndoInsert::blockSelectionBecomesRowsOnInsertedRows()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(20, 8)));
    // Covers rows 2 to 4 and columns 1 to 3, so each of its three rows is an anchor of its own.
    Range block(2, 1, 4, 3, 1);
    block.type = RangeType::Block;
    const RangeVector ranges = selectWith(model, { block });
    UndoPusher pusher(&model);
    auto *command = new InsertRowsCommand(&model, ranges, 1, true, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(model.selection.size(), std::size_t(3));
    // One row goes above each of rows 2, 3 and 4. Each earlier insertion shifts the next place by
    // one: 2, then 3 + 1 = 4, then 4 + 2 = 6.
    const int expectedRows[] = { 2, 4, 6 };
    for (int i = 0; i < 3; ++i) {
        const Range &range = model.selection[std::size_t(i)];
        // The block cannot stay one range, as the new rows are not adjacent. It becomes one row
        // range per new row and keeps the column span 1 to 3.
        QCOMPARE(range.type, RangeType::Row);
        QCOMPARE(range.startRow, expectedRows[i]);
        QCOMPARE(range.startCol, 1);
        QCOMPARE(range.endCol, 3);
        QCOMPARE(gridCell(model, expectedRows[i], 0), QString());
    }
}

void TestUndoInsert::hiddenRowsStayWithTheirAnchor()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(10, 3)));
    model.setHiddenRows({ 3, 4 }, true);
    // Visible row 2 is data row 2; rows 3 and 4 are hidden behind it.
    const RangeVector ranges = selectWith(model, cells({ { 2, 0 } }));
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(new InsertRowsCommand(&model, ranges, 1, false, true)));
    // Read from the raw data, because displayed rows would not show where the hidden ones went.
    // Rows 3 and 4 keep their places, the new row becomes data row 5, and the old row 5 moves to
    // 6.
    QCOMPARE(model.tableData.getRawCellData(3, 0).toString(), UndoFixture::gridText(3, 0));
    QCOMPARE(model.tableData.getRawCellData(4, 0).toString(), UndoFixture::gridText(4, 0));
    QCOMPARE(model.tableData.getRawCellData(5, 0).toString(), QString());
    QCOMPARE(model.tableData.getRawCellData(6, 0).toString(), UndoFixture::gridText(5, 0));
    // With two rows still hidden, data row 5 is displayed as row 3, directly below the anchor the
    // user sees.
    QCOMPARE(UndoFixture::text(model, 3, 0), QString());
}

void TestUndoInsert::manyAnchorsUseTheBlockPath_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("anchors");
    QTest::addColumn<QStringList>("labels");
    // 99 and 100 sit on either side of the limit at which the command changes its way of working.
    // Below it no progress label is expected; from 100 on there is one for the insertion and one
    // for the undo.
    QTest::newRow("99 rows, one call per place") << int(Axis::Row) << 99 << QStringList();
    QTest::newRow("100 rows, one block job")
        << int(Axis::Row) << 100
        << QStringList { QStringLiteral("Inserting rows..."),
                         QStringLiteral("Undoing inserted rows...") };
    QTest::newRow("100 columns, one block job")
        << int(Axis::Column) << 100
        << QStringList { QStringLiteral("Inserting columns..."),
                         QStringLiteral("Undoing inserted columns...") };
}

void TestUndoInsert::manyAnchorsUseTheBlockPath()
{
    QFETCH(int, axis);
    QFETCH(int, anchors);
    QFETCH(QStringList, labels);
    const bool rows = Axis(axis) == Axis::Row;
    UndoFixture fixture;
    TableModel model(true);
    // 210 lines leave room for the last of 100 anchors, which is at 2 * 99 = 198.
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"),
                                           rows ? UndoFixture::gridCsv(210, 3)
                                                : UndoFixture::gridCsv(3, 210)));
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < anchors; ++i)
        places.emplace_back(rows ? 2 * i : 0, rows ? 0 : 2 * i);
    const RangeVector ranges = selectWith(model, cells(places));
    // Has to exist before the push, or the label of the insertion would be missed.
    DialogLabels seen(model);
    UndoPusher pusher(&model);
    const TableSnapshot before = TableSnapshot::of(model);
    QVERIFY(pusher.push(makeInsert(model, Axis(axis), ranges, 1, false)));
    QCOMPARE(rows ? model.getDataRowCount() : model.getDataColCount(), 210 + anchors);
    // Below (right of) each anchor: every second place after the first is new.
    for (int i = 0; i < anchors; ++i) {
        const int anchorNow = 2 * i + i;
        QCOMPARE(rows ? gridCell(model, anchorNow, 0) : gridCell(model, 0, anchorNow),
                 rows ? UndoFixture::gridText(2 * i, 0) : UndoFixture::gridText(0, 2 * i));
        QCOMPARE(rows ? gridCell(model, anchorNow + 1, 0) : gridCell(model, 0, anchorNow + 1),
                 QString());
    }
    // The displayed count has to follow the data count, so that the view shows the new lines too.
    QCOMPARE(rows ? model.rowCount() : model.columnCount(), 210 + anchors);
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    // Compared after the undo, so the list covers both directions, in order.
    QCOMPARE(seen.labels, labels);
}

void TestUndoInsert::refusedRedoLeavesTableAndStack_data()
{
    QTest::addColumn<int>("anchors");
    // 3 anchors stay under the limit of 100 and 100 reach it, so a refusal is tried on both
    // insertion paths.
    QTest::newRow("one call per place") << 3;
    QTest::newRow("block job") << 100;
}

void TestUndoInsert::refusedRedoLeavesTableAndStack()
{
    QFETCH(int, anchors);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(210, 3)));
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < anchors; ++i)
        places.emplace_back(2 * i, 0);
    const RangeVector ranges = selectWith(model, cells(places));
    // Preview mode refuses every data change, the block job and the per-place inserts alike.
    model.previewMode = true;
    const TableSnapshot before = TableSnapshot::of(model);
    const int displayed = model.rowCount();
    UndoPusher pusher(&model);
    auto *command = new InsertRowsCommand(&model, ranges, 1, true, true);
    // A refused command differs from a cancelled one: push reports failure, yet the command stays
    // on the stack, above the index, where a redo can try it again. That is also why the pointer
    // may still be read below.
    QVERIFY(!pusher.push(command));
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    QCOMPARE(model.rowCount(), displayed);
    QCOMPARE(pusher.stack().index(), 0);
    QCOMPARE(pusher.stack().count(), 1);
    QVERIFY(!command->cancelled);
    QVERIFY(!command->valid);
    QVERIFY(command->inserted.noneApplied());
    // Undo has nothing to take; a redo once data may change again inserts the rows.
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
    model.previewMode = false;
    // The refusal is not final. The redo inserts the rows afresh and sets valid again, for example
    // giving 213 rows with 3 anchors.
    pusher.redo();
    QCOMPARE(model.getDataRowCount(), 210 + anchors);
    QCOMPARE(pusher.stack().index(), 1);
    QVERIFY(command->valid);
}

void TestUndoInsert::refusedUndoKeepsTableAndStackConsistent()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(20, 4)));
    const RangeVector ranges = selectWith(model, cells({ { 3, 0 }, { 6, 0 } }));
    const TableSnapshot original = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new InsertRowsCommand(&model, ranges, 2, true, true);
    QVERIFY(pusher.push(command));
    // Taken along with the original so that, after the refused undo, a full undo and a full redo
    // can each be compared exactly.
    const TableSnapshot inserted = TableSnapshot::of(model);
    model.previewMode = true;
    pusher.undo();
    // The refused undo took nothing back, so the stack stays above the command.
    QCOMPARE(pusher.stack().index(), 1);
    QVERIFY(!command->cancelled);
    // Still marked as applied in full, since a later undo relies on it to know what to remove.
    QVERIFY(command->inserted.allApplied());
    QCOMPARE(model.getDataRowCount(), 24);
    // Two rows went in above row 3, so its text is at 5 for as long as the insertion stands.
    QCOMPARE(UndoFixture::text(model, 5, 0), UndoFixture::gridText(3, 0));
    model.previewMode = false;
    pusher.undo();
    QCOMPARE(TableSnapshot::of(model).difference(original), QString());
    pusher.redo();
    QCOMPARE(TableSnapshot::of(model).difference(inserted), QString());
}

void TestUndoInsert::emptyTargetsOrCountMakeNoCommand_data()
{
    QTest::addColumn<bool>("withTargets");
    QTest::addColumn<int>("count");
    // Each row breaks one precondition alone: no targets with a usable count, or a target with a
    // count below 1.
    QTest::newRow("no target ranges") << false << 2;
    QTest::newRow("count 0") << true << 0;
    QTest::newRow("negative count") << true << -1;
}

void TestUndoInsert::emptyTargetsOrCountMakeNoCommand()
{
    QFETCH(bool, withTargets);
    QFETCH(int, count);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    const RangeVector ranges = withTargets ? cells({ { 1, 1 } }) : RangeVector();
    UndoPusher pusher(&model);
    const TableSnapshot before = TableSnapshot::of(model);
    // Such a command never reaches the stack, unlike one refused by the model, which stays there
    // for a later redo. No pointer is kept, as nothing may use the command after this.
    QVERIFY(!pusher.push(new InsertRowsCommand(&model, ranges, count, true, true)));
    QVERIFY(!pusher.push(new InsertColsCommand(&model, ranges, count, false, true)));
    QCOMPARE(pusher.stack().count(), 0);
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
}

// QTEST_MAIN defines main, so this test has to be built as an executable of its own.
QTEST_MAIN(TestUndoInsert)
#include "tst_undo_insert.moc"
