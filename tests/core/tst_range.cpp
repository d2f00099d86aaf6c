/*
 * Checks how ranges of grid cells are built, compared, shifted, looked up and transposed, and
 * above all how RangeVector::normalize turns overlapping ranges into separate rectangles. The
 * first slots pin small cases worked out by hand, many of them fed from tables. The last three
 * draw ranges from a fixed seed, run normalize and compare the outcome with a second reckoning
 * made here by resolvedBox, expectedMainCell and referenceTriples. Those helpers restate the rules
 * for closing ends and finding main cells, so a change of such a rule has to be made here too.
 * Points hold the column in x and the row in y throughout.
 */
#include "core/range.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cstdint>

// The test tables have RangeType columns, and addColumn and QFETCH carry their values through the
// meta-type system.
Q_DECLARE_METATYPE(RangeType)

namespace {

// The type follows from the corners, not from the name of this helper: block(2, 2, 2, 2) gives a
// Cell and block(2, 2, 2, 3) a Row. Cases that need RangeType::Block must differ in both rows and
// columns.
Range block(int r0, int c0, int r1, int c1, int indexType = 0)
{
    return Range(r0, c0, r1, c1, indexType);
}

// The cells of a finite range, as (row, col) pairs.
QList<QPoint> cellsOf(const Range &r)
{
    // The points are built as (col, row), so a caller reads the row from y() and the column from
    // x(). Both ends are inclusive, and an end of INT_MAX must not get here, since the loop
    // condition would hold for every int.
    QList<QPoint> cells;
    for (int row = r.startRow; row <= r.lastRowIndex(); ++row)
        for (int col = r.startCol; col <= r.lastColIndex(); ++col)
            cells.append(QPoint(col, row));
    return cells;
}

// The test's own reading of how an end is closed, kept apart from the library's code.
int closeEnd(int start, int end, int limit)
{
    // An open end closes at the limit, or 999 lines after the start when the limit is negative,
    // meaning not set: start 0 without a limit gives 999, a span of 1000. The result is not below
    // the start, so start 5 with limit 3 gives 5 and the range keeps one line beyond the limit.
    if (end == INT_MAX)
        return std::max(start, limit < 0 ? start + 999 : limit);
    // A finite end is cut to the limit but not extended to it: start 4 and end 9 give 6 under
    // limit 6, and 4 under limit 2. The last step also mends an end drawn below its start, which
    // randomRange does produce.
    if (limit >= 0 && limit < end)
        end = limit;
    return std::max(start, end);
}

struct Box
{
    // First and last row, then first and last column, all inclusive. resolvedBox fills them by
    // position, so their order here must match its return lines, which differs from the row,
    // column, row, column order of block().
    int r0, r1, c0, c1;
};

// The type decides which ends are read: a Cell uses neither, a Row just its end column, a Column
// just its end row. The ignored end may hold INT_MAX or a stale number and must not widen the box.
// Negative starts pass through unchanged, and callers drop those boxes themselves.
Box resolvedBox(const Range &r, int lastRow, int lastCol)
{
    switch (r.type) {
    case RangeType::Cell:
        return { r.startRow, r.startRow, r.startCol, r.startCol };
    case RangeType::Row:
        return { r.startRow, r.startRow, r.startCol, closeEnd(r.startCol, r.endCol, lastCol) };
    case RangeType::Column:
        return { r.startRow, closeEnd(r.startRow, r.endRow, lastRow), r.startCol, r.startCol };
    default:
        return { r.startRow, closeEnd(r.startRow, r.endRow, lastRow), r.startCol,
                 closeEnd(r.startCol, r.endCol, lastCol) };
    }
}

// Text for failure messages, so that a failing random list can be rebuilt by hand. It gives the
// raw fields, including ends that the type ignores, and only the number of triple points, not
// their contents.
QString describe(const std::vector<Range> &ranges)
{
    QStringList parts;
    for (const Range &r : ranges)
        parts << QStringLiteral("{t%1 %2,%3-%4,%5 main%6 sub%7}")
                     .arg(int(r.type))
                     .arg(r.startRow)
                     .arg(r.startCol)
                     .arg(r.endRow)
                     .arg(r.endCol)
                     .arg(r.hasMainCell)
                     .arg(r.subRegions.size());
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data
// before its namesake to fill the table. The class has no fields, so a slot can't lean on what an
// earlier one left in the object.
class TestRange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cornerConstructor_data();
    void cornerConstructor();
    void otherConstructors();
    void equality_data();
    void equality();
    void contains_data();
    void contains();
    void isValidAndOpenEnds_data();
    void isValidAndOpenEnds();
    void translate_data();
    void translate();
    void translateRangesDropsInvalidCells();
    void valueLookup_data();
    void valueLookup();
    void setMainCell();
    void assignLocationKeepsValues();
    void transposed();
    void transposedSubRegions();
    void columnIndexes_data();
    void columnIndexes();
    void rowIndexes_data();
    void rowIndexes();
    void singleCell_data();
    void singleCell();
    void negativeStarts_data();
    void negativeStarts();
    void movesTakeVectors();
    void metaTypes();
    void addSubRegions();

    void normalizeOverlappingBlocks();
    void normalizeMergesAdjacentCells();
    void normalizeClosesOpenColumn();
    void normalizeKeepsSwallowedMainCell();
    void normalizeDropsInvalidAndKeepsIndexType();
    void normalizeLeavesEmptyAlone();
    void normalizeProperty();
    void normalizeOfCellListsMatchesMerging();
    void normalizeTriplesMatchWholeRegions();
};

void TestRange::cornerConstructor_data()
{
    // The start corner is fixed at (2, 3) in cornerConstructor, so a table row gives only the end
    // corner. (2, 9) shares row 2 and makes a Row, (8, 3) shares column 3 and makes a Column.
    QTest::addColumn<int>("r1");
    QTest::addColumn<int>("c1");
    QTest::addColumn<RangeType>("type");
    QTest::newRow("equal corners give a cell") << 2 << 3 << RangeType::Cell;
    QTest::newRow("one row gives a row") << 2 << 9 << RangeType::Row;
    QTest::newRow("one column gives a column") << 8 << 3 << RangeType::Column;
    QTest::newRow("else a block") << 8 << 9 << RangeType::Block;
}

void TestRange::cornerConstructor()
{
    QFETCH(int, r1);
    QFETCH(int, c1);
    QFETCH(RangeType, type);
    const Range r(2, 3, r1, c1, 1);
    QCOMPARE(r.type, type);
    QCOMPARE(r.indexType, 1);
    QCOMPARE(r.endRow, r1);
    QCOMPARE(r.endCol, c1);
    QVERIFY(!r.hasMainCell);
    QCOMPARE(r.mainCellOffset, -1);
}

void TestRange::otherConstructors()
{
    // A default range reaches from (0, 0) to both open ends and still isn't valid. Its rectangle
    // does count elsewhere: contains_data expects such a range to hold the cell (4, 4).
    const Range def;
    QCOMPARE(def.type, RangeType::None);
    QCOMPARE(def.indexType, 4);
    QCOMPARE(def.startRow, 0);
    QCOMPARE(def.startCol, 0);
    QCOMPARE(def.endRow, INT_MAX);
    QCOMPARE(def.endCol, INT_MAX);
    QVERIFY(!def.isValid());
    QCOMPARE(def.mainCellRowOffset, -1);
    QCOMPARE(def.mainCellColOffset, -1);

    // The constructors taking a type differ in where None starts: at -1, -1 when the type stands
    // alone, at 0 when an index type follows. Adding the second argument to a call thus changes
    // the start as well.
    const Range none(RangeType::None);
    QCOMPARE(none.startRow, -1);
    QCOMPARE(none.startCol, -1);
    const Range blockType(RangeType::Block);
    QCOMPARE(blockType.startRow, 0);
    QCOMPARE(blockType.indexType, 4);
    const Range typed(RangeType::None, 2);
    QCOMPARE(typed.startRow, 0);
    QCOMPARE(typed.indexType, 2);

    // The third number is the end along the stretch. The end across it stays INT_MAX although the
    // range covers a single row or column, which is why comparison and openEnds have to ignore
    // that end.
    const Range rowSpan(4, 2, 7, RangeType::Row, 0);
    QCOMPARE(rowSpan.endCol, 7);
    QCOMPARE(rowSpan.endRow, INT_MAX);
    const Range colSpan(4, 2, 7, RangeType::Column, 0);
    QCOMPARE(colSpan.endRow, 7);
    QCOMPARE(colSpan.endCol, INT_MAX);

    // With three plain numbers the last one is the index type, not an end, so Range(2, 2, 0)
    // elsewhere in these tests is the cell at row 2, column 2.
    const Range cell(5, 6, 2);
    QCOMPARE(cell.type, RangeType::Cell);
    QCOMPARE(cell.endRow, 5);
    QCOMPARE(cell.endCol, 6);

    // Built from one index, a whole row closes its end row at that index, 5 here, while the
    // rowSpan above left its end row at INT_MAX. Both forms occur for a Row, so code must not tell
    // them apart by the end row.
    const Range wholeRow(5, RangeType::Row, 0);
    QCOMPARE(wholeRow.startRow, 5);
    QCOMPARE(wholeRow.endRow, 5);
    QCOMPARE(wholeRow.startCol, 0);
    QCOMPARE(wholeRow.endCol, INT_MAX);
    const Range wholeCol(5, RangeType::Column, 0);
    QCOMPARE(wholeCol.startCol, 5);
    QCOMPARE(wholeCol.endCol, 5);
    QCOMPARE(wholeCol.startRow, 0);
    QCOMPARE(wholeCol.endRow, INT_MAX);
    // A block made from a single index takes it for both the start row and the start column.
    const Range fromIndex(5, RangeType::Block, 0);
    QCOMPARE(fromIndex.startRow, 5);
    QCOMPARE(fromIndex.startCol, 5);
    QCOMPARE(fromIndex.endRow, INT_MAX);
}

void TestRange::equality_data()
{
    QTest::addColumn<Range>("a");
    QTest::addColumn<Range>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("rows with different end columns differ")
        << Range(5, 1, 4, RangeType::Row, 0) << Range(5, 1, 9, RangeType::Row, 0) << false;
    // rowA has an end row of INT_MAX from its constructor and rowB has 77, yet both cover row 5,
    // columns 1 to 4. Comparing that end would also part Range(5, RangeType::Row, 0), whose end
    // row is 5, from the same whole row built as a span.
    Range rowA(5, 1, 4, RangeType::Row, 0);
    Range rowB = rowA;
    rowB.endRow = 77;
    QTest::newRow("a row ignores its end row") << rowA << rowB << true;
    Range colA(1, 5, 4, RangeType::Column, 0);
    Range colB = colA;
    colB.endCol = 9;
    QTest::newRow("a column ignores its end column") << colA << colB << true;
    // Equality looks at the location alone. A test that cares about the index type, the main cell
    // or the triples has to check them one by one, as the normalize tests below do after comparing
    // the ranges.
    Range valued(3, 3, 2);
    valued.value = 7;
    valued.hasMainCell = true;
    valued.excludedRows = { 1 };
    valued.subRegions = { QPoint(-1, 0), QPoint(0, 0), QPoint(0, 0) };
    QTest::newRow("index kind, values, main cell, exclusions ignored")
        << Range(3, 3, 0) << valued << true;
    // The first range is a Cell by its equal corners and the second a Row stretch over the same
    // single cell. They cover the same cell and still differ, because the type is part of the
    // comparison.
    QTest::newRow("types differ") << block(3, 3, 3, 3) << Range(3, 3, 3, RangeType::Row, 0)
                                  << false;
    QTest::newRow("blocks compare all four") << block(1, 1, 4, 4) << block(1, 1, 4, 5) << false;
    // The two start at 0 and at -1, so for None the coordinates don't count.
    QTest::newRow("none ranges are equal") << Range() << Range(RangeType::None) << true;
}

void TestRange::equality()
{
    QFETCH(Range, a);
    QFETCH(Range, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void TestRange::contains_data()
{
    QTest::addColumn<Range>("outer");
    QTest::addColumn<Range>("inner");
    QTest::addColumn<bool>("expected");

    // The block has rows 2 to 8 and columns 1 to 5. Cells and blocks are judged by their cells,
    // but a stretch is held only if it lies on the first row or column: columns 2 to 3 are held on
    // row 2 and not on row 3. To ask about a position, pass a Cell, as the main cell checks below
    // do.
    const Range b = block(2, 1, 8, 5);
    QTest::newRow("block holds a row stretch on its first row")
        << b << Range(2, 2, 3, RangeType::Row, 0) << true;
    QTest::newRow("block does not hold the stretch on a later row")
        << b << Range(3, 2, 3, RangeType::Row, 0) << false;
    QTest::newRow("block holds an inner cell") << b << Range(8, 5, 0) << true;
    QTest::newRow("block does not hold a cell outside") << b << Range(9, 5, 0) << false;
    QTest::newRow("block holds an inner block") << b << block(3, 2, 4, 3) << true;
    QTest::newRow("block does not hold a wider block") << b << block(3, 2, 4, 6) << false;
    QTest::newRow("block holds a column stretch on its first column")
        << b << Range(3, 1, 6, RangeType::Column, 0) << true;
    QTest::newRow("block does not hold a column stretch on a later column")
        << b << Range(3, 2, 6, RangeType::Column, 0) << false;
    QTest::newRow("row does not hold a block")
        << Range(2, RangeType::Row, 0) << Range(2, 1, 2, RangeType::Block, 0) << false;
    QTest::newRow("row holds a cell of its row")
        << Range(2, RangeType::Row, 0) << Range(2, 99, 0) << true;
    QTest::newRow("row ignores its end row for cells")
        << Range(2, RangeType::Row, 0) << Range(3, 99, 0) << false;
    QTest::newRow("column holds a cell of its column")
        << Range(4, RangeType::Column, 0) << Range(50, 4, 0) << true;
    QTest::newRow("cell holds only the same cell") << Range(1, 1, 0) << Range(1, 1, 0) << true;
    QTest::newRow("cell does not hold its neighbour") << Range(1, 1, 0) << Range(1, 2, 0) << false;
    // None is lopsided here: as the outer range its rectangle still counts for cells, while as the
    // inner range it isn't held, not even by a block.
    QTest::newRow("none uses its rectangle for cells") << Range() << Range(4, 4, 0) << true;
    QTest::newRow("nothing holds none") << b << Range() << false;
}

void TestRange::contains()
{
    QFETCH(Range, outer);
    QFETCH(Range, inner);
    QFETCH(bool, expected);
    QCOMPARE(outer.contains(inner), expected);
}

void TestRange::isValidAndOpenEnds_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("openEnds");

    // Validity does not promise starts of 0 or more. Blocks may have negative corners and a row a
    // negative start column, whereas a cell at row -1 is invalid. Code that indexes by the start
    // must test it separately, as the helpers below do.
    QTest::newRow("block with negative corners is valid") << block(-3, -3, -1, -1) << true << 0;
    QTest::newRow("cell at -1,0 is invalid") << Range(-1, 0, 0) << false << 0;
    QTest::newRow("row with negative column is valid")
        << Range(0, -2, 5, RangeType::Row, 0) << true << 0;
    // openEnds is a bit set: 1 for open rows, 2 for open columns, 3 for both, 0 for closed. A
    // whole row runs on through the columns and so gives 2. The same four numbers are the kinds in
    // the sub-region triples and the indexes of the region arrays below.
    QTest::newRow("whole row opens columns") << Range(3, RangeType::Row, 0) << true << 2;
    QTest::newRow("whole column opens rows") << Range(3, RangeType::Column, 0) << true << 1;
    QTest::newRow("default range opens both") << Range() << false << 3;
    QTest::newRow("cell ignores its ends") << Range(1, 1, 0) << true << 0;
}

void TestRange::isValidAndOpenEnds()
{
    QFETCH(Range, range);
    QFETCH(bool, valid);
    QFETCH(int, openEnds);
    QCOMPARE(range.isValid(), valid);
    QCOMPARE(range.openEnds(), openEnds);
}

void TestRange::translate_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("dRow");
    QTest::addColumn<int>("dCol");
    QTest::addColumn<bool>("invalidate");
    QTest::addColumn<Range>("expected");
    QTest::addColumn<RangeType>("type");

    // Row 1 moved by -3 lands on -2. With invalidation the cell becomes None and keeps that
    // negative row. Without it the row is clamped to 0 and the cell stays a cell.
    Range gone(-2, 1, 0);
    gone.type = RangeType::None;
    QTest::newRow("cell pushed off with invalidation becomes none")
        << Range(1, 1, 0) << -3 << 0 << true << gone << RangeType::None;
    QTest::newRow("cell pushed off without invalidation clamps")
        << Range(1, 1, 0) << -3 << 0 << false << Range(0, 1, 0) << RangeType::Cell;
    // The start moves from 3 to 10, but an end of INT_MAX means open and must stay exactly that.
    // Adding a shift to it would overflow, and a negative shift would turn it into a finite end.
    QTest::newRow("open row end stays open")
        << Range(2, 3, INT_MAX, RangeType::Row, 0) << 5 << 7 << false
        << Range(7, 10, INT_MAX, RangeType::Row, 0) << RangeType::Row;
    // Start and end move separately: 3 - 5 is clamped to 0 while 8 - 5 gives 3, so a stretch
    // pushed over the edge shrinks, here from six cells to four.
    QTest::newRow("finite row end moves") << Range(2, 3, 8, RangeType::Row, 0) << 0 << -5 << false
                                          << Range(2, 0, 3, RangeType::Row, 0) << RangeType::Row;
    QTest::newRow("open block ends stay open")
        << Range(1, 1, INT_MAX, INT_MAX, 0) << -4 << 9 << false << Range(0, 10, INT_MAX, INT_MAX, 0)
        << RangeType::Block;
    QTest::newRow("column end moves") << Range(1, 1, 4, RangeType::Column, 0) << 3 << 0 << true
                                      << Range(4, 1, 7, RangeType::Column, 0) << RangeType::Column;
    // 3 + INT_MAX doesn't fit an int, so the start column is expected to stop at INT_MAX instead
    // of wrapping to a negative number.
    QTest::newRow("large shift saturates")
        << Range(3, RangeType::Column, 0) << 0 << INT_MAX << false
        << Range(0, INT_MAX, INT_MAX, RangeType::Column, 0) << RangeType::Column;
}

void TestRange::translate()
{
    QFETCH(Range, range);
    QFETCH(int, dRow);
    QFETCH(int, dCol);
    QFETCH(bool, invalidate);
    QFETCH(Range, expected);
    QFETCH(RangeType, type);
    range.translate(dRow, dCol, invalidate);
    QCOMPARE(range.type, type);
    QCOMPARE(range.startRow, expected.startRow);
    QCOMPARE(range.startCol, expected.startCol);
    // Only the ends that mean something for the type are compared. The starts are checked field by
    // field above because operator== takes two None ranges as equal wherever they start, which
    // would hide the -2 of the invalidated cell.
    if (type == RangeType::Row || type == RangeType::Block)
        QCOMPARE(range.endCol, expected.endCol);
    if (type == RangeType::Column || type == RangeType::Block)
        QCOMPARE(range.endRow, expected.endRow);
}

void TestRange::translateRangesDropsInvalidCells()
{
    // Shifted up by 3, the cells on rows 1 and 0 fall off and are removed, and (5, 5) becomes (2,
    // 5). The whole row 2 would land on -1, but rows are clamped to 0 and stay. The survivors keep
    // their order.
    std::vector<Range> ranges { Range(1, 1, 0), Range(5, 5, 0), Range(0, 9, 0),
                                Range(2, RangeType::Row, 0) };
    translateRanges(ranges, -3, 0, true);
    QCOMPARE(int(ranges.size()), 2);
    QCOMPARE(ranges[0], Range(2, 5, 0));
    QCOMPARE(ranges[1].type, RangeType::Row);
    QCOMPARE(ranges[1].startRow, 0);

    // Without invalidation nothing is removed. Cells pushed past the edge gather on row 0, so two
    // different cells could end up at the same place.
    std::vector<Range> kept { Range(1, 1, 0), Range(0, 9, 0) };
    translateRanges(kept, -3, 0, false);
    QCOMPARE(int(kept.size()), 2);
    QCOMPARE(kept[0], Range(0, 1, 0));
}

void TestRange::valueLookup_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<QVariant>("expected");

