/*
 * Checks how MainWindow keeps its context word, the set of bits that decides which commands are
 * enabled, while tables are activated, moved between panes, closed or refused. Each test gets its
 * window from makeWindow, whose ClosingWindow type replaces closing a file with a scripted
 * question. After a change of state the tests typically call verifyActions, which holds the
 * command actions against the current word. The message box seam and the macro recorder are shared
 * by the whole process, so cleanup resets both before it drops the preference root.
 */
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "support/preferenceroot.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Closing a table asks about unsaved changes through the message box's scripted seam; a
// cancelled question keeps the table.
class ClosingWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;

    // Returns false and leaves the table alone when the answer is Cancel. On any other answer the
    // table is deleted before the call returns, so after true the caller must not touch the view
    // again.
    bool closeFile(TableView *view, bool keepEmptyPane) override
    {
        Q_UNUSED(keepEmptyPane);
        ++closeRequests;
        const auto answer = MsgBox::showMessage(this, QStringLiteral("Close"),
                                             QStringLiteral("Save changes?"),
                                             QMessageBox::Discard | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return false;
        // The table leaves its pane before it is deleted, so the pane is not left with a dangling
        // pointer. A table in no pane is simply deleted.
        if (PaneView *pane = paneOfTable(view))
            pane->removeTableView(view);
        delete view;
        return true;
    }

    // Counts requests before the question is put, so cancelled ones are included.
    int closeRequests = 0;
};

} // namespace

// How the window keeps its context word and which table and pane are active.
class TestMainWindowContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void removingTextEditorFocus_data();
    void removingTextEditorFocus();
    void tableInNoPaneChangesNothing();
    void readOnlyTableDisablesSaveOnly();
    void activationTakesTheTableBitsAndKeepsTheWindowBits();
    void busyTableIsActivatedWithoutItsCommandBits();
    void fullGridRefusesToSend();
    void sendingMovesTheTableAndRefillsTheSource();
    void sendingToACopyOfTheFile_data();
    void sendingToACopyOfTheFile();
    void typedIntoPlaceholderStays();
    void emptyPaneLeavesNoTableActive();
    void macroRecordingTwiceOnlyRefreshes();

private:
    std::unique_ptr<ClosingWindow> makeWindow();
    // Every command action is enabled exactly as its masks accept the word.
    static void verifyActions(const MainWindow &window);
    std::optional<PreferenceRoot> root;
};

void TestMainWindowContext::init()
{
    root.emplace();
    QVERIFY(root->isValid());
}

void TestMainWindowContext::cleanup()
{
    MsgBox::disableTestSeam();
    // Cleanup also runs after a failed test, so a recording that a test did not get to stop ends
    // here.
    MacroRecorder::instance().stopRecording();
    root.reset();
}

std::unique_ptr<ClosingWindow> TestMainWindowContext::makeWindow()
{
    auto window = std::make_unique<ClosingWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                                  MainWindowConfig());
    // The unique_ptr owns the window; with delete-on-close still set, closing it would lead to a
    // second deletion.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1000, 700);
    return window;
}

// Collects the names of all mismatched commands, so that one failure shows the whole list. A
// failed check returns from this helper and not from the calling test, which runs on but is
// reported as failed.
void TestMainWindowContext::verifyActions(const MainWindow &window)
{
    QStringList wrong;
    int checked = 0;
    for (const Command &command : window.commandTable.commands) {
        if (!command.action)
            continue;
        ++checked;
        if (command.action->isEnabled() != command.isEnabledIn(window.contextWord()))
            wrong << command.name;
    }
    // Guards against a command table without actions, for which the comparison would pass with
    // nothing compared.
    QVERIFY(checked > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", ")));
}

// The last two columns give the expected table and navigation bits after the removal. Removing
// 0x80000 alone brings both back; 0x80001, which adds 0x1, leaves neither, and 0x80004, which adds
// 0x4, leaves the table bit alone. Loading holds back both bits, and cell editing holds back
// navigation.
void TestMainWindowContext::removingTextEditorFocus_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<uint>("removed");
    QTest::addColumn<bool>("tableBit");
    QTest::addColumn<bool>("gridBit");
    QTest::newRow("back to the grid") << false << false << 0x80000u << true << true;
    QTest::newRow("while loading") << true << false << 0x80000u << false << false;
    QTest::newRow("together with 0x1") << false << false << 0x80001u << false << false;
    QTest::newRow("while editing") << false << true << 0x80000u << true << false;
    QTest::newRow("together with 0x4") << false << false << 0x80004u << true << false;
}

