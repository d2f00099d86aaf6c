/*
 * Checks the cell-write helpers mostly against a real window showing a generated CSV whose cells
 * spell out their own row and column, so a value read from the wrong place shows up as wrong text.
 * Requests are built as Range values carrying new data, passed to the capture routine or to the
 * full undoable push, and the old values that come back are flattened to strings for comparison.
 * The two size-counting tests need no window and work on JSON alone. Each window test makes its
 * own harness and temporary directory, so no table state passes from one data row to the next.
 */
#include "core/threadpool.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/prompts/mainwindow_pluginwrites.h"
#include "support/cancelonreport.h"
#include "support/reportclock.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/progressdialog.h"

#include <QJsonDocument>
#include <QPushButton>
#include <QSet>
#include <QUndoStack>
#include <QtTest>

#include <climits>

namespace {

// Several literals further down rest on these two sizes, among them the ranges that start at row
// 45, the last cell 12,15 of the stopped capture and the total of 1000 in the cancelled write.
// Changing a size means working those out again.
constexpr int fixtureRows = 50;
constexpr int fixtureCols = 20;

// Used both to fill the grid and to work out expected values, so the two cannot drift apart. Row
// 7, column 2 gives "r7c2".
QString cellText(int row, int col)
{
    return QStringLiteral("r%1c%2").arg(row).arg(col);
}

// Fifty rows of twenty columns, each cell naming its place: 1,000 cells, the smallest large write.
TableView *openGrid(MainWindow &window, const QTemporaryDir &dir)
{
    QByteArray csv;
    for (int row = 0; row < fixtureRows; ++row) {
        QStringList cells;
        for (int col = 0; col < fixtureCols; ++col)
            cells << cellText(row, col);
        // The texts hold no comma, quote or line break, so joining them needs no CSV quoting.
        // Every row, the last one too, ends in a newline.
        csv += cells.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return openTableBytes(window, dir, QStringLiteral("grid.csv"), csv);
}

// Text that does not parse, or parses to something other than an object, gives an empty object
// without an error. A typing mistake in a data row would therefore be counted as a payload without
// values.
QJsonObject objectOf(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// As with objectOf, bad JSON quietly becomes an empty array, which counts as no operations at all.
QJsonArray arrayOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// Adds commas between the items but no brackets, so the caller writes those: repeated("1", 3)
// gives 1,1,1. A count of zero gives an empty text, which is still valid inside brackets.
QByteArray repeated(const QByteArray &item, int count)
{
    QByteArrayList items;
    for (int i = 0; i < count; ++i)
        items << item;
    return items.join(',');
}

// A write request in visible indexes whose first value set holds "new" for every cell.
Range request(RangeType type, int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = type;
    // Both ends are inclusive, hence the added one: rows 3 to 7 are five. The Cell case uses
    // neither count, which is why a caller may pass zeros for the bottom and right of a single
    // cell even when they lie before its start.
    const int rows = bottom - top + 1;
    const int cols = right - left + 1;
    switch (type) {
    case RangeType::Cell:
        range.value = QStringLiteral("new");
        break;
    case RangeType::Row:
        range.values.assign(std::size_t(cols), QStringLiteral("new"));
        break;
    case RangeType::Column:
        range.values.assign(std::size_t(rows), QStringLiteral("new"));
        break;
    // Any type other than the three above is filled as a block: one inner vector per row, each as
    // wide as the request. Row and Column carry a single flat list instead.
    default:
        range.blockValues.assign(std::size_t(rows),
                                 std::vector<QVariant>(std::size_t(cols), QStringLiteral("new")));
    }
    return range;
}

// The second value set as texts; a block's row lists each joined by "|".
QStringList secondValueSet(const Range &range)
{
    // Where the captured values sit depends on the type: one variant for a cell, nested vectors
    // for a block, a flat vector for a row or column. Cells that were never captured are simply
    // absent, so the length of the result also tells how far a capture got.
    QStringList texts;
    if (range.type == RangeType::Cell) {
        texts << range.previousValue.toString();
    } else if (range.type == RangeType::Block) {
        for (const std::vector<QVariant> &line : range.previousBlockValues) {
            QStringList row;
            for (const QVariant &value : line)
                row << value.toString();
            texts << row.join(QLatin1Char('|'));
        }
    } else {
        for (const QVariant &value : range.previousValues)
            texts << value.toString();
    }
    return texts;
}

// Both ends are included, so columnTexts(1, 0, 9) gives ten texts, "r0c1" to "r9c1".
QStringList columnTexts(int col, int first, int last)
{
    QStringList texts;
    for (int row = first; row <= last; ++row)
        texts << cellText(row, col);
    return texts;
}

// The grid with the selection set as stored, not normalised, so that overlaps reach the lists.
TableModel *selectInGrid(MainWindow &window, const QTemporaryDir &dir, const RangeVector &selection,
                         const Range &mainCell)
{
    TableView *view = openGrid(window, dir);
    TableModel *model = view ? view->tableModel() : nullptr;
    // Writes the two members straight into the model, after the table has opened, so opening
    // cannot overwrite them. A grid that fails to open gives a null model, which callers must
    // check before use.
    if (model) {
        model->replaceSelection(selection);
        model->mainCell = mainCell;
    }
    return model;
}

// The list as it was made before it went by bands of rows: a Range for every cell, sorted row
// by row and thinned to the first of each place, the main cell when none was left.
QStringList cellByCellListing(const TableModel &model)
{
    // A copy, so the model keeps the selection exactly as the test set it, whatever the call does
    // with its argument. The routine under test then reads the same input as this reference.
    RangeVector selection = model.selection;
    std::vector<RangeVector> rows;
    model.getCellsRowWise(rows, selection, false, false);
    RangeVector cells;
    TableModel::expandToCellRanges(rows, cells);
    QStringList list;
    QSet<quint64> seen;
    const auto add = [&](int row, int col) {
        // Packs the row into the high 32 bits and the column into the low ones, so 2,3 becomes 2 *
        // 2^32 + 3. Going through quint32 stops a negative column from spreading its sign over the
        // row half. Negative places are turned away by the next check before their key is stored.
        const quint64 key = (quint64(quint32(row)) << 32) | quint64(quint32(col));
        if (row < 0 || col < 0 || seen.contains(key))
            return;
        seen.insert(key);
        list.append(QStringLiteral("%1,%2").arg(row).arg(col));
    };
    for (const Range &cell : cells)
        add(cell.startRow, cell.startCol);
    // The main cell goes through the same filter, so a negative main cell leaves the list empty.
    if (list.isEmpty())
        add(model.mainCell.startRow, model.mainCell.startCol);
    return list;
}

// Unlike request, this leaves the value lists empty, since a selection only needs its bounds.
Range block(int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

} // namespace

// The routines behind the plug-in cell writes: the formula selection list, the size decision of
// a script's edits, the capture of the old values and the undoable write.
class TestMainWindowPluginWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formulaSelectionListsEachCellOnce_data();
    void formulaSelectionListsEachCellOnce();
    void formulaSelectionMatchesTheCellByCellList_data();
    void formulaSelectionMatchesTheCellByCellList();
    void formulaSelectionWithoutActiveTableIsEmpty();
    void valuesPayloadCounts_data();
    void valuesPayloadCounts();
    void scriptEditsAreLargeFromThreshold_data();
    void scriptEditsAreLargeFromThreshold();
    void captureReadsEachRequestKind_data();
    void captureReadsEachRequestKind();
    void captureStopsAtTheShownTable_data();
    void captureStopsAtTheShownTable();
    void captureReportsBeforeEvery256thCell_data();
    void captureReportsBeforeEvery256thCell();
    void captureStopsAtTheFalseAnswer();
    void captureOfNoRequestsAsksNothing();
    void pushedWritesUndoToTheOldValues_data();
    void pushedWritesUndoToTheOldValues();
    void cancelledLargeWriteChangesNothing();
};

void TestMainWindowPluginWrites::formulaSelectionListsEachCellOnce_data()
{
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<Range>("mainCell");
    QTest::addColumn<QStringList>("cells");

    // The input gives column 4 before column 3 and the expected list has them swapped, so the
    // order comes from the position in the table and not from the order of selection.
    QTest::newRow("rows top to bottom, columns left to right")
        << RangeVector { Range(2, 4, 1), Range(2, 3, 1), Range(5, 0, 1) } << Range(2, 4, 1)
        << QStringList { "2,3", "2,4", "5,0" };
    // The ranges cover four and two cells and share 1,1, so six cells give five names.
    QTest::newRow("overlapping ranges name a cell once")
        << RangeVector { Range(0, 0, 1, 1, 1), Range(1, 1, 2, 1, 1) } << Range(0, 0, 1)
        << QStringList { "0,0", "0,1", "1,0", "1,1", "2,1" };
    QTest::newRow("nothing selected gives the main cell")
        << RangeVector() << Range(3, 1, 1) << QStringList { "3,1" };
    QTest::newRow("a main cell with a negative row gives nothing")
        << RangeVector() << Range(-1, 1, 1) << QStringList();
    QTest::newRow("a main cell with a negative column gives nothing")
        << RangeVector() << Range(1, -1, 1) << QStringList();
    QTest::newRow("a selected cell with a negative coordinate is left out")
        << RangeVector { Range(-1, 2, 1), Range(1, 2, 1), Range(4, -3, 1) } << Range(1, 2, 1)
        << QStringList { "1,2" };
    // The fallback depends on the list being empty after filtering, not on the selection being
    // empty: -1,2 is dropped, nothing remains, and 3,1 takes its place.
    QTest::newRow("only negative cells selected give the main cell")
        << RangeVector { Range(-1, 2, 1) } << Range(3, 1, 1) << QStringList { "3,1" };
}

void TestMainWindowPluginWrites::formulaSelectionListsEachCellOnce()
{
    QFETCH(RangeVector, selection);
    QFETCH(Range, mainCell);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(selectInGrid(harness.window(), dir, selection, mainCell));
    // QStringList compares element by element, so the order of the names is tested along with
    // their presence.
    QTEST(harness.window().formulaSelectionCells(), "cells");
}

void TestMainWindowPluginWrites::formulaSelectionMatchesTheCellByCellList_data()
{
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<Range>("mainCell");

    // The list uses this cell only when nothing else is left, as in the empty selection. In the
    // other rows it checks that a main cell is not added to a list that already has entries.
    const Range main(2, 2, 1);
    QTest::newRow("overlapping blocks")
        << RangeVector { block(2, 1, 10, 5), block(5, 3, 20, 8), block(8, 0, 9, 19) } << main;
    QTest::newRow("blocks touching side by side and end to end")
        << RangeVector { block(0, 0, 4, 3), block(0, 4, 4, 6), block(5, 0, 9, 6) } << main;
    QTest::newRow("whole rows and whole columns crossing")
        << RangeVector { Range(3, RangeType::Row, 1), Range(7, RangeType::Column, 1),
                         Range(10, RangeType::Row, 1), Range(2, RangeType::Column, 1) }
        << main;
    QTest::newRow("a whole column over a block inside it")
        << RangeVector { block(4, 5, 30, 5), Range(5, RangeType::Column, 1) } << main;
    // The ends at INT_MAX have to be cut to the table before anything loops over them. The single
    // cell 6,6 lies inside the range and must not appear a second time.
    QTest::newRow("the whole table")
        << RangeVector { Range(0, 0, INT_MAX, INT_MAX, 1), Range(6, 6, 1) } << main;
    QTest::newRow("cells selected twice")
        << RangeVector { Range(4, 4, 1), Range(4, 4, 1), Range(1, 9, 1), block(3, 3, 5, 5) }
        << main;
    QTest::newRow("negative cells and ranges starting before the table")
        << RangeVector { Range(-1, 3, 1), Range(2, -5, 1), block(-3, -2, 2, 2),
                         Range(-4, RangeType::Row, 1) }
        << main;
    // The block starts inside the grid at 45,15 and runs past both edges, while 100,100 lies
    // wholly outside. The expected list is computed from the model, so no count of shown rows is
    // written down here.
    QTest::newRow("ranges reaching past the table and a cell beyond it")
        << RangeVector { block(45, 15, 80, 40), Range(100, 100, 1), Range(49, RangeType::Row, 1) }
        << main;
    QTest::newRow("an empty range among others")
        << RangeVector { Range(RangeType::None), Range(0, 1, 1) } << main;
    QTest::newRow("empty selection") << RangeVector() << main;
    QTest::newRow("only cells before the table and a main cell there too")
        << RangeVector { Range(-1, -1, 1) } << Range(-2, 0, 1);
}

void TestMainWindowPluginWrites::formulaSelectionMatchesTheCellByCellList()
{
    QFETCH(RangeVector, selection);
    QFETCH(Range, mainCell);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    const TableModel *model = selectInGrid(harness.window(), dir, selection, mainCell);
    QVERIFY(model);
    // Computed once, before the thread settings change, so both passes of the loop are held
    // against the same reference.
    const QStringList expected = cellByCellListing(*model);
    // QCOMPARE returns from the function when it fails, so the reset cannot simply stand at the
    // end. The settings are static and would otherwise carry over into the tests that run later in
    // this process.
    const auto restore = qScopeGuard([] {
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
    });
    // Blocks of a few cells each, so the pieces that threads fill meet inside rows and spans.
    ThreadPool::setSmallestBlock(7);
    // The single-threaded pass checks the listing itself; the pass with four threads checks that
    // pieces filled side by side are joined in the same order without loss or repeats.
    for (const int threads : { 1, 4 }) {
        ThreadPool::setThreadLimit(threads);
        QCOMPARE(harness.window().formulaSelectionCells(), expected);
    }
}

void TestMainWindowPluginWrites::formulaSelectionWithoutActiveTableIsEmpty()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    // A fresh window has an active table, so it is cleared first, and the check below makes sure
    // that the empty list really comes from having none.
    harness.window().clearActiveTable(harness.window().activePaneView());
    QVERIFY(!harness.window().activeTable());
    QCOMPARE(harness.window().formulaSelectionCells(), QStringList());
}

void TestMainWindowPluginWrites::valuesPayloadCounts_data()
{
    QTest::addColumn<qint64>("totalBefore");
    QTest::addColumn<QJsonObject>("payload");
    QTest::addColumn<bool>("large");
    QTest::addColumn<qint64>("totalAfter");

    // Two rows with a longest row of three count as 2 * 3 = 6 cells, although only five values are
    // given. The short row is counted at full width.
    QTest::newRow("rows times the longest row")
        << qint64(0) << objectOf(R"({"values": [[1, 2, 3], [4, 5]]})") << false << qint64(6);
    QTest::newRow("plain values one cell each")
        << qint64(0) << objectOf(R"({"values": [1, 2, 3]})") << false << qint64(3);
    QTest::newRow("empty values one cell")
        << qint64(0) << objectOf(R"({"values": []})") << false << qint64(1);
    QTest::newRow("no values one cell") << qint64(0) << objectOf("{}") << false << qint64(1);
    QTest::newRow("values not a list one cell")
        << qint64(0) << objectOf(R"({"values": "abc"})") << false << qint64(1);
    // An empty row still counts as one cell wide, so two of them give 2 * 1 = 2.
    QTest::newRow("empty rows one cell each")
        << qint64(0) << objectOf(R"({"values": [[], []]})") << false << qint64(2);
    // 995 + 5 reaches the threshold of 1000, so the answer is true and the caller's total is left
    // as it was. One less, 994 + 5 = 999, answers false and does store the new total.
    QTest::newRow("995 and five values stops at the first, total kept")
        << qint64(995) << objectOf(R"({"values": [1, 2, 3, 4, 5]})") << true << qint64(995);
    QTest::newRow("994 and five values stays below")
        << qint64(994) << objectOf(R"({"values": [1, 2, 3, 4, 5]})") << false << qint64(999);
    // The payload without values adds its one cell before the comparison, so here the total moves
    // to 1000 even though the answer is true. A list that reaches the threshold leaves the total
    // alone.
    QTest::newRow("999 and no values reaches the threshold")
        << qint64(999) << objectOf("{}") << true << qint64(1000);
    // Ten rows times the first row's width of 100 is already 1000, so the nine narrow rows after
    // it cannot change the answer. The total stays at 0 because the count ended early.
    const QByteArray wideFirst
        = "{\"values\": [[" + repeated("1", 100) + "], " + repeated("[1]", 9) + "]}";
    QTest::newRow("ten rows whose first has 100 values stop after it")
        << qint64(0) << QJsonDocument::fromJson(wideFirst).object() << true << qint64(0);
}

void TestMainWindowPluginWrites::valuesPayloadCounts()
{
    QFETCH(qint64, totalBefore);
    QFETCH(QJsonObject, payload);
    qint64 total = totalBefore;
    // The count is updated through the first argument, so the return value and the total
    // afterwards are separate results and both need checking.
    QTEST(countValuesPayloadCells(total, payload), "large");
    QTEST(total, "totalAfter");
}

void TestMainWindowPluginWrites::scriptEditsAreLargeFromThreshold_data()
{
    QTest::addColumn<QJsonArray>("operations");
    QTest::addColumn<bool>("large");

    const auto setCells = [](int count) -> QByteArray {
        return "{\"op\": \"set_cells\", \"cells\": [" + repeated("[0, 0, 1]", count) + "]}";
    };
    QTest::newRow("set_cells of 1000") << arrayOf("[" + setCells(1000) + "]") << true;
    QTest::newRow("set_cells of 999 alone") << arrayOf("[" + setCells(999) + "]") << false;
    // The count runs on from one operation to the next: 999 listed cells plus one value make 1000.
    // Either operation alone would stay below the threshold.
    QTest::newRow("999 cells then one value")
        << arrayOf("[" + setCells(999) + R"(, {"op": "set_values", "values": [7]}])") << true;
    const auto valuesOf = [](int rows, int width) -> QByteArray {
        return R"([{"op": "set_values", "values": [)"
            + repeated("[" + repeated("1", width) + "]", rows) + "]}]";
    };
    // 40 * 25 is exactly 1000 and large; the next row's 40 * 24 = 960 is not.
    QTest::newRow("set_values of 40 rows of 25") << arrayOf(valuesOf(40, 25)) << true;
    QTest::newRow("set_values of 40 rows of 24") << arrayOf(valuesOf(40, 24)) << false;
    // The first entry is one row of 500 values and the second is 500 plain values of one cell
    // each, so 500 + 500 reaches the threshold only when the entries are added up.
    QTest::newRow("entries counted together")
        << arrayOf(R"([{"op": "set_values", "entries": [{"values": [[)" + repeated("1", 500)
                   + R"(]]}, {"values": [)" + repeated("2", 500) + "]}]}]")
        << true;
    // An entries member that is not a list is passed over, and the operation's own 1000 values
    // decide the answer.
    QTest::newRow("entries that are no list count the operation") << arrayOf(
        R"([{"op": "set_values", "entries": 4, "values": [)" + repeated("1", 1000) + "]}]")
                                                                  << true;
    QTest::newRow("the operation name is trimmed")
        << arrayOf("[" + setCells(1000).replace("\"set_cells\"", "\" set_cells \"") + "]") << true;
    // Only the operation name changes here; the 1000 cells stay in the payload, so the false
    // answer shows that the name decides whether they count.
    QTest::newRow("other operations add nothing")
        << arrayOf("[" + setCells(1000).replace("set_cells", "insert_rows") + "]") << false;
    QTest::newRow("operations that are no objects add nothing")
        << arrayOf(R"([5, "set_cells", null])") << false;
}

void TestMainWindowPluginWrites::scriptEditsAreLargeFromThreshold()
{
    QFETCH(QJsonArray, operations);
    QTEST(scriptEditsAreLarge(operations), "large");
}

void TestMainWindowPluginWrites::captureReadsEachRequestKind_data()
{
    QTest::addColumn<Range>("request");
    QTest::addColumn<QStringList>("oldValues");

    QStringList rowSeven;
    for (int col = 2; col <= 5; ++col)
        rowSeven << cellText(7, col);
    QTest::newRow("row, left to right") << request(RangeType::Row, 7, 2, 7, 5) << rowSeven;
    QTest::newRow("column, top to bottom")
        << request(RangeType::Column, 0, 1, 9, 1) << columnTexts(1, 0, 9);
    QTest::newRow("block, one list per row")
        << request(RangeType::Block, 1, 0, 3, 1)
        << QStringList { "r1c0|r1c1", "r2c0|r2c1", "r3c0|r3c1" };
    QTest::newRow("cell") << request(RangeType::Cell, 4, 3, 4, 3) << QStringList { "r4c3" };
    // Row 55 does not exist in the file. The capture still succeeds and yields one empty text,
    // which is different from an empty list.
    QTest::newRow("cell beyond the last row reads empty")
        << request(RangeType::Cell, fixtureRows + 5, 0, fixtureRows + 5, 0) << QStringList { "" };
}

void TestMainWindowPluginWrites::captureReadsEachRequestKind()
{
    QFETCH(Range, request);
    QFETCH(QStringList, oldValues);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *view = openGrid(harness.window(), dir);
    QVERIFY(view);
    const TableModel *model = view->tableModel();
    RangeVector requests { request };
    // Answering true each time lets the capture run to its end. The requests are passed by
    // reference, and the old values are written into them beside the new ones.
    QVERIFY(captureOldCellValues(requests, 0.0f, 1, model, [](float) { return true; }));
    QCOMPARE(secondValueSet(requests.front()), oldValues);

    // The undo command's own capture reads the same cells.
    RangeVector own { request };
    // Starts again from the untouched request rather than the filled one, so values from the first
    // capture cannot hide a gap in this one.
    model->populateModelRanges(own, false, true);
    QCOMPARE(secondValueSet(own.front()), oldValues);
}

void TestMainWindowPluginWrites::captureStopsAtTheShownTable_data()
{
    QTest::addColumn<Range>("request");
    QTest::addColumn<QStringList>("firstValues");

    // Names rows 48 to 53, while the file ends at row 49. The first two texts are therefore known,
    // and whatever the model shows below them has to read empty.
    QTest::newRow("column past the last row")
        << request(RangeType::Column, fixtureRows - 2, 0, fixtureRows + 3, 0)
        << columnTexts(0, fixtureRows - 2, fixtureRows - 1);
    Range openRow = request(RangeType::Row, 0, fixtureCols - 2, 0, fixtureCols + 1);
    // The end is opened only after request() has sized its value list. Passing INT_MAX there would
    // ask for more than two billion values.
    openRow.endCol = INT_MAX;
    QTest::newRow("row with an open end")
        << openRow << QStringList { cellText(0, fixtureCols - 2), cellText(0, fixtureCols - 1) };
    Range openBlock = request(RangeType::Block, fixtureRows - 1, 0, fixtureRows + 1, 0);
    openBlock.endRow = INT_MAX;
    QTest::newRow("block with an open end")
        << openBlock << QStringList { cellText(fixtureRows - 1, 0) };
}

// Ends run no further than the rows and columns the model shows, whatever they name, so an open
// end never drives the loop; the cells shown past the data read empty.
void TestMainWindowPluginWrites::captureStopsAtTheShownTable()
{
    QFETCH(Range, request);
    QFETCH(QStringList, firstValues);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *view = openGrid(harness.window(), dir);
    QVERIFY(view);
    const TableModel *model = view->tableModel();
    RangeVector requests { request };
    QList<float> reported;
    QVERIFY(captureOldCellValues(requests, 0.0f, 1, model, [&](float fraction) {
        reported << fraction;
        return true;
    }));
    QStringList captured = secondValueSet(requests.front());
    if (request.type == RangeType::Block) {
        QCOMPARE(captured.size(), model->rowCount() - request.startRow);
    } else {
        // The expected length comes from the model's own counts, because a table may show more
        // rows and columns than the file holds. The column request ends at row 53, so this
        // comparison also relies on the model showing at most 54 rows.
        const int limit = request.type == RangeType::Row ? model->columnCount() : model->rowCount();
        const int start = request.type == RangeType::Row ? request.startCol : request.startRow;
        QCOMPARE(captured.size(), limit - start);
    }
    QCOMPARE(captured.mid(0, firstValues.size()), firstValues);
    for (const QString &text : captured.mid(firstValues.size()))
        QCOMPARE(text, QString());
    // The total passed in is 1 and some ends are INT_MAX, yet the fraction must neither pass 1 nor
    // start at 0.
    for (const float fraction : reported)
        QVERIFY(fraction > 0.0f && fraction <= 1.0f);

    RangeVector own { request };
    model->populateModelRanges(own, false, true);
    QCOMPARE(secondValueSet(own.front()), captured);
}

void TestMainWindowPluginWrites::captureReportsBeforeEvery256thCell_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QList<float>>("fractions");

