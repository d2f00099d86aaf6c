/*
 * Drives a MainWindow through searches over several open tables and checks the result list, the
 * find bar's message and the state of each table afterwards. A typical test writes small CSV files
 * under a temporary root, opens them, puts a query into the find bar and calls
 * findAllOpenFilesMatches(), which takes its query from that bar. The entries of the list are then
 * handed back to the window's slots, as a click on a result would do. The last tests leave
 * searching aside and check how filters are duplicated and shown in the status bar.
 */
#include "core/filterdata.h"
#include "find/filtermanagerwidget.h"
#include "find/findreplacewidget.h"
#include "find/findresultsmodel.h"
#include "find/findresultswidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLabel>
#include <QtTest>

#include <memory>
#include <optional>

// Finding in every open table, jumping to what was found, and the filter manager's requests.
class TestMainWindowFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void resultsInTabOrder();
    void listedRowsKeepTheTextsAsFound();
    void noMatchHidesTheList();
    void withoutATableNothingIsSearched();
    void regularExpressionCells_data();
    void regularExpressionCells();
    void wholeCellAlternationReplacesOnlyWholeCells();
    void jumpInTheActiveTable_data();
    void jumpInTheActiveTable();
    void jumpToAnotherTableAppliesTheQuery();
    void closedTableResultIsIgnored();
    void closingTheBarClearsTheHighlight();
    void openBarFollowsANewActiveTable();
    void noMatchReportShowsTheMessage();
    void duplicatedSqlFilterIsNumberedAboveTheHighest_data();
    void duplicatedSqlFilterIsNumberedAboveTheHighest();
    void filtersChangedRefreshesTheStatusBar();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Opens the files (name, content) in that order and waits for their loads.
    std::vector<TableView *> openTables(MainWindow &window,
                                        const QList<QPair<QString, QByteArray>> &files);
    static FindReplaceWidget *bar(const MainWindow &window)
    {
        return window.paneContainer->findReplaceWidget();
    }
    // The bar as typing and then a search leave it: the fields and the newest history entries.
    static void type(const MainWindow &window, const FindReplaceQuery &query)
    {
        bar(window)->setFieldQuery(query);
        bar(window)->recordHistoryQuery(query);
    }
    static FindResultsWidget *list(const MainWindow &window)
    {
        return window.paneContainer->findResultsWidget();
    }
    static QStringList matchedValues(const OpenFileFindResult &result);
    // Held in an optional so that init() can build a new root for each test and each data row, and
    // cleanup() can drop it at a known moment.
    std::optional<PreferenceRoot> root;
};

namespace {

// Starts from a default query in mode 0; tests that need case sensitivity, a replacement or a
// limit to the selection set those fields on the returned copy.
FindReplaceQuery findQuery(const QString &text, bool regex = false, bool wholeCell = false)
{
    FindReplaceQuery query;
    query.mode = 0;
    query.findText = text;
    query.regex = regex;
    query.wholeCell = wholeCell;
    return query;
}

// The number n is carried by the location: its startCol is -(n + 1), so filter 0 has -1 and filter
// 2 has -3.
FilterData sqlFilter(int n, bool enabled = true)
{
    FilterData filter;
    filter.kind = FilterData::ExplicitIndex;
    filter.location = FilterData::sqlFilterLocation(n);
    filter.enabled = enabled;
    return filter;
}

} // namespace

void TestMainWindowFind::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

// Qt Test calls this after the test function has returned, so the window, a local of the test, is
// already gone when its root is dropped.
void TestMainWindowFind::cleanup()
{
    root.reset();
}

