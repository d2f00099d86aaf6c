/*
 * Tests what undo commands share: sequence numbers, the clean state, nested scopes, overlay slots,
 * the job gate and the sort marks. BodyCommand runs a function given by the test inside a command
 * scope, and cellEdit builds a real one-cell edit. Most tests load a small table, push commands
 * through an UndoPusher, which runs them, and then compare cells, slots or signal counts after
 * undo and redo. Some call redo directly to look at a command without the stack.
 */
#include "table/document/jobgate.h"
#include "table/storage/streameditdatacontainer.h"
#include "table/undo/replacelinebreakscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/tableundocommandscope.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {

// A command whose body is given by the test; it changes data unless told otherwise.
class BodyCommand : public TableUndoCommand
{
public:
    // An empty body is allowed and makes the command do nothing but open its scope.
    BodyCommand(TableModel *model, std::function<void(bool undo)> body, bool data = true)
        : TableUndoCommand(model, false)
        , body(std::move(body))
        , data(data)
    { }
    // Decides whether running the command makes the table count as changed since the last save.
    bool changesData() const override { return data; }
    void redo() override { run(false); }
    void undo() override { run(true); }

private:
    void run(bool undo)
    {
        // Opened before the body and closed by its destructor, so it also ends when the body
        // throws.
        TableUndoCommandScope scope(this, undo);
        if (body)
            body(undo);
    }
    std::function<void(bool)> body;
    bool data = true;
};

// The caller owns the result: the tests either push it or hold it in a unique_ptr.
SetModelDataCommand *cellEdit(TableModel &model, int row, int col, const QString &text)
{
    Range cell(row, col, 1);
    cell.value = text;
    return new SetModelDataCommand(&model, RangeVector { cell }, false, true);
}

quint32 slotOf(TableModel &model, int row, int col)
{
    // Without an editable container, as in a read-only table, the answer is noEntry, so callers
    // that need a slot check for that value.
    EditableDataContainer *container = model.tableData.editableContainer();
    return container ? container->overlay.lookup(row, col) : CellOverlay::noEntry;
}

} // namespace

class TestUndoBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the counter is process-wide.
    void sequenceIdsCountFromOne();
    // Qt Test runs the slots in the order of their declaration, so new tests belong below the
    // first one.
    void nonDataCommandsKeepTableClean();
    void onlyOutermostScopeDrainsAndPosts();
    void slotsStayTheSameFromRunToRun();
    void reloadBetweenUndoAndRedoRecordsNewLayout_data();
    void reloadBetweenUndoAndRedoRecordsNewLayout();
    void storageSwitchKeepsLayout();
    void throwingBodyReleasesDepthAndGuard();
    void readOnlyTableRunsCommands();
    void pushWhileGateShutRunsWhenItOpens();
    void pushDuringOwnRunWaitsForItsEnd();
    void clearedSortIndicatorsKeepTheirAxes();
    void destroyedCommandClosesOperationItLeftOpen();
};

void TestUndoBase::sequenceIdsCountFromOne()
{
    TableModel model(true);
    // Still 1 after the model is built, so creating a model uses up no number.
    QCOMPARE(TableUndoCommand::peekSequenceCounter(), qint64(1));
    TableUndoCommand bare(&model);
    // An empty range list makes the command invalid, yet it takes number 2, so the edit after it
    // gets 3.
    ReplaceLineBreaksCommand invalid(&model, RangeVector {});
    std::unique_ptr<SetModelDataCommand> edit(cellEdit(model, 0, 0, QStringLiteral("x")));
    QCOMPARE(bare.sequenceId, qint64(1));
    QVERIFY(!invalid.valid);
    QCOMPARE(invalid.sequenceId, qint64(2));
    QCOMPARE(edit->sequenceId, qint64(3));
    edit.reset();
    // A number is never handed out twice, also once its command is gone.
    TableUndoCommand later(&model);
    // The edit that held number 3 is gone, but the count goes on to 4.
    QCOMPARE(later.sequenceId, qint64(4));
    QCOMPARE(later.stateId(), QStringLiteral("4"));
}

void TestUndoBase::nonDataCommandsKeepTableClean()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    pusher.markSaved();

    // The table was saved at stack index 0. This moves to index 1, and the table stays clean
    // because no data changed.
    QVERIFY(pusher.push(new BodyCommand(&model, {}, false)));
    QVERIFY(pusher.isClean());
    QVERIFY(pusher.push(cellEdit(model, 0, 0, QStringLiteral("x"))));
    QVERIFY(!pusher.isClean());
    QVERIFY(pusher.push(new BodyCommand(&model, {}, false)));
    QVERIFY(!pusher.isClean());
    // Two undos go from index 3 to 1. That is not the saved index, but only a command without data
    // changes lies between the two.
    pusher.undo();
    pusher.undo();
    QVERIFY(pusher.isClean());
    // Redoes the edit and saves at index 2. The undo then takes the edit back and leaves the table
    // changed against the saved state; the redo makes it clean again.
    pusher.redo();
    pusher.markSaved();
    pusher.undo();
    QVERIFY(!pusher.isClean());
    pusher.redo();
    QVERIFY(pusher.isClean());
}

