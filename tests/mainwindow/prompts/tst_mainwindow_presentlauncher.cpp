/*
 * Checks where the main window shows a prompt, in the active pane or inside a text editor window
 * that acts as host, and what state is left once the prompt has closed. Most tests build a
 * parentless launcher, hand it to presentLauncher and watch it through a QPointer, since a closed
 * launcher is destroyed later from the event loop. The remaining tests follow what surrounds a
 * prompt: commands started from an editor, answers queued by a script, the table's scroll
 * position, and the command name and earlier answers that a prompt carries for macro recording.
 */
#include "launcher/launcher.h"
#include "launcher/launcheroption.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/view/tableview.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The launcher starts without a parent; showing it in an editor gives it one. Callers keep it in a
// QPointer, which turns null on destruction and so shows when a closed launcher is really gone.
Launcher *newLauncher(const QString &question)
{
    auto *launcher = new Launcher(Settings());
    launcher->setPromptText(question);
    return launcher;
}

// A text editor window of its own, shown, as the launcher host of the window's prompts.
struct ShownEditor
{
    // Owned by value, so the editor window goes when the test's scope ends. The tests declare it
    // after the harness, which means that it is destroyed before the main window.
    AbstractTextEditorWidget editor { Settings(), nullptr, nullptr };

    bool show()
    {
        editor.resize(500, 400);
        editor.show();
        // Waits until the window is really on screen, because a hidden editor is not accepted as
        // host.
        return QTest::qWaitForWindowExposed(&editor);
    }
};

// Recorded command slots, so that a name maps to a slot of each accepted signature.
class SlotTarget : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void commandPlain() { }
    void commandWithText(QString) { }
    void commandWithList(QStringList) { }
    // The counterexample: a slot that exists and can be found by name, but whose argument is
    // neither a text nor a list of texts.
    void commandWithNumber(int) { }
};

} // namespace

class TestMainWindowPresentLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paneOrEditorHost();
    void anEarlierLauncherDestroyedLateUndoesNothing();
    void hiddenHostIsDropped();
    void editorCommands_data();
    void editorCommands();
    void disabledFirstMatchGivesFalse();
    void queuedScriptAnswer_data();
    void queuedScriptAnswer();
    void scrollAfterThePrompt_data();
    void scrollAfterThePrompt();
    void recordableCommands_data();
    void recordableCommands();
    void macroPropertiesFromTheSender_data();
    void macroPropertiesFromTheSender();

private:
    // A command of the window's own table at the front, so that it is the first of its key.
    static void addFirstCommand(MainWindow &window, const QString &stableId, QAction *action)
    {
        // The table stores only the pointer to the action, and the tests pass actions that live on
        // their own stack. Each caller therefore removes its entries again before the actions go
        // out of scope.
        Command command;
        command.stableId = stableId;
        command.name = stableId;
        command.action = action;
        window.commandTable.commands.insert(window.commandTable.commands.begin(), command);
    }
};

void TestMainWindowPresentLauncher::paneOrEditorHost()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();

    QPointer<Launcher> inPane = newLauncher(QStringLiteral("First:"));
    window.presentLauncher(inPane);
    QCOMPARE(harness.presented(), inPane.data());
    // A prompt in the pane has no host; the host is set only while an editor holds the prompt.
    QVERIFY(!window.launcherHost());
    inPane->closeLauncher();
    // Destruction is deferred, so the pointer is polled while events run instead of being checked
    // at once.
    QTRY_VERIFY(!inPane);

    // The focus in a text editor makes it the host without anyone naming it.
    ShownEditor shown;
    QVERIFY(shown.show());
    // Focus can only enter the code editor once its window is active, hence the order: activate,
    // wait, then set the focus and wait again.
    shown.editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown.editor));
    shown.editor.codeEditor()->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == shown.editor.codeEditor());
    QPointer<Launcher> inEditor = newLauncher(QStringLiteral("Second:"));
    window.presentLauncher(inEditor);
    QCOMPARE(window.launcherHost(), &shown.editor);
    QCOMPARE(shown.editor.hostedLauncher(), inEditor.data());
    QCOMPARE(inEditor->parentWidget(), &shown.editor);
    QCOMPARE(window.presentedLauncherObject(), inEditor.data());
    // The prompt is in one place only: the editor holds it, so the pane shows none, while the
    // window still reports it as its presented launcher and sets the context bit.
    QVERIFY(!harness.presented());
    QVERIFY(window.contextWord() & LAUNCHER_OPEN_CONTEXT);
    QTRY_COMPARE(QApplication::focusWidget(), inEditor->promptEditor());

    // Esc must undo everything that showing the prompt set up: the host, the presented object and
    // the context bit.
    QTest::keyClick(inEditor->promptEditor(), Qt::Key_Escape);
    QTRY_VERIFY(!inEditor);
    QVERIFY(!window.launcherHost());
    QVERIFY(!window.presentedLauncherObject());
    QVERIFY(!(window.contextWord() & LAUNCHER_OPEN_CONTEXT));
}

