/*
 * Applies batches of script operations, given as JSON text, to a window with two tables, and
 * checks the reply, the undo history and the open undo groups afterwards. An empty reply means
 * success, any other text is the error. Histories are compared as text that shows nesting, so a
 * test sees which operations were joined into one step and which group holds them. Further tests
 * cover a group opened by the caller, a model that is already busy, and the progress dialog of
 * large batches with its cancellation.
 */
#include "mainwindow/mainwindow.h"
#include "support/cancelonreport.h"
#include "support/reportclock.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/undo/tableundocommandgroup.h"
#include "table/view/tableview.h"
#include "ui/progressdialog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// A command and its children as "text[child, child]".
QString commandText(const QUndoCommand *command)
{
    QString text = command->text();
    // Groups keep their children in a list of their own, so the function calls itself for each. A
    // group "Fill" with one insertion inside "Run Script" gives "Run
    // Script[Fill[InsertRowsCommand]]".
    if (const auto *group = dynamic_cast<const TableUndoCommandGroup *>(command)) {
        QStringList children;
        for (const TableUndoCommand *child : group->commands())
            children << commandText(child);
        text += QLatin1Char('[') + children.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return text;
}

// The steps of the view's history up to its index.
QStringList undoSteps(const TableView *view)
{
    QStringList steps;
    const QUndoStack *history = view->undoHistory();
    // index() is the number of steps now applied. Undone steps stay in the stack at or after it
    // and are left out.
    for (int i = 0; i < history->index(); ++i)
        steps << commandText(history->command(i));
    return steps;
}

// Builds a batch of one set_cells operation that writes "v0", "v1" and so on down column 0. The
// tables start with five rows, so a count above 5 also makes the table grow.
QString cellsRecord(int count)
{
    QJsonArray cells;
    for (int i = 0; i < count; ++i)
        cells.append(
            QJsonObject { { "row", i }, { "col", 0 }, { "value", QStringLiteral("v%1").arg(i) } });
    return QString::fromUtf8(
        QJsonDocument(QJsonArray { QJsonObject { { "op", "set_cells" }, { "cells", cells } } })
            .toJson(QJsonDocument::Compact));
}

} // namespace

// Script batches on two tables of five rows and five columns, "first.csv" the active one.
class TestMainWindowScriptBatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void batches_data();
    void batches();
    void emptyBatchWithoutTable();
    void openTableJoinsTheGroup();
    void insidePluginGroup();
    void busyModelRefusesTheBatch();
    void largeBatchShowsTheDialog_data();
    void largeBatchShowsTheDialog();
    void largeBatchCancelled();

private:
    MainWindow &window() { return harness->window(); }
    std::optional<WindowHarnessOf<MainWindow>> harness;
    std::unique_ptr<QTemporaryDir> dir;
    // Both views belong to the window. They are null once a test has closed them, and cleanup()
    // depends on that.
    TableView *first = nullptr;
    TableView *second = nullptr;
    QString secondPath;
};

void TestMainWindowScriptBatch::init()
{
    harness.emplace();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(harness->ready());
    // The table under test is opened last and then made active explicitly, since batches start on
    // the active table.
    second = openTableBytes(window(), *dir, QStringLiteral("second.csv"), fiveByFive('b'));
    first = openTableBytes(window(), *dir, QStringLiteral("first.csv"), fiveByFive('a'));
    QVERIFY(first && second);
    secondPath = second->tableModel()->filePath();
    window().setActiveTable(first);
}

void TestMainWindowScriptBatch::cleanup()
{
    // Null after emptyBatchWithoutTable(), which closes both tables itself.
    if (first)
        first->setSynced();
    if (second)
        second->setSynced();
    // The window goes before the directory that holds the files it has open.
    harness.reset();
    dir.reset();
    first = second = nullptr;
}

