/*
 * Calls the main window's pane, tab and new-window commands by slot name and reads back the panes,
 * tab bar and tables they leave. Each test builds its own WindowHarness, fills the window through
 * openPanes or openTable, invokes a slot and compares both its result and the new state. The
 * temporary directory belongs to the test object, so the tests share it and reuse file names.
 * Replies to message boxes are scripted before the command runs. Two tests first put the keyboard
 * focus in a text editor, because the focus decides whether a tab command reaches the editor or
 * the panes.
 */
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "sql/sqlfiltereditorwidget.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "texteditor/codeeditor.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/msgbox.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An editor that only records which of its tab and file commands reached it.
class RecordingEditor : public AbstractTextEditorWidget
{
public:
    RecordingEditor()
        : AbstractTextEditorWidget(Settings(), nullptr, nullptr)
    {
        buildLayout();
    }
    // Both tab overrides return true because the window's slot passes a result on, and the test
    // requires that result to be true.
    bool commandSwitchToTabOnTheLeft() override
    {
        calls << QStringLiteral("left");
        return true;
    }
    bool commandSwitchToTabOnTheRight() override
    {
        calls << QStringLiteral("right");
        return true;
    }
    void goToFile() override { calls << QStringLiteral("goToFile"); }
    // Kept in order of arrival and compared as a whole list, so a missing, repeated or swapped
    // command fails the test.
    QStringList calls;
};

// A null view gives a readable name instead of a crash, so a failed comparison can still print
// what was found.
QString nameOf(const TableView *view)
{
    return view ? view->tableModel()->getFileName() : QStringLiteral("(none)");
}

// The names follow the order of tableViews(), so expected lists in the tests depend on order as
// well as content.
QStringList namesIn(const PaneView *pane)
{
    QStringList names;
    for (TableView *view : pane->tableViews())
        names << nameOf(view);
    return names;
}

// Changes cell (0, 0) through the undo stack, as a user's edit would, instead of writing to the
// model. That is what makes the table count as modified, so that closing it asks about saving.
void editCell(TableView *view, const QString &text)
{
    Range cell(0, 0, 1);
    cell.value = text;
    view->pushUndoCommand(
        new SetModelDataCommand(view->tableModel(), RangeVector { cell }, false, true));
}

} // namespace

class TestSlotsPanes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() before each test function and each data row, so a missing temporary
    // directory fails there and not in the middle of a test.
    void init() { QVERIFY(dir.isValid()); }
    void goToPane_data();
    void goToPane();
    void removeOnlyPaneClosesItsFiles_data();
    void removeOnlyPaneClosesItsFiles();
    void removeOnlyPlaceholderPaneIsRefused();
    void removePaneMovesItsTables_data();
    void removePaneMovesItsTables();
    void removePaneClosesACopyTheDestinationShows();
    void switchToTabOnTheRightWraps();
    void switchToTabBeyondTheStripDoesNothing();
    void tabCommandsGoToAFocusedEditor();
    void tabSwitchInTheSqlFilterEditorLeavesThePanes();
    void newWindowEmitsItsList();
    void sendToPaneBelowCreatesThePane();

private:
    // count panes in one row, each showing one table named pN.csv, the first pane active.
    QList<PaneView *> openPanes(MainWindow &window, int count);
    // The result is null when the table could not be opened; callers that depend on the table
    // check it first.
    TableView *openTable(MainWindow &window, const QString &name)
    {
        return openTableBytes(window, dir, name, QByteArray("a,b\n1,2\n"));
    }
    QTemporaryDir dir;
};

// Returns an empty list when a pane or table cannot be made, so callers compare the size with
// count before they index the list. With count 3 it adds two panes to the one the window starts
// with and opens p1.csv, p2.csv and p3.csv from left to right.
QList<PaneView *> TestSlotsPanes::openPanes(MainWindow &window, int count)
{
    for (int i = 1; i < count; ++i) {
        if (!window.commandAddNewPaneToTheRight())
            return {};
    }
    const QList<PaneView *> panes = window.paneContainer->panes();
    for (int i = 0; i < panes.size(); ++i) {
        // A table opens in the active pane, so the pane has to be made active before its file is
        // opened.
        window.makePaneActive(panes.at(i));
        if (!openTable(window, QStringLiteral("p%1.csv").arg(i + 1)))
            return {};
    }
    // The loop leaves the last pane active, while the callers start from the first.
    window.setActivePane(panes.constFirst());
    return panes;
}