std::unique_ptr<MainWindow> TestMainWindowFind::makeWindow()
{
    auto window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window. With delete-on-close left on, closing it would delete it a
    // second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

// Returns the views in the order of the files given, or an empty vector as soon as writing,
// opening or loading fails, so callers must check the result before indexing it. The views stay
// owned by the window.
std::vector<TableView *>
TestMainWindowFind::openTables(MainWindow &window, const QList<QPair<QString, QByteArray>> &files)
{
    QStringList paths;
    for (const auto &[name, text] : files) {
        const QString path = root->root() + QLatin1Char('/') + name;
        if (!writeFile(path, text))
            return {};
        paths.append(path);
    }
    if (!window.openFiles(paths))
        return {};
    std::vector<TableView *> views;
    for (const QString &path : paths) {
        TableView *view = nullptr;
        // Views are looked up by file path rather than by position, so a table the window already
        // had cannot shift the result.
        for (TableView *candidate : window.getAllTableViews()) {
            if (candidate->tableModel() && candidate->tableModel()->filePath() == path)
                view = candidate;
        }
        // Loading may still be going on when openFiles() returns. The wait ends with the first
        // data row, so a file without rows would run into the timeout and count as a failure.
        if (!view || !QTest::qWaitFor([view] { return view->tableModel()->getDataRowCount() > 0; }))
            return {};
        views.push_back(view);
    }
    return views;
}

QStringList TestMainWindowFind::matchedValues(const OpenFileFindResult &result)
{
    QStringList values;
    for (std::size_t i = 0; i < result.matches.size(); ++i)
        values.append(result.matches.text(i));
    // Sorting frees the comparisons from the order in which matches were found. Duplicates stay,
    // and upper case sorts before lower case, hence "ABC" ahead of "abc" in the expected lists.
    values.sort();
    return values;
}

// second.csv holds no x and gets no entry, so results[1] belongs to views[2]. The summary counts
// x1, x2 and x3 as 3 matches but names only the 2 files that have some.
void TestMainWindowFind::resultsInTabOrder()
{
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "first.csv", "x1,b\nc,x2\n" },
                                             { "second.csv", "a,b\nc,d\n" },
                                             { "third.csv", "p,q\nx3,r\n" } });
    QCOMPARE(views.size(), std::size_t(3));
    type(*window, findQuery(QStringLiteral("x")));
    QVERIFY(window->findAllOpenFilesMatches());
    const OpenFileFindResults &results = list(*window)->allOpenFilesResults();
    QCOMPARE(results.size(), std::size_t(2));
    QCOMPARE(results[0].table.data(), views[0]);
    QCOMPARE(results[0].fileName, QStringLiteral("first.csv"));
    QCOMPARE(results[0].filePath, views[0]->tableModel()->filePath());
    QCOMPARE(matchedValues(results[0]), QStringList({ "x1", "x2" }));
    QCOMPARE(results[1].table.data(), views[2]);
    QCOMPARE(matchedValues(results[1]), QStringList({ "x3" }));
    QCOMPARE(list(*window)->summaryText(), QStringLiteral("3 matches found in 2 files:"));
    QVERIFY(list(*window)->isInitialized());
    QVERIFY(!list(*window)->isHidden());
    QVERIFY(bar(*window)->message().isEmpty());
}

// The list is a record of the search: an edit of a matched cell afterwards leaves its row as
// it was, as the other rows are.
void TestMainWindowFind::listedRowsKeepTheTextsAsFound()
{
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "one.csv", "x1,b\nc,x2\n" } });
    QCOMPARE(views.size(), std::size_t(1));
    type(*window, findQuery(QStringLiteral("x")));
    QVERIFY(window->findAllOpenFilesMatches());
    const QAbstractItemModel *rows = list(*window)->resultsModel();
    // In column 1 of the list, rows 2 and 3 hold the two matches of the single file.
    QCOMPARE(rows->index(2, 1).data().toString(), QStringLiteral("x1"));
    TableModel *model = views[0]->tableModel();
    QVERIFY(model->setData(model->index(0, 0), QStringLiteral("edited")));
    // Proves that the edit reached the table; otherwise an unchanged list row would say nothing.
    QCOMPARE(model->getDisplayedCellData(0, 0).toString(), QStringLiteral("edited"));
    QCOMPARE(rows->index(2, 1).data().toString(), QStringLiteral("x1"));
    QCOMPARE(rows->index(3, 1).data().toString(), QStringLiteral("x2"));
}

// The first search has to show the list so that the second can be seen to hide it. A search
// without matches still returns true, since it did run; compare withoutATableNothingIsSearched(),
// where the result is false.
void TestMainWindowFind::noMatchHidesTheList()
{
    const auto window = makeWindow();
    QVERIFY(!openTables(*window, { { "one.csv", "a,b\n" } }).empty());
    type(*window, findQuery(QStringLiteral("a")));
    QVERIFY(window->findAllOpenFilesMatches());
    QVERIFY(!list(*window)->isHidden());
    type(*window, findQuery(QStringLiteral("x")));
    QVERIFY(window->findAllOpenFilesMatches());
    QVERIFY(list(*window)->isHidden());
    QCOMPARE(bar(*window)->message(), QStringLiteral("No matches found for \"x\"."));
}

