#include "plugins/pluginfileops.h"

#include "plugins/pluginfolders.h"
#include "plugins/pluginmanager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <limits>
#include <utility>

namespace {

constexpr qint64 copyBlockBytes = 1024 * 1024;
// Past this many taken names the last one is used whether it is free or not.
constexpr int maxNameCandidates = 1000;

CopyFileFailure &copyFileFailure()
{
    static CopyFileFailure failure;
    return failure;
}

ProgressRange::Clock &installClock()
{
    static ProgressRange::Clock clock;
    return clock;
}

void addDone(ProgressRange &progress, qint64 bytes)
{
    const quint64 added = quint64(bytes);
    const quint64 limit = std::numeric_limits<quint64>::max();
    progress.done = progress.done > limit - added ? limit : progress.done + added;
}

// base, then base.1 ... base.999: the first that does not exist, else the fallback.
QString firstFreeName(const QDir &folder, const QString &base, const QString &fallback)
{
    for (int n = 0; n < maxNameCandidates; ++n) {
        const QString name = n == 0 ? base : QStringLiteral("%1.%2").arg(base).arg(n);
        const QFileInfo candidate(folder.filePath(name));
        if (!candidate.exists() && !candidate.isSymLink())
            return candidate.filePath();
    }
    return folder.filePath(fallback);
}

QString timeStamp()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

// Whole copies take every entry; merges leave hidden and system entries out.
bool copyEntries(const QString &source, const QString &destination, bool whole, QString *error,
                 ProgressRange *progress)
{
    const QDir::Filters filters
        = whole ? QDir::AllEntries | QDir::Hidden | QDir::System : QDir::Dirs | QDir::Files;
    const QFileInfoList entries
        = QDir(source).entryInfoList(filters | QDir::NoDotAndDotDot, QDir::Unsorted);
    const QDir target(destination);
    for (const QFileInfo &entry : entries) {
        const QString to = target.filePath(entry.fileName());
        bool copied = false;
        if (!entry.isDir() || entry.isSymLink())
            copied = copyFileWithProgress(entry.filePath(), to, error, progress);
        else if (whole)
            copied = copyDirectoryRecursively(entry.filePath(), to, error, progress);
        else
            copied = mergeDirectory(entry.filePath(), to, error, progress);
        if (!copied)
            return false;
    }
    return true;
}

bool makeFolder(const QString &folder, QString *error)
{
    if (QDir().mkpath(folder))
        return true;
    return failPluginOperation(
        error, PluginManagerText::tr("Failed to create destination directory: ") + folder);
}

} // namespace

bool copyFileWithProgress(const QString &source, const QString &destination, QString *error,
                          ProgressRange *progress)
{
    const QString parent = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(parent))
        return failPluginOperation(
            error, PluginManagerText::tr("Failed to create destination directory: %1").arg(parent));
    const QFileInfo existing(destination);
    if ((existing.exists() || existing.isSymLink()) && !QFile::remove(destination))
        return failPluginOperation(
            error, PluginManagerText::tr("Failed to remove existing file: %1").arg(destination));

    // A link or a device would hand over bytes from somewhere else than the package.
    const QFileInfo sourceInfo(source);
    if (sourceInfo.isSymLink() || (sourceInfo.exists() && !sourceInfo.isFile()))
        return failPluginOperation(error,
                                   PluginManagerText::tr("Failed to open source file '%1': %2.")
                                       .arg(source, PluginManagerText::tr("not a regular file")));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failPluginOperation(error,
                                   PluginManagerText::tr("Failed to open source file '%1': %2.")
                                       .arg(source, in.errorString()));
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failPluginOperation(
            error,
            PluginManagerText::tr("Failed to open destination file '%1': %2.")
                .arg(destination, out.errorString()));
    const bool failsAsFull = copyFileFailure() && copyFileFailure()(destination);

    QByteArray block(copyBlockBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(block.data(), copyBlockBytes);
        if (read < 0 || (read == 0 && in.error() != QFileDevice::NoError))
            return failPluginOperation(error,
                                       PluginManagerText::tr("Failed to read file '%1': %2.")
                                           .arg(source, in.errorString()));
        if (read == 0)
            break;
        if (failsAsFull)
            return failPluginOperation(error,
                                       PluginManagerText::tr("Failed to write file '%1': %2.")
                                           .arg(destination, qt_error_string(ENOSPC)));
        if (out.write(block.constData(), read) != read)
            return failPluginOperation(error,
                                       PluginManagerText::tr("Failed to write file '%1': %2.")
                                           .arg(destination, out.errorString()));
        if (progress) {
            addDone(*progress, read);
            if (!progress->report())
                return failPluginOperation(error,
                                           PluginManagerText::tr("Plugin installation canceled."));
        }
    }
    // A write the system only refuses when the buffer goes out is a failed copy too.
    if (!out.flush())
        return failPluginOperation(error,
                                   PluginManagerText::tr("Failed to write file '%1': %2.")
                                       .arg(destination, out.errorString()));
    in.close();
    out.close();
    out.setPermissions(sourceInfo.permissions());
    return true;
}

