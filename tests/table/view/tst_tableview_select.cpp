/*
 * Runs a table view's selection commands on small grids and compares what the model then holds
 * with expected text. A typical test builds a ViewFixture, seeds the selection or main cell
 * through the model, calls a command on the view, then reads the result back through describe()
 * and mainOf(). Tests that use viewport sizes or scroll ranges first require the fixture to be
 * exposed. A few checks call SelectionShapes directly, so open ends and huge row counts are seen
 * without a model closing them. Where header counts matter they are set before setModel(), and the
 * selection comes last.
 */
#include "headerfreeze.h"
#include "table/view/selectionshapes.h"
#include "viewfixture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

// Moving the selection (relative, by a block, to an edge, by a screen, go-to) and the selection
// commands that reshape it.
class TestTableViewSelect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so the two must be renamed together.
    void upRefusedWhenSelectionTouchesTheEdge_data();
    void upRefusedWhenSelectionTouchesTheEdge();
    void leavingFrozenRowsCentresFirst();
    void relativeMoveShowsRowBelowFrozenRows();
    void blockMoveOfRowsOneToThree();
    void moveToEdgeKeepsExtents_data();
    void moveToEdgeKeepsExtents();
    void oneScreenDown();
    void goToBottomStopsAtTheData();
    void goToFarRightAndTop();
    void extendToEdge_data();
    void extendToEdge();
    void downToBottomOfTenMillionRowsIsOneRange();
    void entireRowsAndColumnsHeaderExcluded();
    void entireColumnsOfOpenRanges_data();
    void entireColumnsOfOpenRanges();
    void entireRowsOfOpenRanges();
    void duplicateColumnsLeaveOneOfEachGroup();
    void noDuplicatesKeepsTheSelection();
    void duplicateRowsBasedOnSelectedColumns();
    void fromMainCellTo_data();
    void fromMainCellTo();
    void selectColAndRow();
};

namespace {

// Corners are inclusive and zero-based. INT_MAX as last row or column leaves that side open to the
// table's end.
Range block(int r1, int c1, int r2, int c2)
{
    Range range(r1, c1, r2, c2, 1);
    return range;
}

// Takes the range by value and returns the changed copy, so calls can be nested inside a braced
// selection. Row and column are table coordinates, not offsets into the range: withMain(block(7,
// 1, 7, 3), 7, 2) marks the middle cell.
Range withMain(Range range, int row, int col)
{
    range.setMainCell(Range(row, col, 1));
    return range;
}

// Sets only the flag and no offset, because a single cell has just one place for its main cell.
Range cell(int row, int col, bool main = false)
{
    Range range(row, col, 1);
    range.hasMainCell = main;
    return range;
}

// A failed QVERIFY returns from this helper only; the calling test is marked as failed but runs
// on.
void setCell(TableModel *model, int row, int col, const QString &text)
{
    QVERIFY(model->setData(model->index(row, col), text, Qt::EditRole));
}

// The selection as text: one "kind r1,c1-r2,c2" item per range, open ends as "end" (the
// model's normalising closes them at the table's edge).
QStringList describe(const RangeVector &ranges)
{
    // Indexed by the numeric value of the range's type, so the order must match the enum, and a
    // type added there needs a name here.
    static const char *const kinds[] = { "cell", "row", "column", "block", "none" };
    const auto end
        = [](int v) { return v == INT_MAX ? QStringLiteral("end") : QString::number(v); };
    QStringList out;
    for (const Range &r : ranges)
        out << QStringLiteral("%1 %2,%3-%4,%5")
                   .arg(QLatin1String(kinds[int(r.type)]))
                   .arg(r.startRow)
                   .arg(r.startCol)
                   .arg(end(r.lastRowIndex()))
                   .arg(end(r.lastColIndex()));
    return out;
}

// QPoint is x then y, so the column comes first: a main cell at row 3, column 2 reads as QPoint(2,
// 3), the reverse of Range(3, 2, 1).
QPoint mainOf(const TableModel *model)
{
    return QPoint(model->mainCell.startCol, model->mainCell.startRow);
}

} // namespace

