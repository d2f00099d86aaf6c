/*
 * Sends filter payloads as JSON text through MainWindow::pluginApplyFilters() and checks the
 * reply, the model's filter list and what undo restores. An empty reply means success; a refused
 * payload must leave both the filters and the undo history as they were. Each test starts from a
 * new window whose table already carries two filters, so replacing and merging give different
 * results. filterTexts() turns filters into short strings, which the tests compare in place of the
 * filter objects. The last test covers a run that is cancelled halfway through its work.
 */
#include "core/worker.h"
#include "mainwindow/mainwindow.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QUndoStack>
#include <QtTest>

#include <atomic>
#include <memory>
#include <optional>

// Lets the optional list serve as a test data column. It has to stand at global scope, ahead of
// the addColumn() and QFETCH that use the type.
Q_DECLARE_METATYPE(std::optional<QStringList>)

namespace {

// Row numbers wrap at ten, so row 11 reads "r1c0" like row 1. In the table of 20,000 rows, 2,000
// cells of column 1 therefore hold "r1"; the table of eight rows is not affected.
QByteArray grid(int rows, int cols)
{
    QByteArray csv;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            csv += (col ? "," : "") + QByteArray("r") + QByteArray::number(row % 10) + "c"
                + QByteArray::number(col);
        csv += '\n';
    }
    return csv;
}

// The pattern is set before compile(), which takes no arguments and has just the fields to work
// from.
FilterData columnFilter(int col, const QString &pattern)
{
    FilterData filter;
    filter.location = Range(col, RangeType::Column, 0);
    filter.pattern = pattern;
    filter.compile();
    return filter;
}

// Each filter as "row|col index pattern", in list order.
QStringList filterTexts(const TableModel *model)
{
    QStringList texts;
    for (const FilterData &filter : model->getFilters()) {
        // The location type picks which index is meaningful: startRow for a row filter, startCol
        // for the rest. An empty pattern leaves a trailing space, as in "col 0 ".
        const bool row = filter.location.type == RangeType::Row;
        texts << QStringLiteral("%1 %2 %3")
                     .arg(row ? QStringLiteral("row") : QStringLiteral("col"))
                     .arg(row ? filter.location.startRow : filter.location.startCol)
                     .arg(filter.pattern);
    }
    return texts;
}

// The text form of the filters that init() sets; the two must be changed together, and init()
// verifies that they agree.
const QStringList initialFilters { "col 3 c3", "col 5 c5" };

} // namespace

// A plug-in's filter operations on a table of eight rows and six columns with filters on
// columns 3 and 5.
class TestMainWindowScriptFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void apply_data();
    void apply();
    void filtersLocatedInDataColumns();
    void selectionKeptWithoutChangeSelection();
    void noActiveTable();
    void cancelledRunIsReported();

private:
    MainWindow &window() { return harness->window(); }
    std::optional<WindowHarnessOf<MainWindow>> harness;
    std::unique_ptr<QTemporaryDir> dir;
    TableView *view = nullptr;
};

void TestMainWindowScriptFilters::init()
{
    harness.emplace();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(harness->ready());
    view = openTableBytes(window(), *dir, QStringLiteral("table.csv"), grid(8, 6));
    QVERIFY(view);
    window().setActiveTable(view);
    // Set directly on the model, which leaves no undo step behind. The refused rows of apply()
    // depend on the history starting at zero.
    view->tableModel()->setFilters(
        { columnFilter(3, QStringLiteral("c3")), columnFilter(5, QStringLiteral("c5")) }, false,
        false);
    QCOMPARE(filterTexts(view->tableModel()), initialFilters);
}

void TestMainWindowScriptFilters::cleanup()
{
    // noActiveTable() closes its table and leaves the pointer null, so there may be nothing to
    // mark here.
    if (view)
        view->setSynced();
    harness.reset();
    dir.reset();
    view = nullptr;
}

