/*
 * Drives a TerminalWidget with key presses and direct calls, lets it start real shell commands,
 * and checks the resulting document text, the kind of each piece of text, the signals, the
 * clipboard and the processes left behind. Most tests build a Fixture, run a line, wait until the
 * terminal is idle again and compare the text with the expected prompts and output. Line
 * classification, stream decoding and the history rules are tested without a widget. Dialogs,
 * desktop calls and the active pane are replaced through static hooks, which cleanup() resets
 * after each test.
 */
#include "core/filedialoghelper.h"
#include "panes/paneview.h"
#include "panes/terminal/terminallineclassifier.h"
#include "panes/terminal/terminalstreamdecoder.h"
#include "panes/terminal/terminaltext.h"
#include "panes/terminal/terminalwidget.h"
#include "platform/platformdesktop.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "support/processended.h"

// QtTest data columns hold their values by meta type, so the enum is declared as one for the
// action column in classify_data().
Q_DECLARE_METATYPE(TerminalLine::Action)

namespace {

// A terminal working in a folder of its own.
struct Fixture
{
    // Declared before the terminal, so it is destroyed after it: the terminal and its command are
    // gone before the folder is removed.
    QTemporaryDir folder;
    TerminalWidget terminal;

    // The clear comes after the folder change so that the document starts as exactly one prompt
    // naming the temporary folder. Tests that compare the whole text count on that.
    Fixture()
    {
        terminal.resize(640, 400);
        terminal.setWorkingDirectory(folder.path());
        terminal.clearTerminal();
    }

    QString text() const { return terminal.toPlainText(); }
    // The prompt shows the last part of the path, so a folder /tmp/abc gives "[abc]> ".
    QString prompt() const { return QStringLiteral("[%1]> ").arg(QDir(folder.path()).dirName()); }

    // Runs the line and waits until the terminal is idle with a prompt at the end.
    bool run(const QString &line)
    {
        // A refused line, such as one given while another command runs or after the session was
        // closed, fails here at once instead of using up the timeout.
        if (!terminal.runCommand(line))
            return false;
        return waitIdle();
    }
    // Polls for up to 20 seconds. qWait() keeps the event loop turning, without which no process
    // output would reach the widget. The condition is tested once more after the deadline, in case
    // it came true during the last wait.
    template<typename Condition> bool waitFor(Condition condition)
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (condition())
                return true;
            QTest::qWait(10);
        }
        return condition();
    }
    // Both conditions are needed: clearing during a command shows a prompt while the command still
    // runs, and a finished command may not have its prompt yet. Text typed after the prompt keeps
    // this from succeeding, and a terminal that is already idle returns at once, so call it after
    // the command was started.
    bool waitIdle()
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (!terminal.isCommandRunning() && text().endsWith(QStringLiteral("]> ")))
                return true;
            QTest::qWait(10);
        }
        return false;
    }
    void type(const QString &keys) { QTest::keyClicks(&terminal, keys); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&terminal, key, modifiers);
    }
    // Gives the kind of the first character of the last occurrence, or -1 if the text is absent.
    // Taking the last one matters because a command line often contains the same words as its
    // output: after "echo hi" the needle "hi\n" is found in the output line.
    int kindOf(const QString &needle) const
    {
        const int at = int(text().lastIndexOf(needle));
        return at < 0 ? -1 : TerminalText::kindAt(terminal.document(), at);
    }
    // What stands after the last prompt; 3 is the length of "]> ". The text must contain a prompt,
    // and output that itself contains "]> " would shift the result.
    QString input() const { return text().mid(text().lastIndexOf(QStringLiteral("]> ")) + 3); }
};

} // namespace

// QtTest runs the private slots as tests in the order declared. A slot ending in _data is not a
// test but fills the table for the test of the same name, and cleanup() runs after each test and
// each table row.
class TestShellTerminal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classify_data();
    void classify();
    void decoderKeepsSplitSequences_data();
    void decoderKeepsSplitSequences();
    void historyRules();
    void historyBrowsing();
    void echoPrintsAndPromptsAgain();
    void outputWithoutLineFeedKeepsPromptOnItsLine();
    void loneCarriageReturnStartsALine();
    void exitWithArgumentRunsAsCommand();
    void changeDirectory();
    void refusedInterpreterStartsNothing();
    void rootFolderPromptNamesTheWholePath();
    void inputToRunningCommandComesBackOnce();
    void runningCommandSeesTheNewSize();
    void longTypedLineArrivesWhole();
    void pastedSpecialBytesReachTheProgram();
    void pasteWhileIdleJoinsLines();
    void standardErrorIsTheErrorKind();
    void interruptEndsTheWholeGroup_data();
    void interruptEndsTheWholeGroup();
    void crashShowsOnePrompt();
    void copyWithSelectionDoesNotInterrupt();
    void clearLeavesOnePrompt();
    void clearWhileRunningLaterOutputFollowsPrompt();
    void exitThenNewSession();
    void newSessionEndsARunningCommandQuietly();
    void destructionEndsTheGroup();
    void workingDirectoryNeverBecomesShellText();
    void recolourTouchesOnlyItsKind();
    void copyLastCommandAndOutput();
    void saveOutput();
    void saveOutputToMissingFolderFails();
    void openWorkingDirectory();
    void contextMenuEntries();
    void navigateToCurrentFileDirectory();
    void cleanup();
};

