/*
 * Runs short shell commands through TerminalProcess and checks what the child sees and what comes
 * back: terminal, window size, environment, bytes in both directions, and how a command or its
 * process group ends. Two table or value tests look at the command lines and line ends
 * PlatformShell gives and start no process. Most process tests go through Run, which gathers
 * output by signals, so the event loop has to turn before run.output grows. A test therefore
 * starts the command, writes or signals, and then reads the output after waitDone or polls it with
 * a QTRY macro.
 */
#include "platform/platformshell.h"
#include "platform/terminalprocess.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "support/processended.h"

namespace {

// One command on the terminal layer, its output gathered as it comes.
struct Run
{
    TerminalProcess process;
    QByteArray output;
    QByteArray error;
    // Declared after the process, so it is built once the process exists and records an end that
    // comes before anyone waits for it.
    QSignalSpy finished { &process, &TerminalProcess::finished };

    Run()
    {
        QObject::connect(&process, &TerminalProcess::readyReadStandardOutput,
                         [this] { output += process.readAllStandardOutput(); });
        QObject::connect(&process, &TerminalProcess::readyReadStandardError,
                         [this] { error += process.readAllStandardError(); });
    }

    bool start(const QString &line, const QString &folder = QString())
    {
        const PlatformShell::Invocation call
            = PlatformShell::invocation(line, PlatformShell::Flavor::Posix);
        // The shell's full path stands in for call.program, which is the bare name "sh" for this
        // flavour; just the arguments come from PlatformShell.
        process.setProgram(QStringLiteral("/bin/sh"));
        process.setArguments(call.arguments);
        if (!folder.isEmpty())
            process.setWorkingDirectory(folder);
        process.start();
        return process.waitForStarted(5000);
    }

    // QSignalSpy::wait counts new signals alone. A short command may have finished while the test
    // was waiting for something else, and waiting again would then run out after 20 seconds and
    // report false, hence the look at the list first.
    bool waitDone() { return !finished.isEmpty() || finished.wait(20000); }
};

} // namespace

class TestPlatformTerminalProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void invocation_data();
    void invocation();
    void lineTerminator();
    void terminalOnInputAndOutputOnly();
    void windowSizeReachesTheChild();
    void newSizeReachesARunningChild();
    void environmentForAPlainReader();
    void outputBeforeExitArrivesBeforeFinished();
    void missingProgramFailsToStart();
    void inputIsNotEchoed();
    void outputIsNotPostProcessed();
    void specialBytesReachTheProgram();
    void longLineArrivesWhole();
    void endInputEndsAReader();
    void interruptStopsTheCommand();
    void groupEndEndsAGrandchild_data();
    void groupEndEndsAGrandchild();
};

void TestPlatformTerminalProcess::invocation_data()
{
    QTest::addColumn<int>("flavor");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("nativeArguments");

    // The flavour travels as an int because the column is declared so; invocation() casts it back.
    const int posix = int(PlatformShell::Flavor::Posix);
    const int windows = int(PlatformShell::Flavor::Windows);
    QTest::newRow("posix plain") << posix << "echo hi"
                                 << "sh" << QStringList { "-c", "echo hi" } << QString();
    QTest::newRow("posix quotes stay one argument")
        << posix << R"(ls "a b" && echo 'c')"
        << "sh" << QStringList { "-c", R"(ls "a b" && echo 'c')" } << QString();
    // For Windows the list of arguments stays empty and the whole tail goes into nativeArguments,
    // so the quotes reach cmd.exe as typed and are not quoted a second time by QProcess.
    QTest::newRow("windows quoted folder")
        << windows << R"(dir "C:\Program Files")"
        << "cmd.exe" << QStringList() << R"(/c dir "C:\Program Files")";
    QTest::newRow("windows carets and pipes")
        << windows << R"(echo a^&b | find "a")"
        << "cmd.exe" << QStringList() << R"(/c echo a^&b | find "a")";
}

void TestPlatformTerminalProcess::invocation()
{
    QFETCH(int, flavor);
    QFETCH(QString, line);
    const PlatformShell::Invocation call
        = PlatformShell::invocation(line, PlatformShell::Flavor(flavor));
    QTEST(call.program, "program");
    QTEST(call.arguments, "arguments");
    QTEST(call.nativeArguments, "nativeArguments");
}

