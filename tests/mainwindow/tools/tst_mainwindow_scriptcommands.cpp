/*
 * Runs window commands by name from a JSON payload and checks the JSON reply, with prompts
 * answered from the payload or by a simulated user. ScriptCommandWindow supplies slots with known
 * results, so that a reply can be traced to the slot, its prompts or a cancelled edit. A supplied
 * answer is matched to a prompt by its title; a prompt without one waits for the LauncherUser,
 * which works through its list of actions and then dismisses whatever else opens. That object must
 * exist before the command is run, because the call returns only after the prompts are done.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/launcheruser.h"
#include "support/scriptedundocommand.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/abstracttexteditorwidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QtTest>

namespace {

// Replies are compared as text, so the order of members matters. They stand in alphabetical order,
// as QJsonDocument writes them.
const QString answered = QStringLiteral(R"({"ok":true,"result":true})");
const QString cancelled = QStringLiteral(
    R"({"error":"The launcher was cancelled.","error_type":"launcher_cancelled","ok":false,"result":false})");
const QString failed = QStringLiteral(
    R"({"error":"The command did not complete.","error_type":"command_failed","ok":false,"result":false})");
// This one has no "result" member, unlike the replies to commands that were carried out or
// cancelled at a prompt.
const QString editCancelled = QStringLiteral(
    R"({"error":"The script edit was cancelled.","error_type":"runtime","ok":false})");

// The command name is passed on untouched, blanks included, because some tests depend on them.
// Text in answers that is not a JSON object would silently become an empty one.
QString payload(const QString &command, const QString &answers = QString())
{
    QJsonObject object { { QStringLiteral("command"), command } };
    if (!answers.isEmpty())
        object.insert(QStringLiteral("answers"),
                      QJsonDocument::fromJson(answers.toUtf8()).object());
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// A window with command slots of every shape a plug-in may name; the prompting ones report
// failure themselves, as a command that only opens its prompt does.
class ScriptCommandWindow : public MainWindow
{
    Q_OBJECT

public:
    // Texts received by the prompting slots, in order and over all commands run on this window.
    QStringList answers;
    int listCalls = 0;
    // What the prompting slots return.
    bool askReturns = false;

public Q_SLOTS:
    bool commandSucceeds() { return true; }
    bool commandFails() { return false; }
    bool commandTakesList(const QStringList &names)
    {
        // Tells a correct call from a wrong one by a single number: one call with an empty list
        // gives 1, two give 2, and a list with names adds 100.
        listCalls += names.isEmpty() ? 1 : 100;
        return true;
    }
    bool commandTakesTwo(const QString &, const QString &) { return true; }
    void commandReturnsNothing() { }
    // An edit whose run the user cancelled from its progress dialog.
    bool commandCancelledEdit()
    {
        TableView *view = activeTable();
        // False without an active table as well as for the cancelled edit.
        return view && view->pushUndoCommand(new ScriptedCommand(view->tableModel(), true));
    }
    bool commandAskName()
    {
        // Returns as soon as the prompt is up, so the slot's result is fixed before an answer
        // arrives.
        ask(1);
        return askReturns;
    }
    // A wizard: each answer opens the next "Name:" prompt.
    bool commandAskThreeNames()
    {
        ask(3);
        return askReturns;
    }

private:
    // Opens one prompt and, from its response, the next, until remaining is down to 1. With 3
    // there are three prompts in a row, each opened while the answer to the one before is being
    // handled.
    void ask(int remaining)
    {
        Launcher *launcher = newPromptLauncher(QStringLiteral("Name:"));
        connect(launcher, &Launcher::launcherResponseSignal, this,
                [this, remaining](const QString &text) {
                    answers << text;
                    if (remaining > 1)
                        ask(remaining - 1);
                });
        presentLauncher(launcher);
    }
};

using ScriptHarness = WindowHarnessOf<ScriptCommandWindow>;

// Commands run by name with the answers to their prompts supplied, over a shown window.
class TestMainWindowScriptCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answerKeys_data();
    void answerKeys();
    void commandsWithoutPrompts_data();
    void commandsWithoutPrompts();
    void suppliedAnswers_data();
    void suppliedAnswers();
    void anArrayServesPromptsInOrderThenTheUser();
    void escOnTheLastPromptCancels();
    void closingOneOfTwoPromptsOnlyLowersTheCount();
    void answersAreNotCarriedOver();
    void numberOfRows_data();
    void numberOfRows();
    void aShorterNameServesTheThemePrompt();
    void aCancelledEditFailsTheRestOfTheGroup();
    void theHostEditorsLauncherIsCounted();
    void aCloseDuringTheWaitRunsAfterIt();
    void promptText_data();
    void promptText();
};

void TestMainWindowScriptCommands::answerKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // The key is the title in lower case without blanks at its ends and without the colons and
    // question marks that close it.
    QTest::newRow("title with a colon") << "Number of Rows:"
                                        << "number of rows";
    QTest::newRow("upper case, blank before the mark") << "NUMBER OF ROWS ?"
                                                       << "number of rows";
    // Marks and blanks are removed from the end in turn until neither is left: "Name ?: ?", "Name
    // ?:", "Name ?", "Name".
    QTest::newRow("several marks with blanks between") << "  Name ?: ? "
                                                       << "name";
    QTest::newRow("a mark inside stays") << "Go? Now"
                                         << "go? now";
    // Nothing is left of such a title, so the key is empty.
    QTest::newRow("only marks") << ":?"
                                << "";
}

void TestMainWindowScriptCommands::answerKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(MainWindow::scriptAnswerKey(text), key);
}

void TestMainWindowScriptCommands::commandsWithoutPrompts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    // Builds the reply for a name that can't be run. It carries the name without surrounding
    // blanks, as the row with " noSuchCommand " shows.
    const auto unknown = [](const char *name) {
        return QStringLiteral(
                   R"({"error":"Unknown script command: %1","error_type":"unknown_command","ok":false})")
            .arg(QLatin1String(name));
    };
    const QString invalid = QStringLiteral(
        R"({"error":"Invalid script command payload.","error_type":"runtime","ok":false})");
    const QString nameless = QStringLiteral(
        R"({"error":"Script command payload is missing a command name.","error_type":"runtime","ok":false})");
    QTest::newRow("a command that succeeds") << payload("commandSucceeds") << answered;
    QTest::newRow("a command that fails") << payload("commandFails") << failed;
    QTest::newRow("blanks around the name") << payload(" \tcommandSucceeds \n") << answered;
    // A single list parameter is accepted and filled with an empty list.
    QTest::newRow("a slot taking a list") << payload("commandTakesList") << answered;
    // The slot exists, but its parameters can't be supplied; the reply is the same as for a name
    // that does not exist. A slot without a bool result is treated likewise.
    QTest::newRow("a slot taking two arguments")
        << payload("commandTakesTwo") << unknown("commandTakesTwo");
    QTest::newRow("a slot returning nothing")
        << payload("commandReturnsNothing") << unknown("commandReturnsNothing");
    QTest::newRow("no such slot") << payload(" noSuchCommand ") << unknown("noSuchCommand");
    QTest::newRow("not JSON") << "{\"command\":" << invalid;
    // Well-formed JSON, yet not an object, and so answered like broken text.
    QTest::newRow("an array") << "[\"commandSucceeds\"]" << invalid;
    QTest::newRow("a number as the name") << "{\"command\": 5}" << nameless;
    QTest::newRow("a blank name") << "{\"command\": \"  \"}" << nameless;
    // Answers that are not an object are ignored, and the command still runs.
    QTest::newRow("answers of another type")
        << "{\"command\": \"commandSucceeds\", \"answers\": [1]}" << answered;
}

void TestMainWindowScriptCommands::commandsWithoutPrompts()
{
    QFETCH(QString, command);
    QFETCH(QString, reply);
    ScriptHarness harness;
    QVERIFY(harness.ready());
    ScriptCommandWindow &window = harness.window();
    QCOMPARE(window.pluginRunScriptCommand(command), reply);
    // Exactly 1 means one call with an empty list.
    if (command.contains(QLatin1String("commandTakesList")))
        QCOMPARE(window.listCalls, 1);
    // The state of a command has to be cleared on every outcome, including payloads refused before
    // a slot was called.
    QVERIFY(!window.scriptCommandRunning);
    QCOMPARE(window.launcherWaitCount(), 0);
}

void TestMainWindowScriptCommands::suppliedAnswers_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("text");
    // Values other than strings are turned into the text a user would have typed, so 3 arrives as
    // "3" and not as "3.0".
    QTest::newRow("a whole number in decimal") << R"({"Name": 3})"
                                               << "3";
    QTest::newRow("a fraction as typed") << R"({"Name": 2.5})"
                                         << "2.5";
    QTest::newRow("true as its word") << R"({"Name": true})"
                                      << "true";
    // The prompt is still answered, with empty text, instead of being left to the user.
    QTest::newRow("null is an empty answer") << R"({"Name": null})"
                                             << "";
    QTest::newRow("case and trailing marks ignored") << R"({"NAME ?": "x"})"
                                                     << "x";
    // "Name" and "name:" both reduce to the key "name".
    QTest::newRow("the later member of one key wins") << R"({"Name": "first", "name:": "second"})"
                                                      << "second";
    // "na" is the beginning of "name"; an answer whose key begins the prompt's key is used when
    // there is no exact one.
    QTest::newRow("a shorter name serves the title") << R"({"na": "short"})"
                                                     << "short";
    // "n" and "nam" both begin "name", and the longer one decides.
    QTest::newRow("the longest shorter name") << R"({"n": "one", "nam": "three"})"
                                              << "three";
    // An exact key is preferred to any beginning of it.
    QTest::newRow("the full key before a shorter one") << R"({"nam": "three", "name": "four"})"
                                                       << "four";
    QTest::newRow("the first answer of an array") << R"({"Name": ["a", "b"]})"
                                                  << "a";
}

void TestMainWindowScriptCommands::suppliedAnswers()
{
    QFETCH(QString, answers);
    QFETCH(QString, text);
    ScriptHarness harness;
    QVERIFY(harness.ready());
    ScriptCommandWindow &window = harness.window();
    // Any prompt the answers miss is dismissed, which would show as a cancelled launcher.
    LauncherUser user(window, {});
    // The slot returned false, yet its prompt was answered: the command completed.
    QCOMPARE(window.pluginRunScriptCommand(payload("commandAskName", answers)), answered);
    // One entry also shows that the prompt was answered once only.
    QCOMPARE(window.answers, QStringList { text });
    QVERIFY(user.prompts.isEmpty());
    // The launcher may still be closing when the reply is returned, so its end is waited for.
    QTRY_VERIFY(!harness.presented());
    QCOMPARE(window.launcherWaitCount(), 0);
}

void TestMainWindowScriptCommands::anArrayServesPromptsInOrderThenTheUser()
{
    ScriptHarness harness;
    QVERIFY(harness.ready());
    ScriptCommandWindow &window = harness.window();
    LauncherUser user(window, { typedAnswer(QStringLiteral("c")) });
    // "Name:" in the payload and the title of the prompt reduce to the same key. The array gives
    // up one value for each prompt, "a" and then "b", and is used up at the third.
    QCOMPARE(window.pluginRunScriptCommand(
                 payload("commandAskThreeNames", QStringLiteral(R"({"Name:": ["a", "b"]})"))),
             answered);
    QCOMPARE(window.answers, QStringList({ "a", "b", "c" }));
    // Only the third prompt waited for the user.
    QCOMPARE(user.prompts, QStringList { "Name:" });
}

void TestMainWindowScriptCommands::escOnTheLastPromptCancels()
{
    ScriptHarness harness;
    QVERIFY(harness.ready());
    ScriptCommandWindow &window = harness.window();
    LauncherUser user(window, { typedAnswer(QStringLiteral("b")), pressLauncherEsc });
    // A plain string serves one prompt, not all of that title: "a" goes to the first, the user
    // types "b" in the second and presses Esc in the third. Earlier answers don't save the command
    // from being reported as cancelled.
    QCOMPARE(window.pluginRunScriptCommand(
                 payload("commandAskThreeNames", QStringLiteral(R"({"Name": "a"})"))),
             cancelled);
    QCOMPARE(window.answers, QStringList({ "a", "b" }));
    QVERIFY(!window.scriptCommandRunning);
    // The reply keeps what the slot returned; the user dismisses this prompt too.
    window.askReturns = true;
    // The user's list is used up by now, so this prompt is dismissed. The copy is needed because
    // replace() changes the string it is called on.
    QCOMPARE(window.pluginRunScriptCommand(payload("commandAskName")),
             QString(cancelled).replace(QLatin1String("\"result\":false"),
                                        QLatin1String("\"result\":true")));
}

void TestMainWindowScriptCommands::closingOneOfTwoPromptsOnlyLowersTheCount()
{
    ScriptHarness harness;
    QVERIFY(harness.ready());
    ScriptCommandWindow &window = harness.window();
    // The hooks are called directly here, without a command. The flag is set by hand because they
    // do nothing while no command runs.
    window.scriptCommandRunning = true;
    window.pluginScriptLauncherCreated(QStringLiteral("First:"));
    window.pluginScriptLauncherCreated(QStringLiteral("Second:"));
    QVERIFY(window.scriptLauncherOpened);
    // The count goes from 2 to 1. Another prompt is still open and may yet be answered, so the
    // command is not cancelled at this point.
    window.pluginScriptLauncherDestroyed(QStringLiteral("First:"), false);
    QCOMPARE(window.openScriptLaunchers, 1);
    QVERIFY(!window.scriptLauncherCancelled);
    // The last prompt closed without an answer, 1 to 0, and this decides the outcome.
    window.pluginScriptLauncherDestroyed(QStringLiteral("Second:"), false);
    QCOMPARE(window.openScriptLaunchers, 0);
    QVERIFY(window.scriptLauncherCancelled);
    // Never below 0.
    window.pluginScriptLauncherDestroyed(QStringLiteral("Third:"), true);
    QCOMPARE(window.openScriptLaunchers, 0);
    // Also ends the running state, which the next check needs.
    window.resetScriptCommandState();
    // Idle, the hooks count nothing.
    window.pluginScriptLauncherCreated(QStringLiteral("First:"));
    QCOMPARE(window.openScriptLaunchers, 0);
    QVERIFY(!window.scriptLauncherOpened);
}

void TestMainWindowScriptCommands::answersAreNotCarriedOver()
{
    ScriptHarness harness;
    QVERIFY(harness.ready());
    ScriptCommandWindow &window = harness.window();
    const QString none = QStringLiteral(R"({"has_answer":false})");
    QCOMPARE(window.pluginRunScriptCommand(
                 payload("commandAskName", QStringLiteral(R"({"Name": ["a", "b"]})"))),
             answered);
    // "b" was never asked for. It is dropped with the end of its command and can't be taken
    // afterwards.
    QCOMPARE(window.pluginScriptTakeLauncherAnswer(QStringLiteral("Name:")), none);
    LauncherUser user(window, { typedAnswer(QStringLiteral("fresh")) });
    // The same title again, without answers: the user must be asked, and "b" must not turn up in
    // place of "fresh".
    QCOMPARE(window.pluginRunScriptCommand(payload("commandAskName")), answered);
    QCOMPARE(window.answers, QStringList({ "a", "fresh" }));
    QCOMPARE(user.prompts, QStringList { "Name:" });
}

void TestMainWindowScriptCommands::numberOfRows_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("added");
    // Runs a real command of the window, whose prompt checks its input itself.
    QTest::newRow("a member named after the title, with 3")
        << R"({"Number of Rows": 3})" << answered << 3;
    QTest::newRow("the answer as text") << R"({"number of rows:": "2"})" << answered << 2;
    // The prompt's error box ends it: the plug-in learns that nothing was done.
    QTest::newRow("2.5 is typed and refused") << R"({"Number of Rows": 2.5})" << failed << 0;
    QTest::newRow("0 is refused") << R"({"Number of Rows": 0})" << failed << 0;
}

void TestMainWindowScriptCommands::numberOfRows()
{
    QFETCH(QString, answers);
    QFETCH(QString, reply);
    QFETCH(int, added);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("small.csv"), "Name,Price\na,1\nb,2\n"));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    LauncherUser user(window, {});
    const int rows = view->tableModel()->getDataRowCount();
    // Empties the record of messages so that the count below covers this command only.
    takeMessageTexts();
    QCOMPARE(window.pluginRunScriptCommand(payload("commandDuplicateRowsMultipleTimes", answers)),
             reply);
    // The row count is polled, as the rows need not be there at the moment the call returns.
    QTRY_COMPARE(view->tableModel()->getDataRowCount(), rows + added);
    // A refusal shows one message box, a success none.
    QCOMPARE(takeMessageTexts().size(), added ? 0 : 1);
    QVERIFY(user.prompts.isEmpty());
}

void TestMainWindowScriptCommands::aShorterNameServesTheThemePrompt()
{
    ScriptHarness harness;
    QVERIFY(harness.ready());
    ScriptCommandWindow &window = harness.window();
    LauncherUser user(window, {});
    // "select" is only the beginning of the prompt's title. Had it not matched, the prompt would
    // have gone to the user, who dismisses it.
    QCOMPARE(window.pluginRunScriptCommand(
                 payload("commandSetTheme", QStringLiteral(R"({"select": "Light"})"))),
             answered);
    QVERIFY(user.prompts.isEmpty());
}

void TestMainWindowScriptCommands::aCancelledEditFailsTheRestOfTheGroup()
{
    WindowTableOf<ScriptHarness> fixture;
    QVERIFY(fixture.open(QStringLiteral("small.csv"), "Name,Price\na,1\nb,2\n"));
    auto &[harness, dir, view] = fixture;
    ScriptCommandWindow &window = harness.window();
    // The failure is remembered for as long as this group is open, so the commands up to its end
    // belong together.
    QCOMPARE(window.pluginBeginScriptUndoGroup(QStringLiteral("Script")), QString());
    QCOMPARE(window.pluginRunScriptCommand(payload("commandCancelledEdit")), editCancelled);
    // This slot would return true. It is refused because of the cancelled edit before it, as is
    // the next command although its answer is supplied.
    QCOMPARE(window.pluginRunScriptCommand(payload("commandSucceeds")), editCancelled);
    QCOMPARE(window.pluginRunScriptCommand(
                 payload("commandAskName", QStringLiteral(R"({"Name": "a"})"))),
             editCancelled);
    window.pluginEndScriptUndoGroup();
    // Ending the group clears the failure, and commands work again.
    QCOMPARE(window.pluginRunScriptCommand(payload("commandSucceeds")), answered);
    // Without a group a cancelled edit is the command's own failure.
    QCOMPARE(window.pluginRunScriptCommand(payload("commandCancelledEdit")), failed);
}

void TestMainWindowScriptCommands::theHostEditorsLauncherIsCounted()
{
    ScriptHarness harness;
    QVERIFY(harness.ready());
    ScriptCommandWindow &window = harness.window();
    // Declared after the harness and before the user, so it is destroyed before the window and
    // outlives the function that looks for its launcher.
    AbstractTextEditorWidget editor(Settings(), nullptr, nullptr);
    editor.resize(500, 400);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    window.setLauncherHostEditor(&editor);
    // The last argument tells the user where to look, as this launcher appears in the editor and
    // not in the window.
    LauncherUser user(window, { typedAnswer(QStringLiteral("typed")) },
                      [&editor] { return editor.hostedLauncher(); });
    QCOMPARE(window.pluginRunScriptCommand(
                 payload("commandAskName", QStringLiteral(R"({"name": "given"})"))),
             answered);
    // Without an answer the call waits for the user there; uncounted, it would have replied
    // the slot's own false at once.
    window.setLauncherHostEditor(&editor);
    QCOMPARE(window.pluginRunScriptCommand(payload("commandAskName")), answered);
    QCOMPARE(window.answers, QStringList({ "given", "typed" }));
    QCOMPARE(user.prompts.last(), QStringLiteral("Name:"));
    QVERIFY(!editor.hostedLauncher());
}

void TestMainWindowScriptCommands::aCloseDuringTheWaitRunsAfterIt()
{
    ScriptHarness harness;
    QVERIFY(harness.ready());
    ScriptCommandWindow &window = harness.window();
    bool stillShown = false;
    // Closes the window from within the prompt, while the command is still waiting. Visibility is
    // noted at once, since the window may be gone after the reply.
    LauncherUser user(window, { [&window, &stillShown](Launcher *) {
                          window.close();
                          stillShown = window.isVisible();
                      } });
    // The close ends the prompt without an answer, which counts as a cancel. The window itself
    // stays until the call has returned and closes afterwards.
    QCOMPARE(window.pluginRunScriptCommand(payload("commandAskName")), cancelled);
    QVERIFY(stillShown);
    QCOMPARE(window.launcherWaitCount(), 0);
    QTRY_VERIFY(!window.isVisible());
}

void TestMainWindowScriptCommands::promptText_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<bool>("typeIt");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reply");
    // A null string makes the test use the call without initial text, which must show an empty
    // field.
    QTest::newRow("no initial text, an answer typed") << QString() << true << ""
                                                      << R"({"accepted":true,"text":"Price"})";
    QTest::newRow("the initial text taken as it is") << "draft" << false << "draft"
                                                     << R"({"accepted":true,"text":"draft"})";
}

void TestMainWindowScriptCommands::promptText()
{
    QFETCH(QString, initial);
    QFETCH(bool, typeIt);
    QFETCH(QString, shown);
    QFETCH(QString, reply);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QString seen;
    QString title;
    // Reads the field before it types, so seen holds what the prompt offered and not the new text.
    LauncherUser user(window, { [&](Launcher *launcher) {
                          seen = launcher->promptEditor()->text();
                          title = launcher->promptText();
                          if (typeIt)
                              launcher->promptEditor()->setText(QStringLiteral("Price"));
                          QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
                      } });
    const QString description = QStringLiteral("Type the <b>new</b> name");
    QCOMPARE(
        initial.isNull()
            ? window.pluginLauncherPromptText(QStringLiteral("New name:"), description)
            : window.pluginLauncherPromptText(QStringLiteral("New name:"), description, initial),
        reply);
    QCOMPARE(seen, shown);
    QCOMPARE(title, QStringLiteral("New name:"));
    // The user dismisses the next one.
    QCOMPARE(window.pluginLauncherPromptText(QStringLiteral("New name:"), description, initial),
             QStringLiteral(R"({"accepted":false,"text":""})"));
    QCOMPARE(window.launcherWaitCount(), 0);
}

QTEST_MAIN(TestMainWindowScriptCommands)
#include "tst_mainwindow_scriptcommands.moc"
