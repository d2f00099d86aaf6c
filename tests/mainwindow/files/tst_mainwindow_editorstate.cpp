/*
 * Writes the editor session from real main windows, restores it into fresh ones, and compares
 * panes, tabs, tables and JSON on both sides. The free helpers either build session objects by
 * hand or read names back in display order, so that an expectation can be a plain string list.
 * QtTest runs init() and cleanup() around every data row, giving each row its own preference root,
 * and file() creates CSV files under that root before a session names them. Tests of layouts a
 * window would not write itself feed handmade documents to restoreEditorSession() and look at the
 * window afterwards.
 */
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/sidebar/sidebaropenfilesmodel.h"
#include "panes/tabs/tabbar.h"
#include "panes/tabs/zelbrixtabbar.h"
#include "sql/sqlqueryeditorwidget.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/closebutton.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The defaults describe a file in mode 0, which storedModes() expects back as EDIT, at the start
// of both scroll ranges. The path goes in unchecked, so a test can name a file that does not
// exist.
QJsonObject fileObject(const QString &path, int mode = 0, int horizontal = 0, int vertical = 0)
{
    return { { QStringLiteral("path"), path },
             { QStringLiteral("mode"), mode },
             { QStringLiteral("horizontal_scroll"), horizontal },
             { QStringLiteral("vertical_scroll"), vertical } };
}

// activeTab is not checked against the number of files. Some tests depend on that: chosenTable()
// passes 5 for a pane of three files.
QJsonObject paneObject(const QJsonArray &files, int activeTab = 0, int size = 1)
{
    return { { QStringLiteral("files"), files },
             { QStringLiteral("active_tab"), activeTab },
             { QStringLiteral("size"), size } };
}

// Each entry of columnPanes is one column, in order, and holds that column's pane objects. An
// entry may be an empty array, which gives a column without panes.
QJsonObject windowObject(const QList<QJsonArray> &columnPanes, int activePane = 0,
                         const QList<int> &columnSizes = {})
{
    QJsonArray columns;
    // value(c, 1) falls back to 1 past the end of columnSizes, so a caller may leave the sizes
    // out. With two columns and no sizes both get 1; with { 0, 2 } the first gets 0.
    for (qsizetype c = 0; c < columnPanes.size(); ++c)
        columns.append(QJsonObject { { QStringLiteral("panes"), columnPanes.at(c) },
                                     { QStringLiteral("size"), columnSizes.value(c, 1) } });
    return { { QStringLiteral("columns"), columns },
             { QStringLiteral("active_pane"), activePane } };
}

// Keeps the order of the list it is given, so comparing the result checks the order of the tables
// as well as their names. Every view needs a model, since the name is read from there.
QStringList fileNamesOf(const QList<TableView *> &views)
{
    QStringList names;
    for (const TableView *view : views)
        names.append(view->tableModel()->getFileName());
    return names;
}

// Reads the tab bar itself and not the pane's table list, so a test can compare the two and notice
// when they drift apart.
QStringList tabTextsOf(const PaneView *pane)
{
    QStringList texts;
    for (int i = 0; i < pane->tabBar()->count(); ++i)
        texts.append(pane->tabBar()->tabText(i));
    return texts;
}

QStringList sideBarEntriesOf(const SideBar *sideBar)
{
    QStringList texts;
    const SideBarOpenFilesModel *entries = sideBar->openFilesItemModel();
    for (int row = 0; row < entries->rowCount(); ++row)
        texts.append(entries->item(row)->text());
    return texts;
}

// A missing key or a column past the end gives an undefined value that turns into an empty array,
// so a wrong document shows up as a failed comparison and not as a crash.
QJsonArray panesOf(const QJsonObject &window, int column)
{
    return window.value(QStringLiteral("columns"))
        .toArray()
        .at(column)
        .toObject()
        .value(QStringLiteral("panes"))
        .toArray();
}

} // namespace

