/*
 * Drives a real main window through its meta-object and its public slots to pin what a scripting
 * host relies on: which slots exist, how a script undo group gathers edits, and what reply texts
 * look like. Each test starts from a fresh window built by init() and taken down by cleanup(). A
 * group is begun on the window, the active table joins at once, and another table joins when it is
 * active and prepareScriptUndoGroup() is called. Edits pushed on joined views are then collected
 * until pluginEndScriptUndoGroup() leaves one undo step per edited table. The remaining tests
 * check the conversion of script arguments to text and the JSON form of status replies.
 */
#include "mainwindow/mainwindow.h"
#include "scripting/host/scriptoperations.h"
#include "scripting/host/scriptreply.h"
#include "support/hostcall.h"
#include "support/launcheruser.h"
#include "support/scriptedundocommand.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// An edit as a script makes one: pushed on the view, joining the innermost open group.
bool editCell(TableView *view, int row, int col, const QString &text)
{
    // The range doubles as address and payload: it names the cell, and its value field carries the
    // text the command writes there.
    Range cell(row, col, 1);
    cell.value = text;
    return view->pushUndoCommand(
        new SetModelDataCommand(view->tableModel(), RangeVector { cell }, false, true));
}

// Reads through the model, not the view, so the tests see the stored result of an edit or an undo
// whichever table is active.
QString cellText(const TableView *view, int row, int col)
{
    const TableModel *model = view->tableModel();
    return model->data(model->index(row, col)).toString();
}

} // namespace

// The host surface of a main window: its published slots and the script undo group over two
// tables of five rows and five columns, "second.csv" the active one.
class TestMainWindowScriptHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test function, and for a data-driven one
    // around each row, so no row sees the undo steps or open groups of another. A slot whose name
    // ends in _data supplies the rows of the test it is named after.
    void init();
    void cleanup();
    void hostSlotsArePublished_data();
    void hostSlotsArePublished();
    void beginLabels_data();
    void beginLabels();
    void beginWhileActiveIsRefused();
    void tableJoinsWhenItBecomesActive();
    void prepareWithoutGroupOpensNothing();
    void twoTablesGetOneStepEach();
    void userGroupOpenBeforeJoiningStaysOpen();
    void joinedTableWithoutEditsKeepsNoStep();
    void destroyedViewIsSkipped();
    void destroyingTheWindowEndsTheGroup();
    void pushedScriptCommands();
    void scriptArgumentText_data();
    void scriptArgumentText();
    void statusFailuresCarryThreeKeys();

private:
    MainWindow &window() { return harness->window(); }
    // Optional, so that a window can be built and torn down per test. Members are destroyed in
    // reverse order, which would remove the directory before the window; cleanup() therefore
    // resets both by hand in the other order.
    std::optional<WindowHarnessOf<MainWindow>> harness;
    std::unique_ptr<QTemporaryDir> dir;
    // Plain pointers to views that live in the harness window. A test that closes one of them must
    // set its pointer back to null, because cleanup() calls into each pointer that is not null.
    TableView *first = nullptr;
    TableView *second = nullptr;
};

// Builds the state the tests assume: both tables loaded, their undo histories empty, and the
// second one active. The letter given to fiveByFive() marks the table's cells, so row 4, column 4
// of the second table reads "b44".
void TestMainWindowScriptHost::init()
{
    harness.emplace();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(harness->ready());
    first = openTableBytes(window(), *dir, QStringLiteral("first.csv"), fiveByFive('a'));
    second = openTableBytes(window(), *dir, QStringLiteral("second.csv"), fiveByFive('b'));
    QVERIFY(first && second);
    // Opening order alone is not relied on for the active table. The tests that begin a group
    // straight away expect it on the second table, so the choice is made explicitly and then
    // checked.
    window().setActiveTable(second);
    QCOMPARE(window().activeTable(), second);
}

// Marks the surviving tables as synced before the window is destroyed, since most tests leave
// edits behind.
void TestMainWindowScriptHost::cleanup()
{
    // The window goes first: its tables ask nothing about unsaved edits here.
    if (first)
        first->setSynced();
    // Null after destroyedViewIsSkipped(), which closes this table itself.
    if (second)
        second->setSynced();
    harness.reset();
    dir.reset();
    first = second = nullptr;
}

