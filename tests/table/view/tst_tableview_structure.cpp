/*
 * Row, column and cell operations are run on generated grids or short CSV texts, and the tests
 * check which texts ended up where and how many undo steps were left. Two rules run through the
 * cases: an operation that changes the table is one step, and one that has nothing to do, is
 * refused or is cancelled leaves no step. Selections are often built by hand from ranges, because
 * the marked main cell decides how far a move or a duplicate shifts the cells. Grid texts name
 * their origin, such as r1c0 for row 1 and column 0, so a misplaced cell can be traced at once.
 */
#include "opsfixture.h"

#include "table/undo/cellcontentscommand.h"

#include <QtTest>

// Inserting, duplicating, moving and removing rows, columns and cell contents.
class TestTableViewStructure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moveRowsUpStopsAtTheTop_data();
    void moveRowsUpStopsAtTheTop();
    void wholeSectionsBlockMovesAlongThem();
    void insertMultipleRowsIsOneStep();
    void duplicateToClampsAtTheEdge();
    void moveOffTheEdgeIsRefused_data();
    void moveOffTheEdgeIsRefused();
    void moveWithinTheTableMovesTexts();
    void droppedCellsPastTheEdgeStay_data();
    void droppedCellsPastTheEdgeStay();
    void moveDownIsUndoneInOneStep();
    void bulkCommandFromThousandCells_data();
    void bulkCommandFromThousandCells();
    void duplicateRowsKeepTheTopmost();
    void duplicatesCompareWholeCells();
    void hiddenDuplicateStays();
    void duplicatesBasedOnSelectedColumns();
    void cancelledDuplicateSearchRemovesNothing();
    void spaceIsContent();
    void hiddenColumnTextKeepsRow();
    void headerOnlyColumnIsEmpty_data();
    void headerOnlyColumnIsEmpty();
    void extraneousWithoutEmptyEndLeavesNoStep();
    void removeCellsAndRestOfRow();

private:
    // The length of the list is the current row count, so one comparison covers both the texts and
    // the number of rows left.
    static QStringList column(const OpsFixture &f, int col)
    {
        QStringList texts;
        for (int r = 0; r < f.model->getDataRowCount(); ++r)
            texts << f.cell(r, col);
        return texts;
    }
};

void TestTableViewStructure::moveRowsUpStopsAtTheTop_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("from row 0") << 0 << QStringList({ "r0c0", "r1c0", "r2c0" });
    // Row 1 goes up by one and row 0 takes its place, whereas the topmost row has nowhere to go
    // and the call changes nothing.
    QTest::newRow("from row 1") << 1 << QStringList({ "r1c0", "r0c0", "r2c0" });
}

void TestTableViewStructure::moveRowsUpStopsAtTheTop()
{
    QFETCH(int, top);
    QFETCH(QStringList, expected);
    OpsFixture f(OpsFixture::grid(3, 2));
    f.select(top, 0, top, 1);
    f.view.moveRowsRelative(-1);
    QCOMPARE(column(f, 0), expected);
}

void TestTableViewStructure::wholeSectionsBlockMovesAlongThem()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    // A whole column already covers every row, so it cannot go up or down; the whole row below is
    // the same case sideways.
    Range wholeColumn(1, RangeType::Column, 1);
    wholeColumn.hasMainCell = true;
    wholeColumn.mainCellOffset = 0;
    f.select(RangeVector { wholeColumn });
    f.view.moveRowsRelative(1);
    f.view.moveRowsRelative(-1);
    Range wholeRow(1, RangeType::Row, 1);
    wholeRow.hasMainCell = true;
    wholeRow.mainCellOffset = 0;
    f.select(RangeVector { wholeRow });
    f.view.moveColsRelative(1);
    f.view.moveColsRelative(-1);
    // The texts alone would prove little, since a move and its opposite cancel out. The undo count
    // shows that none of the four calls did anything.
    QCOMPARE(f.undoCount(), 0);
    QCOMPARE(column(f, 1), QStringList({ "r0c1", "r1c1", "r2c1" }));
}

void TestTableViewStructure::insertMultipleRowsIsOneStep()
{
    OpsFixture f(OpsFixture::grid(3, 2));
    f.select(1, 0, 1, 0);
    f.view.insertRows(3, true);
    // The three new rows come in above the selected row 1, which ends up at row 4.
    QCOMPARE(column(f, 0), QStringList({ "r0c0", "", "", "", "r1c0", "r2c0" }));
    QCOMPARE(f.undoCount(), 1);
    f.view.undo();
    QCOMPARE(column(f, 0), QStringList({ "r0c0", "r1c0", "r2c0" }));
}

