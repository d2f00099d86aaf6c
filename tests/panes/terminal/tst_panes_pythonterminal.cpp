/*
 * Drives a Python console widget with simulated keys, clipboard contents and direct calls, then
 * compares the widget's text, text kinds and signals with an expected session. Fixture owns one
 * widget and supplies the steps that most cases build on: start the interpreter, type a line, send
 * it, and poll until a given prompt ends the text. Screen and marked() exercise the prompt
 * splitter by itself, with no widget or process. Cases share the clipboard, the PATH variable and
 * the dialog and message box seams; PATH is put back by scope guards, and the seams are switched
 * off after each case.
 */
#include "core/filedialoghelper.h"
#include "panes/terminal/pythonterminalprompt.h"
#include "panes/terminal/pythonterminalwidget.h"
#include "panes/terminal/terminaltext.h"
#include "platform/platformshell.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "support/processended.h"

namespace {

// Upper bound for a reply, not a delay: the waits poll and return as soon as their condition
// holds, so the full 20 seconds are spent when a reply fails to come.
constexpr int replyWaitMs = 20000;

// The interpreter the tests run: Debian's python3, which the dependency script installs.
QString interpreter()
{
    // Gives an empty string when python3 is not on PATH, which is what init() tests for. It reads
    // PATH at the time of the call, so a case that changes PATH has to ask beforehand.
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Holds the widget by value, so leaving a test function destroys it, even when a failed check
// returns early. Building a Fixture starts no process; cases that need an interpreter call
// start().
struct Fixture
{
    PythonTerminalWidget terminal;

    Fixture()
    {
        terminal.resize(640, 400);
        terminal.setPythonPath(interpreter());
    }

    QString text() const { return terminal.toPlainText(); }
    // Plain keys for ASCII; a run of other characters arrives as one key event's text, as an
    // input method hands it over.
    void type(const QString &keys)
    {
        qsizetype at = 0;
        while (at < keys.size()) {
            const bool ascii = keys.at(at).unicode() < 0x80;
            qsizetype end = at;
            while (end < keys.size() && (keys.at(end).unicode() < 0x80) == ascii)
                ++end;
            const QString run = keys.mid(at, end - at);
            if (ascii) {
                QTest::keyClicks(&terminal, run);
            } else {
                // Key code 0 leaves the event's text as the sole description of what was entered.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, run);
                QApplication::sendEvent(&terminal, &press);
            }
            at = end;
        }
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&terminal, key, modifiers);
    }
    // Looks up the last occurrence, so output that repeats part of a typed line is found rather
    // than the line itself. The kind is that of the needle's first character, and -1 means that
    // the text is absent.
    int kindOf(const QString &needle) const
    {
        const int at = int(text().lastIndexOf(needle));
        return at < 0 ? -1 : TerminalText::kindAt(terminal.document(), at);
    }

    // The condition is a callable without arguments, evaluated again on each round, so lambdas
    // passed here should read the current text instead of a copy.
    template<typename Condition> bool waitFor(Condition condition)
    {
        QDeadlineTimer deadline(replyWaitMs);
        while (!deadline.hasExpired()) {
            if (condition())
                return true;
            // qWait runs the event loop, through which process output reaches the widget; a plain
            // sleep would leave the text unchanged.
            QTest::qWait(10);
        }
        // One more look after the deadline, for a condition that became true during the last wait.
        return condition();
    }
    // Starts the interpreter and waits for its first prompt, which replaces the terminal's own.
    bool start()
    {
        // The widget shows ">>> " before and after the interpreter's first prompt, so the text
        // alone can't tell the two apart. The spy must exist before the process starts, or the
        // change that marks the replacement could be missed.
        QSignalSpy changed(terminal.document(), &QTextDocument::contentsChanged);
        terminal.startProcess();
        // A change made during startProcess() itself would later pass for the interpreter's
        // prompt, so the document must still be untouched here.
        if (!terminal.isProcessRunning() || !changed.isEmpty())
            return false;
        return waitFor([&] { return !changed.isEmpty() && text() == QStringLiteral(">>> "); });
    }
    // The line break in front ties the match to a prompt at the start of a line. The very first
    // prompt has no line before it and doesn't match, which is why start() compares the whole text
    // instead.
    bool waitPrompt(const QString &prompt = QStringLiteral(">>> "))
    {
        return waitFor([&] { return text().endsWith(QLatin1Char('\n') + prompt); });
    }
    // Types the line, sends it and waits for the interpreter's next prompt.
    bool submit(const QString &line, const QString &prompt = QStringLiteral(">>> "))
    {
        // The typed characters end the match with the old prompt: ">>> 1+1" no longer ends in ">>>
        // ", so waitPrompt() has to see a later one. An empty line types nothing and sends just
        // Return, which closes an indented block.
        type(line);
        key(Qt::Key_Return);
        return waitPrompt(prompt);
    }
};

// Feeds the chunks one after the other as the terminal does and gathers what it shows.
struct Screen
{
    QString shown;
    QString prompt = QStringLiteral(">>> ");
    bool promptSeen = false;
    QString buffer;