// The hooks are static and outlive a test, and some hold references to its local variables, such
// as the list of calls or the pane. Resetting them here rather than at the end of a test also
// covers a failed check, which returns from the test early.
void TestShellTerminal::cleanup()
{
    FileDialogHelper::disableTestSeam();
    MsgBox::disableTestSeam();
    PlatformDesktop::setTestHook({});
    TerminalWidget::setActivePaneSource({});
}

// Rows that simply run carry an empty argument, and the test compares that too, so a Run result
// may not leave anything in it.
void TestShellTerminal::classify_data()
{
    using A = TerminalLine::Action;
    QTest::addColumn<QString>("line");
    QTest::addColumn<A>("action");
    QTest::addColumn<QString>("argument");
    // Exit is recognised in any case and with blanks around it, whereas clear and cls must match
    // exactly; " clear" and "CLS" go to the shell like other programs.
    QTest::newRow("exit in capitals with blanks") << " EXIT " << A::Exit << "";
    QTest::newRow("exit with an argument runs") << "exit 1" << A::Run << "";
    QTest::newRow("clear with a leading blank runs") << " clear" << A::Run << "";
    QTest::newRow("cls in capitals runs") << "CLS" << A::Run << "";
    QTest::newRow("clear") << "clear" << A::Clear << "";
    QTest::newRow("cls") << "cls" << A::Clear << "";
    QTest::newRow("cd alone runs") << "cd" << A::Run << "";
    QTest::newRow("cd quoted folder") << R"(cd "dir")" << A::ChangeDirectory << "dir";
    // Everything after cd is taken as one folder name, shell operators included, so no second
    // command is run. changeDirectory() shows the error this leads to.
    QTest::newRow("cd with a second command") << "cd a && b" << A::ChangeDirectory << "a && b";
    // An interpreter is recognised despite capitals, an extension, a path or quotes, but not once
    // it has arguments. The argument keeps the spelling of the line without the quotes, since the
    // refusal message repeats it.
    QTest::newRow("interpreter with extension")
        << "PYTHON.EXE" << A::RefusedInterpreter << "PYTHON.EXE";
    QTest::newRow("interpreter with a path")
        << R"(C:\x\py)" << A::RefusedInterpreter << R"(C:\x\py)";
    QTest::newRow("quoted interpreter") << R"("python3")" << A::RefusedInterpreter << "python3";
    QTest::newRow("interpreter with arguments runs") << "python -V" << A::Run << "";
    QTest::newRow("unix path") << "/usr/bin/node" << A::RefusedInterpreter << "/usr/bin/node";
    QTest::newRow("other program") << "ls" << A::Run << "";
}

void TestShellTerminal::classify()
{
    QFETCH(QString, line);
    const TerminalLine classified = TerminalLine::classify(line);
    QTEST(classified.action, "action");
    QTEST(classified.argument, "argument");
}

void TestShellTerminal::decoderKeepsSplitSequences_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two-byte character") << QByteArray("a\xc3\xa9z") << QStringLiteral("a\u00e9z");
    QTest::newRow("three-byte character")
        << QByteArray("\xe2\x82\xac!") << QStringLiteral("\u20ac!");
    QTest::newRow("four-byte character")
        << QByteArray("x\xf0\x9f\x98\x80") << QString::fromUtf8("x\xf0\x9f\x98\x80");
    QTest::newRow("CR LF pair") << QByteArray("ab\r\ncd") << QStringLiteral("ab\ncd");
    QTest::newRow("lone CR") << QByteArray("1\r2\r") << QStringLiteral("1\n2\n");
    // The first CR ends a line by itself and the second forms a pair with the LF, which makes two
    // line feeds, not three.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringLiteral("a\n\nb");
}