void TestUndoBase::onlyOutermostScopeDrainsAndPosts()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    EditableDataContainer *container = model.tableData.editableContainer();
    QVERIFY(container);
    // Delivers what the load may have queued, so that the spy below counts signals of the commands
    // alone.
    QCoreApplication::processEvents();

    const int depthBefore = container->overlay.batchDepth();
    // Both start with values the checks reject, so the test fails if a body does not run.
    int innerDepth = -1;
    bool innerOutermost = true;
    BodyCommand inner(&model, [&](bool) { innerDepth = container->overlay.batchDepth(); });
    BodyCommand outer(&model, [&](bool undo) {
        // A second scope within the outer command's own; the inner command then opens a third when
        // it runs.
        TableUndoCommandScope nested(&inner, undo);
        innerOutermost = nested.isOutermost();
        if (undo)
            inner.undo();
        else
            inner.redo();
    });
    QSignalSpy posted(&model, &TableModel::updateStatusBarSignal);
    const qint64 requestsBefore = model.tableData.statusBarStatsState->requestId.load();
    outer.redo();
    // Three scopes open and close, but the request number rises by one.
    QCOMPARE(model.tableData.statusBarStatsState->requestId.load() - requestsBefore, qint64(1));
    QVERIFY(!innerOutermost);
    // One level each for the outer command, the nested scope and the inner command.
    QCOMPARE(innerDepth, depthBefore + 3);
    QCOMPARE(container->overlay.batchDepth(), depthBefore);
    QTRY_COMPARE(posted.count(), 1);
    // Gives a surplus signal the chance to arrive before the count is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(posted.count(), 1);
}

void TestUndoBase::slotsStayTheSameFromRunToRun()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    // An earlier edit, so the cell holds a slot before the command.
    model.tableData.setCellData(0, 0, QStringLiteral("first"));
    const quint32 before = slotOf(model, 0, 0);
    QVERIFY(before != CellOverlay::noEntry);

    UndoPusher pusher(&model);
    QVERIFY(pusher.push(cellEdit(model, 0, 0, QStringLiteral("second"))));
    // Kept to compare with the slot after each redo: a redo must bring back the same slot and not
    // take a new one.
    const quint32 after = slotOf(model, 0, 0);
    pusher.undo();
    QCOMPARE(slotOf(model, 0, 0), before);
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("first"));
    pusher.redo();
    QCOMPARE(slotOf(model, 0, 0), after);
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("second"));
    // A second round shows that the slots do not drift with repeated runs.
    pusher.undo();
    QCOMPARE(slotOf(model, 0, 0), before);
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("first"));
    pusher.redo();
    QCOMPARE(slotOf(model, 0, 0), after);
    // A neighbouring cell still holds its loaded text.
    QCOMPARE(UndoFixture::text(model, 1, 1), QStringLiteral("b1"));
}

void TestUndoBase::reloadBetweenUndoAndRedoRecordsNewLayout_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("edit storage") << int(EDIT);
    QTest::newRow("stream edit storage") << int(STREAM_EDIT);
}

void TestUndoBase::reloadBetweenUndoAndRedoRecordsNewLayout()
{
    QFETCH(int, mode);
    UndoFixture fixture;
    const QString path = fixture.smallPath();
    TableModel model(true);
    // The mode travels through the test table as an int and is turned back into the enum here.
    UndoFixture::load(model, path, FileHandlingModeType(mode));
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(cellEdit(model, 0, 0, QStringLiteral("edited"))));
    // QUndoStack hands out const pointers, so the const is cast away before the cast to the
    // command type.
    auto *command
        = static_cast<TableUndoCommand *>(const_cast<QUndoCommand *>(pusher.stack().command(0)));
    // Tells which layout of the overlay the command's recorded slots belong to; after a run it is
    // not 0.
    const quint64 firstLayout = command->layoutResetCount;
    QVERIFY(firstLayout != 0);
    pusher.undo();

    // Loading again replaces the contents to which the recorded slots belong.
    UndoFixture::load(model, path, FileHandlingModeType(mode));
    // The fresh contents' first slot goes to another cell.
    model.tableData.setCellData(1, 1, QStringLiteral("other"));
    // Had the redo used its old slot numbers, it could have hit the slot now held by cell (1, 1).
    // The checks below want both texts in their own cells.
    pusher.redo();

    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("edited"));
    QCOMPARE(UndoFixture::text(model, 1, 1), QStringLiteral("other"));
    EditableDataContainer *container = model.tableData.editableContainer();
    QVERIFY(container);
    // The command must have taken on the layout of the new contents, not merely have written the
    // right text.
    QVERIFY(command->layoutResetCount != firstLayout);
    QCOMPARE(command->layoutResetCount, container->resetCount());
    const QStringList letters { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    // The file holds a letter for the column and the number of the row, such as b2 at row 2,
    // column 1. The two edited cells are passed over.
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 3; ++col) {
            if ((row == 0 && col == 0) || (row == 1 && col == 1))
                continue;
            QCOMPARE(UndoFixture::text(model, row, col), letters[col] + QString::number(row));
        }
    }
    // Returns to the text of the reloaded file and leaves the other cell's edit in place.
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("a0"));
    QCOMPARE(UndoFixture::text(model, 1, 1), QStringLiteral("other"));
}

