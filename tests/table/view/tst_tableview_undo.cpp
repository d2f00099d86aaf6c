/*
 * Drives TableView's command path through a ViewFixture that each test builds afresh, and checks
 * what comes out: the undo history's count and index, the cell texts, the announced clean state
 * and the lines a macro recorder writes. Commands go in through pushUndoCommand, alone or between
 * beginUndoGroup and endUndoGroup, and are run back and forth by undo and redo. LoggedCommand
 * serves where the order of runs matters, real cell edits where data, clean state or recorded
 * lines do. MacroRecorder is one instance shared by the tests, so recording has to end after each
 * of them.
 */
#include "mainwindow/mainwindow.h"
#include "recovery/recoverymanager.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/applyhiddenrowscommand.h"
#include "table/undo/changeselectioncommand.h"
#include "table/undo/loggedcommand.h"
#include "table/undo/reorderfixture.h"
#include "table/undo/resizerowscolscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/undofixture.h"
#include "ui/msgbox.h"
#include "viewfixture.h"

#include <QAction>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// The view's one road for commands: pushes, undo and redo with their cancel reversals, groups,
// the modified state and the selection steps of a running macro.
class TestTableViewUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    // Qt Test pairs a test with its table by the _data suffix, so the two names can only change
    // together.
    void cleanRule_data();
    void cleanRule();
    void streamEditHistoryEndsAtSync();
    void invalidCommandIsDropped();

    void nestedGroupsAreOneStep();
    void undoAndRedoAreInertWhileGroupOpen();
    void emptyGroupLeavesNoStep();
    void rollbackTakesTheGroupBack();
    void cancelledRollbackKeepsTheGroup();

    void cancelledPushStaysRedoable();
    void cancelledUndoIsRedone();

    void selectionBurstIsOneMacroStep();
    void editSelectionIsNoMacroStep();
    void windowRecordedCommandTakesTheEditsPlace();
};

namespace {

Range cellWith(int row, int col, const QString &text)
{
    Range cell(row, col, 1);
    cell.value = text;
    return cell;
}

// The counter lives as long as the process, so successive calls write e1, e2, e3 and so on. A
// second edit of the default cell (1, 1) therefore differs from the first and is a real change.
TableUndoCommand *edit(TableModel &model, int row = 1, int col = 1)
{
    static int n = 0;
    return new SetModelDataCommand(
        &model, RangeVector { cellWith(row, col, QStringLiteral("e%1").arg(++n)) }, false, true);
}

// A block of rows x cols edited cells from the top left, run as a cell operation with reports.
SetModelDataCommand *bulkEdit(TableModel &model, int rows, int cols)
{
    // The end row and column are inclusive: 50 rows and 20 columns give (0, 0) to (49, 19), which
    // is 1000 cells. blockValues below must have the same shape, one inner vector per row.
    Range block(0, 0, rows - 1, cols - 1, 1);
    block.type = RangeType::Block;
    block.blockValues.assign(rows, std::vector<QVariant>(cols, QStringLiteral("v")));
    auto *command = new SetModelDataCommand(&model, RangeVector { block }, false, true);
    command->progressLabel = QStringLiteral("Writing cells...");
    return command;
}

// Tells whether a rollback restored the data, by comparing each cell with the text the fixture
// computes for it. The bounds are the model's present counts, so cell text is compared and not the
// table's size.
bool gridIntact(const TableModel &model)
{
    for (int row = 0; row < model.getDataRowCount(); ++row) {
        for (int col = 0; col < model.getDataColCount(); ++col) {
            if (model.tableData.getCellData(row, col).toString() != ViewFixture::text(row, col))
                return false;
        }
    }
    return true;
}

// The callee of each recorded line without its "zb." ("set_selection", "set_cells").
QStringList selectionSteps(const QStringList &lines)
{
    // section() keeps what stands before the first bracket and mid(3) drops the three characters
    // of the prefix: zb.set_selection(zb.Range(5, 2)) becomes set_selection.
    QStringList ops;
    for (const QString &line : lines)
        ops.append(line.section(QLatin1Char('('), 0, 0).mid(3));
    return ops;
}

// A window whose command slot was triggered by an action.
class TriggeredWindow : public MainWindow
{
public:
    // The text matters: windowRecordedCommandTakesTheEditsPlace expects it back in the macro as
    // commands.clear_cell_contents.
    QAction action { QStringLiteral("Clear Cell Contents") };

protected:
    QObject *commandTrigger() const override { return const_cast<QAction *>(&action); }
};

} // namespace