void TestTableViewSelect::initTestCase()
{
    // Runs once before the first test, since later tests pass Range values through data columns.
    registerRangeMetaTypes();
}

void TestTableViewSelect::upRefusedWhenSelectionTouchesTheEdge_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("up with the selection at row 0") << -1 << 0;
    QTest::newRow("left with the selection at column 0") << 0 << -1;
}

void TestTableViewSelect::upRefusedWhenSelectionTouchesTheEdge()
{
    QFETCH(int, rows);
    QFETCH(int, cols);

    // Rows 0 to 4 and columns 0 to 2 are selected with the main cell at row 3, column 2. The main
    // cell alone could still go up or left, so a refusal can only come from the selection's own
    // edge.
    ViewFixture f(10, 5);
    // The main cell lies lower and further right than the selection's top-left edge.
    f.model->setSelection({ withMain(block(0, 0, 4, 2), 3, 2) }, true, true);
    const QStringList before = describe(f.model->selection);
    f.view.moveSelectionRelative(rows, cols);
    QCOMPARE(describe(f.model->selection), before);
    QCOMPARE(mainOf(f.model), QPoint(2, 3));

    // A step with room on both sides still works, which shows that the refusal above was about the
    // edge.
    f.view.moveSelectionRelative(1, 1);
    QCOMPARE(mainOf(f.model), QPoint(3, 4));
}

void TestTableViewSelect::leavingFrozenRowsCentresFirst()
{
    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 2, 0);
    f.model->setMainRange(Range(1, 0, 1));
    QScrollBar *bar = f.view.verticalScrollBar();
    bar->setValue(1000);
    // Attached after the bar is set to 1000, so the first recorded value comes from the move and
    // not from the setup.
    QSignalSpy spy(bar, &QScrollBar::valueChanged);
    f.view.moveSelectionRelative(1, 0);
    QCOMPARE(mainOf(f.model), QPoint(0, 2));
    // First the row's top to the middle (at most to the top), then under the frozen rows.
    const int vh = f.view.viewport()->height();
    QVERIFY(!spy.isEmpty());
    // Rows are 20 pixels high, so row 2 starts at 40. With a viewport 60 high the first scroll
    // would go to 40 - 30 = 10; from a height of 80 upwards the result is clamped to 0.
    QCOMPARE(spy.first().at(0).toInt(), qMax(0, 40 - vh / 2));
    QCOMPARE(bar->value(), 0);
    // The two frozen rows cover the top 40 pixels, so a smaller position would put row 2 behind
    // them.
    QVERIFY(f.view.rowViewportPosition(2) >= 40);
}

void TestTableViewSelect::relativeMoveShowsRowBelowFrozenRows()
{
    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 2, 0);
    f.model->setMainRange(Range(50, 0, 1));
    f.view.scrollToMainCell(true, true);
    const int p = f.view.frozenHeight();
    // Upwards until the main row reaches the frozen pane: its top stays just below it.
    for (int i = 0; i < 30; ++i)
        f.view.moveSelectionRelative(-1, 0);
    // Thirty single steps up from row 50 end at row 20.
    QCOMPARE(mainOf(f.model), QPoint(0, 20));
    // Exact equality matters here: a smaller value would hide part of the row under the frozen
    // pane, a larger one would mean the view scrolled further than needed.
    QCOMPARE(f.view.rowViewportPosition(20), p);
}