void TestShellTerminal::decoderKeepsSplitSequences()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    // Cuts the bytes at each position, both ends included, so an empty first or second chunk is
    // covered as well. With "ab\r\ncd" cut at 3, the CR ends one chunk and the LF begins the next,
    // yet they must give a single line feed. A fresh decoder for each cut keeps held-back bytes
    // from leaking into the next round.
    for (int split = 0; split <= bytes.size(); ++split) {
        TerminalStreamDecoder decoder(QStringConverter::Utf8);
        QString text = decoder.decode(QByteArrayView(bytes).first(split));
        text += decoder.decode(QByteArrayView(bytes).sliced(split));
        text += decoder.finish();
        QVERIFY2(text == expected, qPrintable(QStringLiteral("split at %1").arg(split)));
    }
}

// An empty line is not recorded and neither is a repeat of the newest entry, but an older line may
// return: a, a, b, a leaves three entries.
void TestShellTerminal::historyRules()
{
    TerminalHistory history;
    history.add(QString());
    QVERIFY(history.isEmpty());
    history.add(QStringLiteral("a"));
    history.add(QStringLiteral("a"));
    history.add(QStringLiteral("b"));
    history.add(QStringLiteral("a"));
    QCOMPARE(history.list(), (QStringList { "a", "b", "a" }));
    QCOMPARE(history.joinedOldestFirst(), QStringLiteral("a\nb\na"));
    for (int i = 0; i < 150; ++i)
        history.add(QString::number(i));
    // The 150 numbers push the list past its limit and the oldest entries drop out. Index 0 is the
    // newest, so index i holds 149 - i and index 99 holds 50.
    QCOMPARE(history.size(), TerminalHistory::limit);
    QCOMPARE(history.at(0), QStringLiteral("149"));
    QCOMPARE(history.at(99), QStringLiteral("50"));
}

// Both lines are handled by the terminal itself, so the history fills without starting a process.
void TestShellTerminal::historyBrowsing()
{
    Fixture f;
    QVERIFY(f.run(QStringLiteral("cd .")));
    QVERIFY(f.run(QStringLiteral("python")));
    QCOMPARE(f.terminal.history(), (QStringList { "python", "cd ." }));
    f.type(QStringLiteral("half"));
    f.key(Qt::Key_Up);
    QCOMPARE(f.input(), QStringLiteral("python"));
    f.key(Qt::Key_Up);
    // The third Up is one more than there are entries. It must stay on the oldest line without
    // counting further, or the single Down below would not reach "python".
    f.key(Qt::Key_Up);
    QCOMPARE(f.input(), QStringLiteral("cd ."));
    f.key(Qt::Key_Down);
    QCOMPARE(f.input(), QStringLiteral("python"));
    // Going down past the newest entry brings back the unfinished line that was typed before
    // browsing began.
    f.key(Qt::Key_Down);
    QCOMPARE(f.input(), QStringLiteral("half"));
}

void TestShellTerminal::echoPrintsAndPromptsAgain()
{
    Fixture f;
    QSignalSpy executed(&f.terminal, &TerminalWidget::commandExecutedSignal);
    QSignalSpy output(&f.terminal, &TerminalWidget::outputReceivedSignal);
    f.type(QStringLiteral("echo hi"));
    f.key(Qt::Key_Return);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.text(), f.prompt() + "echo hi\nhi\n" + f.prompt());
    QCOMPARE(executed.size(), 1);
    QCOMPARE(executed.first().at(0).toString(), QStringLiteral("echo hi"));
    // The number of signals is left open because the output of a process may arrive in one piece
    // or several.
    QVERIFY(!output.isEmpty());
    QCOMPARE(f.kindOf(QStringLiteral("hi\n")), int(TerminalTextKind::Output));
    QCOMPARE(f.kindOf(QStringLiteral("echo")), int(TerminalTextKind::Command));
    QCOMPARE(f.kindOf(QStringLiteral("[")), int(TerminalTextKind::Prompt));
}

// No line feed is added for the program: "abc" is followed by the prompt on the same line.
void TestShellTerminal::outputWithoutLineFeedKeepsPromptOnItsLine()
{
    Fixture f;
    QVERIFY(f.run(QStringLiteral("printf abc")));
    QVERIFY(f.text().endsWith("\nabc" + f.prompt()));
}

void TestShellTerminal::loneCarriageReturnStartsALine()
{
    Fixture f;
    // The doubled backslash leaves \r for printf to turn into a carriage return. It shows up as a
    // line break, as in the decoder's lone CR row.
    QVERIFY(f.run(QStringLiteral("printf 'a\\rb'")));
    QVERIFY(f.text().endsWith("\na\nb" + f.prompt()));
}

