/*
 * Compares the platform helpers with what the operating system itself reports: the account
 * database, real child processes, folder modes and a connected pair of sockets. Each case sets up
 * its own system objects, but the signal handler and the peer check's test hook act on the whole
 * process, so the hook is cleared again after use. The signal case ends by running the
 * application's event loop.
 */
#include "platform/platformlocalsocket.h"
#include "platform/platformprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// Who we are, whether a process lives, and where the single-instance server may listen.
class TestPlatformProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userNameIsTheAccount();
    void liveness();
    void serverName_data();
    void serverName();
    void realPeerIsThisUser();
    void terminationBeforeTheLoopStillQuits();
};

// The expected name comes from the account entry of the effective user, so environment variables
// have no say in it.
void TestPlatformProcess::userNameIsTheAccount()
{
    const passwd *entry = getpwuid(geteuid());
    QVERIFY(entry);
    QCOMPARE(PlatformProcess::currentUserName(), QString::fromLocal8Bit(entry->pw_name));
}

void TestPlatformProcess::liveness()
{
    QVERIFY(PlatformProcess::isProcessAlive(QCoreApplication::applicationPid()));
    // Process 1 belongs to another user and still counts.
    QVERIFY(PlatformProcess::isProcessAlive(1));
    // In POSIX kill(), 0 stands for the caller's process group and -1 for every process it may
    // signal, so neither may pass for a living process.
    QVERIFY(!PlatformProcess::isProcessAlive(0));
    QVERIFY(!PlatformProcess::isProcessAlive(-1));

    QProcess child;
    child.start(QStringLiteral("true"), {});
    QVERIFY(child.waitForStarted());
    // Read while the child is still known to QProcess; after it finishes processId() returns 0,
    // which would only repeat the check above.
    const qint64 id = child.processId();
    QVERIFY(child.waitForFinished());
    // QProcess has reaped it, so the id names nothing now.
    QVERIFY(!PlatformProcess::isProcessAlive(id));
}

void TestPlatformProcess::serverName_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("inFolder");
    QTest::newRow("owner only") << QStringLiteral("0700") << true;
    QTest::newRow("group may enter") << QStringLiteral("0750") << false;
    QTest::newRow("anyone may enter") << QStringLiteral("0777") << false;
    // Without the execute bit a folder cannot be entered even by its owner, so private access
    // alone is not enough.
    QTest::newRow("owner cannot enter") << QStringLiteral("0600") << false;
    QTest::newRow("missing") << QString() << false;
}

void TestPlatformProcess::serverName()
{
    QFETCH(QString, mode);
    QFETCH(bool, inFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("runtime"));
    if (!mode.isEmpty()) {
        QVERIFY(QDir().mkdir(folder));
        // The mode is read as octal and set by chmod(), because the umask would trim the mode
        // given at creation. An empty mode skips this block and leaves the folder missing.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode.toUInt(nullptr, 8)) == 0);
    }
    const QString key = QStringLiteral("Kjteuw+4j19k=");
    QCOMPARE(PlatformLocalSocket::serverNameIn(folder, key), inFolder ? folder + u'/' + key : key);
    // An empty or relative folder is turned down like an unsuitable one, and the bare key comes
    // back.
    QCOMPARE(PlatformLocalSocket::serverNameIn(QString(), key), key);
    QCOMPARE(PlatformLocalSocket::serverNameIn(QStringLiteral("relative"), key), key);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
}

void TestPlatformProcess::realPeerIsThisUser()
{
    int pair[2];
    // Both ends belong to this process, so the peer is certain to be the current user.
    QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0);
    QVERIFY(PlatformLocalSocket::peerIsCurrentUser(pair[0]));
    PlatformLocalSocket::setTestHook([](qintptr) { return false; });
    QVERIFY(!PlatformLocalSocket::peerIsCurrentUser(pair[0]));
    PlatformLocalSocket::setTestHook({});
    ::close(pair[0]);
    ::close(pair[1]);
    // A descriptor that is no socket is nobody's.
    QVERIFY(!PlatformLocalSocket::peerIsCurrentUser(-1));
}

void TestPlatformProcess::terminationBeforeTheLoopStillQuits()
{
    // Has to come before raise(): by default SIGTERM would end the test process at once.
    PlatformProcess::installQuitOnTerminationSignals();
    // The signal is handled while the start-up processes events, before any event loop runs.
    QVERIFY(::raise(SIGTERM) == 0);
    QCoreApplication::processEvents();
    // A guard that ends a loop which nothing else would end.
    QTimer::singleShot(30000, QCoreApplication::instance(), [] { QCoreApplication::exit(7); });
    // Exit code 0 shows that the earlier request to quit was kept for this loop; 7 would mean that
    // only the guard ended it after 30 seconds.
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_GUILESS_MAIN(TestPlatformProcess)
#include "tst_platform_process.moc"
