/*
 * Builds windows with several panes, moves tables about and checks which pane, tab and window each
 * table ends up in. Tests use PaneWindow, whose closeFile answers at once and records the paths,
 * so a closed table can be told from a moved one. Tables get paths under the current
 * PreferenceRoot, and two tables with the same path count as copies of one file. Where a table may
 * be deleted, the test holds it in a QPointer, which turns null when the object goes.
 */
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"

#include <QPointer>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Closing takes the table out at once; a path in refusedPaths keeps its table, as a cancelled
// save question would.
class PaneWindow : public MainWindow
{
public:
    // Default settings, an empty command table and no extensions give each test the same plain
    // window. It lives on the stack, so deletion on close is turned off.
    PaneWindow() : MainWindow(Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig())
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        resize(1200, 800);
    }

    // Returns false for a refused path and leaves the table untouched. Otherwise the view leaves
    // its pane before it is deleted, so the pane never keeps a pointer to a dead view.
    bool closeFile(TableView *view, bool keepEmptyPane) override
    {
        Q_UNUSED(keepEmptyPane);
        // Recorded before the refusal check, so closed lists attempts, refused ones included. The
        // path has to be read while the view still exists.
        closed << view->tableModel()->filePath();
        if (refusedPaths.contains(view->tableModel()->filePath()))
            return false;
        if (PaneView *pane = paneOfTable(view))
            pane->removeTableView(view);
        delete view;
        return true;
    }

    QStringList closed;
    QStringList refusedPaths;
};

// A table with a file path of its own, placed in the pane as an opened file would be.
TableView *addFileTable(PaneWindow &window, PaneView *pane, const QString &path)
{
    // The table is added to whichever pane is active, so the wanted pane is activated first. It
    // stays active afterwards, which tests with several panes must allow for.
    window.makePaneActive(pane);
    TableView *view = window.createTableView(Settings());
    // The path is set on the model only; nothing is written to disk here.
    view->tableModel()->setFilePath(path);
    window.addTableViewToActivePane(view, EDIT);
    return view;
}

// Changes the top left cell through the undo stack, so the edit can be undone later. A failed
// QVERIFY only leaves this helper; the calling test runs on.
void editCell(TableView *view, const QString &text)
{
    Range cell(0, 0, 1);
    cell.value = text;
    QVERIFY(view->pushUndoCommand(
        new SetModelDataCommand(view->tableModel(), RangeVector { cell }, false, true)));
}

QString cellText(const TableView *view)
{
    const TableModel *model = view->tableModel();
    return model->data(model->index(0, 0), Qt::DisplayRole).toString();
}

} // namespace

// Laying panes out and moving tables between panes and windows.
class TestMainWindowPaneMoves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { root.emplace(); QVERIFY(root->isValid()); }
    void cleanup() { root.reset(); }
    void singlePaneClosesCopiesAndGathersTheRest();
    void refusedCloseLeavesTheLayout();
    void twoColumnsFromOnePaneKeepTheActiveTable();
    void arrangeRefusesCounts_data();
    void arrangeRefusesCounts();
    void addNewPaneRefusedAtTheGridLimit_data();
    void addNewPaneRefusedAtTheGridLimit();
    void addNewPaneWithoutTablesKeepsOnePane();
    void removingTheLastPaneShowsTheWelcome();
    void movingTheOnlyTableLeavesAPlaceholder();
    void movingOntoAPlaceholderReplacesIt();
    void movingToAnotherWindowKeepsHistory();
    void movedTableEnablesTheNewWindowsFileProperties();
    void droppingACopyClosesTheDraggedTable();
    void draggedOutTableIsAnnounced();

private:
    // Usable only between init and cleanup, while root holds a value.
    QString path(const char *name) const { return root->root() + u'/' + QLatin1String(name); }
    // Rebuilt by init for every test and data row.
    std::optional<PreferenceRoot> root;
};