void TestMainWindowFind::withoutATableNothingIsSearched()
{
    const auto window = makeWindow();
    PaneView *pane = window->activePaneView();
    QVERIFY(pane);
    // Takes over the view that is removed from its pane below. Declared after the window, it is
    // destroyed before it.
    std::unique_ptr<TableView> table(window->activeTable());
    QVERIFY(pane->removeTableView(table.get()));
    // Removing the view from the pane is followed by telling the window, so that neither still
    // refers to it when the search starts.
    window->clearActiveTable(pane);
    QVERIFY(!pane->currentTableView());
    type(*window, findQuery(QStringLiteral("a")));
    QVERIFY(!window->findAllOpenFilesMatches());
    QVERIFY(bar(*window)->message().isEmpty());
}

// The pattern must cover the whole cell, so a.c takes abc but not abcd. An alternation has to be
// grouped before it is anchored: ^a|b$ would also accept ab, cab and abc, where only the cells a
// and b are wanted.
void TestMainWindowFind::regularExpressionCells_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QStringList>("expected");
    // The table holds: abc, ABC, abcd, a, b, ab, cab.
    QTest::newRow("dot, any case") << "a.c" << false << QStringList({ "ABC", "abc" });
    QTest::newRow("dot, case sensitive") << "a.c" << true << QStringList({ "abc" });
    QTest::newRow("alternation stays inside the anchors")
        << "a|b" << true << QStringList({ "a", "b" });
}

void TestMainWindowFind::regularExpressionCells()
{
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(QStringList, expected);
    const auto window = makeWindow();
    // The two trailing commas fill the last row with empty cells, which must not turn up among the
    // matches.
    QVERIFY(!openTables(*window, { { "cells.csv", "abc,ABC,abcd\na,b,ab\ncab,,\n" } }).empty());
    FindReplaceQuery query = findQuery(pattern, true, true);
    query.caseSensitive = caseSensitive;
    type(*window, query);
    QVERIFY(window->findAllOpenFilesMatches());
    const OpenFileFindResults &results = list(*window)->allOpenFilesResults();
    QCOMPARE(results.size(), std::size_t(1));
    QCOMPARE(matchedValues(results[0]), expected);
}

// Checks that searching and replacing agree on what a whole cell is. In left.csv the cells a, b
// and a become Z while ab and bab, which merely contain those letters, stay; in right.csv abc
// stays and b and a change.
void TestMainWindowFind::wholeCellAlternationReplacesOnlyWholeCells()
{
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "left.csv", "a,ab,b\nbab,a,c\n" },
                                             { "right.csv", "abc,b\nx,a\n" } });
    QCOMPARE(views.size(), std::size_t(2));
    FindReplaceQuery query = findQuery(QStringLiteral("a|b"), true, true);
    query.mode = 1;
    query.replaceText = QStringLiteral("Z");
    query.caseSensitive = true;
    type(*window, query);
    QVERIFY(window->findAllOpenFilesMatches());
    // A copy, unlike the reference other tests take, so the loop below keeps the results as found
    // whatever replacing does to the list.
    const OpenFileFindResults results = list(*window)->allOpenFilesResults();
    QCOMPARE(results.size(), std::size_t(2));
    QCOMPARE(matchedValues(results[0]), QStringList({ "a", "a", "b" }));
    QCOMPARE(matchedValues(results[1]), QStringList({ "a", "b" }));
    for (const OpenFileFindResult &result : results)
        result.table->replaceAllMatches(query);
    // Reads the stored cell data row by row, so the expected lists follow the order of the CSV
    // text.
    const auto cells = [](TableView *view) {
        QStringList texts;
        const TableModel *model = view->tableModel();
        for (int row = 0; row < model->getDataRowCount(); ++row)
            for (int col = 0; col < model->getDataColCount(); ++col)
                texts.append(model->tableData.getCellData(row, col).toString());
        return texts;
    };
    // QTRY_COMPARE goes on processing events until the values agree or time runs out, so a
    // replacement that finishes after replaceAllMatches() has returned is still accepted.
    QTRY_COMPARE(cells(views[0]), QStringList({ "Z", "ab", "Z", "bab", "Z", "c" }));
    QTRY_COMPARE(cells(views[1]), QStringList({ "abc", "Z", "x", "Z" }));
}

