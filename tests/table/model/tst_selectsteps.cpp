/*
 * Drives keyboard-style selection steps and selection inversion on small generated tables, and
 * compares the outcome as short range descriptions. A run of steps grows from the selection that
 * was last set, its base; the steps are kept on a stack, and a step opposite to the last one pops
 * it instead of growing the other side. Setting a selection or inverting it empties that stack. In
 * the descriptions C is one cell, K rows within one column, R columns within one row and B a block
 * given by two corners, so K(5-6,3) is rows 5 to 6 of column 3.
 */
#include "support/rangetext.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

namespace {

// Loads CSV text into a model for one test case. The file holder is declared before the model, so
// it is built first and destroyed last, and the file's holder outlives the model that read it.
struct LoadedModel
{
    explicit LoadedModel(const QByteArray &csv)
    {
        const QString path = files.write(QStringLiteral("steps.csv"), csv);
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    }
    TableDataFixture files;
    TableModel model { true };
};

// rows x cols cells; filled lists the (row, col) cells that hold text, all when empty.
QByteArray sparseCsv(int rows, int cols, const QList<QPoint> &filled)
{
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c)
                csv += ',';
            // QPoint carries the column as x and the row as y, so { 1, 3 } fills row 3 of column
            // 1. Cells that aren't listed stay empty, which is what block steps look for.
            if (filled.isEmpty() || filled.contains(QPoint(c, r)))
                csv += 'v';
        }
        csv += '\n';
    }
    return csv;
}

// Describes the main cell as (row,column), the order used in the expected texts, while the test
// data passes it as a QPoint with the column first.
QString mainText(const TableModel &model)
{
    return QStringLiteral("(%1,%2)").arg(model.mainCell.startRow).arg(model.mainCell.startCol);
}

} // namespace

class TestTableModelSelectSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the default locale for the whole run, so that results don't depend on the settings of
    // the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void steps_data();
    void steps();
    void wrongDirectionChangesNothing();
    void stepsSignalSelectionChange();
    void selectionSetterEndsTheRun();
    void invertRanges_data();
    void invertRanges();
    void invertSelection_data();
    void invertSelection();
};

