/*
 * Exercises the undo step for row and column sizes, which runs two callables given to it instead
 * of restoring table data. The view has resized before the push, so the first redo is skipped and
 * later undo and redo calls run the callables. The step does not count as a data change, so the
 * stack stays clean throughout. The state passed along feeds the JSON record.
 */
#include "table/undo/resizerowscolscommand.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QtTest>

class TestUndoResize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoAndRedoRunTheActionsAfterASkippedFirstRedo();
    void missingActionMakesItInvalid();
    void statesCompareByEveryField();
    void record_data();
    void record();
};

void TestUndoResize::undoAndRedoRunTheActionsAfterASkippedFirstRedo()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    UndoPusher pusher(&model);
    int width = 120; // the view has already resized
    ResizeRowsColsState after;
    after.colIndexes = { 1 };
    after.colSizes = { 120 };
    // The callables hold width by reference, so they may only run while this function is active.
    // An empty label falls back to the class name.
    auto *command = new ResizeRowsColsCommand(
        &model, [&width] { width = 80; }, [&width] { width = 120; }, QString(), after, true);
    QCOMPARE(command->text(), QStringLiteral("ResizeRowsColsCommand"));
    QVERIFY(!command->changesData());
    QVERIFY(command->stateId().isEmpty());
    QVERIFY(pusher.push(command));
    QCOMPARE(width, 120);
    pusher.undo();
    QCOMPARE(width, 80);
    // Clean even though the stack has moved back one step, because a command that changes no data
    // does not affect that state.
    QVERIFY(pusher.isClean());
    pusher.redo();
    QCOMPARE(width, 120);
    QVERIFY(pusher.isClean());
}

void TestUndoResize::missingActionMakesItInvalid()
{
    // Without an undo callable the command is invalid, but it keeps the label it was given.
    ResizeRowsColsCommand noUndo(
        nullptr, {}, [] {}, QStringLiteral("Resize"), {}, true);
    QVERIFY(!noUndo.valid);
    QCOMPARE(noUndo.text(), QStringLiteral("Resize"));
    // Both callables are present here, so the final false alone makes the command invalid.
    ResizeRowsColsCommand refused(
        nullptr, [] {}, [] {}, QString(), {}, false);
    QVERIFY(!refused.valid);
}

void TestUndoResize::statesCompareByEveryField()
{
    ResizeRowsColsState a;
    a.rowIndexes = { 2 };
    a.rowSizes = { 30 };
    ResizeRowsColsState b = a;
    QVERIFY(a == b);
    // False differs from the default: the field tells a setting that was never made from one that
    // was switched off.
    b.autoFitColWidth = false;
    QVERIFY(!(a == b));
    // Resets the copy, so that the next comparison differs in the row sizes alone.
    b = a;
    b.rowSizes = { 31 };
    QVERIFY(!(a == b));
}

void TestUndoResize::record_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QJsonObject>("expected");
    // Not even the op key is written for an empty state.
    QTest::newRow("empty state records nothing") << 0 << QJsonObject();
    QTest::newRow("only column auto-fit")
        << 1 << QJsonObject { { "op", "resize_rows_cols" }, { "auto_fit_col_width", true } };
    // Indexes and sizes pair up by position: row 1 gets 20 and row 4 gets 40.
    QTest::newRow("sizes and limits") << 2
                                      << QJsonObject { { "op", "resize_rows_cols" },
                                                       { "row_indexes", QJsonArray { 1, 4 } },
                                                       { "row_sizes", QJsonArray { 20, 40 } },
                                                       { "max_col_width", 300 },
                                                       { "min_row_height", 5 } };
}

void TestUndoResize::record()
{
    QFETCH(int, which);
    QFETCH(QJsonObject, expected);
    ResizeRowsColsState state;
    if (which == 1)
        state.autoFitColWidth = true;
    if (which == 2) {
        state.rowIndexes = { 1, 4 };
        state.rowSizes = { 20, 40 };
        state.maxColWidth = 300;
        state.minRowHeight = 5;
    }
    const ResizeRowsColsCommand command(
        nullptr, [] {}, [] {}, QString(), state, true);
    // Compares the whole object, so a key written for an unset field would fail too.
    QCOMPARE(command.toJson(), expected);
}

QTEST_MAIN(TestUndoResize)
#include "tst_undo_resize.moc"
