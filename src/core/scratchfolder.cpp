#include "core/scratchfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

const QLatin1String scratchPrefix("zelbrix-scratch-");
const QLatin1String scratchLockName(".owner.lock");
// A folder without its lock is being made, or its process died before it could lock it.
constexpr qint64 unlockedGraceSeconds = 60;

// An exclusive lock on the folder's lock file, which the system lets go when the process ends
// however it ends; -1 when another process holds it or it cannot be taken.
int takeLock(const QString &folder, bool create)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(scratchLockName));
    const int fd
        = ::open(path.constData(),
                 O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    // Without a lock no folder is ever taken for stale.
    Q_UNUSED(folder);
    return create ? 0 : -1;
#endif
}

void releaseLock(int fd)
{
#ifdef Q_OS_UNIX
    if (fd >= 0)
        ::close(fd);
#else
    Q_UNUSED(fd);
#endif
}

// The folder and the lock that tells other processes it is in use, let go and removed at exit.
struct ScratchOwnFolder
{
    QString parent;
    QString path;
    int lock = -1;

    ~ScratchOwnFolder()
    {
        QDir(path).removeRecursively();
        releaseLock(lock);
    }
};

QMutex scratchMutex;

// One per temporary folder the process has used: TMPDIR may change while it runs.
std::vector<std::unique_ptr<ScratchOwnFolder>> &scratchOwnFolders()
{
    static std::vector<std::unique_ptr<ScratchOwnFolder>> folders;
    return folders;
}

} // namespace

bool ScratchFolder::isScratchFolderName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(scratchPrefix)));
    return pattern.match(name).hasMatch();
}

QString ScratchFolder::path(QString *error)
{
    const QMutexLocker locker(&scratchMutex);
    const QString temp = QDir::tempPath();
    for (const std::unique_ptr<ScratchOwnFolder> &own : scratchOwnFolders()) {
        if (own->parent == temp && QFileInfo(own->path).isDir())
            return own->path;
    }
    if (temp.isEmpty() || !QFileInfo(temp).isDir()) {
        if (error)
            *error = tr("The temporary folder is not available.");
        return QString();
    }
    QTemporaryDir made(QDir(temp).filePath(scratchPrefix + QLatin1String("XXXXXX")));
    if (!made.isValid()) {
        if (error)
            *error = made.errorString();
        return QString();
    }
    const int lock = takeLock(made.path(), true);
    if (lock < 0) {
        if (error)
            *error = tr("The temporary folder '%1' could not be locked.").arg(made.path());
        return QString();
    }
    made.setAutoRemove(false);
    auto own = std::make_unique<ScratchOwnFolder>();
    own->parent = temp;
    own->path = made.path();
    own->lock = lock;
    scratchOwnFolders().push_back(std::move(own));
    return scratchOwnFolders().back()->path;
}

int ScratchFolder::removeStale(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    QStringList own;
    {
        const QMutexLocker locker(&scratchMutex);
        for (const std::unique_ptr<ScratchOwnFolder> &owned : scratchOwnFolders())
            own.append(owned->path);
    }
    int removed = 0;
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isDir() || !isScratchFolderName(entry.fileName())
            || own.contains(entry.absoluteFilePath()))
            continue;
        const QString path = entry.absoluteFilePath();
        const bool hasLock = QFileInfo::exists(QDir(path).filePath(scratchLockName));
        if (!hasLock) {
            if (entry.lastModified().secsTo(QDateTime::currentDateTime()) < unlockedGraceSeconds)
                continue;
            removed += QDir(path).removeRecursively() ? 1 : 0;
            continue;
        }
        // A living owner holds its lock; a killed one's lock went with its process.
        const int lock = takeLock(path, false);
        if (lock < 0)
            continue;
        removed += QDir(path).removeRecursively() ? 1 : 0;
        releaseLock(lock);
    }
    return removed;
}

int ScratchFolder::removeStale()
{
    return removeStale(QDir::tempPath());
}
