/*
 * Checks how a table model moves rows and columns, shifts its selection and swaps its axes, mainly
 * by comparing displayed cell texts. Most tests start from GridModel, which loads a generated file
 * and keeps an item-model tester attached, so a breach of the Qt model rules fails the running
 * test. The transpose tests put hidden, filtered-out and disabled entries into the model's lists.
 * Where the visible cells matter, these lists must be handed to the document again after each
 * transposition, by applyModelLists or applyFilters, before anything is compared.
 */
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// rows x cols cells "r<row>c<col>" without buffers, under an item-model tester.
struct GridModel
{
    GridModel(int rows, int cols)
    {
        const QString path
            = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(rows, cols));
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        // Attached only after the load, so it watches the operations under test rather than the
        // loading.
        tester = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // Takes displayed indexes. As each generated text names its own data cell, the result tells
    // which data cell has landed at that place.
    QString cell(int row, int col) const { return model.getDisplayedCellData(row, col).toString(); }
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < model.columnCount(); ++c)
            texts << cell(r, c);
        return texts;
    }
    // The texts of every visible data cell: which data cells show, whatever the orientation.
    QSet<QString> shownCells() const
    {
        // A set forgets positions, so the results before and after a transposition compare
        // directly. The generated texts are unique, so its size is also the number of data cells
        // shown.
        QSet<QString> texts;
        for (int r = 0; r < model.getVisibleRowCount(); ++r) {
            for (int c = 0; c < model.getVisibleColCount(); ++c)
                texts.insert(cell(r, c));
        }
        return texts;
    }
    // Members are destroyed in reverse order: the tester goes before the model it watches, and the
    // model before the files it was loaded from.
    TableDataFixture files;
    TableModel model { true };
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Hands the model's lists to the document as the filter and hidden-section code does: the
// user-hidden entries outside the hidden-disabled blocks (user numbers), then the filtered-out
// ones.
void applyModelLists(TableModel &model)
{
    // The hidden and filtered lists hold data indexes, whereas the blocks hold user numbers, so
    // offset is taken off the latter: block 2-3 with offset 1 covers data indexes 1 and 2.
    const auto combined = [](const std::vector<int> &hidden, const std::vector<int> &filtered,
                             const IntPairVec &disabledBlocks, int offset) {
        QSet<int> disabled;
        for (const auto &[first, last] : disabledBlocks) {
            // The counter is 64 bits wide because a block may end at INT_MAX, where an int counter
            // would overflow before the loop could stop.
            for (qint64 user = first; user <= last; ++user)
                disabled.insert(user == INT_MIN ? 0 : int(user - offset));
        }
        std::vector<int> list;
        for (const int h : hidden) {
            if (!disabled.contains(h))
                list.push_back(h);
        }
        // Added without a look at the disabled blocks: a block brings back what the user hid, not
        // what a filter removed.
        list.insert(list.end(), filtered.begin(), filtered.end());
        return list;
    };
    // Everything is shown first, so the result depends on the current lists alone and not on what
    // an earlier call had hidden.
    model.tableData.showAllRows();
    model.tableData.hideRows(combined(model.hiddenRows, model.filteredOutRows(),
                                      model.hiddenDisabledRowBlocks, model.rowNumberOffset));
    model.tableData.showAllCols();
    model.tableData.hideCols(combined(model.hiddenCols, model.filteredOutCols(),
                                      model.hiddenDisabledColBlocks, model.colNumberOffset));
    // The document's visible counts have just changed, and rowCount() and columnCount() are
    // compared with them later.
    model.enforceTableSize();
}

// The filter covers one whole column. Its pattern is a filler for tests that look only at the
// location; the header round trip sets its own.
FilterData columnFilter(int col)
{
    FilterData filter;
    filter.location = Range(col, RangeType::Column, 0);
    filter.pattern = QStringLiteral("x");
    return filter;
}

} // namespace