// The window's object in the editor session: what it writes, what it rebuilds from, and the
// state it holds while a close asks its questions.
class TestMainWindowEditorState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void untitledTablesAreLeftOut_data();
    void untitledTablesAreLeftOut();
    void heldStateOutlivesTheQuestionsOfACancelledClose();
    void writtenStateRestoresInAFreshWindow();
    void refusedDocumentsChangeNothing_data();
    void refusedDocumentsChangeNothing();
    void storedModes_data();
    void storedModes();
    void storedScrollsAndSizesAreClamped();
    void chosenTable_data();
    void chosenTable();
    void oneOrderForTabsTablesAndSession_data();
    void oneOrderForTabsTablesAndSession();
    void restoreTurnsTheLoopBetweenTables_data();
    void restoreTurnsTheLoopBetweenTables();
    void restoredStripEqualsTheOpenedOne_data();
    void restoredStripEqualsTheOpenedOne();

private:
    std::unique_ptr<MainWindow> makeWindow();
    QString file(const QString &name);
    // An optional lets init() build a new root for every test and cleanup() destroy it at a known
    // moment. file() dereferences it, so it must be set by then.
    std::optional<PreferenceRoot> root;
};

void TestMainWindowEditorState::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

// QtTest calls this after a failed test too. The windows are locals of the test functions, so they
// are already destroyed when the root goes.
void TestMainWindowEditorState::cleanup()
{
    root.reset();
}

std::unique_ptr<MainWindow> TestMainWindowEditorState::makeWindow()
{
    auto window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window. If closing also deleted it, as one test here does close it,
    // the pointer would delete it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The fixed size gives two windows of one test the same width, which
    // restoredStripEqualsTheOpenedOne() needs when it compares the sizes and places of their tabs.
    window->resize(1000, 700);
    return window;
}

// Creates the file at once and returns its full path, so a call nested inside a session object has
// put the file on disk before the restore starts.
QString TestMainWindowEditorState::file(const QString &name)
{
    const QString path = root->root() + QLatin1Char('/') + name;
    writeFile(path, "a,b\n1,2\n3,4\n");
    return path;
}

void TestMainWindowEditorState::untitledTablesAreLeftOut_data()
{
    QTest::addColumn<int>("savedTables");
    QTest::addColumn<int>("filesWritten");
    QTest::addColumn<int>("activeTab");
    // The tables are t0, t1 and the untitled one at index 2. Only the first two are written, so
    // the current tab has no entry of its own and the last written index, 1, stands for it.
    QTest::newRow("two saved, untitled current third") << 2 << 2 << 1;
    QTest::newRow("only untitled") << 0 << 0 << -1;
}

void TestMainWindowEditorState::untitledTablesAreLeftOut()
{
    QFETCH(int, savedTables);
    QFETCH(int, filesWritten);
    QFETCH(int, activeTab);
    const auto window = makeWindow();
    for (int i = 0; i < savedTables; ++i)
        QVERIFY(window->openFiles({ file(QStringLiteral("t%1.csv").arg(i)) }));
    // An untitled table that the user touched has a tab of its own and is current.
    TableView *untitled = window->addNewTableToPane(window->activePaneView(), true);
    QVERIFY(untitled);
    Range cell(0, 0, 1);
    cell.value = QStringLiteral("typed");
    untitled->pushUndoCommand(
        new SetModelDataCommand(untitled->tableModel(), RangeVector { cell }, false, true));
    // Making the untitled table current is the point of the test: active_tab then has to be an
    // index into the written files and not the position in the tab bar.
    window->setActiveTable(untitled);
    const QJsonObject pane = panesOf(window->writeEditorSession(), 0).at(0).toObject();
    QCOMPARE(pane.value(QStringLiteral("files")).toArray().size(), filesWritten);
    // toInt() gives 0 for a missing key, so the row that expects -1 also proves that the key was
    // written.
    QCOMPARE(pane.value(QStringLiteral("active_tab")).toInt(), activeTab);
}

void TestMainWindowEditorState::heldStateOutlivesTheQuestionsOfACancelledClose()
{
    const auto window = makeWindow();
    QVERIFY(window->openFiles({ file(QStringLiteral("one.csv")) }));
    TableView *first = window->activeTable();
    QVERIFY(window->openFiles({ file(QStringLiteral("two.csv")) }));
    TableView *second = window->activeTable();
    // This leaves the window with two panes, the first holding one.csv and the second two.csv. The
    // second is active, so the starting value checked below is 1.
    QVERIFY(window->sendTableToPane(second, 3));
    auto activePane = [&window] {
        // Asks through writeEditorSession() and not through the live panes, because the held state
        // shows in what the session writes while the window itself moves on.
        return window->writeEditorSession().value(QStringLiteral("active_pane")).toInt();
    };
    QCOMPARE(activePane(), 1);
    window->holdEditorState();
    // A save question brings the other pane's table to the front.
    window->setActiveTable(first);
    QCOMPARE(activePane(), 1);
    // A second hold during the same close keeps the first one's state.
    window->holdEditorState();
    QCOMPARE(activePane(), 1);
    // The spy starts after both holds, so the one signal counted below belongs to the release.
    QSignalSpy changed(window.get(), &MainWindow::editorStateChangedSignal);
    window->releaseEditorState();
    QCOMPARE(changed.size(), 1);
    // The next close starts from what is active then.
    QCOMPARE(activePane(), 0);
}