    // Values are found by the offset from the start: column 5 is offset 1 and gives 11. Column 9
    // is offset 5, past the three values, and column 1 is offset -3. Both fall back to the single
    // value, current or previous as asked.
    Range row(2, 4, 6, RangeType::Row, 0);
    row.value = QStringLiteral("single");
    row.values = { 10, 11, 12 };
    row.previousValue = QStringLiteral("old single");
    row.previousValues = { 20, 21, 22 };
    QTest::newRow("row by column offset") << row << 2 << 5 << false << QVariant(11);
    QTest::newRow("row previous set") << row << 2 << 6 << true << QVariant(22);
    QTest::newRow("row past its values gives the single value")
        << row << 2 << 9 << false << QVariant(QStringLiteral("single"));
    QTest::newRow("row before its start gives the single value")
        << row << 2 << 1 << true << QVariant(QStringLiteral("old single"));

    Range col(3, 1, 9, RangeType::Column, 0);
    col.values = { 1, 2 };
    QTest::newRow("column by row offset") << col << 4 << 1 << false << QVariant(2);

    Range b = block(1, 1, 2, 3);
    b.value = 0;
    b.blockValues = { { 1, 2, 3 }, { 4, 5 } };
    QTest::newRow("block by row and column") << b << 2 << 2 << false << QVariant(5);
    QTest::newRow("block short line gives the single value") << b << 2 << 3 << false << QVariant(0);
    // A cell ignores its list even when one is filled in.
    Range cell(1, 1, 0);
    cell.value = 8;
    cell.values = { 99 };
    QTest::newRow("cell uses its single value") << cell << 1 << 1 << false << QVariant(8);
}