// Each test builds its own model, so no test relies on what another left behind. A slot whose name
// ends in _data supplies the rows for the slot named before that ending.
class TestTableModelMoves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test. A fixed default locale keeps the results
    // independent of the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void moveColAbsolute_data();
    void moveColAbsolute();
    void moveRowAbsolute();
    void moveLastColumnPastTheDisplay();
    void refusedMovesChangeNothing_data();
    void refusedMovesChangeNothing();
    void shiftSelectionRows();
    void shiftSelectionCols();
    void resizeColsHandsOnTheWidths();
    void transposeSwapsDisplayedCounts_data();
    void transposeSwapsDisplayedCounts();
    void transposeTwiceRestoresLists();
    void transposedListsHideTheSameCells_data();
    void transposedListsHideTheSameCells();
    void transposeRoundTripKeepsHeaderLines();
};

// The target counts columns as they stand before the move, and the moved column lands in front of
// the one that had that index. From 2 to 5 it ends up at 4, since taking it out shifts the later
// columns down by one; from 5 to 2 it ends up at 2. changedLeft and changedRight bound the columns
// whose content differs afterwards.
void TestTableModelMoves::moveColAbsolute_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<int>("changedLeft");
    QTest::addColumn<int>("changedRight");

    QTest::newRow("(2, 5) lands before the former column 5")
        << 2 << 5 << QStringList { "r0c0", "r0c1", "r0c3", "r0c4", "r0c2", "r0c5" } << 2 << 4;
    QTest::newRow("(5, 2) moves by -3")
        << 5 << 2 << QStringList { "r0c0", "r0c1", "r0c5", "r0c2", "r0c3", "r0c4" } << 2 << 5;
    // A move onto its own place still succeeds, and the signal then covers just that column.
    QTest::newRow("(3, 3) stays") << 3 << 3
                                  << QStringList { "r0c0", "r0c1", "r0c2", "r0c3", "r0c4", "r0c5" }
                                  << 3 << 3;
}

void TestTableModelMoves::moveColAbsolute()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, firstRow);
    QFETCH(int, changedLeft);
    QFETCH(int, changedRight);

    GridModel grid(3, 6);
    QSignalSpy changed(&grid.model, &QAbstractItemModel::dataChanged);
    QVERIFY(grid.model.moveColAbsolute(from, to));
    QCOMPARE(grid.row(0), firstRow);
    QCOMPARE(grid.model.columnCount(), 6);
    // One signal must cover the whole changed area: all three rows, and the columns from the old
    // place to the new one.
    QCOMPARE(changed.count(), 1);
    const QModelIndex topLeft = changed.at(0).at(0).toModelIndex();
    const QModelIndex bottomRight = changed.at(0).at(1).toModelIndex();
    QCOMPARE(topLeft.row(), 0);
    QCOMPARE(topLeft.column(), changedLeft);
    QCOMPARE(bottomRight.row(), 2);
    QCOMPARE(bottomRight.column(), changedRight);
}

// Moving row 0 to 3 gives the order 1, 2, 0, 3, 4, with the moved row in front of the former row
// 3. Moving the last row to 0 then gives 4, 1, 2, 0, 3, so r0 slips from index 2 to 3.
void TestTableModelMoves::moveRowAbsolute()
{
    GridModel grid(5, 2);
    QVERIFY(grid.model.moveRowAbsolute(0, 3));
    QCOMPARE(grid.cell(2, 0), QStringLiteral("r0c0"));
    QCOMPARE(grid.cell(0, 0), QStringLiteral("r1c0"));
    QVERIFY(grid.model.moveRowAbsolute(4, 0));
    QCOMPARE(grid.cell(0, 0), QStringLiteral("r4c0"));
    QCOMPARE(grid.cell(3, 0), QStringLiteral("r0c0"));
}