void TestMainWindowEditorState::writtenStateRestoresInAFreshWindow()
{
    const auto window = makeWindow();
    QVERIFY(window->openFiles({ file(QStringLiteral("one.csv")) }));
    TableView *first = window->activeTable();
    // A mode other than the default makes a restore that lost the mode fail; with EDIT the loss
    // would go unseen.
    first->setFileHandlingMode(READ_ONLY, false);
    QVERIFY(window->openFiles({ file(QStringLiteral("two.csv")) }));
    QVERIFY(window->openFiles({ file(QStringLiteral("three.csv")) }));
    TableView *third = window->activeTable();
    QVERIFY(window->sendTableToPane(third, 3));
    // The pane with three.csv is the one filled last. Going back to the first table makes both the
    // active pane and the active tab something the restore has to bring back.
    window->setActiveTable(first);
    const QJsonObject written = window->writeEditorSession();

    const auto fresh = makeWindow();
    fresh->restoreEditorSession(written);
    QCOMPARE(fresh->paneViews().size(), 2);
    // Writing the restored window again and comparing the columns covers paths, modes, scroll
    // positions, active tabs and sizes in one comparison. The active pane lies outside the columns
    // and needs its own.
    QCOMPARE(fresh->writeEditorSession().value(QStringLiteral("columns")),
             written.value(QStringLiteral("columns")));
    QCOMPARE(fresh->writeEditorSession().value(QStringLiteral("active_pane")),
             written.value(QStringLiteral("active_pane")));
    QCOMPARE(fresh->activeTable()->tableModel()->filePath(), first->tableModel()->filePath());
    QCOMPARE(fresh->activeTable()->fileHandlingMode, READ_ONLY);
    // The restore has finished by the time the call returns, although it may run the event loop in
    // between, so the flag has to be down here.
    QVERIFY(!fresh->isSessionRestoreInProgress());
}

// Columns before the last one get a single pane each, so a row bends one thing at a time. The last
// row's document is well formed; what refuses it is the table already shown in the window.
void TestMainWindowEditorState::refusedDocumentsChangeNothing_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("panesInLastColumn");
    QTest::addColumn<bool>("windowHoldsATable");
    QTest::newRow("nine columns") << 9 << 1 << false;
    QTest::newRow("seven panes in a column") << 2 << 7 << false;
    QTest::newRow("an empty column") << 2 << 0 << false;
    QTest::newRow("a window that shows a table") << 1 << 1 << true;
}

void TestMainWindowEditorState::refusedDocumentsChangeNothing()
{
    QFETCH(int, columns);
    QFETCH(int, panesInLastColumn);
    QFETCH(bool, windowHoldsATable);
    const auto window = makeWindow();
    if (windowHoldsATable)
        QVERIFY(window->openFiles({ file(QStringLiteral("shown.csv")) }));
    const QJsonObject before = window->writeEditorSession();
    // The count is taken from the window and not assumed, so the test does not depend on how many
    // tables a new window starts with.
    const int tablesBefore = int(window->getAllTableViews().size());
    const QString stored = file(QStringLiteral("stored.csv"));
    QList<QJsonArray> layout;
    for (int c = 0; c < columns; ++c) {
        QJsonArray panes;
        // For the row with 2 columns and 7 panes, c = 0 gives one pane and c = 1 gives seven. With
        // 0 the inner loop does not run and the last column stays empty.
        const int count = c == columns - 1 ? panesInLastColumn : 1;
        for (int p = 0; p < count; ++p)
            panes.append(paneObject(QJsonArray { fileObject(stored) }));
        layout.append(panes);
    }
    window->restoreEditorSession(windowObject(layout));
    QCOMPARE(window->paneViews().size(), 1);
    QCOMPARE(int(window->getAllTableViews().size()), tablesBefore);
    // Comparing the whole object catches a restore that gave up half way but had already changed
    // the active pane, a size or a tab.
    QCOMPARE(window->writeEditorSession(), before);
}

