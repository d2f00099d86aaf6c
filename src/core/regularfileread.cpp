#include "core/regularfileread.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

RegularFileRead readOpenFile(QFile &file, qint64 maxBytes, QByteArray &content)
{
    // One byte past the bound tells a file that grew after its size was looked at.
    content = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return RegularFileRead::Failed;
    if (content.size() > maxBytes) {
        content.clear();
        return RegularFileRead::TooLarge;
    }
    return RegularFileRead::Read;
}

} // namespace

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes, QByteArray &content)
{
    content.clear();
    if (path.isEmpty())
        return RegularFileRead::Missing;
#ifdef Q_OS_UNIX
    // Opening a FIFO for reading waits for a writer; without O_NONBLOCK it never returns. The
    // type is checked on the opened descriptor, so a file swapped in between cannot slip by.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? RegularFileRead::Missing : RegularFileRead::Failed;
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return RegularFileRead::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return RegularFileRead::NotRegular;
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        return RegularFileRead::TooLarge;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RegularFileRead::Failed;
    }
    return readOpenFile(file, maxBytes, content);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return RegularFileRead::Missing;
    if (!info.isFile())
        return RegularFileRead::NotRegular;
    if (info.size() > maxBytes)
        return RegularFileRead::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return RegularFileRead::Failed;
    return readOpenFile(file, maxBytes, content);
#endif
}

