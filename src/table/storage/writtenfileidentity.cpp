#include "table/storage/writtenfileidentity.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

std::optional<WrittenFileIdentity> WrittenFileIdentity::of(int handle)
{
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    if (handle < 0 || ::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    WrittenFileIdentity identity;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
    identity.modifiedSeconds = qint64(status.st_mtim.tv_sec);
    identity.modifiedNanoseconds = qint64(status.st_mtim.tv_nsec);
    return identity;
#else
    Q_UNUSED(handle);
    return std::nullopt;
#endif
}