void TestTableViewSelect::blockMoveOfRowsOneToThree()
{
    ViewFixture f(12, 4);
    // Column 1 holds data in rows 0 to 5, nothing in 6 and 7, data again from row 8.
    setCell(f.model, 6, 1, QString());
    setCell(f.model, 7, 1, QString());
    // For a column range the arguments are start row, start column and end row, so this is rows 1
    // to 3 of column 1.
    Range column(1, 1, 3, RangeType::Column, 1);
    column.setMainCell(Range(1, 1, 1));
    f.model->setSelection({ column }, true, true);

    f.view.moveSelectionByABlock(Direction::Down);
    // The numbers follow the leading edge. Going down, last row 3 runs to the end of its data at
    // row 5, a shift of 2, and the whole range and its main cell shift with it.
    QCOMPARE(describe(f.model->selection), QStringList { "column 3,1-5,1" });
    QCOMPARE(mainOf(f.model), QPoint(1, 3));

    f.view.moveSelectionByABlock(Direction::Down);
    // Last row 5 already ends its data, so it jumps the empty rows 6 and 7 to row 8, a shift of 3.
    QCOMPARE(describe(f.model->selection), QStringList { "column 6,1-8,1" });

    f.view.moveSelectionByABlock(Direction::Up);
    // Going up, the first row leads instead: row 6 is empty and the nearest data above is row 5,
    // so the range shifts by one.
    QCOMPARE(describe(f.model->selection), QStringList { "column 5,1-7,1" });
}

void TestTableViewSelect::moveToEdgeKeepsExtents_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QPoint>("main");

    // The main cell goes from row 3 to row 9, a distance of 6. Rows 2 to 4 would land on 8 to 10
    // and are held at 7 to 9, keeping their height; the cell at row 6 would land on 12 and stops
    // at 9.
    QTest::newRow("down") << int(Direction::Down)
                          << QStringList { "column 7,1-9,1", "cell 9,3-9,3" } << QPoint(1, 9);
    // Here the distance is -3. The cell goes from row 6 to row 3, not to the top, while rows 2 to
    // 4 would start at -1 and are held at 0 to 2.
    QTest::newRow("up") << int(Direction::Up) << QStringList { "column 0,1-2,1", "cell 3,3-3,3" }
                        << QPoint(1, 0);
}

void TestTableViewSelect::moveToEdgeKeepsExtents()
{
    QFETCH(int, direction);
    QFETCH(QStringList, expected);
    QFETCH(QPoint, main);

    ViewFixture f(10, 5);
    Range column(2, 1, 4, RangeType::Column, 1);
    column.setMainCell(Range(3, 1, 1));
    f.model->setSelection({ column, cell(6, 3) }, true, false);
    f.view.moveSelectionToEdge(Direction(direction));
    QCOMPARE(describe(f.model->selection), expected);
    QCOMPARE(mainOf(f.model), main);
}

void TestTableViewSelect::oneScreenDown()
{
    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    const int vh = f.view.viewport()->height();
    f.view.moveSelectionOneScreen(Direction::Down);
    // From row 0 the target is one and a half viewport heights down, the middle of the next
    // screen. With a height of 400 that is 600 / 20 = row 30; integer division picks the row that
    // contains the point.
    const int expected = (vh * 3 / 2) / 20;
    QCOMPARE(mainOf(f.model), QPoint(0, expected));
    const int y = f.view.rowViewportPosition(expected);
    // The whole row must be visible, its lower edge included.
    QVERIFY(y >= 0 && y + 20 <= vh);

    f.view.moveSelectionOneScreen(Direction::Up);
    // Only the direction is checked on the way back, not an exact row.
    QVERIFY(f.model->mainCell.startRow < expected);
}

void TestTableViewSelect::goToBottomStopsAtTheData()
{
    ViewFixture f(60, 5);
    QVERIFY(f.exposed);
    // Buffer rows count in rowCount() but hold no data: 60 + 20 gives 80 rows, while the last row
    // with data stays 59.
    f.model->setNumBufferRows(20);
    QCOMPARE(f.model->rowCount(), 80);
    f.model->setMainRange(Range(4, 3, 1));
    f.view.goToBottom();
    QCOMPARE(mainOf(f.model), QPoint(3, 59));
    QCOMPARE(describe(f.model->selection), QStringList { "cell 59,3-59,3" });
    const int y = f.view.rowViewportPosition(59);
    QVERIFY(y >= 0 && y + 20 <= f.view.viewport()->height());
}