// Each row holds a normalized signature, the return type name and the comma-joined parameter
// names. Names are part of the contract here, so renaming a parameter in the header fails a row
// even though the C++ callers still compile. A slot callable with fewer arguments has one row per
// argument count, as the meta-object lists each signature separately.
void TestMainWindowScriptHost::hostSlotsArePublished_data()
{
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("names");
    const struct
    {
        const char *signature;
        const char *reply;
        const char *names;
    } rows[] = {
        { "pluginApplyScriptOperations(QString)", "QString", "operations_json" },
        { "pluginApplyScriptOperations(QJsonArray)", "QString", "operations" },
        { "pluginBeginScriptUndoGroup(QString)", "QString", "label" },
        { "pluginEndScriptUndoGroup()", "void", "" },
        { "prepareScriptUndoGroup()", "void", "" },
        { "pluginApplyCellWrites(QString,QString)", "QString", "writes_json,command_label" },
        { "pluginApplyCellWrites(QString)", "QString", "writes_json" },
        { "pluginApplyFilters(QString)", "QString", "operation_json" },
        { "pluginTableIndexMetadata()", "QString", "" },
        { "formulaSelectionInfo()", "QString", "" },
        { "formulaSelectionCells()", "QStringList", "" },
        { "pluginRunScriptCommand(QString)", "QString", "command_json" },
        { "pluginScriptTakeLauncherAnswer(QString)", "QString", "query_title" },
        { "pluginScriptLauncherCreated(QString)", "void", "query_title" },
        { "pluginScriptLauncherDestroyed(QString,bool)", "void", "query_title,response_delivered" },
        { "pluginLauncherPromptText(QString,QString,QString)", "QString",
          "query_title,query_description,initial_text" },
        { "pluginLauncherPromptText(QString,QString)", "QString", "query_title,query_description" },
        { "pluginRunLauncherQueries(QString)", "QString", "queries_json" },
        { "pluginScriptSetting(QString)", "QString", "setting_json" },
        { "pluginScriptSettingImpl(QString)", "QString", "setting_json" },
        { "pluginStartMacroRecording()", "QString", "" },
        { "pluginStopMacroRecording()", "QString", "" },
        { "pluginDebugSetupLauncher(QString,QString,QString)", "QString",
          "plugin_id,backend,listen" },
        { "pluginTerminalCommandContext()", "QString", "" },
        { "pluginRunTerminalCommand(QString)", "QString", "command_text" },
        { "pluginOpenTerminal()", "bool", "" },
        { "pluginShowTerminalError(QString)", "bool", "text" },
        { "pluginShowTransientPaneMessage(QString)", "void", "text" },
        { "pluginOpenFileInTextEditor(QString)", "bool", "filepath" },
        { "pluginShowTextEditorTab(QString)", "bool", "tab_id" },
        { "pluginShowUtilitiesTab(QString)", "bool", "tab_id" },
        { "pluginSaveActiveTableAs(QString)", "bool", "filepath" },
        { "pluginPythonTerminalAppendOutput(QString,QString)", "void", "tab_name,text" },
        { "pluginPythonTerminalAppendError(QString,QString)", "void", "tab_name,text" },
        { "pluginPythonTerminalAppendInfo(QString,QString)", "void", "tab_name,text" },
        { "pluginPythonTerminalShow(QString)", "void", "tab_name" },
        { "pluginPythonTerminalClear(QString)", "void", "tab_name" },
        { "pluginPythonTerminalClose(QString)", "bool", "tab_name" },
        { "pluginPythonTerminalStartProcess(QString,QString)", "void", "tab_name,python_path" },
    };
    // The signature also serves as the row name, so a failure names the slot concerned.
    for (const auto &row : rows)
        QTest::newRow(row.signature)
            << QByteArray(row.signature) << QByteArray(row.reply) << QByteArray(row.names);
}