void TestMainWindowScriptBatch::batches_data()
{
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("steps");
    const QString insertRow
        = QStringLiteral(R"({"op":"insert_rows","ranges":[{"type":"row","row":1}]})");
    const QString insertCol
        = QStringLiteral(R"({"op":"insert_cols","ranges":[{"type":"column","col":1}]})");
    const QString cells
        = QStringLiteral(R"({"op":"set_cells","cells":[{"row":0,"col":0,"value":"x"}]})");
    const QString moreCells
        = QStringLiteral(R"({"op":"set_cells","cells":[{"row":1,"col":1,"value":"y"}]})");

    // A valid batch with nothing to do: no error, and no empty "Run Script" step either.
    QTest::newRow("empty array") << "[]"
                                 << "" << QStringList();
    // The text is well-formed JSON, so the parser has no error to name and its "no error occurred"
    // ends up in the reply.
    QTest::newRow("an object is no batch")
        << "{}"
        << "Invalid script operations payload: no error occurred" << QStringList();
    QTest::newRow("broken text") << "[{"
                                 << "Invalid script operations payload: unterminated object"
                                 << QStringList();
    // Operation names are case-sensitive: "sort" is known further down, "Sort" is not. The names
    // are checked before the first operation runs, so the four valid ones ahead of it leave no
    // step.
    QTest::newRow("unsupported fifth word changes nothing")
        << QStringLiteral("[%1,%1,%2,%2,{\"op\":\"Sort\"}]").arg(insertRow, cells)
        << "Unsupported script operation: Sort" << QStringList();
    // A path of blanks counts as missing and is also found before anything runs.
    QTest::newRow("open_table without a path changes nothing")
        << QStringLiteral(R"([%1,{"op":"open_table","filepath":" "}])").arg(insertRow)
        << "The script open_table operation is missing a filepath." << QStringList();
    // Unlike the two rows above, this error shows only while the batch runs, so the insertion
    // before it has been made and stays as a step.
    QTest::newRow("end_macro without a group keeps the insertion")
        << QStringLiteral(R"([%1,{"op":"end_macro"}])").arg(insertRow)
        << "The script ended an undo group that was not open."
        << QStringList { "Run Script[InsertRowsCommand]" };
    QTest::newRow("begin_macro groups inside Run Script")
        << QStringLiteral(R"([{"op":"begin_macro","label":"Fill"},%1,{"op":"end_macro"},%2])")
               .arg(insertRow, insertCol)
        << "" << QStringList { "Run Script[Fill[InsertRowsCommand], InsertColsCommand]" };
    // A blank label falls back to "Run Script", hence the name twice. The group is never ended by
    // the script; the end of the batch closes it.
    QTest::newRow("blank begin_macro label")
        << QStringLiteral(R"([{"op":"begin_macro","label":"  "},%1])").arg(insertRow) << ""
        << QStringList { "Run Script[Run Script[InsertRowsCommand]]" };
    // Neighbouring set_cells operations are collected into one write, whose own text is "Run
    // Script" inside the group of that name.
    QTest::newRow("two set_cells are one write") << QStringLiteral("[%1,%2]").arg(cells, moreCells)
                                                 << "" << QStringList { "Run Script[Run Script]" };
    // The insertion shifts rows, so the cells collected so far are written before it and the later
    // ones start a new write.
    QTest::newRow("an insertion splits the writes")
        << QStringLiteral("[%1,%2,%3]").arg(cells, insertRow, moreCells) << ""
        << QStringList { "Run Script[Run Script, InsertRowsCommand, Run Script]" };
    // A number, a string and an object with a blank name are passed over without an error, and
    // they don't end the run of set_cells.
    QTest::newRow("skipped elements keep the run")
        << QStringLiteral(R"([%1,7,"text",{"op":"  "},%2])").arg(cells, moreCells) << ""
        << QStringList { "Run Script[Run Script]" };
    QTest::newRow("a refused effect after an edit")
        << QStringLiteral(R"([%1,{"op":"sort","axis":"nowhere"}])").arg(insertRow)
        << "Invalid script sort payload." << QStringList { "Run Script[InsertRowsCommand]" };
    // The same refusal as above with no edit before it: the group stays empty and must not appear
    // in the history.
    QTest::newRow("a refusal before any edit leaves no step")
        << R"([{"op":"sort","axis":"nowhere"}])"
        << "Invalid script sort payload." << QStringList();
}

void TestMainWindowScriptBatch::batches()
{
    QFETCH(QString, batch);
    QFETCH(QString, reply);
    QFETCH(QStringList, steps);
    QCOMPARE(window().pluginApplyScriptOperations(batch), reply);
    QCOMPARE(undoSteps(first), steps);
    // The second table is open but not active, so nothing may reach it.
    QCOMPARE(undoSteps(second), QStringList());
    QCOMPARE(first->openUndoGroupCount(), 0);
    // After a batch that left a step, an empty one must neither add a step nor alter the last.
    if (!steps.isEmpty()) {
        QCOMPARE(window().pluginApplyScriptOperations(QStringLiteral("[]")), QString());
        QCOMPARE(undoSteps(first), steps);
    }
}

void TestMainWindowScriptBatch::emptyBatchWithoutTable()
{
    first->setSynced();
    second->setSynced();
    // The pointers are cleared right after the calls so that cleanup() does not touch closed
    // views. The wait allows for a close that is completed from the event loop.
    window().closeFile(first, false);
    window().closeFile(second, false);
    first = second = nullptr;
    QTRY_VERIFY(!window().activeTable());
    // The same "[]" succeeds with a table open, so a table is required even when there is nothing
    // to do.
    QCOMPARE(window().pluginApplyScriptOperations(QStringLiteral("[]")),
             QStringLiteral("No active table."));
}

void TestMainWindowScriptBatch::openTableJoinsTheGroup()
{
    // The file is open already, so open_table only switches to it. The first insertion goes to one
    // table, the second to the other, and each gets a "Run Script" group of its own.
    const QString batch = QStringLiteral(R"([{"op":"insert_rows","ranges":[{"type":"row","row":1}]},
                             {"op":"open_table","filepath":"%1"},
                             {"op":"insert_rows","ranges":[{"type":"row","row":2}]}])")
                              .arg(secondPath);
    QCOMPARE(window().pluginApplyScriptOperations(batch), QString());
    QCOMPARE(window().activeTable(), second);
    QCOMPARE(undoSteps(first), QStringList { "Run Script[InsertRowsCommand]" });
    QCOMPARE(undoSteps(second), QStringList { "Run Script[InsertRowsCommand]" });
    QCOMPARE(first->openUndoGroupCount(), 0);
    QCOMPARE(second->openUndoGroupCount(), 0);
}