// The stored side uses literal numbers and the restored side the enumerators. If the enum were
// renumbered and the reader merely cast the value, these rows would fail, which protects sessions
// already on disk.
void TestMainWindowEditorState::storedModes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("restored");
    QTest::newRow("edit") << 0 << int(EDIT);
    QTest::newRow("stream edit") << 1 << int(STREAM_EDIT);
    QTest::newRow("preview opens for editing") << 2 << int(EDIT);
    QTest::newRow("read-only") << 3 << int(READ_ONLY);
    // 7 lies outside the numbers 0 to 3 used by the rows above and stands for a value the reader
    // does not know.
    QTest::newRow("unknown opens for editing") << 7 << int(EDIT);
}

void TestMainWindowEditorState::storedModes()
{
    QFETCH(int, stored);
    QFETCH(int, restored);
    const auto window = makeWindow();
    window->restoreEditorSession(windowObject({ QJsonArray {
        paneObject(QJsonArray { fileObject(file(QStringLiteral("m.csv")), stored) }) } }));
    TableView *view = window->activeTable();
    // Checked before the lines below use the pointers, because a failed restore should end the
    // test here and not crash it.
    QVERIFY(view && view->tableModel());
    QCOMPARE(view->tableModel()->filePath(), root->root() + QStringLiteral("/m.csv"));
    QCOMPARE(int(view->fileHandlingMode), restored);
}

void TestMainWindowEditorState::storedScrollsAndSizesAreClamped()
{
    const auto window = makeWindow();
    // The window is shown first because the last check looks at the widths its columns really get.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Everything out of range sits in this pane: scroll positions of -40 and -3 and a pane size of
    // 0. The column's own size of 0 comes from the list passed to the restore.
    const QJsonArray left { paneObject(
        QJsonArray { fileObject(file(QStringLiteral("l.csv")), 0, -40, -3) }, 0, 0) };
    const QJsonArray right { paneObject(QJsonArray { fileObject(file(QStringLiteral("r.csv"))) }, 0,
                                        0) };
    window->restoreEditorSession(windowObject({ left, right }, 0, { 0, 2 }));
    TableView *view = window->activeTable();
    QVERIFY(view);
    const auto [horizontal, vertical] = view->editorSessionScrollPosition();
    QCOMPARE(horizontal, 0);
    QCOMPARE(vertical, 0);
    // Sizes stored as 0 still give both columns a place.
    QCOMPARE(window->paneViews().size(), 2);
    // Polled, because the grid may reach its final sizes in a later turn of the event loop. A
    // width above 1 shows that the stored 0 was not used as it stands.
    QTRY_VERIFY(window->paneGrid()->sizes().columnSizes.value(0) > 1);
}

void TestMainWindowEditorState::chosenTable_data()
{
    QTest::addColumn<int>("activeTab");
    QTest::addColumn<bool>("firstMissing");
    QTest::addColumn<QString>("shown");
    // Three files have the indexes 0 to 2, so a stored 5 is past the end and falls back to f2.csv.
    QTest::newRow("beyond the files shows the last") << 5 << false << "f2.csv";
    QTest::newRow("a missing first shows the first that opened") << 0 << true << "f1.csv";
    QTest::newRow("the stored tab") << 1 << false << "f1.csv";
}

void TestMainWindowEditorState::chosenTable()
{
    QFETCH(int, activeTab);
    QFETCH(bool, firstMissing);
    QFETCH(QString, shown);
    const auto window = makeWindow();
    QJsonArray files;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("f%1.csv").arg(i);
        // When the first file is to be missing, gone.csv is named but not created, and file() is
        // not called for f0.csv. The stored tab 0 then points at nothing, and f1.csv is the first
        // that can open.
        files.append(fileObject(firstMissing && i == 0 ? root->root() + QStringLiteral("/gone.csv")
                                                       : file(name)));
    }
    window->restoreEditorSession(windowObject({ QJsonArray { paneObject(files, activeTab) } }));
    QVERIFY(window->activeTable());
    QCOMPARE(window->activeTable()->tableModel()->filePath(),
             root->root() + QLatin1Char('/') + shown);
    // The missing file must not leave an empty table behind, so two tables remain of three.
    QCOMPARE(int(window->getAllTableViews().size()), firstMissing ? 2 : 3);
}

