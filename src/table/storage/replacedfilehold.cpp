#include "table/storage/replacedfilehold.h"

#include "core/backgroundrelease.h"
#include "platform/platformregularfile.h"

#include <QFile>

#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 smallestHeld = 1048576;

struct OpenHandle
{
    int handle = -1;
    OpenHandle() = default;
    OpenHandle(const OpenHandle &) = delete;
    OpenHandle &operator=(const OpenHandle &) = delete;
    ~OpenHandle()
    {
#ifdef Q_OS_UNIX
        if (handle >= 0)
            ::close(handle);
#endif
    }
};

} // namespace

ReplacedFileHold::ReplacedFileHold(const QString &path)
{
#ifdef Q_OS_UNIX
    // Whatever the path names now (a FIFO put there meanwhile) is never waited on; only a
    // regular file is kept, by a handle of its own that outlives the QFile.
    QFile file;
    if (PlatformRegularFile::openForReading(file, path, {}, nullptr)
            != PlatformRegularFile::Opened::Open
        || file.size() < smallestHeld)
        return;
    handle = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
#else
    Q_UNUSED(path);
#endif
}

ReplacedFileHold::~ReplacedFileHold()
{
    OpenHandle closing;
    closing.handle = handle;
}

void ReplacedFileHold::release()
{
    if (handle < 0)
        return;
    // Short of memory for the holder, the handle closes here, with the hold.
    auto closing = std::make_unique<OpenHandle>();
    closing->handle = handle;
    handle = -1;
    BackgroundRelease::release(std::move(closing));
}