void TestSlotsPanes::goToPane_data()
{
    // The slot names have to be QByteArray values to match the column type, since Qt Test stores a
    // bare string literal as a QString.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("activeAfter");
    // Commands count panes from 1 and activeAfter counts from 0, so commandGoToPane2 expects index
    // 1. The refused rows expect 0, the pane that was active before.
    QTest::newRow("pane 1") << QByteArray("commandGoToPane1") << true << 0;
    QTest::newRow("pane 2") << QByteArray("commandGoToPane2") << true << 1;
    QTest::newRow("pane 3 of two") << QByteArray("commandGoToPane3") << false << 0;
    QTest::newRow("pane to the right") << QByteArray("commandGoToPaneToTheRight") << true << 1;
    QTest::newRow("no pane to the left") << QByteArray("commandGoToPaneToTheLeft") << false << 0;
    QTest::newRow("no pane below") << QByteArray("commandGoToPaneBelow") << false << 0;
}

void TestSlotsPanes::goToPane()
{
    QFETCH(QByteArray, slot);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    const QList<PaneView *> panes = openPanes(window, 2);
    QCOMPARE(panes.size(), 2);
    QTEST(harness.invoke(slot.constData()), "result");
    QFETCH(int, activeAfter);
    // Checked for refused commands too: returning false is not enough, the active pane must not
    // have moved either.
    QCOMPARE(window.activePaneView(), panes.at(activeAfter));
}

void TestSlotsPanes::removeOnlyPaneClosesItsFiles_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("left");
    // The left column lists what stays open apart from an untitled placeholder, so an empty list
    // means that both files were closed.
    QTest::newRow("not saved") << "Don't Save" << true << QStringList();
    // A refused save stops the command; the table closed before it stays closed.
    QTest::newRow("cancelled") << "Cancel" << false << QStringList({ "b.csv" });
}

void TestSlotsPanes::removeOnlyPaneClosesItsFiles()
{
    QFETCH(QString, answer);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QVERIFY(openTable(window, QStringLiteral("a.csv")));
    TableView *modified = openTable(window, QStringLiteral("b.csv"));
    QVERIFY(modified);
    // Only b.csv is modified. It is opened after a.csv, so the cancelled row can show a.csv
    // already closed when the question about b.csv is refused.
    editCell(modified, QStringLiteral("changed"));
    PaneView *pane = window.activePaneView();
    // One answer is enough, because the unmodified a.csv closes without a question. The size check
    // after the command confirms that exactly one was asked.
    MsgBox::enableScriptedAnswers({ MsgBox::Answer { QMessageBox::NoButton, answer } });

    QTEST(harness.invoke("commandRemoveCurrentPane"), "result");
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    // Compares pointers, so the pane has to be the same object and not a new one put in its place.
    QCOMPARE(window.paneContainer->panes(), QList<PaneView *> { pane });
    QStringList left = namesIn(pane);
    // An emptied pane may show an untitled placeholder, which is not one of the files under test.
    left.removeAll(QStringLiteral("untitled"));
    QTEST(left, "left");
}

// With just the placeholder in the only pane there is nothing to close and no pane to fall back
// on, so the command returns false, keeps the pane and asks nothing.
void TestSlotsPanes::removeOnlyPlaceholderPaneIsRefused()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    PaneView *pane = window.activePaneView();
    QVERIFY(pane);
    QVERIFY(!harness.invoke("commandRemoveCurrentPane"));
    QCOMPARE(window.paneContainer->panes(), QList<PaneView *> { pane });
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestSlotsPanes::removePaneMovesItsTables_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<QList<QStringList>>("after");
    QTest::addColumn<int>("activeAfter");
    // Removing pane 0 of three leaves two panes. The first has no pane to its left, so p1.csv goes
    // to the right-hand neighbour and lands behind p2.csv. The middle pane in the next row goes
    // left instead, giving p1.csv, p2.csv.
    QTest::newRow("first into the second")
        << 0 << QList<QStringList>({ { "p2.csv", "p1.csv" }, { "p3.csv" } }) << 0;
    QTest::newRow("middle into the first")
        << 1 << QList<QStringList>({ { "p1.csv", "p2.csv" }, { "p3.csv" } }) << 0;
    // The last pane closes its tables instead and stays.
    QTest::newRow("last closes its tables")
        << 2 << QList<QStringList>({ { "p1.csv" }, { "p2.csv" }, {} }) << -1;
}