    void feed(QStringView chunk)
    {
        // The new chunk goes behind what the last split held back, so a marker cut in two is whole
        // again before it is searched for.
        buffer += chunk;
        const PythonPrompt::Split split = PythonPrompt::split(buffer, prompt);
        shown += split.plainText;
        // Once set, promptSeen stays set; a later chunk without a prompt leaves both it and the
        // last prompt text alone.
        if (split.promptSeen) {
            prompt = split.promptText;
            promptSeen = true;
        }
        // Replaces the buffer instead of adding to it, since the rest already contains every
        // character not yet shown or used up.
        buffer = split.rest;
    }
};

// Wraps a prompt in the start and end markers by which the splitter recognises it in the stream.
QString marked(const QString &prompt)
{
    return PythonPrompt::startMarker.toString() + prompt + PythonPrompt::endMarker.toString();
}

} // namespace

// Qt Test runs the private slots as test functions and pairs each with the slot of the same name
// plus _data. init() and cleanup() are special names, called around each data row and not run as
// cases.
class TestPythonTerminal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void split_data();
    void split();
    void markerSplitAtEveryPosition_data();
    void markerSplitAtEveryPosition();
    void firstPromptComesFromTheInterpreter();
    void blockPrompts();
    void exitWordWhileRunning_data();
    void exitWordWhileRunning();
    void exitWordWithoutInterpreter();
    void ownExitShowsMessage();
    void typeAheadSurvives_data();
    void typeAheadSurvives();
    void hostMessagesGoAboveThePrompt();
    void interruptAtPromptKeepsTheInterpreter();
    void interruptStopsTheRunningLine();
    void interruptStopsALineTypedAhead();
    void copyWithSelectionDoesNotInterrupt();
    void charactersBeyondAscii();
    void writesSplitInsideASequence_data();
    void writesSplitInsideASequence();
    void interpreterStreamsAreUtf8();
    void lineBeyondTheTerminalLimit();
    void leadingBlanksAreSent();
    void pasteJoinsLinesAndTabIsText();
    void missingInterpreter_data();
    void missingInterpreter();
    void emptyPathResolvesOnPath_data();
    void emptyPathResolvesOnPath();
    void contextMenuEntries();
    void saveOutput();
    void saveOutputFailure();
    void destructionEndsTheInterpreter();
    void cleanup();
};

void TestPythonTerminal::init()
{
    // Compared with the name of the running test function, so renaming a case listed here means
    // changing its entry too; otherwise it starts to demand python3. A failed check in init()
    // keeps the test function from running.
    static const QSet<QByteArray> withoutInterpreter { "split",
                                                       "markerSplitAtEveryPosition",
                                                       "exitWordWithoutInterpreter",
                                                       "hostMessagesGoAboveThePrompt",
                                                       "pasteJoinsLinesAndTabIsText",
                                                       "missingInterpreter",
                                                       "contextMenuEntries",
                                                       "saveOutputFailure" };
    // scripts/deps.sh installs python3: without it these cases would pass unseen.
    if (!withoutInterpreter.contains(QTest::currentTestFunction()))
        QVERIFY2(!interpreter().isEmpty(),
                 "python3 is not installed: the cases that talk to an interpreter need it");
}

void TestPythonTerminal::cleanup()
{
    // Runs after failed cases as well, so a seam enabled by a case that stopped halfway can't
    // answer dialogs of the next one.
    FileDialogHelper::disableTestSeam();
    MsgBox::disableTestSeam();
}

// In rows without a complete prompt, the expected prompt is ">>> " because that is the current
// prompt split() hands in, and it must come back unchanged.
void TestPythonTerminal::split_data()
{
    const QString start = PythonPrompt::startMarker.toString();
    const QString end = PythonPrompt::endMarker.toString();
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<QString>("rest");
    QTest::newRow("plain output") << "2\n"
                                  << "2\n"
                                  << ">>> " << 0 << "";
    QTest::newRow("output then a prompt") << "2\n" + marked("... ") << "2\n"
                                          << "... " << 1 << "";
    // Text around both prompts is joined without a gap, the later prompt wins, and the count still
    // tells that there were two.
    QTest::newRow("two prompts in one chunk")
        << "a\n" + marked("... ") + "b\n" + marked(">>> ") << "a\nb\n"
        << ">>> " << 2 << "";
    // A single \x1e at the end may be the beginning of a marker whose remainder is still to come,
    // so it must be neither shown nor dropped.
    QTest::newRow("lone start character kept back") << "x\x1e"
                                                    << "x"
                                                    << ">>> " << 0 << "\x1e";
    QTest::newRow("marker start kept back") << "x" + start.left(6) << "x"
                                            << ">>> " << 0 << start.left(6);
    // The sequence departs from the start marker before its end, so nothing more can complete it
    // and it is released as output. In the C++ literal, the Z also ends the hex escape, which
    // would otherwise take in following hex digits.
    QTest::newRow("look-alike is output") << "x\x1eZB_Q"
                                          << "x\x1eZB_Q"
                                          << ">>> " << 0 << "";
    QTest::newRow("lone end marker is output") << "a" + end + "b"
                                               << "a" + end + "b"
                                               << ">>> " << 0 << "";
    // The start marker is complete but the prompt text is not. Marker and partial text both stay
    // in the rest, so the next call can begin again from the marker.
    QTest::newRow("marker without its end waits") << "out" + start + ">>"
                                                  << "out"
                                                  << ">>> " << 0 << start + ">>";
    // An empty prompt still counts as seen, so empty prompt text can't be used to mean that no
    // prompt came.
    QTest::newRow("empty prompt text") << marked("") << ""
                                       << "" << 1 << "";
}