// The document grows to hold the target; the display must grow with it, up to and including
// the target, and hold no more columns than the document.
void TestTableModelMoves::moveLastColumnPastTheDisplay()
{
    GridModel grid(2, 3);
    QSignalSpy changed(&grid.model, &QAbstractItemModel::dataChanged);
    // A positive offset names the landing index directly, unlike an absolute target: 2 + 2 = 4.
    // This makes five columns out of three and leaves an empty one at index 2.
    QVERIFY(grid.model.moveColRelative(2, 2));
    QCOMPARE(grid.model.getDataColCount(), 5);
    QCOMPARE(grid.model.columnCount(), 5);
    QCOMPARE(grid.cell(1, 4), QStringLiteral("r1c2"));
    QCOMPARE(grid.cell(1, 2), QString());
    QCOMPARE(changed.count(), 1);
    // The changed area reaches from the old place to the new one, including columns that were not
    // there before the move.
    QCOMPARE(changed.at(0).at(0).toModelIndex().column(), 2);
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 4);

    // The same for rows: 1 + 3 = 4, so two rows grow to five.
    QVERIFY(grid.model.moveRowRelative(1, 3));
    QCOMPARE(grid.model.getDataRowCount(), 5);
    QCOMPARE(grid.model.rowCount(), 5);
    QCOMPARE(grid.cell(4, 0), QStringLiteral("r1c0"));
}

void TestTableModelMoves::refusedMovesChangeNothing_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("offset");
    // Both this target and the next come to -1: 0 - 1 for the row and 1 - 2 for the column.
    QTest::newRow("a row before the first one") << true << 0 << -1;
    QTest::newRow("a column before the first one") << false << 1 << -2;
    // Refused because of its source: the grid has rows 0 to 3, and the target 6 is not negative.
    QTest::newRow("a row from outside the data") << true << 7 << -1;
}

// A refused move returns false and leaves no trace in signals, selection, counts or cell order. A
// main cell is selected beforehand, so that a selection shifted along by mistake would be noticed.
void TestTableModelMoves::refusedMovesChangeNothing()
{
    QFETCH(bool, rows);
    QFETCH(int, from);
    QFETCH(int, offset);
    GridModel grid(4, 4);
    Range main(1, 1, 1);
    main.hasMainCell = true;
    grid.model.setSelection({ main }, true, false);
    const RangeVector selection = grid.model.selection;
    QSignalSpy changed(&grid.model, &QAbstractItemModel::dataChanged);
    QVERIFY(!(rows ? grid.model.moveRowRelative(from, offset)
                   : grid.model.moveColRelative(from, offset)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid.model.selection, selection);
    QCOMPARE(grid.model.rowCount(), 4);
    QCOMPARE(grid.model.columnCount(), 4);
    QCOMPARE(grid.row(0), (QStringList { "r0c0", "r0c1", "r0c2", "r0c3" }));

    // The absolute calls refuse a negative source as well as a negative target.
    QVERIFY(!grid.model.moveRowAbsolute(-1, 2));
    QVERIFY(!grid.model.moveColAbsolute(1, -1));
}

void TestTableModelMoves::shiftSelectionRows()
{
    GridModel grid(8, 5);
    Range main(1, 2, 1);
    main.hasMainCell = true;
    // The first two arguments are the start row and column. The third is the last row of a column
    // range but the last column of a row range: here column 2 over rows 1 to 3, and row 5 over
    // columns 1 to 3.
    grid.model.setSelection(
        { main, Range(1, 2, 3, RangeType::Column, 1), Range(5, 1, 3, RangeType::Row, 1) }, true,
        false);
    grid.model.shiftSelectionRows(grid.model.selection, 1);
    // The range flagged as main cell moves with the others, and mainCell has to follow it from row
    // 1 to 2 in the same column.
    QCOMPARE(grid.model.mainCell.startRow, 2);
    QCOMPARE(grid.model.mainCell.startCol, 2);
    // The column range moved down whole ...
    QVERIFY(!grid.model.isCellSelected(1, 2));
    QVERIFY(grid.model.isCellSelected(4, 2));
    // ... and the row range to the next row over the same columns.
    QVERIFY(grid.model.isCellSelected(6, 1));
    QVERIFY(grid.model.isCellSelected(6, 3));
    // Columns 0 and 4 border the span on either side; they would be selected if the shift had
    // widened the range to a whole row.
    QVERIFY(!grid.model.isCellSelected(6, 0));
    QVERIFY(!grid.model.isCellSelected(6, 4));
    QVERIFY(!grid.model.isCellSelected(5, 1));
}

void TestTableModelMoves::shiftSelectionCols()
{
    GridModel grid(5, 8);
    Range main(2, 1, 1);
    main.hasMainCell = true;
    grid.model.setSelection({ main, Range(1, 3, 4, 4, 1) }, true, false);
    // The block over columns 3 and 4 moves to 2 and 3, so column 4 is given up, and the main cell
    // arrives at column 0, the leftmost.
    grid.model.shiftSelectionCols(grid.model.selection, -1);
    QCOMPARE(grid.model.mainCell.startCol, 0);
    QVERIFY(grid.model.isCellSelected(1, 2));
    QVERIFY(grid.model.isCellSelected(4, 3));
    QVERIFY(!grid.model.isCellSelected(1, 4));
}

// The two lists are paired by position, 80 with column 1 and 120 with column 0, so neither may be
// sorted or reordered on its way into the signal.
void TestTableModelMoves::resizeColsHandsOnTheWidths()
{
    GridModel grid(2, 2);
    QSignalSpy resized(&grid.model, &TableModel::resizeColsSignal);
    grid.model.resizeCols({ 1, 0 }, { 80, 120 });
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.at(0).at(0).value<std::vector<int>>(), (std::vector<int> { 1, 0 }));
    QCOMPARE(resized.at(0).at(1).value<std::vector<int>>(), (std::vector<int> { 80, 120 }));
}