void TestMainWindowPaneMoves::singlePaneClosesCopiesAndGathersTheRest()
{
    PaneWindow window;
    PaneView *first = window.activePaneView();
    TableView *shared = addFileTable(window, first, path("shared.csv"));
    PaneView *second = window.createPaneBeside(first, 3);
    PaneView *third = window.createPaneBeside(second, 3);
    QVERIFY(second && third);
    QPointer<TableView> copyInSecond = addFileTable(window, second, path("shared.csv"));
    TableView *own = addFileTable(window, second, path("own.csv"));
    // The layout is now first: shared; second: shared and own; third: shared. Only own exists
    // nowhere else.
    QPointer<TableView> copyInThird = addFileTable(window, third, path("shared.csv"));
    window.setActiveTable(own);

    QVERIFY(window.displayPaneColumns(1));
    // Two closes, both of shared.csv: the extra copies are closed, while own.csv is moved and so
    // never reaches closeFile.
    QCOMPARE(window.closed, QStringList({ path("shared.csv"), path("shared.csv") }));
    QVERIFY(!copyInSecond);
    QVERIFY(!copyInThird);
    // The grid and the window's own list must agree, so a pane removed from one may not linger in
    // the other.
    QCOMPARE(window.paneGrid()->panes(), QList<PaneView *> { first });
    QCOMPARE(window.paneViews(), QList<PaneView *> { first });
    QCOMPARE(first->tableViews(), QList<TableView *>({ shared, own }));
    QCOMPARE(window.activeTable(), own);
}

void TestMainWindowPaneMoves::refusedCloseLeavesTheLayout()
{
    PaneWindow window;
    PaneView *first = window.activePaneView();
    addFileTable(window, first, path("a.csv"));
    PaneView *second = window.createPaneBeside(first, 3);
    TableView *copy = addFileTable(window, second, path("a.csv"));
    // The copy in the second pane has to close before the panes can be gathered; refusing it must
    // stop the change with both panes and the copy still in place.
    window.refusedPaths << path("a.csv");
    QVERIFY(!window.displayPaneColumns(1));
    QCOMPARE(window.paneGrid()->paneCount(), 2);
    QCOMPARE(window.paneOfTable(copy), second);
}

void TestMainWindowPaneMoves::twoColumnsFromOnePaneKeepTheActiveTable()
{
    PaneWindow window;
    TableView *table = addFileTable(window, window.activePaneView(), path("a.csv"));
    window.setActiveTable(table);
    QVERIFY(window.displayPaneColumns(2));
    const QList<PaneView *> grid = window.paneGrid()->panes();
    QCOMPARE(grid.size(), 2);
    QCOMPARE(window.activeTable(), table);
    QCOMPARE(window.paneOfTable(table), grid.at(0));
    QCOMPARE(grid.at(1)->tableViewCount(), 1);
    // There was only one table to share out, so the second pane is filled with an untouched new
    // one instead of being left empty.
    QVERIFY(window.isUnmodifiedNewTable(grid.at(1)->currentTableView()));
    QVERIFY(window.displayPaneRows(3));
    // Asking for rows replaces the two columns with a single column of three panes.
    QCOMPARE(window.paneGrid()->sizes().columnSizes.size(), 1);
    QCOMPARE(window.paneGrid()->paneCount(), 3);
    QCOMPARE(window.activeTable(), table);
}

void TestMainWindowPaneMoves::arrangeRefusesCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("columns");
    QTest::newRow("no columns") << 0 << true;
    QTest::newRow("nine columns") << 9 << true;
    QTest::newRow("seven rows") << 7 << false;
}

void TestMainWindowPaneMoves::arrangeRefusesCounts()
{
    QFETCH(int, count);
    QFETCH(bool, columns);
    PaneWindow window;
    QVERIFY(!window.arrangePanes(count, columns));
    // A refused count changes nothing: the window keeps the one pane it started with.
    QCOMPARE(window.paneGrid()->paneCount(), 1);
}

void TestMainWindowPaneMoves::addNewPaneRefusedAtTheGridLimit_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("allowed");
    // As the row names tell, direction 3 adds a pane to the right and 1 adds one below; each has
    // its own limit.
    QTest::newRow("to the right") << 3 << PaneContainer::maxColumns;
    QTest::newRow("below") << 1 << PaneContainer::maxPanesPerColumn;
}