void TestMainWindowFind::jumpInTheActiveTable_data()
{
    QTest::addColumn<bool>("inSelectedCells");
    QTest::newRow("selection becomes the cell") << false;
    QTest::newRow("selection stays") << true;
}

// The only x sits in the middle of a 3 by 3 grid that is selected in full, so both rows find it
// and both move the main cell to row 1, column 1. They differ in the selection: a query limited to
// selected cells must keep the block, or the next search would cover just one cell.
void TestMainWindowFind::jumpInTheActiveTable()
{
    QFETCH(bool, inSelectedCells);
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "grid.csv", "a,b,c\nd,x,f\ng,h,i\n" } });
    QVERIFY(!views.empty());
    TableModel *model = views[0]->tableModel();
    // Must come before the search, which needs the selection when inSelectedCells is set.
    model->setMainRangeAndSelection(Range(0, 0, 1), { Range(0, 0, 2, 2, 1) }, false);
    FindReplaceQuery query = findQuery(QStringLiteral("x"));
    query.inSelectedCells = inSelectedCells;
    type(*window, query);
    QVERIFY(window->findAllOpenFilesMatches());
    const OpenFileFindResults &results = list(*window)->allOpenFilesResults();
    QCOMPARE(results.size(), std::size_t(1));
    QCOMPARE(results[0].matches.size(), std::size_t(1));
    window->onFindAllResultSelected(results[0].matches.range(0));
    QCOMPARE(model->mainCell.startRow, 1);
    QCOMPARE(model->mainCell.startCol, 1);
    // The kept block reads as { 0, 0, 0, 3, 3 }, the single cell as { 1, 0, 0, 0, 0 }.
    QCOMPARE(model->getSelectionSize(),
             inSelectedCells ? (RangeSize{ 0, 0, 0, 3, 3 }) : (RangeSize{ 1, 0, 0, 0, 0 }));
}

void TestMainWindowFind::jumpToAnotherTableAppliesTheQuery()
{
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "one.csv", "q,x\n" }, { "two.csv", "a,b\n" } });
    QCOMPARE(views.size(), std::size_t(2));
    // The match is in the first table, so the second is made active to force the jump to switch
    // tables.
    window->setActiveTable(views[1], false);
    type(*window, findQuery(QStringLiteral("x")));
    QVERIFY(window->findAllOpenFilesMatches());
    const OpenFileFindResults &results = list(*window)->allOpenFilesResults();
    QCOMPARE(results.size(), std::size_t(1));
    window->onFindAllFileResultSelected(results[0].table, results[0].matches.range(0));
    QCOMPARE(window->activeTable(), views[0]);
    // The query must travel with the jump, so that the table just activated works with the text
    // that led to it.
    QCOMPARE(views[0]->findReplaceQuery.findText, QStringLiteral("x"));
    QCOMPARE(views[0]->tableModel()->mainCell.startCol, 1);
}

// Covers two kinds of stale result: a table that was deleted, whose guarded pointer is null, and
// one that is alive but in no pane. In both cases the active table must stay as it is.
void TestMainWindowFind::closedTableResultIsIgnored()
{
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "one.csv", "x\n" }, { "two.csv", "x,y\n" } });
    QCOMPARE(views.size(), std::size_t(2));
    type(*window, findQuery(QStringLiteral("x")));
    QVERIFY(window->findAllOpenFilesMatches());
    OpenFileFindResults results = list(*window)->allOpenFilesResults();
    QCOMPARE(results.size(), std::size_t(2));
    // The table about to be deleted must not be the active one, or the later checks could not tell
    // an ignored jump from a change caused by the deletion.
    window->setActiveTable(views[1], false);
    const Range cell = results[0].matches.range(0);
    delete views[0];
    QVERIFY(results[0].table.isNull());
    window->onFindAllFileResultSelected(results[0].table, cell);
    QCOMPARE(window->activeTable(), views[1]);
    // A table that has left the window is not made active either.
    TableView *stray = window->createTableView(Settings());
    window->onFindAllFileResultSelected(stray, cell);
    QCOMPARE(window->activeTable(), views[1]);
    delete stray;
}

