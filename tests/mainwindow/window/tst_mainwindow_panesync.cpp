/*
 * Exercises MainWindow operations mostly by calling its handlers directly, so that focus changes,
 * sync positions and file changes arrive exactly when a test wants them. Tests that need two panes
 * share buildTwoPanes, which leaves pane syncing switched on and b's selection at the first cell.
 * Others watch objects go away through QPointer and let the event loop run until they have. The
 * last test replaces the window's clock, so that it decides itself when a quiet period ends.
 */
#include "columntools/comparecolumnswindow.h"
#include "core/utilities_folders.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/tutorialwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/tabs/tabbar.h"
#include "support/preferenceroot.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// The window's small operations: switching tabs, keeping panes in step, the text-editor focus
// bit, the side bar's welcome border, transient messages and the tutorial window.
class TestMainWindowPaneSync : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void switchToTab_data();
    void switchToTab();
    void unalignedSyncMovesTheSelectionAlongTheAxis_data();
    void unalignedSyncMovesTheSelectionAlongTheAxis();
    void noSync_data();
    void noSync();
    void focusInAPluginEditorSetsTheTextEditorBit_data();
    void focusInAPluginEditorSetsTheTextEditorBit();
    void welcomeBorderFollowsThePanes();
    void transientMessageForATableInNoPaneGoesToTheActivePane();
    void closingTheTutorialWindowClosesItsTable_data();
    void closingTheTutorialWindowClosesItsTable();
    void aDeletedTutorialFileIsWrittenAgain();
    void aDestroyedSourceTableLeavesTheComparison_data();
    void aDestroyedSourceTableLeavesTheComparison();
    void quietPeriodFollowsTheClock();

private:
    // The window with a second pane, each holding a table of the given size.
    struct TwoPanes
    {
        // Holds the window by value, so it is destroyed with the struct at the end of a test. The
        // four pointers refer into it and are not owned; a test that deletes one of those objects
        // must not use its pointer afterwards.
        MainWindow window;
        PaneView *first = nullptr;
        PaneView *second = nullptr;
        TableView *a = nullptr;
        TableView *b = nullptr;
    };
    // Fills a struct the caller already has, because a MainWindow, being a QObject, can be neither
    // copied nor returned by copy.
    static void buildTwoPanes(TwoPanes &f, int rowsOfB, int colsOfB);
    std::optional<PreferenceRoot> root;
};

void TestMainWindowPaneSync::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowPaneSync::cleanup()
{
    root.reset();
}

void TestMainWindowPaneSync::buildTwoPanes(TwoPanes &f, int rowsOfB, int colsOfB)
{
    f.window.setAttribute(Qt::WA_DeleteOnClose, false);
    f.first = f.window.activePaneView();
    // The table the window starts with. It keeps its own size; rowsOfB and colsOfB apply to b
    // alone.
    f.a = f.window.activeTable();
    f.second = f.window.createPane();
    f.window.paneContainer->addPane(f.second);
    f.b = f.window.addNewTableToPane(f.second, false);
    // The new table is emptied first and then filled, so b ends with exactly the requested size
    // whatever size new tables come with.
    TableModel *model = f.b->tableModel();
    model->removeRows(0, model->rowCount());
    model->removeColumns(0, model->columnCount());
    model->insertRows(0, rowsOfB);
    model->insertColumns(0, colsOfB);
    // A known starting cell: the sync tests read movement, or the lack of it, against (0, 0).
    f.b->moveSelection(0, 0);
    f.window.settings.setValue(SYNC_PANES_SETTING, true);
}

void TestMainWindowPaneSync::switchToTab_data()
{
    // Tabs are counted from 1 in n but from 0 in index, so n = 2 means index 1.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("index");
    QTest::newRow("second") << 2 << 1;
    QTest::newRow("third") << 3 << 2;
    // Neither 10 nor 0 names one of the three tabs, so the current tab stays at index 0, where the
    // test puts it before the call.
    QTest::newRow("tab 10 of three") << 10 << 0;
    QTest::newRow("zero") << 0 << 0;
}