// The argument makes this an ordinary command: it ends the shell started for the line, not the
// session, and its exit code 3 leaves no message in the text.
void TestShellTerminal::exitWithArgumentRunsAsCommand()
{
    Fixture f;
    QVERIFY(f.run(QStringLiteral("exit 3")));
    QVERIFY(f.terminal.isSessionActive());
    QCOMPARE(f.text(), f.prompt() + "exit 3\n" + f.prompt());
}

void TestShellTerminal::changeDirectory()
{
    Fixture f;
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(f.run(QStringLiteral("cd sub")));
    QVERIFY(f.text().endsWith(QStringLiteral("[sub]> ")));
    // The prompt alone would not prove that a started process gets the new folder, so pwd is asked
    // as well.
    QVERIFY(f.run(QStringLiteral("pwd")));
    QVERIFY(f.text().contains(QDir(f.folder.path()).filePath("sub") + "\n"));
    // The error names the whole rest of the line as the missing folder, and the prompt stays at
    // sub because a failed change keeps the old folder.
    QVERIFY(f.run(QStringLiteral("cd missing && ls")));
    QVERIFY(
        f.text().endsWith(QStringLiteral("cd: missing && ls: No such file or directory\n[sub]> ")));
    QCOMPARE(f.kindOf(QStringLiteral("cd: missing")), int(TerminalTextKind::Error));
    QVERIFY(f.run(QStringLiteral("cd \"..\"")));
    QVERIFY(f.text().endsWith(f.prompt()));
}

// The line counts as accepted: runCommand() returns true, the signal is sent and the history keeps
// it, although no process starts. The message and prompt are there on return, so no waiting is
// needed.
void TestShellTerminal::refusedInterpreterStartsNothing()
{
    Fixture f;
    QSignalSpy executed(&f.terminal, &TerminalWidget::commandExecutedSignal);
    QVERIFY(f.terminal.runCommand(QStringLiteral("Python3")));
    QVERIFY(!f.terminal.isCommandRunning());
    QVERIFY(f.text().endsWith(QStringLiteral("Interactive Python3 REPL is not supported in this "
                                             "terminal. Run the interpreter with arguments or "
                                             "modules instead.\n")
                              + f.prompt()));
    QCOMPARE(executed.size(), 1);
    QCOMPARE(f.terminal.history(), QStringList { "Python3" });
}

// The root folder has no last path part to show, so the prompt would otherwise be "[]> ".
void TestShellTerminal::rootFolderPromptNamesTheWholePath()
{
    TerminalWidget terminal;
    terminal.setWorkingDirectory(QStringLiteral("/"));
    terminal.clearTerminal();
    QCOMPARE(terminal.toPlainText(), QStringLiteral("[/]> "));
}

void TestShellTerminal::inputToRunningCommandComesBackOnce()
{
    Fixture f;
    QVERIFY(f.terminal.runCommand(QStringLiteral("cat")));
    f.type(QStringLiteral("ping"));
    f.key(Qt::Key_Return);
    // The first ping is the typed line shown by the terminal, the second is what cat wrote. A
    // further echo along the way would give three.
    QTRY_VERIFY(f.text().endsWith(QStringLiteral("cat\nping\nping\n")));
    // Ctrl+Z ends the input of the running program here. cat then finishes by itself, so neither
    // "^C" nor an error stands before the prompt.
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.text(), f.prompt() + "cat\nping\nping\n" + f.prompt());
}

void TestShellTerminal::runningCommandSeesTheNewSize()
{
    Fixture f;
    // A hidden widget gets its resize event only when it is shown, so the window must be visible
    // before the size changes.
    f.terminal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.terminal));
    const auto sizeText = [&] {
        const QSize grid = TerminalText::gridSize(&f.terminal);
        // stty size prints rows before columns, hence height first.
        return QStringLiteral("%1 %2\n").arg(grid.height()).arg(grid.width());
    };
    const QString before = sizeText();
    // read holds the shell between the two size queries, so that the resize happens while the
    // command is running.
    QVERIFY(f.terminal.runCommand(QStringLiteral("stty size; read x; stty size")));
    QVERIFY(f.waitFor([&] { return f.text().endsWith(before); }));
    f.terminal.resize(900, 560);
    const QString after = sizeText();
    // If both sizes gave the same grid, the final check could pass without the program having
    // noticed the change.
    QVERIFY(after != before);
    f.key(Qt::Key_Return);
    QVERIFY(f.waitIdle());
    // The line feed between the two sizes is the Return that released read, shown as typed input.
    QVERIFY2(f.text().contains(before + QLatin1Char('\n') + after), qPrintable(f.text()));
}