void TestTableViewSelect::goToFarRightAndTop()
{
    ViewFixture f(60, 40);
    QVERIFY(f.exposed);
    f.model->setMainRange(Range(30, 2, 1));
    f.view.goToFarRight();
    QCOMPARE(mainOf(f.model), QPoint(39, 30));
    // A value above 0 shows that the forty columns are wider than the viewport and that the view
    // followed the main cell.
    QVERIFY(f.view.horizontalScrollBar()->value() > 0);
    f.view.goToTop();
    // Each jump changes one coordinate only: row 30 survived the jump to the right, and column 39
    // survives the jump to the top.
    QCOMPARE(mainOf(f.model), QPoint(39, 0));
    QCOMPARE(f.view.verticalScrollBar()->value(), 0);
}

// Expected texts assume the 10 by 5 table built in extendToEdge(), so the last row is 9 and the
// last column 4. With two header rows the first body row is 2.
void TestTableViewSelect::extendToEdge_data()
{
    QTest::addColumn<int>("extension");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("headerCols");
    QTest::addColumn<Range>("range");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QPoint>("main");

    using E = SelectionShapes::Extension;
    QTest::newRow("down from a cell") << int(E::DownToBottom) << 0 << 0 << cell(3, 2, true)
                                      << QStringList { "column 3,2-9,2" } << QPoint(2, 3);
    QTest::newRow("down from a row range")
        << int(E::DownToBottom) << 0 << 0 << withMain(block(7, 1, 7, 3), 7, 2)
        << QStringList { "block 7,1-9,3" } << QPoint(2, 7);
    QTest::newRow("up below two header rows")
        << int(E::UpToTopHeaderExcluded) << 2 << 0 << cell(5, 1, true)
        << QStringList { "column 2,1-5,1" } << QPoint(1, 5);
    // The target row 2 lies below the cell at row 1, so there is nothing to gain and the cell must
    // not turn into a reversed range.
    QTest::newRow("up inside the header rows adds nothing")
        << int(E::UpToTopHeaderExcluded) << 2 << 0 << cell(1, 1, true)
        << QStringList { "cell 1,1-1,1" } << QPoint(1, 1);
    // The range already starts at row 0, above the header's edge; extending must not cut it back
    // to row 2.
    QTest::newRow("up on a whole column keeps its start above the header")
        << int(E::UpToTopHeaderExcluded) << 2 << 0 << withMain(Range(1, RangeType::Column, 1), 0, 1)
        << QStringList { "column 0,1-9,1" } << QPoint(1, 0);
    QTest::newRow("up on a column below the header keeps its main cell")
        << int(E::UpToTopHeaderExcluded) << 2 << 0 << withMain(block(5, 1, 7, 1), 6, 1)
        << QStringList { "column 2,1-7,1" } << QPoint(1, 6);
    QTest::newRow("left on a row starting inside the header columns keeps its start")
        << int(E::LeftToStartHeaderExcluded) << 0 << 1 << withMain(block(3, 0, 3, 2), 3, 1)
        << QStringList { "row 3,0-3,2" } << QPoint(1, 3);
    QTest::newRow("left on a block moves its start to the header edge")
        << int(E::LeftToStartHeaderExcluded) << 0 << 1 << withMain(block(3, 3, 4, 4), 4, 4)
        << QStringList { "block 3,1-4,4" } << QPoint(4, 4);
    // Both the column and the columns gained run from row 4 to the end, so a single rectangle
    // holds them.
    QTest::newRow("left on a column to the table's end is one block")
        << int(E::LeftToStartHeaderExcluded) << 0 << 1 << withMain(block(4, 3, INT_MAX, 3), 5, 3)
        << QStringList { "block 4,1-9,3" } << QPoint(3, 5);
    QTest::newRow("right on a column to the table's end is one block")
        << int(E::RightToEnd) << 0 << 0 << withMain(block(4, 2, INT_MAX, 2), 4, 2)
        << QStringList { "block 4,2-9,4" } << QPoint(2, 4);
    // The columns gained run to the table's end, the column itself only to its end row: no
    // one rectangle covers both.
    QTest::newRow("left on a column ending above the last row is two ranges")
        << int(E::LeftToStartHeaderExcluded) << 0 << 1 << withMain(block(4, 3, 6, 3), 5, 3)
        << QStringList { "block 4,1-9,2", "column 4,3-6,3" } << QPoint(3, 5);
    // Columns 3 and 4 are gained down to row 9, while column 2 keeps its end at row 6. The main
    // cell stays in the column piece.
    QTest::newRow("right on a column ending above the last row is two ranges")
        << int(E::RightToEnd) << 0 << 0 << withMain(block(4, 2, 6, 2), 4, 2)
        << QStringList { "column 4,2-6,2", "block 4,3-9,4" } << QPoint(2, 4);
    QTest::newRow("left without header columns")
        << int(E::LeftToStartHeaderExcluded) << 0 << 0 << cell(4, 3, true)
        << QStringList { "row 4,0-4,3" } << QPoint(3, 4);
    QTest::newRow("left below one header column")
        << int(E::LeftToStartHeaderExcluded) << 0 << 1 << cell(4, 3, true)
        << QStringList { "row 4,1-4,3" } << QPoint(3, 4);
    QTest::newRow("right from a cell") << int(E::RightToEnd) << 0 << 0 << cell(2, 1, true)
                                       << QStringList { "row 2,1-2,4" } << QPoint(1, 2);
    QTest::newRow("right moves a row range's end")
        << int(E::RightToEnd) << 0 << 0 << withMain(block(2, 0, 2, 1), 2, 0)
        << QStringList { "row 2,0-2,4" } << QPoint(0, 2);
}