void TestMainWindowPaneSync::switchToTab()
{
    QFETCH(int, n);
    QFETCH(int, index);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    PaneView *pane = window.activePaneView();
    TableView *first = window.activeTable();
    window.promoteNewTable(first);
    for (int i = 0; i < 2; ++i)
        window.promoteNewTable(window.addNewTableToPane(pane, false));
    // The expected indexes depend on there being three tabs, so this is checked before switching.
    QCOMPARE(pane->tabBar()->count(), 3);
    pane->tabBar()->switchToTab(0);
    window.switchToTab(n);
    QCOMPARE(pane->tabBar()->currentIndex(), index);
}

void TestMainWindowPaneSync::unalignedSyncMovesTheSelectionAlongTheAxis_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // The source position is row 7, column 3 in each case. Syncing along the row axis alone moves
    // b from (0, 0) to (7, 0), along the column axis to (0, 3), along both to (7, 3).
    QTest::newRow("row axis") << int(Axis::Row) << 50 << 7 << 0;
    QTest::newRow("column axis") << int(Axis::Column) << 50 << 0 << 3;
    QTest::newRow("both") << int(Axis::Both) << 50 << 7 << 3;
    // With 5 rows, row 7 does not exist in b, so the selection stops at the last row, index 4.
    QTest::newRow("past the end") << int(Axis::Row) << 5 << 4 << 0;
    // A single row holds the row at 0, yet the column still follows to 3.
    QTest::newRow("single row") << int(Axis::Both) << 1 << 0 << 3;
}

void TestMainWindowPaneSync::unalignedSyncMovesTheSelectionAlongTheAxis()
{
    QFETCH(int, axis);
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, col);
    TwoPanes f;
    // Ten columns in every case, so column 3 fits and only the row can run past the end.
    buildTwoPanes(f, rows, 10);
    f.window.onPaneSyncPositionChanged(f.a, 7, 3, Axis(axis), false);
    const Range cell = f.b->getMainCell();
    QCOMPARE(cell.startRow, row);
    QCOMPARE(cell.startCol, col);
    // The flag must be down again once the call returns.
    QVERIFY(!f.window.syncingPanes);
}

void TestMainWindowPaneSync::noSync_data()
{
    QTest::addColumn<bool>("syncOn");
    QTest::addColumn<bool>("restoring");
    QTest::addColumn<bool>("sourceShown");
    // Each row spoils one condition and leaves the other two favourable, so a failure points to
    // the condition that was ignored.
    QTest::newRow("setting off") << false << false << true;
    QTest::newRow("during a restore") << true << true << true;
    QTest::newRow("source in no pane") << true << false << false;
}

void TestMainWindowPaneSync::noSync()
{
    QFETCH(bool, syncOn);
    QFETCH(bool, restoring);
    QFETCH(bool, sourceShown);
    TwoPanes f;
    buildTwoPanes(f, 50, 10);
    // Overrides the true that buildTwoPanes stored.
    f.window.settings.setValue(SYNC_PANES_SETTING, syncOn);
    f.window.sessionRestoreInProgress = restoring;
    // A table with no parent, in no pane. Declared after f, it is destroyed before the window.
    TableView stray;
    f.window.onPaneSyncPositionChanged(sourceShown ? f.a : &stray, 7, 3, Axis::Both, false);
    const Range cell = f.b->getMainCell();
    // b has to be where buildTwoPanes left it.
    QCOMPARE(cell.startRow, 0);
    QCOMPARE(cell.startCol, 0);
    f.window.sessionRestoreInProgress = false;
}

void TestMainWindowPaneSync::focusInAPluginEditorSetsTheTextEditorBit_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<Context>("restored");
    // Returning to the table brings back both table bits, but while a cell is being edited the
    // navigation bit stays off.
    QTest::newRow("not editing") << false << Context(TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT);
    QTest::newRow("editing") << true << Context(TABLE_ACTIVE_CONTEXT);
}

