/*
 * Drives the plug-in slots of a real main window and checks what they leave behind: tabs, text
 * styles, settings, splitter sizes and return values. A case builds its own window fixture, calls
 * a slot, then finds the console again by tab name and compares it with what was there before.
 * Data-driven cases read rows from the function of the same name ending in _data, so column names
 * and types must match in both. Results that need the event loop, such as deletion, focus,
 * animation and process output, are polled with the QTRY macros; the rest are compared at once.
 * The external editor launcher is static, shared by every window, so a case that installs one sets
 * an empty one after its call.
 */
#include "app/externaleditor.h"
#include "mainwindow/mainwindow.h"
#include "panes/panels/availableconsole.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "panes/terminal/pythonterminalwidget.h"
#include "panes/terminal/terminaltext.h"
#include "panes/terminal/terminaltextkind.h"
#include "panes/terminal/terminalwidget.h"
#include "platform/platformdesktop.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/statictabwidget.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <vector>

namespace {

// Five rows of three cells, each named after its row and column: "r0a,r0b,r0c".
const QByteArray lettered = "r0a,r0b,r0c\nr1a,r1b,r1c\nr2a,r2b,r2c\nr3a,r3b,r3c\nr4a,r4b,r4c\n";

// Text that does not parse, or whose top level is not an object, gives an empty object, so a bad
// reply shows up as a failed comparison.
QJsonObject objectOf(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Both corners are inclusive: block(0, 0, 1, 1) covers the four cells r0a, r0b, r1a and r1b.
Range block(int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

// Gives the style as a word, so that a failed comparison prints something readable. It looks at
// the first character of the text only, and a text that is not in the terminal gives "missing"
// rather than a style.
QString kindName(const PythonTerminalWidget *terminal, const QString &text)
{
    // The last occurrence counts, so when the same text was written more than once the newest one
    // decides.
    const int at = int(terminal->toPlainText().lastIndexOf(text));
    if (at < 0)
        return QStringLiteral("missing");
    switch (TerminalTextKind(TerminalText::kindAt(terminal->document(), at))) {
    case TerminalTextKind::Output:
        return QStringLiteral("output");
    case TerminalTextKind::Error:
        return QStringLiteral("error");
    case TerminalTextKind::Info:
        return QStringLiteral("info");
    default:
        return QStringLiteral("other");
    }
}

// Calls a (tab name, text) slot of the Python terminals by name, as a plug-in does.
void callTabSlot(MainWindow &window, const char *slot, const QString &tab, const QString &text)
{
    // A call by name is resolved at run time and returns false when no slot takes two strings
    // under that name, which the compiler could not report. The direct connection runs the slot
    // before this returns, so callers can check its effect on the next line. A failure here leaves
    // only this helper; the calling case is marked as failed but runs on.
    QVERIFY(QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection, Q_ARG(QString, tab),
                                      Q_ARG(QString, text)));
}

} // namespace

// The console services plug-ins call: Python terminals by tab name, the shell terminal that
// follows the active table, the terminal command context, the external editor, the utilities
// tabs and the pane message. Each case runs in a shown window of its own run root.
class TestMainWindowPluginConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendingToANewNameAddsAHiddenTab_data();
    void appendingToANewNameAddsAHiddenTab();
    void aTabOfAnotherKindIsLeftAlone();
    void aPlaceholderIsReplacedInPlace();
    void showThenCloseTheLastTab();
    void closingARegisteredConsoleKeepsThePanel();
    void aCloseRequestFromNoTabChangesNothing();
    void clearKeepsTheTerminal();
    void startProcess_data();
    void startProcess();
    void theTerminalFollowsTheActiveTablesFolder();
    void runTerminalCommand_data();
    void runTerminalCommand();
    void terminalErrorIsWrittenInTheErrorStyle();
    void commandContext_data();
    void commandContext();
    void commandContextWithoutASavedTable();
    void openFileInTextEditor_data();
    void openFileInTextEditor();
    void theEditorSettingStartsARealProgram();
    void utilitiesTab();
    void transientMessageShowsInTheActivePane();

private:
    // Height the splitter gives the console panel. A hidden panel has size 0 in a QSplitter, and a
    // panel that is not in the splitter is reported as 0 too, so 0 means closed and anything above
    // it means open.
    static int consoleSection(MainWindow &window)
    {
        const int index = window.mainVerticalSplitter->indexOf(window.consolePanel);
        return index < 0 ? 0 : window.mainVerticalSplitter->sizes().value(index);
    }
    // Looks the name up afresh on every call, so comparing the result with an earlier pointer
    // tells whether the tab still holds the same widget.
    static QWidget *tabNamed(MainWindow &window, const QString &name)
    {
        return window.consolePanel->consoleWidget(window.consolePanel->indexOfConsole(name));
    }
};