    QTest::newRow("300 cells ask twice")
        << 0.0f << qint64(300) << 300 << QList<float> { 1.0f / 300, 257.0f / 300 };
    // A report comes before cells 1, 257, 513 and 769, and what is left after the start is shared
    // over the total: 0.4 + 0.6 * 257 / 1000 = 0.5542.
    QTest::newRow("from four tenths over 1000")
        << 0.4f << qint64(1000) << 1000 << QList<float> { 0.4006f, 0.5542f, 0.7078f, 0.8614f };
    QTest::newRow("a total below the cells requested is raised to them")
        << 0.0f << qint64(10) << 300 << QList<float> { 1.0f / 300, 257.0f / 300 };
    // A total of zero would mean dividing by zero. It is raised to the one requested cell, so the
    // only report is 0.5 + 0.5 * 1 / 1 = 1.
    QTest::newRow("a total of none") << 0.5f << qint64(0) << 1 << QList<float> { 1.0f };
}

void TestMainWindowPluginWrites::captureReportsBeforeEvery256thCell()
{
    QFETCH(float, start);
    QFETCH(qint64, total);
    QFETCH(int, cells);
    QFETCH(QList<float>, fractions);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *view = openGrid(harness.window(), dir);
    QVERIFY(view);
    RangeVector requests;
    // One request per cell, so the interval of 256 has to be counted across requests and not begun
    // again with each. Cell 299 lies at row 14, column 19.
    for (int cell = 0; cell < cells; ++cell)
        requests.push_back(request(RangeType::Cell, cell / fixtureCols, cell % fixtureCols, 0, 0));
    QList<float> reported;
    QVERIFY(captureOldCellValues(requests, start, total, view->tableModel(), [&](float fraction) {
        reported << fraction;
        return true;
    }));
    // The sizes are compared first because the loop indexes the expected list by the length of the
    // reported one. The tolerance below absorbs float rounding.
    QCOMPARE(reported.size(), fractions.size());
    for (qsizetype i = 0; i < reported.size(); ++i)
        QVERIFY2(qAbs(reported[i] - fractions[i]) < 1e-4f,
                 qPrintable(QString::number(reported[i])));
    // The final cell must have been read as well, which shows that the last stretch after the last
    // report is not skipped.
    QCOMPARE(requests.back().previousValue.toString(),
             cellText((cells - 1) / fixtureCols, (cells - 1) % fixtureCols));
}