void TestMainWindowEditorState::restoreTurnsTheLoopBetweenTables_data()
{
    QTest::addColumn<bool>("closeAsked");
    QTest::newRow("all restored") << false;
    QTest::newRow("a close asked half way") << true;
}

// A restore of many tabs lets the window paint and its timers run between two tables, in the
// tabs' order. A close asked meanwhile waits for the restore, which stops opening files but
// leaves every pane a table, and the close then runs.
void TestMainWindowEditorState::restoreTurnsTheLoopBetweenTables()
{
    QFETCH(bool, closeAsked);
    const auto window = makeWindow();
    window->show();
    QJsonArray left;
    QJsonArray right;
    QStringList names;
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("t%1.csv").arg(i);
        names.append(name);
        (i < 3 ? left : right).append(fileObject(file(name)));
    }
    int ticks = 0;
    QList<int> tablesAtTick;
    // With an interval of 0 the timer fires whenever the event loop turns. restoreEditorSession()
    // is called directly, so a tick before it returns proves that it let the loop run.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        tablesAtTick.append(int(window->getAllTableViews().size()));
        // Asks for the close once t0 and t1 are open. The third file of the left pane and the
        // whole right pane are still to come, which is what makes the stop visible later.
        if (closeAsked && tablesAtTick.last() == 2)
            window->close();
    });
    ticker.start(0);
    window->restoreEditorSession(
        windowObject({ QJsonArray { paneObject(left) }, QJsonArray { paneObject(right) } }));
    // Stopped right after the restore, before anything else runs the event loop. Later ticks would
    // add counts that do not belong to the restore and spoil the check of the last one.
    ticker.stop();
    QVERIFY(ticks > 0);
    QVERIFY(tablesAtTick.first() >= 1);
    const QList<PaneView *> panes = window->paneViews();
    QCOMPARE(panes.size(), 2);
    if (!closeAsked) {
        // The last turn saw fewer than six tables, so the loop ran between tables and not merely
        // once after the final one.
        QVERIFY(tablesAtTick.last() < 6);
        QCOMPARE(fileNamesOf(panes.at(0)->tableViews()), names.mid(0, 3));
        QCOMPARE(fileNamesOf(panes.at(1)->tableViews()), names.mid(3));
        QVERIFY(window->isVisible());
        return;
    }
    // The restore stopped after the second table; the close runs once it is over.
    QVERIFY(window->isVisible());
    QCOMPARE(fileNamesOf(panes.at(0)->tableViews()), names.mid(0, 2));
    // The right pane was not reached before the stop, so it holds a single table without a file. A
    // pane with no table at all would break the rule that each pane shows one.
    QCOMPARE(panes.at(1)->tableViewCount(), 1);
    QVERIFY(!panes.at(1)->currentTableView()->hasFilePath());
    // QTRY_VERIFY runs the event loop, which gives the waiting close its turn.
    QTRY_VERIFY(!window->isVisible());
}

void TestMainWindowEditorState::oneOrderForTabsTablesAndSession_data()
{
    // Each step opens the files it names in one open, or with "select" makes one current.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("activeAfterClose");
    QTest::newRow("three files in one open")
        << QStringList { "a.csv b.csv c.csv" } << QStringList { "a.csv", "b.csv", "c.csv" }
        << "b.csv";
    // New tabs go right after the current one and not to the end: with a.csv current, c.csv lands
    // between a.csv and b.csv. Closing c.csv then shows a.csv at its left.
    QTest::newRow("one by one, back to the first before the third")
        << QStringList { "a.csv", "b.csv", "select a.csv", "c.csv" }
        << QStringList { "a.csv", "c.csv", "b.csv" } << "a.csv";
    // The expected a.csv also tells which of the pair is current after the open. It is c.csv,
    // whose left neighbour is a.csv; had d.csv been current, closing it would show c.csv.
    QTest::newRow("two in one open after the current tab")
        << QStringList { "a.csv", "b.csv", "select a.csv", "c.csv d.csv" }
        << QStringList { "a.csv", "c.csv", "d.csv", "b.csv" } << "a.csv";
    // Enough tables that the open gives the window turns of its event loop between them.
    QStringList many;
    // Padding to two digits gives m00.csv to m39.csv, names of equal length that are easy to
    // compare in a failure message.
    for (int i = 0; i < 40; ++i)
        many.append(QStringLiteral("m%1.csv").arg(i, 2, 10, QLatin1Char('0')));
    QTest::newRow("forty in one open after the current tab")
        << QStringList { "a.csv", "b.csv", "select a.csv", many.join(QLatin1Char(' ')) }
        << QStringList { "a.csv" } + many + QStringList { "b.csv" } << "a.csv";
}

