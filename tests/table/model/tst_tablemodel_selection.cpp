/*
 * Checks how a TableModel keeps its selection: a list of ranges, one main cell, a lookup that
 * answers for single cells, and the signals that report changes. A test loads a grid, puts ranges
 * in through setSelection or, as they are, through replaceSelection, runs an operation and
 * compares the list as text, the main cell or the cells reported as selected. List, main cell and
 * lookup have to agree, so many tests read more than one of them. Preview mode and shrinking
 * tables are covered as well, and a seeded random run compares two ways of building the same
 * selection.
 */
#include "core/cellblocks.h"
#include "support/rangetext.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>
#include <random>
#include <set>
#include <utility>

namespace {

// A model over a rows x cols grid of "r<row>c<col>" cells, displayed without buffers.
struct LoadedModel
{
    // The grid is loaded before the tester is attached, so the tester begins with a filled model
    // and then checks the model signals the test causes.
    LoadedModel(int rows, int cols)
    {
        const QString path
            = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(rows, cols));
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        tester = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // Members are destroyed in reverse order, so the tester goes before the model it points to,
    // and the model before the fixture that wrote its file.
    TableDataFixture files;
    TableModel model { true };
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The third argument, 1, marks displayed positions; 0 marks positions in the data, which differ
// once rows are hidden. The flag only marks this range: the model takes its main cell from it when
// setSelection runs.
Range cell(int row, int col, bool main = false)
{
    Range range(row, col, 1);
    range.hasMainCell = main;
    return range;
}

Range block(int r1, int c1, int r2, int c2)
{
    return Range(r1, c1, r2, c2, 1);
}

// No end column is given, so the row is open and also covers columns that the table gains later.
Range wholeRow(int row)
{
    return Range(row, RangeType::Row, 1);
}

Range wholeColumn(int col)
{
    return Range(col, RangeType::Column, 1);
}

QString sizeText(const RangeSize &s)
{
    // Sizes are compared as text so that a failed QCOMPARE prints all five numbers.
    return QStringLiteral("cells %1 wholeRows %2 wholeCols %3 rows %4 cols %5")
        .arg(s.cellCount)
        .arg(s.wholeRowCount)
        .arg(s.wholeColumnCount)
        .arg(s.rowCount)
        .arg(s.columnCount);
}

RangeSize makeSize(int cells, int wholeRows, int wholeCols, int rows, int cols)
{
    return RangeSize { cells, wholeRows, wholeCols, rows, cols };
}

// The selection signals in the order they arrive.
struct SignalLog
{
    // The lambdas hold this, so a log must stay in place while the model sends signals. Tests
    // create it after their set-up, which keeps the set-up's signals out of names.
    explicit SignalLog(TableModel &model)
    {
        // The context is written in base 16, so Context(0x20) appears as 20.
        QObject::connect(&model, &TableModel::addContextSignal, &model,
                         [this](Context c) { names << QStringLiteral("add %1").arg(c, 0, 16); });
        QObject::connect(&model, &TableModel::removeContextSignal, &model,
                         [this](Context c) { names << QStringLiteral("remove %1").arg(c, 0, 16); });
        QObject::connect(&model, &TableModel::mainCellChangedSignal, &model,
                         [this](Range) { names << QStringLiteral("mainCell"); });
        QObject::connect(&model, &TableModel::selectionChangedSignal, &model,
                         [this] { names << QStringLiteral("selection"); });
        QObject::connect(&model, &TableModel::selectionSizeChangedSignal, &model,
                         [this](RangeSize) { names << QStringLiteral("size"); });
        QObject::connect(&model, &TableModel::newPendingSelectionCornerSignal, &model,
                         [this](Range) { names << QStringLiteral("corner"); });
    }
    QStringList names;
};

// The cells of the display grid that the index reports as selected.
std::set<std::pair<int, int>> selectedCells(const TableModel &model)
{
    // Asks cell by cell within the display, which turns open ranges into a finite set. Two
    // selections with different ranges but the same cells compare equal here.
    std::set<std::pair<int, int>> cells;
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < model.columnCount(); ++c) {
            if (model.isCellSelected(r, c))
                cells.insert({ r, c });
        }
    }
    return cells;
}

} // namespace

// In an 8 x 6 grid the last row is 7 and the last column 5, and many expected values rest on these
// two limits. With 3 buffer rows the display has 11 rows while the data still ends at row 7.
class TestTableModelSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void normalization_data();
    void normalization();
    void foundCellsSelectedAsSetSelectionMakesThem_data();
    void foundCellsSelectedAsSetSelectionMakesThem();
    void setMainRangeDerivesMainCell_data();
    void setMainRangeDerivesMainCell();
    void setMainRangeRefusesUnsetCell_data();
    void setMainRangeRefusesUnsetCell();
    void setSelectionTakesFirstMainRange_data();
    void setSelectionTakesFirstMainRange();
    void setMainCellKeepsOrExtendsSelection_data();
    void setMainCellKeepsOrExtendsSelection();
    void signalSequences_data();
    void signalSequences();
    void unchangedPendingCornerReturnsFalse();
    void selectionSizes_data();
    void selectionSizes();
    void pendingSizes_data();
    void pendingSizes();
    void numSelectedCells_data();
    void numSelectedCells();
    void boundingBoxes_data();
    void boundingBoxes();
    void moveSelectionClampsToMainCell();
    void moveSelectionRoundTripKeepsEdgeCell();
    void deselectCellTakesOutOneCell_data();
    void deselectCellTakesOutOneCell();
    void deselectCellRefuses_data();
    void deselectCellRefuses();
    void severalCellsContext();
    void previewModeKeepsSelectionEmpty();
    void enforceTableSizeMovesMainCellThroughSetMainRange();
    void membershipQueries();
    void refreshCellsClampsAndOrders_data();
    void refreshCellsClampsAndOrders();
    void scrollRequestsPassThrough();
};