void TestTableViewUndo::initTestCase()
{
    registerRangeMetaTypes();
}

void TestTableViewUndo::cleanup()
{
    // Qt Test calls this after each test function and data row, also when a check failed and the
    // test returned early. Without it a recording started by one test would go on taking lines
    // from the next.
    MacroRecorder::instance().stopRecording();
}

// Each row is a small script: steps are run in order, announced lists the values the clean signal
// must carry (1 clean, 0 modified), and clean is the state at the end. For "edit save undo redo"
// the edit gives 0, the save 1, the undo leaves the saved place and gives 0, and the redo returns
// to it and gives 1.
void TestTableViewUndo::cleanRule_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<bool>("clean");

    const auto steps = [](const char *text) { return QString::fromLatin1(text).split(' '); };
    QTest::newRow("edit and undo") << "" << steps("edit undo") << steps("0 1") << true;
    QTest::newRow("edit, save, undo, redo")
        << "" << steps("edit save undo redo") << steps("0 1 0 1") << true;
    QTest::newRow("selection after a save")
        << "" << steps("edit save select") << steps("0 1") << true;
    QTest::newRow("filter after a save") << "" << steps("edit save filter") << steps("0 1") << true;
    QTest::newRow("hiding after a save") << "" << steps("edit save hide") << steps("0 1") << true;
    QTest::newRow("resizing after a save")
        << "" << steps("edit save resize") << steps("0 1") << true;
    // The save finds a clean table and so announces nothing, and neither filtering nor hiding
    // modifies it. The single 0 comes from the edit.
    QTest::newRow("an edit after those")
        << "" << steps("save filter hide edit") << steps("0") << false;
    // With this setting the first two edits are silent. The failed save gives 0, the third edit
    // adds no second 0 because the table already counts as modified, and the successful save gives
    // 1.
    QTest::newRow("save after each edit: clean until an automatic save fails")
        << "save after each edit" << steps("edit edit autosave-failed edit autosave-ok")
        << steps("0 1") << true;
    QTest::newRow("save after each edit: a failure stays until a save")
        << "save after each edit" << steps("edit autosave-failed edit save") << steps("0 1")
        << true;
    QTest::newRow("automatic save announced even unchanged")
        << "" << steps("autosave-ok autosave-ok") << steps("1 1") << true;
    // Silence does not mean that the state is untracked: edit, undo, edit still ends as modified,
    // and the automatic save signal changes nothing here.
    QTest::newRow("read-only tables never announce")
        << "read-only" << steps("edit undo edit autosave-ok") << QStringList() << false;
    QTest::newRow("setUnsaved") << "" << steps("unsaved") << steps("0") << false;
    QTest::newRow("setUnsaved then synced")
        << "" << steps("unsaved synced") << steps("0 1") << true;
    QTest::newRow("clearUndoStack on a clean table")
        << "" << steps("edit undo clear") << steps("0 1") << true;
    // A bare QUndoStack counts as clean after clear(), so the modified state expected here cannot
    // be read from the emptied stack alone. Otherwise clearing the history would hide unsaved
    // edits.
    QTest::newRow("clearUndoStack on a modified table keeps it modified")
        << "" << steps("edit clear") << steps("0") << false;
    QTest::newRow("clearUndoStack then undo back is impossible: still modified")
        << "" << steps("edit clear undo") << steps("0") << false;
}