void TestTableViewSelect::extendToEdge()
{
    QFETCH(int, extension);
    QFETCH(int, headerRows);
    QFETCH(int, headerCols);
    QFETCH(Range, range);
    QFETCH(QStringList, expected);
    QFETCH(QPoint, main);

    ViewFixture f(10, 5);
    f.model->setNumHeaderRows(headerRows);
    f.model->setNumHeaderCols(headerCols);
    // The view gets the model again once the header counts are in place, and the selection is set
    // only afterwards, so it does not have to survive that call.
    f.view.setModel(f.model);
    f.model->setSelection({ range }, true, true);
    // Each value is mapped to the view's own command, so the test covers the path through view and
    // model as well as the shapes. There is no default: a new enumerator needs its own case, or no
    // command would run for it.
    switch (SelectionShapes::Extension(extension)) {
    case SelectionShapes::Extension::DownToBottom:
        f.view.selectDownToBottomOfColumn();
        break;
    case SelectionShapes::Extension::UpToTopHeaderExcluded:
        f.view.selectUpToTopOfColumnHeaderExcluded();
        break;
    case SelectionShapes::Extension::LeftToStartHeaderExcluded:
        f.view.selectLeftToStartOfRowHeaderExcluded();
        break;
    case SelectionShapes::Extension::RightToEnd:
        f.view.selectRightToEndOfRow();
        break;
    }
    QCOMPARE(describe(f.model->selection), expected);
    QCOMPARE(mainOf(f.model), main);
}

void TestTableViewSelect::downToBottomOfTenMillionRowsIsOneRange()
{
    SelectionShapes::Bounds bounds;
    // Bounds are last indexes, not counts: 9999999 stands for ten million rows. Calling the shape
    // function directly avoids building such a table.
    bounds.lastRow = 9999999;
    bounds.lastCol = 3;
    const RangeVector out = SelectionShapes::extended(
        { cell(0, 1, true) }, SelectionShapes::Extension::DownToBottom, bounds);
    QCOMPARE(describe(out), QStringList { "column 0,1-9999999,1" });
    QVERIFY(out.front().hasMainCell);
    // Offset 0 keeps the main cell at the range's first cell, row 0.
    QCOMPARE(out.front().mainCellOffset, 0);
}