void TestPlatformTerminalProcess::lineTerminator()
{
    QCOMPARE(PlatformShell::inputLineTerminator(PlatformShell::Flavor::Posix), "\n");
    QCOMPARE(PlatformShell::inputLineTerminator(PlatformShell::Flavor::Windows), "\r\n");
}

void TestPlatformTerminalProcess::terminalOnInputAndOutputOnly()
{
    Run run;
    // "test -t" succeeds when the descriptor is a terminal. Standard error has to fail that test,
    // which is what keeps it apart from the output. A wrong answer at any step breaks the chain,
    // so "yes" is missing and the exit code is not 0.
    QVERIFY(run.start(QStringLiteral("test -t 0 && test -t 1 && ! test -t 2 && echo yes")));
    QVERIFY(run.waitDone());
    QCOMPARE(run.output, "yes\n");
    QCOMPARE(run.finished.first().at(0).toInt(), 0);
}

void TestPlatformTerminalProcess::windowSizeReachesTheChild()
{
    Run run;
    // Rows come first, then columns, the same order in which "stty size" prints them. The size is
    // set before the start, so the child finds it at its first look.
    run.process.setWindowSize(33, 101);
    QVERIFY(run.start(QStringLiteral("stty size")));
    QVERIFY(run.waitDone());
    QCOMPARE(run.output, "33 101\n");
}

void TestPlatformTerminalProcess::newSizeReachesARunningChild()
{
    Run run;
    run.process.setWindowSize(33, 101);
    // The "read" holds the shell between the two size queries until the test sends a line end.
    QVERIFY(run.start(QStringLiteral("stty size; read x; stty size")));
    // The first answer must be in before the size changes; otherwise both queries could print 40
    // 120.
    QTRY_COMPARE_WITH_TIMEOUT(run.output, QByteArray("33 101\n"), 20000);
    run.process.setWindowSize(40, 120);
    run.process.write("\n");
    QVERIFY(run.waitDone());
    QCOMPARE(run.output, "33 101\n40 120\n");
}

void TestPlatformTerminalProcess::environmentForAPlainReader()
{
    Run run;
    QVERIFY(run.start(QStringLiteral("echo \"$TERM $PAGER\"")));
    QVERIFY(run.waitDone());
    QCOMPARE(run.output, "dumb cat\n");
}

void TestPlatformTerminalProcess::outputBeforeExitArrivesBeforeFinished()
{
    Run run;
    // Stays at -1 if finished never comes, which no output size can equal.
    qsizetype atFinish = -1;
    connect(&run.process, &TerminalProcess::finished, this, [&] { atFinish = run.output.size(); });
    QVERIFY(run.start(QStringLiteral("head -c 200000 /dev/zero | tr '\\0' x; printf end")));
    QVERIFY(run.waitDone());
    // 200000 bytes of "x" and the 3 of "end". The size is taken inside the finished signal, so
    // output that arrived later would make it smaller even if run.output were complete by now.
    QCOMPARE(atFinish, 200003);
    QVERIFY(run.output.endsWith("xend"));
}

void TestPlatformTerminalProcess::missingProgramFailsToStart()
{
    // A bare process is used because Run::start runs /bin/sh, which would start and then report
    // the missing program itself.
    TerminalProcess process;
    QSignalSpy errors(&process, &TerminalProcess::errorOccurred);
    process.setProgram(QStringLiteral("/nonexistent/zbrx-no-such-program"));
    process.start();
    QVERIFY(!process.waitForStarted(5000));
    QTRY_VERIFY(!errors.isEmpty());
    QCOMPARE(errors.first().at(0).value<QProcess::ProcessError>(), QProcess::FailedToStart);
    QCOMPARE(process.state(), QProcess::NotRunning);
}

void TestPlatformTerminalProcess::inputIsNotEchoed()
{
    Run run;
    QVERIFY(run.start(QStringLiteral("cat")));
    run.process.write("abc\n");
    // The line comes back once, from cat. A terminal that echoes would add a second copy.
    QTRY_COMPARE(run.output, "abc\n");
    run.process.endInput();
    QVERIFY(run.waitDone());
    // Compared again after the end, to catch bytes that came late or were caused by ending the
    // input.
    QCOMPARE(run.output, "abc\n");
}