// Checks a slot twice: first its description in the meta-object, then a real call by name. The
// second part catches an argument or return type that is declared but cannot be passed
// dynamically.
void TestMainWindowScriptHost::hostSlotsArePublished()
{
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, names);
    const QMetaObject *meta = window().metaObject();
    // The lookup compares signature text exactly, so the string is put into Qt's normalized form
    // first. The result is -1 when no method matches.
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(signature));
    QVERIFY2(index >= 0, signature.constData());
    const QMetaMethod method = meta->method(index);
    // A method marked only as invokable would also be found by the lookup, but its type would be
    // Method and not Slot.
    QCOMPARE(method.methodType(), QMetaMethod::Slot);
    QCOMPARE(method.access(), QMetaMethod::Public);
    // A slot without a result reports "void" here. One without parameters has an empty name list,
    // which joins to the empty text given in its row.
    QCOMPARE(QByteArray(method.typeName()), reply);
    QCOMPARE(method.parameterNames().join(','), names);

    // Reached by name with arguments of the published types, as a plug-in calls it. A text
    // argument is left empty, which every operation refuses or ignores; a prompt it opens is
    // dismissed.
    LauncherUser user(window(), {});
    // Arguments are prepared as text, one per parameter. A JSON array parameter gets "[]", the
    // text of an empty array, and the others get an empty string.
    QStringList arguments;
    for (int i = 0; i < method.parameterCount(); ++i)
        arguments << (method.parameterMetaType(i).id() == QMetaType::QJsonArray
                          ? QStringLiteral("[]")
                          : QString());
    QVariant returned;
    QVERIFY(callHostMethod(&window(), method, arguments, returned));
    // A void slot produces no value whose type could be compared.
    if (reply != "void")
        QCOMPARE(QByteArray(returned.typeName()), reply);
    // The row for pluginBeginScriptUndoGroup leaves a group open on the active table. Ending it
    // here closes that one, and for the other rows the call finds no group and changes nothing.
    window().pluginEndScriptUndoGroup();
}

// A label of blanks only, or none, falls back to "Run Script". A label with visible text is used
// exactly as given, so " Tidy up " keeps its outer spaces in the undo text.
void TestMainWindowScriptHost::beginLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("blanks") << QStringLiteral(" \t ") << QStringLiteral("Run Script");
    QTest::newRow("empty") << QString() << QStringLiteral("Run Script");
    QTest::newRow("spaces kept") << QStringLiteral(" Tidy up ") << QStringLiteral(" Tidy up ");
}

// Begins and ends the group by method name, the way a script host reaches it, and reads the label
// back from the resulting undo step.
void TestMainWindowScriptHost::beginLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, undoText);
    // Starts as a text no success would return, so the comparison below proves that the call wrote
    // its reply. An empty reply means the group was begun.
    QString reply = QStringLiteral("unset");
    // A direct connection runs the slot before invokeMethod() returns; the return value could not
    // be collected from a queued call.
    QVERIFY(QMetaObject::invokeMethod(&window(), "pluginBeginScriptUndoGroup", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, reply), Q_ARG(QString, label)));
    QCOMPARE(reply, QString());
    QVERIFY(editCell(second, 1, 1, QStringLiteral("x")));
    QVERIFY(QMetaObject::invokeMethod(&window(), "pluginEndScriptUndoGroup", Qt::DirectConnection));
    QCOMPARE(second->undoHistory()->count(), 1);
    QCOMPARE(second->undoHistory()->text(0), undoText);
}

// Script groups do not nest. The second begin returns an error text and leaves the first group
// untouched: the count stays at 1, and the step is later named "Outer", not "Inner".
void TestMainWindowScriptHost::beginWhileActiveIsRefused()
{
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Outer")), QString());
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Inner")),
             QStringLiteral("A script undo group is already active."));
    QCOMPARE(second->openUndoGroupCount(), 1);
    QVERIFY(editCell(second, 0, 0, QStringLiteral("x")));
    window().pluginEndScriptUndoGroup();
    QCOMPARE(second->openUndoGroupCount(), 0);
    QCOMPARE(second->undoHistory()->text(0), QStringLiteral("Outer"));
    // Ended: a new group may begin, and ending twice closes nothing more.
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Next")), QString());
    window().pluginEndScriptUndoGroup();
    window().pluginEndScriptUndoGroup();
    QCOMPARE(second->openUndoGroupCount(), 0);
}

// A group may begin while no table is active. It then exists on the window alone, with its label
// kept for whichever table joins later.
void TestMainWindowScriptHost::tableJoinsWhenItBecomesActive()
{
    // An empty pane takes over as the active one, which leaves the window without an active table
    // although both files are still open.
    QVERIFY(addActiveEmptyPane(window()));
    QVERIFY(!window().activeTable());
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Tidy")), QString());
    QCOMPARE(first->openUndoGroupCount(), 0);
    QCOMPARE(second->openUndoGroupCount(), 0);
    window().setActiveTable(first);
    // Called twice on purpose: joining has to be idempotent, since a second nested group would
    // make the count 2 and would need a second end.
    window().prepareScriptUndoGroup();
    window().prepareScriptUndoGroup();
    QCOMPARE(first->openUndoGroupCount(), 1);
    QVERIFY(editCell(first, 2, 2, QStringLiteral("x")));
    window().pluginEndScriptUndoGroup();
    QCOMPARE(first->openUndoGroupCount(), 0);
    QCOMPARE(first->undoHistory()->count(), 1);
    QCOMPARE(first->undoHistory()->text(0), QStringLiteral("Tidy"));
    QCOMPARE(second->undoHistory()->count(), 0);
}

