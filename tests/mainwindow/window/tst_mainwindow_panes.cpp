/*
 * Puts real MainWindow objects through lookups, pane changes, file opening and the calls that SQL
 * and plug-ins make. Each test builds its own window on the stack while the preference root made
 * by init exists, and the window is gone again before cleanup drops that root. Several tests reach
 * straight into window members such as paneContainer and scriptUndoGroupViews, to set up a state
 * or to read the result. A pane made by createPane takes part in the window's list and also has to
 * be placed in the pane container by hand.
 */
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "scripting/pluginlauncherhostinterface.h"
#include "sql/sqlqueryexecutor.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLineEdit>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include <optional>

// The window's lookups over its panes and tables, the empty-pane operations and the services
// the window offers to SQL and plug-ins.
class TestMainWindowPanes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void lookupsFollowPaneOrder();
    void emptyPaneOperations();
    void openedTableStaysInThePaneWhosePlaceholderHadTheFocus();
    void forgottenPaneIsNoLongerSearched();
    void fileExtensionOptionsReachTheSideBar();
    void sqlTableNames_data();
    void sqlTableNames();
    void scriptUndoGroupsCloseDownToTheirDepth();
    void pluginsReachTheLauncherHost();

private:
    // Optional, so that the root can be built and destroyed around each run instead of living as
    // long as the test object.
    std::optional<PreferenceRoot> root;
};

void TestMainWindowPanes::init()
{
    // Qt Test calls init before every test function and before every data row, so each run starts
    // on a root of its own.
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowPanes::cleanup()
{
    // The test's window was a local variable and has been destroyed by now, so the root outlives
    // it.
    root.reset();
}

void TestMainWindowPanes::lookupsFollowPaneOrder()
{
    MainWindow window;
    // The window lives on the stack. With this attribute on, closing it would delete an object
    // that was never allocated with new.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *first = window.activePaneView();
    TableView *a = window.activeTable();
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    TableView *b = window.addNewTableToPane(second, false);
    // c is added last but goes to the first pane, so creation order (a, b, c) and pane order (a,
    // c, b) differ and the checks below can tell them apart.
    TableView *c = window.addNewTableToPane(first, false);
    // b and c share one path on purpose, which makes the search by path ambiguous. The search then
    // spells the same path with an extra "/./", so plain string equality would not find it.
    const QString path = root->root() + QStringLiteral("/same.csv");
    b->tableModel()->setFilePath(path);
    c->tableModel()->setFilePath(path);

    // Tables are listed pane by pane: a and c from the first pane, then b from the second.
    QCOMPARE(window.getAllTableViews(), (std::vector<TableView *> { a, c, b }));
    // The first pane in list order answers, whatever the stack order in later panes.
    QCOMPARE(window.findTableViewByFilePath(root->root() + QStringLiteral("/./same.csv")), c);
    QCOMPARE(window.findTableViewByFilePath(root->root() + QStringLiteral("/other.csv")), nullptr);
    // An empty path finds nothing, although a has not been given a path in this test.
    QCOMPARE(window.findTableViewByFilePath(QString()), nullptr);

    // The line edit is a child of the pane, so the lookup has to answer for descendants as well as
    // for the pane itself. The status bar belongs to the window but to no pane, and gives null
    // just as a null widget does.
    auto *inside = new QLineEdit(second);
    QCOMPARE(window.paneForWidget(inside), second);
    QCOMPARE(window.paneForWidget(second), second);
    QCOMPARE(window.paneForWidget(window.statusBar()), nullptr);
    QCOMPARE(window.paneForWidget(nullptr), nullptr);

    // Giving b's model a file path does not end its placeholder state. The cast sends the call
    // through a plain QObject pointer, the form in which the next two calls pass a widget that is
    // no table and a null pointer.
    QVERIFY(window.isPlaceholderTable(static_cast<QObject *>(b)));
    QVERIFY(!window.isPlaceholderTable(inside));
    QVERIFY(!window.isPlaceholderTable(nullptr));
}

void TestMainWindowPanes::emptyPaneOperations()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *first = window.activePaneView();
    PaneView *empty = window.createPane();
    window.paneContainer->addPane(empty);

    // Panes that still hold tables are left as they are.
    QVERIFY(!window.showEmptyPane(first, true));
    QVERIFY(!window.addTableToEmptyPane(first, true));
    // The refused calls must not have moved the activation either.
    QCOMPARE(window.activePaneView(), first);

    // The find bar is shown and its context bits are set by hand, so that showing the empty pane
    // has something to hide and to clear.
    window.paneContainer->findReplaceWidget()->show();
    window.addContext(FIND_BAR_CONTEXT | FIND_MODE_CONTEXT);
    QVERIFY(window.showEmptyPane(empty, true));
    QCOMPARE(window.activePaneView(), empty);
    QVERIFY(!window.activeTable());
    QVERIFY(window.paneContainer->findReplaceWidget()->isHidden());
    QVERIFY(window.paneContainer->findResultsWidget()->isHidden());
    // The mask limits the check to these three bits; others in the context word may have any
    // value.
    QCOMPARE(window.contextWord() & (FIND_BAR_CONTEXT | FIND_MODE_CONTEXT | TABLE_ACTIVE_CONTEXT),
             Context(0));

    // The pane holds no table yet, so this call succeeds. The same call at the end of the test
    // finds one table and is refused.
    QVERIFY(window.addTableToEmptyPane(empty, true));
    QCOMPARE(empty->tableViewCount(), 1);
    TableView *added = empty->tableViews().constFirst();
    QCOMPARE(window.activeTable(), added);
    QVERIFY(window.isUnmodifiedNewTable(added));
    QVERIFY(!window.addTableToEmptyPane(empty, true));
}