void TestMainWindowContext::removingTextEditorFocus()
{
    QFETCH(bool, busy);
    QFETCH(bool, editing);
    QFETCH(uint, removed);
    QFETCH(bool, tableBit);
    QFETCH(bool, gridBit);
    const auto window = makeWindow();
    TableView *table = window->activeTable();
    QVERIFY(table);
    table->setBusy(busy);
    // Written straight to the field, so the word starts without the table and navigation bits. If
    // they are set afterwards, removeContext has put them there.
    window->context = TEXT_EDITOR_FOCUS_CONTEXT | (editing ? CELL_EDITING_CONTEXT : 0u);
    window->removeContext(removed);
    const Context word = window->contextWord();
    QVERIFY(!(word & TEXT_EDITOR_FOCUS_CONTEXT));
    QCOMPARE(bool(word & TABLE_ACTIVE_CONTEXT), tableBit);
    if (!(removed & TABLE_NAVIGATION_CONTEXT) || !gridBit)
        QCOMPARE(bool(word & TABLE_NAVIGATION_CONTEXT), gridBit);
    verifyActions(*window);
    if (busy) {
        // Once loaded, activating the table restores what the load held back.
        table->setBusy(false);
        window->setActiveTable(table);
        QVERIFY(window->contextWord() & TABLE_ACTIVE_CONTEXT);
        QVERIFY(window->contextWord() & TABLE_NAVIGATION_CONTEXT);
    }
}

void TestMainWindowContext::tableInNoPaneChangesNothing()
{
    const auto window = makeWindow();
    TableView *before = window->activeTable();
    // Gives the word a bit of its own, so that a word rebuilt from scratch would not pass as
    // unchanged.
    window->addContext(FIND_BAR_CONTEXT);
    const Context word = window->contextWord();
    TableView *stray = window->createTableView(window->windowSettings());
    stray->setParent(window.get());
    // These bits would turn up in the window's word if the stray table were activated after all.
    stray->setContext(READ_ONLY_CONTEXT | CELL_EDITING_CONTEXT);
    QSignalSpy changed(window.get(), &MainWindow::activeTableChangedSignal);
    window->setActiveTable(stray);
    QCOMPARE(window->activeTable(), before);
    QCOMPARE(window->contextWord(), word);
    QCOMPARE(changed.count(), 0);
}

void TestMainWindowContext::readOnlyTableDisablesSaveOnly()
{
    const auto window = makeWindow();
    TableView *table = window->activeTable();
    table->fileHandlingMode = READ_ONLY;
    // The mode is assigned as a plain field, so the table is activated again to bring the word and
    // the actions up to date.
    window->setActiveTable(table);
    QVERIFY(window->contextWord() & READ_ONLY_CONTEXT);
    QVERIFY(!window->commandTable.action(QStringLiteral("Save File"))->isEnabled());
    QVERIFY(window->commandTable.action(QStringLiteral("Save File As"))->isEnabled());
    verifyActions(*window);

    table->fileHandlingMode = EDIT;
    window->setActiveTable(table);
    QVERIFY(!(window->contextWord() & READ_ONLY_CONTEXT));
    QVERIFY(window->commandTable.action(QStringLiteral("Save File"))->isEnabled());
    verifyActions(*window);
}

void TestMainWindowContext::activationTakesTheTableBitsAndKeepsTheWindowBits()
{
    const auto window = makeWindow();
    TableView *table = window->activeTable();
    table->tableModel()->setFilePath(root->root() + QStringLiteral("/kept.csv"));
    // A table bit the table does not have goes; window bits stay.
    window->context = FOLDER_OPEN_CONTEXT | FIND_BAR_CONTEXT | FILTERS_CONTEXT | 0x40000000u;
    // The table brings the multi-cell and find bar bits but not the filters bit, so filters and
    // 0x40000000 have to go while the multi-cell bit comes in. The folder bit is not the table's
    // to clear and stays. The file-on-disk bit follows from the path set above.
    table->setContext(MULTI_CELL_SELECTION_CONTEXT | FIND_BAR_CONTEXT);
    QSignalSpy changed(window.get(), &MainWindow::activeTableChangedSignal);
    window->setActiveTable(table);
    const Context word = window->contextWord();
    QCOMPARE(changed.count(), 1);
    QVERIFY(word & FOLDER_OPEN_CONTEXT);
    QVERIFY(word & FIND_BAR_CONTEXT);
    QVERIFY(word & MULTI_CELL_SELECTION_CONTEXT);
    QVERIFY(!(word & FILTERS_CONTEXT));
    QVERIFY(!(word & 0x40000000u));
    QVERIFY(word & FILE_ON_DISK_CONTEXT);
    QCOMPARE(word & (TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT),
             TABLE_ACTIVE_CONTEXT | TABLE_NAVIGATION_CONTEXT);
    QVERIFY(!(word & LAUNCHER_OPEN_CONTEXT));
    // The pane keeps a word of its own that must match the window's; the cell editor panel bit may
    // differ and is masked out on both sides.
    QCOMPARE(window->activePaneView()->contextWord() & ~CELL_EDITOR_PANEL_CONTEXT,
             word & ~CELL_EDITOR_PANEL_CONTEXT);
    // The file moves to the front of the recent files.
    QCOMPARE(window->recentFilePaths().value(0),
             QDir::toNativeSeparators(root->root() + QStringLiteral("/kept.csv")));
    verifyActions(*window);
}