void TestTableViewUndo::cleanRule()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, announced);
    QFETCH(bool, clean);

    ViewFixture f;
    if (setup == QLatin1String("save after each edit"))
        f.view.saveAfterEachEdit = true;
    else if (setup == QLatin1String("read-only"))
        f.view.fileHandlingMode = READ_ONLY;
    // The spy starts after the fixture and the setup, so signals sent while those were made are
    // not counted.
    QSignalSpy spy(&f.view, &TableView::undoStackCleanChangedSignal);
    for (const QString &step : steps) {
        if (step == QLatin1String("edit")) {
            QVERIFY(f.view.pushUndoCommand(edit(*f.model)));
        } else if (step == QLatin1String("undo")) {
            f.view.undo();
        } else if (step == QLatin1String("redo")) {
            f.view.redo();
        } else if (step == QLatin1String("save") || step == QLatin1String("synced")) {
            f.view.onSyncedWithFile();
        } else if (step == QLatin1String("select")) {
            const RangeVector before = f.model->selection;
            QVERIFY(f.view.pushUndoCommand(
                new ChangeSelectionCommand(f.model, { Range(3, 3, 1) }, before)));
        } else if (step == QLatin1String("filter")) {
            QVERIFY(f.view.pushUndoCommand(
                new ApplyFiltersCommand(f.model, f.model->selection,
                                        { columnFilterAt(0, QStringLiteral("r1c0")) }, false)));
        } else if (step == QLatin1String("hide")) {
            QVERIFY(f.view.pushUndoCommand(
                new ApplyHiddenRowsCommand(f.model, f.model->selection, { 4 }, false)));
        } else if (step == QLatin1String("resize")) {
            // The callbacks are empty and the state is a default one: only the kind of command
            // matters to the clean rule.
            QVERIFY(f.view.pushUndoCommand(new ResizeRowsColsCommand(
                f.model, [] {}, [] {}, QStringLiteral("Resize"), ResizeRowsColsState(), true)));
        } else if (step == QLatin1String("autosave-failed")) {
            // The failure is told in a box; the seam answers it.
            MsgBox::enableTestSeam({});
            Q_EMIT f.model->autoSaveFailedSignal(f.path, QStringLiteral("disk full"));
            MsgBox::disableTestSeam();
        } else if (step == QLatin1String("autosave-ok")) {
            Q_EMIT f.model->undoStackCleanChangedSignal(true);
        } else if (step == QLatin1String("unsaved")) {
            f.view.setUnsaved();
        } else if (step == QLatin1String("clear")) {
            f.view.clearUndoStack();
            QCOMPARE(f.view.undoHistory()->count(), 0);
        } else {
            // A misspelt step in the table fails its row here instead of being passed over.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    // The whole sequence is compared, so a repeated announcement of an unchanged state fails just
    // as a missing one does.
    QStringList seen;
    for (const QList<QVariant> &arguments : spy)
        seen.append(arguments.at(0).toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(seen, announced);
    QCOMPARE(f.view.isUndoStackClean(), clean);
    // What the recovery manager reads of the view follows every step.
    const RecoveryViewInterface &read = f.view;
    QCOMPARE(read.recoveryUndoIndex(), f.view.undoHistory()->index());
    QCOMPARE(read.recoveryUndoCount(), f.view.undoHistory()->count());
    QCOMPARE(read.isUndoStackClean(), clean);
    QVERIFY(f.view.recovery()->stateSignature().contains(f.view.undoStackSignature()));
}

void TestTableViewUndo::streamEditHistoryEndsAtSync()
{
    ViewFixture f;
    f.view.fileHandlingMode = STREAM_EDIT;
    QVERIFY(f.view.pushUndoCommand(edit(*f.model)));
    QVERIFY(f.view.pushUndoCommand(edit(*f.model)));
    QVERIFY(!f.view.isUndoStackClean());
    // In STREAM_EDIT mode the sync itself empties the history: two commands before it, none after.
    // The same call in EDIT mode below leaves its one command in place.
    f.view.onSyncedWithFile();
    QCOMPARE(f.view.undoHistory()->count(), 0);
    QVERIFY(f.view.isUndoStackClean());
    // In Edit mode the history survives a save.
    f.view.fileHandlingMode = EDIT;
    QVERIFY(f.view.pushUndoCommand(edit(*f.model)));
    f.view.onSyncedWithFile();
    QCOMPARE(f.view.undoHistory()->count(), 1);
}

void TestTableViewUndo::invalidCommandIsDropped()
{
    ViewFixture f;
    MacroRecorder::instance().startRecording();
    QStringList log;
    auto *command = new LoggedCommand(f.model, log, QStringLiteral("x"));
    command->valid = false;
    QVERIFY(!f.view.pushUndoCommand(command));
    QVERIFY(log.isEmpty());
    QCOMPARE(f.view.undoHistory()->count(), 0);
    // Not even the selection step of a push is recorded.
    QVERIFY(MacroRecorder::instance().lines().isEmpty());
}

// Commands run as they are pushed, but the history counts nothing until the outermost group ends.
// The log is read after that end, so it also shows that closing a group does not run its children
// a second time. Undo takes them in reverse, the nested b between c and a.
void TestTableViewUndo::nestedGroupsAreOneStep()
{
    ViewFixture f;
    QStringList log;
    f.view.beginUndoGroup(QStringLiteral("outer"));
    QVERIFY(f.view.pushUndoCommand(new LoggedCommand(f.model, log, QStringLiteral("a"))));
    f.view.beginUndoGroup(QStringLiteral("inner"));
    QVERIFY(f.view.pushUndoCommand(new LoggedCommand(f.model, log, QStringLiteral("b"))));
    f.view.endUndoGroup(false);
    QVERIFY(f.view.pushUndoCommand(new LoggedCommand(f.model, log, QStringLiteral("c"))));
    QCOMPARE(f.view.undoHistory()->count(), 0);
    f.view.endUndoGroup(false);
    QCOMPARE(f.view.undoHistory()->count(), 1);
    QCOMPARE(log, QStringList({ "a redo", "b redo", "c redo" }));
    log.clear();
    f.view.undo();
    QCOMPARE(log, QStringList({ "c undo", "b undo", "a undo" }));
    log.clear();
    f.view.redo();
    QCOMPARE(log, QStringList({ "a redo", "b redo", "c redo" }));
}

void TestTableViewUndo::undoAndRedoAreInertWhileGroupOpen()
{
    ViewFixture f;
    QStringList log;
    QVERIFY(f.view.pushUndoCommand(new LoggedCommand(f.model, log, QStringLiteral("a"))));
    f.view.beginUndoGroup(QStringLiteral("Run Script"));
    QVERIFY(f.view.pushUndoCommand(new LoggedCommand(f.model, log, QStringLiteral("b"))));
    // Had either call worked here, the log would show another run of a or b. The index stays 1
    // because only a is in the history; b joins it when the group ends.
    f.view.undo();
    f.view.redo();
    QCOMPARE(log, QStringList({ "a redo", "b redo" }));
    QCOMPARE(f.view.undoHistory()->index(), 1);
    f.view.endUndoGroup(false);
    QCOMPARE(f.view.undoHistory()->count(), 2);
}

void TestTableViewUndo::emptyGroupLeavesNoStep()
{
    ViewFixture f;
    f.view.beginUndoGroup(QStringLiteral("Run Script"));
    f.view.endUndoGroup(false);
    QCOMPARE(f.view.undoHistory()->count(), 0);
    QCOMPARE(f.view.openUndoGroupCount(), 0);
    // Ending with no group open changes nothing.
    f.view.endUndoGroup(true);
    QCOMPARE(f.view.undoHistory()->count(), 0);
}

// The two signals are the 0 of the first edit and the 1 of the rollback; the second edit announces
// nothing new. A group rolled back in full leaves no step to redo, unlike a cancelled push, which
// stays in the history.
void TestTableViewUndo::rollbackTakesTheGroupBack()
{
    ViewFixture f;
    QSignalSpy spy(&f.view, &TableView::undoStackCleanChangedSignal);
    f.view.beginUndoGroup(QStringLiteral("Run Script"));
    QVERIFY(f.view.pushUndoCommand(edit(*f.model, 1, 1)));
    QVERIFY(f.view.pushUndoCommand(edit(*f.model, 2, 2)));
    QVERIFY(!f.view.isUndoStackClean());
    f.view.endUndoGroup(true);
    QCOMPARE(f.view.undoHistory()->count(), 0);
    QVERIFY(gridIntact(*f.model));
    QVERIFY(f.view.isUndoStackClean());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).toBool(), true);
}