// The placeholder that a file replaces has the focus; taken out, it must not hand the focus to
// the other pane's table, whose pane the focus follower would make active mid-way.
void TestMainWindowPanes::openedTableStaysInThePaneWhosePlaceholderHadTheFocus()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1000, 700);
    QVERIFY(window.displayPaneColumns(2));
    window.show();
    // Keyboard focus is given only inside an active window, so without this wait the focus check
    // further down could not hold.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<PaneView *> panes = window.paneViews();
    QCOMPARE(panes.size(), 2);
    PaneView *first = panes.constFirst();
    PaneView *second = panes.constLast();
    TableView *placeholder = first->currentTableView();
    QVERIFY(placeholder);
    window.setActiveTable(placeholder);
    placeholder->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(placeholder->hasFocus());
    // Kept so that the last check can show that the second pane still holds this very table, not
    // merely one table.
    TableView *untouched = second->currentTableView();

    const QString path = root->root() + QStringLiteral("/opened.csv");
    QVERIFY(writeFile(path, "a,b\n1,2\n"));
    QVERIFY(window.openFiles({ path }));
    QCOMPARE(window.activePaneView(), first);
    // A count of one shows that the file took the placeholder's place; had it been added beside
    // it, the count would be two.
    QCOMPARE(first->tableViewCount(), 1);
    QCOMPARE(first->currentTableView()->tableModel()->filePath(), path);
    QCOMPARE(window.activeTable(), first->currentTableView());
    QCOMPARE(second->tableViews(), (QList<TableView *> { untouched }));
}

void TestMainWindowPanes::forgottenPaneIsNoLongerSearched()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *second = window.createPane();
    window.paneContainer->addPane(second);
    TableView *view = window.addNewTableToPane(second, true);
    QCOMPARE(window.paneViews().size(), 2);
    // Forgetting takes the pane off the window's list but neither removes it from the container
    // nor destroys it. That is why the test does both itself at the end, removal first.
    window.forgetPane(second);
    QCOMPARE(window.paneViews().size(), 1);
    QVERIFY(window.activePaneView() != second);
    // The table still exists inside the forgotten pane; the lookup gives null because that pane is
    // no longer on the list.
    QCOMPARE(window.paneForWidget(view), nullptr);
    const std::vector<TableView *> views = window.getAllTableViews();
    QVERIFY(std::find(views.begin(), views.end(), view) == views.end());
    window.paneContainer->removePane(second);
    delete second;
}

void TestMainWindowPanes::fileExtensionOptionsReachTheSideBar()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Extensions are given without a dot: "tsv" has to come out as the name filter "*.tsv".
    ExtensionData tsv;
    tsv.extension = QStringLiteral("tsv");
    ExtensionData none;
    none.extension = QStringLiteral("(none)");
    window.setFileExtensionOptions({ tsv, none });
    // "(none)" stands for files without an extension.
    QCOMPARE(window.sideBar->nameFilters(),
             (QStringList { QStringLiteral("*.tsv"), QStringLiteral("*.") }));
}