void TestMainWindowPaneSync::focusInAPluginEditorSetsTheTextEditorBit()
{
    QFETCH(bool, editing);
    QFETCH(Context, restored);
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window.activeTable());
    auto *holder = new QWidget(window.activePaneView());
    // The property sits on the holder and the line edit inside it gets the focus, so the window
    // has to look at the focused widget's ancestors to recognise a plug-in editor.
    holder->setProperty("pluginEditorWidget", true);
    auto *editor = new QLineEdit(holder);
    // The widget is passed in directly; the window is never shown and no real focus change is
    // needed.
    window.updateTextEditorFocusContext(editor);
    const Context inEditor = window.contextWord();
    QVERIFY(inEditor & TEXT_EDITOR_FOCUS_CONTEXT);
    QCOMPARE(inEditor & (TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT), Context(0));
    // Only the context bit is set, no cell editor is opened. It has to be in place before the next
    // call, which works out the bits to restore.
    if (editing)
        window.context |= CELL_EDITING_CONTEXT;
    window.updateTextEditorFocusContext(window.activeTable());
    const Context back = window.contextWord();
    QVERIFY(!(back & TEXT_EDITOR_FOCUS_CONTEXT));
    QCOMPARE(back & (TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT), restored);
    // Losing the focus to nothing, with the bit already gone, changes nothing.
    window.updateTextEditorFocusContext(nullptr);
    QCOMPARE(window.contextWord(), back);
}

void TestMainWindowPaneSync::welcomeBorderFollowsThePanes()
{
    TwoPanes f;
    buildTwoPanes(f, 5, 5);
    QVERIFY(f.window.sideBar);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Both panes are set explicitly, so the result does not depend on what they show at the start.
    // One pane with a visible welcome surface is enough for the border.
    f.first->setWelcomeSurfaceVisible(false);
    f.second->setWelcomeSurfaceVisible(true);
    f.window.updateSidebarWelcomeBorder();
    QCOMPARE(f.window.sideBar->property("welcomeSurfaceVisible").toBool(), true);
    f.second->setWelcomeSurfaceVisible(false);
    f.window.updateSidebarWelcomeBorder();
    QCOMPARE(f.window.sideBar->property("welcomeSurfaceVisible").toBool(), false);
    // A forgotten pane no longer counts.
    f.second->setWelcomeSurfaceVisible(true);
    // No update call follows, so forgetPane has to refresh the side bar itself. The pane's own
    // surface is still marked visible at this point.
    f.window.forgetPane(f.second);
    QCOMPARE(f.window.sideBar->property("welcomeSurfaceVisible").toBool(), false);
    // Out of the window's list, the pane is the caller's to delete.
    delete f.second;
}

void TestMainWindowPaneSync::transientMessageForATableInNoPaneGoesToTheActivePane()
{
    TwoPanes f;
    buildTwoPanes(f, 5, 5);
    // Moving b's selection while building made its pane the active one.
    f.window.setActiveTable(f.a, false);
    TableView stray;
    f.window.showTransientPaneMessage(QStringLiteral("stray"), &stray);
    QVERIFY(f.first->transientMessageWidget());
    QCOMPARE(f.first->transientMessageWidget()->text(), QStringLiteral("stray"));
    QVERIFY(!f.second->transientMessageWidget());
    // The first pane is active, yet the message goes to the second, because that pane holds b.
    f.window.showTransientPaneMessage(QStringLiteral("held"), f.b);
    QVERIFY(f.second->transientMessageWidget());
    QCOMPARE(f.second->transientMessageWidget()->text(), QStringLiteral("held"));
    // A null table is treated like one in no pane: the active pane shows the message, in place of
    // "stray".
    f.window.showTransientPaneMessage(QStringLiteral("none"), nullptr);
    QCOMPARE(f.first->transientMessageWidget()->text(), QStringLiteral("none"));
}

