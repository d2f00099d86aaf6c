/*
 * Fills a file's identity from the status the system reports, by fstat for an open handle and by
 * stat for a path, so that the two can be compared; off Unix both give nothing.
 */
#include "table/storage/writtenfileidentity.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#ifdef Q_OS_UNIX
namespace {

std::optional<WrittenFileIdentity> identityOfStatus(const struct stat &status)
{
    // Directories, pipes and devices get no identity, so only regular files can match.
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    WrittenFileIdentity identity;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modifiedSeconds = qint64(status.st_mtim.tv_sec);
    identity.modifiedNanoseconds = qint64(status.st_mtim.tv_nsec);
    return identity;
}

} // namespace
#endif

std::optional<WrittenFileIdentity> WrittenFileIdentity::of(int handle)
{
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    if (handle < 0 || ::fstat(handle, &status) != 0)
        return std::nullopt;
    return identityOfStatus(status);
#else
    Q_UNUSED(handle);
    return std::nullopt;
#endif
}

std::optional<WrittenFileIdentity> WrittenFileIdentity::ofPath(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    // stat follows symbolic links, so a link gives the identity of the file it leads to.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return identityOfStatus(status);
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}