void TestMainWindowPaneMoves::addNewPaneRefusedAtTheGridLimit()
{
    QFETCH(int, direction);
    QFETCH(int, allowed);
    PaneWindow window;
    // Counting starts at 1 because the window already has a pane, so allowed - 1 additions fill
    // the grid up to its limit.
    for (int i = 1; i < allowed; ++i)
        QVERIFY(window.addNewPane(direction));
    QCOMPARE(window.paneGrid()->paneCount(), allowed);
    PaneView *before = window.activePaneView();
    TableView *activeBefore = window.activeTable();
    QVERIFY(!window.addNewPane(direction));
    QCOMPARE(window.paneGrid()->paneCount(), allowed);
    // A refused call must not leave behind a pane view that was made but never placed in the grid.
    QCOMPARE(window.paneViews().size(), allowed);
    QCOMPARE(window.activePaneView(), before);
    QCOMPARE(window.activeTable(), activeBefore);
}

void TestMainWindowPaneMoves::addNewPaneWithoutTablesKeepsOnePane()
{
    PaneWindow window;
    window.discardAllTables();
    QVERIFY(window.getAllTableViews().empty());
    QVERIFY(!window.activeTable());
    // The call succeeds without adding a pane: the empty pane is used and receives a new table, so
    // there is still one pane and now one table.
    QVERIFY(window.addNewPane(3));
    QCOMPARE(window.paneGrid()->paneCount(), 1);
    QCOMPARE(window.getAllTableViews().size(), size_t(1));
    QVERIFY(window.activeTable());
}

void TestMainWindowPaneMoves::removingTheLastPaneShowsTheWelcome()
{
    PaneWindow window;
    PaneView *pane = window.activePaneView();
    window.discardAllTables();
    window.removePane(pane);
    // The last pane is kept, not replaced: the same pointer stays in the grid and remains active,
    // only without a table.
    QCOMPARE(window.paneGrid()->panes(), QList<PaneView *> { pane });
    QCOMPARE(window.activePaneView(), pane);
    QVERIFY(!window.activeTable());
    // With no table left, every context bit in this mask must be off.
    QCOMPARE(window.contextWord() & MainWindow::noTableClearedContext, Context(0));
}

void TestMainWindowPaneMoves::movingTheOnlyTableLeavesAPlaceholder()
{
    PaneWindow window;
    PaneView *source = window.activePaneView();
    TableView *table = addFileTable(window, source, path("a.csv"));
    PaneView *target = window.createPaneBeside(source, 3);
    QVERIFY(window.moveTableToPane(table, target));
    QCOMPARE(window.paneOfTable(table), target);
    QCOMPARE(target->tabBar()->count(), 1);
    QCOMPARE(source->tableViewCount(), 1);
    QVERIFY(window.isUnmodifiedNewTable(source->currentTableView()));
    // Moving a table to the pane it is already in reports success and must not add it a second
    // time.
    QVERIFY(window.moveTableToPane(table, target));
    QCOMPARE(target->tableViewCount(), 1);
}

void TestMainWindowPaneMoves::movingOntoAPlaceholderReplacesIt()
{
    PaneWindow window;
    PaneView *source = window.activePaneView();
    TableView *table = addFileTable(window, source, path("a.csv"));
    // A second table keeps the source pane from running empty, so only the target's placeholder is
    // at stake.
    addFileTable(window, source, path("b.csv"));
    PaneView *target = window.createPaneBeside(source, 3);
    TableView *placeholder = window.addNewTableToPane(target, false);
    QPointer<TableView> guarded(placeholder);
    window.setActiveTable(table);
    QVERIFY(window.moveTableToPane(table, target));
    QCOMPARE(target->tableViews(), QList<TableView *> { table });
    QCOMPARE(window.activeTable(), table);
    // The placeholder leaves the pane at once, but its deletion may come later, so the check keeps
    // running the event loop until the pointer is null.
    QTRY_VERIFY(!guarded);
}