void TestTableModelSelectSteps::steps_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<RangeVector>("start");
    QTest::addColumn<QPoint>("main"); // x column, y row
    // One letter per step: u d l r one cell, U D L R by a block of data.
    QTest::addColumn<QString>("moves");
    // Per step: "+" accepted, "p" accepted and popped, "-" refused; then the selection.
    QTest::addColumn<QStringList>("expected");

    const QByteArray grid = sparseCsv(12, 8, {});
    // Both bases contain their main cell, but in the block it lies inside, at (3, 3), which shows
    // that steps move the edges of the selection and not the main cell.
    const RangeVector cell53 { Range(5, 3, 1) };
    const RangeVector block { Range(2, 2, 4, 5, 1) };

    // Three downs reach row 8 and three ups pop them one by one, ending at the base cell without
    // growing above it.
    QTest::newRow("down twice from a cell, then back up and past it")
        << grid << cell53 << QPoint(3, 5) << QStringLiteral("ddduuu")
        << QStringList { "+ K(5-6,3)*", "+ K(5-7,3)*", "+ K(5-8,3)*",
                         "p K(5-7,3)*", "p K(5-6,3)*", "p C(5,3)*" };
    // After two downs are popped by two ups the stack is empty, so the third up is a new step and
    // grows to rows 4 to 5.
    QTest::newRow("a cancelled run gives the base, then grows the other way")
        << grid << cell53 << QPoint(3, 5) << QStringLiteral("dduuu")
        << QStringList { "+ K(5-6,3)*", "+ K(5-7,3)*", "p K(5-6,3)*", "p C(5,3)*", "+ K(4-5,3)*" };
    QTest::newRow("first step down from a block")
        << grid << block << QPoint(3, 3) << QStringLiteral("d") << QStringList { "+ B(2,2-5,5)*" };
    QTest::newRow("first step right from a block")
        << grid << block << QPoint(3, 3) << QStringLiteral("r") << QStringList { "+ B(2,2-4,6)*" };
    QTest::newRow("first step left from a block")
        << grid << block << QPoint(3, 3) << QStringLiteral("l") << QStringList { "+ B(2,1-4,5)*" };
    // With the main cell in row 0 and an empty stack an up has nothing to do and is refused; the
    // next case shows that the same key is accepted while a down can still be popped.
    QTest::newRow("up at row 0 with nothing to take back is refused")
        << grid << RangeVector { Range(0, 1, 1) } << QPoint(1, 0) << QStringLiteral("u")
        << QStringList { "- C(0,1)*" };
    QTest::newRow("up at row 0 after a down takes the down back")
        << grid << RangeVector { Range(0, 1, 1) } << QPoint(1, 0) << QStringLiteral("duu")
        << QStringList { "+ K(0-1,1)*", "p C(0,1)*", "- C(0,1)*" };
    QTest::newRow("left at column 0 is refused, right then left pops")
        << grid << RangeVector { Range(4, 0, 1) } << QPoint(0, 4) << QStringLiteral("lrl")
        << QStringList { "- C(4,0)*", "+ R(4,0-1)*", "p C(4,0)*" };
    // The down makes R(5,3-5) the new base and drops the two rights. The up pops the down, and the
    // left then grows to column 2; had the rights been kept, it would have shrunk the range to
    // columns 3 to 4.
    QTest::newRow("a vertical step after horizontal ones rebases")
        << grid << cell53 << QPoint(3, 5) << QStringLiteral("rrdul")
        << QStringList { "+ R(5,3-4)*", "+ R(5,3-5)*", "+ B(5,3-6,5)*", "p R(5,3-5)*",
                         "+ R(5,2-5)*" };
    // At the far edges a step is accepted though the selection can't grow, unlike up at row 0 or
    // left at column 0 in the cases above, which are refused.
    QTest::newRow("steps stop at the last displayed row and column")
        << grid << RangeVector { Range(10, 6, 1) } << QPoint(6, 10) << QStringLiteral("ddrr")
        << QStringList { "+ K(10-11,6)*", "+ K(10-11,6)*", "+ B(10,6-11,7)*", "+ B(10,6-11,7)*" };
    // The block step reaches row 11. A single up is not its opposite, so it goes on the stack as a
    // step of its own and moves the end back one row, to 10.
    QTest::newRow("a block step is not taken back by a one-cell step")
        << grid << cell53 << QPoint(3, 5) << QStringLiteral("Du")
        << QStringList { "+ K(5-11,3)*", "+ K(5-10,3)*" };

    // Column 1 holds text on rows 3 .. 6 only.
    const QByteArray run = sparseCsv(10, 4, { { 1, 3 }, { 1, 4 }, { 1, 5 }, { 1, 6 } });
    // The fourth block step is accepted and stacked although row 9 is already the last. The up
    // therefore pops that step, and the selection stays at rows 1 to 9.
    QTest::newRow("block steps down: to the run, its end, the last row, and no further")
        << run << RangeVector { Range(1, 1, 1) } << QPoint(1, 1) << QStringLiteral("DDDDU")
        << QStringList { "+ K(1-3,1)*", "+ K(1-6,1)*", "+ K(1-9,1)*", "+ K(1-9,1)*",
                         "p K(1-9,1)*" };
    QTest::newRow("block steps up from below the run")
        << run << RangeVector { Range(8, 1, 1) } << QPoint(1, 8) << QStringLiteral("UUU")
        << QStringList { "+ K(6-8,1)*", "+ K(3-8,1)*", "+ K(0-8,1)*" };
    // The base covers columns 1 and 2, and column 2 is empty throughout. No row is filled across
    // both, so the step passes the run on rows 3 to 6 and goes straight to row 9.
    QTest::newRow("a block step needs the whole column span of the base filled")
        << run << RangeVector { Range(1, 1, 1, 2, 1) } << QPoint(1, 1) << QStringLiteral("D")
        << QStringList { "+ B(1,1-9,2)*" };
    // Across row 1 the stops are the run's start at column 4, its end at 6 and the last column, 9.
    // The left pops the last of these, back to column 6.
    QTest::newRow("block steps across a row")
        << sparseCsv(3, 10, { { 4, 1 }, { 5, 1 }, { 6, 1 } }) << RangeVector { Range(1, 0, 1) }
        << QPoint(0, 1) << QStringLiteral("RRRL")
        << QStringList { "+ R(1,0-4)*", "+ R(1,0-6)*", "+ R(1,0-9)*", "p R(1,0-6)*" };
}