// The line is longer than the 4096 bytes a Linux terminal device holds for one line in canonical
// mode, so a cut line would give a smaller count. wc counts the 10000 letters and the line feed
// from Return, hence 10001.
void TestShellTerminal::longTypedLineArrivesWhole()
{
    Fixture f;
    QVERIFY(f.terminal.runCommand(QStringLiteral("wc -c")));
    f.type(QString(10000, QLatin1Char('a')));
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.waitIdle());
    QVERIFY(f.text().contains(QStringLiteral("\n10001\n")));
}

void TestShellTerminal::pastedSpecialBytesReachTheProgram()
{
    Fixture f;
    // head takes exactly the x, the four control bytes and the line feed, which makes 6. The echo
    // behind the pipeline shows that the shell itself was not ended by one of them.
    QVERIFY(f.terminal.runCommand(QStringLiteral("head -c 6 | od -An -tx1; echo after")));
    // On a terminal device with usual settings these bytes mean interrupt, end of file, stop
    // output and quit. Pasted, they must arrive as plain data.
    QApplication::clipboard()->setText(QString::fromLatin1("x\x03\x04\x13\x1c\nleft"));
    f.key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(f.waitIdle());
    QVERIFY2(f.text().contains(QStringLiteral(" 78 03 04 13 1c 0a\nafter\n")),
             qPrintable(f.text()));
    QVERIFY(f.text().endsWith(QStringLiteral("after\n") + f.prompt()));
    // The unsent rest was pending input of that command, not of the next prompt.
    QCOMPARE(f.input(), QString());
}

// Pasting at the prompt runs nothing. The CR LF pair becomes a single blank, so two lines end up
// as one editable input line.
void TestShellTerminal::pasteWhileIdleJoinsLines()
{
    Fixture f;
    QApplication::clipboard()->setText(QStringLiteral("echo a\r\necho b"));
    f.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.input(), QStringLiteral("echo a echo b"));
    QCOMPARE(f.kindOf(QStringLiteral("echo a")), int(TerminalTextKind::Command));
}

void TestShellTerminal::standardErrorIsTheErrorKind()
{
    Fixture f;
    QSignalSpy errors(&f.terminal, &TerminalWidget::errorReceivedSignal);
    // Only the kinds are compared, not which of the two words comes first.
    QVERIFY(f.run(QStringLiteral("echo oops >&2; echo fine")));
    QCOMPARE(f.kindOf(QStringLiteral("oops")), int(TerminalTextKind::Error));
    QCOMPARE(f.kindOf(QStringLiteral("fine")), int(TerminalTextKind::Output));
    QVERIFY(!errors.isEmpty());
}

// An ignored signal stays ignored in child processes, so in the second row the shell and its sleep
// both survive a TERM and a stronger signal must follow. $! is the process number of the sleep,
// which the test reads from the file.
void TestShellTerminal::interruptEndsTheWholeGroup_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << QStringLiteral("sleep 30 & echo $! > pid; wait $!");
    QTest::newRow("termination ignored")
        << QStringLiteral("trap \"\" TERM; sleep 30 & echo $! > pid; wait $!");
}

void TestShellTerminal::interruptEndsTheWholeGroup()
{
    QFETCH(QString, line);
    Fixture f;
    // A short grace period keeps the row that ignores termination from slowing the test down.
    f.terminal.setInterruptGracePeriod(200);
    QVERIFY(f.terminal.runCommand(line));
    QFile pidFile(QDir(f.folder.path()).filePath(QStringLiteral("pid")));
    // The shell creates the file empty before echo writes to it. More than one byte means that at
    // least a digit and the line feed are there.
    QTRY_VERIFY(pidFile.exists() && pidFile.size() > 1);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 sleeper = pidFile.readAll().trimmed().toLongLong();
    QVERIFY(sleeper > 0);
    f.key(Qt::Key_C, Qt::ControlModifier);
    // The mark appears with the key press itself, before the command has ended.
    QVERIFY(f.text().endsWith(QStringLiteral("\n^C\n")));
    QVERIFY(f.waitIdle());
    // The sleep is a child of the shell, so its end proves that the signal reached the whole group
    // and not just the shell.
    QTRY_VERIFY(processHasEnded(sleeper));
    QVERIFY(f.text().endsWith(QStringLiteral("\n^C\n") + f.prompt()));
    QCOMPARE(f.kindOf(QStringLiteral("^C")), int(TerminalTextKind::Error));
}