void TestRange::valueLookup()
{
    QFETCH(Range, range);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, previous);
    QFETCH(QVariant, expected);
    QCOMPARE(range.valueAt(row, col, previous), expected);
}

void TestRange::setMainCell()
{
    // The argument is a position in the grid, while what is stored is its distance from the start:
    // (4, 5) in a block starting at (2, 3) gives offsets 2 and 2. A position outside, such as row
    // 7 here, clears the main cell set before instead of leaving it.
    Range b = block(2, 3, 6, 9);
    b.setMainCell(Range(4, 5, 0));
    QVERIFY(b.hasMainCell);
    QCOMPARE(b.mainCellRowOffset, 2);
    QCOMPARE(b.mainCellColOffset, 2);
    b.setMainCell(Range(7, 5, 0));
    QVERIFY(!b.hasMainCell);

    // A stretch needs one number and uses mainCellOffset, counted along its direction: 8 - 3 = 5
    // in the row and 4 - 2 = 2 in the column. The row and column offsets belong to blocks.
    Range row(2, 3, 9, RangeType::Row, 0);
    row.setMainCell(Range(2, 8, 0));
    QVERIFY(row.hasMainCell);
    QCOMPARE(row.mainCellOffset, 5);
    Range col(2, 3, 9, RangeType::Column, 0);
    col.setMainCell(Range(4, 3, 0));
    QCOMPARE(col.mainCellOffset, 2);
}

void TestRange::assignLocationKeepsValues()
{
    // The location takes in the type, index type, ends, main cell, exclusions and triples. The
    // values belong to the target and must outlive the call, so the source's 9 must not replace
    // the 5.
    Range target(1, 1, 0);
    target.value = 5;
    target.values = { 1 };
    Range source = block(2, 2, 4, 4, 2);
    source.value = 9;
    source.hasMainCell = true;
    source.mainCellRowOffset = 1;
    source.excludedRows = { 3 };
    source.subRegions = { QPoint(-1, 1), QPoint(0, 0), QPoint(1, 1) };
    target.assignLocation(source);
    QCOMPARE(target.type, RangeType::Block);
    QCOMPARE(target.indexType, 2);
    QCOMPARE(target.endRow, 4);
    QVERIFY(target.hasMainCell);
    QCOMPARE(target.mainCellRowOffset, 1);
    QCOMPARE(target.excludedRows, std::vector<int> { 3 });
    QCOMPARE(target.subRegions.size(), std::size_t(3));
    QCOMPARE(target.value, QVariant(5));
    QCOMPARE(target.values.size(), std::size_t(1));
}