void TestTableModelSelection::normalization_data()
{
    // In the expected texts C is a cell, R a row, K a column and B a block; max is an open end and
    // * marks a range that holds the main cell. R(1,1-2) is row 1, columns 1 to 2.
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<Range>("mainCell");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("mainRow");
    QTest::addColumn<int>("mainCol");

    QTest::newRow("empty selection becomes the main cell")
        << RangeVector {} << cell(3, 2) << true << QStringLiteral("C(3,2)*") << 3 << 2;
    QTest::newRow("unset main cell moves to (0, 0) first")
        << RangeVector {} << cell(-1, -1) << false << QStringLiteral("C(0,0)*") << 0 << 0;
    // A default Range is not a cell, so it is turned into one at (0, 0). That lies outside the
    // block and is appended behind it, since the added main cell is not sorted in.
    QTest::newRow("a default main cell becomes a cell")
        << RangeVector { block(1, 1, 2, 2) } << Range() << false
        << QStringLiteral("B(1,1-2,2) C(0,0)*") << 0 << 0;
    QTest::newRow("sorted by row, then column")
        << RangeVector { cell(3, 1), cell(1, 5), cell(1, 2) } << cell(1, 2) << false
        << QStringLiteral("C(1,2)* C(1,5) C(3,1)") << 1 << 2;
    QTest::newRow("a duplicate goes and its main flag stays")
        << RangeVector { cell(1, 1), block(2, 2, 3, 3), cell(1, 1, true) } << cell(1, 1) << false
        << QStringLiteral("C(1,1)* B(2,2-3,3)") << 1 << 1;
    QTest::newRow("duplicate blocks without merging")
        << RangeVector { block(2, 2, 3, 3), block(2, 2, 3, 3) } << cell(2, 3) << false
        << QStringLiteral("B(2,2-3,3)*") << 2 << 3;
    QTest::newRow("merging joins adjacent cells into a row")
        << RangeVector { cell(1, 2), cell(1, 1) } << cell(1, 1) << true
        << QStringLiteral("R(1,1-2)*") << 1 << 1;
    // Rows 0 to 1 and rows 1 to 2 share row 1 over the same columns 0 to 1, so the union is one
    // block of rows 0 to 2.
    QTest::newRow("merging overlapping blocks")
        << RangeVector { block(0, 0, 1, 1), block(1, 0, 2, 1) } << cell(2, 1) << true
        << QStringLiteral("B(0,0-2,1)*") << 2 << 1;
    QTest::newRow("a main cell outside is appended")
        << RangeVector { block(2, 2, 3, 3) } << cell(5, 5) << false
        << QStringLiteral("B(2,2-3,3) C(5,5)*") << 5 << 5;
    // (2, 2) lies in the block and in the open row 2, so both get the mark; the main cell does not
    // belong to a single range.
    QTest::newRow("every range holding the main cell is marked")
        << RangeVector { block(0, 0, 3, 3), wholeRow(2) } << cell(2, 2) << false
        << QStringLiteral("B(0,0-3,3)* R(2,0-max)*") << 2 << 2;
}

void TestTableModelSelection::normalization()
{
    QFETCH(RangeVector, selection);
    QFETCH(Range, mainCell);
    QFETCH(bool, merge);
    QFETCH(QString, expected);
    QFETCH(int, mainRow);
    QFETCH(int, mainCol);

    LoadedModel m(8, 6);
    m.model.replaceSelection(selection);
    m.model.mainCell = mainCell;
    m.model.normalizeSelection(merge);

    QCOMPARE(describeRanges(m.model.selection), expected);
    QCOMPARE(m.model.mainCell.type, RangeType::Cell);
    QVERIFY(m.model.mainCell.hasMainCell);
    QCOMPARE(m.model.mainCell.startRow, mainRow);
    QCOMPARE(m.model.mainCell.startCol, mainCol);
    // The index follows the new list.
    QVERIFY(m.model.isCellSelected(mainRow, mainCol));
    // lastRow and lastCol take the last displayed row and column, 7 and 5 here. An empty selection
    // that is filled with the main cell leaves them at -1.
    if (selection.empty()) {
        QCOMPARE(m.model.selection.lastRow, -1);
        QCOMPARE(m.model.selection.lastCol, -1);
    } else {
        QCOMPARE(m.model.selection.lastRow, 7);
        QCOMPARE(m.model.selection.lastCol, 5);
    }
}

void TestTableModelSelection::setMainRangeDerivesMainCell_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("mainRow");
    QTest::addColumn<int>("mainCol");
    QTest::addColumn<QString>("value");

    // The range starts at column 1 and the offset 2 leads to column 3. The same offset picks
    // values[2], which is c.
    Range row(2, 1, 5, RangeType::Row, 1);
    row.mainCellOffset = 2;
    row.values = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    QTest::newRow("row: start column plus offset") << row << 2 << 3 << QStringLiteral("c");
    Range column(1, 3, 6, RangeType::Column, 1);
    column.mainCellOffset = 4;
    column.value = QStringLiteral("fill");
    QTest::newRow("column: start row plus offset, fill value beyond the list")
        << column << 5 << 3 << QStringLiteral("fill");
    // Row 1 + 1 and column 1 + 2 give (2, 3), and the value comes from blockValues[1][2]. The
    // first list can stay empty because row offset 0 is not asked for.
    Range rect = block(1, 1, 3, 4);
    rect.mainCellRowOffset = 1;
    rect.mainCellColOffset = 2;
    rect.blockValues = { {}, { QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z") } };
    QTest::newRow("block: both offsets") << rect << 2 << 3 << QStringLiteral("z");
    Range single = cell(4, 3);
    single.value = QStringLiteral("own");
    QTest::newRow("cell: the range itself") << single << 4 << 3 << QStringLiteral("own");
    // Index type 0 is a position in the data. No rows or columns are hidden in this grid, so the
    // conversion to type 1 keeps the numbers (1, 2).
    Range raw(1, 2, 0);
    QTest::newRow("a data-index cell is converted") << raw << 1 << 2 << QString();
}

void TestTableModelSelection::setMainRangeDerivesMainCell()
{
    QFETCH(Range, range);
    QFETCH(int, mainRow);
    QFETCH(int, mainCol);
    QFETCH(QString, value);

    LoadedModel m(8, 6);
    // Given other values first so that the reset can be seen: a new main range empties the steps
    // and puts the direction back to 4.
    m.model.selectionSteps = { 1, 2 };
    m.model.lastSelectionStepDirection = 1;
    QVERIFY(m.model.setMainRange(range));
    QCOMPARE(m.model.mainCell.startRow, mainRow);
    QCOMPARE(m.model.mainCell.startCol, mainCol);
    QCOMPARE(m.model.mainCell.value.toString(), value);
    QCOMPARE(m.model.mainCell.indexType, 1);
    QVERIFY(m.model.selectionSteps.empty());
    QCOMPARE(m.model.lastSelectionStepDirection, 4);
    // The selection is the one range, merged, holding the main cell.
    QVERIFY(m.model.selection.front().hasMainCell);
    QVERIFY(m.model.isCellSelected(mainRow, mainCol));
    QCOMPARE(std::count_if(m.model.selection.begin(), m.model.selection.end(),
                           [](const Range &r) { return r.type == RangeType::Cell; }),
             range.type == RangeType::Cell || range.indexType == 0 ? 1 : 0);
}

void TestTableModelSelection::setMainRangeRefusesUnsetCell_data()
{
    QTest::addColumn<Range>("range");

    QTest::newRow("unset cell") << cell(-1, -1);
    // One coordinate at -1 is enough to make a cell unset, even when the other is valid.
    QTest::newRow("cell with only the column unset") << cell(2, -1);
    Range row(3, 0, 4, RangeType::Row, 1);
    QTest::newRow("row without a main-cell offset") << row;
    Range rect = block(0, 1, 2, 2);
    rect.mainCellColOffset = 1;
    QTest::newRow("block without a row offset") << rect;
}

void TestTableModelSelection::setMainRangeRefusesUnsetCell()
{
    QFETCH(Range, range);

    LoadedModel m(8, 6);
    // The selection, main cell, steps and direction all get known values, because a refusal has to
    // happen before anything is changed, not halfway through. The log is attached afterwards and
    // must stay empty.
    m.model.setSelection({ block(1, 1, 2, 2), cell(4, 4, true) }, true, false);
    m.model.selectionSteps = { 3 };
    m.model.lastSelectionStepDirection = 2;
    const QString before = describeRanges(m.model.selection);
    SignalLog log(m.model);

    QVERIFY(!m.model.setMainRange(range));
    QCOMPARE(describeRanges(m.model.selection), before);
    QCOMPARE(m.model.mainCell.startRow, 4);
    QCOMPARE(m.model.mainCell.startCol, 4);
    QVERIFY(m.model.selectionSteps == std::vector<int> { 3 });
    QCOMPARE(m.model.lastSelectionStepDirection, 2);
    QCOMPARE(log.names, QStringList());
}

void TestTableModelSelection::setSelectionTakesFirstMainRange_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("mainRow");
    QTest::addColumn<int>("mainCol");
    QTest::addColumn<QString>("expected");

    Range row(4, 0, 5, RangeType::Row, 1);
    row.hasMainCell = true;
    row.mainCellOffset = 3;
    Range none(RangeType::None);
    none.hasMainCell = true;
    // The None range is flagged but holds no cells, so the row is the first usable one: column 0
    // plus offset 3 gives (4, 3). Cell (6, 5) loses its flag. After sorting, the None range stands
    // first.
    QTest::newRow("rule B: first flagged range, None passed over, later flags dropped")
        << RangeVector { cell(1, 1), none, row, cell(6, 5, true) } << 4 << 3
        << QStringLiteral("None C(1,1) R(4,0-5)* C(6,5)");
    // Without a flagged range the main cell becomes (0, 0), and because no range covers it, a cell
    // is added. In the next case the block already covers it and only gets the mark.
    QTest::newRow("no main cell: (0, 0) is added as a cell")
        << RangeVector { block(2, 2, 3, 3) } << 0 << 0 << QStringLiteral("B(2,2-3,3) C(0,0)*");
    QTest::newRow("no main cell: (0, 0) inside a range is not added")
        << RangeVector { block(0, 0, 1, 1) } << 0 << 0 << QStringLiteral("B(0,0-1,1)*");
}

