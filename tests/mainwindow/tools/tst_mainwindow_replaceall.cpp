/*
 * Drives the replace-all command over several open CSV tables in a real window and answers its
 * confirmation box by script. A test writes its files below the preference root, opens them, puts
 * a query into the find bar and queues the answer before it calls replaceAllOpenFilesMatches(),
 * because the box is asked during that call. Afterwards it takes the recorded boxes and compares
 * their number and text, then the cells and undo histories of the tables. The refusal cases check
 * the opposite, that no box was recorded at all.
 */
#include "find/findreplacewidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <optional>

// Replacing the find bar's query in every open table after one confirmation.
class TestMainWindowReplaceAll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void confirmedReplacementCountsAndEditsEachTable_data();
    void confirmedReplacementCountsAndEditsEachTable();
    void declinedReplacementChangesNothing();
    void refusedWithoutABox_data();
    void refusedWithoutABox();
    void validQueryWithoutMatchesStillAsks();

private:
    std::unique_ptr<MainWindow> makeWindow();
    TableView *open(MainWindow &window, const QString &name, const QByteArray &bytes);
    static void setQuery(MainWindow &window, const QString &find, const QString &replace,
                         bool regex);
    static QString cell(TableView *view, int row, int col);
    // Set from init() to cleanup(); open() dereferences it to build its paths, so it can't be
    // called outside a test.
    std::optional<PreferenceRoot> root;
};

void TestMainWindowReplaceAll::init()
{
    // Qt Test calls init() before each data row too, so no row sees files that an earlier one
    // wrote.
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowReplaceAll::cleanup()
{
    // Each window is local to its test function and already destroyed here, so the root is not
    // removed from under it.
    MsgBox::disableTestSeam();
    root.reset();
}

std::unique_ptr<MainWindow> TestMainWindowReplaceAll::makeWindow()
{
    auto window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window. With the attribute set, closing it would have Qt delete it
    // as well.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1000, 700);
    return window;
}

TableView *TestMainWindowReplaceAll::open(MainWindow &window, const QString &name,
                                          const QByteArray &bytes)
{
    // A failed write or open is passed on as null, since QVERIFY returns without a value and can't
    // be used in a function that returns a pointer. Callers verify the result before they use it.
    const QString path = root->root() + QLatin1Char('/') + name;
    if (!writeFile(path, bytes) || !window.openFiles({ path }))
        return nullptr;
    // Relies on openFiles() leaving the new file active. A test that needs another table active
    // has to select it after its last open().
    return window.activeTable();
}

void TestMainWindowReplaceAll::setQuery(MainWindow &window, const QString &find,
                                        const QString &replace, bool regex)
{
    FindReplaceQuery query;
    query.mode = 1;
    query.findText = find;
    query.replaceText = replace;
    query.regex = regex;
    window.paneGrid()->findReplaceWidget()->setFieldQuery(query);
}

QString TestMainWindowReplaceAll::cell(TableView *view, int row, int col)
{
    // Rows count from the header line: for "h\nax1\nbx\n", row 0 is "h" and row 1 is "ax1".
    return TableModel::toDisplayText(view->tableModel()->getDisplayedCellData(row, col));
}

void TestMainWindowReplaceAll::confirmedReplacementCountsAndEditsEachTable_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("firstAfter");
    QTest::addColumn<QString>("secondAfter");
    // "x" is found in "ax1" and "bx" of the first table and in "x" of the second, 2 + 1 = 3. The
    // other row gets 1 + 2 = 3, so both expect the same box text.
    QTest::newRow("plain text") << "x" << false << "a-1" << "q12";
    // "q12" matches twice and counts 2; "ax1" once.
    QTest::newRow("a cell matching twice counts twice") << "[0-9]" << true << "ax-" << "q--";
}