void TestMainWindowPluginConsole::appendingToANewNameAddsAHiddenTab_data()
{
    // The slot name is a byte array because invokeMethod() takes a plain C string, which
    // constData() supplies with its ending zero.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("kind");
    QTest::newRow("output") << QByteArray("pluginPythonTerminalAppendOutput") << "output";
    QTest::newRow("error") << QByteArray("pluginPythonTerminalAppendError") << "error";
    QTest::newRow("info") << QByteArray("pluginPythonTerminalAppendInfo") << "info";
}

void TestMainWindowPluginConsole::appendingToANewNameAddsAHiddenTab()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, kind);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    ConsolePanelWidget *panel = window.consolePanel;
    // With a tab already there and current at index 0, the case can tell whether the new tab
    // steals the selection.
    panel->addConsoleTab(new QLabel(QStringLiteral("first")), QStringLiteral("First"));

    callTabSlot(window, slot.constData(), QStringLiteral("Formulas"), QStringLiteral("Ready.\n"));
    auto *terminal = qobject_cast<PythonTerminalWidget *>(tabNamed(window, "Formulas"));
    QVERIFY(terminal);
    QCOMPARE(kindName(terminal, QStringLiteral("Ready.")), kind);
    // Another call finds the same terminal.
    callTabSlot(window, slot.constData(), QStringLiteral("Formulas"), QStringLiteral("Again.\n"));
    QCOMPARE(tabNamed(window, "Formulas"), terminal);
    // Two calls with one new name add one tab: the label plus the terminal make 2, where a
    // terminal for each call would make 3.
    QCOMPARE(panel->consoleCount(), 2);
    QCOMPARE(panel->tabWidget()->currentIndex(), 0);
    // The stored setting and the real splitter size are checked separately, since either could
    // change without the other. Appending text must not open a closed panel.
    QVERIFY(!window.windowSettings().boolValue(SHOW_CONSOLE_PANEL_SETTING));
    QCOMPARE(consoleSection(window), 0);
}

void TestMainWindowPluginConsole::aTabOfAnotherKindIsLeftAlone()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // The shell terminal takes the name "Terminal" first, so the Python terminal slots below meet
    // a widget that is not a PythonTerminalWidget.
    QVERIFY(window.pluginOpenTerminal());
    ConsolePanelWidget *panel = window.consolePanel;
    QWidget *shell = tabNamed(window, "Terminal");
    QVERIFY(qobject_cast<TerminalWidget *>(shell));
    const QString before = qobject_cast<TerminalWidget *>(shell)->toPlainText();

    // Append, start, show and clear must neither write to the shell terminal, nor replace it, nor
    // add a second tab with its name.
    callTabSlot(window, "pluginPythonTerminalAppendOutput", "Terminal", "lost");
    callTabSlot(window, "pluginPythonTerminalStartProcess", "Terminal", "python3");
    window.pluginPythonTerminalShow(QStringLiteral("Terminal"));
    window.pluginPythonTerminalClear(QStringLiteral("Terminal"));
    QCOMPARE(panel->consoleCount(), 1);
    QCOMPARE(tabNamed(window, "Terminal"), shell);
    QCOMPARE(qobject_cast<TerminalWidget *>(shell)->toPlainText(), before);

    // Close is the exception: it goes by name and removes a tab of any kind tried here. The
    // guarded pointer turns null once the widget is destroyed, which may happen later in the event
    // loop, hence the polling. A second close finds no such tab and returns false.
    const QPointer<QWidget> guarded(shell);
    QVERIFY(window.pluginPythonTerminalClose(QStringLiteral("Terminal")));
    QCOMPARE(panel->consoleCount(), 0);
    QTRY_VERIFY(guarded.isNull());
    QVERIFY(!window.pluginPythonTerminalClose(QStringLiteral("Terminal")));
}

