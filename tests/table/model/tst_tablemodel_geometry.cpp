/*
 * Checks how ranges become counts, rectangles, regions, ordered groups of cells, runs and split
 * cells. BufferedModel displays 10 x 6 data as 15 x 10, so display and data end at different
 * places and a result tells which limit a call applies. The tests pass ranges to these calls and
 * compare numbers, Qt shapes or the text made by describeGroups(). The enumeration calls sort the
 * list they are given and can fill values into it, so a test that needs the caller's order again
 * starts from a new copy.
 */
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// 10 data rows and 6 data columns "r<row>c<col>", displayed as 15 x 10 through buffers.
struct BufferedModel
{
    // Data fills rows 0 to 9 and columns 0 to 5; the buffers add rows 10 to 14 and columns 6 to 9.
    // The expected numbers in the tests rest on these limits. The tester is attached once the size
    // is final.
    BufferedModel()
    {
        const QString path
            = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(10, 6));
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        model.setNumBufferRows(5);
        model.setNumBufferCols(4);
        tester = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // Members are destroyed in reverse order: first the tester, then the model it points to, then
    // the fixture with the file. Reordering them would change that.
    TableDataFixture files;
    TableModel model { true };
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The trailing 1 is the index type for displayed positions, so a buffer cell such as (12, 2) can
// be named. With type 0 a range refers to the data, as rangeRect_data() shows.
Range cell(int row, int col, bool main = false)
{
    Range range(row, col, 1);
    range.hasMainCell = main;
    return range;
}

// Both corners belong to the block, first row and column, then last: block(1, 1, 3, 3) has 9
// cells.
Range block(int r1, int c1, int r2, int c2)
{
    return Range(r1, c1, r2, c2, 1);
}

// "(r,c)" per cell, "|" between groups, "*" on a main-cell mark.
QString describeGroups(const std::vector<RangeVector> &groups)
{
    QStringList parts;
    for (const RangeVector &group : groups) {
        QStringList cells;
        for (const Range &c : group)
            cells << QStringLiteral("(%1,%2)%3")
                         .arg(c.startRow)
                         .arg(c.startCol)
                         .arg(c.hasMainCell ? QStringLiteral("*") : QString());
        parts << cells.join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral(" | "));
}

// Counts entries and not distinct cells, so a cell delivered twice raises the result. counts()
// relies on this to show that overlaps are listed once.
qsizetype cellsIn(const std::vector<RangeVector> &groups)
{
    qsizetype n = 0;
    for (const RangeVector &group : groups)
        n += qsizetype(group.size());
    return n;
}

} // namespace

// The tests share no fixture: they build a BufferedModel of their own, so their order does not
// matter.
class TestTableModelGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void counts_data();
    void counts();
    void rangeRect_data();
    void rangeRect();
    void regionFromSubRectangles_data();
    void regionFromSubRectangles();
    void enumerationOrder_data();
    void enumerationOrder();
    void firstSortedRangeSuppliesSharedCell_data();
    void firstSortedRangeSuppliesSharedCell();
    void oneMarkedCellPerMainCell_data();
    void oneMarkedCellPerMainCell();
    void enumerationValues();
    void runsRowWise_data();
    void runsRowWise();
    void selectedCellsUseACopy();
    void splitCellsData_data();
    void splitCellsData();
};

