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

// Opens the path for reading only when it is a regular file; size gets its length then.
RegularFileRead openRegularFile(const QString &path, QFile &file, qint64 &size)
{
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
    size = qint64(status.st_size);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RegularFileRead::Failed;
    }
    return RegularFileRead::Read;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return RegularFileRead::Missing;
    if (!info.isFile())
        return RegularFileRead::NotRegular;
    size = info.size();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return RegularFileRead::Failed;
    return RegularFileRead::Read;
#endif
}

} // namespace

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes, QByteArray &content)
{
    content.clear();
    QFile file;
    qint64 size = 0;
    const RegularFileRead opened = openRegularFile(path, file, size);
    if (opened != RegularFileRead::Read)
        return opened;
    if (size > maxBytes)
        return RegularFileRead::TooLarge;
    return readOpenFile(file, maxBytes, content);
}

RegularFileRead readRegularFileHead(const QString &path, qint64 maxBytes, QByteArray &content)
{
    content.clear();
    QFile file;
    qint64 size = 0;
    const RegularFileRead opened = openRegularFile(path, file, size);
    if (opened != RegularFileRead::Read)
        return opened;
    content = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        content.clear();
        return RegularFileRead::Failed;
    }
    return RegularFileRead::Read;
}