void TestUndoBase::storageSwitchKeepsLayout()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(cellEdit(model, 2, 1, QStringLiteral("edited"))));
    auto *command
        = static_cast<TableUndoCommand *>(const_cast<QUndoCommand *>(pusher.stack().command(0)));
    const quint64 layout = command->layoutResetCount;
    const quint32 after = slotOf(model, 2, 1);
    pusher.undo();

    // Switched while the command is undone, so its redo runs on a different container from its
    // first run.
    QVERIFY(model.setFileHandlingMode(STREAM_EDIT));
    QVERIFY(qobject_cast<StreamEditDataContainer *>(model.tableData.editableContainer()));
    // In contrast to a reload, the switch carries the layout over with its count, so the recorded
    // slots stay valid.
    QCOMPARE(model.tableData.editableContainer()->resetCount(), layout);
    pusher.redo();
    QCOMPARE(command->layoutResetCount, layout);
    // The redo uses the slot from before the switch.
    QCOMPARE(slotOf(model, 2, 1), after);
    QCOMPARE(UndoFixture::text(model, 2, 1), QStringLiteral("edited"));
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 2, 1), QStringLiteral("b2"));
}

void TestUndoBase::throwingBodyReleasesDepthAndGuard()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    EditableDataContainer *container = model.tableData.editableContainer();
    QSignalSpy invalidated(&model.tableData, &TableData::statusBarStatsInvalidatedSignal);
    // Throws after the scope has been opened, so only stack unwinding can close it.
    BodyCommand command(&model, [](bool) { throw std::runtime_error("body failed"); });
    bool caught = false;
    try {
        command.redo();
    } catch (const std::runtime_error &) {
        caught = true;
    }
    QVERIFY(caught);
    // Overlay depth and modification count must both return to zero, or later commands would look
    // nested or the table busy.
    QCOMPARE(container->overlay.batchDepth(), 0);
    QCOMPARE(model.tableData.statusBarStatsState->activeModifications.load(), 0);
    // The statistics are invalidated once, even though the run failed.
    QCOMPARE(invalidated.count(), 1);
    // The next command is outermost again.
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(cellEdit(model, 0, 0, QStringLiteral("x"))));
    QVERIFY(static_cast<const TableUndoCommand *>(pusher.stack().command(0))->layoutResetCount
            != 0);
}

void TestUndoBase::readOnlyTableRunsCommands()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath(), READ_ONLY);
    QVERIFY(!model.tableData.editableContainer());
    // Clears queued updates first, so that the two signals counted below come from the push and
    // the undo.
    QCoreApplication::processEvents();
    QSignalSpy posted(&model, &TableModel::updateStatusBarSignal);
    int runs = 0;
    bool nestedOutermost = true;
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(new BodyCommand(&model, [&](bool undo) {
        ++runs;
        // Serves only to open the nested scope and is not run itself.
        BodyCommand inner(&model, {});
        TableUndoCommandScope nested(&inner, undo);
        nestedOutermost = nested.isOutermost();
    })));
    pusher.undo();
    QCOMPARE(runs, 2);
    // Nesting must be recognised here too, although there is no overlay whose depth could tell.
    QVERIFY(!nestedOutermost);
    QTRY_COMPARE(posted.count(), 2);
    // Comes after the signal count, which this push and undo could otherwise raise.
    QVERIFY(pusher.push(cellEdit(model, 0, 0, QStringLiteral("x"))));
    pusher.undo();
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("a0"));
}