// Three measures of the same ranges. getCellCount() cuts at the display, getRegionCellCount() ends
// open ranges at the data, and the enumeration lists the cells it would deliver.
void TestTableModelGeometry::counts_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<qint64>("cellCount");
    QTest::addColumn<qint64>("regionCount");
    QTest::addColumn<int>("enumerated");

    QTest::newRow("a whole column: display, visible data, visible data")
        << RangeVector { Range(2, RangeType::Column, 1) } << qint64(15) << qint64(10) << 10;
    // Row 3, columns 2 to 9. Its end is given, so both counts are 9 - 2 + 1 = 8, but the
    // enumeration of a row range stops at data column 5 and lists columns 2 to 5.
    QTest::newRow("a row range over six visible columns")
        << RangeVector { Range(3, 2, 9, RangeType::Row, 1) } << qint64(8) << qint64(8) << 4;
    QTest::newRow("a whole row stops at the visible columns in the region")
        << RangeVector { Range(3, RangeType::Row, 1) } << qint64(10) << qint64(6) << 6;
    // Column 9 is a buffer column. Unlike row and column ranges, a Cell range is not cut at the
    // data.
    QTest::newRow("a cell at column 9 passes through")
        << RangeVector { cell(3, 9) } << qint64(1) << qint64(1) << 1;
    QTest::newRow("a cell in a buffer row passes through")
        << RangeVector { cell(12, 2) } << qint64(1) << qint64(1) << 1;
    // The counts add up blocks, 9 + 9 = 18. The enumeration lists the four shared cells from (2,
    // 2) to (3, 3) once, 18 - 4 = 14.
    QTest::newRow("overlapping blocks count twice, enumerate once")
        << RangeVector { block(1, 1, 3, 3), block(2, 2, 4, 4) } << qint64(18) << qint64(18) << 14;
    // A column range takes first row, column, last row. The negative start gives a null rectangle
    // and a count of 0, while the region is cut to rows 0 to 4, which is 5 cells.
    QTest::newRow("start row -1: no rectangle, the region starts at row 0")
        << RangeVector { Range(-1, 1, 4, RangeType::Column, 1) } << qint64(0) << qint64(5) << 5;
    QTest::newRow("an empty list") << RangeVector {} << qint64(0) << qint64(0) << 0;
    QTest::newRow("None covers nothing")
        << RangeVector { Range(RangeType::None) } << qint64(0) << qint64(0) << 0;
    QTest::newRow("a block beyond the display")
        << RangeVector { block(20, 0, 30, 3) } << qint64(0) << qint64(0) << 0;
}

void TestTableModelGeometry::counts()
{
    QFETCH(RangeVector, ranges);
    QFETCH(qint64, cellCount);
    QFETCH(qint64, regionCount);
    QFETCH(int, enumerated);

    BufferedModel m;
    QCOMPARE(m.model.rowCount(), 15);
    QCOMPARE(m.model.columnCount(), 10);
    QCOMPARE(m.model.getCellCount(ranges), cellCount);
    QCOMPARE(m.model.getRegionCellCount(ranges), regionCount);

    std::vector<RangeVector> byColumn, byRow;
    // Sorting by column reorders the list, so the row-wise call below starts from the given order
    // again.
    RangeVector copy = ranges;
    m.model.getCellsColumnWise(byColumn, copy, false, false);
    copy = ranges;
    m.model.getCellsRowWise(byRow, copy, false, false);
    QCOMPARE(cellsIn(byColumn), qsizetype(enumerated));
    QCOMPARE(cellsIn(byRow), qsizetype(enumerated));
    // With nothing to list there must be no groups either. cellsIn() can't tell the two apart, as
    // a list of empty groups also adds up to 0.
    if (enumerated == 0) {
        QVERIFY(byColumn.empty());
        QVERIFY(byRow.empty());
    }
}

// QRect and QPoint take x before y, so the column comes first: the cell in row 2, column 3 is
// QRect(3, 2, 1, 1).
void TestTableModelGeometry::rangeRect_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("a cell") << cell(2, 3) << QRect(3, 2, 1, 1);
    // INT_MAX stands for an open end. With display indexes it is cut to row 14 and column 9, with
    // data indexes to row 9 and column 5.
    QTest::newRow("an open block ends at the display")
        << block(1, 2, INT_MAX, INT_MAX) << QRect(QPoint(2, 1), QPoint(9, 14));
    QTest::newRow("a data-index block ends at the data")
        << Range(1, 2, INT_MAX, INT_MAX, 0) << QRect(QPoint(2, 1), QPoint(5, 9));
    QTest::newRow("start row -1 is null") << Range(-1, 1, 4, RangeType::Column, 1) << QRect();
    QTest::newRow("None is null") << Range(RangeType::None) << QRect();
    // Displayed rows run from 0 to 14, so 15 is the first one past the end.
    QTest::newRow("past the display is null") << cell(15, 0) << QRect();
}