void TestRange::transposed()
{
    // Columns 2 to 6 of row 4 become rows 0 to 6 of column 4: the end carries over and the start
    // is expected to be 0. The main cell offset stays 3 and the index type turns from 0 to 1,
    // while values and exclusions are left behind.
    Range row(4, 2, 6, RangeType::Row, 0);
    row.hasMainCell = true;
    row.mainCellOffset = 3;
    row.values = { 1, 2 };
    row.excludedCols = { 3 };
    const Range t = Range::transposed(row);
    QCOMPARE(t.type, RangeType::Column);
    QCOMPARE(t.startCol, 4);
    QCOMPARE(t.endCol, 4);
    QCOMPARE(t.startRow, 0);
    QCOMPARE(t.endRow, 6);
    QCOMPARE(t.indexType, 1);
    QVERIFY(t.hasMainCell);
    QCOMPARE(t.mainCellOffset, 3);
    QVERIFY(t.values.empty());
    QVERIFY(t.excludedCols.empty());

    const Range col = Range::transposed(Range(3, 7, 9, RangeType::Column, 0));
    QCOMPARE(col.type, RangeType::Row);
    QCOMPARE(col.startRow, 7);
    QCOMPARE(col.startCol, 0);
    QCOMPARE(col.endCol, 9);

    Range b = block(1, 2, 5, 8);
    b.hasMainCell = true;
    b.mainCellRowOffset = 1;
    b.mainCellColOffset = 4;
    const Range tb = Range::transposed(b);
    QCOMPARE(tb, block(2, 1, 8, 5));
    QCOMPARE(tb.mainCellRowOffset, 1);
    QCOMPARE(tb.mainCellColOffset, 4);

    const Range tc = Range::transposed(Range(3, 9, 0));
    QCOMPARE(tc, Range(9, 3, 0));
    QCOMPARE(tc.indexType, 1);
    QCOMPARE(Range::transposed(Range(RangeType::None)).startRow, 0);
}

void TestRange::transposedSubRegions()
{
    Range b = block(0, 0, 3, 5);
    // Sub-regions come in threes: a marker (-1, kind), then the top-left and bottom-right corner
    // as (col, row) offsets from the start. Transposing swaps x and y of the corners but not of
    // the marker, whose kind changes instead, 1 to 2 and 2 to 1, because open rows become open
    // columns. Kind 0 stays. So (-1, 1), (1, 2), (3, 4) becomes (-1, 2), (2, 1), (4, 3).
    b.subRegions = { QPoint(-1, 1), QPoint(1, 2),  QPoint(3, 4), QPoint(-1, 2), QPoint(0, 0),
                     QPoint(5, 0),  QPoint(-1, 0), QPoint(2, 2), QPoint(2, 3) };
    const Range t = Range::transposed(b);
    const std::vector<QPoint> expected { QPoint(-1, 2), QPoint(2, 1), QPoint(4, 3),
                                         QPoint(-1, 1), QPoint(0, 0), QPoint(0, 5),
                                         QPoint(-1, 0), QPoint(2, 2), QPoint(3, 2) };
    QCOMPARE(t.subRegions, expected);

    // The first point lacks the -1 that marks a triple, so the list can't be read as triples and
    // is dropped whole.
    Range malformed = block(0, 0, 3, 5);
    malformed.subRegions = { QPoint(0, 1), QPoint(1, 2), QPoint(3, 4) };
    QVERIFY(Range::transposed(malformed).subRegions.empty());
}

void TestRange::columnIndexes_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<std::vector<int>>("expected");
    // A lone -1 stands for every column, since a row with an open end has no last column to list.
    // Callers must test for it before using the numbers as indexes. Otherwise the result is sorted
    // and free of repeats, whatever order the ranges came in.
    QTest::newRow("whole row means every column")
        << RangeVector { Range(3, RangeType::Row, 0) } << std::vector<int> { -1 };
    QTest::newRow("cell and row stretch merge")
        << RangeVector { Range(0, 7, 0), Range(1, 5, 8, RangeType::Row, 0) }
        << std::vector<int> { 5, 6, 7, 8 };
    QTest::newRow("column contributes its column")
        << RangeVector { Range(4, RangeType::Column, 0), block(0, 1, 2, 2) }
        << std::vector<int> { 1, 2, 4 };
    QTest::newRow("empty gives nothing") << RangeVector {} << std::vector<int> {};
}

void TestRange::columnIndexes()
{
    QFETCH(RangeVector, ranges);
    QFETCH(std::vector<int>, expected);
    std::vector<int> out;
    columnIndexesInRanges(ranges, out);
    QCOMPARE(out, expected);
}

void TestRange::rowIndexes_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("limit");
    QTest::addColumn<std::vector<int>>("expected");
    // The limit is a count, not a last index: 3 gives rows 0, 1 and 2, and 4 leaves nothing of a
    // block that starts on row 4. This differs from lastRow in a RangeVector, which is itself
    // included. With -1 there is no limit, and an open column then adds nothing rather than
    // running to INT_MAX.
    QTest::newRow("whole column with limit")
        << RangeVector { Range(2, RangeType::Column, 0) } << 3 << std::vector<int> { 0, 1, 2 };
    QTest::newRow("whole column without limit gives nothing")
        << RangeVector { Range(2, RangeType::Column, 0) } << -1 << std::vector<int> {};
    QTest::newRow("finite block without limit")
        << RangeVector { block(4, 0, 6, 2), Range(5, 9, 0), Range(9, RangeType::Row, 0) } << -1
        << std::vector<int> { 4, 5, 6, 9 };
    QTest::newRow("limit below start gives nothing for that range")
        << RangeVector { block(4, 0, 6, 2) } << 4 << std::vector<int> {};
}

void TestRange::rowIndexes()
{
    QFETCH(RangeVector, ranges);
    QFETCH(int, limit);
    QFETCH(std::vector<int>, expected);
    std::vector<int> out;
    rowIndexesInRanges(ranges, out, limit);
    QCOMPARE(out, expected);

    // The output list is added to, not cleared. Row 0 was there before and isn't listed twice, so
    // the removal of repeats covers the caller's entries too.
    std::vector<int> appended { 0 };
    rowIndexesInRanges(RangeVector { Range(0, 3, 0), Range(1, 3, 0) }, appended, -1);
    QCOMPARE(appended, (std::vector<int> { 0, 1 }));
}

void TestRange::singleCell_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<bool>("expected");
    // An empty list isn't a single cell. Otherwise the ranges must all cover the same one cell,
    // and the type doesn't matter: a one-cell stretch counts as much as a Cell.
    QTest::newRow("empty") << RangeVector {} << false;
    QTest::newRow("one cell") << RangeVector { Range(2, 2, 0) } << true;
    QTest::newRow("cell and one-cell block")
        << RangeVector { Range(2, 2, 0), block(2, 2, 2, 2) } << true;
    Range row(2, 2, 2, RangeType::Row, 0); // endRow stays INT_MAX: not tested for a row
    QTest::newRow("row of one cell") << RangeVector { Range(2, 2, 0), row } << true;
    QTest::newRow("second cell elsewhere")
        << RangeVector { Range(2, 2, 0), Range(2, 3, 0) } << false;
    QTest::newRow("wider block") << RangeVector { Range(2, 2, 0), block(2, 2, 2, 3) } << false;
}

void TestRange::singleCell()
{
    QFETCH(RangeVector, ranges);
    QFETCH(bool, expected);
    QCOMPARE(rangesAreSingleCell(ranges), expected);
}

void TestRange::negativeStarts_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("rowStart");
    QTest::addColumn<int>("colStart");
    QTest::newRow("empty") << RangeVector {} << -1 << -1;
    QTest::newRow("no negatives") << RangeVector { Range(3, 3, 0), Range(1, 1, 0) } << -1 << -1;
    QTest::newRow("leading negative rows")
        << RangeVector { Range(5, 0, 0), block(-4, 1, 2, 2), block(-7, 2, 3, 3) } << -7 << -1;
    // -1 is the answer both when no start is negative and when the whole list starts on negative
    // rows, so a caller can't tell the two apart by the result.
    QTest::newRow("all negative") << RangeVector { block(-4, -1, 2, 2) } << -1 << -1;
    QTest::newRow("negative column reports the smallest start row")
        << RangeVector { block(2, 0, 3, 3), block(1, -3, 3, 3), block(0, -2, 3, 3) } << -1 << 0;
}