void TestTableViewStructure::duplicateToClampsAtTheEdge()
{
    OpsFixture f(OpsFixture::grid(4, 2));
    // The main cell is in the second range. The shift is counted from it and not from the first
    // range: (3, 1) to (0, 1) is three rows up and no columns across.
    Range main(3, 1, 1);
    main.hasMainCell = true;
    f.select(RangeVector { Range(1, 0, 1), main });
    // Three rows up: the cell of row 1 would land at row -2 and is placed at row 0.
    f.view.duplicateCellContentsTo(0, 1);
    QCOMPARE(f.cell(0, 0), QStringLiteral("r1c0"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("r3c1"));
    // Duplicating leaves the sources as they were.
    QCOMPARE(f.cell(1, 0), QStringLiteral("r1c0"));
    QCOMPARE(f.cell(3, 1), QStringLiteral("r3c1"));
}

namespace {

// Takes the main cell in table coordinates and stores it relative to the block's corner: a block
// starting at (1, 0) with its main cell at (2, 1) gets the offsets 1 and 1. The main cell has to
// lie inside the block.
Range blockWithMain(int top, int left, int bottom, int right, int mainRow, int mainCol)
{
    Range block(top, left, bottom, right, 1);
    block.hasMainCell = true;
    block.mainCellRowOffset = mainRow - top;
    block.mainCellColOffset = mainCol - left;
    return block;
}

} // namespace

void TestTableViewStructure::moveOffTheEdgeIsRefused_data()
{
    QTest::addColumn<RangeVector>("selection");
    // The main cell (2, 2) could go to (1, 1), but the other selected cell would go from (0, 0) to
    // (-1, -1), so the whole move is refused.
    Range main(2, 2, 1);
    main.hasMainCell = true;
    QTest::newRow("single cell") << RangeVector { Range(0, 0, 1), main };
    QTest::newRow("block") << RangeVector { blockWithMain(0, 0, 1, 1, 1, 1) };
    // Rows 1 to 100 by ten columns are 1000 cells, enough for the bulk command. The rows would fit
    // at 0 to 99; it is column 0 that would leave the table on the left.
    QTest::newRow("bulk block") << RangeVector { blockWithMain(1, 0, 100, 9, 2, 1) };
}

void TestTableViewStructure::moveOffTheEdgeIsRefused()
{
    QFETCH(RangeVector, selection);
    OpsFixture f(OpsFixture::grid(110, 10));
    f.select(selection);
    const Range main = f.model->mainCell;
    // One row and one column up and left of the main cell: some text would leave the table.
    f.view.moveCellContentsAbsolute(f.model->selection, main, main.startRow - 1, main.startCol - 1);
    QCOMPARE(f.undoCount(), 0);
    // Column 1 holds sources or targets in all three cases, so a move carried out even in part
    // would show here.
    for (int r = 0; r < 110; ++r)
        QCOMPARE(f.cell(r, 1), OpsFixture::gridText(r, 1));
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(0, 0));
}

void TestTableViewStructure::moveWithinTheTableMovesTexts()
{
    OpsFixture f(OpsFixture::grid(4, 4));
    f.select(RangeVector { blockWithMain(1, 1, 2, 2, 1, 1) });
    f.view.moveCellContentsTo(0, 0);
    // The cell (1, 1) is both a source and a target. It gives its text to (0, 0) and must end with
    // r2c2, so emptying the sources must not wipe what has just arrived.
    QCOMPARE(f.cell(0, 0), QStringLiteral("r1c1"));
    QCOMPARE(f.cell(1, 1), QStringLiteral("r2c2"));
    QCOMPARE(f.cell(2, 2), QString());
    QCOMPARE(f.cell(2, 1), QString());
    QCOMPARE(f.undoCount(), 1);
    f.view.undo();
    QCOMPARE(f.cell(2, 2), QStringLiteral("r2c2"));
    QCOMPARE(f.cell(0, 0), QStringLiteral("r0c0"));
}

// The shift is the drop cell minus the grabbed cell (2, 2). Dropping at (0, 2) is two rows up and
// would put the block's first row at -1; dropping at (3, 3) is one down and one right and fits.
// Counted from the main cell (1, 1) instead, (0, 2) would be one row up and would fit.
void TestTableViewStructure::droppedCellsPastTheEdgeStay_data()
{
    QTest::addColumn<int>("dropRow");
    QTest::addColumn<int>("dropCol");
    QTest::addColumn<bool>("moves");
    // The block (1,1)-(2,2) is grabbed at its cell (2,2), one row and column from its start.
    QTest::newRow("one row past the top") << 0 << 2 << false;
    QTest::newRow("one column past the left") << 2 << 0 << false;
    QTest::newRow("past the top, one column right") << 0 << 3 << false;
    QTest::newRow("inside") << 3 << 3 << true;
}