void TestTableModelSelection::setSelectionTakesFirstMainRange()
{
    QFETCH(RangeVector, ranges);
    QFETCH(int, mainRow);
    QFETCH(int, mainCol);
    QFETCH(QString, expected);

    LoadedModel m(8, 6);
    m.model.mainCell = cell(7, 5, true);
    m.model.setSelection(ranges, true, false);
    QCOMPARE(m.model.mainCell.startRow, mainRow);
    QCOMPARE(m.model.mainCell.startCol, mainCol);
    QCOMPARE(describeRanges(m.model.selection), expected);
}

void TestTableModelSelection::setMainCellKeepsOrExtendsSelection_data()
{
    QTest::addColumn<Range>("target");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("rowOffset");
    QTest::addColumn<int>("colOffset");

    // The block starts at (2, 2), so (3, 4) lies 1 row and 2 columns into it. The list stays as it
    // is and only the offsets in the range change.
    QTest::newRow("inside the block: offsets move")
        << cell(3, 4) << QStringLiteral("B(2,2-4,5)*") << 1 << 2;
    QTest::newRow("outside: appended as a cell")
        << cell(6, 0) << QStringLiteral("B(2,2-4,5) C(6,0)*") << -1 << -1;
}

void TestTableModelSelection::setMainCellKeepsOrExtendsSelection()
{
    QFETCH(Range, target);
    QFETCH(QString, expected);
    QFETCH(int, rowOffset);
    QFETCH(int, colOffset);

    LoadedModel m(8, 6);
    Range rect = block(2, 2, 4, 5);
    rect.hasMainCell = true;
    rect.mainCellRowOffset = 0;
    rect.mainCellColOffset = 0;
    m.model.setSelection({ rect }, true, true);
    m.model.setMainCell(target);
    QCOMPARE(describeRanges(m.model.selection), expected);
    QCOMPARE(m.model.mainCell.startRow, target.startRow);
    QCOMPARE(m.model.mainCell.startCol, target.startCol);
    if (rowOffset >= 0) {
        QCOMPARE(m.model.selection.front().mainCellRowOffset, rowOffset);
        QCOMPARE(m.model.selection.front().mainCellColOffset, colOffset);
    }
}

void TestTableModelSelection::signalSequences_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");

    // The three notices come in this order: main cell, then selection, then size. A context
    // notice, when there is one, comes before them; 20 is added for a selection of several cells
    // and removed for a single cell.
    const QStringList full { QStringLiteral("mainCell"), QStringLiteral("selection"),
                             QStringLiteral("size") };
    QTest::newRow("setMainRange on a cell")
        << QStringLiteral("setMainRange") << (QStringList { QStringLiteral("remove 20") } + full);
    QTest::newRow("setMainRangeAndSelection with a block")
        << QStringLiteral("setMainRangeAndSelection")
        << (QStringList { QStringLiteral("add 20") } + full);
    QTest::newRow("setMainCell") << QStringLiteral("setMainCell")
                                 << (QStringList { QStringLiteral("add 20") } + full);
    QTest::newRow("setSelection") << QStringLiteral("setSelection")
                                  << (QStringList { QStringLiteral("add 20") } + full);
    // Adding ranges leaves the main cell where it is, and only the context and the size are
    // reported.
    QTest::newRow("addRangeToSelection: no selection or main-cell signal")
        << QStringLiteral("addRangeToSelection")
        << QStringList { QStringLiteral("add 20"), QStringLiteral("size") };
    QTest::newRow("addRangesToSelection: no selection or main-cell signal")
        << QStringLiteral("addRangesToSelection")
        << QStringList { QStringLiteral("add 20"), QStringLiteral("size") };
    QTest::newRow("startSelectionAt: the block shrinks to one cell")
        << QStringLiteral("startSelectionAt")
        << (QStringList { QStringLiteral("remove 20") } + full);
    QTest::newRow("deselectCell: silent") << QStringLiteral("deselectCell") << QStringList();
    // A shift moves the main cell but keeps the shape of the ranges, so neither the size nor the
    // context is reported.
    QTest::newRow("moveSelection")
        << QStringLiteral("moveSelection")
        << QStringList { QStringLiteral("mainCell"), QStringLiteral("selection") };
    QTest::newRow("pending anchor")
        << QStringLiteral("anchor") << QStringList { QStringLiteral("size") };
    QTest::newRow("pending corner")
        << QStringLiteral("corner")
        << QStringList { QStringLiteral("corner"), QStringLiteral("size") };
    QTest::newRow("setPendingSelectionCorners: silent")
        << QStringLiteral("corners") << QStringList();
}