void TestShellTerminal::crashShowsOnePrompt()
{
    Fixture f;
    QVERIFY(f.run(QStringLiteral("echo last; kill -KILL $$")));
    // waitIdle() returns at the first prompt. The extra wait gives a second prompt or message time
    // to appear, which the comparison of the whole text would then catch.
    QTest::qWait(50);
    QCOMPARE(f.text(),
             f.prompt() + "echo last; kill -KILL $$\nlast\nProcess crashed\n" + f.prompt());
    QCOMPARE(f.kindOf(QStringLiteral("Process crashed")), int(TerminalTextKind::Error));
}

void TestShellTerminal::copyWithSelectionDoesNotInterrupt()
{
    Fixture f;
    QVERIFY(f.terminal.runCommand(QStringLiteral("cat")));
    f.terminal.selectAll();
    f.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), f.prompt() + "cat\n");
    // An interrupt sent by mistake would need a moment to end cat, so the check that it still runs
    // comes after a pause.
    QTest::qWait(100);
    QVERIFY(f.terminal.isCommandRunning());
    QVERIFY(!f.text().contains(QStringLiteral("^C")));
    // Drops the selection and puts the cursor back at the end before the next key goes to the
    // program.
    f.terminal.moveCursor(QTextCursor::End);
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.waitIdle());
}

void TestShellTerminal::clearLeavesOnePrompt()
{
    Fixture f;
    QVERIFY(f.run(QStringLiteral("echo x")));
    QVERIFY(f.run(QStringLiteral("clear")));
    QCOMPARE(f.text(), f.prompt());
    QVERIFY(f.run(QStringLiteral("echo y")));
    f.key(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(f.text(), f.prompt());
}

void TestShellTerminal::clearWhileRunningLaterOutputFollowsPrompt()
{
    Fixture f;
    QVERIFY(f.terminal.runCommand(QStringLiteral("read x; echo later")));
    // Clearing shows a prompt at once although read is still waiting. The Return, the output and a
    // new prompt then follow that prompt, which is why the final text has "\nlater\n" directly
    // behind it.
    f.key(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(f.text(), f.prompt());
    f.key(Qt::Key_Return);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.text(), f.prompt() + "\nlater\n" + f.prompt());
}

void TestShellTerminal::exitThenNewSession()
{
    Fixture f;
    QVERIFY(f.terminal.runCommand(QStringLiteral("sleep 30")));
    // Only one command runs at a time; a second line is refused while sleep is active.
    QVERIFY(f.terminal.runCommand(QStringLiteral("x")) == false);
    f.type(QStringLiteral(" Exit "));
    f.key(Qt::Key_Return);
    // Typed while a command runs, the line went to the command: end it and exit for real.
    f.terminal.killRunningCommand();
    QVERIFY(f.waitIdle());
    QVERIFY(f.terminal.runCommand(QStringLiteral(" Exit ")));
    QVERIFY(!f.terminal.isSessionActive());
    QVERIFY(f.terminal.isReadOnly());
    QVERIFY(f.text().endsWith(QStringLiteral("Terminal session closed. Use Start New Terminal "
                                             "Session from the context menu to restart.\n")));
    QVERIFY(!f.terminal.runCommand(QStringLiteral("echo no")));
    // A closed session refuses lines until this call, which also lifts the read-only state,
    // empties the history and leaves a single prompt.
    f.terminal.startNewSession();
    QVERIFY(f.terminal.isSessionActive());
    QVERIFY(!f.terminal.isReadOnly());
    QVERIFY(f.terminal.history().isEmpty());
    QCOMPARE(f.text(), f.prompt());
}

void TestShellTerminal::newSessionEndsARunningCommandQuietly()
{
    Fixture f;
    QVERIFY(f.terminal.runCommand(QStringLiteral("trap '' TERM; sleep 30 & echo $! > pid; wait")));
    QFile pidFile(QDir(f.folder.path()).filePath(QStringLiteral("pid")));
    QTRY_VERIFY(pidFile.exists() && pidFile.size() > 1);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 sleeper = pidFile.readAll().trimmed().toLongLong();
    f.terminal.startNewSession();
    // The terminal counts as idle right away, while the processes may take a little longer to go,
    // so their end is polled below.
    QVERIFY(!f.terminal.isCommandRunning());
    QTRY_VERIFY(processHasEnded(sleeper));
    // Gives late output or a crash message of the old command time to show up; the new session
    // must contain nothing but its prompt.
    QTest::qWait(50);
    QCOMPARE(f.text(), f.prompt());
}

// Works without Fixture because the terminal has to go while the folder and the process number
// file still exist.
void TestShellTerminal::destructionEndsTheGroup()
{
    QTemporaryDir folder;
    auto *terminal = new TerminalWidget;
    terminal->setWorkingDirectory(folder.path());
    QVERIFY(terminal->runCommand(QStringLiteral("sleep 30 & echo $! > pid; wait")));
    QFile pidFile(QDir(folder.path()).filePath(QStringLiteral("pid")));
    QTRY_VERIFY(pidFile.exists() && pidFile.size() > 1);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 sleeper = pidFile.readAll().trimmed().toLongLong();
    delete terminal;
    QTRY_VERIFY(processHasEnded(sleeper));
}

// The folder name would run a second command if it were pasted into a shell line. The file could
// then appear in the parent or in the folder itself, so both places are checked.
void TestShellTerminal::workingDirectoryNeverBecomesShellText()
{
    Fixture f;
    const QString name = QStringLiteral("x; touch pwned");
    QDir root(f.folder.path());
    QVERIFY(root.mkdir(name));
    f.terminal.setWorkingDirectory(root.filePath(name));
    QVERIFY(f.run(QStringLiteral("pwd")));
    QVERIFY(f.text().contains(root.filePath(name) + "\n"));
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(QDir(root.filePath(name)).filePath(QStringLiteral("pwned"))));
}