void TestPythonTerminal::split()
{
    QFETCH(QString, buffer);
    const PythonPrompt::Split split = PythonPrompt::split(buffer, QStringLiteral(">>> "));
    QTEST(split.plainText, "plain");
    QTEST(split.promptText, "prompt");
    QFETCH(int, prompts);
    // The flag and the count are separate fields and have to agree: 0 prompts means false, 1 or 2
    // means true.
    QCOMPARE(split.promptSeen, prompts > 0);
    QCOMPARE(split.promptCount, prompts);
    QTEST(split.rest, "rest");
}

// Each row gives one expected result that has to hold wherever the stream is cut.
void TestPythonTerminal::markerSplitAtEveryPosition_data()
{
    QTest::addColumn<QString>("stream");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("output and a prompt") << "0\n1\n" + marked(">>> ") << "0\n1\n"
                                         << ">>> ";
    QTest::newRow("continuation then primary") << marked("... ") + "x\n" + marked(">>> ") << "x\n"
                                               << ">>> ";
    // A cut right behind \x1e holds the character back in the first chunk; the line break that
    // opens the second shows it was output after all.
    QTest::newRow("start character in the output") << "a\x1e\n" + marked("... ") << "a\x1e\n"
                                                   << "... ";
}

void TestPythonTerminal::markerSplitAtEveryPosition()
{
    QFETCH(QString, stream);
    QFETCH(QString, shown);
    QFETCH(QString, prompt);
    // Both ends are included, so cut 0 and cut stream.size() also feed an empty chunk, before or
    // after the whole stream.
    for (int cut = 0; cut <= stream.size(); ++cut) {
        // A fresh Screen for each cut keeps the buffer and prompt of one cut out of the next.
        Screen display;
        display.feed(QStringView(stream).first(cut));
        display.feed(QStringView(stream).sliced(cut));
        const QString where = QStringLiteral("cut at %1").arg(cut);
        QVERIFY2(display.shown == shown, qPrintable(where));
        QVERIFY2(display.prompt == prompt, qPrintable(where));
        QVERIFY2(display.promptSeen, qPrintable(where));
        // Every stream in the table ends with a complete marker, so nothing may be left waiting.
        QVERIFY2(display.buffer.isEmpty(), qPrintable(where));
    }
}

void TestPythonTerminal::firstPromptComesFromTheInterpreter()
{
    Fixture f;
    // Before any process runs, the widget already shows a prompt of its own.
    QCOMPARE(f.text(), QStringLiteral(">>> "));
    QVERIFY(f.start());
    QCOMPARE(f.kindOf(QStringLiteral(">>> ")), int(TerminalTextKind::Prompt));
    QVERIFY(f.submit(QStringLiteral("1+1")));
    // Comparing the whole text also rules out a doubled prompt: had the interpreter's first one
    // been added to the widget's own, the line would begin with ">>> >>> ".
    QCOMPARE(f.text(), QStringLiteral(">>> 1+1\n2\n>>> "));
    QCOMPARE(f.kindOf(QStringLiteral("2\n")), int(TerminalTextKind::Output));
    QCOMPARE(f.kindOf(QStringLiteral("1+1")), int(TerminalTextKind::Command));
}

void TestPythonTerminal::blockPrompts()
{
    Fixture f;
    QVERIFY(f.start());
    QVERIFY(f.submit(QStringLiteral("for i in range(2):"), QStringLiteral("... ")));
    QVERIFY(f.submit(QStringLiteral("    print(i * 10)"), QStringLiteral("... ")));
    // The empty line ends the block. Only then does the loop run, so 0 and 10 stand below the last
    // continuation prompt.
    QVERIFY(f.submit(QString()));
    QCOMPARE(f.text(),
             QStringLiteral(">>> for i in range(2):\n...     print(i * 10)\n... \n0\n10\n>>> "));
}

// The words are accepted in any of these spellings: capitals, mixed case with blanks around, or
// written as a call.
void TestPythonTerminal::exitWordWhileRunning_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("exit in capitals") << "EXIT";
    QTest::newRow("quit with blanks") << "  Quit ";
    QTest::newRow("exit call") << "exit()";
}