void TestMainWindowPluginConsole::aPlaceholderIsReplacedInPlace()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    ConsolePanelWidget *panel = window.consolePanel;
    panel->addConsoleTab(new QLabel(QStringLiteral("first")), QStringLiteral("First"));
    // Each pair is an identifier and a tab title. A registered console that has not been opened is
    // held by a placeholder tab under its title, which the check on "Formulas" confirms before the
    // case relies on it.
    panel->setAvailableConsoles(
        { { QStringLiteral("open_formulas_console"), QStringLiteral("Formulas") },
          { QStringLiteral("open_other_console"), QStringLiteral("Other") } });
    const int index = panel->indexOfConsole(QStringLiteral("Formulas"));
    QVERIFY(panel->isPlaceholderTab(index));
    // The placeholder is made current so that the swap can be seen to keep the selection as well
    // as the position.
    panel->setCurrentIndex(index);
    const int count = panel->consoleCount();
    const QPointer<QWidget> placeholder(panel->consoleWidget(index));

    window.pluginPythonTerminalAppendInfo(QStringLiteral("Formulas"), QStringLiteral("Ready."));
    // Index, tab count and current index must all stay as they were; removing the placeholder and
    // adding the terminal at the end would break the first of these, because "Formulas" was
    // registered ahead of "Other".
    QCOMPARE(panel->indexOfConsole(QStringLiteral("Formulas")), index);
    QCOMPARE(panel->consoleCount(), count);
    QCOMPARE(panel->tabWidget()->currentIndex(), index);
    QVERIFY(!panel->isPlaceholderTab(index));
    auto *terminal = qobject_cast<PythonTerminalWidget *>(panel->consoleWidget(index));
    QVERIFY(terminal);
    QCOMPARE(kindName(terminal, QStringLiteral("Ready.")), QStringLiteral("info"));
    // The placeholder has to be destroyed, not just taken out of the tabs, and polling leaves room
    // for a deferred delete.
    QTRY_VERIFY(placeholder.isNull());
    QVERIFY(!window.windowSettings().boolValue(SHOW_CONSOLE_PANEL_SETTING));
}

void TestMainWindowPluginConsole::showThenCloseTheLastTab()
{
    WindowHarness harness(1100, 800);
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // No tab has this name yet, so showing it also creates the terminal, makes it current and
    // opens the panel.
    window.pluginPythonTerminalShow(QStringLiteral("Formulas"));
    auto *terminal = qobject_cast<PythonTerminalWidget *>(tabNamed(window, "Formulas"));
    QVERIFY(terminal);
    QCOMPARE(window.consolePanel->tabWidget()->currentWidget(), terminal);
    QVERIFY(window.windowSettings().boolValue(SHOW_CONSOLE_PANEL_SETTING));
    // Shown without animation: open at once.
    QVERIFY(consoleSection(window) > 0);
    // Focus arrives through window system events, so unlike the checks above it may not be in
    // place when the call returns.
    QTRY_VERIFY(terminal->hasFocus());

    const QPointer<PythonTerminalWidget> guarded(terminal);
    QVERIFY(window.pluginPythonTerminalClose(QStringLiteral("Formulas")));
    QTRY_VERIFY(guarded.isNull());
    // With no tab left the panel has nothing to show, so closing the last one also turns its
    // setting off. The setting changes at once, while the splitter section takes the length of the
    // animation to reach 0.
    QCOMPARE(window.consolePanel->consoleCount(), 0);
    QVERIFY(!window.windowSettings().boolValue(SHOW_CONSOLE_PANEL_SETTING));
    // Hidden with animation: the panel is still open right after the call, then closes.
    QVERIFY(consoleSection(window) > 0);
    QTRY_COMPARE(consoleSection(window), 0);
    QVERIFY(!window.pluginPythonTerminalClose(QStringLiteral("Formulas")));
}

void TestMainWindowPluginConsole::closingARegisteredConsoleKeepsThePanel()
{
    WindowHarness harness(1100, 800);
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    ConsolePanelWidget *panel = window.consolePanel;
    // Registering the console is what sets this case apart from closing the last tab: the title
    // keeps a tab even when its terminal is gone.
    panel->setAvailableConsoles(
        { { QStringLiteral("open_formulas_console"), QStringLiteral("Formulas") } });
    window.pluginPythonTerminalShow(QStringLiteral("Formulas"));
    // Closing destroys the terminal, so it is held by a guarded pointer that turns null instead of
    // dangling.
    const QPointer<QWidget> terminal(tabNamed(window, "Formulas"));
    QVERIFY(qobject_cast<PythonTerminalWidget *>(terminal));

    // The user's close button on the terminal asks the window, as a plug-in's close does.
    Q_EMIT qobject_cast<PythonTerminalWidget *>(terminal)->closeRequestedSignal();
    QTRY_VERIFY(terminal.isNull());
    // A placeholder takes the terminal's place, so the count stays 1 and the panel stays open.
    QCOMPARE(panel->consoleCount(), 1);
    QVERIFY(panel->isPlaceholderTab(panel->indexOfConsole(QStringLiteral("Formulas"))));
    QVERIFY(window.windowSettings().boolValue(SHOW_CONSOLE_PANEL_SETTING));
}