void TestMainWindowEditorState::oneOrderForTabsTablesAndSession()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, order);
    QFETCH(QString, activeAfterClose);
    const auto window = makeWindow();
    // Steps name tables by file, so this maps a file name to its view. It is filled after every
    // open, and a select step can name only a file that an earlier step opened.
    QHash<QString, TableView *> byName;
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("select "))) {
            // The prefix "select " is 7 characters long, so mid(7) leaves the bare file name.
            window->setActiveTable(byName.value(step.mid(7)));
            continue;
        }
        QStringList paths;
        // Spaces separate the names of a step, so a file name in the rows above must not contain
        // one.
        for (const QString &name : step.split(QLatin1Char(' ')))
            paths.append(file(name));
        QVERIFY(window->openFiles(paths));
        for (TableView *view : window->activePaneView()->tableViews())
            byName.insert(view->tableModel()->getFileName(), view);
    }
    PaneView *pane = window->activePaneView();
    // One expected list is held against four sources: tab texts, the pane's tables, the side bar
    // and, further down, the written session. They are read separately, so the one that differs is
    // named by the failing line.
    QCOMPARE(tabTextsOf(pane), order);
    QCOMPARE(fileNamesOf(pane->tableViews()), order);
    QCOMPARE(sideBarEntriesOf(window->sideBar), order);

    const QJsonObject written = window->writeEditorSession();
    const QJsonObject paneObject = panesOf(written, 0).at(0).toObject();
    // The session stores full paths, and the temporary root differs from run to run, so they are
    // cut down to file names before the comparison.
    QStringList sessionOrder;
    for (const QJsonValue &entry : paneObject.value(QStringLiteral("files")).toArray())
        sessionOrder.append(
            QFileInfo(entry.toObject().value(QStringLiteral("path")).toString()).fileName());
    QCOMPARE(sessionOrder, order);
    const QString active = window->activeTable()->tableModel()->getFileName();
    QCOMPARE(paneObject.value(QStringLiteral("active_tab")).toInt(), int(order.indexOf(active)));

    // Restored before the close below, from a snapshot in which the current tab is still present.
    const auto fresh = makeWindow();
    fresh->restoreEditorSession(written);
    QCOMPARE(tabTextsOf(fresh->activePaneView()), order);
    QCOMPARE(fresh->activeTable()->tableModel()->getFileName(), active);

    // Closing the current tab shows its left neighbour, the first tab's right one.
    QVERIFY(window->closeFile(window->activeTable()));
    QStringList left = order;
    left.removeAll(active);
    QCOMPARE(tabTextsOf(pane), left);
    QCOMPARE(window->activeTable()->tableModel()->getFileName(), activeAfterClose);
    // For the order a, c, b with c current, a and b are left and a.csv has index 0. Checking the
    // index as well as the active table catches a tab bar that marks a different tab than the one
    // shown.
    QCOMPARE(pane->tabBar()->currentIndex(), int(left.indexOf(activeAfterClose)));
}

void TestMainWindowEditorState::restoredStripEqualsTheOpenedOne_data()
{
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("current");
    QTest::newRow("a few, the first current") << 3 << 0;
    // Most tabs are out of sight, and the strip scrolls to the current one.
    QTest::newRow("many, one in the middle current") << 60 << 31;
    QTest::newRow("many, the last current") << 60 << 59;
}

