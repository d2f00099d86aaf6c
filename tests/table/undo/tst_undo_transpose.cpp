/*
 * Swaps the rows and columns of a table through an undoable command and checks that sizes, cells,
 * selection, main cell and sort indicators turn with it. A test loads a generated grid, sets a
 * selection, gives those ranges to the command and pushes it. The selection has to be in place
 * before the command is built, as its ranges are an argument. Undo must then restore the earlier
 * state, which the last test checks over several table shapes and file handling modes.
 */
#include "table/undo/transposetablecommand.h"
#include "undofixture.h"

#include <QtTest>

namespace {

// Describes a range together with its type as one test data value. The data rows fill it by
// position, so the order has to stay type, start row, start column, end row, end column.
struct Piece
{
    RangeType type;
    int startRow;
    int startCol;
    int endRow;
    int endCol;
};

Range makeRange(const Piece &piece)
{
    Range range(piece.startRow, piece.startCol, piece.endRow, piece.endCol, 1);
    range.type = piece.type;
    return range;
}

} // namespace

Q_DECLARE_METATYPE(Piece)

class TestUndoTranspose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void swapsRowAndColumnCounts();
    void swapsTheViewAndTheSelection_data();
    void swapsTheViewAndTheSelection();
    void blockMainCellTurnsWithIt();
    void selectionIsSetWhateverChangeSelectionSays();
    void sortIndicatorsClearAndComeBack();
    void roundTrip_data();
    void roundTrip();
};

void TestUndoTranspose::swapsRowAndColumnCounts()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(3, 5)));
    // Row 1, column 4 is the last column of the 3 by 5 grid. After the swap it is row 4, column 1,
    // a row that did not exist before.
    const RangeVector ranges = selectWith(model, { Range(1, 4, 1) });
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(new TransposeTableCommand(&model, ranges, true)));
    // The counts of the data and those of the view are checked separately, since both have to
    // follow the swap.
    QCOMPARE(model.getDataRowCount(), 5);
    QCOMPARE(model.getDataColCount(), 3);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.mainCell.startRow, 4);
    QCOMPARE(model.mainCell.startCol, 1);
    pusher.undo();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.mainCell.startRow, 1);
}

void TestUndoTranspose::swapsTheViewAndTheSelection_data()
{
    QTest::addColumn<Piece>("selected");
    QTest::addColumn<Piece>("expected");
    QTest::newRow("cell (1, 4)") << Piece { RangeType::Cell, 1, 4, 1, 4 }
                                 << Piece { RangeType::Cell, 4, 1, 4, 1 };
    // The open end INT_MAX becomes the end row of a column. With eight rows it is closed at 7, so
    // whole row 2 turns into column 2, rows 0 to 7.
    QTest::newRow("whole row 2") << Piece { RangeType::Row, 2, 0, 2, INT_MAX }
                                 << Piece { RangeType::Column, 0, 2, 7, 2 };
    // A partial line stays partial: row 4 from column 2 to 7 becomes column 4 from row 2 to 7.
    QTest::newRow("row 4, columns 2 to 7")
        << Piece { RangeType::Row, 4, 2, 4, 7 } << Piece { RangeType::Column, 2, 4, 7, 4 };
}

void TestUndoTranspose::swapsTheViewAndTheSelection()
{
    QFETCH(Piece, selected);
    QFETCH(Piece, expected);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(8, 8)));
    const RangeVector ranges = selectWith(model, { makeRange(selected) });
    const TableSnapshot before = TableSnapshot::of(model);
    UndoPusher pusher(&model);
    auto *command = new TransposeTableCommand(&model, ranges, true);
    QVERIFY(pusher.push(command));
    // The cell at (4, 1) must now show what the grid generated for (1, 4), and (6, 2) what it
    // generated for (2, 6).
    QCOMPARE(UndoFixture::text(model, 4, 1), UndoFixture::gridText(1, 4));
    QCOMPARE(UndoFixture::text(model, 6, 2), UndoFixture::gridText(2, 6));
    QCOMPARE(model.selection.size(), std::size_t(1));
    const Range &range = model.selection.front();
    QCOMPARE(range.type, expected.type);
    QCOMPARE(range.startRow, expected.startRow);
    QCOMPARE(range.startCol, expected.startCol);
    // An open end is closed at the last row when the selection is set.
    QCOMPARE(range.endRow, expected.endRow);
    QCOMPARE(range.endCol, expected.endCol);
    QCOMPARE(command->toJson().value(QStringLiteral("op")).toString(), QStringLiteral("transpose"));
    pusher.undo();
    // difference() describes the first state against the second, so an empty string means that
    // undo brought everything in the snapshot back.
    QCOMPARE(TableSnapshot::of(model).difference(before), QString());
}