void TestMainWindowPluginConsole::aCloseRequestFromNoTabChangesNothing()
{
    WindowHarness harness(1100, 800);
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // The panel is opened first, because a request that wrongly closed it could not be noticed on
    // a panel that was already hidden.
    window.showConsolePanel(true, false);
    QCOMPARE(window.consolePanel->consoleCount(), 0);
    // This terminal has no parent and is in no tab, so the case owns it and deletes it at the end.
    // Connecting it by hand gives the window a close request from a sender it cannot find among
    // its tabs.
    auto *loose = new PythonTerminalWidget;
    const QPointer<PythonTerminalWidget> guarded(loose);
    window.connectPluginPythonTerminal(loose);

    Q_EMIT loose->closeRequestedSignal();
    // Runs pending deferred deletes now. Without this, a terminal that had wrongly been given to
    // deleteLater() would still be alive at the next check and the mistake would pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guarded.isNull());
    QVERIFY(window.windowSettings().boolValue(SHOW_CONSOLE_PANEL_SETTING));
    delete loose;
}

void TestMainWindowPluginConsole::clearKeepsTheTerminal()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    window.pluginPythonTerminalAppendError(QStringLiteral("Formulas"), QStringLiteral("Boom.\n"));
    auto *terminal = qobject_cast<PythonTerminalWidget *>(tabNamed(window, "Formulas"));
    QVERIFY(terminal);
    // Clearing empties the text but keeps the widget, so pointers to the terminal stay valid.
    window.pluginPythonTerminalClear(QStringLiteral("Formulas"));
    QCOMPARE(tabNamed(window, "Formulas"), terminal);
    QVERIFY(!terminal->toPlainText().contains(QStringLiteral("Boom.")));
}

void TestMainWindowPluginConsole::startProcess_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("starts");
    // The second column says whether the process should be running right after the start call.
    QTest::newRow("python3") << "python3" << true;
    QTest::newRow("no such program") << "no-such-python" << false;
}

void TestMainWindowPluginConsole::startProcess()
{
    QFETCH(QString, program);
    QFETCH(bool, starts);
    // scripts/deps.sh installs python3; without it the case that talks to one would pass unseen.
    QVERIFY2(!starts || !QStandardPaths::findExecutable(program).isEmpty(),
             "python3 is not installed");
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    // There is no "Formulas" tab yet, so the start creates it. The terminal is there even when the
    // program cannot be started, because that is where the error is written.
    window.pluginPythonTerminalStartProcess(QStringLiteral("Formulas"), program);
    auto *terminal = qobject_cast<PythonTerminalWidget *>(tabNamed(window, "Formulas"));
    QVERIFY(terminal);
    QCOMPARE(terminal->isProcessRunning(), starts);
    if (!starts) {
        QVERIFY2(terminal->toPlainText().contains(
                     QStringLiteral("Failed to start Python process: no-such-python")),
                 qPrintable(terminal->toPlainText()));
        return;
    }
    // A second start while the interpreter runs changes nothing.
    window.pluginPythonTerminalStartProcess(QStringLiteral("Formulas"),
                                            QStringLiteral("no-such-python"));
    // The second call names a program that does not exist, so an attempt to start it would have
    // left "Failed to start" in the text.
    QVERIFY(terminal->isProcessRunning());
    QVERIFY(!terminal->toPlainText().contains(QStringLiteral("Failed to start")));
    // Typing has to wait for the interpreter's prompt. The long limit allows for a slow start and
    // costs nothing when the prompt comes early.
    QTRY_VERIFY_WITH_TIMEOUT(terminal->toPlainText().endsWith(QStringLiteral(">>> ")), 20000);
    QTest::keyClicks(terminal, QStringLiteral("print(6 * 7)"));
    QTest::keyClick(terminal, Qt::Key_Return);
    // The line breaks on both sides demand the result on a line of its own: 6 * 7 printed by the
    // interpreter, not part of the typed line.
    QTRY_VERIFY_WITH_TIMEOUT(terminal->toPlainText().contains(QStringLiteral("\n42\n")), 20000);
}