void TestTableModelMoves::transposeSwapsDisplayedCounts_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // The first two sizes grow along one axis and shrink along the other, the square changes
    // neither count, and the last turns a single row into a single column.
    QTest::newRow("3 x 5") << 3 << 5;
    QTest::newRow("5 x 3") << 5 << 3;
    QTest::newRow("4 x 4") << 4 << 4;
    QTest::newRow("1 x 6") << 1 << 6;
}

void TestTableModelMoves::transposeSwapsDisplayedCounts()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    GridModel grid(rows, cols);
    QSignalSpy toggled(&grid.model, &TableModel::toggleTransposeSignal);
    QSignalSpy status(&grid.model, &TableModel::updateStatusBarSignal);

    grid.model.transposeTable();
    QVERIFY(!grid.model.sizeOnlyResize);
    QCOMPARE(grid.model.rowCount(), cols);
    QCOMPARE(grid.model.columnCount(), rows);
    QVERIFY(grid.model.tableData.transposed);
    // The display turns while the text still names the data cell: for 3 x 5, the last displayed
    // cell (4, 2) shows r2c4.
    QCOMPARE(grid.cell(cols - 1, rows - 1), QStringLiteral("r%1c%2").arg(rows - 1).arg(cols - 1));
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(status.count(), 1);

    grid.model.transposeTable();
    QCOMPARE(grid.model.rowCount(), rows);
    QCOMPARE(grid.model.columnCount(), cols);
    QVERIFY(!grid.model.tableData.transposed);
    QCOMPARE(grid.cell(0, cols - 1), QStringLiteral("r0c%1").arg(cols - 1));
}