void TestPythonTerminal::exitWordWhileRunning()
{
    QFETCH(QString, line);
    Fixture f;
    QVERIFY(f.start());
    QSignalSpy closing(&f.terminal, &PythonTerminalWidget::closeRequestedSignal);
    QSignalSpy entered(&f.terminal, &PythonTerminalWidget::commandEnteredSignal);
    f.type(line);
    f.key(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(closing.size(), 1, replyWaitMs);
    QVERIFY(!f.terminal.isProcessRunning());
    QVERIFY(!f.text().contains(QStringLiteral("Python process exited.")));
    // Python would answer a bare EXIT with a NameError, so the text must show no trace of one.
    QVERIFY(!f.text().contains(QStringLiteral("Error")));
    QCOMPARE(entered.size(), 1);
    // The signal carries the line as typed: for the second row "  Quit ", with its blanks and
    // capital.
    QCOMPARE(entered.first().at(0).toString(), line);
}

void TestPythonTerminal::exitWordWithoutInterpreter()
{
    Fixture f;
    QSignalSpy closing(&f.terminal, &PythonTerminalWidget::closeRequestedSignal);
    QSignalSpy entered(&f.terminal, &PythonTerminalWidget::commandEnteredSignal);
    f.type(QStringLiteral("print(1)"));
    f.key(Qt::Key_Return);
    // With no process to answer, the widget puts the next prompt below the line itself.
    QCOMPARE(f.text(), QStringLiteral(">>> print(1)\n>>> "));
    QCOMPARE(entered.size(), 1);
    QCOMPARE(closing.size(), 0);
    f.type(QStringLiteral("Quit"));
    f.key(Qt::Key_Return);
    QCOMPARE(closing.size(), 1);
    // Still 1: without an interpreter the exit word asks for closing but is not reported as an
    // entered command, unlike in exitWordWhileRunning().
    QCOMPARE(entered.size(), 1);
}

void TestPythonTerminal::ownExitShowsMessage()
{
    Fixture f;
    QVERIFY(f.start());
    QSignalSpy closing(&f.terminal, &PythonTerminalWidget::closeRequestedSignal);
    // os._exit() ends the process at once, without the exit words the widget looks for, so the
    // widget has to stay open and report the end.
    f.type(QStringLiteral("import os; os._exit(3)"));
    f.key(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!f.terminal.isProcessRunning(), replyWaitMs);
    QCOMPARE(f.text(),
             QStringLiteral(">>> import os; os._exit(3)\n\nPython process exited.\n>>> "));
    QCOMPARE(f.kindOf(QStringLiteral("Python process exited.")), int(TerminalTextKind::Info));
    QCOMPARE(closing.size(), 0);
    QSignalSpy entered(&f.terminal, &PythonTerminalWidget::commandEnteredSignal);
    f.type(QStringLiteral("1+1"));
    f.key(Qt::Key_Return);
    // After the exit, lines are still accepted and reported but get no answer: "1+1" is followed
    // directly by a new prompt, with no 2.
    QVERIFY(f.text().endsWith(QStringLiteral("exited.\n>>> 1+1\n>>> ")));
    QCOMPARE(entered.size(), 1);
    // The terminal's own prompt already ends the text; the restarted interpreter's first prompt
    // replaces it, and only then is a line sure to reach the new interpreter.
    QSignalSpy changed(f.terminal.document(), &QTextDocument::contentsChanged);
    f.terminal.startProcess();
    QVERIFY(f.waitFor(
        [&] { return !changed.isEmpty() && f.text().endsWith(QStringLiteral("1+1\n>>> ")); }));
    QVERIFY(f.submit(QStringLiteral("6*7")));
    QVERIFY(f.text().endsWith(QStringLiteral("6*7\n42\n>>> ")));
}

// The atPrompt column says whether to wait for the prompt before typing "abc". The tail is what
// must end the text once the late output has arrived, with the typed letters still behind the
// prompt.
void TestPythonTerminal::typeAheadSurvives_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("atPrompt");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<int>("kind");
    // The pause of 0.3 seconds leaves time to type "abc" before the output and the next prompt
    // arrive.
    QTest::newRow("output while the line runs")
        << R"(import time; time.sleep(0.3); print("done"))" << false << "done\n>>> abc"
        << int(TerminalTextKind::Output);
    QTest::newRow("error while the line runs")
        << R"(import sys, time; time.sleep(0.3); print("oops", file=sys.stderr))" << false
        << "oops\n>>> abc" << int(TerminalTextKind::Error);
    // The timer prints from a second thread half a second later, while the interpreter already
    // sits at its prompt, so the output arrives in the middle of an input line.
    QTest::newRow("output at a prompt")
        << R"(import threading; threading.Timer(0.5, print, ["late"]).start())" << true
        << "late\n>>> abc" << int(TerminalTextKind::Output);
    QTest::newRow("error at a prompt")
        << R"(import sys, threading; threading.Timer(0.5, print, ["late"], {"file": sys.stderr}).start())"
        << true << "late\n>>> abc" << int(TerminalTextKind::Error);
}