void TestShellTerminal::recolourTouchesOnlyItsKind()
{
    Fixture f;
    QCOMPARE(f.terminal.promptColor(), QColor(0, 255, 0));
    QCOMPARE(f.terminal.outputColor(), QColor(255, 255, 255));
    QCOMPARE(f.terminal.errorColor(), QColor(255, 100, 100));
    QCOMPARE(f.terminal.commandColor(), QColor(100, 200, 255));
    QVERIFY(f.run(QStringLiteral("echo out; echo err >&2")));
    // Set by property name, so the declared property is exercised along with its setter.
    f.terminal.setProperty("errorColor", QColor(Qt::yellow));
    const auto colourAt = [&f](const QString &needle) {
        QTextCursor cursor(f.terminal.document());
        // charFormat() describes the character before the cursor, so the position is one past the
        // start of the match.
        cursor.setPosition(int(f.text().lastIndexOf(needle)) + 1);
        return cursor.charFormat().foreground().color();
    };
    QCOMPARE(colourAt(QStringLiteral("err")), QColor(Qt::yellow));
    QCOMPARE(colourAt(QStringLiteral("out")), QColor(255, 255, 255));
    QCOMPARE(colourAt(QStringLiteral("echo")), QColor(100, 200, 255));
    QCOMPARE(f.kindOf(QStringLiteral("err")), int(TerminalTextKind::Error));
}

void TestShellTerminal::copyLastCommandAndOutput()
{
    Fixture f;
    QVERIFY(f.run(QStringLiteral("echo one")));
    QVERIFY(f.run(QStringLiteral("echo two")));
    f.terminal.copyCommandAndOutput();
    QCOMPARE(QApplication::clipboard()->text(), f.prompt() + "echo two\ntwo\n");
    // cat keeps the command alive after its first output, so the copy is taken from an unfinished
    // command and holds what has been printed so far.
    QVERIFY(f.terminal.runCommand(QStringLiteral("echo three; cat")));
    QTRY_VERIFY(f.text().endsWith(QStringLiteral("three\n")));
    f.terminal.copyCommandAndOutput();
    QCOMPARE(QApplication::clipboard()->text(), f.prompt() + "echo three; cat\nthree\n");
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.waitIdle());
    // The history is kept newest first but copied oldest first, one line for each command.
    f.terminal.copyCommandHistory();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("echo one\necho two\necho three; cat"));
}

void TestShellTerminal::saveOutput()
{
    Fixture f;
    QVERIFY(f.run(QStringLiteral("echo saved")));
    const QString path = QDir(f.folder.path()).filePath(QStringLiteral("out.txt"));
    // The seam answers the file dialog with this path and records the request, so no window opens
    // to block the test.
    FileDialogHelper::enableTestSeam({ { path } });
    f.terminal.saveOutputToFile();
    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().caption, QStringLiteral("Save Terminal Output"));
    QCOMPARE(requests.first().directory, f.terminal.currentWorkingDirectory());
    QCOMPARE(requests.first().filter, QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromUtf8(file.readAll()), f.text());
}