void TestTableModelMoves::transposeTwiceRestoresLists()
{
    GridModel grid(6, 4);
    TableModel &model = grid.model;
    // The offsets differ so that a block moved to the other axis needs new numbers. With equal
    // offsets a missing conversion would go unnoticed.
    model.rowNumberOffset = 1;
    model.colNumberOffset = 0;
    model.hiddenRows = { 1, 4 };
    model.hiddenCols = { 2 };
    model.setFilteredOut(Axis::Row, { 5 });
    model.setFilteredOut(Axis::Column, { 0, 3 });
    // INT_MIN as a block start stands for the first data index, and user row 1 is data row 0. The
    // block therefore becomes { 0, 0 } on the column side and returns as { 1, 1 }: the round trip
    // keeps the rows covered, not the INT_MIN.
    model.hiddenDisabledRowBlocks = { { 2, 3 }, { INT_MIN, 1 } };
    model.hiddenDisabledColBlocks = { { 0, 1 } };
    FilterData sql;
    sql.kind = FilterData::ExplicitIndex;
    sql.location = FilterData::sqlFilterLocation(0);
    model.filters = { columnFilter(2), sql };
    const std::vector<FilterData> filters = model.filters;

    model.transposeTable();
    QCOMPARE(model.hiddenRows, (std::vector<int> { 2 }));
    QCOMPARE(model.hiddenCols, (std::vector<int> { 1, 4 }));
    QCOMPARE(model.filteredOutRows(), (std::vector<int> { 0, 3 }));
    QCOMPARE(model.filteredOutCols(), (std::vector<int> { 5 }));
    // Data indexes kept, numbered by the other axis: user rows 2-3 are data rows 1-2.
    QCOMPARE(model.hiddenDisabledColBlocks, (IntPairVec { { 1, 2 }, { 0, 0 } }));
    // Offsets stay with their axis: data columns 0 and 1, numbered from 0 until now, become user
    // rows 1 and 2.
    QCOMPARE(model.hiddenDisabledRowBlocks, (IntPairVec { { 1, 2 } }));
    // The column filter turns into a row filter with the same index, while the SQL filter, which
    // is tied to no single column, must still be recognised as one.
    QCOMPARE(model.filters.front().location.type, RangeType::Row);
    QCOMPARE(model.filters.front().location.startRow, 2);
    QVERIFY(model.filters.back().isSqlFilter());

    model.transposeTable();
    QCOMPARE(model.hiddenRows, (std::vector<int> { 1, 4 }));
    QCOMPARE(model.hiddenCols, (std::vector<int> { 2 }));
    QCOMPARE(model.filteredOutRows(), (std::vector<int> { 5 }));
    QCOMPARE(model.filteredOutCols(), (std::vector<int> { 0, 3 }));
    QCOMPARE(model.hiddenDisabledRowBlocks, (IntPairVec { { 2, 3 }, { 1, 1 } }));
    QCOMPARE(model.hiddenDisabledColBlocks, (IntPairVec { { 0, 1 } }));
    QCOMPARE(model.filters.size(), filters.size());
    for (std::size_t i = 0; i < filters.size(); ++i)
        QCOMPARE(model.filters[i].location, filters[i].location);
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(model.columnCount(), 4);
}

void TestTableModelMoves::transposedListsHideTheSameCells_data()
{
    QTest::addColumn<int>("rowOffset");
    QTest::addColumn<int>("colOffset");
    QTest::newRow("numbering from 0") << 0 << 0;
    // Data row 3 is user row 4 here, and its block has to become user column 13.
    QTest::newRow("rows numbered from 1, columns from 10") << 1 << 10;
}