void TestTableModelGeometry::rangeRect()
{
    QFETCH(Range, range);
    QFETCH(QRect, expected);

    BufferedModel m;
    QCOMPARE(m.model.getRangeRect(range), expected);
}

void TestTableModelGeometry::regionFromSubRectangles_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<QRegion>("expected");

    // Column 0 was open downwards (stops at the data), column 1 closed (runs to the display).
    Range mixed = block(0, 0, 14, 1);
    // Three points describe one piece: a marker with x = -1 and y = 1 for open or 0 for closed,
    // then the top left and bottom right corner as (column, row). The open piece is stored down to
    // row 14 but ends at data row 9, hence 10 rows against 15.
    mixed.subRegions = { QPoint(-1, 1), QPoint(0, 0), QPoint(0, 14),
                         QPoint(-1, 0), QPoint(1, 0), QPoint(1, 14) };
    QTest::newRow("open and closed pieces")
        << mixed << (QRegion(0, 0, 1, 10) + QRegion(1, 0, 1, 15));
    Range skipped = mixed;
    // The second triple starts with (5, 0), whose x is not -1, and is dropped. The first still
    // counts and gives column 0, rows 0 to 1.
    skipped.subRegions
        = { QPoint(-1, 0), QPoint(0, 0), QPoint(0, 1), QPoint(5, 0), QPoint(1, 0), QPoint(1, 14) };
    QTest::newRow("a triple failing the marker test is skipped") << skipped << QRegion(0, 0, 1, 2);
    Range malformed = mixed;
    // Five points can't be split into triples, so the list is ignored and the block itself is
    // used: 2 columns by 15 rows.
    malformed.subRegions.pop_back();
    QTest::newRow("a list that is no triples uses the range") << malformed << QRegion(0, 0, 2, 15);
    // No sub-rectangles here: the open column end alone is cut to data column 5. getRangeRect()
    // would carry an open block on to display column 9.
    QTest::newRow("open columns of a range stop at the data")
        << block(2, 3, 3, INT_MAX) << QRegion(QRect(QPoint(3, 2), QPoint(5, 3)));
}

void TestTableModelGeometry::regionFromSubRectangles()
{
    QFETCH(Range, range);
    QFETCH(QRegion, expected);

    BufferedModel m;
    QCOMPARE(m.model.getRangeRegion(range), expected);
}

// Column-wise groups hold one column from top to bottom, row-wise groups one row from left to
// right. Groups are sorted by their column or row, so the cell (0, 3), though given first, comes
// last by column and first by row.
void TestTableModelGeometry::enumerationOrder_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<QString>("columnWise");
    QTest::addColumn<QString>("rowWise");

    QTest::newRow("a block and a cell") << RangeVector { cell(0, 3), block(1, 1, 2, 2) }
                                        << QStringLiteral("(1,1) (2,1) | (1,2) (2,2) | (0,3)")
                                        << QStringLiteral("(0,3) | (1,1) (1,2) | (2,1) (2,2)");
    QTest::newRow("overlapping blocks give each cell once")
        << RangeVector { block(1, 1, 2, 2), block(2, 2, 3, 3) }
        << QStringLiteral("(1,1) (2,1) | (1,2) (2,2) (3,2) | (2,3) (3,3)")
        << QStringLiteral("(1,1) (1,2) | (2,1) (2,2) (2,3) | (3,2) (3,3)");
    // Starts at row 7, and the open end is cut to data row 9 and not to display row 14. Seen by
    // rows, this gives three groups of one cell.
    QTest::newRow("a whole column stops at the last data row")
        << RangeVector { Range(7, 5, INT_MAX, RangeType::Column, 1) }
        << QStringLiteral("(7,5) (8,5) (9,5)") << QStringLiteral("(7,5) | (8,5) | (9,5)");
}

void TestTableModelGeometry::enumerationOrder()
{
    QFETCH(RangeVector, ranges);
    QFETCH(QString, columnWise);
    QFETCH(QString, rowWise);

    BufferedModel m;
    std::vector<RangeVector> groups;
    RangeVector copy = ranges;
    m.model.getCellsColumnWise(groups, copy, false, false);
    QCOMPARE(describeGroups(groups), columnWise);
    groups.clear();
    copy = ranges;
    m.model.getCellsRowWise(groups, copy, false, false);
    QCOMPARE(describeGroups(groups), rowWise);

    // The output is appended to, not replaced.
    m.model.getCellsRowWise(groups, copy, false, false);
    QCOMPARE(describeGroups(groups), rowWise + QStringLiteral(" | ") + rowWise);
}