void TestMainWindowScriptFilters::apply_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("after");
    // What undo of the one step brings back; unset when no step is expected.
    QTest::addColumn<std::optional<QStringList>>("afterUndo");
    // Unset differs from an empty list: unset means no undo step at all, an empty list means a
    // step whose undo leaves no filters.
    const std::optional<QStringList> noStep;
    const std::optional<QStringList> initial = initialFilters;

    QTest::newRow("no filters removes them all") << "{}"
                                                 << "" << QStringList() << initial;
    // The filter list stays the same, yet one undo step is still expected.
    QTest::newRow("no filters merged changes nothing") << R"({"merge_with_existing": true})"
                                                       << "" << initialFilters << initial;
    // The type is matched without regard to case or surrounding spaces, and a single filter object
    // is accepted in place of an array.
    QTest::newRow("replace")
        << R"({"filters": {"type": " Phrase ", "range": {"type": "column", "col": 1}, "filter_str": "r1"}})"
        << "" << QStringList { "col 1 r1" } << initial;
    // A merged filter takes the place of the one on the same column, so "new" stands first, where
    // "c3" was.
    QTest::newRow("merge over column 3 keeps column 5")
        << R"({"merge_with_existing": true, "filters": [{"range": {"type": "column", "col": 3}, "filter_str": "new"}]})"
        << "" << QStringList { "col 3 new", "col 5 c5" } << initial;
    // Row 3 and column 3 share a number but not a location, so nothing is replaced.
    QTest::newRow("merged Row filter on row 3 is appended")
        << R"({"merge_with_existing": true, "filters": [{"range": {"type": "row", "row": 3}, "filter_str": "r3"}]})"
        << "" << QStringList { "col 3 c3", "col 5 c5", "row 3 r3" } << initial;
    // Filters of the same payload also replace each other: "a" gives way to "b" on column 4.
    QTest::newRow("two merged filters for one column leave the second")
        << R"({"merge_with_existing": true, "filters": [{"range": {"type": "column", "col": 4}, "filter_str": "a"}, {"range": {"type": "column", "col": 4}, "filter_str": "b"}]})"
        << "" << QStringList { "col 3 c3", "col 5 c5", "col 4 b" } << initial;
    // Null leaves undo with the filters that were on the table. A missing "filter_str" gives an
    // empty pattern and is no error.
    QTest::newRow("old_filters null counts as absent")
        << R"({"old_filters": null, "filters": {"range": {"type": "column", "col": 0}}})"
        << "" << QStringList { "col 0 " } << initial;
    // An empty list, unlike null, is taken at its word: merging starts from no filters, so columns
    // 3 and 5 drop out, and undo returns to none.
    QTest::newRow("empty old_filters with merging leaves no filters after undo")
        << R"({"old_filters": [], "merge_with_existing": true, "filters": {"range": {"type": "column", "col": 0}, "filter_str": "x"}})"
        << "" << QStringList { "col 0 x" } << std::optional<QStringList>(QStringList());
    // Undo restores the filters the payload named as old, even though the table held others before
    // the call.
    QTest::newRow("explicit old_filters restored on undo")
        << R"({"old_filters": {"range": {"type": "column", "col": 2}, "filter_str": "old"}, "filters": []})"
        << "" << QStringList() << std::optional<QStringList>(QStringList { "col 2 old" });
    // The number 7 is passed over without an error, and "col" is accepted as a range type as well
    // as "column".
    QTest::newRow("non-objects of filters and ranges skipped, ranges as an object")
        << R"({"ranges": {"type": "cell"}, "filters": [7, {"range": {"type": "col", "col": 2}, "filter_str": "c2"}]})"
        << "" << QStringList { "col 2 c2" } << initial;
    QTest::newRow("non-object range elements skipped")
        << R"({"ranges": [1, {"type": "cell", "row": 1, "col": 1}], "filters": []})"
        << "" << QStringList() << initial;
    QTest::newRow("sql refused")
        << R"({"filters": {"type": "sql", "range": {"type": "column", "col": 1}}})"
        << "Invalid script filter type." << initialFilters << noStep;
    QTest::newRow("Cell range refused")
        << R"({"filters": {"range": {"type": "cell", "row": 1, "col": 1}}})"
        << "Script filters require row or column ranges." << initialFilters << noStep;
    QTest::newRow("filter without range") << R"({"filters": {"filter_str": "x"}})"
                                          << "Missing range object." << initialFilters << noStep;
    QTest::newRow("bad target range") << R"({"ranges": [{"type": "row", "row": -2}]})"
                                      << "Invalid script range." << initialFilters << noStep;
    // This filter lacks a range too, but the reply is about its type, so the type is checked
    // first. Old filters are validated even when no new ones are given.
    QTest::newRow("bad old filter") << R"({"old_filters": [{"type": "nope"}]})"
                                    << "Invalid script filter type." << initialFilters << noStep;
    // The text is valid JSON, so the parser's own message, appended to the reply, says that no
    // error occurred.
    QTest::newRow("array payload")
        << "[]"
        << "Invalid script filter operation payload: no error occurred" << initialFilters << noStep;
    QTest::newRow("broken payload")
        << "{\"filters\":"
        << "Invalid script filter operation payload: unterminated object" << initialFilters
        << noStep;
}