void TestMainWindowPresentLauncher::anEarlierLauncherDestroyedLateUndoesNothing()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    ShownEditor shown;
    QVERIFY(shown.show());
    // Names the host directly instead of going through the keyboard focus.
    window.setLauncherHostEditor(&shown.editor);

    QPointer<Launcher> first = newLauncher(QStringLiteral("First:"));
    window.presentLauncher(first);
    QPointer<Launcher> second = newLauncher(QStringLiteral("Second:"));
    window.presentLauncher(second);
    // The editor closed the first; its deferred destruction comes after the second showed.
    QVERIFY(first);
    // Running the event loop lets the first launcher's destruction arrive while the second is
    // showing. The host, the presented object and the context bit now belong to the second, so
    // cleaning up after the first must leave them alone.
    QTRY_VERIFY(!first);
    QVERIFY(second);
    QCOMPARE(window.launcherHost(), &shown.editor);
    QCOMPARE(window.presentedLauncherObject(), second.data());
    QCOMPARE(shown.editor.hostedLauncher(), second.data());
    QVERIFY(window.contextWord() & LAUNCHER_OPEN_CONTEXT);

    // Closing the launcher that is showing does clear the state, so the check above is not passed
    // merely by never cleaning up.
    second->closeLauncher();
    QTRY_VERIFY(!second);
    QVERIFY(!window.launcherHost());
    QVERIFY(!(window.contextWord() & LAUNCHER_OPEN_CONTEXT));
}

void TestMainWindowPresentLauncher::hiddenHostIsDropped()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    ShownEditor shown;
    QVERIFY(shown.show());
    window.setLauncherHostEditor(&shown.editor);
    // The editor was named as host while visible and is hidden before the prompt comes. Activating
    // the main window next keeps the editor's focus from playing a part, and the prompt falls back
    // to the pane.
    shown.editor.hide();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPointer<Launcher> launcher = newLauncher(QStringLiteral("Where:"));
    window.presentLauncher(launcher);
    QVERIFY(!window.launcherHost());
    QCOMPARE(harness.presented(), launcher.data());
    QVERIFY(!shown.editor.hasLauncher());
}

void TestMainWindowPresentLauncher::editorCommands_data()
{
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("fromEditor");
    QTest::newRow("a prompt from the editor stays in the editor") << true << true;
    QTest::newRow("no prompt leaves no host") << false << true;
    QTest::newRow("without a source the pane asks") << true << false;
}

void TestMainWindowPresentLauncher::editorCommands()
{
    QFETCH(bool, asks);
    QFETCH(bool, fromEditor);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    ShownEditor shown;
    QVERIFY(shown.show());
    // With the main window active, focus cannot make the editor the host. It can only become one
    // by being passed as the source of the command.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QAction action;
    QPointer<Launcher> asked;
    // The connection is direct, so the handler has finished when the trigger call returns, and the
    // launcher pointer can be checked straight away. It stays null when the command asks nothing.
    connect(&action, &QAction::triggered, &window, [&] {
        if (!asks)
            return;
        asked = newLauncher(QStringLiteral("Asked:"));
        window.presentLauncher(asked);
    });
    addFirstCommand(window, QStringLiteral("EditorCommand"), &action);
    QSignalSpy triggered(&action, &QAction::triggered);
    // The key has three parts, and the first is missing here. The next key is complete but names
    // no command. Both give false and trigger nothing.
    QVERIFY(!window.triggerEditorLauncherCommandOption(QStringLiteral("core|EditorCommand"),
                                                       &shown.editor));
    QVERIFY(!window.triggerEditorLauncherCommandOption(
        QStringLiteral("main_window|core|NoSuchCommand"), &shown.editor));
    QCOMPARE(triggered.count(), 0);

    QVERIFY(window.triggerEditorLauncherCommandOption(
        QStringLiteral("main_window|core|EditorCommand"), fromEditor ? &shown.editor : nullptr));
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(bool(asked), asks);
    // The editor stays host only if the command came from it and also opened a prompt. If nothing
    // was asked, the host set for the call is cleared again.
    const bool inEditor = asks && fromEditor;
    QCOMPARE(window.launcherHost(), inEditor ? &shown.editor : nullptr);
    QCOMPARE(shown.editor.hostedLauncher(), inEditor ? asked.data() : nullptr);
    QCOMPARE(harness.presented(), asks && !fromEditor ? asked.data() : nullptr);
    // The entry points to the local action, which is destroyed before the window, so it has to
    // leave the table first.
    window.commandTable.commands.erase(window.commandTable.commands.begin());
}