void TestTableModelSelection::signalSequences()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);

    LoadedModel m(8, 6);
    // No range is flagged, so the start is the block plus a main cell at (0, 0). That lets
    // deselectCell take out (2, 2), which it would refuse if it were the main cell.
    m.model.setSelection({ block(1, 1, 3, 3) }, true, true);
    SignalLog log(m.model);
    QSignalSpy mainCellSpy(&m.model, &TableModel::mainCellChangedSignal);
    QSignalSpy sizeSpy(&m.model, &TableModel::selectionSizeChangedSignal);

    if (operation == QLatin1String("setMainRange"))
        QVERIFY(m.model.setMainRange(cell(5, 5)));
    else if (operation == QLatin1String("setMainRangeAndSelection"))
        m.model.setMainRangeAndSelection(cell(2, 2), { block(2, 2, 4, 4) }, true);
    else if (operation == QLatin1String("setMainCell"))
        m.model.setMainCell(cell(2, 2));
    else if (operation == QLatin1String("setSelection"))
        m.model.setSelection({ block(0, 0, 1, 1) }, true, true);
    else if (operation == QLatin1String("addRangeToSelection"))
        m.model.addRangeToSelection(cell(6, 5));
    else if (operation == QLatin1String("addRangesToSelection"))
        m.model.addRangesToSelection({ cell(6, 5), cell(7, 5) });
    else if (operation == QLatin1String("startSelectionAt"))
        m.model.startSelectionAt(cell(4, 4));
    else if (operation == QLatin1String("deselectCell"))
        QVERIFY(m.model.deselectCell(2, 2));
    else if (operation == QLatin1String("moveSelection"))
        m.model.moveSelection(1, 1);
    else if (operation == QLatin1String("anchor"))
        QVERIFY(m.model.setPendingSelectionCorner(cell(2, 2), true));
    else if (operation == QLatin1String("corner"))
        QVERIFY(m.model.setPendingSelectionCorner(cell(3, 2), false));
    else if (operation == QLatin1String("corners"))
        m.model.setPendingSelectionCorners(cell(1, 1), cell(2, 2));
    else
        QFAIL("unknown operation");

    QCOMPARE(log.names, expected);
    QCOMPARE(mainCellSpy.count(), int(expected.count(QStringLiteral("mainCell"))));
    QCOMPARE(sizeSpy.count(), int(expected.count(QStringLiteral("size"))));
    if (!mainCellSpy.isEmpty()) {
        const Range sent = mainCellSpy.last().at(0).value<Range>();
        QCOMPARE(sent.startRow, m.model.mainCell.startRow);
        QCOMPARE(sent.startCol, m.model.mainCell.startCol);
    }
    // For an anchor the signal carries the size of the selection as it stands; the size of the
    // pending rectangle is sent with a corner and checked in pendingSizes.
    if (!sizeSpy.isEmpty()
        && (operation == QLatin1String("setSelection") || operation == QLatin1String("anchor")))
        QCOMPARE(sizeText(sizeSpy.last().at(0).value<RangeSize>()),
                 sizeText(m.model.getSelectionSize()));
}

void TestTableModelSelection::unchangedPendingCornerReturnsFalse()
{
    LoadedModel m(8, 6);
    m.model.setPendingSelectionCorner(cell(1, 1), true);
    QVERIFY(m.model.setPendingSelectionCorner(cell(2, 3), false));
    QSignalSpy corner(&m.model, &TableModel::newPendingSelectionCornerSignal);
    QSignalSpy size(&m.model, &TableModel::selectionSizeChangedSignal);
    QVERIFY(!m.model.setPendingSelectionCorner(cell(2, 3), false));
    QCOMPARE(corner.count(), 0);
    QCOMPARE(size.count(), 0);
    QVERIFY(m.model.setPendingSelectionCorner(cell(2, 4), false));
    QCOMPARE(corner.count(), 1);
    QCOMPARE(corner.at(0).at(0).value<Range>().startCol, 4);
}

void TestTableModelSelection::selectionSizes_data()
{
    // The size comes in one of three forms. Whole rows or columns are counted alone; otherwise
    // ranges that exactly fill their bounding box give rows and columns; otherwise the number of
    // cells is given. The members of the other forms are 0. A single cell counts as one cell, not
    // as a 1 x 1 box.
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<RangeSize>("expected");

    QTest::newRow("two whole rows")
        << RangeVector { wholeRow(1), wholeRow(3) } << makeSize(0, 2, 0, 0, 0);
    QTest::newRow("whole rows win over a block")
        << RangeVector { wholeRow(1), block(3, 3, 4, 4) } << makeSize(0, 1, 0, 0, 0);
    // The row is closed, but columns 0 to 5 are all there are, so it counts as whole.
    QTest::newRow("a whole column and a closed row reaching the last column")
        << RangeVector { wholeColumn(2), Range(4, 0, 5, RangeType::Row, 1) }
        << makeSize(0, 1, 1, 0, 0);
    QTest::newRow("two separate cells")
        << RangeVector { cell(1, 1), cell(4, 4) } << makeSize(2, 0, 0, 0, 0);
    QTest::newRow("a 3 x 4 block") << RangeVector { block(1, 1, 3, 4) } << makeSize(0, 0, 0, 3, 4);
    // The block has 12 cells and the inner one is counted again, 13 in all. That no longer equals
    // the 12 of the 3 x 4 box, so the result is a cell count.
    QTest::newRow("the block and an inner cell, unmerged, count twice")
        << RangeVector { block(1, 1, 3, 4), cell(2, 2) } << makeSize(13, 0, 0, 0, 0);
    QTest::newRow("one cell") << RangeVector { cell(2, 2) } << makeSize(1, 0, 0, 0, 0);
    QTest::newRow("two adjacent cells fill their box")
        << RangeVector { cell(2, 2), cell(2, 3) } << makeSize(0, 0, 0, 1, 2);
    // Rows 6 to 7 and columns 4 to 5 are what the data has of this block, which leaves 2 x 2.
    // Buffer rows are not counted.
    QTest::newRow("a block past the data is clipped")
        << RangeVector { block(6, 4, 20, 20) } << makeSize(0, 0, 0, 2, 2);
    QTest::newRow("a cell in a buffer row counts nothing")
        << RangeVector { cell(9, 1) } << makeSize(0, 0, 0, 0, 0);
    QTest::newRow("None passed over")
        << RangeVector { Range(RangeType::None), cell(0, 0) } << makeSize(1, 0, 0, 0, 0);
}

void TestTableModelSelection::selectionSizes()
{
    QFETCH(RangeVector, selection);
    QFETCH(RangeSize, expected);

    LoadedModel m(8, 6);
    m.model.setNumBufferRows(3);
    m.model.replaceSelection(selection);
    QCOMPARE(sizeText(m.model.getSelectionSize()), sizeText(expected));
}