void TestTableViewSelect::entireRowsAndColumnsHeaderExcluded()
{
    ViewFixture f(10, 5);
    f.model->setNumHeaderRows(2);
    f.model->setNumHeaderCols(1);
    f.view.setModel(f.model);
    QSignalSpy context(&f.view, &AbstractTableView::addContextSignal);

    f.model->setSelection({ cell(4, 2, true), cell(6, 3) }, true, false);
    f.view.selectEntireRows(true);
    // Rows 4 and 6 do not touch and stay two ranges, each starting at column 1 after the header
    // column. The parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(describe(f.model->selection), QStringList({ "row 4,1-4,4", "row 6,1-6,4" }));
    QCOMPARE(mainOf(f.model), QPoint(2, 4));
    // The model announces its own bits first; the view's word for whole rows comes last.
    QVERIFY(!context.isEmpty());
    QCOMPARE(context.last().at(0).value<Context>(), MULTI_CELL_SELECTION_CONTEXT);

    // The previous command replaced the selection, so it is set up again.
    f.model->setSelection({ cell(4, 2, true), cell(6, 3) }, true, false);
    f.view.selectEntireColumns(true);
    // Columns 2 and 3 are neighbours and become one block, starting at row 2 below the header
    // rows.
    QCOMPARE(describe(f.model->selection), QStringList { "block 2,2-9,3" });
    QCOMPARE(mainOf(f.model), QPoint(2, 4));
}

void TestTableViewSelect::entireColumnsOfOpenRanges_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("the whole table")
        << withMain(Range(0, 0, INT_MAX, INT_MAX, 1), 3, 2) << QStringList { "block 0,0-9,4" };
    QTest::newRow("a whole row") << withMain(Range(3, RangeType::Row, 1), 3, 2)
                                 << QStringList { "block 0,0-9,4" };
    QTest::newRow("a row from column 2 to the end")
        << withMain(Range(3, 2, INT_MAX, RangeType::Row, 1), 3, 2)
        << QStringList { "block 0,2-9,4" };
}

void TestTableViewSelect::entireColumnsOfOpenRanges()
{
    QFETCH(Range, range);
    QFETCH(QStringList, expected);

    // Built without a model, while open ends are still INT_MAX. A count taken as last minus start
    // plus one would overflow for a start of 0, which the loop below would show as an invalid or
    // negative range.
    const RangeVector built = SelectionShapes::entireColumns({ range }, 0);
    for (const Range &r : built) {
        QVERIFY(r.isValid());
        QVERIFY(r.startCol >= 0 && r.startRow >= 0);
    }
    // Both sides of QCOMPARE need the same type, hence the std::size_t.
    QCOMPARE(built.size(), std::size_t(1));

    ViewFixture f(10, 5);
    f.model->setSelection({ range }, true, false);
    f.view.selectEntireColumns(false);
    QCOMPARE(describe(f.model->selection), expected);
    QCOMPARE(mainOf(f.model), QPoint(2, 3));
}

void TestTableViewSelect::entireRowsOfOpenRanges()
{
    ViewFixture f(10, 5);
    f.model->setSelection({ withMain(Range(1, RangeType::Column, 1), 4, 1) }, true, false);
    f.view.selectEntireRows(false);
    // A whole column touches every row, so taking entire rows gives the whole table.
    QCOMPARE(describe(f.model->selection), QStringList { "block 0,0-9,4" });

    const RangeVector built = SelectionShapes::entireRows({ Range(2, 1, INT_MAX, 3, 1) }, 1);
    // No model has closed the ends here, so they are printed as "end".
    QCOMPARE(describe(built), QStringList { "block 2,1-end,end" });
}