void TestPythonTerminal::typeAheadSurvives()
{
    QFETCH(QString, line);
    QFETCH(bool, atPrompt);
    QFETCH(QString, tail);
    QFETCH(int, kind);
    Fixture f;
    QVERIFY(f.start());
    f.type(line);
    f.key(Qt::Key_Return);
    if (atPrompt)
        QVERIFY(f.waitPrompt());
    f.type(QStringLiteral("abc"));
    QVERIFY2(f.waitFor([&] { return f.text().endsWith(tail); }), qPrintable(f.text()));
    // The first four characters of each tail are the printed word: "done", "oops" or "late". It
    // also occurs in the typed line, but kindOf() takes the last occurrence, which is the output.
    QCOMPARE(f.kindOf(tail.left(4)), kind);
    QCOMPARE(f.kindOf(QStringLiteral("abc")), int(TerminalTextKind::Command));
    QSignalSpy entered(&f.terminal, &PythonTerminalWidget::commandEnteredSignal);
    // Sending the line proves that the input itself survived and not just its picture on screen.
    f.key(Qt::Key_Return);
    QCOMPARE(entered.size(), 1);
    QCOMPARE(entered.first().at(0).toString(), QStringLiteral("abc"));
}

// Each message goes in above the input line and below the messages before it, so they read in the
// order of the calls and "half" remains editable at the end.
void TestPythonTerminal::hostMessagesGoAboveThePrompt()
{
    Fixture f;
    f.type(QStringLiteral("half"));
    f.terminal.appendOutput(QStringLiteral("note\n"));
    f.terminal.appendInfo(QStringLiteral("info\n"));
    f.terminal.appendError(QStringLiteral("bad\n"));
    QCOMPARE(f.text(), QStringLiteral("note\ninfo\nbad\n>>> half"));
    QCOMPARE(f.kindOf(QStringLiteral("info")), int(TerminalTextKind::Info));
    QCOMPARE(f.kindOf(QStringLiteral("bad")), int(TerminalTextKind::Error));
    QSignalSpy entered(&f.terminal, &PythonTerminalWidget::commandEnteredSignal);
    f.key(Qt::Key_Return);
    QCOMPARE(entered.first().at(0).toString(), QStringLiteral("half"));
}

void TestPythonTerminal::interruptAtPromptKeepsTheInterpreter()
{
    Fixture f;
    QVERIFY(f.start());
    f.key(Qt::Key_C, Qt::ControlModifier);
    // Nothing visible is expected here, so there is no condition to poll; the fixed pause gives a
    // wrongly sent interrupt time to take effect.
    QTest::qWait(200);
    QVERIFY(f.terminal.isProcessRunning());
    QVERIFY(f.submit(QStringLiteral("1+1")));
    // The exact text also shows that Ctrl+C left no KeyboardInterrupt message and no extra prompt.
    QCOMPARE(f.text(), QStringLiteral(">>> 1+1\n2\n>>> "));
}

void TestPythonTerminal::interruptStopsTheRunningLine()
{
    Fixture f;
    QVERIFY(f.start());
    f.type(QStringLiteral("import time; print('sleeping'); time.sleep(30)"));
    f.key(Qt::Key_Return);
    // The line break matters: the typed line contains "sleeping" followed by a quote, so only the
    // printed word matches, and the interpreter has then begun the line.
    QVERIFY(f.waitFor([&] { return f.text().contains(QStringLiteral("sleeping\n")); }));
    // waitPrompt() alone would accept a prompt after as much as 20 seconds. The limit of 10, well
    // below the 30 of the sleep, asks for a prompt response to the interrupt.
    QDeadlineTimer quick(10000);
    f.key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(f.waitPrompt());
    QVERIFY(!quick.hasExpired());
    QVERIFY(f.terminal.isProcessRunning());
    QVERIFY(f.text().contains(QStringLiteral("KeyboardInterrupt\n")));
    QCOMPARE(f.kindOf(QStringLiteral("KeyboardInterrupt")), int(TerminalTextKind::Error));
    QVERIFY(f.submit(QStringLiteral("1+1")));
    QVERIFY(f.text().endsWith(QStringLiteral(">>> 1+1\n2\n>>> ")));
}