void TestMainWindowContext::busyTableIsActivatedWithoutItsCommandBits()
{
    const auto window = makeWindow();
    TableView *table = window->activeTable();
    // The table gets a path so that a missing file-on-disk bit can be put down to the loading and
    // not to a table without a file.
    table->tableModel()->setFilePath(root->root() + QStringLiteral("/busy.csv"));
    table->setBusy(true);
    window->setActiveTable(table);
    const Context word = window->contextWord();
    QVERIFY(!(word & TABLE_ACTIVE_CONTEXT));
    QVERIFY(!(word & TABLE_NAVIGATION_CONTEXT));
    QVERIFY(!(word & FILE_ON_DISK_CONTEXT));
    verifyActions(*window);
}

void TestMainWindowContext::fullGridRefusesToSend()
{
    const auto window = makeWindow();
    PaneView *top = window->activePaneView();
    PaneView *bottom = top;
    // Each new pane is split off the last one, so five rounds make a line of six panes. Sending a
    // table on in the same direction then has to be refused.
    for (int i = 0; i < 5; ++i) {
        PaneView *next = window->createPane();
        QVERIFY(window->paneContainer->splitPane(next, bottom, 1));
        bottom = next;
    }
    // The last pane has no table yet. This call fills it and makes the new table active, which
    // gives the test something to send.
    QVERIFY(window->addTableToEmptyPane(bottom, true));
    TableView *table = window->activeTable();
    QCOMPARE(window->activePaneView(), bottom);
    const int panes = window->paneViews().size();
    const Context word = window->contextWord();
    QVERIFY(!window->sendTableToPane(table, 1));
    // A refused send must leave no trace: no additional pane, the table where it was and the same
    // context word.
    QCOMPARE(window->paneViews().size(), panes);
    QCOMPARE(window->paneOfTable(table), bottom);
    QCOMPARE(window->contextWord(), word);
    QVERIFY(!window->sendTableToPane(nullptr, 0));
}

void TestMainWindowContext::sendingMovesTheTableAndRefillsTheSource()
{
    const auto window = makeWindow();
    PaneView *source = window->activePaneView();
    TableView *table = window->activeTable();
    // The change sets this table apart from the fresh placeholder that the source pane is expected
    // to receive.
    table->setUnsaved();
    // There is just one pane, so the send has to create its target.
    QVERIFY(window->sendTableToPane(table, 3));
    PaneView *target = window->paneOfTable(table);
    QVERIFY(target && target != source);
    QCOMPARE(window->activePaneView(), target);
    QCOMPARE(window->activeTable(), table);
    QVERIFY(target->isActive());
    QVERIFY(!source->isActive());
    // The emptied pane gets an untouched placeholder of its own.
    QCOMPARE(source->tableViewCount(), 1);
    QVERIFY(window->isUnmodifiedNewTable(source->currentTableView()));
    verifyActions(*window);
}

void TestMainWindowContext::sendingToACopyOfTheFile_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("closed") << false;
    QTest::newRow("cancelled") << true;
}

// Two tables show the same path in neighbouring panes. Sending one to the other's pane must not
// leave two copies there: the sent table is closed and the copy already present becomes active. If
// the question is cancelled, the table stays in its pane and remains active.
void TestMainWindowContext::sendingToACopyOfTheFile()
{
    QFETCH(bool, cancel);
    const auto window = makeWindow();
    const QString path = root->root() + QStringLiteral("/same.csv");
    PaneView *left = window->activePaneView();
    TableView *moved = window->activeTable();
    moved->tableModel()->setFilePath(path);
    PaneView *right = window->createPane();
    QVERIFY(window->paneContainer->splitPane(right, left, 3));
    QVERIFY(window->addTableToEmptyPane(right, false));
    TableView *copy = right->currentTableView();
    copy->tableModel()->setFilePath(path);
    // A second table keeps the left pane from emptying.
    TableView *other = window->addNewTableToPane(left, false);
    QVERIFY(other);
    // The setup above adds tables to both panes, so the table to be sent is made active
    // explicitly.
    window->setActiveTable(moved);

    // Scripts a single answer, which fits the one close request expected below.
    MsgBox::enableTestSeam({ cancel ? QMessageBox::Cancel : QMessageBox::Discard });
    // The send may delete the table, so whether it still exists is asked through the QPointer and
    // not through the raw pointer.
    QPointer<TableView> guarded(moved);
    const bool sent = window->sendTableToPane(moved, 3);
    QCOMPARE(window->closeRequests, 1);
    QCOMPARE(sent, !cancel);
    QCOMPARE(right->tableViewCount(), 1);
    QCOMPARE(right->currentTableView(), copy);
    if (cancel) {
        QVERIFY(guarded);
        QCOMPARE(window->paneOfTable(moved), left);
        QCOMPARE(window->activeTable(), moved);
    } else {
        QVERIFY(!guarded);
        QCOMPARE(window->activeTable(), copy);
        QCOMPARE(window->activePaneView(), right);
    }
    verifyActions(*window);
}