void TestMainWindowReplaceAll::confirmedReplacementCountsAndEditsEachTable()
{
    QFETCH(QString, find);
    QFETCH(bool, regex);
    QFETCH(QString, firstAfter);
    QFETCH(QString, secondAfter);
    const auto window = makeWindow();
    TableView *first = open(*window, QStringLiteral("one.csv"), "h\nax1\nbx\n");
    TableView *second = open(*window, QStringLiteral("two.csv"), "h\nx\nq12\n");
    TableView *third = open(*window, QStringLiteral("three.csv"), "h\nnone\n");
    TableView *locked = open(*window, QStringLiteral("locked.csv"), "h\nx9\n");
    QVERIFY(first && second && third && locked);
    // Its "x9" matches either query, so counting this table would make the box say 4 replacements
    // across 3 files.
    locked->setFileHandlingMode(READ_ONLY, false);
    window->setActiveTable(first);
    setQuery(*window, find, QStringLiteral("-"), regex);
    // The counts are taken before the call and compared as differences, so a step already in a
    // history would not disturb the check.
    std::vector<std::pair<TableView *, int>> steps;
    for (TableView *view : { first, second, third, locked })
        steps.emplace_back(view, view->undoHistory()->count());
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Replace"), false } });
    QVERIFY(window->replaceAllOpenFilesMatches());
    const auto boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Replace All"));
    QCOMPARE(boxes.first().text, QStringLiteral("Make 3 replacements across 2 files?"));
    QCOMPARE(cell(first, 1, 0), firstAfter);
    QCOMPARE(cell(second, 2, 0), secondAfter);
    // One undo step in each table that had matches, none elsewhere.
    const QList<int> added { 1, 1, 0, 0 };
    // The expected values follow the order in which steps was filled: first, second, third,
    // locked.
    for (size_t i = 0; i < steps.size(); ++i)
        QCOMPARE(steps[i].first->undoHistory()->count() - steps[i].second, added.at(int(i)));
    QCOMPARE(cell(locked, 1, 0), QStringLiteral("x9"));
}

void TestMainWindowReplaceAll::declinedReplacementChangesNothing()
{
    const auto window = makeWindow();
    TableView *first = open(*window, QStringLiteral("one.csv"), "h\nax\n");
    QVERIFY(first);
    setQuery(*window, QStringLiteral("x"), QStringLiteral("-"), false);
    MsgBox::enableScriptedAnswers(
        { { QMessageBox::NoButton, QStringLiteral("Do Not Replace"), false } });
    QVERIFY(!window->replaceAllOpenFilesMatches());
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    QCOMPARE(cell(first, 1, 0), QStringLiteral("ax"));
    // The cell is one place only; the clean stack speaks for the whole table.
    QVERIFY(first->isUndoStackClean());
}

void TestMainWindowReplaceAll::refusedWithoutABox_data()
{
    QTest::addColumn<bool>("noTable");
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("regex");
    // The query is valid in this row, so the refusal can only come from the missing table.
    QTest::newRow("no active table") << true << "x" << false;
    QTest::newRow("an invalid expression") << false << "(x" << true;
}

void TestMainWindowReplaceAll::refusedWithoutABox()
{
    QFETCH(bool, noTable);
    QFETCH(QString, find);
    QFETCH(bool, regex);
    const auto window = makeWindow();
    // The cell holds the characters of the invalid expression. If "(x" were searched as plain text
    // after all, it would match and the cell would change.
    TableView *first = open(*window, QStringLiteral("one.csv"), "h\n(x\n");
    QVERIFY(first);
    if (noTable) {
        PaneView *pane = window->activePaneView();
        for (TableView *view : pane->tableViews()) {
            // These views include first, which dangles after the loop; the cell check at the end
            // is therefore left to the row that keeps its table.
            pane->removeTableView(view);
            delete view;
        }
        QVERIFY(!pane->currentTableView());
    }
    setQuery(*window, find, QStringLiteral("-"), regex);
    // A confirming answer is queued although no box is expected, so a box opened by mistake would
    // let the replacement go ahead and fail the checks below.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Replace"), false } });
    QVERIFY(!window->replaceAllOpenFilesMatches());
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    if (!noTable)
        QCOMPARE(cell(first, 1, 0), QStringLiteral("(x"));
}

void TestMainWindowReplaceAll::validQueryWithoutMatchesStillAsks()
{
    const auto window = makeWindow();
    QVERIFY(open(*window, QStringLiteral("one.csv"), "h\nabc\n"));
    setQuery(*window, QStringLiteral("zz"), QStringLiteral("-"), false);
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Replace"), false } });
    // Confirming a plan without tables replaces nothing, so it is not reported as done.
    QVERIFY(!window->replaceAllOpenFilesMatches());
    const auto boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("Make 0 replacements across 0 files?"));
}

QTEST_MAIN(TestMainWindowReplaceAll)
#include "tst_mainwindow_replaceall.moc"