void TestMainWindowFind::closingTheBarClearsTheHighlight()
{
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "one.csv", "x\n" } });
    QVERIFY(!views.empty());
    bar(*window)->show();
    FindReplaceQuery query = findQuery(QStringLiteral("x"));
    query.highlightMatches = true;
    // Put straight into the model, so the highlight exists without a search and only closing the
    // bar can reset it to a default query.
    views[0]->tableModel()->findReplaceQuery = query;
    window->onFindReplaceClosed();
    // isHidden() tells the widget's own state, whereas isVisible() would also depend on the window
    // being shown, which makeWindow() does not do.
    QVERIFY(bar(*window)->isHidden());
    QCOMPARE(views[0]->tableModel()->findReplaceQuery, FindReplaceQuery());
}

// The context decides whether the bar counts as open. While it is set, activating a table hands it
// the bar's query, here y; once it is removed, a later activation must not pass on z.
void TestMainWindowFind::openBarFollowsANewActiveTable()
{
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "one.csv", "x\n" }, { "two.csv", "y\n" } });
    QCOMPARE(views.size(), std::size_t(2));
    window->setActiveTable(views[0], false);
    // Typed after the first table became active and before the context is added, so the y found in
    // the second table can only come from its activation.
    type(*window, findQuery(QStringLiteral("y")));
    window->addContext(FIND_BAR_CONTEXT);
    window->setActiveTable(views[1], false);
    QCOMPARE(views[1]->findReplaceQuery.findText, QStringLiteral("y"));
    window->removeContext(FIND_BAR_CONTEXT);
    type(*window, findQuery(QStringLiteral("z")));
    window->setActiveTable(views[0], false);
    QVERIFY(views[0]->findReplaceQuery.findText != QStringLiteral("z"));
}

// Emits the signal on the table a new window already has, without a file. The wording matches the
// message of a search over all open tables.
void TestMainWindowFind::noMatchReportShowsTheMessage()
{
    const auto window = makeWindow();
    Q_EMIT window->activeTable()->noMatchSignal(QStringLiteral("needle"));
    QCOMPARE(bar(*window)->message(), QStringLiteral("No matches found for \"needle\"."));
}

// The new number is the highest existing one plus one, and gaps are not filled: with 0 and 5
// present, duplicating 0 gives 6, not 1.
void TestMainWindowFind::duplicatedSqlFilterIsNumberedAboveTheHighest_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("duplicated");
    QTest::addColumn<int>("expected");
    QTest::newRow("0 and 1") << QList<int>{ 0, 1 } << 0 << 2;
    QTest::newRow("gap below the highest") << QList<int>{ 0, 5 } << 0 << 6;
    QTest::newRow("only the duplicated one") << QList<int>{ 3 } << 3 << 4;
}

void TestMainWindowFind::duplicatedSqlFilterIsNumberedAboveTheHighest()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, duplicated);
    QFETCH(int, expected);
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "f.csv", "a,b\n1,2\n" } });
    QVERIFY(!views.empty());
    TableModel *model = views[0]->tableModel();
    std::vector<FilterData> filters;
    for (int n : existing)
        filters.push_back(sqlFilter(n, false));
    model->setFilters(filters, false, false);
    // The original and the existing filters are all disabled, so the final check shows that the
    // copy is switched on rather than inheriting that state.
    window->duplicateFilter(sqlFilter(duplicated, false));
    const std::vector<FilterData> after = model->getFilters();
    QCOMPARE(after.size(), filters.size() + 1);
    const auto copy = std::find_if(after.begin(), after.end(), [expected](const FilterData &f) {
        // For an expected number 6 this looks for startCol -7.
        return f.isSqlFilter() && f.location.startCol == -(expected + 1);
    });
    QVERIFY(copy != after.end());
    QVERIFY(copy->enabled);
}

void TestMainWindowFind::filtersChangedRefreshesTheStatusBar()
{
    const auto window = makeWindow();
    const auto views = openTables(*window, { { "f.csv", "a,b\n1,2\n" } });
    QVERIFY(!views.empty());
    views[0]->tableModel()->setFilters({ sqlFilter(0) }, false, false);
    // Cleared after the filter is set, so the text checked below must have been written by
    // onFiltersChanged() and not by an earlier update.
    window->filtersLabel->clear();
    window->onFiltersChanged();
    QCOMPARE(window->filtersLabel->text(), QStringLiteral("Filters: SQL"));
}

QTEST_MAIN(TestMainWindowFind)
#include "tst_mainwindow_find.moc"
