#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

// Permissions do not stop the superuser, and CI runs as root: a check that a read-only file or
// folder refuses a write runs its test function again in a child process of this executable under
// the unprivileged "nobody" account, where the permissions hold.
// ZBRX_RUN_UNPRIVILEGED_IF_ROOT() at the top of such a test function does that.
namespace UnprivilegedRun {

// The "nobody" account of Debian and most other systems.
constexpr uid_t nobodyId = 65534;

inline bool needed()
{
    return geteuid() == 0;
}

struct Result
{
    // False when no child could be started (no setpriv); output then says why, and the check
    // fails: a permission check that silently does not run proves nothing.
    bool ran = false;
    bool passed = false;
    QString output;
};

// The executable, where the unprivileged user can run it: the build folder may lie below a folder
// only the superuser can enter, so a copy goes into the scratch folder then.
inline QString reachableExecutable(const QString &setpriv, const QString &scratch)
{
    const QString own = QCoreApplication::applicationFilePath();
    QProcess probe;
    probe.start(setpriv,
                { QStringLiteral("--reuid=%1").arg(nobodyId),
                  QStringLiteral("--regid=%1").arg(nobodyId), QStringLiteral("--clear-groups"),
                  QStringLiteral("--"), QStringLiteral("test"), QStringLiteral("-x"), own });
    if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit
        && probe.exitCode() == 0)
        return own;
    const QFileDevice::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QString copy = scratch + QLatin1Char('/') + QFileInfo(own).fileName();
    if (!QFile::copy(own, copy))
        return QString();
    QFile::setPermissions(copy, readable);
    // The project's shared libraries lie in the same build folder: they go along, and the child
    // finds them through LD_LIBRARY_PATH (scratch/lib).
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QDir(scratch).mkdir(QStringLiteral("lib"));
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int at = line.indexOf('/');
        if (at < 0 || !line.contains("/libzbrx_"))
            continue;
        const QString library = QString::fromLocal8Bit(line.mid(at));
        const QString target = scratch + QStringLiteral("/lib/") + QFileInfo(library).fileName();
        if (!QFileInfo::exists(target) && QFile::copy(library, target))
            QFile::setPermissions(target, readable);
    }
    return copy;
}

// Runs one test function (with ":tag" for one data row) of this executable as "nobody", with a
// home and a temporary folder of its own, and reports what it printed.
inline Result function(const QString &testFunction)
{
    Result result;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        result.output = QStringLiteral("setpriv is missing, so the check cannot run unprivileged");
        return result;
    }
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/zbrx-unprivileged-XXXXXX"));
    if (!scratch.isValid()
        || ::chown(QFile::encodeName(scratch.path()).constData(), nobodyId, nobodyId) != 0) {
        result.output = QStringLiteral("no scratch folder for the unprivileged user");
        return result;
    }
    QFile::setPermissions(scratch.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QString executable = reachableExecutable(setpriv, scratch.path());
    if (executable.isEmpty()) {
        result.output = QStringLiteral("the test executable could not be copied for the "
                                       "unprivileged user");
        return result;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), scratch.path());
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("ZBRX_RUN_ROOT"));
    if (QFileInfo::exists(scratch.path() + QStringLiteral("/lib")))
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"),
                           scratch.path() + QStringLiteral("/lib"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(scratch.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv,
                { QStringLiteral("--reuid=%1").arg(nobodyId),
                  QStringLiteral("--regid=%1").arg(nobodyId), QStringLiteral("--clear-groups"),
                  QStringLiteral("--"), executable, testFunction });
    if (!child.waitForStarted(30000)) {
        result.output = QStringLiteral("setpriv did not start: ") + child.errorString();
        return result;
    }
    result.ran = true;
    child.waitForFinished(-1);
    result.output = QString::fromLocal8Bit(child.readAll());
    result.passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && !result.output.contains(QLatin1String("SKIP   :"));
    return result;
}

} // namespace UnprivilegedRun

// Runs the current test function unprivileged when this process is the superuser, then returns
// from it; the unprivileged child runs the body itself.
#define ZBRX_RUN_UNPRIVILEGED_IF_ROOT() \
    do { \
        if (UnprivilegedRun::needed()) { \
            QString name = QString::fromLatin1(QTest::currentTestFunction()); \
            if (QTest::currentDataTag()) \
                name += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag()); \
            const UnprivilegedRun::Result result = UnprivilegedRun::function(name); \
            QVERIFY2(result.ran &&result.passed, qPrintable(result.output)); \
            return; \
        } \
    } while (false)