// Replays the moves one at a time and records a mark and the selection after each, so a mismatch
// shows at which step a run went wrong.
void TestTableModelSelectSteps::steps()
{
    QFETCH(QByteArray, csv);
    QFETCH(RangeVector, start);
    QFETCH(QPoint, main);
    QFETCH(QString, moves);
    QFETCH(QStringList, expected);

    LoadedModel m(csv);
    m.model.setMainRangeAndSelection(Range(main.y(), main.x(), 1), start, true);
    QCOMPARE(mainText(m.model), QStringLiteral("(%1,%2)").arg(main.y()).arg(main.x()));

    QStringList got;
    for (const QChar move : moves) {
        const bool block = move.isUpper();
        const QChar lower = move.toLower();
        const bool vertical = lower == QLatin1Char('u') || lower == QLatin1Char('d');
        // Starts as true so that a growing step earns its "+" only by writing false; a refused
        // step is marked "-" whatever this holds.
        bool popped = true;
        bool accepted;
        if (vertical) {
            // Direction codes are 0 up, 1 down, 2 left and 3 right. Opposites differ in the lowest
            // bit, which the stack check at the end of this test relies on.
            const int direction = lower == QLatin1Char('u') ? 0 : 1;
            accepted = m.model.selectVertically(direction, m.model.mainCell.startRow == 0, block,
                                                &popped);
        } else {
            const int direction = lower == QLatin1Char('l') ? 2 : 3;
            accepted = m.model.selectHorizontally(direction, m.model.mainCell.startCol == 0, block,
                                                  &popped);
        }
        const QString mark = !accepted ? QStringLiteral("-")
            : popped                   ? QStringLiteral("p")
                                       : QStringLiteral("+");
        got << mark + QLatin1Char(' ') + describeRanges(m.model.selection);
        // The main cell stays where the run began.
        QCOMPARE(mainText(m.model), QStringLiteral("(%1,%2)").arg(main.y()).arg(main.x()));
    }
    QCOMPARE(got, expected);
    // The stack never holds a code right above its opposite.
    for (std::size_t i = 1; i < m.model.selectionSteps.size(); ++i)
        QVERIFY((m.model.selectionSteps[i] ^ 1) != m.model.selectionSteps[i - 1]);
}

void TestTableModelSelectSteps::wrongDirectionChangesNothing()
{
    LoadedModel m(sparseCsv(6, 6, {}));
    m.model.setMainRangeAndSelection(Range(2, 2, 1), RangeVector { Range(2, 2, 1) }, true);
    // One real step first, so that the selection, the stack and the last direction hold something
    // that a wrong call could damage.
    QVERIFY(m.model.selectVertically(1, false, false));
    const QString before = describeRanges(m.model.selection);
    const std::vector<int> stack = m.model.selectionSteps;
    QSignalSpy changed(&m.model, &TableModel::selectionChangedSignal);
    bool popped = true;
    // 2 is a valid code for the horizontal method but not here, and 1 below is the reverse case,
    // so each method must check its own pair of codes and not just the range 0 to 3.
    QVERIFY(!m.model.selectVertically(2, false, false, &popped));
    QVERIFY(!m.model.selectHorizontally(1, false, false, &popped));
    // Out-of-range codes are tried as block steps and without a place for the popped result, which
    // is optional.
    QVERIFY(!m.model.selectVertically(-1, false, true, nullptr));
    QVERIFY(!m.model.selectHorizontally(7, false, true, nullptr));
    QCOMPARE(describeRanges(m.model.selection), before);
    QCOMPARE(m.model.selectionSteps, stack);
    QCOMPARE(m.model.lastSelectionStepDirection, 1);
    QCOMPARE(changed.count(), 0);
    // The refused calls must not write to the caller's variable, so it keeps its initial value.
    QVERIFY(popped);
}

void TestTableModelSelectSteps::stepsSignalSelectionChange()
{
    LoadedModel m(sparseCsv(6, 6, {}));
    m.model.setMainRangeAndSelection(Range(2, 2, 1), RangeVector { Range(2, 2, 1) }, true);
    QSignalSpy changed(&m.model, &TableModel::selectionChangedSignal);
    QSignalSpy sizes(&m.model, &TableModel::selectionSizeChangedSignal);
    QVERIFY(m.model.selectHorizontally(3, false, false));
    // Waits up to a second, so the test also holds when the signal is delivered through the event
    // loop.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 1000);
    QCOMPARE(sizes.count(), 1);
    // The step right from (2, 2) adds (2, 3), hence two cells.
    QCOMPARE(m.model.numSelectedCells(), 2);
}