void TestMainWindowPresentLauncher::disabledFirstMatchGivesFalse()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QAction later;
    QAction first;
    first.setEnabled(false);
    // Every insertion goes to the front, so the action added last, first, stands ahead of later
    // under the same key.
    addFirstCommand(window, QStringLiteral("Twice"), &later);
    addFirstCommand(window, QStringLiteral("Twice"), &first);
    QSignalSpy laterTriggered(&later, &QAction::triggered);
    // The search ends at the first match even when that action is disabled: the answer is false
    // and the second entry is not tried in its place.
    QVERIFY(!window.triggerEditorLauncherCommandOption(QStringLiteral("main_window|core|Twice")));
    QCOMPARE(laterTriggered.count(), 0);
    first.setEnabled(true);
    QSignalSpy firstTriggered(&first, &QAction::triggered);
    QVERIFY(window.triggerEditorLauncherCommandOption(QStringLiteral("main_window|core|Twice")));
    QCOMPARE(firstTriggered.count(), 1);
    QCOMPARE(laterTriggered.count(), 0);
    window.commandTable.commands.erase(window.commandTable.commands.begin(),
                                       window.commandTable.commands.begin() + 2);
}

void TestMainWindowPresentLauncher::queuedScriptAnswer_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("queued");
    QTest::addColumn<QString>("response");
    QTest::newRow("an option's text chooses it") << "Delimiter:"
                                                 << "Tab"
                                                 << "\t";
    QTest::newRow("an option's response chooses it") << "Delimiter:"
                                                     << ","
                                                     << ",";
    QTest::newRow("other text answers as typed") << "Delimiter:"
                                                 << "|"
                                                 << "|";
}

void TestMainWindowPresentLauncher::queuedScriptAnswer()
{
    QFETCH(QString, question);
    QFETCH(QString, queued);
    QFETCH(QString, response);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    ShownEditor shown;
    QVERIFY(shown.show());
    window.setLauncherHostEditor(&shown.editor);
    // Queued ahead of the real answer to show that answers are matched by question and not taken
    // in the order they were queued.
    harness.queueScriptedAnswer(QStringLiteral("Another question:"), QStringLiteral("Comma"));
    harness.queueScriptedAnswer(question, queued);
    QPointer<Launcher> launcher = newLauncher(question);
    launcher->setOptions({ { QStringLiteral("Comma"), {}, QStringLiteral(",") },
                           { QStringLiteral("Tab"), {}, QStringLiteral("\t") } });
    // The spy is attached before the launcher is shown, so an answer given too early would be
    // caught by the zero count below.
    QSignalSpy responses(launcher.data(), &Launcher::launcherResponseSignal);
    window.presentLauncher(launcher);
    // The answer waits for the event loop, by when the launcher is shown and connected.
    QCOMPARE(responses.count(), 0);
    QTRY_COMPARE(responses.count(), 1);
    QCOMPARE(responses.at(0).at(0).toString(), response);
    QTRY_VERIFY(!launcher);
    // Only the answer to this question was taken.
    QCOMPARE(window.pluginScriptTakeLauncherAnswer(question),
             QStringLiteral("{\"has_answer\":false}"));
    QCOMPARE(window.pluginScriptTakeLauncherAnswer(QStringLiteral("Another question:")),
             QStringLiteral("{\"has_answer\":true,\"response\":\"Comma\"}"));
}

void TestMainWindowPresentLauncher::scrollAfterThePrompt_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("answered keeps the new place") << true;
    QTest::newRow("Esc goes back") << false;
}