void TestTableViewStructure::droppedCellsPastTheEdgeStay()
{
    QFETCH(int, dropRow);
    QFETCH(int, dropCol);
    QFETCH(bool, moves);
    OpsFixture f(OpsFixture::grid(5, 5));
    // The drop is given as a point in the view, so the window has to be on screen before cells are
    // turned into positions.
    QVERIFY(f.exposed);
    f.select(RangeVector { blockWithMain(1, 1, 2, 2, 1, 1) });
    f.view.beginCellDrag(Range(2, 2, 1));
    // The drop reports success in the refused cases too; only the undo count and the texts tell
    // them apart.
    QVERIFY(f.view.dropCells(&f.view, f.cellCenter(dropRow, dropCol)));
    f.view.finishCellDrag();
    QCOMPARE(f.undoCount(), moves ? 1 : 0);
    QCOMPARE(f.cell(1, 1), moves ? QString() : OpsFixture::gridText(1, 1));
    // Another cell that is source and target at once: it passes r2c2 on to (3, 3) and receives
    // r1c1.
    QCOMPARE(f.cell(2, 2), moves ? QStringLiteral("r1c1") : OpsFixture::gridText(2, 2));
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(0, 0));
    if (!moves)
        return;
    // The sources the block left are emptied, and one undo puts everything back.
    QCOMPARE(f.cell(3, 3), QStringLiteral("r2c2"));
    QCOMPARE(f.cell(1, 2), QString());
    QCOMPARE(f.cell(2, 1), QString());
    f.view.undo();
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c)
            QCOMPARE(f.cell(r, c), OpsFixture::gridText(r, c));
    }
}

void TestTableViewStructure::moveDownIsUndoneInOneStep()
{
    OpsFixture f(OpsFixture::grid(4, 2));
    f.select(0, 0, 1, 0);
    // Unlike a move to a target cell, which leaves empty cells behind, this one trades places with
    // the neighbour, so no text is lost.
    f.view.moveCellContentsRelative(1, 0);
    // The row below moves into the place the block leaves.
    QCOMPARE(column(f, 0), QStringList({ "r2c0", "r0c0", "r1c0", "r3c0" }));
    QCOMPARE(f.undoCount(), 1);
    f.view.undo();
    QCOMPARE(column(f, 0), QStringList({ "r0c0", "r1c0", "r2c0", "r3c0" }));
}

void TestTableViewStructure::bulkCommandFromThousandCells_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("bulk");
    // 111 rows by 9 columns are 999 cells, one short of the limit that the next case meets
    // exactly.
    QTest::newRow("999 cells") << 111 << 9 << false;
    QTest::newRow("1000 cells") << 100 << 10 << true;
}

void TestTableViewStructure::bulkCommandFromThousandCells()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(bool, bulk);
    // 120 rows leave room below the larger block of 111, so the move down is possible in both
    // cases.
    OpsFixture f(OpsFixture::grid(120, 10));
    f.select(0, 0, rows - 1, cols - 1);
    f.view.moveCellContentsRelative(1, 0);
    QCOMPARE(f.undoCount(), 1);
    const auto *command = f.view.undoHistory()->command(0);
    // The class of the command shows which way was taken; the texts checked after it have to come
    // out the same for both.
    QCOMPARE(dynamic_cast<const CellContentsCommand *>(command) != nullptr, bulk);
    QCOMPARE(f.cell(rows, cols - 1), OpsFixture::gridText(rows - 1, cols - 1));
    // The row below the block goes to the top: with 100 rows, r100c0 ends up at (0, 0) and r99c9
    // at (100, 9).
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(rows, 0));
}

void TestTableViewStructure::duplicateRowsKeepTheTopmost()
{
    OpsFixture f("a,1\nb,2\na,1\na,1\n");
    // With false the whole row is compared. Rows 2 and 3 both repeat row 0, and removing the two
    // is still one undo step.
    f.view.removeDuplicateRows(false);
    QCOMPARE(column(f, 0), QStringList({ "a", "b" }));
    QCOMPARE(f.undoCount(), 1);
    f.view.undo();
    QCOMPARE(column(f, 0), QStringList({ "a", "b", "a", "a" }));
}

void TestTableViewStructure::duplicatesCompareWholeCells()
{
    // Both rows read "abc" when their cells are joined, so the comparison has to keep the cell
    // borders.
    OpsFixture f("ab,c\na,bc\n");
    f.view.removeDuplicateRows(false);
    QCOMPARE(f.model->getDataRowCount(), 2);
    QCOMPARE(f.undoCount(), 0);
}