void TestPlatformTerminalProcess::outputIsNotPostProcessed()
{
    Run run;
    // The doubled backslashes leave the escapes for printf to expand. A terminal's usual output
    // processing would turn the line feed into CR LF.
    QVERIFY(run.start(QStringLiteral("printf 'a\\nb\\tc\\r'")));
    QVERIFY(run.waitDone());
    QCOMPARE(run.output, "a\nb\tc\r");
}

void TestPlatformTerminalProcess::specialBytesReachTheProgram()
{
    Run run;
    // "head" stops by itself after the 9 bytes, so the input need not be ended. "after" shows that
    // the shell outlived the control bytes, and simplified() evens out the spacing of od, which
    // differs between systems.
    QVERIFY(run.start(QStringLiteral("head -c 9 | od -An -tx1; echo after")));
    // interrupt, end of file, stop, quit, literal next, suspend and a CR inside typed data
    run.process.write(QByteArray("x\x03\x04\x13\x1c\x16\x1a\r\n", 9));
    QVERIFY(run.waitDone());
    QCOMPARE(run.output.simplified(), "78 03 04 13 1c 16 1a 0d 0a after");
}

void TestPlatformTerminalProcess::longLineArrivesWhole()
{
    Run run;
    QVERIFY(run.start(QStringLiteral("wc -c")));
    // A terminal reading line by line keeps a limited length, 4096 bytes on Linux, and drops the
    // rest. All 10000 letters and the line end must be counted, giving 10001.
    run.process.write(QByteArray(10000, 'a') + '\n');
    run.process.endInput();
    QVERIFY(run.waitDone());
    QCOMPARE(run.output.trimmed(), "10001");
}

void TestPlatformTerminalProcess::endInputEndsAReader()
{
    Run run;
    // No data is written at all. "done" shows that cat met the end of its input while the shell
    // went on to its next command.
    QVERIFY(run.start(QStringLiteral("cat; echo done")));
    run.process.endInput();
    QVERIFY(run.waitDone());
    QCOMPARE(run.output, "done\n");
}

void TestPlatformTerminalProcess::interruptStopsTheCommand()
{
    // The program itself, not a shell: a shell that catches the interrupt just before it
    // replaces itself by its last command loses it.
    Run run;
    run.process.setProgram(QStringLiteral("sleep"));
    run.process.setArguments({ QStringLiteral("30") });
    run.process.start();
    QVERIFY(run.process.waitForStarted(5000));
    // The sleep lasts 30 seconds and waitDone gives up after 20, so a command that ends by itself
    // cannot pass for an interrupted one.
    run.process.interrupt();
    QVERIFY(run.waitDone());
    QCOMPARE(run.process.state(), QProcess::NotRunning);
}

void TestPlatformTerminalProcess::groupEndEndsAGrandchild_data()
{
    QTest::addColumn<bool>("kill");
    QTest::addColumn<QString>("line");
    // "$!" is the id of the background process, and "wait" keeps the shell running as the parent
    // in the group.
    QTest::newRow("termination request")
        << false << QStringLiteral("sleep 30 & echo $! > pid; wait");
    // An ignored signal stays ignored in the programs a shell starts, so shells and sleep all
    // withstand TERM and the kill is needed to end them.
    QTest::newRow("kill of a group that ignores it")
        << true
        << QStringLiteral("trap '' TERM; sh -c \"trap '' TERM; sleep 30\" & "
                          "echo $! > pid; wait");
}

void TestPlatformTerminalProcess::groupEndEndsAGrandchild()
{
    QFETCH(bool, kill);
    QFETCH(QString, line);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Run run;
    QVERIFY(run.start(line, folder.path()));
    QFile pidFile(folder.filePath(QStringLiteral("pid")));
    // The redirection creates the file before echo fills it, so existence is not enough. One digit
    // and the line end make 2 bytes, the least a written id can have.
    QTRY_VERIFY(pidFile.exists() && pidFile.size() > 1);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 grandchild = pidFile.readAll().trimmed().toLongLong();
    QVERIFY(grandchild > 0);
    // Without this the last check would also pass for a process that had ended before the group
    // was signalled.
    QVERIFY(!processHasEnded(grandchild));
    if (kill)
        run.process.killGroup();
    else
        run.process.terminateGroup();
    QVERIFY(run.waitDone());
    // The grandchild is not the process that finished reports on, so its end may come a little
    // later and is polled.
    QTRY_VERIFY(processHasEnded(grandchild));
}

QTEST_GUILESS_MAIN(TestPlatformTerminalProcess)
#include "tst_platform_terminalprocess.moc"