void TestMainWindowPluginWrites::captureStopsAtTheFalseAnswer()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *view = openGrid(harness.window(), dir);
    QVERIFY(view);
    // Fifteen rows of twenty: 300 cells, the second question before the 257th.
    RangeVector requests { request(RangeType::Block, 0, 0, 14, fixtureCols - 1) };
    int asked = 0;
    // The callback agrees to the first question and refuses the second, so the capture has to
    // return false without asking a third time.
    QVERIFY(!captureOldCellValues(requests, 0.0f, 300, view->tableModel(),
                                  [&](float) { return ++asked < 2; }));
    QCOMPARE(asked, 2);
    // What was read before the stop stays in the request. 256 cells are twelve full rows of twenty
    // plus sixteen cells of row 12, so the last one read is column 15 and the last line is shorter
    // than the others.
    const auto &rows = requests.front().previousBlockValues;
    qint64 read = 0;
    for (const std::vector<QVariant> &line : rows)
        read += qint64(line.size());
    QCOMPARE(read, qint64(256));
    QCOMPARE(rows.back().back().toString(), cellText(12, 15));
}

void TestMainWindowPluginWrites::captureOfNoRequestsAsksNothing()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *view = openGrid(harness.window(), dir);
    QVERIFY(view);
    RangeVector requests;
    int asked = 0;
    // With nothing to read, the capture succeeds at once. The total of zero does no harm, as no
    // fraction is ever worked out.
    QVERIFY(captureOldCellValues(requests, 0.4f, 0, view->tableModel(), [&](float) {
        ++asked;
        return true;
    }));
    QCOMPARE(asked, 0);
}