void TestRange::negativeStarts()
{
    QFETCH(RangeVector, ranges);
    QFETCH(int, rowStart);
    QFETCH(int, colStart);
    // negativeRowStart sorts the list it is given, as the check below shows. The copy is renewed
    // before the column call so that the second function also meets the ranges in their unsorted
    // order.
    RangeVector copy = ranges;
    QCOMPARE(negativeRowStart(copy), rowStart);
    QVERIFY(std::is_sorted(copy.begin(), copy.end(), Range::lessByStartRow));
    copy = ranges;
    QCOMPARE(negativeColStart(copy), colStart);
}

void TestRange::movesTakeVectors()
{
    // The source's vectors must be empty after the move. A member missing from a hand-written move
    // constructor, or copied by it, would leave its elements behind and show up here.
    Range source = block(0, 0, 2, 2);
    source.values = { 1, 2 };
    source.blockValues = { { 1 } };
    source.excludedRows = { 1 };
    source.subRegions = { QPoint(-1, 0), QPoint(0, 0), QPoint(0, 0) };
    const Range moved(std::move(source));
    QCOMPARE(moved.values.size(), std::size_t(2));
    QCOMPARE(moved.excludedRows.size(), std::size_t(1));
    QVERIFY(source.values.empty());
    QVERIFY(source.blockValues.empty());
    QVERIFY(source.excludedRows.empty());
    QVERIFY(source.subRegions.empty());

    // A RangeVector carries its two limits besides its elements, so moving and copying have to
    // bring lastRow and lastCol along. Losing them would make a later normalize close open ends at
    // another place.
    RangeVector list { Range(1, 1, 0), Range(2, 2, 0) };
    list.lastRow = 9;
    list.lastCol = 4;
    RangeVector target;
    target = std::move(list);
    QCOMPARE(target.size(), std::size_t(2));
    QCOMPARE(target.lastRow, 9);
    QCOMPARE(target.lastCol, 4);
    QVERIFY(list.empty());

    const RangeVector copy = target;
    QCOMPARE(copy.lastRow, 9);
    QCOMPARE(copy.size(), std::size_t(2));
}

void TestRange::metaTypes()
{
    // The registration has to come before the look-up by name below, which finds only types
    // already known to the meta-type system under that name.
    registerRangeMetaTypes();
    QCOMPARE(QByteArray(QMetaType::fromType<Range>().name()), QByteArray("Range"));
    QCOMPARE(QByteArray(QMetaType::fromType<RangeVector>().name()), QByteArray("RangeVector"));
    QVERIFY(QMetaType::fromName("RangeVector").isValid());

    RangeVector list { block(1, 1, 3, 3) };
    list.lastRow = 7;
    const QVariant carried = QVariant::fromValue(list);
    const RangeVector back = carried.value<RangeVector>();
    QCOMPARE(back.lastRow, 7);
    QCOMPARE(back.front(), block(1, 1, 3, 3));
}

void TestRange::addSubRegions()
{
    // The array is indexed by kind, as openEnds gives it. A range lying wholly within region 0,
    // the closed cells, gets no triples, so an empty list is also the short form for closed
    // throughout.
    QRegion regions[4];
    regions[0] = QRegion(QRect(QPoint(0, 0), QPoint(9, 9)));
    Range closed = block(2, 2, 4, 4);
    closed.addSubRegions(regions);
    QVERIFY2(closed.subRegions.empty(), "a fully closed range carries no triples");

    // Column 3 moves from kind 0 to kind 1, and taking it out of region 0 keeps the two apart.
    // Within rows and columns 2 to 4 that column is offset 1, rows 0 to 2, which makes the three
    // cells counted at the end.
    regions[1] = QRegion(QRect(QPoint(3, 0), QPoint(3, 20)));
    regions[0] -= regions[1];
    Range mixed = block(2, 2, 4, 4);
    mixed.subRegions = { QPoint(7, 7) }; // not cleared first
    mixed.addSubRegions(regions);
    QCOMPARE(mixed.subRegions.front(), QPoint(7, 7));
    int kindOneCells = 0;
    // The loop starts at 1 to step over the point put in beforehand. addSubRegions appends, so a
    // caller that wants fresh triples must clear the list first.
    for (std::size_t i = 1; i + 2 < mixed.subRegions.size(); i += 3) {
        QCOMPARE(mixed.subRegions[i].x(), -1);
        if (mixed.subRegions[i].y() == 1) {
            const QPoint tl = mixed.subRegions[i + 1], br = mixed.subRegions[i + 2];
            QCOMPARE(tl, QPoint(1, 0));
            kindOneCells += (br.x() - tl.x() + 1) * (br.y() - tl.y() + 1);
        }
    }
    QCOMPARE(kindOneCells, 3);
}

void TestRange::normalizeOverlappingBlocks()
{
    // Two blocks of 25 cells share the 9 cells in rows and columns 2 to 4, so the union has 25 +
    // 25 - 9 = 41. The total counts repeats and the set doesn't, so both being 41 shows that the
    // results don't overlap.
    RangeVector ranges { block(0, 0, 4, 4), block(2, 2, 6, 6) };
    ranges.lastRow = 99;
    ranges.lastCol = 99;
    ranges.normalize();
    QSet<QPair<int, int>> seen;
    int total = 0;
    for (const Range &r : ranges) {
        QVERIFY(r.subRegions.empty());
        for (const QPoint &p : cellsOf(r)) {
            seen.insert({ p.y(), p.x() });
            ++total;
        }
    }
    QCOMPARE(total, 41);
    QCOMPARE(int(seen.size()), 41);
    for (int row = 0; row <= 6; ++row)
        for (int col = 0; col <= 6; ++col) {
            const bool inUnion = (row <= 4 && col <= 4) || (row >= 2 && col >= 2);
            QCOMPARE(seen.contains({ row, col }), inUnion);
        }
    QCOMPARE(ranges.lastRow, 99);
}

void TestRange::normalizeMergesAdjacentCells()
{
    // The cells are given right before left, and the stacked ones below as rows 1, 0, 2. Merging
    // must not depend on the input order, and the merged type follows the shape: Row for the pair,
    // Column for the stack.
    RangeVector ranges { Range(0, 1, 0), Range(0, 0, 0) };
    ranges.normalize();
    QCOMPARE(int(ranges.size()), 1);
    QCOMPARE(ranges.front().type, RangeType::Row);
    QCOMPARE(ranges.front(), Range(0, 0, 1, RangeType::Row, 0));

    RangeVector stacked { Range(1, 0, 0), Range(0, 0, 0), Range(2, 0, 0) };
    stacked.normalize();
    QCOMPARE(int(stacked.size()), 1);
    QCOMPARE(stacked.front(), Range(0, 0, 2, RangeType::Column, 0));
}

void TestRange::normalizeClosesOpenColumn()
{
    // No limit is set, so the open column closes at row 0 + 999. That it was open is kept in a
    // triple of kind 1 over its 1000 cells, since the finite end row no longer tells. With lastCol
    // 5 the row below closes at 5 and carries kind 2.
    RangeVector ranges { Range(0, RangeType::Column, 0) };
    ranges.normalize();
    QCOMPARE(int(ranges.size()), 1);
    const Range &r = ranges.front();
    QCOMPARE(r.type, RangeType::Column);
    QCOMPARE(r.startRow, 0);
    QCOMPARE(r.endRow, 999);
    const std::vector<QPoint> expected { QPoint(-1, 1), QPoint(0, 0), QPoint(0, 999) };
    QCOMPARE(r.subRegions, expected);

    RangeVector limited { Range(3, RangeType::Row, 0) };
    limited.lastCol = 5;
    limited.normalize();
    QCOMPARE(limited.front(), Range(3, 0, 5, RangeType::Row, 0));
    QCOMPARE(limited.front().subRegions,
             (std::vector<QPoint> { QPoint(-1, 2), QPoint(0, 0), QPoint(5, 0) }));
}