void TestMainWindowScriptFilters::apply()
{
    QFETCH(QString, payload);
    QFETCH(QString, reply);
    QFETCH(QStringList, after);
    QFETCH(std::optional<QStringList>, afterUndo);
    TableModel *model = view->tableModel();
    QCOMPARE(window().pluginApplyFilters(payload), reply);
    QCOMPARE(filterTexts(model), after);
    // The optional converts to true when a step is expected, even if the list inside it is empty.
    QCOMPARE(view->undoHistory()->count(), afterUndo ? 1 : 0);
    if (afterUndo) {
        view->undo();
        QCOMPARE(filterTexts(model), *afterUndo);
    }
}

void TestMainWindowScriptFilters::filtersLocatedInDataColumns()
{
    TableModel *model = view->tableModel();
    // Clears the filters from init(), so that the one found at the end can only come from the
    // payload.
    model->setFilters({}, true, false);
    model->setHiddenCols({ 1 }, true);
    QCOMPARE(window().pluginApplyFilters(QStringLiteral(
                 R"({"filters": {"range": {"type": "column", "col": 2}, "filter_str": "c3"}})")),
             QString());
    // Visible column 2 is data column 3 with column 1 hidden.
    QCOMPARE(filterTexts(model), QStringList { "col 3 c3" });
}

void TestMainWindowScriptFilters::selectionKeptWithoutChangeSelection()
{
    TableModel *model = view->tableModel();
    view->applyScriptSelection({ Range(1, 1, 1) }, false);
    // A copy taken before the call, to compare with the live selection afterwards. The payload's
    // range on column 4 would replace it if change_selection were not false.
    const RangeVector before = model->selection;
    QCOMPARE(window().pluginApplyFilters(QStringLiteral(
                 R"({"change_selection": false, "ranges": [{"type": "column", "col": 4}],
                     "filters": {"range": {"type": "column", "col": 4}}})")),
             QString());
    QCOMPARE(filterTexts(model), QStringList { "col 4 " });
    QCOMPARE(model->selection.size(), before.size());
    QCOMPARE(model->selection.front(), before.front());
}

void TestMainWindowScriptFilters::noActiveTable()
{
    view->setSynced();
    window().closeFile(view, false);
    // Cleared so that cleanup() does not use the closed view.
    view = nullptr;
    // Keeps processing events until the window has no active table, since the close need not be
    // complete when closeFile() returns.
    QTRY_VERIFY(!window().activeTable());
    QCOMPARE(window().pluginApplyFilters(QStringLiteral("{}")), QStringLiteral("No active table."));
}

void TestMainWindowScriptFilters::cancelledRunIsReported()
{
    // The first table is marked now because view is about to point to the second one, and
    // cleanup() handles just that one.
    view->setSynced();
    view = openTableBytes(window(), *dir, QStringLiteral("large.csv"), grid(20000, 6));
    QVERIFY(view);
    window().setActiveTable(view);
    TableModel *model = view->tableModel();
    const QStringList before = filterTexts(model);
    const int visibleRows = model->getVisibleRowCount();
    // Every report is due, and each presses Cancel until the run stops.
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    // Each reading is one second later than the last: 1 ns, then 1,000,000,001 ns, and so on,
    // whatever the real speed of the machine. The counter is shared so that it lives as long as
    // the stored clock, and atomic so that it may be read from another thread.
    model->setJobProgressClock(
        [ticks] { return std::chrono::nanoseconds(ticks->fetch_add(1000000000) + 1); });
    bool pressed = false;
    connect(model, &TableModel::updateProgressSignal, this, [&pressed, model] {
        pressed = true;
        model->requestCellOperationCancel(true, true);
    });
    QCOMPARE(window().pluginApplyFilters(QStringLiteral(
                 R"({"filters": {"range": {"type": "column", "col": 1}, "filter_str": "r1"}})")),
             QStringLiteral("The script edit was cancelled."));
    // Proves that a progress report did arrive and that the cancel request came from it.
    QVERIFY(pressed);
    QCOMPARE(filterTexts(model), before);
    // A cancelled run must leave no partial result: the same filters and the same number of
    // visible rows as before.
    QCOMPARE(model->getVisibleRowCount(), visibleRows);
    // The dialog may go away a little after the call returns, so this waits for it before checking
    // that the window takes input again.
    QTRY_VERIFY(!model->progressDialog);
    QVERIFY(window().isEnabled());
}

QTEST_MAIN(TestMainWindowScriptFilters)
#include "tst_mainwindow_scriptfilters.moc"