void TestTableModelMoves::transposedListsHideTheSameCells()
{
    QFETCH(int, rowOffset);
    QFETCH(int, colOffset);
    GridModel grid(6, 5);
    TableModel &model = grid.model;
    model.rowNumberOffset = rowOffset;
    model.colNumberOffset = colOffset;
    // Of six rows, 0 and 2 stay hidden and 5 is filtered out, which leaves 1, 3 and 4. Of five
    // columns, 3 and 4 are hidden and 1 is filtered out, which leaves 0 and 2, so six cells show.
    model.hiddenRows = { 0, 2, 3 };
    model.hiddenCols = { 3, 4 };
    model.setFilteredOut(Axis::Row, { 5 });
    model.setFilteredOut(Axis::Column, { 1 });
    // Data row 3 shows for now although the user hid it.
    model.hiddenDisabledRowBlocks = { { 3 + rowOffset, 3 + rowOffset } };
    applyModelLists(model);
    const QSet<QString> before = grid.shownCells();
    QCOMPARE(before.size(), 2 * 3);
    QVERIFY(before.contains(QStringLiteral("r3c0")));

    model.transposeTable();
    // The lists have changed axis and must reach the document again. One left on its old axis, or
    // a block with the wrong numbers, would hide other cells.
    applyModelLists(model);
    QCOMPARE(grid.shownCells(), before);
    QCOMPARE(model.getVisibleRowCount(), 2);
    QCOMPARE(model.getVisibleColCount(), 3);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
}

// The header row turns into the header column: re-applying the turned filters must not test
// (and hide) the former header line, and turning back must restore every field.
void TestTableModelMoves::transposeRoundTripKeepsHeaderLines()
{
    TableDataFixture files;
    // The header cell "kind" does not match the pattern "keep", so it stays visible only as long
    // as its line counts as a header.
    const QString path
        = files.write(QStringLiteral("h.csv"), "name,kind,extra\na,keep,1\nb,drop,2\nc,keep,3\n");
    TableModel model(true);
    // Attached before the load, so loading is watched here too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.numHeaderRows = 1;
    model.visibleHeaderRows = 1;
    FilterData filter = columnFilter(1);
    filter.pattern = QStringLiteral("keep");
    model.hiddenCols = { 2 };
    model.applyFilters({ filter }, model.hiddenRows, model.hiddenCols, false);
    const auto shownNow = [&] {
        QSet<QString> texts;
        for (int r = 0; r < model.getVisibleRowCount(); ++r)
            for (int c = 0; c < model.getVisibleColCount(); ++c)
                texts.insert(model.getDisplayedCellData(r, c).toString());
        // "keep" is shown twice but counts once in the set; what matters is which texts show, not
        // where.
        return texts;
    };
    const QSet<QString> shown = shownNow();
    QVERIFY(shown.contains(QStringLiteral("kind")));
    QVERIFY(!shown.contains(QStringLiteral("drop")));
    QVERIFY(!shown.contains(QStringLiteral("extra")));
    const auto fields = [&] {
        return QList<int> { model.numHeaderRows, model.numHeaderCols, model.visibleHeaderRows,
                            model.visibleHeaderCols };
    };
    const std::vector<int> filteredOut = model.filteredOutRows();
    // With nothing filtered out, the comparison at the end would prove little.
    QVERIFY(!filteredOut.empty());

    model.transposeTable();
    // Both header counts and both visible counts change sides: { 1, 0, 1, 0 } becomes { 0, 1, 0, 1
    // }.
    QCOMPARE(fields(), (QList<int> { 0, 1, 0, 1 }));
    // The arguments are the model's own turned state. The filter now runs along row 1, whose first
    // cell is the header "kind".
    model.applyFilters(model.filters, model.hiddenRows, model.hiddenCols, false);
    QCOMPARE(shownNow(), shown);

    model.transposeTable();
    model.applyFilters(model.filters, model.hiddenRows, model.hiddenCols, false);
    QCOMPARE(fields(), (QList<int> { 1, 0, 1, 0 }));
    QCOMPARE(shownNow(), shown);
    QCOMPARE(model.hiddenCols, (std::vector<int> { 2 }));
    // Nothing may be left behind on the other axis, where the hidden column and the filtered-out
    // rows were kept in between.
    QVERIFY(model.hiddenRows.empty());
    QCOMPARE(model.filteredOutRows(), filteredOut);
    QVERIFY(model.filteredOutCols().empty());
    QCOMPARE(model.filters.front().location, filter.location);
}

QTEST_MAIN(TestTableModelMoves)
#include "tst_tablemodel_moves.moc"