void TestMainWindowPanes::sqlTableNames_data()
{
    QTest::addColumn<QStringList>("files");
    // Index into files of the active table, or -1 when no table is active.
    QTest::addColumn<int>("active");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sqlNames");
    // The active table comes first under the alias "csv" and again under its own name. With
    // orders.csv active, two files therefore give three entries: csv, people, orders.
    QTest::newRow("the active table is also csv")
        << QStringList { "/d/people.csv", "/d/orders.csv" } << 1
        << QStringList { "orders.csv", "people.csv", "orders.csv" }
        << QStringList { "csv", "people", "orders" };
    // Names that differ only in case collide: data.csv takes "data", so Data.tsv becomes "data_2".
    QTest::newRow("same file names in two folders")
        << QStringList { "/a/data.csv", "/b/Data.tsv" } << -1
        << QStringList { "data.csv", "Data.tsv" } << QStringList { "data", "data_2" };
    // The alias is handed out first, so x.csv holds "csv" and csv.txt has to move on to "csv_2".
    QTest::newRow("a file called csv yields to the alias")
        << QStringList { "/a/csv.txt", "/a/x.csv" } << 1
        << QStringList { "x.csv", "csv.txt", "x.csv" } << QStringList { "csv", "csv_2", "x" };
    // The space and the hyphen each become an underscore, and a name starting with a digit gets
    // the prefix "table_".
    QTest::newRow("characters SQL names cannot hold")
        << QStringList { "/a/2024 sales-report.csv" } << -1
        << QStringList { "2024 sales-report.csv" } << QStringList { "table_2024_sales_report" };
}

void TestMainWindowPanes::sqlTableNames()
{
    QFETCH(QStringList, files);
    QFETCH(int, active);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sqlNames);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Holds only the tables added below, not the one the window starts with, so that positions
    // here match positions in files.
    std::vector<TableView *> views;
    for (const QString &file : files) {
        TableView *view = window.addNewTableToPane(window.activePaneView(), false);
        // Only the model's path is set. The files need not exist, since the names come from the
        // path.
        view->tableModel()->setFilePath(file);
        views.push_back(view);
    }
    const std::vector<SqlQueryTable> tables = SqlQueryExecutor::collectTables(
        views, active < 0 ? nullptr : views.at(size_t(active)));
    QStringList gotNames;
    QStringList gotSqlNames;
    for (const SqlQueryTable &table : tables) {
        gotNames << table.displayName;
        gotSqlNames << table.sqlName;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotSqlNames, sqlNames);
}

void TestMainWindowPanes::scriptUndoGroupsCloseDownToTheirDepth()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *view = window.activeTable();
    view->beginUndoGroup(QStringLiteral("user"));
    view->beginUndoGroup(QStringLiteral("script"));
    view->beginUndoGroup(QStringLiteral("script step"));
    window.scriptUndoGroupLabels << QStringLiteral("script") << QStringLiteral("script step");
    // The number is the depth to return to. Three groups are open and one must remain, so the next
    // call has to close "script step" and "script" and leave "user" alone.
    window.scriptUndoGroupViews.push_back({ view, 1 });
    window.pluginEndScriptUndoGroup();
    QCOMPARE(view->openUndoGroupCount(), 1);
    QVERIFY(window.scriptUndoGroupViews.empty());
    QVERIFY(window.scriptUndoGroupLabels.isEmpty());
    // Forgotten: a second call closes nothing more.
    window.pluginEndScriptUndoGroup();
    QCOMPARE(view->openUndoGroupCount(), 1);
    // Closes the "user" group, which the test opened itself and the script call rightly left open.
    view->endUndoGroup(false);
}

void TestMainWindowPanes::pluginsReachTheLauncherHost()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // The host is reached through the interface and not through MainWindow's own type, so this
    // also checks that the window declares the interface to Qt's meta-object system.
    auto *host = qobject_cast<PluginLauncherHostInterface *>(&window);
    QVERIFY(host);
    bool validated = false;
    // Nobody answers offscreen: the launcher is closed from its own wait, as Escape does.
    QTimer::singleShot(0, &window, [&window] { window.closeLauncher(); });
    // The call returns only when the launcher has closed, so the timer that closes it has to be
    // queued beforehand and fires from the event loop inside the wait.
    const QString reply = host->runPluginLauncherQueries(
        QStringLiteral("{\"queries\":[{\"title\":\"Name?\"}]}"),
        [&validated](const QString &, const QString &) -> std::optional<QString> {
            // The flag shows whether the validator ran at all. A launcher closed without an answer
            // must report "accepted" as false and never consult it.
            validated = true;
            return std::nullopt;
        });
    QCOMPARE(reply, QStringLiteral("{\"accepted\":false}"));
    QVERIFY(!validated);
}

QTEST_MAIN(TestMainWindowPanes)
#include "tst_mainwindow_panes.moc"