void TestMainWindowPluginWrites::pushedWritesUndoToTheOldValues_data()
{
    QTest::addColumn<Range>("write");
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("progressLabel");

    // The spaces and the newline around the name are there to show that the undo text is trimmed.
    // A small write carries no progress label, hence the empty text.
    QTest::newRow("small write, the command reads the old values")
        << request(RangeType::Column, 3, 2, 7, 2) << false << "  Plug-in Fill \n"
        << "";
    QTest::newRow("large write, read on the worker first")
        << request(RangeType::Block, 0, 0, fixtureRows - 1, fixtureCols - 1) << true
        << "Plug-in Fill"
        << "Applying cell values...";
}

void TestMainWindowPluginWrites::pushedWritesUndoToTheOldValues()
{
    QFETCH(Range, write);
    QFETCH(bool, large);
    QFETCH(QString, undoText);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *view = openGrid(harness.window(), dir);
    QVERIFY(view);
    TableModel *model = view->tableModel();
    // The first factor is widened before the multiplication, so the product is computed in 64
    // bits. The two rows give 5 * 1 = 5 and 50 * 20 = 1000.
    const qint64 cells
        = qint64(write.endRow - write.startRow + 1) * (write.endCol - write.startCol + 1);
    // The large path runs inside a cell operation that its caller opens beforehand and closes
    // afterwards; here the test is that caller.
    if (large)
        model->initCellOperation(QStringLiteral("Applying cell values..."), { 35, 90, 95 }, false,
                                 true);
    const QString result = pushPluginCellWrites(view, { write }, undoText, cells, large, 0.4f);
    model->closeCellOperation();
    // An empty text means success; a cancelled write returns a message instead.
    QCOMPARE(result, QString());
    QCOMPARE(model->tableData.getCellData(write.startRow, write.startCol).toString(),
             QStringLiteral("new"));
    QCOMPARE(model->tableData.getCellData(write.endRow, write.endCol).toString(),
             QStringLiteral("new"));

    const QUndoStack *stack = view->undoHistory();
    QCOMPARE(stack->count(), 1);
    // The stack hands out the base class, and the progress label exists only on the concrete
    // command. Any other kind of command gives a null pointer and fails the check.
    const auto *command = dynamic_cast<const SetModelDataCommand *>(stack->command(0));
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("Plug-in Fill"));
    QTEST(command->progressLabel, "progressLabel");

    // One undo has to restore the complete range, whether the old values came from the command's
    // own capture or from the earlier read on the worker.
    view->undo();
    for (int row = write.startRow; row <= write.endRow; ++row) {
        for (int col = write.startCol; col <= write.endCol; ++col)
            QCOMPARE(model->tableData.getCellData(row, col).toString(), cellText(row, col));
    }
}