// The second line is sent before the prompt that answers the first arrives; that prompt must not
// count as the end of the loop the second line starts.
void TestPythonTerminal::interruptStopsALineTypedAhead()
{
    Fixture f;
    QVERIFY(f.start());
    f.type(QStringLiteral("while True: pass"));
    f.key(Qt::Key_Return);
    // Sends the empty line that closes the block without waiting for the continuation prompt.
    f.key(Qt::Key_Return);
    QVERIFY2(f.waitFor([&] { return f.text().endsWith(QStringLiteral("pass\n\n... ")); }),
             qPrintable(f.text()));
    // Two lines have been sent and one prompt has come back, so the loop is still running although
    // the text ends in a prompt. Ctrl+C has to interrupt it.
    f.key(Qt::Key_C, Qt::ControlModifier);
    // The loop never ends by itself: only the interrupt brings the next primary prompt.
    QVERIFY2(f.waitPrompt(), qPrintable(f.text()));
    QVERIFY(f.text().contains(QStringLiteral("KeyboardInterrupt\n")));
    QVERIFY(f.terminal.isProcessRunning());
    QVERIFY(f.submit(QStringLiteral("1+1")));
    QVERIFY(f.text().endsWith(QStringLiteral(">>> 1+1\n2\n>>> ")));
}

void TestPythonTerminal::copyWithSelectionDoesNotInterrupt()
{
    Fixture f;
    QVERIFY(f.start());
    f.type(QStringLiteral("import time; print('sleeping'); time.sleep(1); print('woke')"));
    f.key(Qt::Key_Return);
    QVERIFY(f.waitFor([&] { return f.text().contains(QStringLiteral("sleeping\n")); }));
    // Text left by an earlier case could otherwise satisfy the clipboard check below.
    QApplication::clipboard()->clear();
    f.key(Qt::Key_A, Qt::ControlModifier);
    f.key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral(">>> import time")));
    QVERIFY(f.waitPrompt());
    // "woke" is printed after the sleep, so its presence shows that Ctrl+C with a selection copied
    // and did not interrupt the line.
    QVERIFY(f.text().endsWith(QStringLiteral("sleeping\nwoke\n>>> ")));
}

void TestPythonTerminal::charactersBeyondAscii()
{
    Fixture f;
    QVERIFY(f.start());
    // The three characters take 2, 3 and 4 bytes in UTF-8, and the last one is two units in a
    // QString. type() passes them on as a single run.
    QVERIFY(f.submit(QStringLiteral("print(\"\u00e4\u20ac\U0001f600\")")));
    QVERIFY2(f.text().endsWith(QStringLiteral("\n\u00e4\u20ac\U0001f600\n>>> ")),
             qPrintable(f.text()));
}

// The literals are raw, so Python and not the C++ compiler expands the \x escapes. The euro sign
// is e2 82 ac in UTF-8 and is cut before its last byte; the CR LF pair is cut in its middle and
// must still give one line break.
void TestPythonTerminal::writesSplitInsideASequence_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    QTest::newRow("euro sign split on standard output") << R"(sys.stdout.buffer.write(b"\xe2\x82"))"
                                                        << R"(sys.stdout.buffer.write(b"\xac\n"))"
                                                        << "\n\u20ac\n>>> ";
    QTest::newRow("CR LF split on standard output") << R"(sys.stdout.buffer.write(b"a\r"))"
                                                    << R"(sys.stdout.buffer.write(b"\nb\n"))"
                                                    << "\na\nb\n>>> ";
    QTest::newRow("umlaut split on standard error") << R"(sys.stderr.buffer.write(b"\xc3"))"
                                                    << R"(sys.stderr.buffer.write(b"\xa4\n"))"
                                                    << "\n\u00e4\n>>> ";
}

// Each half reaches the terminal in a read of its own.
void TestPythonTerminal::writesSplitInsideASequence()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    Fixture f;
    QVERIFY(f.start());
    QVERIFY(f.submit(QStringLiteral("import sys, time")));
    // Both halves sit on one line, so no prompt comes between them. Assigning to _ keeps the
    // interactive interpreter from echoing the byte count that write() returns.
    QVERIFY(f.submit(QStringLiteral("_ = %1; _ = sys.stderr.flush(); time.sleep(0.3); _ = %2")
                         .arg(first, second)));
    QVERIFY2(f.text().endsWith(shown), qPrintable(f.text()));
}

void TestPythonTerminal::interpreterStreamsAreUtf8()
{
    Fixture f;
    QVERIFY(f.start());
    // Asks the interpreter itself, so the check covers the environment the process received.
    QVERIFY(f.submit(QStringLiteral("import os; print(os.environ.get('PYTHONIOENCODING'))")));
    QVERIFY2(f.text().endsWith(QStringLiteral("\nutf-8\n>>> ")), qPrintable(f.text()));
}

void TestPythonTerminal::lineBeyondTheTerminalLimit()
{
    Fixture f;
    QVERIFY(f.start());
    // Five characters before the filling and one quote after it: 5 + 9994 + 1 = 10000.
    const QString line = QStringLiteral("x = \"%1\"").arg(QString(9994, QLatin1Char('a')));
    QCOMPARE(line.size(), 10000);
    QApplication::clipboard()->setText(line);
    f.key(Qt::Key_V, Qt::ControlModifier);
    f.key(Qt::Key_Return);
    QVERIFY(f.waitPrompt());
    QVERIFY(f.submit(QStringLiteral("len(x)")));
    // The interpreter counts what it received, so a single lost or doubled character would change
    // 9994.
    QVERIFY(f.text().endsWith(QStringLiteral(">>> len(x)\n9994\n>>> ")));
}