// With no script group begun, the prepare call must be harmless. A group opened here would have no
// matching end, and the edit would wait in it; the count of 1 shows that the edit became a step of
// its own immediately.
void TestMainWindowScriptHost::prepareWithoutGroupOpensNothing()
{
    window().prepareScriptUndoGroup();
    QCOMPARE(second->openUndoGroupCount(), 0);
    QVERIFY(editCell(second, 0, 0, QStringLiteral("x")));
    QCOMPARE(second->undoHistory()->count(), 1);
}

// The group on one table stays open while the script works on another. Two edits in the second
// table and one in the first end up as one step in each history, three edits in two steps.
void TestMainWindowScriptHost::twoTablesGetOneStepEach()
{
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Tidy up")), QString());
    QVERIFY(editCell(second, 0, 0, QStringLiteral("x")));
    QVERIFY(editCell(second, 4, 4, QStringLiteral("y")));
    window().setActiveTable(first);
    window().prepareScriptUndoGroup();
    QVERIFY(editCell(first, 1, 0, QStringLiteral("z")));
    // Back to a table that joined already: it joins no second time.
    window().setActiveTable(second);
    window().prepareScriptUndoGroup();
    QCOMPARE(second->openUndoGroupCount(), 1);
    window().pluginEndScriptUndoGroup();

    // Both views must satisfy the same conditions although they joined differently, the second
    // through begin and the first through prepare.
    for (TableView *view : { first, second }) {
        QCOMPARE(view->openUndoGroupCount(), 0);
        QCOMPARE(view->undoHistory()->count(), 1);
        QCOMPARE(view->undoHistory()->text(0), QStringLiteral("Tidy up"));
        QVERIFY(!view->isUndoStackClean());
    }
    // One step takes back every edit of its table, and nothing of the other.
    second->undo();
    QCOMPARE(cellText(second, 0, 0), QStringLiteral("b00"));
    QCOMPARE(cellText(second, 4, 4), QStringLiteral("b44"));
    QCOMPARE(cellText(first, 1, 0), QStringLiteral("z"));
}

// Script groups nest inside a group that was already open. Ending the script group closes only the
// level it opened, so the count goes from 2 to 1.
void TestMainWindowScriptHost::userGroupOpenBeforeJoiningStaysOpen()
{
    second->beginUndoGroup(QStringLiteral("User action"));
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Script")), QString());
    QCOMPARE(second->openUndoGroupCount(), 2);
    QVERIFY(editCell(second, 3, 3, QStringLiteral("x")));
    window().pluginEndScriptUndoGroup();
    QCOMPARE(second->openUndoGroupCount(), 1);
    // The edit is still held by the outer group, so the history shows nothing until that group
    // ends as well.
    QCOMPARE(second->undoHistory()->count(), 0);
    second->endUndoGroup(false);
    QCOMPARE(second->undoHistory()->count(), 1);
    // The outermost group gives the step its name; the inner label "Script" does not appear.
    QCOMPARE(second->undoHistory()->text(0), QStringLiteral("User action"));
    QCOMPARE(cellText(second, 3, 3), QStringLiteral("x"));
}

// The second table joins at begin because it is active, but it receives no edit. Ending the group
// must then leave no empty step, and the table must still count as unmodified.
void TestMainWindowScriptHost::joinedTableWithoutEditsKeepsNoStep()
{
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Tidy up")), QString());
    window().setActiveTable(first);
    window().prepareScriptUndoGroup();
    QVERIFY(editCell(first, 0, 1, QStringLiteral("x")));
    window().pluginEndScriptUndoGroup();
    QCOMPARE(second->openUndoGroupCount(), 0);
    QCOMPARE(second->undoHistory()->count(), 0);
    QVERIFY(second->isUndoStackClean());
    QCOMPARE(first->undoHistory()->count(), 1);
}