void TestMainWindowPluginConsole::theTerminalFollowsTheActiveTablesFolder()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    // The two tables lie in different folders, so a change of active table has to show in the
    // terminal's working directory.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("one"))
            && QDir(dir.path()).mkpath(QStringLiteral("two")));
    TableView *first = openTableBytes(window, dir, QStringLiteral("one/first.csv"), lettered);
    QVERIFY(first);
    QVERIFY(window.pluginOpenTerminal());
    auto *terminal = qobject_cast<TerminalWidget *>(tabNamed(window, "Terminal"));
    QVERIFY(terminal);
    QCOMPARE(terminal->currentWorkingDirectory(), QDir(dir.path()).filePath(QStringLiteral("one")));
    // A new terminal's prompt names the folder it starts in.
    QVERIFY2(terminal->toPlainText().startsWith(QStringLiteral("[one]> ")),
             qPrintable(terminal->toPlainText()));
    QCOMPARE(window.consolePanel->tabWidget()->currentWidget(), terminal);
    QVERIFY(consoleSection(window) > 0);

    TableView *second = openTableBytes(window, dir, QStringLiteral("two/second.csv"), lettered);
    QVERIFY(second);
    // Opening a table makes it the active one, and the command below depends on that to move from
    // "one" to "two".
    QCOMPARE(window.activeTable(), second);
    // The spy must exist before the command is sent, as it records only signals emitted after it
    // was made.
    QSignalSpy executed(terminal, &TerminalWidget::commandExecutedSignal);
    const QString command = QStringLiteral("  echo hi  ");
    // An empty result means the command was accepted; a refusal returns its message instead. The
    // terminal opened for the first table is used again, with its folder changed.
    QCOMPARE(window.pluginRunTerminalCommand(command), QString());
    QCOMPARE(tabNamed(window, "Terminal"), terminal);
    QCOMPARE(terminal->currentWorkingDirectory(), QDir(dir.path()).filePath(QStringLiteral("two")));
    QCOMPARE(executed.size(), 1);
    // The command runs as the plug-in wrote it, blanks and all.
    QCOMPARE(executed.first().at(0).toString(), command);
    // The echoed command also contains "hi", but after a space. Only the output of echo has a line
    // break right before it.
    QTRY_VERIFY_WITH_TIMEOUT(terminal->toPlainText().contains(QStringLiteral("\nhi\n")), 20000);
}

void TestMainWindowPluginConsole::runTerminalCommand_data()
{
    QTest::addColumn<QString>("arrange");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // An empty "arrange" leaves the new window without any console, so a refused command must not
    // create one either.
    QTest::newRow("only spaces") << ""
                                 << "   "
                                 << "The selected Terminal Command has no syntax.";
    QTest::newRow("the tab holds another console") << "taken"
                                                   << "echo hi"
                                                   << "Could not open the terminal.";
    QTest::newRow("a command still runs") << "busy"
                                          << "echo hi"
                                          << "The terminal is busy running another command.";
}

void TestMainWindowPluginConsole::runTerminalCommand()
{
    QFETCH(QString, arrange);
    QFETCH(QString, command);
    QFETCH(QString, message);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    ConsolePanelWidget *panel = window.consolePanel;
    TerminalWidget *busy = nullptr;
    if (arrange == QLatin1String("taken"))
        panel->addConsoleTab(new QLabel(QStringLiteral("taken")), QStringLiteral("Terminal"));
    if (arrange == QLatin1String("busy")) {
        // cat without arguments waits for input and does not end by itself, which keeps the
        // terminal busy for the second command.
        QCOMPARE(window.pluginRunTerminalCommand(QStringLiteral("cat")), QString());
        busy = qobject_cast<TerminalWidget *>(tabNamed(window, "Terminal"));
        QVERIFY(busy && busy->isCommandRunning());
    }
    // Taken after the arrangement, so the comparison is with the arranged state: no tab for "only
    // spaces" and one tab for the other two rows. A refusal must change neither the tabs nor the
    // panel setting.
    const int tabs = panel->consoleCount();
    const bool shown = window.windowSettings().boolValue(SHOW_CONSOLE_PANEL_SETTING);

    QCOMPARE(window.pluginRunTerminalCommand(command), message);
    QCOMPARE(panel->consoleCount(), tabs);
    QCOMPARE(window.windowSettings().boolValue(SHOW_CONSOLE_PANEL_SETTING), shown);
    // cat would otherwise still be running when the window is torn down.
    if (busy)
        busy->killRunningCommand();
}