namespace {

// Writes down the tables the window asks to close.
class ClosingWindow : public MainWindow
{
public:
    // The pointers stay usable because the override below records a request without destroying the
    // table.
    QList<TableView *> closed;
    // Reports success, as a completed close would, so that the caller carries on.
    bool closeFile(TableView *view, bool) override
    {
        closed.append(view);
        return true;
    }
};

} // namespace

void TestMainWindowPaneSync::closingTheTutorialWindowClosesItsTable_data()
{
    QTest::addColumn<bool>("byTheUser");
    QTest::addColumn<bool>("leaveFile");
    QTest::addColumn<bool>("tableClosed");
    // leaveFile has no effect in this row, since the test reads it only when it hides the tutorial
    // by showTutorial.
    QTest::newRow("the user closes the window") << true << false << true;
    QTest::newRow("hidden, file closed") << false << false << true;
    QTest::newRow("hidden, file left") << false << true << false;
}

void TestMainWindowPaneSync::closingTheTutorialWindowClosesItsTable()
{
    QFETCH(bool, byTheUser);
    QFETCH(bool, leaveFile);
    QFETCH(bool, tableClosed);
    ClosingWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.showTutorial(true, true);
    // Becomes null when the tutorial window is destroyed, which is what the test waits for below.
    QPointer<TutorialWindow> tutorial = window.openTutorialWindow();
    QVERIFY(tutorial);
    // The tutorial table as the open flow would have left it.
    TableView *table = window.activeTable();
    // The path alone marks this as the tutorial's table.
    table->tableModel()->setFilePath(Utilities::tutorialDataFilePath());
    if (byTheUser)
        tutorial->close();
    else
        window.showTutorial(false, leaveFile);
    // The deletion may wait for the event loop, so the check is repeated while events are
    // processed.
    QTRY_VERIFY(!tutorial);
    QVERIFY(!window.openTutorialWindow());
    QCOMPARE(window.closed, tableClosed ? QList<TableView *>({ table }) : QList<TableView *>());
}

void TestMainWindowPaneSync::aDeletedTutorialFileIsWrittenAgain()
{
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString path = Utilities::tutorialDataFilePath();
    window.showTutorial(true, true);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(QFile::remove(path));
    // The tutorial is already open here, and asking for it again still has to restore the missing
    // file.
    window.showTutorial(true, true);
    QVERIFY(QFileInfo::exists(path));
    // Takes the tutorial window away and leaves the file in place.
    window.showTutorial(false, true);
}

void TestMainWindowPaneSync::aDestroyedSourceTableLeavesTheComparison_data()
{
    QTest::addColumn<bool>("byItsPane");
    QTest::newRow("closed") << false;
    QTest::newRow("its pane removed") << true;
}