// The window remembers joined tables until the group ends, and one of them may be closed in
// between. Ending must pass over the closed view and still finish the group on the first table.
void TestMainWindowScriptHost::destroyedViewIsSkipped()
{
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Tidy up")), QString());
    window().setActiveTable(first);
    window().prepareScriptUndoGroup();
    QVERIFY(editCell(first, 0, 1, QStringLiteral("x")));
    // A guarded pointer turns null when the view is deleted, which gives the test something to
    // wait for without touching the view itself.
    QPointer<TableView> closed = second;
    QVERIFY(window().closeFile(second, false));
    // Cleared before the wait, so that cleanup() does not use a view that is gone even when a
    // check below ends the test early.
    second = nullptr;
    // The event loop has to run for the view to go if its deletion is deferred; ending the group
    // earlier would not exercise the destroyed case.
    QTRY_VERIFY(closed.isNull());
    window().pluginEndScriptUndoGroup();
    QCOMPARE(first->openUndoGroupCount(), 0);
    QCOMPARE(first->undoHistory()->count(), 1);
    QCOMPARE(first->undoHistory()->text(0), QStringLiteral("Tidy up"));
}

// Destroys a window while its script group is still open and checks that the pending edit is
// committed on the way. It uses a window of its own because the moment of destruction must lie
// inside the test.
void TestMainWindowScriptHost::destroyingTheWindowEndsTheGroup()
{
    auto own = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                            MainWindowConfig());
    // The unique_ptr owns this window, so Qt must not also delete it when it closes.
    own->setAttribute(Qt::WA_DeleteOnClose, false);
    TableView *view = openTableBytes(*own, *dir, QStringLiteral("own.csv"), fiveByFive('c'));
    QVERIFY(view);
    own->setActiveTable(view);
    QCOMPARE(own->pluginBeginScriptUndoGroup(QStringLiteral("Tidy up")), QString());
    QVERIFY(editCell(view, 0, 0, QStringLiteral("x")));
    // Attached after the edit, which is still held in the open group. An index of 1 recorded from
    // here on can therefore only come from the group being turned into a step. The spy keeps its
    // records after the stack is gone.
    QSignalSpy steps(view->undoHistory(), &QUndoStack::indexChanged);
    own.reset();
    // Neither the window nor the view may be used now, so the check reads the recorded signals.
    // Other index changes may be among them during teardown; one with the value 1 is enough.
    const bool stepPushed
        = std::any_of(steps.cbegin(), steps.cend(),
                      [](const QList<QVariant> &args) { return args.value(0).toInt() == 1; });
    QVERIFY(stepPushed);
}

// Covers a script edit that succeeds and one that is cancelled. The flag given to ScriptedCommand
// selects the cancelled case, and the outcome comes back through the reply argument: empty for
// success, otherwise an error text.
void TestMainWindowScriptHost::pushedScriptCommands()
{
    QString reply = QStringLiteral("unset");
    pushScriptCommand(second, reply, new ScriptedCommand(second->tableModel(), false),
                      QStringLiteral("transpose"));
    QCOMPARE(reply, QString());
    QCOMPARE(second->undoHistory()->count(), 1);
    pushScriptCommand(second, reply, new ScriptedCommand(second->tableModel(), true),
                      QStringLiteral("transpose"));
    QCOMPARE(reply, QStringLiteral("The script edit was cancelled."));
    // Index, not count, is compared: it is the number of applied steps, and it remains 1 after the
    // cancelled edit.
    QCOMPARE(second->undoHistory()->index(), 1);
    // Ending a group rolls nothing back: an edit made before a failing one stays.
    QCOMPARE(window().pluginBeginScriptUndoGroup(QStringLiteral("Script")), QString());
    QVERIFY(editCell(second, 1, 1, QStringLiteral("kept")));
    pushScriptCommand(second, reply, new ScriptedCommand(second->tableModel(), true),
                      QStringLiteral("transpose"));
    QCOMPARE(reply, QStringLiteral("The script edit was cancelled."));
    window().pluginEndScriptUndoGroup();
    QCOMPARE(cellText(second, 1, 1), QStringLiteral("kept"));
    // The step just below the current index is the latest applied one, here the script group
    // holding the edit that was kept.
    QCOMPARE(second->undoHistory()->text(second->undoHistory()->index() - 1),
             QStringLiteral("Script"));
}