void TestTableModelSelection::pendingSizes_data()
{
    QTest::addColumn<Range>("corner");
    QTest::addColumn<RangeSize>("expected");

    QTest::newRow("press and release on one cell") << cell(2, 2) << makeSize(1, 0, 0, 0, 0);
    // From (2, 2) to (4, 0) spans rows 2 to 4 and columns 0 to 2. The corner lies left of the
    // anchor, so the result must not depend on which of the two comes first.
    QTest::newRow("drag down and left") << cell(4, 0) << makeSize(0, 0, 0, 3, 3);
    QTest::newRow("drag along the row") << cell(2, 5) << makeSize(0, 0, 0, 1, 4);
}

void TestTableModelSelection::pendingSizes()
{
    QFETCH(Range, corner);
    QFETCH(RangeSize, expected);

    LoadedModel m(8, 6);
    const Range pressed = cell(2, 2);
    // The calls follow a press on a cell: a new selection, the main cell, then the anchor with
    // true. A drag passes false and keeps the anchor. The size is still 1 while anchor and corner
    // are the same cell.
    m.model.startSelectionAt(pressed);
    m.model.setMainCell(pressed);
    QSignalSpy size(&m.model, &TableModel::selectionSizeChangedSignal);
    QVERIFY(m.model.setPendingSelectionCorner(pressed, true));
    QCOMPARE(sizeText(size.last().at(0).value<RangeSize>()), sizeText(makeSize(1, 0, 0, 0, 0)));
    QVERIFY(m.model.setPendingSelectionCorner(corner, false));
    QCOMPARE(sizeText(size.last().at(0).value<RangeSize>()), sizeText(expected));
    QCOMPARE(sizeText(m.model.getPendingSelectionSize()), sizeText(expected));
}

void TestTableModelSelection::numSelectedCells_data()
{
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<int>("expected");

    QTest::newRow("block (2, 2) to (3, 3)") << RangeVector { block(2, 2, 3, 3) } << 4;
    // All 8 + 3 displayed rows count here, unlike in getSelectionSize, which stops at the data.
    QTest::newRow("a whole column counts the displayed rows")
        << RangeVector { wholeColumn(1) } << 11;
    QTest::newRow("a whole row counts the displayed columns") << RangeVector { wholeRow(1) } << 6;
    // A cell is counted without looking at the table's size, while a block is cut to the display
    // first. So (50, 50) gives 1 and a block from row 20 on gives 0.
    QTest::newRow("a cell always counts one, even past the table")
        << RangeVector { cell(50, 50) } << 1;
    QTest::newRow("a block beyond the display counts nothing")
        << RangeVector { block(20, 0, 30, 2) } << 0;
    QTest::newRow("overlaps count twice") << RangeVector { block(0, 0, 1, 1), cell(0, 0) } << 5;
}

void TestTableModelSelection::numSelectedCells()
{
    QFETCH(RangeVector, selection);
    QFETCH(int, expected);

    LoadedModel m(8, 6);
    m.model.setNumBufferRows(3);
    m.model.replaceSelection(selection);
    QCOMPARE(m.model.numSelectedCells(), expected);
}

void TestTableModelSelection::boundingBoxes_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<bool>("ignoreRowSpans");
    QTest::addColumn<bool>("ignoreColSpans");
    QTest::addColumn<QList<int>>("box");

    // With nothing to measure, top and left are INT_MAX and bottom and right are 0, so a caller
    // has to check for an empty list before using the box.
    QTest::newRow("empty") << RangeVector {} << false << false
                           << QList<int> { INT_MAX, INT_MAX, 0, 0 };
    // The open column ends at row 7, the last data row, though the display goes on to row 10 with
    // its buffer.
    QTest::newRow("a whole column reaches the last visible row")
        << RangeVector { wholeColumn(3) } << false << false << QList<int> { 0, 3, 7, 3 };
    QTest::newRow("a whole column with row spans ignored")
        << RangeVector { wholeColumn(3) } << true << false << QList<int> { 0, 3, 0, 3 };
    QTest::newRow("a whole row reaches the last visible column")
        << RangeVector { wholeRow(4) } << false << false << QList<int> { 4, 0, 4, 5 };
    QTest::newRow("a whole row with column spans ignored")
        << RangeVector { wholeRow(4) } << false << true << QList<int> { 4, 0, 4, 0 };
    QTest::newRow("cells and a block")
        << RangeVector { cell(5, 1), block(2, 2, 3, 4), Range(RangeType::None) } << false << false
        << QList<int> { 2, 1, 5, 4 };
}

void TestTableModelSelection::boundingBoxes()
{
    QFETCH(RangeVector, ranges);
    QFETCH(bool, ignoreRowSpans);
    QFETCH(bool, ignoreColSpans);
    QFETCH(QList<int>, box);

    LoadedModel m(8, 6);
    m.model.setNumBufferRows(3);
    int top, left, bottom, right;
    m.model.findRangesBoundingBox(ranges, ignoreRowSpans, ignoreColSpans, top, left, bottom, right);
    QCOMPARE((QList<int> { top, left, bottom, right }), box);
    QCOMPARE(m.model.findTopRow(ranges), box[0]);
    QCOMPARE(m.model.findBottomRow(ranges, ignoreRowSpans), box[2]);
    QCOMPARE(m.model.findRightCol(ranges, ignoreColSpans), box[3]);
    // With an empty argument findLeftCol looks at the selection instead of returning the empty
    // box's value, so that case is left out here and checked at the end.
    if (!ranges.empty())
        QCOMPARE(m.model.findLeftCol(ranges), box[1]);

    m.model.replaceSelection(ranges);
    QCOMPARE(m.model.findSelectionTopRow(), box[0]);
    QCOMPARE(m.model.findSelectionLeftCol(), box[1]);
    // An empty argument falls back to the selection.
    m.model.replaceSelection({ cell(6, 2) });
    QCOMPARE(m.model.findLeftCol(RangeVector {}), 2);
}

void TestTableModelSelection::moveSelectionClampsToMainCell()
{
    LoadedModel m(8, 6);
    m.model.setSelection({ cell(2, 3, true), block(4, 1, 6, 2), wholeColumn(5) }, true, false);
    QCOMPARE(m.model.mainCell.startRow, 2);
    // The whole selection moves by one shared shift, cut so that the main cell stays in the
    // display: -5 becomes -2, because the main cell is at row 2.
    m.model.moveSelection(-5, 0);
    QCOMPARE(m.model.mainCell.startRow, 0);
    QCOMPARE(m.model.mainCell.startCol, 3);
    // The other ranges are shifted by the same -2 even past the edge: the column now starts at row
    // -2 and so sorts first. Its open end stays open and is not shifted.
    QCOMPARE(describeRanges(m.model.selection), QStringLiteral("K(-2-max,5) C(0,3)* B(2,1-4,2)"));
    QVERIFY(m.model.isCellSelected(0, 3));
    QVERIFY(m.model.isCellSelected(3, 2));
    QVERIFY(!m.model.isCellSelected(5, 2));

    // Right and down the shift stops where the main cell meets the last displayed cell.
    m.model.moveSelection(100, 100);
    // From (0, 3) the shift of 100 is cut to 7 rows and 2 columns, which puts the main cell on the
    // last cell, (7, 5).
    QCOMPARE(m.model.mainCell.startRow, 7);
    QCOMPARE(m.model.mainCell.startCol, 5);
}