void TestSlotsPanes::removePaneMovesItsTables()
{
    QFETCH(int, removed);
    QFETCH(int, activeAfter);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    const QList<PaneView *> panes = openPanes(window, 3);
    QCOMPARE(panes.size(), 3);
    window.setActivePane(panes.at(removed));

    QVERIFY(harness.invoke("commandRemoveCurrentPane"));
    QList<QStringList> after;
    const QList<PaneView *> left = window.paneContainer->panes();
    for (PaneView *pane : left) {
        // Placeholders are dropped here as well, so the emptied last pane compares equal to an
        // empty list.
        QStringList names = namesIn(pane);
        names.removeAll(QStringLiteral("untitled"));
        after << names;
    }
    QTEST(after, "after");
    // The index counts the panes that are left, not those first opened: 0 after removing pane 0 is
    // the old second pane, which took the tables. A value of -1 skips the check.
    if (activeAfter >= 0)
        QCOMPARE(window.activePaneView(), left.at(activeAfter));
    // The window and the container each list the panes, and a removed pane has to be gone from
    // both.
    QCOMPARE(window.paneViews().size(), left.size());
}

// The middle pane holds p2.csv and a second table with the path of p1.csv. Its tables go to the
// first pane, which already shows p1.csv, so the copy is closed instead of appearing there twice.
void TestSlotsPanes::removePaneClosesACopyTheDestinationShows()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    const QList<PaneView *> panes = openPanes(window, 3);
    QCOMPARE(panes.size(), 3);
    // A second table of p1.csv in the middle pane, as a drag between windows leaves one.
    window.makePaneActive(panes.at(1));
    TableView *copy = window.createTableView(Settings());
    copy->tableModel()->setFilePath(
        panes.at(0)->tableViews().constFirst()->tableModel()->filePath());
    window.addTableViewToActivePane(copy, EDIT);
    window.setActivePane(panes.at(1));
    // QPointer turns null when the view is destroyed. The check on it retries while running the
    // event loop, so a deferred deletion is accepted too.
    QPointer<TableView> guarded(copy);

    QVERIFY(harness.invoke("commandRemoveCurrentPane"));
    QTRY_VERIFY(!guarded);
    const QList<PaneView *> left = window.paneContainer->panes();
    QCOMPARE(left.size(), 2);
    QCOMPARE(namesIn(left.at(0)), QStringList({ "p1.csv", "p2.csv" }));
}

void TestSlotsPanes::switchToTabOnTheRightWraps()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *first = openTable(window, QStringLiteral("a.csv"));
    openTable(window, QStringLiteral("b.csv"));
    TableView *last = openTable(window, QStringLiteral("c.csv"));
    // The wrap is only tested if the last tab is active at the start: right then goes from c.csv
    // to a.csv, and left goes back.
    QCOMPARE(window.activeTable(), last);
    QVERIFY(harness.invoke("commandSwitchToTabOnTheRight"));
    QCOMPARE(window.activeTable(), first);
    QVERIFY(harness.invoke("commandSwitchToTabOnTheLeft"));
    QCOMPARE(window.activeTable(), last);
}

void TestSlotsPanes::switchToTabBeyondTheStripDoesNothing()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    for (int i = 1; i <= 9; ++i)
        QVERIFY(openTable(window, QStringLiteral("t%1.csv").arg(i)));
    TabBar *bar = window.activePaneView()->tabBar();
    QCOMPARE(bar->count(), 9);
    // Tab 2 is chosen first so that a jump to either end of the strip would show. With nine tabs,
    // command 10 returns true and index 1 stays current.
    QVERIFY(harness.invoke("commandSwitchToTab2"));
    QCOMPARE(bar->currentIndex(), 1);
    QVERIFY(harness.invoke("commandSwitchToTab10"));
    QCOMPARE(bar->currentIndex(), 1);
    QCOMPARE(nameOf(window.activeTable()), QStringLiteral("t2.csv"));
}