void TestMainWindowPluginConsole::terminalErrorIsWrittenInTheErrorStyle()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QVERIFY(window.pluginShowTerminalError(QStringLiteral("  Command failed.  ")));
    auto *terminal = qobject_cast<TerminalWidget *>(tabNamed(window, "Terminal"));
    QVERIFY(terminal);
    const QString text = terminal->toPlainText();
    // The match starts at the line break, so the message itself begins at the next character,
    // which is why the style is read at at + 1. The text is found without its outer blanks, on a
    // line of its own.
    const int at = int(text.indexOf(QStringLiteral("\nCommand failed.\n")));
    QVERIFY2(at >= 0, qPrintable(text));
    QCOMPARE(TerminalText::kindAt(terminal->document(), at + 1), int(TerminalTextKind::Error));
    // A new prompt, which ends this way as in "[one]> ", must follow the message.
    QVERIFY(text.endsWith(QStringLiteral("]> ")));
    // A blank text writes nothing, and the terminal is there all the same.
    QVERIFY(window.pluginShowTerminalError(QStringLiteral("   ")));
    QCOMPARE(terminal->toPlainText(), text);

    // Closing the shell terminal frees its name for a plain label. With the name taken by
    // something that is not a TerminalWidget, both calls return false.
    QVERIFY(window.pluginPythonTerminalClose(QStringLiteral("Terminal")));
    window.consolePanel->addConsoleTab(new QLabel(QStringLiteral("taken")),
                                       QStringLiteral("Terminal"));
    QVERIFY(!window.pluginShowTerminalError(QStringLiteral("Command failed.")));
    QVERIFY(!window.pluginOpenTerminal());
}

// "mainCell" and "selected" count visible rows, while "row" gives the number in the whole table.
// With rows 0 and 1 hidden, visible row 0 is table row 2: numbered from 0 it is "2", from 1 it is
// "3". The first index shifts the column in the same way, so column 1 becomes "1" or "2", but the
// cell text stays "r2b".
void TestMainWindowPluginConsole::commandContext_data()
{
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<std::vector<int>>("hiddenRows");
    QTest::addColumn<Range>("mainCell");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("col");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<Range>("selected");
    QTest::addColumn<QStringList>("selection");

    const Range topLeftBlock = block(0, 0, 1, 1);
    // The selection is listed row by row, left to right within a row.
    const QStringList topLeft { "r0a", "r0b", "r1a", "r1b" };
    const Range besideBlock = block(0, 1, 1, 2);
    const QStringList belowHidden { "r2b", "r2c", "r3b", "r3c" };
    // A table numbered from 0 has its first row and column as 0, not as no main cell.
    QTest::newRow("first row, numbered from 0") << 0 << std::vector<int> {} << Range(0, 0, 1) << "0"
                                                << "0"
                                                << "r0a" << topLeftBlock << topLeft;
    QTest::newRow("first row, numbered from 1") << 1 << std::vector<int> {} << Range(0, 0, 1) << "1"
                                                << "1"
                                                << "r0a" << topLeftBlock << topLeft;
    QTest::newRow("hidden rows before the main cell, from 0")
        << 0 << std::vector<int> { 0, 1 } << Range(0, 1, 1) << "2"
        << "1"
        << "r2b" << besideBlock << belowHidden;
    QTest::newRow("hidden rows before the main cell, from 1")
        << 1 << std::vector<int> { 0, 1 } << Range(0, 1, 1) << "3"
        << "2"
        << "r2b" << besideBlock << belowHidden;
    QTest::newRow("no main cell") << 1 << std::vector<int> {} << Range(RangeType::None) << ""
                                  << ""
                                  << "" << topLeftBlock << topLeft;
    // Past the rows the model has, the row keeps its number; there is no cell to read.
    QTest::newRow("main cell below the table")
        << 1 << std::vector<int> {} << Range(100000, 1, 1) << "100001"
        << "2"
        << "" << topLeftBlock << topLeft;
}