void TestTableModelSelection::moveSelectionRoundTripKeepsEdgeCell()
{
    LoadedModel m(8, 6);
    m.model.setSelection({ cell(2, 2, true), cell(1, 1), cell(4, 4) }, true, false);
    // The shift is cut to -2, so (1, 1) would land on (-1, -1), which means an unset cell. It is
    // stored as (-2, -2) instead and stays a cell off the table.
    m.model.moveSelection(-5, -5);
    // (1, 1) went one step past the corner and is kept apart from an unset cell.
    QCOMPARE(describeRanges(m.model.selection), QStringLiteral("C(-2,-2) C(0,0)* C(2,2)"));
    // Adding 2 to (-2, -2) would give (0, 0), so moving back has to undo the extra step; only then
    // does the cell return to (1, 1).
    m.model.moveSelection(2, 2);
    QCOMPARE(describeRanges(m.model.selection), QStringLiteral("C(1,1) C(2,2)* C(4,4)"));
    QCOMPARE(m.model.mainCell.startRow, 2);
    QCOMPARE(m.model.mainCell.startCol, 2);
}

void TestTableModelSelection::deselectCellTakesOutOneCell_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // The main cell cannot be deselected, so it sits at (0, 0), away from the cells taken out.
    Range mainHolder = cell(0, 0, true);
    QTest::newRow("a cell of a whole row")
        << RangeVector { mainHolder, wholeRow(3) } << false << 3 << 2;
    QTest::newRow("a cell of a whole row, merged first")
        << RangeVector { mainHolder, wholeRow(3) } << true << 3 << 2;
    QTest::newRow("a cell of a whole column")
        << RangeVector { mainHolder, wholeColumn(4) } << false << 5 << 4;
    QTest::newRow("a cell of a whole column, merged first")
        << RangeVector { mainHolder, wholeColumn(4) } << true << 5 << 4;
    QTest::newRow("an inner cell of a block")
        << RangeVector { mainHolder, block(2, 1, 5, 4) } << true << 3 << 2;
    QTest::newRow("a corner cell of a block")
        << RangeVector { mainHolder, block(2, 1, 5, 4) } << false << 5 << 4;
    Range rect = block(1, 1, 6, 4);
    rect.hasMainCell = true;
    rect.mainCellRowOffset = 0;
    rect.mainCellColOffset = 0;
    // Here the range being cut holds the main cell (1, 1), so what remains of it has to keep the
    // main cell and its mark.
    QTest::newRow("a cell of the block that holds the main cell")
        << RangeVector { rect } << true << 4 << 3;
    // Row 2 and the block both cover (2, 2). It has to be cut out of both, or it would still be
    // selected through the other.
    QTest::newRow("a cell covered by two ranges")
        << RangeVector { mainHolder, wholeRow(2), block(1, 1, 3, 3) } << false << 2 << 2;
    QTest::newRow("a single cell range")
        << RangeVector { mainHolder, cell(6, 5) } << false << 6 << 5;
    // No range is flagged, so (0, 0) inside the sheet becomes the main cell.
    QTest::newRow("a cell of a whole sheet, merged first")
        << RangeVector { block(0, 0, INT_MAX, INT_MAX) } << true << 4 << 3;
}

void TestTableModelSelection::deselectCellTakesOutOneCell()
{
    QFETCH(RangeVector, ranges);
    QFETCH(bool, merge);
    QFETCH(int, row);
    QFETCH(int, col);

    LoadedModel m(8, 6);
    m.model.setSelection(ranges, true, merge);
    const int mainRow = m.model.mainCell.startRow;
    const int mainCol = m.model.mainCell.startCol;
    // The expected result is the selection before the call less one cell. erase must report 1, or
    // the case would name a cell that was not selected and prove nothing.
    std::set<std::pair<int, int>> expected = selectedCells(m.model);
    QVERIFY(expected.erase({ row, col }) == 1);

    QVERIFY(m.model.deselectCell(row, col));
    QCOMPARE(selectedCells(m.model), expected);
    // The cell is cut out by changing the ranges themselves. None may be left with excluded rows
    // or columns, which would be a second way to express a gap.
    QVERIFY(std::all_of(m.model.selection.begin(), m.model.selection.end(), [](const Range &r) {
        return r.excludedRows.empty() && r.excludedCols.empty();
    }));
    QCOMPARE(m.model.mainCell.startRow, mainRow);
    QCOMPARE(m.model.mainCell.startCol, mainCol);
    QVERIFY(rangesContain(m.model.selection, m.model.mainCell));
    QVERIFY(std::any_of(m.model.selection.begin(), m.model.selection.end(),
                        [](const Range &r) { return r.hasMainCell; }));
    // The other readers agree: the enumeration no longer names the cell.
    std::vector<RangeVector> groups;
    m.model.getSelectedCellsRowWise(groups, false, false);
    RangeVector flat;
    // The groups are opened up into single cells. The same number as in expected means that
    // nothing is listed twice, even where two ranges overlapped.
    TableModel::expandToCellRanges(groups, flat);
    QVERIFY(!rangesContain(flat, cell(row, col)));
    QCOMPARE(qsizetype(flat.size()), qsizetype(expected.size()));

    // A second time nothing covers it.
    QVERIFY(!m.model.deselectCell(row, col));

    // A merging normalisation does not bring it back.
    m.model.addRangeToSelection(cell(7, 0));
    expected.insert({ 7, 0 });
    QCOMPARE(selectedCells(m.model), expected);

    // Grown tables: open ends of the pieces still follow the table.
    m.model.setNumBufferRows(2);
    m.model.setNumBufferCols(2);
    m.model.normalizeSelection(true);
    QVERIFY(!m.model.isCellSelected(row, col));
}

void TestTableModelSelection::deselectCellRefuses_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    QTest::newRow("the main cell's own cell range") << RangeVector { cell(2, 2, true) } << 2 << 2;
    Range rect = block(1, 1, 4, 4);
    rect.hasMainCell = true;
    rect.mainCellRowOffset = 1;
    rect.mainCellColOffset = 1;
    QTest::newRow("the main cell inside a block") << RangeVector { rect } << 2 << 2;
    QTest::newRow("a cell no range covers")
        << RangeVector { cell(2, 2, true), block(4, 0, 5, 1) } << 6 << 5;
    // A refused deselection must not strip the other ranges of what they leave out.
    Range gapped = block(3, 0, 6, 3);
    gapped.excludedRows = { 4 };
    gapped.excludedCols = { 2 };
    // The gapped block covers rows 3, 5 and 6 and columns 0, 1 and 3. Cell (7, 5) lies outside, so
    // nothing is cut, and the exclusions must survive the attempt.
    QTest::newRow("a cell beside a range with exclusions")
        << RangeVector { cell(1, 1, true), gapped } << 7 << 5;
}