void TestMainWindowContext::typedIntoPlaceholderStays()
{
    const auto window = makeWindow();
    PaneView *pane = window->activePaneView();
    TableView *placeholder = window->activeTable();
    placeholder->setUnsaved();
    // The pane's sole table has unsaved changes and no longer counts as a placeholder, so there is
    // nothing to remove and the call returns false.
    QVERIFY(!window->removePlaceholderTable(pane));
    QCOMPARE(pane->tableViewCount(), 1);
    QCOMPARE(window->activeTable(), placeholder);

    // An untouched one behind the current table is found in stack order.
    TableView *untouched = window->addNewTableToPane(pane, false);
    QVERIFY(window->removePlaceholderTable(pane));
    QCOMPARE(pane->tableViews(), QList<TableView *> { placeholder });
    // Looks for the pointer value without dereferencing it, as the table may already be deleted.
    QVERIFY(!window->placeholderTables.contains(untouched));
    QVERIFY(!window->removePlaceholderTable(nullptr));
}

void TestMainWindowContext::emptyPaneLeavesNoTableActive()
{
    const auto window = makeWindow();
    PaneView *first = window->activePaneView();
    PaneView *empty = window->createPane();
    QVERIFY(window->paneContainer->splitPane(empty, first, 1));
    window->addContext(FIND_BAR_CONTEXT | FOLDER_OPEN_CONTEXT);
    // A pane that still holds a table is refused, so its table cannot be hidden behind the welcome
    // surface.
    QVERIFY(!window->showEmptyPane(first, true));
    QVERIFY(window->showEmptyPane(empty, true));
    QCOMPARE(window->activePaneView(), empty);
    QVERIFY(!window->activeTable());
    const Context word = window->contextWord();
    // The mask names the bits that make no sense without a table, and none of them may remain. The
    // folder bit belongs to the window and survives.
    QCOMPARE(word & MainWindow::noTableClearedContext, 0u);
    QVERIFY(!(word & FIND_BAR_CONTEXT));
    QVERIFY(word & FOLDER_OPEN_CONTEXT);
    // The window is not shown in this test, so isVisible() would be false; isVisibleTo asks
    // whether the widget would show along with its pane.
    QVERIFY(empty->welcomeSurfaceWidget()->isVisibleTo(empty));
    QCOMPARE(window->windowTitle(), QStringLiteral("Zelbrix"));
    verifyActions(*window);

    // Filling it makes its placeholder the active table.
    QVERIFY(window->addTableToEmptyPane(empty, true));
    QVERIFY(window->activeTable());
    QCOMPARE(window->paneOfTable(window->activeTable()), empty);
    QCOMPARE(window->activeTable()->fileHandlingMode, EDIT);
    // The pane is no longer empty, so a second call adds nothing and returns false.
    QVERIFY(!window->addTableToEmptyPane(empty, true));
    verifyActions(*window);
}

void TestMainWindowContext::macroRecordingTwiceOnlyRefreshes()
{
    const auto window = makeWindow();
    MacroRecorder::instance().startRecording();
    window->setMacroRecordingState(true);
    QVERIFY(window->contextWord() & MACRO_RECORDING_CONTEXT);
    verifyActions(*window);
    // A second start leaves the actions as they are; only the indicator is refreshed.
    QAction *undo = window->commandTable.action(QStringLiteral("Undo"));
    // Puts the action at odds with the context word on purpose. A full refresh would set it right
    // again, so finding it still flipped shows that the second call skipped the actions.
    undo->setEnabled(!undo->isEnabled());
    const bool flipped = undo->isEnabled();
    window->setMacroRecordingState(true);
    QCOMPARE(undo->isEnabled(), flipped);
    QVERIFY(window->macroRecordingLabel->isVisibleTo(window.get()));
    MacroRecorder::instance().stopRecording();
    // Here the recording bit does change, so the actions are refreshed and the flipped Undo agrees
    // with the word again, as the final check requires.
    window->setMacroRecordingState(false);
    QVERIFY(!(window->contextWord() & MACRO_RECORDING_CONTEXT));
    QVERIFY(!window->macroRecordingLabel->isVisibleTo(window.get()));
    verifyActions(*window);
}

QTEST_MAIN(TestMainWindowContext)
#include "tst_mainwindow_context.moc"