void TestMainWindowScriptBatch::insidePluginGroup()
{
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Plug-in")), QString());
    // Inside the caller's group a batch adds no "Run Script" level. "Fill" is not ended here and
    // stays open beyond this batch.
    QCOMPARE(
        window().pluginApplyScriptOperations(QStringLiteral(
            R"([{"op":"begin_macro","label":"Fill"},{"op":"insert_rows","ranges":[{"type":"row","row":1}]}])")),
        QString());
    // The label the first batch left open is closed by the second.
    QCOMPARE(
        window().pluginApplyScriptOperations(QStringLiteral(
            R"([{"op":"insert_cols","ranges":[{"type":"column","col":1}]},{"op":"end_macro"},{"op":"end_macro"}])")),
        QStringLiteral("The script ended an undo group that was not open."));
    // The first end_macro closed "Fill"; the second was refused rather than closing the caller's
    // group, which is the one still open.
    QCOMPARE(first->openUndoGroupCount(), 1);
    window().pluginEndScriptUndoGroup();
    QCOMPARE(undoSteps(first),
             QStringList { "Plug-in[Fill[InsertRowsCommand, InsertColsCommand]]" });
    QCOMPARE(first->openUndoGroupCount(), 0);
}

void TestMainWindowScriptBatch::busyModelRefusesTheBatch()
{
    TableModel *model = first->tableModel();
    // Marks the model as busy without a real operation; closeCellOperation() has to follow before
    // the table is used again.
    model->initCellOperation(QStringLiteral("Busy"), {}, false, false);
    QCOMPARE(window().pluginApplyScriptOperations(
                 QStringLiteral(R"([{"op":"insert_rows","ranges":[{"type":"row","row":1}]}])")),
             QStringLiteral("Another cell operation is already in progress."));
    model->closeCellOperation();
    QCOMPARE(undoSteps(first), QStringList());
    QCOMPARE(first->openUndoGroupCount(), 0);
}

void TestMainWindowScriptBatch::largeBatchShowsTheDialog_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("dialog");
    // The two counts lie on either side of the limit from which the preparation shows a dialog.
    QTest::newRow("999 cells") << 999 << false;
    QTest::newRow("1000 cells") << 1000 << true;
}

void TestMainWindowScriptBatch::largeBatchShowsTheDialog()
{
    QFETCH(int, count);
    QFETCH(bool, dialog);
    TableModel *model = first->tableModel();
    QString seenLabel;
    // A timer of this function's own: a small write spins no event loop, and a timer left
    // pending would fire after the table and the label are gone.
    QTimer look;
    look.setSingleShot(true);
    connect(&look, &QTimer::timeout, this, [&seenLabel, model] {
        if (model->progressDialog)
            seenLabel = model->progressDialog->labelText();
    });
    // With a delay of 0 the timer fires as soon as events are processed, which during the call
    // happens only if a dialog is up. It therefore reads the first dialog's label.
    look.start(0);
    QCOMPARE(window().pluginApplyScriptOperations(cellsRecord(count)), QString());
    // The write of 1000 cells opens its own dialog after the preparation's.
    QVERIFY(seenLabel == QStringLiteral("Preparing script edits...") || !dialog);
    if (!dialog)
        QCOMPARE(seenLabel, QString());
    QTRY_VERIFY(!model->progressDialog);
    // The five rows have grown to one for each cell written.
    QCOMPARE(model->getDataRowCount(), count);
    QCOMPARE(undoSteps(first).size(), 1);
}

void TestMainWindowScriptBatch::largeBatchCancelled()
{
    TableModel *model = first->tableModel();
    const QStringList before = tableText(first);
    // Set before the batch so that progress reports come often enough for the cancel to hit one.
    model->setJobProgressClock(everyReportDue());
    QString reply;
    {
        // Lives only for the call. pressed() makes sure that the cancel really took place, as the
        // later checks would mean little without it.
        const CancelOnReport cancel(model);
        reply = window().pluginApplyScriptOperations(cellsRecord(3000));
        QVERIFY(cancel.pressed());
    }
    QCOMPARE(reply, QStringLiteral("Cell changes canceled."));
    // Nothing of the 3000 cells may remain: neither text nor a step, an open group or a disabled
    // window.
    QCOMPARE(tableText(first), before);
    QCOMPARE(undoSteps(first), QStringList());
    QTRY_VERIFY(!model->progressDialog);
    QVERIFY(window().isEnabled());
    QCOMPARE(first->openUndoGroupCount(), 0);
}

QTEST_MAIN(TestMainWindowScriptBatch)
#include "tst_mainwindow_scriptbatch.moc"