void TestMainWindowPluginWrites::cancelledLargeWriteChangesNothing()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    TableView *view = openGrid(harness.window(), dir);
    QVERIFY(view);
    TableModel *model = view->tableModel();
    // Set before the operation opens, so that its reports follow this clock from the start.
    model->setJobProgressClock(everyReportDue());
    model->initCellOperation(QStringLiteral("Applying cell values..."), { 35, 90, 95 }, false,
                             true);
    QVERIFY(model->progressDialog);
    const Range write = request(RangeType::Block, 0, 0, fixtureRows - 1, fixtureCols - 1);
    // Declared outside the block so that the answer outlives the canceller, which is gone again
    // before the operation is closed.
    QString result;
    {
        const CancelOnReport cancel(model);
        result = pushPluginCellWrites(view, { write }, QStringLiteral("Plug-in Fill"), 1000, true,
                                      0.4f);
        // Confirms that the cancel really happened, so the checks below describe a cancelled write
        // and not one that failed for another reason.
        QVERIFY(cancel.pressed());
    }
    model->closeCellOperation();
    QCOMPARE(result, QStringLiteral("Cell changes canceled."));
    // A cancelled write leaves no trace: no undo entry, no modified mark and, cell by cell over
    // the whole grid, the old texts. Checking only the corners could miss a partial write.
    QCOMPARE(view->undoHistory()->count(), 0);
    QVERIFY(!view->isWindowModified());
    for (int row = 0; row < fixtureRows; ++row) {
        for (int col = 0; col < fixtureCols; ++col)
            QCOMPARE(model->tableData.getCellData(row, col).toString(), cellText(row, col));
    }
}

// The test class is defined in this source file, so its meta-object code comes from the moc output
// included below. Without that include the program would not link.
QTEST_MAIN(TestMainWindowPluginWrites)
#include "tst_mainwindow_pluginwrites.moc"