void TestTableViewUndo::cancelledRollbackKeepsTheGroup()
{
    ViewFixture f;
    QStringList log;
    f.view.beginUndoGroup(QStringLiteral("Run Script"));
    QVERIFY(f.view.pushUndoCommand(new LoggedCommand(f.model, log, QStringLiteral("a"))));
    auto *second = new LoggedCommand(f.model, log, QStringLiteral("b"));
    QVERIFY(f.view.pushUndoCommand(second));
    // The rollback undoes children from the last to the first, so b is asked first and cancels.
    // The flag covers one undo only, which is why the plain undo at the end goes through.
    second->cancelNextUndo = true;
    f.view.endUndoGroup(true);
    // The group put its children back and stays as a normal step.
    QCOMPARE(f.view.undoHistory()->count(), 1);
    QCOMPARE(f.view.undoHistory()->index(), 1);
    log.clear();
    f.view.undo();
    QCOMPARE(log, QStringList({ "b undo", "a undo" }));
}

void TestTableViewUndo::cancelledPushStaysRedoable()
{
    ViewFixture f(50, 20);
    // Replacing the progress clock keeps the reports from hanging on how fast the machine fills
    // the cells; the canceller needs at least three of them.
    f.model->setJobProgressClock(UndoFixture::everyReportDue());
    auto canceller = std::make_unique<ReportCanceller>(*f.model, 3);
    QSignalSpy spy(&f.view, &TableView::undoStackCleanChangedSignal);
    // 50 x 20 cells: a long cell operation with progress reports.
    QVERIFY(!f.view.pushUndoCommand(bulkEdit(*f.model, 50, 20)));
    QVERIFY(canceller->reports >= 3);
    QVERIFY(gridIntact(*f.model));
    // Count 1 with index 0 means that the command is kept but not applied, so redo can run it
    // later.
    QCOMPARE(f.view.undoHistory()->count(), 1);
    QCOMPARE(f.view.undoHistory()->index(), 0);
    QVERIFY(f.view.undoHistory()->canRedo());
    // The run was announced while it lasted; its rollback leaves the table clean.
    QVERIFY(f.view.isUndoStackClean());
    QVERIFY(spy.isEmpty() || spy.last().at(0).toBool());
    QVERIFY(f.view.lastAnnouncedClean());
    QCOMPARE(f.model->progressDialog, nullptr);

    // The canceller has to be gone before the redo, which this time must run to its end. The last
    // cell of the block, (49, 19), shows that it did.
    canceller.reset();
    f.view.redo();
    QCOMPARE(f.model->tableData.getCellData(49, 19).toString(), QStringLiteral("v"));
    QCOMPARE(f.view.undoHistory()->index(), 1);
    QVERIFY(!f.view.isUndoStackClean());
}