void TestPythonTerminal::leadingBlanksAreSent()
{
    Fixture f;
    QVERIFY(f.start());
    // Had the blanks been trimmed, Python would have answered 1 instead of an IndentationError.
    QVERIFY(f.submit(QStringLiteral("  1")));
    QVERIFY2(f.text().contains(QStringLiteral("IndentationError")), qPrintable(f.text()));
}

void TestPythonTerminal::pasteJoinsLinesAndTabIsText()
{
    Fixture f;
    QSignalSpy entered(&f.terminal, &PythonTerminalWidget::commandEnteredSignal);
    QApplication::clipboard()->setText(QStringLiteral("a\r\nb\nc"));
    f.type(QStringLiteral("x"));
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_V, Qt::ControlModifier);
    f.key(Qt::Key_Return);
    QCOMPARE(entered.size(), 1);
    // CR LF counts as one break and becomes one blank, so "a\r\nb\nc" turns into "a b c". Three
    // pasted lines give one command, and Tab enters a character instead of moving the focus.
    QCOMPARE(entered.first().at(0).toString(), QStringLiteral("x\ta b c"));
}

void TestPythonTerminal::missingInterpreter_data()
{
    QTest::addColumn<bool>("emptyPath");
    QTest::newRow("a program that does not exist") << false;
    QTest::newRow("no python on PATH") << true;
}

void TestPythonTerminal::missingInterpreter()
{
    QFETCH(bool, emptyPath);
    QTemporaryDir folder;
    const QByteArray path = qgetenv("PATH");
    // A failed check returns from the function at once; the guard restores PATH on that way out
    // too, so later cases still find python3.
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    Fixture f;
    QString program = QDir(folder.path()).filePath(QStringLiteral("no-python"));
    if (emptyPath) {
        // The new folder is empty, so a search along PATH finds no interpreter under any name.
        qputenv("PATH", QFile::encodeName(folder.path()));
        program = QStringLiteral("python");
        f.terminal.setPythonPath(QString());
    } else {
        f.terminal.setPythonPath(program);
    }
    f.terminal.startProcess();
    QVERIFY(!f.terminal.isProcessRunning());
    const QString shown = QStringLiteral("Failed to start Python process: %1\n"
                                         "Install Python 3 or put it on PATH, then close this "
                                         "tab and start the console again.\n")
                              .arg(program);
    // The whole text is the message: the prompt that stood there before the start is gone.
    QCOMPARE(f.text(), shown);
    QCOMPARE(f.kindOf(QStringLiteral("Failed")), int(TerminalTextKind::Error));
    QCOMPARE(f.kindOf(QStringLiteral("Install")), int(TerminalTextKind::Info));
    // No prompt takes lines that reach no interpreter.
    QSignalSpy entered(&f.terminal, &PythonTerminalWidget::commandEnteredSignal);
    f.type(QStringLiteral("1+1"));
    f.key(Qt::Key_Return);
    // Typed text, Return and Ctrl+L must all leave the message in place.
    f.key(Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(f.text(), shown);
    QCOMPARE(entered.size(), 0);
    // Messages from the host are still shown, now at the end of the text because there is no input
    // line to stay above.
    f.terminal.appendInfo(QStringLiteral("note\n"));
    QCOMPARE(f.text(), shown + QStringLiteral("note\n"));
}

void TestPythonTerminal::emptyPathResolvesOnPath_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("chosen");
    // With both names present, python is taken; python3 is the fallback when it is alone.
    QTest::newRow("python on PATH") << QStringList { "python", "python3" } << "python";
    QTest::newRow("only python3 on PATH") << QStringList { "python3" } << "python3";
}

