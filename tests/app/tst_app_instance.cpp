/*
 * Drives the built program as child processes and judges them by exit code, exit status and the
 * text they write to standard error. init() gives a test a fresh temporary folder with an
 * owner-only runtime folder inside, and launch() points a process there through its environment.
 * Processes given the same root name compete for one primary role. A test waits with waitForText()
 * for the listening line before it relies on a primary, and can take the socket path from that
 * same line. cleanup() ends whatever still runs before the folder goes.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/stat.h>

// The built program as separate processes: which start becomes the primary, what a later start
// hands over, and how the role survives a primary that was killed, stopped or terminated.
class TestAppInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void secondaryHandsOverItsCommandLine();
    void simultaneousLaunchesShareOnePrimary();
    void simultaneousHandOffsAreEachDeliveredOnce();
    void startWaitsForAStartInProgress();
    void killedPrimaryIsTakenOver();
    void stoppedPrimaryMakesTheHandOffFail();
    void otherRunRootsHaveTheirOwnPrimary();
    void socketIsOwnerOnly();
    void terminatedPrimaryFreesTheRole();
    void terminationDuringAStartUpMessageEnds();

private:
    // One process of the program with its standard error collected.
    struct Instance
    {
        // Destroying a running QProcess kills it and blocks, so cleanup() ends the process first.
        QProcess process;
        // Filled by the lambda that launch() connects, and topped up by waitForText() once a
        // process has ended or the time is up. It only grows, so a text seen once stays findable.
        QByteArray errors;
    };

    // The returned pointer is owned by instances and stays valid until cleanup(). The call does
    // not wait for the process to be up.
    Instance *launch(const QString &root, const QStringList &arguments = {},
                     const QString &folder = QString());
    // False means the time ran out or the process ended without the text; a warning then shows
    // what was collected instead.
    bool waitForText(Instance *instance, const QByteArray &text, int timeoutMs = 60000);
    // Empty as long as no listening line was collected, so wait for that line first.
    static QString socketPathOf(const Instance *instance);

    // Held by pointer so that init() can make a new folder for a test function and cleanup() can
    // remove it.
    std::unique_ptr<QTemporaryDir> dir;
    // Handed to the processes as XDG_RUNTIME_DIR; two tests check that the socket path lies below
    // it.
    QString runtimeFolder;
    // Holds pointers because launch() hands out raw ones and its lambda captures one: the vector
    // may reallocate while the instances keep their addresses.
    std::vector<std::unique_ptr<Instance>> instances;
};

namespace {

// The socket path follows directly up to the end of the line, which is what socketPathOf() cuts
// out, so the trailing space belongs to the text.
const QByteArray listening = "primary instance listening on ";

} // namespace

// Qt Test calls this before each test function, so no socket, lock or configuration carries over
// from one to the next.
void TestAppInstance::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    runtimeFolder = dir->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtimeFolder));
    // Mode 0700, as the XDG base directory specification asks of a runtime folder.
    QVERIFY(QFile::setPermissions(runtimeFolder,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Qt Test calls this after a test function even when a check in it failed, so processes may be in
// any state here, including stopped.
void TestAppInstance::cleanup()
{
    for (const std::unique_ptr<Instance> &instance : instances) {
        if (instance->process.state() == QProcess::NotRunning)
            continue;
        ::kill(pid_t(instance->process.processId()), SIGCONT);
        // SIGTERM stays pending in a stopped process until it is continued, hence the SIGCONT
        // before it. Without that, a primary left under SIGSTOP by a failed check would sit out
        // the full 20 seconds and be killed.
        instance->process.terminate();
        if (!instance->process.waitForFinished(20000))
            instance->process.kill();
        // Collects the process after a kill; if it already finished above, this returns at once.
        instance->process.waitForFinished(5000);
    }
    // The processes go before the folder they work in.
    instances.clear();
    dir.reset();
}

TestAppInstance::Instance *
TestAppInstance::launch(const QString &root, const QStringList &arguments, const QString &folder)
{
    auto instance = std::make_unique<Instance>();
    Instance *raw = instance.get();
    // Starts from the inherited environment so that the program still finds what it needs from the
    // system; the inserted values replace inherited ones of the same name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The name is taken relative to the test's folder: "root" becomes <dir>/root. Equal names
    // therefore mean a shared run root, different names separate ones.
    environment.insert(QStringLiteral("ZBRX_RUN_ROOT"), dir->filePath(root));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("zelbrix.singleinstance.debug=true"));
    raw->process.setProcessEnvironment(environment);
    // The primary's message names the folder a hand-off came from, so a test that checks it passes
    // one that differs from the default.
    raw->process.setWorkingDirectory(folder.isEmpty() ? dir->path() : folder);
    // Connected before start() so that no early output is missed. The lambda's pointer lives as
    // long as the process that emits the signal.
    connect(&raw->process, &QProcess::readyReadStandardError, this,
            [raw] { raw->errors += raw->process.readAllStandardError(); });
    raw->process.start(QStringLiteral(ZBRX_APP_BINARY), arguments);
    instances.push_back(std::move(instance));
    return raw;
}

// Polls the collected output and gives up early when the process has ended, since no more text can
// come then.
bool TestAppInstance::waitForText(Instance *instance, const QByteArray &text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!instance->errors.contains(text)) {
        if (timer.elapsed() > timeoutMs || instance->process.state() == QProcess::NotRunning) {
            // The last output may not have been delivered through the signal yet, so it is read
            // and searched once more before this counts as a failure.
            instance->errors += instance->process.readAllStandardError();
            if (instance->errors.contains(text))
                return true;
            qWarning("no \"%s\" in: %s", text.constData(), instance->errors.constData());
            return false;
        }
        // Runs the event loop, which delivers the output signal; a plain sleep would leave errors
        // unchanged.
        QTest::qWait(20);
    }
    return true;
}

// Uses the first listening line: "primary instance listening on /run/x" followed by a newline
// gives "/run/x".
QString TestAppInstance::socketPathOf(const Instance *instance)
{
    const qsizetype at = instance->errors.indexOf(listening);
    if (at < 0)
        return QString();
    const qsizetype end = instance->errors.indexOf('\n', at);
    return QString::fromLocal8Bit(
        instance->errors.mid(at + listening.size(), end - at - listening.size()));
}

void TestAppInstance::secondaryHandsOverItsCommandLine()
{
    Instance *primary = launch(QStringLiteral("root"));
    QVERIFY(waitForText(primary, listening));
    const QString folder = dir->filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkdir(folder));
    // The folder differs from the primary's working directory, so finding it in the primary's
    // message shows that the secondary's own folder was handed over.
    Instance *secondary = launch(QStringLiteral("root"), { QStringLiteral("orders.csv") }, folder);
    QVERIFY(secondary->process.waitForFinished(60000));
    QCOMPARE(secondary->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(secondary->process.exitCode(), 0);
    QVERIFY(!secondary->errors.contains(listening));
    // The leading comma shows that the file name follows another list element, and the bracket
    // that it is the last one.
    QVERIFY(waitForText(
        primary, QStringLiteral(", orders.csv] in %1 from instance 1").arg(folder).toLocal8Bit()));
}

void TestAppInstance::simultaneousLaunchesShareOnePrimary()
{
    // Both get the same argument, so the checks below hold whichever of the two wins the role.
    Instance *first = launch(QStringLiteral("root"), { QStringLiteral("a.csv") });
    Instance *second = launch(QStringLiteral("root"), { QStringLiteral("a.csv") });
    QElapsedTimer timer;
    timer.start();
    // Ends as soon as one of them exits, because the winner keeps running.
    while (first->process.state() != QProcess::NotRunning
           && second->process.state() != QProcess::NotRunning && timer.elapsed() < 60000)
        QTest::qWait(20);
    const bool firstEnded = first->process.state() == QProcess::NotRunning;
    Instance *secondary = firstEnded ? first : second;
    Instance *primary = firstEnded ? second : first;
    // Fails if neither ended within the 60 seconds; second is then picked as the secondary while
    // still running.
    QVERIFY(secondary->process.state() == QProcess::NotRunning);
    QCOMPARE(secondary->process.exitCode(), 0);
    QVERIFY(waitForText(primary, listening));
    QVERIFY(waitForText(primary, "a.csv] in"));
    QVERIFY(waitForText(primary, "from instance 1"));
    QVERIFY(!secondary->errors.contains(listening));
}

// A primary busy opening the files of earlier hand-offs answers later than one try of the
// protocol: a try cut short after its message went out once left the message to be opened all
// the same, so the file opened twice, or the start told of a failure for a file that opened.
void TestAppInstance::simultaneousHandOffsAreEachDeliveredOnce()
{
    Instance *primary = launch(QStringLiteral("root"));
    QVERIFY(waitForText(primary, listening));
    const QString folder = dir->filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkdir(folder));
    QByteArray table;
    // Enough rows to keep the primary busy across hand-offs, few enough that under a sanitizer
    // the sixteenth still arrives within a start's patience.
    for (int row = 0; row < 4000; ++row)
        table += QByteArray::number(row) + ",some text,more text,1.5\n";
    constexpr int starts = 16;
    std::vector<Instance *> secondaries;
    for (int i = 0; i < starts; ++i) {
        const QString name = QStringLiteral("part%1.csv").arg(i);
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(table) == table.size());
        file.close();
    }
    // A loop of its own, after the files are written, so that the starts follow one another
    // closely and their hand-offs overlap.
    for (int i = 0; i < starts; ++i)
        secondaries.push_back(
            launch(QStringLiteral("root"), { QStringLiteral("part%1.csv").arg(i) }, folder));
    for (int i = 0; i < starts; ++i) {
        Instance *secondary = secondaries[size_t(i)];
        QVERIFY(secondary->process.waitForFinished(60000));
        QVERIFY2(secondary->process.exitCode() == 0, secondary->errors.constData());
        QVERIFY(!secondary->errors.contains(listening));
    }
    for (int i = 0; i < starts; ++i) {
        // For i = 1 this begins ", part1.csv]"; the comma and bracket keep it from matching
        // part11.csv. The instance number is left out because the order of arrival is not fixed.
        const QByteArray line
            = QStringLiteral(", part%1.csv] in %2 from instance ").arg(i).arg(folder).toLocal8Bit();
        QVERIFY(waitForText(primary, line));
        QCOMPARE(primary->errors.count(line), 1);
    }
}

// Two starts at once race for the role only within the start-up step, so holding that step's lock
// stands for the other start being in it. The lock lies beside the socket, in the user's own
// runtime folder, where no other user can hold it.
void TestAppInstance::startWaitsForAStartInProgress()
{
    // Run only to learn the socket path, from which the lock's name is built.
    Instance *earlier = launch(QStringLiteral("root"));
    QVERIFY(waitForText(earlier, listening));
    const QString socket = socketPathOf(earlier);
    QVERIFY2(socket.startsWith(runtimeFolder + u'/'), qPrintable(socket));
    // With the role free again, only the lock can hold back the next start.
    earlier->process.terminate();
    QVERIFY(earlier->process.waitForFinished(60000));

    QLockFile inProgress(socket + QStringLiteral(".start.lock"));
    QVERIFY(inProgress.lock());
    Instance *next = launch(QStringLiteral("root"));
    // Time enough for an unhindered start to show itself; the process must then be still running
    // and not yet listening.
    QTest::qWait(1500);
    QCOMPARE(next->process.state(), QProcess::Running);
    QVERIFY(!next->errors.contains(listening));
    inProgress.unlock();
    QVERIFY(waitForText(next, listening));
}

void TestAppInstance::killedPrimaryIsTakenOver()
{
    Instance *primary = launch(QStringLiteral("root"));
    QVERIFY(waitForText(primary, listening));
    // SIGKILL leaves the primary no chance to tidy up, unlike terminate() in
    // terminatedPrimaryFreesTheRole(), where the take-over message must not appear.
    primary->process.kill();
    QVERIFY(primary->process.waitForFinished(10000));

    Instance *next = launch(QStringLiteral("root"));
    QVERIFY(waitForText(next, "no longer answers; this instance takes over"));
    QVERIFY(waitForText(next, listening));
    QCOMPARE(next->process.state(), QProcess::Running);
    // A third start shows that the new primary also receives hand-offs, not just that it reports
    // listening.
    Instance *secondary = launch(QStringLiteral("root"), { QStringLiteral("b.csv") });
    QVERIFY(secondary->process.waitForFinished(60000));
    QCOMPARE(secondary->process.exitCode(), 0);
    QVERIFY(waitForText(next, "b.csv] in"));
}

void TestAppInstance::stoppedPrimaryMakesTheHandOffFail()
{
    Instance *primary = launch(QStringLiteral("root"));
    QVERIFY(waitForText(primary, listening));
    // The stopped process keeps its socket open, so it still looks present to a later start but
    // cannot answer.
    QVERIFY(::kill(pid_t(primary->process.processId()), SIGSTOP) == 0);

    QElapsedTimer timer;
    // Started before the launch, so the measured time includes the program's own start; only a
    // lower bound is checked.
    timer.start();
    Instance *secondary = launch(QStringLiteral("root"), { QStringLiteral("c.csv") });
    QVERIFY(secondary->process.waitForFinished(60000));
    QCOMPARE(secondary->process.exitCode(), 1);
    // It kept trying for the whole patience of ten seconds.
    QVERIFY2(timer.elapsed() >= 10000, QByteArray::number(timer.elapsed()).constData());
    QVERIFY(
        waitForText(secondary, "Could not hand the command line to the running Zelbrix instance."));
    QVERIFY(!secondary->errors.contains(listening));
    ::kill(pid_t(primary->process.processId()), SIGCONT);
}

void TestAppInstance::otherRunRootsHaveTheirOwnPrimary()
{
    Instance *first = launch(QStringLiteral("one"));
    QVERIFY(waitForText(first, listening));
    Instance *second = launch(QStringLiteral("two"));
    QVERIFY(waitForText(second, listening));
    // Both processes share one runtime folder, so the run root has to make the difference in the
    // path.
    QVERIFY(socketPathOf(first) != socketPathOf(second));
    QCOMPARE(first->process.state(), QProcess::Running);
    QCOMPARE(second->process.state(), QProcess::Running);
}

void TestAppInstance::socketIsOwnerOnly()
{
    Instance *primary = launch(QStringLiteral("root"));
    QVERIFY(waitForText(primary, listening));
    const QString path = socketPathOf(primary);
    QVERIFY2(path.startsWith(runtimeFolder + u'/'), qPrintable(path));
    struct stat info = {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    // Masks the group and other bits: 0600 & 077 is 0, while 0660 & 077 is 060 and fails.
    QCOMPARE(info.st_mode & 077, mode_t(0));
}

void TestAppInstance::terminatedPrimaryFreesTheRole()
{
    Instance *primary = launch(QStringLiteral("root"));
    QVERIFY(waitForText(primary, listening));
    primary->process.terminate();
    QVERIFY(primary->process.waitForFinished(60000));
    // Death by the signal itself would be reported as CrashExit, so this shows that the program
    // handled SIGTERM and returned.
    QCOMPARE(primary->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(primary->process.exitCode(), 0);

    Instance *next = launch(QStringLiteral("root"));
    QVERIFY(waitForText(next, listening));
    QVERIFY(!next->errors.contains("takes over"));
}

void TestAppInstance::terminationDuringAStartUpMessageEnds()
{
    // A FIFO on the command line is refused with a message while the start is still under way,
    // before the program's event loop runs: the message's own loop must not hold the signal.
    const QString fifo = dir->filePath(QStringLiteral("pipe.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Instance *primary = launch(QStringLiteral("root"), { fifo });
    QVERIFY(waitForText(primary, listening));
    primary->process.terminate();
    QVERIFY(primary->process.waitForFinished(60000));
    QCOMPARE(primary->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(primary->process.exitCode(), 0);
    // The shutdown ran: it wrote the configuration.
    QVERIFY(QFileInfo(dir->filePath(QStringLiteral("root/config/Zelbrix.ini"))).isFile());
}

// The test needs an event loop for QProcess and qWait() but no display of its own.
QTEST_GUILESS_MAIN(TestAppInstance)
#include "tst_app_instance.moc"