void TestRange::normalizeKeepsSwallowedMainCell()
{
    // The block swallows the cell that held the main cell. The mark must move to the result range
    // that now covers (3, 3), restated as offsets from its start (0, 0).
    Range cell(3, 3, 0);
    cell.hasMainCell = true;
    RangeVector ranges { block(0, 0, 5, 5), cell };
    ranges.lastRow = 20;
    ranges.lastCol = 20;
    ranges.normalize();
    QCOMPARE(int(ranges.size()), 1);
    const Range &r = ranges.front();
    QVERIFY(r.hasMainCell);
    QCOMPARE(r.mainCellRowOffset, 3);
    QCOMPARE(r.mainCellColOffset, 3);

    // The main cell of a row kept as an offset from its start.
    Range row(2, 4, 9, RangeType::Row, 0);
    row.hasMainCell = true;
    row.mainCellOffset = 2; // not inside 4..9 itself, so an offset: column 6
    // The row has columns 4 to 9 and the block above it columns 0 to 9, so they can't join into
    // one rectangle. However the cells are divided, exactly one part may hold the main cell.
    RangeVector split { row, block(0, 0, 1, 9) };
    split.normalize();
    int holders = 0;
    for (const Range &part : split) {
        if (!part.hasMainCell)
            continue;
        ++holders;
        QVERIFY(part.contains(Range(2, 6, 0)));
    }
    QCOMPARE(holders, 1);
}

void TestRange::normalizeDropsInvalidAndKeepsIndexType()
{
    // The first range is a cell on row -1 and is dropped, yet its index type 1 is what the result
    // carries, in place of the 0 of the cell that stays. The block at row -2 goes too, although a
    // block with negative corners counts as valid.
    RangeVector ranges { Range(-1, 2, 1), Range(1, 1, 0), block(-2, 0, 3, 3) };
    ranges.normalize();
    QCOMPARE(int(ranges.size()), 1);
    QCOMPARE(ranges.front(), Range(1, 1, 0));
    QCOMPARE(ranges.front().indexType, 1);
}

void TestRange::normalizeLeavesEmptyAlone()
{
    RangeVector ranges;
    ranges.lastRow = 3;
    ranges.normalize();
    QVERIFY(ranges.empty());
    QCOMPARE(ranges.lastRow, 3);
}

namespace {

struct Scenario
{
    RangeVector input;
    int gridRows = 0;
    int gridCols = 0;
};

Range randomRange(QRandomGenerator &rng, int lastRow, int lastCol)
{
    // The upper bound of bounded is exclusive, so limit 10 draws starts from -2 to 13: some ranges
    // have to be dropped and others begin past the limit. The max keeps the interval sound when
    // the limit is -1.
    const auto coord = [&](int limit) { return int(rng.bounded(-2, std::max(limit, 0) + 4)); };
    // One end in four is open. The others run from 0 to 4 past the limit and may lie before the
    // start, which closing must turn into a single line.
    const auto end = [&](int limit) {
        return rng.bounded(4) == 0 ? INT_MAX : int(rng.bounded(0, std::max(limit, 0) + 5));
    };
    Range r;
    r.type = RangeType(rng.bounded(5));
    r.indexType = int(rng.bounded(3));
    r.startRow = coord(lastRow);
    r.startCol = coord(lastCol);
    r.endRow = end(lastRow);
    r.endCol = end(lastCol);
    if (r.type == RangeType::Cell) {
        r.endRow = r.startRow;
        r.endCol = r.startCol;
    }
    // The offsets run from -1 to 5, so that some are positions inside the range, some make sense
    // only as a distance from the start, and some point outside both ways.
    if (rng.bounded(4) == 0) {
        r.hasMainCell = true;
        r.mainCellOffset = int(rng.bounded(-1, 6));
        r.mainCellRowOffset = int(rng.bounded(-1, 6));
        r.mainCellColOffset = int(rng.bounded(-1, 6));
    }
    // One range in five gets one to three triples, with flaws mixed in: markers of 0 instead of
    // -1, kinds -1 and 4 outside the valid 0 to 3, and corners one short of each other, which make
    // an empty part. Normalizing must pass over these without losing the sound ones.
    if (rng.bounded(5) == 0) {
        const int triples = int(rng.bounded(1, 4));
        for (int t = 0; t < triples; ++t) {
            r.subRegions.emplace_back(rng.bounded(6) == 0 ? 0 : -1, int(rng.bounded(-1, 5)));
            const int x0 = int(rng.bounded(-1, 6)), y0 = int(rng.bounded(-1, 6));
            r.subRegions.emplace_back(x0, y0);
            r.subRegions.emplace_back(x0 + int(rng.bounded(-1, 6)), y0 + int(rng.bounded(-1, 6)));
        }
    }
    return r;
}

// The test's own walk for the main cell: the first range holding one that lies inside it.
bool expectedMainCell(const RangeVector &ranges, int &row, int &col)
{
    // The first range with a usable main cell wins. One whose offsets lead outside its closed box
    // is passed over and the search goes on, so a later range can still supply it.
    for (const Range &r : ranges) {
        if (!r.hasMainCell || r.startRow < 0 || r.startCol < 0)
            continue;
        const Box b = resolvedBox(r, ranges.lastRow, ranges.lastCol);
        // The sums of start and offset are made in 64 bits so that they can't overflow an int
        // before being compared with the box.
        const auto inRows = [&](std::int64_t x) { return x >= b.r0 && x <= b.r1; };
        const auto inCols = [&](std::int64_t x) { return x >= b.c0 && x <= b.c1; };
        std::int64_t rr = -1, cc = -1;
        switch (r.type) {
        case RangeType::Cell:
            rr = r.startRow;
            cc = r.startCol;
            break;
        case RangeType::Row:
            rr = r.startRow;
            // An offset that is itself a column of the range is taken as a position, otherwise as
            // a distance from the start. In columns 4 to 9, an offset of 5 means column 5, and 2
            // means column 6.
            cc = inCols(r.mainCellOffset) ? r.mainCellOffset
                                          : std::int64_t(r.startCol) + r.mainCellOffset;
            break;
        case RangeType::Column:
            cc = r.startCol;
            rr = inRows(r.mainCellOffset) ? r.mainCellOffset
                                          : std::int64_t(r.startRow) + r.mainCellOffset;
            break;
        case RangeType::Block:
            // A block takes its pair as a position only if both numbers lie inside, and else reads
            // both as distances. With rows 2 to 6 and columns 3 to 9, the pair (2, 2) fits the
            // rows but not the columns, so it means (4, 5), not a mix of the two readings.
            if (inRows(r.mainCellRowOffset) && inCols(r.mainCellColOffset)) {
                rr = r.mainCellRowOffset;
                cc = r.mainCellColOffset;
            } else {
                rr = std::int64_t(r.startRow) + r.mainCellRowOffset;
                cc = std::int64_t(r.startCol) + r.mainCellColOffset;
            }
            break;
        default:
            continue;
        }
        if (inRows(rr) && inCols(cc)) {
            row = int(rr);
            col = int(cc);
            return true;
        }
    }
    return false;
}

// Step by step as written: each part added to its region in input order, and every result
// range clipped against the whole regions.
std::vector<std::vector<QPoint>> referenceTriples(const RangeVector &input,
                                                  const RangeVector &output)
{
    // One region for each kind of open end, 0 to 3. Regions of different kinds may overlap, since
    // one cell can be covered by a closed range and by an open one.
    QRegion regions[4];
    for (const Range &r : input) {
        const Box b = resolvedBox(r, input.lastRow, input.lastCol);
        if (b.r0 < 0 || b.c0 < 0)
            continue;
        // Made from two corner points, a QRect includes both, which fits the inclusive ends of the
        // box.
        const QRect area(QPoint(b.c0, b.r0), QPoint(b.c1, b.r1));
        // Without usable triples the whole area counts under the range's own open ends. With them
        // the triples speak for the range instead, and cells outside them join no region.
        if (!r.hasWellFormedSubRegions()) {
            regions[r.openEnds()] += area;
            continue;
        }
        for (std::size_t t = 0; t + 2 < r.subRegions.size(); t += 3) {
            const int kind = r.subRegions[t].y();
            if (r.subRegions[t].x() != -1 || kind < 0 || kind > 3)
                continue;
            // The corners are offsets from the start, so they are moved into the grid, column
            // first, and cut to the closed area. A triple reaching beyond its range must not mark
            // cells that the range doesn't cover.
            const QRect part = QRect(r.subRegions[t + 1], r.subRegions[t + 2])
                                   .translated(r.startCol, r.startRow)
                                   .intersected(area);
            if (!part.isEmpty())
                regions[kind] += part;
        }
    }
    std::vector<std::vector<QPoint>> triples;
    // The range is taken by value because its triples are thrown away and worked out anew from the
    // regions. Without the clear, the new ones would follow those that normalize had left.
    for (Range r : output) {
        r.subRegions.clear();
        r.addSubRegions(regions);
        triples.push_back(r.subRegions);
    }
    return triples;
}

} // namespace