void TestPythonTerminal::emptyPathResolvesOnPath()
{
    QFETCH(QStringList, names);
    QTemporaryDir folder;
    // The program itself, not a launcher script that looks for it on PATH again.
    QProcess ask;
    // Has to run before PATH is narrowed below, since interpreter() searches PATH.
    ask.start(interpreter(),
              { QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)") });
    QVERIFY(ask.waitForFinished(replyWaitMs));
    const QString real = QString::fromUtf8(ask.readAllStandardOutput()).trimmed();
    // Stops here if the answer was empty or names no program, before links to a useless target are
    // made.
    QVERIFY(QFileInfo(real).isExecutable());
    for (const QString &name : std::as_const(names))
        QVERIFY(QFile::link(real, QDir(folder.path()).filePath(name)));
    const QByteArray path = qgetenv("PATH");
    // From here PATH consists of the folder with the links, so the widget can find no other
    // interpreter.
    qputenv("PATH", QFile::encodeName(folder.path()));
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    Fixture f;
    f.terminal.setPythonPath(QString());
    QVERIFY(f.start());
    QTEST(f.terminal.currentPythonPath(), "chosen");
    QVERIFY(f.submit(QStringLiteral("2**10")));
    QVERIFY(f.text().endsWith(QStringLiteral("\n1024\n>>> ")));
    // The Windows flavour is asked for by argument and doesn't depend on PATH: in the second row
    // PATH has python3 alone, and the answer is still "python".
    QCOMPARE(PlatformShell::defaultPythonProgram(PlatformShell::Flavor::Windows),
             QStringLiteral("python"));
}

void TestPythonTerminal::contextMenuEntries()
{
    Fixture f;
    // The caller owns the returned menu, so the scoped pointer deletes it.
    QScopedPointer<QMenu> empty(f.terminal.createContextMenu());
    QStringList entries;
    QStringList enabled;
    int separators = 0;
    for (QAction *action : empty->actions()) {
        if (action->isSeparator()) {
            ++separators;
            continue;
        }
        entries << action->text();
        if (action->isEnabled())
            enabled << action->text();
    }
    QCOMPARE(
        entries,
        (QStringList { "Copy", "Copy All Output", "Select All", "Clear", "Clear Command History",
                       "Copy Command History", "Save Output to File..." }));
    QCOMPARE(separators, 2);
    // A new widget has no selection and no history, so Copy and the two history entries are
    // disabled.
    QCOMPARE(enabled,
             (QStringList { "Copy All Output", "Select All", "Clear", "Save Output to File..." }));

    f.type(QStringLiteral("a"));
    f.key(Qt::Key_Return);
    f.type(QStringLiteral("b"));
    f.key(Qt::Key_Return);
    QScopedPointer<QMenu> menu(f.terminal.createContextMenu());
    // These indexes count separators as well. Copy, Copy All Output and Select All are 0 to 2 and
    // a separator is 3, so 4 is Clear, 5 clears the history and 6 copies it.
    const QList<QAction *> actions = menu->actions();
    QVERIFY(actions.at(6)->isEnabled());
    // Copying comes first, since the next action empties the history that it reads.
    actions.at(6)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\nb"));
    actions.at(5)->trigger();
    QVERIFY(f.terminal.history().isEmpty());
    actions.at(4)->trigger();
    // Clearing removes the old lines but leaves a prompt to type at.
    QCOMPARE(f.text(), QStringLiteral(">>> "));
}

void TestPythonTerminal::saveOutput()
{
    QTemporaryDir folder;
    Fixture f;
    QVERIFY(f.start());
    QVERIFY(f.submit(QStringLiteral("print('saved \u00e4')")));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("out.txt"));
    // The seam answers the file dialog with this path, so no window opens and waits for a user.
    FileDialogHelper::enableTestSeam({ { path } });
    f.terminal.saveOutputToFile();
    const QList<FileDialogHelper::DialogRequest> requests = FileDialogHelper::takeTestRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().caption, QStringLiteral("Save Output"));
    QCOMPARE(requests.first().directory, QString());
    QCOMPARE(requests.first().filter, QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Decoding as UTF-8 and comparing the whole text covers the umlaut, the typed line and the
    // last prompt.
    QCOMPARE(QString::fromUtf8(file.readAll()), f.text());
}

void TestPythonTerminal::saveOutputFailure()
{
    QTemporaryDir folder;
    Fixture f;
    // The folder "missing" does not exist and opening a file for writing does not create it, so
    // saving fails.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("missing/out.txt"));
    FileDialogHelper::enableTestSeam({ { path } });
    // Supplies the answer Ok for the message box, which would otherwise wait for a click.
    MsgBox::enableTestSeam({ QMessageBox::Ok });
    f.terminal.saveOutputToFile();
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Save Failed"));
    QCOMPARE(boxes.first().text, QStringLiteral("Unable to save output to %1.").arg(path));
    QCOMPARE(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestPythonTerminal::destructionEndsTheInterpreter()
{
    // Created with new so that the widget can be destroyed in the middle of the case and the
    // process looked at afterwards.
    auto *f = new Fixture;
    QVERIFY(f->start());
    QVERIFY(f->submit(QStringLiteral("import os; os.getpid()")));
    const QStringList lines = f->text().split(QLatin1Char('\n'));
    // The text ends in the number, a line break and ">>> ", so the last piece is the prompt and
    // the one before it the process id. toLongLong() gives 0 for anything that isn't a number,
    // which the next check catches.
    const qint64 pid = lines.at(lines.size() - 2).toLongLong();
    QVERIFY(pid > 0);
    // Shows that the helper reports a live process as running, which gives the check after the
    // deletion its meaning.
    QVERIFY(!processHasEnded(pid));
    delete f;
    // Polls, because the end of the process may become visible a little after the destructor
    // returns.
    QTRY_VERIFY(processHasEnded(pid));
}

// Provides main() with the application object that widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPythonTerminal)
#include "tst_panes_pythonterminal.moc"
