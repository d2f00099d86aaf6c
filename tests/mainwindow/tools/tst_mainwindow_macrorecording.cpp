/*
 * Records macros in a window through the slots pluginStartMacroRecording and
 * pluginStopMacroRecording, called by name, and compares the JSON replies and the Python lines in
 * their body. Edits, selections and settings leave lines of their own, while a triggered command
 * leaves one zb.commands line in place of its edits. The tests share one window and one table of
 * people, which init builds anew and cleanup takes down. The recorder is a single instance outside
 * the window, so it has to be stopped between tests, and the window's label and context bit merely
 * mirror its state.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "scripting/macropythoncheck.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Four lines of three fields, enough for the rows up to 3 and the column 1 that the tests select.
const QByteArray people = "name,age,city\nAda,36,London\nAlan,41,Wilmslow\nGrace,85,Arlington\n";

QJsonObject replyObject(const QString &reply)
{
    // A reply that is not a JSON object gives an empty object, in which "ok" reads as false, so
    // garbage counts as a failure.
    return QJsonDocument::fromJson(reply.toUtf8()).object();
}

// Sets the selection on the model directly, with the cell as the main one, so no mouse or key
// events are needed.
void selectCell(TableView *view, int row, int col)
{
    Range cell(row, col, 1);
    cell.hasMainCell = true;
    view->tableModel()->setSelection({ cell }, true, true);
}

} // namespace

// A window with commands of its own: one whose script name is no identifier, and one whose
// single triggering pushes three steps.
class MacroWindow : public MainWindow
{
    Q_OBJECT

public Q_SLOTS:
    // A script name leaves out the command prefix and joins the words with underscores, here
    // 2d_fill. Python cannot take a name that begins with a digit after "zb.commands.".
    bool command2dFill() { return insertRowAt(1); }
    // Takes the place of a command's continuation after its prompt: the answer is ignored and one
    // row goes in.
    void onNamedLauncherAnswered(const QString &) { insertRowAt(1); }
    bool commandTripleInsert()
    {
        // The selection changes before each insert, so a recorder that noted those steps would
        // leave up to three extra selection lines.
        for (int row = 1; row <= 3; ++row) {
            selectCell(activeTable(), row, 0);
            insertRowAt(row);
        }
        return true;
    }

private:
    bool insertRowAt(int row)
    {
        TableView *view = activeTable();
        if (!view)
            return false;
        selectCell(view, row, 0);
        view->insertRows(1, true);
        return true;
    }
};

// Macro recording as a plug-in drives it: the two host slots, the lines the table, the
// settings and the triggered commands leave, and the window's indicator.
class TestMainWindowMacroRecording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void editsSelectionAndSettingBecomeTheBody();
    void emptyRecording();
    void triggeredActionRecordsTheCommand();
    void oneTriggeringWithThreeStepsIsOneLine();
    void sameActionInTwoTurnsIsTwoLines();
    void promptAnswerBecomesItsKeyword();
    void nameThatIsNoIdentifierKeepsTheEdit();
    void indicatorFollowsTheRecorder();

private:
    // Valid between init and cleanup only, because the harness is empty outside them.
    MacroWindow &window() { return harness->window(); }
    QString call(const char *slot);
    QString setSetting(const char *payload);
    bool contextBit() { return window().contextWord() & MACRO_RECORDING_CONTEXT; }
    bool labelShown()
    {
        // isVisibleTo asks whether the label would show if the window did, so the answer does not
        // depend on the window being on screen.
        return window().macroRecordingLabel->isVisibleTo(&window())
            && window().macroRecordingLabel->text() == QLatin1String("Recording...");
    }
    // Ends the recording as a side effect. A refused stop comes back as one line "failed: " with
    // the error, so a comparison prints the cause.
    QStringList stoppedLines(int *count = nullptr);
    QAction *action(const char *name);

    std::optional<WindowHarnessOf<MacroWindow>> harness;
    std::unique_ptr<QTemporaryDir> dir;
    // Not owned here: the table goes with the window, and cleanup sets the pointer back to null.
    TableView *view = nullptr;
};

QString TestMainWindowMacroRecording::call(const char *slot)
{
    QString reply;
    // invokeMethod fails when no slot has this name and signature. The text returned then equals
    // no expected reply.
    if (!QMetaObject::invokeMethod(&window(), slot, Qt::DirectConnection,
                                   Q_RETURN_ARG(QString, reply)))
        return QStringLiteral("not called");
    return reply;
}

QString TestMainWindowMacroRecording::setSetting(const char *payload)
{
    QString reply;
    // The result is not checked here: a call that fails leaves the reply empty, which differs from
    // the JSON the test expects.
    QMetaObject::invokeMethod(&window(), "pluginScriptSetting", Qt::DirectConnection,
                              Q_RETURN_ARG(QString, reply),
                              Q_ARG(QString, QString::fromUtf8(payload)));
    return reply;
}

QStringList TestMainWindowMacroRecording::stoppedLines(int *count)
{
    const QJsonObject reply = replyObject(call("pluginStopMacroRecording"));
    if (!reply.value(QStringLiteral("ok")).toBool())
        return { QStringLiteral("failed: ") + reply.value(QStringLiteral("error")).toString() };
    // Written on success only, and -1 when the reply has no numeric line count, so a missing count
    // is not mistaken for 0.
    if (count)
        *count = reply.value(QStringLiteral("line_count")).toInt(-1);
    return reply.value(QStringLiteral("body")).toString().split(QLatin1Char('\n'));
}

QAction *TestMainWindowMacroRecording::action(const char *name)
{
    QAction *found = window().windowCommands().action(QString::fromLatin1(name));
    // trigger() does nothing on a disabled action, hence the forced enabling. An unknown name
    // gives null, which the callers check.
    if (found)
        found->setEnabled(true);
    return found;
}

void TestMainWindowMacroRecording::init()
{
    harness.emplace();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(harness->ready());
    view = openTableBytes(window(), *dir, QStringLiteral("people.csv"), people);
    QVERIFY(view);
    window().setActiveTable(view);
    selectCell(view, 0, 0);
    // Events left over from opening the table are handled now, before a test starts to record.
    QCoreApplication::processEvents();
}

void TestMainWindowMacroRecording::cleanup()
{
    // The recorder outlives the window. A test that stopped early at a failed check would
    // otherwise leave the next one with a recording in progress.
    MacroRecorder::instance().stopRecording();
    // Has to come before the harness is reset, because the view goes away with the window.
    if (view)
        view->setSynced();
    harness.reset();
    dir.reset();
    view = nullptr;
}

void TestMainWindowMacroRecording::editsSelectionAndSettingBecomeTheBody()
{
    QCOMPARE(call("pluginStartMacroRecording"), QStringLiteral(R"({"ok":true})"));
    // Three selections in a row end up as a single line: only the place where the insert happens
    // matters to a replay.
    for (int row = 1; row <= 3; ++row)
        selectCell(view, row, 1);
    view->insertRows(2, true);
    // JSON false has to turn into Python's False in the recorded line.
    QCOMPARE(setSetting(R"({"action": "set", "name": "show_tab_bar", "value": false})"),
             QStringLiteral(R"({"ok":true,"value":false})"));
    int count = 0;
    const QStringList lines = stoppedLines(&count);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).startsWith(QLatin1String("zb.set_selection(")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("zb.insert_rows("))
                 && lines.at(1).endsWith(QLatin1String("count=2)")),
             qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QStringLiteral("zb.settings.show_tab_bar = False"));
    QCOMPARE(count, 3);
    // The body runs as it is against the module that replays macros.
    MacroPythonCheck check;
    check.addLine(lines.join(QLatin1Char('\n')));
    const QString failure = check.run();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestMainWindowMacroRecording::emptyRecording()
{
    // A window without a table starts and stops as well.
    addActiveEmptyPane(window());
    QCOMPARE(call("pluginStartMacroRecording"), QStringLiteral(R"({"ok":true})"));
    // The comment line in the body is not counted: line_count stays 0. QJsonObject keeps its keys
    // sorted, so comparing the whole reply as text is reliable.
    QCOMPARE(call("pluginStopMacroRecording"),
             QStringLiteral(
                 R"({"body":"# No recordable commands were captured.","line_count":0,"ok":true})"));
}

void TestMainWindowMacroRecording::triggeredActionRecordsTheCommand()
{
    QAction *insert = action("Insert Row(s) Above");
    QVERIFY(insert);
    QCOMPARE(call("pluginStartMacroRecording"), QStringLiteral(R"({"ok":true})"));
    const int before = view->tableModel()->getDataRowCount();
    insert->trigger();
    QCOMPARE(view->tableModel()->getDataRowCount(), before + 1);
    const QStringList lines = stoppedLines();
    // The command stands for its edit. A zb.insert_rows line beside it would insert the row twice
    // on replay.
    QCOMPARE(lines.filter(QStringLiteral("zb.commands.insert_rows_above()")).size(), 1);
    QVERIFY(lines.filter(QStringLiteral("zb.insert_rows(")).isEmpty());
    QCOMPARE(lines.last(), QStringLiteral("zb.commands.insert_rows_above()"));
}

void TestMainWindowMacroRecording::oneTriggeringWithThreeStepsIsOneLine()
{
    // The action's text and the slot's name agree on the script name triple_insert.
    QAction triple(QStringLiteral("Triple Insert"));
    connect(&triple, &QAction::triggered, &window(), &MacroWindow::commandTripleInsert);
    QCOMPARE(call("pluginStartMacroRecording"), QStringLiteral(R"({"ok":true})"));
    triple.trigger();
    // Proves that three undo steps were really pushed, so the single line below is not owed to a
    // single edit.
    QCOMPARE(view->undoHistory()->index(), 3);
    const QStringList lines = stoppedLines();
    // The recording's first selection step, then the one line; no selection step between
    // the three steps, and none after them.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().startsWith(QLatin1String("zb.set_selection(")));
    QCOMPARE(lines.last(), QStringLiteral("zb.commands.triple_insert()"));
}

void TestMainWindowMacroRecording::sameActionInTwoTurnsIsTwoLines()
{
    QAction *insert = action("Insert Row(s) Above");
    QVERIFY(insert);
    QCOMPARE(call("pluginStartMacroRecording"), QStringLiteral(R"({"ok":true})"));
    insert->trigger();
    // The mark is set while the command records its line and falls away when the event loop runs.
    // Waiting for that puts the second trigger in a turn of its own, where it counts as a new
    // command.
    QVERIFY(insert->property(MainWindow::commandRecordedProperty).toBool());
    QTRY_VERIFY(!insert->property(MainWindow::commandRecordedProperty).toBool());
    insert->trigger();
    QCOMPARE(stoppedLines().filter(QStringLiteral("zb.commands.insert_rows_above()")).size(), 2);
}

void TestMainWindowMacroRecording::promptAnswerBecomesItsKeyword()
{
    QAction *insert = action("Insert Multiple Rows Above");
    QVERIFY(insert);
    QCOMPARE(call("pluginStartMacroRecording"), QStringLiteral(R"({"ok":true})"));
    const int before = view->tableModel()->getDataRowCount();
    insert->trigger();
    QTRY_VERIFY(harness->presented());
    // The blanks around the answer are dropped and the rest is written as a number: " 2 " becomes
    // number_of_rows=2, without quotes.
    QVERIFY(harness->answer(QStringLiteral(" 2 ")));
    QTRY_COMPARE(view->tableModel()->getDataRowCount(), before + 2);
    const QStringList lines = stoppedLines();
    QCOMPARE(lines.last(),
             QStringLiteral("zb.commands.insert_multiple_rows_above(number_of_rows=2)"));
    QVERIFY(lines.filter(QStringLiteral("zb.insert_rows(")).isEmpty());
}

void TestMainWindowMacroRecording::nameThatIsNoIdentifierKeepsTheEdit()
{
    // The window does know the command, so what keeps it out of the macro below is the form of its
    // name alone.
    QVERIFY(MainWindow::isRecordableCommand(&window(), QStringLiteral("2d_fill")));
    Launcher launcher(window().windowSettings());
    // The property ties the launcher's answer to the command that asked. It has to be set before
    // the answer is given.
    launcher.setProperty(MainWindow::macroCommandNameProperty, QStringLiteral("2d_fill"));
    connect(&launcher, &Launcher::launcherResponseSignal, &window(),
            &MacroWindow::onNamedLauncherAnswered);
    QCOMPARE(call("pluginStartMacroRecording"), QStringLiteral(R"({"ok":true})"));
    // The response runs the connected slot within this call, so the undo index is 1 right after
    // it.
    launcher.selectOption(QStringLiteral("x"));
    QCOMPARE(view->undoHistory()->index(), 1);
    const QStringList lines = stoppedLines();
    QVERIFY2(lines.last().startsWith(QLatin1String("zb.insert_rows(")), qPrintable(lines.last()));
    QVERIFY(lines.filter(QStringLiteral("zb.commands")).isEmpty());
}

void TestMainWindowMacroRecording::indicatorFollowsTheRecorder()
{
    QVERIFY(!contextBit());
    QVERIFY(!labelShown());
    QCOMPARE(call("pluginStartMacroRecording"), QStringLiteral(R"({"ok":true})"));
    QVERIFY(contextBit());
    QVERIFY(labelShown());
    QCOMPARE(window().macroRecordingLabel->toolTip(), QStringLiteral("Stop macro recording"));
    // A failed start leaves the recording on; the state is set again from the recorder even
    // when something else cleared it.
    window().setMacroRecordingState(false);
    QCOMPARE(
        call("pluginStartMacroRecording"),
        QStringLiteral(
            R"({"error":"A macro recording is already in progress.","error_type":"runtime","ok":false})"));
    QVERIFY(contextBit());
    QVERIFY(labelShown());
    QVERIFY(MacroRecorder::instance().isRecording());
    QVERIFY(replyObject(call("pluginStopMacroRecording")).value(QStringLiteral("ok")).toBool());
    QVERIFY(!contextBit());
    QVERIFY(!labelShown());
    // The reverse case: the indicator is on with nothing being recorded, and the refused stop has
    // to turn it off.
    window().setMacroRecordingState(true);
    QCOMPARE(
        call("pluginStopMacroRecording"),
        QStringLiteral(
            R"({"error":"No macro recording is in progress.","error_type":"runtime","ok":false})"));
    QVERIFY(!contextBit());
    QVERIFY(!labelShown());
}

QTEST_MAIN(TestMainWindowMacroRecording)
#include "tst_mainwindow_macrorecording.moc"
