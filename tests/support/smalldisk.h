#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A check that needs a disk running full runs its test function again in a child process of
// this executable, in a user and mount namespace of its own where a small memory file system is
// mounted on a scratch folder; the child finds that folder in ZBRX_SMALL_DISK. Neither the
// superuser nor a real disk is needed, and nothing outside the child sees the mount.
// ZBRX_RUN_ON_SMALL_DISK(kib) at the top of such a test function does that.
namespace SmallDisk {

inline QString folder()
{
    return qEnvironmentVariable("ZBRX_SMALL_DISK");
}

struct Result
{
    // False when no child could be started; output then says why, and the check fails.
    bool ran = false;
    // True when this machine gives no user namespace with a mount of its own (a kernel or
    // container that refuses them): the check cannot run here and is skipped, saying why.
    bool unavailable = false;
    bool passed = false;
    QString output;
};

// Runs one test function (with ":tag" for one data row) on a disk of kib KiB.
inline Result function(const QString &testFunction, int kib)
{
    Result result;
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        result.output = QStringLiteral("unshare is missing, so no small disk can be mounted");
        return result;
    }
    QProcess probe;
    probe.start(unshare, { QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                           QStringLiteral("--mount"), QStringLiteral("--"),
                           QStringLiteral("/bin/true") });
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit
        || probe.exitCode() != 0) {
        result.unavailable = true;
        result.output = QStringLiteral("this machine refuses a user namespace with its own mounts: ")
            + QString::fromLocal8Bit(probe.readAllStandardError()).trimmed();
        return result;
    }
    QTemporaryDir mountPoint;
    if (!mountPoint.isValid()) {
        result.output = QStringLiteral("no folder to mount the small disk on");
        return result;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZBRX_SMALL_DISK"), mountPoint.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        unshare,
        { QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
          QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
          QStringLiteral("mount -t tmpfs -o size=\"$1\"k tmpfs \"$2\" && exec \"$3\" \"$4\""),
          QStringLiteral("sh"), QString::number(kib), mountPoint.path(),
          QCoreApplication::applicationFilePath(), testFunction });
    if (!child.waitForStarted(30000)) {
        result.output = QStringLiteral("unshare did not start: ") + child.errorString();
        return result;
    }
    result.ran = true;
    child.waitForFinished(-1);
    result.output = QString::fromLocal8Bit(child.readAll());
    result.passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && result.output.contains(QLatin1String("PASS   : "))
        && !result.output.contains(QLatin1String("SKIP   :"));
    return result;
}

} // namespace SmallDisk

// Runs the current test function on a small disk of its own when this process has none, then
// returns from it; the child runs the body itself.
#define ZBRX_RUN_ON_SMALL_DISK(kib) \
    do { \
        if (SmallDisk::folder().isEmpty()) { \
            QString name = QString::fromLatin1(QTest::currentTestFunction()); \
            if (QTest::currentDataTag()) \
                name += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag()); \
            const SmallDisk::Result result = SmallDisk::function(name, kib); \
            if (result.unavailable) \
                QSKIP(qPrintable(result.output)); \
            QVERIFY2(result.ran &&result.passed, qPrintable(result.output)); \
            return; \
        } \
    } while (false)