void TestTableViewStructure::hiddenDuplicateStays()
{
    OpsFixture f("a\nb\na\n");
    // Row 2 repeats row 0 but is hidden, so it is not removed. The row count of 3 includes it.
    f.model->setHiddenRows({ 2 }, true);
    f.view.removeDuplicateRows(false);
    QCOMPARE(f.model->getDataRowCount(), 3);
}

void TestTableViewStructure::duplicatesBasedOnSelectedColumns()
{
    OpsFixture f("a,1\nb,2\na,3\n");
    // One selected cell is enough to name column 0 as the key. The row a,3 then counts as a
    // duplicate of a,1 although column 1 differs.
    f.select(0, 0, 0, 0);
    f.view.removeDuplicateRows(true);
    QCOMPARE(column(f, 1), QStringList({ "1", "2" }));
}

void TestTableViewStructure::cancelledDuplicateSearchRemovesNothing()
{
    OpsFixture f("a\na\n");
    // The cancel has to arrive while removeDuplicateRows is still running, so it hangs on a signal
    // of the model instead of following the call.
    connect(f.model, &TableModel::closeLauncherAggresivelySignal, this,
            [&] { f.model->requestCellOperationCancel(false, false); });
    f.view.removeDuplicateRows(false);
    QCOMPARE(f.model->getDataRowCount(), 2);
    QCOMPARE(f.undoCount(), 0);
    QVERIFY(!f.model->progressDialog);
}

void TestTableViewStructure::spaceIsContent()
{
    // Row 1 has two empty cells and goes; the quoted space in row 2 is text and keeps its row.
    OpsFixture f("a,b\n,\n\" \",\n");
    f.view.removeEmptyRows(false);
    QCOMPARE(column(f, 0), QStringList({ "a", " " }));
}

void TestTableViewStructure::hiddenColumnTextKeepsRow()
{
    OpsFixture f("a,b\n,x\n,\n");
    // Row 1 has its only text in the hidden column and stays, while row 2 has none anywhere and
    // goes.
    f.model->setHiddenCols({ 1 }, true);
    f.view.removeEmptyRows(false);
    QCOMPARE(column(f, 0), QStringList({ "a", "" }));
    QCOMPARE(f.cell(1, 0), QString());
    // Column 1 is hidden, so its text is read straight from the table data.
    QCOMPARE(f.model->tableData.getRawCellData(1, 1).toString(), QStringLiteral("x"));
}

void TestTableViewStructure::headerOnlyColumnIsEmpty_data()
{
    QTest::addColumn<bool>("basedOnSelectedRows");
    QTest::addColumn<int>("cols");
    // Below the header the column "extra" has no text and is removed. In the second case the
    // selected header row is what gets examined, and there the header text counts as content.
    QTest::newRow("all rows below the header") << false << 1;
    QTest::newRow("the header row selected") << true << 2;
}

void TestTableViewStructure::headerOnlyColumnIsEmpty()
{
    QFETCH(bool, basedOnSelectedRows);
    QFETCH(int, cols);
    OpsFixture f("name,extra\nx,\ny,\n");
    f.model->setNumHeaderRows(1);
    f.select(0, 0, 0, 1);
    f.view.removeEmptyCols(basedOnSelectedRows);
    QCOMPARE(f.model->getDataColCount(), cols);
}

void TestTableViewStructure::extraneousWithoutEmptyEndLeavesNoStep()
{
    // The grid is filled to its last row and column, so there is nothing to trim.
    OpsFixture f(OpsFixture::grid(3, 3));
    f.view.removeExtraneousRowsAndColumns();
    QCOMPARE(f.undoCount(), 0);
}

void TestTableViewStructure::removeCellsAndRestOfRow()
{
    OpsFixture f(OpsFixture::grid(2, 6));
    Range c(0, 2, 1);
    c.hasMainCell = true;
    // The leftmost selected cell of the row sets the start. Column 3 lies between the two selected
    // cells and is emptied with the rest, and row 1 is not touched.
    f.select(RangeVector { c, Range(0, 4, 1) });
    f.view.removeSelectedCellsAndRest(false);
    QCOMPARE(f.cell(0, 1), QStringLiteral("r0c1"));
    for (int col = 2; col < 6; ++col)
        QCOMPARE(f.cell(0, col), QString());
    QCOMPARE(f.cell(1, 3), QStringLiteral("r1c3"));
    // The cells are emptied, not taken out, so the table keeps its width.
    QCOMPARE(f.model->getDataColCount(), 6);
    QCOMPARE(f.undoCount(), 1);
}

QTEST_MAIN(TestTableViewStructure)
#include "tst_tableview_structure.moc"