void TestTableViewSelect::duplicateColumnsLeaveOneOfEachGroup()
{
    ViewFixture f(6, 5);
    // Columns 1 and 3 become copies of column 0, which makes one group of three.
    for (int row = 0; row < 6; ++row) {
        setCell(f.model, row, 1, ViewFixture::text(row, 0));
        setCell(f.model, row, 3, ViewFixture::text(row, 0));
    }
    f.view.selectDuplicateColumns(false);
    // Column 0, the first of the group, is left out; each copy is marked by its top cell, and the
    // main cell goes to the first copy.
    QCOMPARE(describe(f.model->selection), QStringList({ "cell 0,1-0,1", "cell 0,3-0,3" }));
    QCOMPARE(mainOf(f.model), QPoint(1, 0));
}

void TestTableViewSelect::noDuplicatesKeepsTheSelection()
{
    ViewFixture f(6, 5);
    f.model->setSelection({ withMain(block(1, 1, 3, 2), 2, 2) }, true, true);
    const QStringList before = describe(f.model->selection);
    f.view.selectDuplicateColumns(false);
    f.view.selectDuplicateRows(false);
    QCOMPARE(describe(f.model->selection), before);
    QCOMPARE(mainOf(f.model), QPoint(2, 2));
}

void TestTableViewSelect::duplicateRowsBasedOnSelectedColumns()
{
    ViewFixture f(6, 4);
    // Rows 2 and 4 repeat row 0 in column 1 alone.
    setCell(f.model, 2, 1, ViewFixture::text(0, 1));
    setCell(f.model, 4, 1, ViewFixture::text(0, 1));
    f.model->setSelection({ withMain(Range(1, RangeType::Column, 1), 0, 1) }, true, true);
    f.view.selectDuplicateRows(true);
    QCOMPARE(describe(f.model->selection), QStringList({ "cell 2,0-2,0", "cell 4,0-4,0" }));
    // Compared as whole rows, 2 and 4 differ from row 0 in the other columns, so nothing is found
    // and the selection made by the previous call stays.
    f.view.selectDuplicateRows(false);
    QCOMPARE(describe(f.model->selection), QStringList({ "cell 2,0-2,0", "cell 4,0-4,0" }));
}

void TestTableViewSelect::fromMainCellTo_data()
{
    // -1 in either column means that the main cell's own row or column is used. The main cell is
    // at row 3, column 2, so 7 and -1 give rows 3 to 7 of column 2.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a row alone keeps the column") << 7 << -1 << QStringList { "column 3,2-7,2" };
    QTest::newRow("the same row alone") << 3 << -1 << QStringList { "cell 3,2-3,2" };
    QTest::newRow("a column alone keeps the row") << -1 << 0 << QStringList { "row 3,0-3,2" };
    // The target lies above and to the left, so the corners are put in order and the main cell
    // ends up at the bottom right.
    QTest::newRow("a cell above and left") << 1 << 0 << QStringList { "block 1,0-3,2" };
}

void TestTableViewSelect::fromMainCellTo()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QStringList, expected);

    ViewFixture f(10, 5);
    f.model->setMainRange(Range(3, 2, 1));
    f.view.selectFromMainCellTo(row, col);
    QCOMPARE(describe(f.model->selection), expected);
    QCOMPARE(mainOf(f.model), QPoint(2, 3));
}

void TestTableViewSelect::selectColAndRow()
{
    ViewFixture f(10, 5);
    f.view.selectCol(3);
    QCOMPARE(describe(f.model->selection), QStringList { "column 0,3-9,3" });
    QCOMPARE(mainOf(f.model), QPoint(3, 0));
    // Replaces the column selected before it, and the main cell moves to the start of the row.
    f.view.selectRow(6);
    QCOMPARE(describe(f.model->selection), QStringList { "row 6,0-6,4" });
    QCOMPARE(mainOf(f.model), QPoint(0, 6));
}

// The test class is defined in this source file, so the moc output is included after it; otherwise
// the code behind Q_OBJECT would be missing at link time.
QTEST_MAIN(TestTableViewSelect)
#include "tst_tableview_select.moc"