// Lists of bare cells in row order, some with neighbours and some without, against the
// rectangles the merging itself makes of their corners: the pass that keeps a list with no
// neighbours as it is must give what merging gives.
void TestRange::normalizeOfCellListsMatchesMerging()
{
    // The seed is fixed and part of the failure message along with the iteration, so a failure
    // comes back on the next run.
    const quint32 seed = 20270101;
    QRandomGenerator rng(seed);
    int keptAsIs = 0;
    for (int iteration = 0; iteration < 4000; ++iteration) {
        const int rows = int(rng.bounded(1, 12));
        const int cols = int(rng.bounded(1, 8));
        // Sparse grids mostly have no neighbours; dense ones mostly do.
        const int percent = int(rng.bounded(2, 60));
        RangeVector input;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                if (int(rng.bounded(100)) < percent)
                    input.push_back(Range(row, col, 1));
        if (input.empty())
            continue;
        // Now and then the row order is upset or a cell repeated. Such lists must not slip through
        // as ready-made: a repeated cell has to vanish from the result.
        if (rng.bounded(8) == 0)
            std::swap(input.front(), input.back());
        if (rng.bounded(8) == 0)
            input.push_back(input.front());
        input.lastRow = rows - 1;
        input.lastCol = cols - 1;
        const QByteArray ctx = QStringLiteral("seed %1 iteration %2 in: %3")
                                   .arg(seed)
                                   .arg(iteration)
                                   .arg(describe(input))
                                   .toUtf8();

        // The second route to the same answer: take the corners, close them, leave out what
        // closedCellRect refuses, and make the rest disjoint. Both routes must agree on the order
        // too, since they are compared index by index.
        std::vector<CellRect> rects;
        for (const Range &r : input) {
            CellRect rect;
            if (closedCellRect(RangeCorners(r), input.lastRow, input.lastCol, rect))
                rects.push_back(rect);
        }
        makeDisjoint(rects);
        RangeVector output = input;
        output.normalize();
        QVERIFY2(output.size() == rects.size(), ctx);
        bool same = output.size() == input.size();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Range expected(rects[i].startRow, rects[i].startCol, rects[i].lastRow,
                                 rects[i].lastCol, 1);
            const Range &r = output[i];
            // The fields are compared singly because operator== skips the end across a stretch,
            // the index type, the main cell and the triples.
            QVERIFY2(r.type == expected.type && r.startRow == expected.startRow
                         && r.startCol == expected.startCol && r.endRow == expected.endRow
                         && r.endCol == expected.endCol && r.indexType == 1 && !r.hasMainCell
                         && r.subRegions.empty(),
                     ctx);
            same = same && r == input[i];
        }
        // Counts the lists that came out just as they went in. The bounds after the loop make the
        // test fail if a change to the draws left almost only one kind of list, when the other
        // would go untested.
        keptAsIs += same ? 1 : 0;
    }
    // Both kinds of list were met.
    QVERIFY(keptAsIs > 100 && keptAsIs < 3900);
}