void TestTableModelSelectSteps::selectionSetterEndsTheRun()
{
    LoadedModel m(sparseCsv(8, 6, {}));
    m.model.setMainRangeAndSelection(Range(3, 2, 1), RangeVector { Range(3, 2, 1) }, true);
    QVERIFY(m.model.selectVertically(1, false, false));
    QVERIFY(m.model.selectVertically(1, false, false));
    // Two downs from row 3 give rows 3 to 5, which is what gets set as a new base below.
    QCOMPARE(describeRanges(m.model.selection), QStringLiteral("K(3-5,2)*"));
    // A new selection is the base of the next run: up no longer takes a step back.
    m.model.setMainRangeAndSelection(Range(3, 2, 1), m.model.selection, true);
    // 4 lies outside the four direction codes and stands for no step taken since the selection was
    // set.
    QCOMPARE(m.model.lastSelectionStepDirection, 4);
    QVERIFY(m.model.selectionSteps.empty());
    bool popped = true;
    QVERIFY(m.model.selectVertically(0, false, false, &popped));
    // The up grows the top edge to row 2. Had the old run survived, it would have popped a down
    // and left rows 3 to 4.
    QVERIFY(!popped);
    QCOMPARE(describeRanges(m.model.selection), QStringLiteral("K(2-5,2)*"));
}

void TestTableModelSelectSteps::invertRanges_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("header");
    QTest::addColumn<bool>("byRows");
    QTest::addColumn<QString>("expected");

    // By rows, the result is what is left of the selected columns: rows 0 and 1 are header and row
    // 7 was selected, so rows 2 to 6 and 8 to 9 of column 2 remain. The other columns are not
    // touched.
    QTest::newRow("one cell, two header rows") << RangeVector { Range(7, 2, 1) } << 10 << 5 << 2
                                               << true << QStringLiteral("K(2-6,2) K(8-9,2)");
    QTest::newRow("one cell by columns, two header columns")
        << RangeVector { Range(2, 7, 1) } << 5 << 10 << 2 << false
        << QStringLiteral("R(2,2-6) R(2,8-9)");
    // An inversion with nothing left gives the cell (0, 0) instead of an empty list.
    QTest::newRow("a whole column leaves nothing, so the first cell")
        << RangeVector { Range(2, RangeType::Column, 1) } << 10 << 5 << 0 << true
        << QStringLiteral("C(0,0)");
    QTest::newRow("columns between two selected runs stay unselected")
        << RangeVector { Range(3, 0, 4, 1, 1), Range(3, 3, 4, 4, 1) } << 10 << 5 << 2 << true
        << QStringLiteral("R(2,0-1) B(5,0-9,1) R(2,3-4) B(5,3-9,4)");
    // Rows 3 to 5 and 4 to 8 join into 3 to 8 before the gaps are taken, so just rows 0 to 2 and
    // row 9 remain.
    QTest::newRow("overlapping rows in one strip merge")
        << RangeVector { Range(3, 2, 5, 2, 1), Range(4, 2, 8, 2, 1) } << 10 << 5 << 0 << true
        << QStringLiteral("K(0-2,2) C(9,2)");
    // The ranges cover columns 0 to 2 and 1 to 3, which makes three strips: column 0, columns 1 to
    // 2 and column 3. Each has its own gaps; in the middle strip both row 1 and row 3 are taken,
    // so rows 0, 2 and 4 remain.
    QTest::newRow("strips cut where the ranges' columns change")
        << RangeVector { Range(1, 0, 1, 2, 1), Range(3, 1, 3, 3, 1) } << 5 << 4 << 0 << true
        << QStringLiteral("C(0,0) K(2-4,0) R(0,1-2) R(2,1-2) R(4,1-2) K(0-2,3) C(4,3)");
    // Both ends at INT_MAX are cut to the last row and column, 5 and 2. Selected rows 4 to 5 and
    // header row 0 leave rows 1 to 3 of columns 1 to 2.
    QTest::newRow("open ends are clipped to the table")
        << RangeVector { Range(4, 1, INT_MAX, INT_MAX, 1) } << 6 << 3 << 1 << true
        << QStringLiteral("B(1,1-3,2)");
    // Column 9 lies past the three columns of the table, so that range adds no strip; the one cell
    // at (1, 1) decides the result.
    QTest::newRow("ranges outside the strips and None ranges are passed over")
        << RangeVector { Range(RangeType::None), Range(2, 9, 1), Range(1, 1, 1) } << 4 << 3 << 0
        << true << QStringLiteral("C(0,1) K(2-3,1)");
    // The fallback cell doesn't respect the header: all three rows are header rows, and (0, 0) is
    // still returned.
    QTest::newRow("header rows cover the whole gap")
        << RangeVector { Range(1, 1, 1) } << 3 << 3 << 3 << true << QStringLiteral("C(0,0)");
    QTest::newRow("no ranges") << RangeVector {} << 3 << 3 << 0 << false
                               << QStringLiteral("C(0,0)");
}