void TestMainWindowPluginConsole::commandContext()
{
    QFETCH(int, firstIndex);
    QFETCH(std::vector<int>, hiddenRows);
    QFETCH(Range, mainCell);
    QFETCH(Range, selected);
    QFETCH(QString, row);
    QFETCH(QString, col);
    QFETCH(QString, cell);
    QFETCH(QStringList, selection);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("people.csv"), lettered));
    auto &[harness, dir, view] = fixture;
    TableModel *model = view->tableModel();
    // Rows and columns have separate first numbers, so both are set to keep them in step.
    view->setFirstRowIndex(firstIndex, false);
    model->colNumberOffset = firstIndex;
    if (!hiddenRows.empty())
        model->setHiddenRows(hiddenRows, true);
    // Called after the rows are hidden, so the ranges count the rows that are left.
    model->setMainRangeAndSelection(Range(selected.startRow, selected.startCol, 1), { selected },
                                    false);
    // Set directly, and after the selection, because the call above has just made the first
    // selected cell the main one. This lets a row have no main cell, or one far below the table,
    // next to an ordinary selection.
    model->mainCell = mainCell;

    const QString path = QDir(dir.path()).filePath(QStringLiteral("people.csv"));
    // Whole objects are compared, so a missing key or an extra one fails the case. Row and column
    // are strings, which lets an empty one stand for no main cell.
    const QJsonObject expected { { "filepath", path },
                                 { "filename", "people.csv" },
                                 { "folderpath", dir.path() },
                                 { "row", row },
                                 { "col", col },
                                 { "cell", cell },
                                 { "selection", QJsonArray::fromStringList(selection) } };
    const QString text = harness.window().pluginTerminalCommandContext();
    QCOMPARE(objectOf(text), expected);
    // Parsing accepts any spacing, so the compact form, with no blank between key and value, has
    // to be checked on the text.
    QVERIFY2(!text.contains(QStringLiteral("\": ")), qPrintable(text));
}

void TestMainWindowPluginConsole::commandContextWithoutASavedTable()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *untitled = window.addNewFile();
    QVERIFY(untitled);
    QTRY_VERIFY(!untitled->isBusy());
    window.setActiveTable(untitled);
    const QJsonObject context = objectOf(window.pluginTerminalCommandContext());
    // The keys must be present with empty strings: a missing key would give an undefined value,
    // which is not equal to an empty string.
    QCOMPARE(context.value("filepath"), QJsonValue(QString()));
    QCOMPARE(context.value("filename"), QJsonValue(QString()));
    QCOMPARE(context.value("folderpath"), QJsonValue(QString()));
    QVERIFY(context.value("selection").isArray());

    window.closeFile(untitled, true);
    QTRY_VERIFY(!window.activeTable());
    // Without an active table the context has no keys at all, unlike that of an unsaved table,
    // which keeps them with empty values.
    QCOMPARE(window.pluginTerminalCommandContext(), QStringLiteral("{}"));
}

// "launches" separates the two ways to get false: 1 means the launcher was called and failed, 0
// means the path was turned down before that. Missing files, folders and blank paths are turned
// down without a message.
void TestMainWindowPluginConsole::openFileInTextEditor_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("launcherStarts");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("launches");
    QTest::newRow("the editor starts") << "file" << true << true << 1;
    QTest::newRow("the editor fails to start") << "file" << false << false << 1;
    QTest::newRow("blanks around the path") << "padded" << true << true << 1;
    QTest::newRow("a missing file") << "missing" << true << false << 0;
    QTest::newRow("a folder") << "folder" << true << false << 0;
    QTest::newRow("blank") << "blank" << true << false << 0;
}