void TestTableModelSelection::deselectCellRefuses()
{
    QFETCH(RangeVector, ranges);
    QFETCH(int, row);
    QFETCH(int, col);

    LoadedModel m(8, 6);
    m.model.setSelection(ranges, true, false);
    const QString before = describeRanges(m.model.selection);
    const auto cells = selectedCells(m.model);
    QVERIFY(!m.model.deselectCell(row, col));
    QCOMPARE(describeRanges(m.model.selection), before);
    QCOMPARE(selectedCells(m.model), cells);
}

void TestTableModelSelection::severalCellsContext()
{
    LoadedModel m(8, 6);
    QSignalSpy added(&m.model, &TableModel::addContextSignal);
    QSignalSpy removed(&m.model, &TableModel::removeContextSignal);

    m.model.setSelection({ block(1, 1, 2, 2) }, true, true);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.last().at(0).value<Context>(), Context(0x20));
    // The main cell moves inside the block and the context is added a second time: the signal is
    // not held back when the context has already been reported.
    m.model.setMainCell(cell(1, 1));
    QCOMPARE(added.count(), 2);

    QVERIFY(m.model.setMainRange(cell(3, 3)));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.last().at(0).value<Context>(), Context(0x20));

    // One range spanning a single column but several rows covers several cells.
    m.model.setSelection({ Range(1, 2, 4, RangeType::Column, 1) }, true, true);
    QCOMPARE(added.count(), 3);
    m.model.setSelection({ cell(1, 1, true) }, true, true);
    QCOMPARE(removed.count(), 2);
    m.model.addRangeToSelection(cell(5, 5));
    QCOMPARE(added.count(), 4);
}

void TestTableModelSelection::previewModeKeepsSelectionEmpty()
{
    LoadedModel m(8, 6);
    m.model.setSelection({ block(1, 1, 2, 2) }, true, true);
    m.model.setPendingSelectionCorner(cell(1, 1), true);
    m.model.setPreviewMode(true);
    QVERIFY(m.model.selection.empty());
    QVERIFY(!m.model.isCellSelected(1, 1));
    QCOMPARE(m.model.mainCell.startRow, -1);
    QVERIFY(!m.model.hasPendingSelectionAnchor());

    SignalLog log(m.model);
    // In preview mode these three setters do nothing and report nothing, so neither the list nor
    // the lookup can fill up again.
    m.model.setSelection({ block(1, 1, 2, 2) }, true, true);
    m.model.setMainRangeAndSelection(cell(1, 1), { cell(1, 1) }, true);
    m.model.setMainCell(cell(3, 3));
    QVERIFY(m.model.selection.empty());
    QVERIFY(!m.model.isCellSelected(1, 1));
    QVERIFY(!m.model.isCellSelected(3, 3));
    QCOMPARE(log.names, QStringList());

    m.model.setPreviewMode(false);
    m.model.setMainCell(cell(3, 3));
    QVERIFY(m.model.isCellSelected(3, 3));
}

void TestTableModelSelection::enforceTableSizeMovesMainCellThroughSetMainRange()
{
    // Only a read-only table shrinks below the main cell: elsewhere the display grows to hold it.
    LoadedModel m(8, 6);
    // Four buffer rows make 12, so the main cell at row 10 lies in the buffer. READ_ONLY drops the
    // buffer and leaves 8 rows, so the main cell has to move to row 7 in the same column.
    m.model.setNumBufferRows(4);
    m.model.setSelection({ cell(10, 2, true) }, true, true);
    m.model.selectionSteps = { 1 };
    SignalLog log(m.model);
    m.model.fileHandlingMode = READ_ONLY;
    m.model.enforceTableSize();
    QCOMPARE(m.model.rowCount(), 8);
    QCOMPARE(m.model.mainCell.startRow, 7);
    QCOMPARE(m.model.mainCell.startCol, 2);
    QCOMPARE(describeRanges(m.model.selection), QStringLiteral("C(7,2)*"));
    // The empty steps show that the move went through setMainRange, which clears them, and was not
    // a plain change of the field.
    QVERIFY(m.model.selectionSteps.empty());
    QCOMPARE(log.names,
             (QStringList { QStringLiteral("remove 20"), QStringLiteral("mainCell"),
                            QStringLiteral("selection"), QStringLiteral("size") }));

    // An emptied table leaves no cell to move to; the main cell stays as it was.
    TableModel empty(true);
    empty.setMinNumRows(3);
    empty.setMinNumCols(3);
    empty.setMainCell(cell(2, 2));
    empty.fileHandlingMode = READ_ONLY;
    empty.enforceTableSize();
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.mainCell.startRow, 2);
    QCOMPARE(empty.mainCell.startCol, 2);
    QCOMPARE(describeRanges(empty.selection), QStringLiteral("C(2,2)*"));
}

void TestTableModelSelection::membershipQueries()
{
    LoadedModel m(8, 6);
    m.model.setSelection({ wholeRow(2), wholeColumn(4), block(5, 0, 6, 1), cell(7, 5, true) }, true,
                         false);
    QVERIFY(m.model.isRowSelected(2));
    // Row 5 is covered only in columns 0, 1 and 4, by the block and the whole column; a partly
    // covered row does not count as selected.
    QVERIFY(!m.model.isRowSelected(5));
    QVERIFY(m.model.isColumnSelected(4));
    QVERIFY(!m.model.isColumnSelected(0));
    QVERIFY(m.model.checkIsSelected(cell(6, 1)));
    QVERIFY(m.model.checkIsSelected(Range(2, 1, 3, RangeType::Row, 1)));
    QVERIFY(m.model.checkIsSelected(block(5, 0, 6, 0)));
    // Rows 5 and 6 are held, but (7, 0) is not, and one uncovered cell is enough for a no.
    QVERIFY(!m.model.checkIsSelected(block(5, 0, 7, 1)));
    QVERIFY(!m.model.checkIsSelected(cell(0, 0)));
    // A None range in the list holds nothing.
    RangeVector withNone = m.model.selection;
    withNone.push_back(Range(RangeType::None));
    m.model.replaceSelection(withNone);
    QVERIFY(!m.model.checkIsSelected(Range(0, 0, 3, RangeType::Row, 1)));
}

void TestTableModelSelection::refreshCellsClampsAndOrders_data()
{
    QTest::addColumn<QList<int>>("corners");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("inside") << QList<int> { 1, 1, 2, 3 } << QList<int> { 1, 1, 2, 3 };
    QTest::newRow("swapped corners are ordered")
        << QList<int> { 5, 4, 2, 1 } << QList<int> { 2, 1, 5, 4 };
    QTest::newRow("clamped into the display")
        << QList<int> { -3, -1, 100, 100 } << QList<int> { 0, 0, 7, 5 };
}