void TestTableModelSelectSteps::invertRanges()
{
    QFETCH(RangeVector, ranges);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, header);
    QFETCH(bool, byRows);
    QFETCH(QString, expected);
    // Called on the class with plain sizes, so these cases need no loaded table.
    QCOMPARE(describeRanges(TableModel::invertRanges(ranges, rows, cols, header, byRows)),
             expected);
}

void TestTableModelSelectSteps::invertSelection_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<RangeVector>("start");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("headerCols");
    QTest::addColumn<bool>("byRows");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("main");

    QTest::newRow("by rows, one cell under two header rows")
        << 10 << 5 << RangeVector { Range(7, 2, 1) } << 2 << 0 << true
        << QStringLiteral("K(2-6,2)* K(8-9,2)") << QStringLiteral("(2,2)");
    QTest::newRow("by columns, one cell right of two header columns")
        << 5 << 10 << RangeVector { Range(2, 7, 1) } << 0 << 2 << false
        << QStringLiteral("R(2,2-6)* R(2,8-9)") << QStringLiteral("(2,2)");
    QTest::newRow("by rows, a whole column")
        << 10 << 5 << RangeVector { Range(2, RangeType::Column, 1) } << 0 << 0 << true
        << QStringLiteral("C(0,0)*") << QStringLiteral("(0,0)");
    // Row 4 is excluded from the column's range. If exclusions counted, the inversion would select
    // that row; here the column is taken as fully selected, and the result is the fallback cell.
    QTest::newRow("exclusions are not consulted") << 10 << 5 << RangeVector { [] {
        Range r(0, 1, 9, 1, 1);
        r.excludedRows = { 4 };
        return r;
    }() } << 0 << 0 << true << QStringLiteral("C(0,0)*")
                                                  << QStringLiteral("(0,0)");
}

void TestTableModelSelectSteps::invertSelection()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(RangeVector, start);
    QFETCH(int, headerRows);
    QFETCH(int, headerCols);
    QFETCH(bool, byRows);
    QFETCH(QString, expected);
    QFETCH(QString, main);

    LoadedModel m(sparseCsv(rows, cols, {}));
    m.model.setMainRangeAndSelection(Range(start.front().startRow, start.front().startCol, 1),
                                     start, true);
    // Puts a step on the stack, so that the checks for an empty stack and direction 4 at the end
    // prove something.
    QVERIFY(m.model.selectVertically(1, false, false));
    m.model.visibleHeaderRows = headerRows;
    m.model.visibleHeaderCols = headerCols;
    QSignalSpy changed(&m.model, &TableModel::selectionChangedSignal);
    // The inversion starts from the selection as set, not from the step.
    m.model.setMainRangeAndSelection(Range(start.front().startRow, start.front().startCol, 1),
                                     start, true);
    if (byRows)
        m.model.invertSelectionByRowsHeaderExcluded();
    else
        m.model.invertSelectionByColumnsHeaderExcluded();
    // The setter above and the inversion account for one signal each; the spy was created after
    // the first setter and the step.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 1000);
    QCOMPARE(describeRanges(m.model.selection), expected);
    // The main cell moves to the first cell of the first resulting range, so for K(2-6,2) it is
    // (2,2).
    QCOMPARE(mainText(m.model), main);
    QVERIFY(m.model.selectionSteps.empty());
    QCOMPARE(m.model.lastSelectionStepDirection, 4);
}

QTEST_MAIN(TestTableModelSelectSteps)
#include "tst_selectsteps.moc"