void TestUndoTranspose::blockMainCellTurnsWithIt()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(8, 8)));
    Range block(1, 3, 2, 6, 1);
    block.type = RangeType::Block;
    block.hasMainCell = true;
    // The offsets count from the top left corner of the block, so the main cell is (1 + 1, 3 + 0)
    // = (2, 3).
    block.mainCellRowOffset = 1;
    block.mainCellColOffset = 0;
    const RangeVector ranges { block };
    model.setSelection(ranges, true, true);
    QCOMPARE(model.mainCell.startRow, 2);
    QCOMPARE(model.mainCell.startCol, 3);
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(new TransposeTableCommand(&model, ranges, true)));
    QCOMPARE(model.selection.size(), std::size_t(1));
    const Range &range = model.selection.front();
    QCOMPARE(range.type, RangeType::Block);
    // Rows 1 to 2 and columns 3 to 6 change places. The main cell goes from (2, 3) to (3, 2), so
    // its offsets within the block are swapped as well, from (1, 0) to (0, 1).
    QCOMPARE(range.startRow, 3);
    QCOMPARE(range.endRow, 6);
    QCOMPARE(range.startCol, 1);
    QCOMPARE(range.endCol, 2);
    QCOMPARE(model.mainCell.startRow, 3);
    QCOMPARE(model.mainCell.startCol, 2);
}

void TestUndoTranspose::selectionIsSetWhateverChangeSelectionSays()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(3, 5)));
    const RangeVector ranges = selectWith(model, { Range(1, 4, 1) });
    UndoPusher pusher(&model);
    // Even with false as the last argument the selection follows the swap, and undo returns it to
    // (1, 4).
    QVERIFY(pusher.push(new TransposeTableCommand(&model, ranges, false)));
    QCOMPARE(model.mainCell.startRow, 4);
    QCOMPARE(model.mainCell.startCol, 1);
    pusher.undo();
    QCOMPARE(model.mainCell.startRow, 1);
    QCOMPARE(model.mainCell.startCol, 4);
}

void TestUndoTranspose::sortIndicatorsClearAndComeBack()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(3, 5)));
    // Written straight into the model, so no sort runs. The two differ in each field, so a mix-up
    // between them on undo would be noticed.
    model.colSortIndicator = { SortType(1), Axis::Row, 2 };
    model.rowSortIndicator = { SortType(0), Axis::Column, 1 };
    const RangeVector ranges = selectWith(model, { Range(0, 0, 1) });
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(new TransposeTableCommand(&model, ranges, true)));
    // The push has to clear both indicators, and undo must put each one back in its own place
    // instead of swapping them like the table.
    QCOMPARE(model.colSortIndicator.order, SortKey::noOrder);
    QCOMPARE(model.rowSortIndicator.order, SortKey::noOrder);
    pusher.undo();
    QCOMPARE(model.colSortIndicator, (SortKey { SortType(1), Axis::Row, 2 }));
    QCOMPARE(model.rowSortIndicator, (SortKey { SortType(0), Axis::Column, 1 }));
}

void TestUndoTranspose::roundTrip_data()
{
    addRoundTripRows();
}

void TestUndoTranspose::roundTrip()
{
    QFETCH(int, shape);
    QFETCH(int, mode);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(12, 9)),
                      FileHandlingModeType(mode));
    shapeTable(model, TableShape(shape));
    // Edited after the table has been shaped, so the swap has to carry a changed cell as well as
    // loaded ones.
    model.setData(model.index(2, 4), QStringLiteral("edited"));
    // A filter and hidden columns turn with the table and back.
    FilterData filter;
    filter.location = Range(1, RangeType::Column, 1);
    filter.pattern = QStringLiteral("#^r");
    // The pattern is set first, because compile() works from what the filter holds at that moment.
    filter.compile();
    model.setHiddenCols({ 5 }, true);
    model.setFilters({ filter }, true, false);
    const RangeVector ranges = selectWith(model, { Range(1, 3, 1), Range(5, RangeType::Row, 1) });
    UndoPusher pusher(&model);
    // The leading :: reaches the shared helper, as the plain name would find this slot. The lambda
    // builds a new command on each call, and the helper returns a description of the failure, or
    // an empty string on success.
    const QString failure = ::roundTrip(
        model, pusher, [&] { return new TransposeTableCommand(&model, ranges, true); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(TestUndoTranspose)
#include "tst_undo_transpose.moc"