void TestTableModelSelection::refreshCellsClampsAndOrders()
{
    QFETCH(QList<int>, corners);
    QFETCH(QList<int>, expected);

    LoadedModel m(8, 6);
    QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
    m.model.refreshCells(corners[0], corners[1], corners[2], corners[3]);
    QCOMPARE(changed.count(), 1);
    const QModelIndex topLeft = changed.at(0).at(0).value<QModelIndex>();
    const QModelIndex bottomRight = changed.at(0).at(1).value<QModelIndex>();
    QCOMPARE(
        (QList<int> { topLeft.row(), topLeft.column(), bottomRight.row(), bottomRight.column() }),
        expected);
    // An empty role list tells Qt views that all roles may have changed.
    QVERIFY(changed.at(0).at(2).value<QList<int>>().isEmpty());

    TableModel empty(true);
    QSignalSpy none(&empty, &QAbstractItemModel::dataChanged);
    empty.refreshCells(0, 0, 1, 1);
    QCOMPARE(none.count(), 0);
}

void TestTableModelSelection::scrollRequestsPassThrough()
{
    LoadedModel m(8, 6);
    QSignalSpy rows(&m.model, &TableModel::scrollToRowSignal);
    QSignalSpy cols(&m.model, &TableModel::scrollToColSignal);
    QSignalSpy main(&m.model, &TableModel::scrollToMainCellSignal);
    m.model.scrollToRow(4, true, false);
    m.model.scrollToCol(2, false, true);
    m.model.scrollToMainCell(true, false);
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.at(0), (QList<QVariant> { 4, true, false }));
    QCOMPARE(cols.at(0), (QList<QVariant> { 2, false, true }));
    QCOMPARE(main.at(0), (QList<QVariant> { true, false }));
}

// The found cells made the selection on the worker (from longOperationCells cells on) or here,
// against the one-cell ranges gathered into blocks and handed to setSelection: the same
// ranges, main cell, lookups, header marks and sizes. Fixed seed; hidden rows make the data
// and visible indexes differ.
void TestTableModelSelection::foundCellsSelectedAsSetSelectionMakesThem_data()
{
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<bool>("inOrder");
    QTest::newRow("a few, here") << 300 << true;
    QTest::newRow("a few out of order") << 300 << false;
    // The count is taken from longOperationCells itself, so this case stays on the worker's side
    // when the limit is changed.
    QTest::newRow("many, on the worker") << int(TableModel::longOperationCells) + 5000 << true;
}

void TestTableModelSelection::foundCellsSelectedAsSetSelectionMakesThem()
{
    QFETCH(int, cellCount);
    QFETCH(bool, inOrder);
    // The picking loop ends only if enough cells can be reached: 1396 shown rows by columns 0 to
    // 118 are 166,124. The largest cellCount must not exceed that, and should stay well below it
    // to finish quickly.
    constexpr int rows = 1400;
    constexpr int cols = 120;
    const quint32 seed = 20270102;
    QRandomGenerator random(seed);
    LoadedModel m(rows, cols);
    TableModel &model = m.model;
    // After this the displayed rows lag behind the data: data row 5 is displayed as row 3, row 11
    // as row 8 and row 701 as row 697.
    model.setHiddenRows({ 3, 4, 10, 700 }, true);

    // Distinct shown cells in data indexes, runs of neighbours among them so that blocks form.
    std::set<std::pair<int, int>> picked;
    while (int(picked.size()) < cellCount) {
        int row = random.bounded(rows);
        if (row == 3 || row == 4 || row == 10 || row == 700)
            continue;
        const int col = random.bounded(cols - 3);
        const int run = random.bounded(1, 4);
        for (int i = 0; i < run && int(picked.size()) < cellCount; ++i)
            picked.emplace(row, col + i);
    }
    FoundCells matches;
    for (const auto &[row, col] : picked)
        matches.cells.push_back(FoundCell { row, col, 1 });
    if (!inOrder)
        std::shuffle(matches.cells.begin(), matches.cells.end(), std::mt19937(seed));

    CellBlocks blocks;
    // The found cells are in data positions, but setSelection gets displayed ones here, so each is
    // converted first; selectFoundCells takes the data positions and has to do the same.
    for (const FoundCell &match : matches)
        blocks.add(model.tableData.getVisibleRowIndex(match.row, false),
                   model.tableData.getVisibleColIndex(match.col, false));
    // Both runs start from the same single cell (0, 0), so nothing of the first selection can help
    // the second.
    model.setMainRange(Range(0, 0, 1));
    model.setSelection(blocks.take(1), true, true);
    // Copies are taken now, because the second run overwrites the model's selection. The header
    // marks are kept as the model answers for them, one per visible row and column.
    const RangeVector expected = model.selection;
    const Range expectedMain = model.mainCell;
    const RangeSize expectedSize = model.getSelectionSize();
    const int expectedCells = model.numSelectedCells();
    std::vector<bool> rowMarks, colMarks;
    for (int row = 0; row < model.getVisibleRowCount(); ++row)
        rowMarks.push_back(model.isHeaderSectionSelected(row, Qt::Vertical));
    for (int col = 0; col < model.getVisibleColCount(); ++col)
        colMarks.push_back(model.isHeaderSectionSelected(col, Qt::Horizontal));

    model.setMainRange(Range(0, 0, 1));
    QSignalSpy sizes(&model, &TableModel::selectionSizeChangedSignal);
    // The checks right after read the finished selection, so the call must not return before the
    // worker has delivered it.
    QVERIFY(model.selectFoundCells(matches, QStringLiteral("Finding...")));
    const QString where = QStringLiteral("seed %1").arg(seed);
    QVERIFY2(model.selection == expected, qPrintable(where));
    // Pieces and main-cell marks are compared on their own, so the result does not rest on how
    // much of a range its == covers.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QVERIFY2(model.selection[i].subRegions == expected[i].subRegions, qPrintable(where));
        QVERIFY2(model.selection[i].hasMainCell == expected[i].hasMainCell, qPrintable(where));
    }
    QCOMPARE(model.mainCell, expectedMain);
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(model.getSelectionSize(), expectedSize);
    QCOMPARE(model.numSelectedCells(), expectedCells);
    for (int row = 0; row < model.getVisibleRowCount(); ++row)
        QVERIFY2(model.isHeaderSectionSelected(row, Qt::Vertical) == rowMarks[std::size_t(row)],
                 qPrintable(where));
    for (int col = 0; col < model.getVisibleColCount(); ++col)
        QVERIFY2(model.isHeaderSectionSelected(col, Qt::Horizontal) == colMarks[std::size_t(col)],
                 qPrintable(where));
    // A last check that does not use the first run: each found cell, converted to its displayed
    // position, must be selected, or two equal but wrong lists would pass.
    for (const FoundCell &match : matches)
        QVERIFY(model.isCellSelected(model.tableData.getVisibleRowIndex(match.row, false),
                                     model.tableData.getVisibleColIndex(match.col, false)));
}

QTEST_MAIN(TestTableModelSelection)
#include "tst_tablemodel_selection.moc"
