#include "core/scratchfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

const QLatin1String folderPrefix("zelbrix-scratch-");
const QLatin1String lockName(".owner.lock");

QString tr(const char *text)
{
    return QCoreApplication::translate("ScratchFolder", text);
}

// The folder and the lock that tells other processes it is in use, released and removed at exit.
struct OwnFolder
{
    QString parent;
    QString path;
    std::unique_ptr<QLockFile> lock;

    ~OwnFolder()
    {
        if (path.isEmpty())
            return;
        lock.reset();
        QDir(path).removeRecursively();
    }
};

QMutex ownMutex;

// One per temporary folder the process has used: TMPDIR may change while it runs.
std::vector<std::unique_ptr<OwnFolder>> &ownFolders()
{
    static std::vector<std::unique_ptr<OwnFolder>> folders;
    return folders;
}

std::unique_ptr<QLockFile> lockOf(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(lockName));
    // Held for the process's life: only a dead owner makes it stale, never its age.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

bool ScratchFolder::isScratchFolderName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(folderPrefix)));
    return pattern.match(name).hasMatch();
}

QString ScratchFolder::path(QString *error)
{
    const QMutexLocker locker(&ownMutex);
    const QString temp = QDir::tempPath();
    for (const std::unique_ptr<OwnFolder> &own : ownFolders()) {
        if (own->parent == temp && QFileInfo(own->path).isDir())
            return own->path;
    }
    if (temp.isEmpty() || !QFileInfo(temp).isDir()) {
        if (error)
            *error = tr("The temporary folder is not available.");
        return QString();
    }
    QTemporaryDir made(QDir(temp).filePath(folderPrefix + QLatin1String("XXXXXX")));
    if (!made.isValid()) {
        if (error)
            *error = made.errorString();
        return QString();
    }
    std::unique_ptr<QLockFile> lock = lockOf(made.path());
    if (!lock->tryLock(0)) {
        if (error)
            *error = tr("The temporary folder '%1' could not be locked.").arg(made.path());
        return QString();
    }
    made.setAutoRemove(false);
    auto own = std::make_unique<OwnFolder>();
    own->parent = temp;
    own->path = made.path();
    own->lock = std::move(lock);
    ownFolders().push_back(std::move(own));
    return ownFolders().back()->path;
}

int ScratchFolder::removeStale(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    QStringList own;
    {
        const QMutexLocker locker(&ownMutex);
        for (const std::unique_ptr<OwnFolder> &folder : ownFolders())
            own.append(folder->path);
    }
    int removed = 0;
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isDir() || !isScratchFolderName(entry.fileName())
            || own.contains(entry.absoluteFilePath()))
            continue;
        std::unique_ptr<QLockFile> lock = lockOf(entry.absoluteFilePath());
        // A living owner keeps its lock; a killed one's lock is stale and taken over here.
        if (!lock->tryLock(0))
            continue;
        lock->unlock();
        removed += QDir(entry.absoluteFilePath()).removeRecursively() ? 1 : 0;
    }
    return removed;
}

int ScratchFolder::removeStale()
{
    return removeStale(QDir::tempPath());
}