bool copyDirectoryRecursively(const QString &source, const QString &destination, QString *error,
                              ProgressRange *progress)
{
    if (!QFileInfo(source).isDir())
        return failPluginOperation(
            error, PluginManagerText::tr("Source directory does not exist: ") + source);
    if (!makeFolder(destination, error))
        return false;
    return copyEntries(source, destination, true, error, progress);
}

bool mergeDirectory(const QString &source, const QString &destination, QString *error,
                    ProgressRange *progress)
{
    if (!QFileInfo::exists(source))
        return true;
    if (!makeFolder(destination, error))
        return false;
    return copyEntries(source, destination, false, error, progress);
}

bool copyPath(const QString &source, const QString &destination, QString *error,
              ProgressRange *progress)
{
    const QFileInfo info(source);
    if (!info.exists())
        return true;
    if (!removePath(destination, error))
        return false;
    if (info.isDir() && !info.isSymLink())
        return copyDirectoryRecursively(source, destination, error, progress);
    return copyFileWithProgress(source, destination, error, progress);
}

void setCopyFileFailureForTests(CopyFileFailure failure)
{
    copyFileFailure() = std::move(failure);
}

bool installSharedPythonFiles(const QString &folder, QString *error, ProgressRange *progress)
{
    const QDir python(QDir(folder).filePath(QStringLiteral("python")));
    if (!QFileInfo(python.path()).isDir())
        return true;
    const QString shared = pythonRuntimeLocation();
    if (!QDir().mkpath(shared))
        return failPluginOperation(
            error,
            PluginManagerText::tr("Failed to create shared Python directory: %1").arg(shared));
    const QDir target(shared);
    for (const QString &name : { QStringLiteral("runtime"), QStringLiteral("worker"),
                                 QStringLiteral("api"), QStringLiteral("VERSION.json") }) {
        const QFileInfo entry(python.filePath(name));
        if (!entry.exists())
            continue;
        const QString to = target.filePath(name);
        const bool merged = name != QLatin1String("runtime")
            && name != QLatin1String("VERSION.json") && entry.isDir() && !entry.isSymLink();
        // Other plug-ins put their own worker and API modules beside these; the runtime and its
        // version are one whole and go in whole.
        if (!(merged ? mergeDirectory(entry.filePath(), to, error, progress)
                     : copyPath(entry.filePath(), to, error, progress)))
            return false;
    }
    return true;
}

QStringList findInstalledPluginDirectories(const QString &pluginsFolder, const QString &id)
{
    QStringList found;
    for (const QString &folder : pluginSubfolders(pluginsFolder)) {
        // A folder whose manifest names another plug-in still counts by its name.
        if (samePluginId(installedPluginId(folder), id)
            || samePluginId(QFileInfo(folder).fileName(), id))
            found.append(folder);
    }
    return found;
}

QString replacementDirectoryFor(const QString &pluginsFolder, const QString &id)
{
    return firstFreeName(QDir(pluginsFolder),
                         QStringLiteral("%1.replacement.%2").arg(id, timeStamp()),
                         QStringLiteral("%1.replacement").arg(id));
}

QString stagingDirectoryFor(const QString &pluginsFolder, const QString &id)
{
    const QString base = QStringLiteral(".staging.%1.%2").arg(id, timeStamp());
    return firstFreeName(QDir(pluginsFolder), base, base);
}

bool isStagingDirectoryName(const QString &name)
{
    return name.startsWith(QLatin1String(".staging."));
}

void removeStagingDirectories(const QString &pluginsFolder)
{
    const QFileInfoList entries
        = QDir(pluginsFolder)
              .entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (isStagingDirectoryName(entry.fileName()))
            removePath(entry.absoluteFilePath());
    }
}

void setPluginInstallClockForTests(ProgressRange::Clock clock)
{
    installClock() = std::move(clock);
}

ProgressRange::Clock pluginInstallClock()
{
    return installClock();
}