void TestUndoBase::pushWhileGateShutRunsWhenItOpens()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    QList<QJsonObject> records;
    pusher.setRecordSink([&records](const QJsonObject &record) { records.append(record); });
    {
        // Holds the gate shut until the end of the block; its destructor opens it and the waiting
        // calls run there.
        JobGate::Scope job(model.tableData.jobGate());
        // False means that the command was put off, not refused: it waits and runs later.
        QVERIFY(!pusher.push(cellEdit(model, 0, 0, QStringLiteral("later"))));
        // The undo has to wait as well. If it ran at once, it would find an empty stack and the
        // edit would stay applied afterwards.
        pusher.undo();
        QCOMPARE(pusher.waitingCount(), 2);
        QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("a0"));
        QCOMPARE(pusher.stack().count(), 0);
    }
    // The push and then the undo ran, in that order.
    QCOMPARE(pusher.waitingCount(), 0);
    // One command on the stack with index 0: it was pushed and then undone.
    QCOMPARE(pusher.stack().count(), 1);
    QCOMPARE(pusher.stack().index(), 0);
    // One record for the push; the undo adds none.
    QCOMPARE(records.size(), 1);
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("a0"));
    pusher.redo();
    QCOMPARE(UndoFixture::text(model, 0, 0), QStringLiteral("later"));
}

void TestUndoBase::pushDuringOwnRunWaitsForItsEnd()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    QStringList order;
    // Starts as true, so the check below also fails if the outer body does not run.
    bool pushedInside = true;
    QVERIFY(pusher.push(new BodyCommand(&model, [&](bool undo) {
        // Pushes on the redo alone, so that an undo of the outer command adds nothing.
        if (undo)
            return;
        order << QStringLiteral("outer");
        // As a timer or a script would while a progress dialog lets events through.
        pushedInside = pusher.push(new BodyCommand(&model, [&](bool innerUndo) {
            if (!innerUndo)
                order << QStringLiteral("inner");
        }));
        order << QStringLiteral("outer done");
    })));
    QVERIFY(!pushedInside);
    // The inner command runs after the outer body has ended, but before the outer push returns, as
    // no events are processed in between.
    QCOMPARE(order,
             QStringList({ QStringLiteral("outer"), QStringLiteral("outer done"),
                           QStringLiteral("inner") }));
    // Both are on the stack as separate steps.
    QCOMPARE(pusher.stack().count(), 2);
}

void TestUndoBase::clearedSortIndicatorsKeepTheirAxes()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    // The two marks differ in order, axis and index, so mixing them up would show.
    model.colSortIndicator = { SortType::Descending, Axis::Row, 2 };
    model.rowSortIndicator = { SortType::Ascending, Axis::Column, 1 };
    const SortKey column = model.colSortIndicator;
    const SortKey row = model.rowSortIndicator;
    UndoPusher pusher(&model);
    QSignalSpy headers(&model, &TableModel::refreshHeadersSignal);
    QVERIFY(pusher.push(cellEdit(model, 0, 0, QStringLiteral("x"))));
    // Clearing removes the order and sets the index to -1, but keeps the axis of each mark.
    QCOMPARE(model.colSortIndicator, (SortKey { SortKey::noOrder, Axis::Row, -1 }));
    QCOMPARE(model.rowSortIndicator, (SortKey { SortKey::noOrder, Axis::Column, -1 }));
    QCOMPARE(headers.count(), 2);
    // One refresh for each axis, columns first.
    QCOMPARE(headers.at(0).at(0).value<Axis>(), Axis::Column);
    QCOMPARE(headers.at(1).at(0).value<Axis>(), Axis::Row);
    pusher.undo();
    QCOMPARE(model.colSortIndicator, column);
    QCOMPARE(model.rowSortIndicator, row);
}

void TestUndoBase::destroyedCommandClosesOperationItLeftOpen()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    // Set before the run, so that reports are due from the start and the cancel is not left to
    // timing.
    model.setJobProgressClock(UndoFixture::everyReportDue());
    ReportCanceller canceller(model, 1);
    {
        Range block(0, 0, 5, 2, 1);
        block.type = RangeType::Block;
        block.value = QStringLiteral("v");
        // Lives in its own block so that it is destroyed while the model still exists and can be
        // checked.
        SetModelDataCommand command(&model, RangeVector { block }, false, true);
        command.progressLabel = QStringLiteral("Writing");
        // Called directly rather than through a pusher, so nothing else closes the operation after
        // the cancel.
        command.redo();
        QVERIFY(command.cancelled);
        // The cancelled run leaves the dialog and the hold on input in place; the command's
        // destructor has to release both.
        QVERIFY(model.progressDialog);
        QVERIFY(model.tableData.jobGate().isHoldingInput());
    }
    QVERIFY(!model.progressDialog);
    QVERIFY(!model.tableData.jobGate().isHoldingInput());
}

QTEST_MAIN(TestUndoBase)
#include "tst_undo_base.moc"