void TestMainWindowPaneSync::aDestroyedSourceTableLeavesTheComparison()
{
    QFETCH(bool, byItsPane);
    TwoPanes f;
    buildTwoPanes(f, 3, 2);
    f.window.openCompareColumnsWindow();
    CompareColumnsWindow *compare = f.window.currentCompareColumnsWindow();
    QVERIFY(compare);
    // An untitled table: the comparison names no file the close flow could match.
    QVERIFY(f.b->tableModel()->filePath().isEmpty());
    // A real edit goes through b's undo stack first. Tracking alone logs nothing for a table
    // without one, as the fresh table at the end shows.
    Range edited(0, 0, 1);
    edited.value = QStringLiteral("typed");
    f.b->pushUndoCommand(
        new SetModelDataCommand(f.b->tableModel(), RangeVector { edited }, false, true));
    f.window.trackCompareColumnsChange(f.b);
    QCOMPARE(f.window.compareColumnsChangeLog(), (std::vector<TableView *> { f.b }));
    QVERIFY(compare->undoLastChangeButton()->isEnabled());

    // Used only as a key to look up in the index and never dereferenced, since the table will be
    // gone by then.
    const TableView *address = f.b;
    QPointer<TableView> gone = f.b;
    if (byItsPane) {
        f.window.removePane(f.second);
    } else {
        // b has been edited, so closing it asks about saving. The scripted answer keeps that
        // question from waiting for a user.
        MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
        QVERIFY(f.window.closeFile(f.b, true));
        // Switched off at once, so that no scripted answers carry over into later message boxes.
        MsgBox::disableTestSeam();
    }
    QTRY_VERIFY(!gone);
    // The log, the index by table and the button's state must all let go of the table. An entry
    // left under the old address could be taken for a new table's.
    QVERIFY(f.window.compareColumnsChangeLog().empty());
    QVERIFY(!f.window.compareUndoIndexByTable.contains(address));
    QVERIFY(!compare->undoLastChangeButton()->isEnabled());

    // A table made afterwards, possibly at the same address, has nothing logged.
    TableView *fresh = f.window.addNewTableToPane(f.first, true);
    QVERIFY(fresh);
    // Nothing was edited in this table, so tracking it must leave the log empty and the button
    // disabled.
    f.window.trackCompareColumnsChange(fresh);
    QVERIFY(f.window.compareColumnsChangeLog().empty());
    QVERIFY(!compare->undoLastChangeButton()->isEnabled());
}

// The quiet period, with the clock moved by the test: a change the watcher reports while the
// period lasts waits, and is taken up by a later look once the clock has passed its end.
void TestMainWindowPaneSync::quietPeriodFollowsTheClock()
{
    // Declared before the window, so the directory and its file outlive it.
    QTemporaryDir dir;
    const QString path = writeFileIn(dir, QStringLiteral("own.csv"), "a\n1\n");
    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // With automatic refresh the table reloads without a question, so the row count alone shows
    // when a change was taken up.
    window.setSetting(REFRESH_BEHAVIOR_SETTING, int(AUTO_REFRESH));
    QDateTime now = QDateTime::currentDateTimeUtc();
    // The lambda captures now by reference, so assigning to now moves the window's clock.
    window.setExternalChangeClock([&now] { return now; });
    QVERIFY(window.openFiles({ path }));
    TableView *view = window.findTableViewByFilePath(path);
    QVERIFY(view);
    // Loading has to finish before the rows are counted, or the baseline would be wrong.
    QTRY_VERIFY(!view->isBusy());
    window.watchFile(path);
    // The state is recorded before the file is touched, so the later append differs from it.
    window.recordFileState(path);
    const int rows = view->tableModel()->getDataRowCount();

    window.deferExternalChangeChecks(path);
    window.deferExternalChangeChecks(QString());
    {
        // The inner scope closes the file, and so writes out its buffer, before the change is
        // reported. The 4 bytes "2\n3\n" are two more rows, hence rows + 2 at the end.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write("2\n3\n"), qint64(4));
    }
    window.onFileChanged(path);
    // Real time passes, the clock does not: every look finds the period still running.
    QTest::qWait(MainWindow::externalChangeDelayMs * 3);
    QCOMPARE(view->tableModel()->getDataRowCount(), rows);
    // One millisecond short of the end, so the period must still hold. Together with the 1 ms
    // added below, the clock has then moved by exactly ownWriteQuietMs.
    now = now.addMSecs(MainWindow::ownWriteQuietMs - 1);
    QTest::qWait(MainWindow::externalChangeDelayMs * 2);
    QCOMPARE(view->tableModel()->getDataRowCount(), rows);
    // Its end is no longer in the future: the next look reloads the table.
    now = now.addMSecs(1);
    QTRY_COMPARE_WITH_TIMEOUT(view->tableModel()->getDataRowCount(), rows + 2, 5000);
    // Lets the reload finish before the window and the directory are destroyed.
    QTRY_VERIFY(!view->isBusy());
}

QTEST_MAIN(TestMainWindowPaneSync)
#include "tst_mainwindow_panesync.moc"