void TestTableViewUndo::cancelledUndoIsRedone()
{
    ViewFixture f;
    QStringList log;
    auto *command = new LoggedCommand(f.model, log, QStringLiteral("a"));
    QVERIFY(f.view.pushUndoCommand(command));
    // The undo runs, reports itself cancelled, and the view answers with a redo, which gives the
    // log "a redo, a undo, a redo". The index is back at 1 and the command's cancelled flag is
    // cleared.
    command->cancelNextUndo = true;
    f.view.undo();
    // The history still matches the data: the command stands.
    QCOMPARE(log, QStringList({ "a redo", "a undo", "a redo" }));
    QCOMPARE(f.view.undoHistory()->index(), 1);
    QVERIFY(!command->cancelled);
    // A cancelled redo is undone again likewise.
    f.view.undo();
    command->cancelNextRedo = true;
    log.clear();
    f.view.redo();
    QCOMPARE(log, QStringList({ "a redo", "a undo" }));
    QCOMPARE(f.view.undoHistory()->index(), 0);
}

void TestTableViewUndo::selectionBurstIsOneMacroStep()
{
    ViewFixture f;
    MacroRecorder::instance().startRecording();
    // Writes the present selection as the macro's first line. That is why the edit that follows
    // adds set_range alone, with no selection step before it.
    f.view.beginMacroRecording();
    QCOMPARE(selectionSteps(MacroRecorder::instance().lines()),
             QStringList { QStringLiteral("set_selection") });
    QVERIFY(f.view.pushUndoCommand(edit(*f.model, 0, 0)));
    for (int row = 1; row <= 5; ++row) {
        Range cell(row, 2, 1);
        cell.hasMainCell = true;
        f.model->setSelection({ cell }, true, true);
    }
    // Nothing is written before the event loop has had its turn.
    QCOMPARE(selectionSteps(MacroRecorder::instance().lines()),
             QStringList({ "set_selection", "set_range" }));
    // The selection step is written later, from the event loop, so the check retries while events
    // are handled. Five selections, rows 1 to 5, must end as one line.
    QTRY_COMPARE(selectionSteps(MacroRecorder::instance().lines()),
                 QStringList({ "set_selection", "set_range", "set_selection" }));
    // The last of the burst, the one cell (5, 2) and its main cell.
    const QString last = MacroRecorder::instance().lines().last();
    QVERIFY2(last.startsWith(QLatin1String("zb.set_selection(zb.Range(5, 2)")), qPrintable(last));
}