void TestSlotsPanes::tabCommandsGoToAFocusedEditor()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    openTable(window, QStringLiteral("a.csv"));
    TableView *second = openTable(window, QStringLiteral("b.csv"));
    // Declared after the harness, so it is destroyed before the window. Without a parent it is
    // shown as a window of its own.
    RecordingEditor editor;
    editor.show();
    editor.activateWindow();
    // A widget gets keyboard focus only in an active window, and both changes arrive through
    // events, so each is waited for before a command is sent.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.codeEditor()->setFocus();
    QTRY_VERIFY(editor.codeEditor()->hasFocus());

    QVERIFY(harness.invoke("commandSwitchToTabOnTheRight"));
    QVERIFY(harness.invoke("commandSwitchToTabOnTheLeft"));
    QVERIFY(harness.invoke("commandGoToFile"));
    // With two tabs, a step right and a step left cancel out, so the active table alone could not
    // show that the panes were left alone. The recorded calls do.
    QCOMPARE(editor.calls, QStringList({ "right", "left", "goToFile" }));
    QCOMPARE(window.activeTable(), second);
    QVERIFY(!harness.presented());
}

void TestSlotsPanes::tabSwitchInTheSqlFilterEditorLeavesThePanes()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    openTable(window, QStringLiteral("a.csv"));
    TableView *second = openTable(window, QStringLiteral("b.csv"));
    window.showTextEditorPanel(true, false);
    TextEditorPanelWidget *panel = window.textEditorPanel;
    QVERIFY(panel);
    QVERIFY(panel->showTextEditorTab(QStringLiteral("sql_filter")));
    SqlFilterEditorWidget *filterEditor = panel->sqlFilterEditor();
    QVERIFY(filterEditor && filterEditor->codeEditor());
    filterEditor->codeEditor()->setFocus();
    QTRY_VERIFY(filterEditor->codeEditor()->hasFocus());

    // The editor answers for itself: it has no tabs of its own to switch yet.
    QCOMPARE(harness.invoke("commandSwitchToTabOnTheRight"),
             filterEditor->commandSwitchToTabOnTheRight());
    // Only one step was sent, so had it reached the panes, the two tabs would now show a.csv as
    // active.
    QCOMPARE(window.activeTable(), second);
    QVERIFY(harness.invoke("commandGoToFile"));
    QVERIFY(!harness.presented());
}

void TestSlotsPanes::newWindowEmitsItsList()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QSignalSpy spy(&window, &MainWindow::addMainWindowSignal);
    QVERIFY(harness.invoke("commandNewWindow"));
    const QStringList files { QStringLiteral("/tmp/a.csv"), QStringLiteral("/tmp/b.csv") };
    QVERIFY(window.commandNewWindow(files));
    QCOMPARE(spy.count(), 2);
    // Each spy entry is the argument list of one emission. The slot without arguments comes first
    // and carries an empty list, then the direct call with its two paths in order.
    QCOMPARE(spy.at(0).at(0).toStringList(), QStringList());
    QCOMPARE(spy.at(1).at(0).toStringList(), files);
}

void TestSlotsPanes::sendToPaneBelowCreatesThePane()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    openTable(window, QStringLiteral("a.csv"));
    TableView *sent = openTable(window, QStringLiteral("b.csv"));
    // Remembered before the command, since the active pane may be another one afterwards. The pane
    // is needed to find its new neighbour and to check that a.csv stayed behind.
    PaneView *first = window.activePaneView();
    QCOMPARE(window.paneContainer->paneCount(), 1);

    QVERIFY(harness.invoke("commandSendCurrentFileToPaneBelow"));
    QCOMPARE(window.paneContainer->paneCount(), 2);
    PaneView *below = window.paneContainer->neighbourPane(first, 1);
    QVERIFY(below);
    QCOMPARE(window.paneOfTable(sent), below);
    QCOMPARE(namesIn(first), QStringList({ "a.csv" }));
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included after it.
QTEST_MAIN(TestSlotsPanes)
#include "tst_slots_panes.moc"