void TestTableModelGeometry::firstSortedRangeSuppliesSharedCell_data()
{
    QTest::addColumn<bool>("cellFirst");
    QTest::addColumn<QString>("value");

    QTest::newRow("the cell given first supplies (2, 2)") << true << QStringLiteral("mine");
    QTest::newRow("the block given first supplies (2, 2)") << false << QString();
}

// Both flags are off, so no text is read from the table and a value on the shared cell has to come
// from its range. The single cell carries "mine" and the block nothing, which reveals the range
// that supplied (2, 2).
void TestTableModelGeometry::firstSortedRangeSuppliesSharedCell()
{
    QFETCH(bool, cellFirst);
    QFETCH(QString, value);

    BufferedModel m;
    Range single = cell(2, 2);
    single.value = QStringLiteral("mine");
    const Range rect = block(2, 2, 3, 3);
    RangeVector ranges = cellFirst ? RangeVector { single, rect } : RangeVector { rect, single };
    for (bool byColumn : { true, false }) {
        std::vector<RangeVector> groups;
        RangeVector copy = ranges;
        if (byColumn)
            m.model.getCellsColumnWise(groups, copy, false, false);
        else
            m.model.getCellsRowWise(groups, copy, false, false);
        // The 2 x 2 block already contains the single cell, so a fifth entry would be a duplicate.
        QCOMPARE(cellsIn(groups), qsizetype(4));
        const Range &first = groups.front().front();
        QCOMPARE(first.startRow, 2);
        QCOMPARE(first.startCol, 2);
        QCOMPARE(first.value.toString(), value);
        // Ties in the start cell keep the caller's order, and the caller's list is reordered.
        QCOMPARE(copy.front().type, cellFirst ? RangeType::Cell : RangeType::Block);
    }
}

// Offsets count from the start of the range: (1, 1) plus (1, 2) is (2, 3), column 1 plus 3 is 4,
// and row 2 plus 5 is 7. A block uses a pair of offsets, row and column ranges the single
// mainCellOffset.
void TestTableModelGeometry::oneMarkedCellPerMainCell_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    Range rect = block(1, 1, 3, 4);
    rect.hasMainCell = true;
    rect.mainCellRowOffset = 1;
    rect.mainCellColOffset = 2;
    QTest::newRow("block with offsets (1, 2)") << rect << 2 << 3;
    Range row(4, 1, 5, RangeType::Row, 1);
    row.hasMainCell = true;
    row.mainCellOffset = 3;
    QTest::newRow("row with offset 3") << row << 4 << 4;
    Range column(2, 0, 8, RangeType::Column, 1);
    column.hasMainCell = true;
    column.mainCellOffset = 5;
    QTest::newRow("column with offset 5") << column << 7 << 0;
}

// Two routes lead from a range to its cells: the enumeration flattened by expandToCellRanges(),
// and getSplitCellsData(). On both, the mark must land on one cell, or the table would end up with
// several main cells or none.
void TestTableModelGeometry::oneMarkedCellPerMainCell()
{
    QFETCH(Range, range);
    QFETCH(int, row);
    QFETCH(int, col);

    BufferedModel m;
    RangeVector ranges { range };
    std::vector<RangeVector> groups;
    m.model.getCellsColumnWise(groups, ranges, false, false);
    RangeVector cells;
    TableModel::expandToCellRanges(groups, cells);
    RangeVector split;
    m.model.getSplitCellsData(split, ranges);
    for (const RangeVector *list : { &cells, &split }) {
        QCOMPARE(
            std::count_if(list->begin(), list->end(), [](const Range &c) { return c.hasMainCell; }),
            1);
        // The count above has passed, as QCOMPARE would otherwise have left the function, so the
        // search has a hit and the iterator may be dereferenced.
        const auto marked = std::find_if(list->begin(), list->end(),
                                         [](const Range &c) { return c.hasMainCell; });
        QCOMPARE(marked->startRow, row);
        QCOMPARE(marked->startCol, col);
        QCOMPARE(marked->type, RangeType::Cell);
        QCOMPARE(marked->indexType, 1);
    }
}