void TestMainWindowPaneMoves::movingToAnotherWindowKeepsHistory()
{
    PaneWindow source;
    PaneWindow target;
    TableView *table = addFileTable(source, source.activePaneView(), path("a.csv"));
    // Two separate edits, so that one undo after the move has an earlier text to return to.
    editCell(table, QStringLiteral("first"));
    editCell(table, QStringLiteral("second"));
    source.setActiveTable(table);
    QVERIFY(!table->isUndoStackClean());
    QVERIFY(source.moveTableToWindow(table, &target, nullptr, true, true));
    QVERIFY(!source.paneOfTable(table));
    QCOMPARE(target.paneOfTable(table), target.activePaneView());
    QCOMPARE(target.activeTable(), table);
    // The target's own starting table is gone, leaving only the moved one.
    QCOMPARE(target.getAllTableViews().size(), size_t(1));
    // The source pane got a table of its own again.
    QCOMPARE(source.getAllTableViews().size(), size_t(1));
    QVERIFY(source.activeTable() && source.activeTable() != table);
    QVERIFY(!table->isUndoStackClean());
    table->undo();
    // Undoing "second" brings back "first", which shows that the undo stack travelled with the
    // table and still acts on its model.
    QCOMPARE(cellText(table), QStringLiteral("first"));
}

void TestMainWindowPaneMoves::movedTableEnablesTheNewWindowsFileProperties()
{
    PaneWindow source;
    PaneWindow target;
    // The page is opened before the move, so the widget has to pick up the new table by itself
    // while already in use.
    target.utilitiesPanel->showPage(0);
    FilePropertiesWidget *panel = target.utilitiesPanel->filePropertiesWidget();
    QVERIFY(panel);
    TableView *table = addFileTable(source, source.activePaneView(), path("a.csv"));
    source.setActiveTable(table);
    // A torn-off window: its own placeholder goes and the moved table is all it holds.
    QVERIFY(source.moveTableToWindow(table, &target, nullptr, true, true));
    QCOMPARE(target.activeTable(), table);
    // Checks the model as well as the enabled state, since the panel could be enabled and still
    // describe the table that was replaced.
    QCOMPARE(panel->model, table->tableModel());
    QVERIFY(panel->isEnabled());
    QVERIFY(panel->renameButton->isEnabled());
}

void TestMainWindowPaneMoves::droppingACopyClosesTheDraggedTable()
{
    PaneWindow source;
    PaneWindow target;
    QPointer<TableView> dragged = addFileTable(source, source.activePaneView(), path("a.csv"));
    TableView *existing = addFileTable(target, target.activePaneView(), path("a.csv"));
    // The target already has a.csv open, so the dragged view is closed through its own window and
    // the existing table becomes active instead of a second copy being added.
    QVERIFY(target.dropTableOnPane(dragged, target.activePaneView(),
                                   source.activePaneView()->tabBar()));
    QCOMPARE(source.closed, QStringList { path("a.csv") });
    QVERIFY(!dragged);
    QCOMPARE(target.activeTable(), existing);

    TableView *other = addFileTable(source, source.activePaneView(), path("b.csv"));
    // b.csv is not open in the target, so this time the table itself changes windows.
    QVERIFY(target.dropTableOnPane(other, target.activePaneView(),
                                   source.activePaneView()->tabBar()));
    QCOMPARE(target.activeTable(), other);
    QVERIFY(!source.paneOfTable(other));
}

void TestMainWindowPaneMoves::draggedOutTableIsAnnounced()
{
    PaneWindow window;
    PaneWindow stranger;
    QSignalSpy announced(&window, &MainWindow::moveTableToNewWindowSignal);
    // A table that belongs to another window must not be announced by this one.
    window.onTabDraggedOut(stranger.activeTable(), QPoint(5, 6), QPoint(1, 2));
    QCOMPARE(announced.count(), 0);
    window.onTabDraggedOut(window.activeTable(), QPoint(5, 6), QPoint(1, 2));
    QCOMPARE(announced.count(), 1);
    // Argument 1 of the signal is the first of the two points passed in, (5, 6), not (1, 2).
    QCOMPARE(announced.at(0).at(1).toPoint(), QPoint(5, 6));
}

QTEST_MAIN(TestMainWindowPaneMoves)
#include "tst_mainwindow_panemoves.moc"