void TestRange::normalizeProperty()
{
    const quint32 seed = 20261221;
    QRandomGenerator rng(seed);
    for (int iteration = 0; iteration < 3000; ++iteration) {
        RangeVector input;
        input.lastRow = int(rng.bounded(0, 31));
        input.lastCol = int(rng.bounded(0, 31));
        // One list in ten lacks the row limit and one in ten the column limit. Open ends then
        // close 999 lines after their start, which makes the grid below much larger.
        const int unset = int(rng.bounded(10)); // sometimes one limit is missing
        if (unset == 0)
            input.lastRow = -1;
        else if (unset == 1)
            input.lastCol = -1;
        const int count = int(rng.bounded(1, 9));
        for (int i = 0; i < count; ++i)
            input.push_back(randomRange(rng, input.lastRow, input.lastCol));

        const QString context = QStringLiteral("seed %1 iteration %2 lastRow %3 lastCol %4 in: %5")
                                    .arg(seed)
                                    .arg(iteration)
                                    .arg(input.lastRow)
                                    .arg(input.lastCol)
                                    .arg(describe(input));
        const QByteArray ctx = context.toUtf8();

        // Reference: a cell grid of the covered cells and of the open-end kinds of each cell.
        int rows = 1, cols = 1;
        std::vector<Box> boxes;
        bool tracking = false;
        // Kinds count as soon as one input range has an open end or well-formed triples, even a
        // range that is dropped later. If none has, the output must carry no triples at all.
        for (const Range &r : input) {
            tracking = tracking || r.openEnds() != 0
                || (!r.subRegions.empty() && r.subRegions.front().x() == -1
                    && r.subRegions.size() % 3 == 0);
            const Box b = resolvedBox(r, input.lastRow, input.lastCol);
            boxes.push_back(b);
            // The grid is sized by the closed boxes, not by the limits, because a range starting
            // past the limit still keeps a line there. With lastRow 30 and a start on row 33, the
            // grid needs 34 rows.
            rows = std::max(rows, b.r1 + 1);
            cols = std::max(cols, b.c1 + 1);
        }
        std::vector<int> covered(std::size_t(rows) * cols, 0);
        std::vector<int> kinds(std::size_t(rows) * cols, 0);
        const auto at = [&](int row, int col) { return std::size_t(row) * cols + col; };
        for (std::size_t i = 0; i < input.size(); ++i) {
            const Range &r = input[i];
            const Box &b = boxes[i];
            // A range with a negative start is dropped whole and not cut at 0, so even its cells
            // at 0 and beyond stay uncovered unless another range has them.
            if (b.r0 < 0 || b.c0 < 0)
                continue;
            for (int row = b.r0; row <= b.r1; ++row)
                for (int col = b.c0; col <= b.c1; ++col)
                    covered[at(row, col)] = 1;
            const bool wellFormed = !r.subRegions.empty() && r.subRegions.front().x() == -1
                && r.subRegions.size() % 3 == 0;
            if (!wellFormed) {
                // Each cell collects a set of kinds, one bit for each: a closed range sets 1, a
                // whole row of kind 2 sets 4. A cell under both ends up with 5.
                for (int row = b.r0; row <= b.r1; ++row)
                    for (int col = b.c0; col <= b.c1; ++col)
                        kinds[at(row, col)] |= 1 << r.openEnds();
                continue;
            }
            for (std::size_t t = 0; t + 2 < r.subRegions.size(); t += 3) {
                const int kind = r.subRegions[t].y();
                if (r.subRegions[t].x() != -1 || kind < 0 || kind > 3)
                    continue;
                for (int row = b.r0; row <= b.r1; ++row)
                    for (int col = b.c0; col <= b.c1; ++col) {
                        // The triples are offsets, so the cell is made relative first and its
                        // column compared with x, its row with y. Going through the cells of the
                        // box also clips parts that reach beyond it.
                        const int dr = row - r.startRow, dc = col - r.startCol;
                        if (dc >= r.subRegions[t + 1].x() && dc <= r.subRegions[t + 2].x()
                            && dr >= r.subRegions[t + 1].y() && dr <= r.subRegions[t + 2].y())
                            kinds[at(row, col)] |= 1 << kind;
                    }
            }
        }
        int mainRow = -1, mainCol = -1;
        const bool haveMain = expectedMainCell(input, mainRow, mainCol);

        RangeVector output = input;
        output.normalize();

        QVERIFY2(output.lastRow == input.lastRow && output.lastCol == input.lastCol, ctx);
        if (tracking) {
            const auto expected = referenceTriples(input, output);
            for (std::size_t i = 0; i < output.size(); ++i) {
                QVERIFY2(
                    output[i].subRegions == expected[i],
                    QByteArray(ctx + " (triples differ from whole-region clipping)").constData());
            }
        }
        std::vector<int> hits(covered.size(), 0);
        int mainHolders = 0;
        for (const Range &r : output) {
            const QByteArray where
                = QByteArray(ctx + " out: ").constData() + describe(output).toUtf8();
            QVERIFY2(r.type != RangeType::None, where);
            // The index type comes from the first input range, even if that one was dropped.
            QVERIFY2(r.indexType == input.front().indexType, where);
            QVERIFY2(r.startRow >= 0 && r.startCol >= 0, where);
            QVERIFY2(r.lastRowIndex() < rows && r.lastColIndex() < cols, where);
            // The type must be the one the corners themselves give. So a block shrunk to one cell
            // has to be a Cell, and a Row must have its end row set to its start row instead of
            // INT_MAX.
            QVERIFY2(r.type == Range(r.startRow, r.startCol, r.endRow, r.endCol, 0).type, where);
            // The kinds that this range's triples claim, one bit set for each of its cells, stored
            // line by line from its own top-left corner. They are compared with the grid's kinds
            // further down.
            std::vector<int> own(std::size_t(r.lastRowIndex() - r.startRow + 1)
                                     * (r.lastColIndex() - r.startCol + 1),
                                 0);
            const int width = r.lastColIndex() - r.startCol + 1;
            for (std::size_t t = 0; t + 2 < r.subRegions.size(); t += 3) {
                QVERIFY2(r.subRegions[t].x() == -1, where);
                const int kind = r.subRegions[t].y();
                const QPoint tl = r.subRegions[t + 1], br = r.subRegions[t + 2];
                QVERIFY2(tl.x() >= 0 && tl.y() >= 0 && br.x() >= tl.x() && br.y() >= tl.y(), where);
                QVERIFY2(br.x() < width && br.y() <= r.lastRowIndex() - r.startRow, where);
                for (int y = tl.y(); y <= br.y(); ++y)
                    for (int x = tl.x(); x <= br.x(); ++x) {
                        int &bits = own[std::size_t(y) * width + x];
                        // Rectangles of the same kind within one range must not overlap. Those of
                        // different kinds may, as in a cell with the set 5.
                        QVERIFY2(!(bits & (1 << kind)),
                                 QByteArray(where + " (a kind listed twice)").constData());
                        bits |= 1 << kind;
                    }
            }
            if (!tracking)
                QVERIFY2(r.subRegions.empty(), where);
            bool allClosed = true, noneTracked = true;
            for (int row = r.startRow; row <= r.lastRowIndex(); ++row)
                for (int col = r.startCol; col <= r.lastColIndex(); ++col) {
                    // A cell already hit was covered by an earlier output range, or twice by this
                    // one. The marks are compared with the covered cells after the loop, which
                    // catches lost and surplus cells.
                    QVERIFY2(hits[at(row, col)] == 0,
                             QByteArray(where + " (ranges overlap)").constData());
                    hits[at(row, col)] = 1;
                    if (!tracking)
                        continue;
                    const int expectedKinds = kinds[at(row, col)];
                    if (r.subRegions.empty()) {
                        // The bit test lets a cell pass that is closed and also open in some way,
                        // such as 5. What fails is a range without triples that mixes closed cells
                        // with cells of no kind or of open kinds only.
                        allClosed = allClosed && (expectedKinds & 1);
                        noneTracked = noneTracked && expectedKinds == 0;
                    } else {
                        const int got
                            = own[std::size_t(row - r.startRow) * width + (col - r.startCol)];
                        QVERIFY2(got == expectedKinds,
                                 QByteArray(where + " (wrong open-end kinds)").constData());
                    }
                }
            // Without triples the range lies wholly in the closed region, or in no region.
            QVERIFY2(allClosed || noneTracked,
                     QByteArray(where + " (open cells without triples)").constData());
            if (r.hasMainCell) {
                ++mainHolders;
                QVERIFY2(haveMain, where);
                QVERIFY2(r.contains(Range(mainRow, mainCol, 0)), where);
                // In the output the offset must be a distance from the start. The second reading,
                // as a position, is allowed for input only.
                if (r.type == RangeType::Row)
                    QVERIFY2(r.startCol + r.mainCellOffset == mainCol, where);
                if (r.type == RangeType::Column)
                    QVERIFY2(r.startRow + r.mainCellOffset == mainRow, where);
                if (r.type == RangeType::Block)
                    QVERIFY2(r.startRow + r.mainCellRowOffset == mainRow
                                 && r.startCol + r.mainCellColOffset == mainCol,
                             where);
            }
        }
        QVERIFY2(hits == covered, QByteArray(ctx + " (coverage differs)").constData());
        QVERIFY2(mainHolders == (haveMain ? 1 : 0), ctx);

        // The loops take both orders of a pair, because the checks look just to the right of and
        // below the first range. Two neighbours with the same extent along their shared edge could
        // still be joined, so finding such a pair means merging stopped too early.
        for (std::size_t i = 0; i < output.size(); ++i)
            for (std::size_t j = 0; j < output.size(); ++j) {
                if (i == j)
                    continue;
                const Range &a = output[i];
                const Range &b = output[j];
                const bool sameRows
                    = a.startRow == b.startRow && a.lastRowIndex() == b.lastRowIndex();
                const bool sameCols
                    = a.startCol == b.startCol && a.lastColIndex() == b.lastColIndex();
                QVERIFY2(!(sameRows && a.lastColIndex() + 1 == b.startCol),
                         QByteArray(ctx + " (left mergeable side by side)").constData());
                QVERIFY2(!(sameCols && a.lastRowIndex() + 1 == b.startRow),
                         QByteArray(ctx + " (left mergeable one above the other)").constData());
            }

        // The corners alone, as a job over a shared copy of a selection takes them, cover the
        // rectangles normalising the ranges gives, in the same order.
        std::vector<CellRect> rects;
        for (const Range &r : input) {
            CellRect rect;
            if (closedCellRect(RangeCorners(r), input.lastRow, input.lastCol, rect))
                rects.push_back(rect);
        }
        makeDisjoint(rects);
        QVERIFY2(rects.size() == output.size(), ctx);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Range &r = output[i];
            // The type is the job's to ignore: only the cells count.
            const CellRect expected { r.startRow, r.lastRowIndex(), r.startCol, r.lastColIndex(),
                                      rects[i].type };
            // The type is copied from the rectangle itself, so that this comparison turns on the
            // four coordinates alone.
            QVERIFY2(rects[i] == expected, QByteArray(ctx + " (corners differ)").constData());
        }
    }
}

void TestRange::normalizeTriplesMatchWholeRegions()
{
    // Larger, denser inputs than the property test, where regions have many bands.
    const quint32 seed = 7151;
    QRandomGenerator rng(seed);
    for (int iteration = 0; iteration < 40; ++iteration) {
        RangeVector input;
        input.lastRow = 150;
        input.lastCol = 60;
        for (int i = 0; i < 300; ++i) {
            // The draw uses 140 and 55, so starts reach at most row 143 and column 58 and stay
            // within the limits 150 and 60. The crowd of 300 ranges thus overlaps inside the grid
            // instead of piling up past its edge.
            Range r = randomRange(rng, 140, 55);
            // Shortened ranges span at most eight lines each way. Open ends are left open, as they
            // supply the kinds that the triples record.
            if (r.type != RangeType::Cell && rng.bounded(2) == 0) {
                // Shorter spans so that the parts interleave.
                r.endRow = r.endRow == INT_MAX ? INT_MAX : r.startRow + int(rng.bounded(8));
                r.endCol = r.endCol == INT_MAX ? INT_MAX : r.startCol + int(rng.bounded(8));
            }
            input.push_back(r);
        }
        RangeVector output = input;
        output.normalize();
        const auto expected = referenceTriples(input, output);
        for (std::size_t i = 0; i < output.size(); ++i)
            QVERIFY2(output[i].subRegions == expected[i],
                     qPrintable(QStringLiteral("seed %1 iteration %2 range %3")
                                    .arg(seed)
                                    .arg(iteration)
                                    .arg(i)));
    }
}

// Runs the slots under a QCoreApplication, without a GUI. The moc output is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestRange)
#include "tst_range.moc"