void TestMainWindowPluginConsole::openFileInTextEditor()
{
    QFETCH(QString, target);
    QFETCH(bool, launcherStarts);
    QFETCH(bool, expected);
    QFETCH(int, launches);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("notes.txt"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.close();
    window.setSetting(EXTERNAL_TEXT_EDITOR_SETTING, QStringLiteral("my-editor"));
    QStringList launched;
    // Stands in for a real editor: it records each call and answers as the row asks. It holds
    // references to locals of this case.
    MainWindow::setExternalEditorLauncher([&](const QString &editor, const QString &path) {
        launched << editor + QLatin1Char(' ') + path;
        return launcherStarts;
    });
    const QString argument = target == QLatin1String("file") ? file
        : target == QLatin1String("padded")  ? QStringLiteral("  ") + file + QStringLiteral(" ")
        : target == QLatin1String("missing") ? file + QStringLiteral(".gone")
        : target == QLatin1String("folder")  ? dir.path()
                                             : QStringLiteral("   ");

    const bool opened = window.pluginOpenFileInTextEditor(argument);
    // Removed before the comparisons, because a failing one returns at once and would leave a
    // launcher that refers to dead locals.
    MainWindow::setExternalEditorLauncher({});
    QCOMPARE(opened, expected);
    QCOMPARE(launched.size(), launches);
    // The expected path has no outer blanks, so the "padded" row also proves that they are removed
    // before the launch.
    if (launches)
        QCOMPARE(launched.first(), QStringLiteral("my-editor ") + file);
    // Only a failed start tells the user.
    QCOMPARE(takeMessageTexts().size(), launches && !launcherStarts ? 1 : 0);
}

void TestMainWindowPluginConsole::theEditorSettingStartsARealProgram()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    const QString script = QDir(dir.path()).filePath(QStringLiteral("editor.sh"));
    const QString marker = QDir(dir.path()).filePath(QStringLiteral("marker"));
    const QString file = QDir(dir.path()).filePath(QStringLiteral("notes.txt"));
    QFile scriptFile(script);
    QVERIFY(scriptFile.open(QIODevice::WriteOnly));
    // The script writes its first argument to marker.part and only then renames it, so once
    // "marker" exists it is complete. printf adds no line break, which lets the content be
    // compared with the path exactly.
    scriptFile.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/marker.part\"\n"
                     "mv \"$(dirname \"$0\")/marker.part\" \"$(dirname \"$0\")/marker\"\n");
    // Closed before it is run, since Linux refuses to execute a file that is still open for
    // writing.
    scriptFile.close();
    QVERIFY(scriptFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile notes(file);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    window.setSetting(EXTERNAL_TEXT_EDITOR_SETTING, script);
    // The launcher the application installs, with the desktop calls no longer scripted.
    MainWindow::setExternalEditorLauncher([](const QString &editor, const QString &path) {
        return openInExternalTextEditor(editor, { QString(), path, -1, -1 });
    });
    PlatformDesktop::setTestHook({});

    QVERIFY(window.pluginOpenFileInTextEditor(file));
    MainWindow::setExternalEditorLauncher({});
    // The editor is a separate process, so its result may come after the call has returned.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 20000);
    QFile written(marker);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), file);
    QCOMPARE(takeMessageTexts(), QStringList());
}

void TestMainWindowPluginConsole::utilitiesTab()
{
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("people.csv"), lettered));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.addExternalUtilitiesTab(QStringLiteral("charts"), QStringLiteral("Charts"),
                                           QString(), new QLabel(QStringLiteral("charts"))));
    // The panel's view is cleared so that finding the active table there later proves the slot put
    // it there.
    window.utilitiesPanel->setView(nullptr);

    // An unknown tab returns false, yet the panel is opened all the same.
    QVERIFY(!window.pluginShowUtilitiesTab(QStringLiteral("no-such-tab")));
    QVERIFY(window.windowSettings().boolValue(SHOW_UTILITIES_PANEL_SETTING));
    QVERIFY(!window.utilitiesPanel->isHidden());

    // Cleared again, so that the last check depends on this call and not on the failed one before
    // it.
    window.utilitiesPanel->setView(nullptr);
    QVERIFY(window.pluginShowUtilitiesTab(QStringLiteral("charts")));
    // The index counts the external tabs only, so it is used on externalTabs() and not as a page
    // number of the stack.
    const int page = window.utilitiesPanel->indexOfExternalTab(QStringLiteral("charts"));
    QCOMPARE(window.utilitiesPanel->stack()->currentWidget(),
             window.utilitiesPanel->externalTabs().at(std::size_t(page)).widget.data());
    QCOMPARE(window.utilitiesPanel->view(), view);
}

void TestMainWindowPluginConsole::transientMessageShowsInTheActivePane()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    window.pluginShowTransientPaneMessage(QStringLiteral("Saved the chart."));
    QLabel *label = window.activePaneView()->transientMessageWidget();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Saved the chart."));
    // A widget is visible only if its ancestors are shown too, so this needs the harness window to
    // be on screen.
    QVERIFY(label->isVisible());
}

// Supplies main() with an application object and runs the private slots as cases. The moc output
// has to be included below because the Q_OBJECT class is declared in a source file, not in a
// header.
QTEST_MAIN(TestMainWindowPluginConsole)
#include "tst_mainwindow_pluginconsole.moc"