void TestMainWindowPresentLauncher::scrollAfterThePrompt()
{
    QFETCH(bool, answered);
    WindowTable fixture;
    QByteArray rows;
    // Eighty rows by forty columns, so that both scroll bars have somewhere to go; the checks
    // after scrolling confirm it. Row 2, column 5 holds 205.
    for (int row = 0; row < 80; ++row) {
        QByteArrayList cells;
        for (int col = 0; col < 40; ++col)
            cells << QByteArray::number(row * 100 + col);
        rows += cells.join(',') + '\n';
    }
    QVERIFY(fixture.open(QStringLiteral("wide.csv"), rows));
    auto &[harness, dir, view] = fixture;
    QVERIFY(harness.invoke("commandGoToCell"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QPointer<Launcher> guarded(launcher);
    // Read while the prompt is open but before anything has scrolled. These are the positions that
    // Esc has to bring back.
    const int horizontal = view->horizontalScrollBar()->value();
    const int vertical = view->verticalScrollBar()->value();
    // Typing previews the target, which scrolls the table there.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QVERIFY(view->horizontalScrollBar()->value() != horizontal);
    QVERIFY(view->verticalScrollBar()->value() != vertical);
    if (answered) {
        // Column AN is the 40th, 26 + 14, and row 80 is the last, so this names the bottom right
        // cell.
        QVERIFY(harness.answer(QStringLiteral("AN80")));
    } else {
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
    }
    QTRY_VERIFY(!guarded);
    if (answered) {
        // The last cell is where the answer put the table.
        QVERIFY(view->horizontalScrollBar()->value() != horizontal);
        QVERIFY(view->verticalScrollBar()->value() != vertical);
    } else {
        // Both directions are compared, as giving up the prompt has to restore the horizontal
        // place as well as the vertical one.
        QCOMPARE(view->horizontalScrollBar()->value(), horizontal);
        QCOMPARE(view->verticalScrollBar()->value(), vertical);
    }
}

void TestMainWindowPresentLauncher::recordableCommands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("recordable");
    QTest::newRow("empty name") << "" << false;
    // Names are given in lower case with underscores and without the leading "command" of the
    // slot: "with_text" stands for commandWithText.
    QTest::newRow("no arguments") << "plain" << true;
    QTest::newRow("one text") << "with_text" << true;
    QTest::newRow("one list") << "with_list" << true;
    QTest::newRow("another argument") << "with_number" << false;
    QTest::newRow("no such slot") << "missing" << false;
}

void TestMainWindowPresentLauncher::recordableCommands()
{
    QFETCH(QString, name);
    QFETCH(bool, recordable);
    SlotTarget target;
    // Called on the class with a plain object as target, so the lookup can be tested without
    // opening a window.
    QCOMPARE(MainWindow::isRecordableCommand(&target, name), recordable);
}

void TestMainWindowPresentLauncher::macroPropertiesFromTheSender_data()
{
    QTest::addColumn<QString>("originalName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("recorded");
    // The displayed text differs from the original name, as it does in a translated menu, and the
    // original name wins. The recorded form is its snake case: "Command Launcher" becomes
    // "command_launcher".
    QTest::newRow("original name of a command with a slot") << "Command Launcher"
                                                            << "Befehl"
                                                            << "command_launcher";
    QTest::newRow("the text without an original name") << ""
                                                       << "Command Launcher"
                                                       << "command_launcher";
    QTest::newRow("a command without a slot") << "Nothing Like It"
                                              << "Nothing Like It"
                                              << "";
}

void TestMainWindowPresentLauncher::macroPropertiesFromTheSender()
{
    QFETCH(QString, originalName);
    QFETCH(QString, text);
    QFETCH(QString, recorded);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QAction trigger(text);
    // With an empty name the property is left unset, so the row tests an action that has no
    // original name and not one whose name is an empty text.
    if (!originalName.isEmpty())
        trigger.setProperty("originalName", originalName);
    QPointer<Launcher> first;
    QPointer<Launcher> second;
    // Passing the window as context makes it the receiver, so during the handler its sender() is
    // this action. In the nested handler the sender is the first launcher instead, and the second
    // prompt is shown from there.
    connect(&trigger, &QAction::triggered, &window, [&] {
        first = newLauncher(QStringLiteral("First:"));
        connect(first, &Launcher::launcherResponseSignal, &window, [&] {
            second = newLauncher(QStringLiteral("Second:"));
            window.presentLauncher(second);
        });
        window.presentLauncher(first);
    });
    trigger.trigger();
    QVERIFY(first);
    // The property has to be absent, not just empty, when the action's name leads to no slot.
    QCOMPARE(first->property("zbrx_macro_command_name").isValid(), !recorded.isEmpty());
    // Answering runs the nested handler, which shows the second prompt; the next check makes sure
    // of that before its properties are read.
    QVERIFY(harness.answer(QStringLiteral("one")));
    QVERIFY(second);
    if (recorded.isEmpty()) {
        QVERIFY(!second->property("zbrx_macro_command_name").isValid());
        QVERIFY(!second->property("zbrx_macro_response_history").isValid());
        return;
    }
    // The follow-up prompt belongs to the same command and carries the answers so far.
    QCOMPARE(second->property("zbrx_macro_command_name").toString(), recorded);
    // The history holds the answers given before this prompt, here the single "one", and not
    // anything for the prompt that is still open.
    QCOMPARE(second->property("zbrx_macro_response_history").toStringList(),
             QStringList(QStringLiteral("one")));
}

// Both SlotTarget and the test class carry Q_OBJECT in this source file, so the moc output
// included below has to cover the two of them.
QTEST_MAIN(TestMainWindowPresentLauncher)
#include "tst_mainwindow_presentlauncher.moc"