// A restore opens its tables a turn each into a shown window, and the strip it leaves must be
// the strip that opening the same files gives: the same tabs in the same places, each with its
// close button where the tab puts it, and the same current tab. So must the query editor's
// list of tables, which the restore makes once at its end.
void TestMainWindowEditorState::restoredStripEqualsTheOpenedOne()
{
    QFETCH(int, tables);
    QFETCH(int, current);
    QStringList paths;
    for (int i = 0; i < tables; ++i)
        paths.append(file(QStringLiteral("strip%1.csv").arg(i, 2, 10, QLatin1Char('0'))));
    // This window is the reference. It stays open until the end because its tabs and buttons are
    // measured next to the restored ones.
    const auto opened = makeWindow();
    opened->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.get()));
    QVERIFY(opened->openFiles(paths));
    PaneView *openedPane = opened->activePaneView();
    opened->setActiveTable(openedPane->tableViews().at(current));
    // Lets pending layout and scrolling finish before the session is written and the strip is
    // measured.
    QCoreApplication::processEvents();
    const QJsonObject written = opened->writeEditorSession();

    const auto restored = makeWindow();
    restored->show();
    QVERIFY(QTest::qWaitForWindowExposed(restored.get()));
    restored->restoreEditorSession(written);
    PaneView *restoredPane = restored->activePaneView();
    // The strip is shown in a turn after the last table's.
    QTRY_VERIFY(!restoredPane->tabBar()->strip()->isHidden());
    QCoreApplication::processEvents();

    const ZelbrixTabBar *expected = openedPane->tabBar()->strip();
    const ZelbrixTabBar *strip = restoredPane->tabBar()->strip();
    // The count and the current index are checked against the row's numbers as well as against the
    // reference, so two windows that are wrong in the same way still fail.
    QCOMPARE(strip->count(), tables);
    QCOMPARE(strip->count(), expected->count());
    QCOMPARE(strip->currentIndex(), current);
    QCOMPARE(strip->currentIndex(), expected->currentIndex());
    QCOMPARE(strip->size(), expected->size());
    // Where the strip is scrolled to depends on the tabs made current before, so the places
    // are compared from the first tab's.
    const auto place = [](const QTabBar *bar, const QRect &rect) {
        // If the strip is scrolled so that tab 0 starts at -500 and another tab at 2600, that
        // tab's place is 3100, the same as in an unscrolled strip.
        return rect.translated(-bar->tabRect(0).topLeft());
    };
    for (int i = 0; i < tables; ++i) {
        QCOMPARE(strip->tabText(i), expected->tabText(i));
        QCOMPARE(strip->tabToolTip(i), paths.at(i));
        QCOMPARE(place(strip, strip->tabRect(i)), place(expected, expected->tabRect(i)));
        // The cast gives null both for a tab without a button and for one with a different kind of
        // widget there, so the check below covers the two cases.
        const auto *button = qobject_cast<CloseButton *>(strip->tabButton(i, QTabBar::RightSide));
        const QWidget *expectedButton = expected->tabButton(i, QTabBar::RightSide);
        QVERIFY2(button, qPrintable(QStringLiteral("tab %1 has no close button").arg(i)));
        QVERIFY(expectedButton);
        QVERIFY(!button->isHidden());
        QCOMPARE(button->size(), expectedButton->size());
        // Button positions are compared just for tabs that reach into the visible strip. Size and
        // presence are still checked for tabs scrolled out of sight.
        if (strip->rect().intersects(strip->tabRect(i)))
            QCOMPARE(button->pos() - strip->tabRect(i).topLeft(),
                     expectedButton->pos() - expected->tabRect(i).topLeft());
        if (strip->rect().intersects(strip->tabRect(i)))
            QVERIFY2(strip->tabRect(i).contains(button->geometry()),
                     qPrintable(QStringLiteral("tab %1's button is outside it").arg(i)));
    }
    QVERIFY(strip->rect().intersects(strip->tabRect(current)));

    const auto *query = restored->findChild<SqlQueryEditorWidget *>();
    const auto *expectedQuery = opened->findChild<SqlQueryEditorWidget *>();
    QVERIFY(query && expectedQuery);
    QCOMPARE(query->queryTables().size(), expectedQuery->queryTables().size());
    // The list may hold more than the opened files, so this sets a lower bound, while the line
    // above requires both windows to agree exactly. Without the bound two empty lists would pass.
    QVERIFY(query->queryTables().size() >= size_t(tables));
}

QTEST_MAIN(TestMainWindowEditorState)
#include "tst_mainwindow_editorstate.moc"