void TestTableViewUndo::editSelectionIsNoMacroStep()
{
    ViewFixture f;
    MacroRecorder::instance().startRecording();
    f.view.beginMacroRecording();
    auto *command = new SetModelDataCommand(
        f.model, RangeVector { cellWith(4, 4, QStringLiteral("x")) }, true, true);
    QVERIFY(f.view.pushUndoCommand(command));
    // Gives a late selection step time to appear. A retrying comparison would not do, since the
    // expected two lines are there from the start and it would pass at once.
    QTest::qWait(20);
    const QStringList ops = selectionSteps(MacroRecorder::instance().lines());
    QCOMPARE(ops.size(), 2);
    QCOMPARE(ops.first(), QStringLiteral("set_selection"));
    QVERIFY(ops.last() != QLatin1String("set_selection"));
    // Stopping must not write a selection step that was held back either, so the count is still
    // two.
    f.view.stopMacroRecording();
    QCOMPARE(MacroRecorder::instance().lines().size(), 2);
}

void TestTableViewUndo::windowRecordedCommandTakesTheEditsPlace()
{
    TriggeredWindow window;
    // Declared after the window, so that if a check returns early the view is destroyed first and
    // takes itself off its parent's list of children.
    ViewFixture f;
    f.view.setParent(&window);
    MacroRecorder::instance().startRecording();
    // beginMacroRecording was not called, so the push itself writes the selection step. The
    // window's command is then recorded where set_range would otherwise stand.
    QVERIFY(f.view.pushUndoCommand(edit(*f.model)));
    QVERIFY(window.senderCommandRecorded());
    // Another edit in the same trigger is not recorded again, nor its selection step.
    QVERIFY(f.view.pushUndoCommand(edit(*f.model, 2, 2)));
    QCOMPARE(selectionSteps(MacroRecorder::instance().lines()),
             QStringList({ "set_selection", "commands.clear_cell_contents" }));
    // The view is part of the fixture, so the window is its parent only for a while and gives it
    // up before either is destroyed.
    f.view.setParent(nullptr);
}

QTEST_MAIN(TestTableViewUndo)
#include "tst_tableview_undo.moc"