// Text passes unchanged, blanks included. Numbers lose a needless fraction: 3e9 lies beyond
// 2147483647 yet is written out in full, minus zero loses its sign, and 1e300 takes exponent form.
// Fractions are rounded to fifteen significant digits, so 0.1234567890123456789 ends in 346. Null,
// arrays and objects give an empty string.
void TestMainWindowScriptHost::scriptArgumentText_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    QTest::newRow("string") << QByteArray(R"(" a b ")") << QStringLiteral(" a b ");
    QTest::newRow("whole number") << QByteArray("3") << QStringLiteral("3");
    QTest::newRow("negative whole number") << QByteArray("-12") << QStringLiteral("-12");
    QTest::newRow("fraction") << QByteArray("2.5") << QStringLiteral("2.5");
    QTest::newRow("past the 32-bit range") << QByteArray("3e9") << QStringLiteral("3000000000");
    QTest::newRow("minus zero") << QByteArray("-0.0") << QStringLiteral("0");
    QTest::newRow("huge") << QByteArray("1e300") << QStringLiteral("1e+300");
    QTest::newRow("fifteen digits")
        << QByteArray("0.1234567890123456789") << QStringLiteral("0.123456789012346");
    QTest::newRow("true") << QByteArray("true") << QStringLiteral("true");
    QTest::newRow("false") << QByteArray("false") << QStringLiteral("false");
    QTest::newRow("null") << QByteArray("null") << QString();
    QTest::newRow("array") << QByteArray("[1]") << QString();
    QTest::newRow("object") << QByteArray(R"({"a": 1})") << QString();
}

void TestMainWindowScriptHost::scriptArgumentText()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    // The value is wrapped in brackets, turning 3 into [3], so that a scalar can be parsed as an
    // element of a document and taken out again at position 0.
    const QJsonValue value = QJsonDocument::fromJson("[" + json + "]").array().at(0);
    // The leading colons are needed: inside this class the plain name means the test method, which
    // hides the free function.
    QCOMPARE(::scriptArgumentText(value), text);
    QCOMPARE(::scriptArgumentText(QJsonValue(QJsonValue::Undefined)), QString());
}

// Collects failure replies from two sources, seven built directly and five returned by the window,
// and holds all twelve to one form: exactly the three keys, ok false, a message that is not empty
// and a known error word.
void TestMainWindowScriptHost::statusFailuresCarryThreeKeys()
{
    QStringList replies;
    // The order of the types matters, because the list of words further down repeats it and the
    // two are compared in sequence.
    for (ScriptErrorType type : { ScriptErrorType::Runtime, ScriptErrorType::UnknownCommand,
                                  ScriptErrorType::LauncherCancelled,
                                  ScriptErrorType::CommandFailed, ScriptErrorType::UnknownSetting,
                                  ScriptErrorType::NoActiveTable, ScriptErrorType::Value })
        replies << scriptReplyText(scriptErrorReply(QStringLiteral("Went wrong."), type));
    // Pins the exact text once. The output is compact, and a QJsonObject keeps its keys sorted,
    // which puts "error" first and "ok" last.
    QCOMPARE(replies.first(),
             QStringLiteral(R"({"error":"Went wrong.","error_type":"runtime","ok":false})"));
    // The status replies of operations not offered yet are failures of the same form.
    replies << window().pluginRunScriptCommand(QStringLiteral(R"({"command": "x"})"))
            << window().pluginScriptSetting(QString())
            << window().pluginScriptSettingImpl(QString());
    // So are a second start and a second stop of a macro recording.
    window().pluginStartMacroRecording();
    // The reply of the first start is dropped above; only this repeated call is expected to fail.
    replies << window().pluginStartMacroRecording();
    window().pluginStopMacroRecording();
    replies << window().pluginStopMacroRecording();
    const QStringList words { "runtime",        "unknown_command", "launcher_cancelled",
                              "command_failed", "unknown_setting", "no_active_table",
                              "value" };
    QStringList seen;
    for (const QString &reply : replies) {
        const QJsonObject object = QJsonDocument::fromJson(reply.toUtf8()).object();
        QCOMPARE(object.keys(), (QStringList { "error", "error_type", "ok" }));
        QCOMPARE(object.value(QLatin1String("ok")), QJsonValue(false));
        QVERIFY(!object.value(QLatin1String("error")).toString().isEmpty());
        QVERIFY2(words.contains(object.value(QLatin1String("error_type")).toString()),
                 qPrintable(reply));
        seen << object.value(QLatin1String("error_type")).toString();
    }
    seen.removeDuplicates();
    // Removing duplicates keeps first occurrences, so the seven types listed first decide the
    // order. Equality shows that each type maps to its own word and that the window's replies
    // added none.
    QCOMPARE(seen, words);
    // A success carries no error keys at all, not even empty ones.
    QCOMPARE(scriptReplyText(scriptOkReply()), QStringLiteral(R"({"ok":true})"));
}

// Supplies main() with an application object, which widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestMainWindowScriptHost)
#include "tst_mainwindow_scripthost.moc"