// The first flag fills value and the second previousValue, both with the table's text. Sorting by
// row puts row 1 before row 11, so the caller's Cell ends up at the back of the list.
void TestTableModelGeometry::enumerationValues()
{
    BufferedModel m;
    RangeVector ranges { cell(11, 1), Range(1, 3, 4, RangeType::Row, 1) };
    std::vector<RangeVector> groups;
    m.model.getCellsRowWise(groups, ranges, true, false);
    QCOMPARE(describeGroups(groups), QStringLiteral("(1,3) (1,4) | (11,1)"));
    QCOMPARE(groups[0][0].value.toString(), QStringLiteral("r1c3"));
    QCOMPARE(groups[0][1].value.toString(), QStringLiteral("r1c4"));
    QVERIFY(!groups[0][0].previousValue.isValid());
    // A buffer cell has empty text, and the caller's Cell range is filled too.
    QCOMPARE(groups[1][0].value.toString(), QString());
    QVERIFY(ranges.back().type == RangeType::Cell && ranges.back().value.isValid());

    // By column the buffer cell comes first and (1, 3) moves to group 1. The missing value is
    // checked on (1, 3) because the first call has already stored one in the caller's Cell range
    // for (11, 1).
    groups.clear();
    m.model.getCellsColumnWise(groups, ranges, false, true);
    QCOMPARE(groups[0][0].previousValue.toString(), QString());
    QCOMPARE(groups[1][0].previousValue.toString(), QStringLiteral("r1c3"));
    QVERIFY(!groups[1][0].value.isValid());
}

// A run is a stretch of adjacent columns within one row; a gap or a new row starts the next. After
// sorting, columns 1, 2, 4 give the runs 1-2 and 4.
void TestTableModelGeometry::runsRowWise_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<QString>("runs");

    QTest::newRow("(1, 1), (1, 2) and (1, 4)") << RangeVector { cell(1, 4), cell(1, 1), cell(1, 2) }
                                               << QStringLiteral("(1,1) (1,2) | (1,4)");
    QTest::newRow("columns 1-3 and 7-8")
        << RangeVector { Range(0, 1, 3, RangeType::Row, 1), cell(0, 7), cell(0, 8), cell(2, 0) }
        << QStringLiteral("(0,1) (0,2) (0,3) | (0,7) (0,8) | (2,0)");
    QTest::newRow("one run per row of a block")
        << RangeVector { block(3, 2, 4, 3) } << QStringLiteral("(3,2) (3,3) | (4,2) (4,3)");
}

void TestTableModelGeometry::runsRowWise()
{
    QFETCH(RangeVector, ranges);
    QFETCH(QString, runs);

    BufferedModel m;
    // Starts with a group that is absent from the expected text: getCellRunsRowWise() replaces its
    // output, whereas getCellsRowWise() appends to it.
    std::vector<RangeVector> groups { RangeVector { cell(9, 9) } };
    m.model.getCellRunsRowWise(groups, ranges, false, false);
    QCOMPARE(describeGroups(groups), runs);
}

// The enumeration calls sort their list and store values in Cell ranges. Run on the live
// selection, they would reorder it and leave cell text in it.
void TestTableModelGeometry::selectedCellsUseACopy()
{
    BufferedModel m;
    m.model.setSelection({ block(1, 1, 1, 2), cell(0, 3, true) }, true, false);
    const RangeVector before = m.model.selection;
    std::vector<RangeVector> groups;
    m.model.getSelectedCellsColumnWise(groups, true, false);
    QCOMPARE(describeGroups(groups), QStringLiteral("(1,1) | (1,2) | (0,3)*"));
    QCOMPARE(groups[2][0].value.toString(), QStringLiteral("r0c3"));
    groups.clear();
    m.model.getSelectedCellsRowWise(groups, false, false);
    QCOMPARE(describeGroups(groups), QStringLiteral("(0,3)* | (1,1) (1,2)"));
    groups.clear();
    // (1, 1) and (1, 2) are adjacent, so the runs equal the row groups here; a gap between them
    // would split them.
    m.model.getSelectedCellRunsRowWise(groups, false, false);
    QCOMPARE(describeGroups(groups), QStringLiteral("(0,3)* | (1,1) (1,2)"));
    QCOMPARE(m.model.selection.size(), before.size());
    QVERIFY(!m.model.selection.front().value.isValid());
}