void TestShellTerminal::saveOutputToMissingFolderFails()
{
    Fixture f;
    // The parent folder does not exist, so the file cannot be opened and the message box path is
    // taken.
    const QString path = QDir(f.folder.path()).filePath(QStringLiteral("missing/out.txt"));
    FileDialogHelper::enableTestSeam({ { path } });
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    f.terminal.saveOutputToFile();
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Save Failed"));
    QCOMPARE(boxes.first().text, QStringLiteral("Unable to save terminal output to %1.").arg(path));
    QCOMPARE(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestShellTerminal::openWorkingDirectory()
{
    Fixture f;
    QList<PlatformDesktop::Call> calls;
    // Records the call and reports success instead of opening a real file manager.
    PlatformDesktop::setTestHook([&calls](const PlatformDesktop::Call &call) {
        calls << call;
        return true;
    });
    f.terminal.openWorkingDirectory();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().operation, PlatformDesktop::Operation::OpenFolder);
    QCOMPARE(QDir(calls.first().argument), QDir(f.folder.path()));

    const QString gone = QDir(f.folder.path()).filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkdir(gone));
    f.terminal.setWorkingDirectory(gone);
    // Removed after the terminal has entered it, so its working directory now points to nothing.
    QVERIFY(QDir().rmdir(gone));
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    f.terminal.openWorkingDirectory();
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Directory Not Found"));
    QCOMPARE(boxes.first().text,
             QStringLiteral("The working directory %1 does not exist.").arg(gone));
    // Still the one call from the first half: a missing folder ends in the message box before the
    // desktop is asked.
    QCOMPARE(calls.size(), 1);
}

void TestShellTerminal::contextMenuEntries()
{
    Fixture f;
    // The caller owns the returned menu, so the scoped pointer deletes it.
    QScopedPointer<QMenu> menu(f.terminal.createContextMenu());
    QStringList entries;
    QStringList enabled;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        entries << action->text();
        if (action->isEnabled())
            enabled << action->text();
    }
    QCOMPARE(entries,
             (QStringList {
                 "Copy", "Copy All Output", "Copy Last Command + Output", "Copy Command History",
                 "Paste", "Select All", "Clear", "Clear Command History", "Kill Running Command",
                 "Start New Terminal Session", "Navigate to Current File's Directory",
                 "Save Output...", "Open Working Directory", "Copy Working Directory Path" }));
    // A fresh terminal has no running command, no last command to copy and no active pane, so
    // these three entries are disabled.
    QVERIFY(!enabled.contains(QStringLiteral("Kill Running Command")));
    QVERIFY(!enabled.contains(QStringLiteral("Copy Last Command + Output")));
    QVERIFY(!enabled.contains(QStringLiteral("Navigate to Current File's Directory")));
    QVERIFY(enabled.contains(QStringLiteral("Open Working Directory")));
}

void TestShellTerminal::navigateToCurrentFileDirectory()
{
    Fixture f;
    f.terminal.navigateToCurrentFileDirectory();
    QVERIFY(f.text().endsWith("\nNo current file directory is available.\n" + f.prompt()));

    QDir root(f.folder.path());
    QVERIFY(root.mkdir(QStringLiteral("data")));
    const QString file = root.filePath(QStringLiteral("data/table.csv"));
    QFile csv(file);
    // An empty file is enough, but it must exist: the last check shows that a removed file gives
    // no directory, even though its folder is still there.
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.close();
    PaneView pane;
    auto *view = new TableView;
    view->setModel(new TableModel(true, view));
    qobject_cast<TableModel *>(view->model())->setFilePath(file);
    pane.addTableView(view);
    TerminalWidget::setActivePaneSource([&pane] { return &pane; });

    const QString folder = root.filePath(QStringLiteral("data"));
    QCOMPARE(TerminalWidget::currentFileDirectory(), folder);
    QScopedPointer<QMenu> menu(f.terminal.createContextMenu());
    const QList<QAction *> actions = menu->actions();
    const auto navigate = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
        return action->text() == QStringLiteral("Navigate to Current File's Directory");
    });
    QVERIFY(navigate != actions.end() && (*navigate)->isEnabled());
    f.terminal.navigateToCurrentFileDirectory();
    QVERIFY(f.text().endsWith("\nWorking directory changed to " + folder + "\n[data]> "));
    QCOMPARE(f.terminal.currentWorkingDirectory(), folder);
    // A second call finds the folder already set and reports that instead of a change.
    f.terminal.navigateToCurrentFileDirectory();
    QVERIFY(f.text().endsWith("\nWorking directory is already set to " + folder + "\n[data]> "));
    QVERIFY(QFile::remove(file));
    QCOMPARE(TerminalWidget::currentFileDirectory(), QString());
}

// Creates the QApplication that widgets and the clipboard need. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestShellTerminal)
#include "tst_panes_shellterminal.moc"
