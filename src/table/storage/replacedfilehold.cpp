#include "table/storage/replacedfilehold.h"

#include "core/backgroundrelease.h"

#include <QFile>

#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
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
    if (path.isEmpty())
        return;
    // Not blocking, so that whatever the path names now (a FIFO put there meanwhile) is never
    // waited on; only a regular file is kept.
    const int opened
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened < 0)
        return;
    struct stat status;
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size < smallestHeld) {
        ::close(opened);
        return;
    }
    handle = opened;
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