void TestTableModelGeometry::splitCellsData_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("previous");

    Range row(2, 1, 3, RangeType::Row, 1);
    row.values = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    // Three cells but two list entries: the third cell has no entry of its own and takes
    // previousValue, "fill".
    row.previousValues = { QStringLiteral("A"), QStringLiteral("B") };
    row.previousValue = QStringLiteral("fill");
    QTest::newRow("row: list entries, then the fill value")
        << RangeVector { row } << QStringList { "a", "b", "c" } << QStringList { "A", "B", "fill" };
    // Starting at row 8, the open column covers data rows 8 and 9, so the third value "z" has no
    // cell and is dropped. Without previous values or a fill value the cells read as empty text.
    Range column(8, 0, INT_MAX, RangeType::Column, 1);
    column.values = { QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z") };
    QTest::newRow("an open column stops at the last data row")
        << RangeVector { column } << QStringList { "x", "y" } << QStringList { "", "" };
    // Columns 4 to 7 are cut at data column 5, which leaves 2 x 2 cells. Grid rows may be short:
    // the second has just "s", so (1, 5) gets no value, and the empty first row of previous values
    // leaves both cells of row 0 without one.
    Range rect = block(0, 4, 1, 7);
    rect.blockValues = { { QStringLiteral("p"), QStringLiteral("q") }, { QStringLiteral("s") } };
    rect.previousBlockValues = { {}, { QStringLiteral("S"), QStringLiteral("T") } };
    QTest::newRow("block: grid entries, columns cut at the data")
        << RangeVector { rect } << QStringList { "p", "q", "s", "" }
        << QStringList { "", "", "S", "T" };
    // Cell (12, 8) lies beyond the data and is still delivered. Giving it twice yields two
    // entries, so this call does not merge duplicates as the enumeration does.
    Range raw(12, 8, 0);
    raw.value = QStringLiteral("kept");
    raw.previousValue = QStringLiteral("old");
    QTest::newRow("a cell is copied whole, in order, None skipped")
        << RangeVector { raw, Range(RangeType::None), raw } << QStringList { "kept", "kept" }
        << QStringList { "old", "old" };
}

void TestTableModelGeometry::splitCellsData()
{
    QFETCH(RangeVector, ranges);
    QFETCH(QStringList, values);
    QFETCH(QStringList, previous);

    BufferedModel m;
    // The cell already in the output shows that results are appended; hence the extra 1 in the
    // expected size and the loop that starts at 1.
    RangeVector out { cell(9, 9) };
    m.model.getSplitCellsData(out, ranges);
    QCOMPARE(qsizetype(out.size()), values.size() + 1);
    QStringList gotValues, gotPrevious;
    for (std::size_t i = 1; i < out.size(); ++i) {
        gotValues << out[i].value.toString();
        gotPrevious << out[i].previousValue.toString();
        QCOMPARE(out[i].type, RangeType::Cell);
        // Cells split from a row, column or block get display index type 1, while a copied Cell
        // keeps its own, here 0. Looking at the first range is enough, since no data row mixes
        // Cell ranges with rows, columns or blocks.
        if (ranges.front().type != RangeType::Cell)
            QCOMPARE(out[i].indexType, 1);
        else
            QCOMPARE(out[i].indexType, 0);
    }
    QCOMPARE(gotValues, values);
    QCOMPARE(gotPrevious, previous);
}

// Runs the private slots in the order of their declaration. Slots ending in _data are not tests
// themselves; they supply the rows for the slot of the same name.
QTEST_MAIN(TestTableModelGeometry)
#include "tst_tablemodel_geometry.moc"
