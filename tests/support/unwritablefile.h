#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Makes a file refuse writes and replacement for as long as it lives. Modes do not stop the
// superuser, so for it the file is also marked immutable where the file system allows that.
class UnwritableFile
{
public:
    explicit UnwritableFile(const QString &path)
        : path(path)
        , permissions(QFile::permissions(path))
    {
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (geteuid() == 0)
            immutable = setImmutable(true);
    }
    ~UnwritableFile() { restore(); }

    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;

    // Whether writes are really refused: false for the superuser without the immutable mark.
    bool blocksWrites() const { return geteuid() != 0 || immutable; }

    void restore()
    {
        if (immutable)
            setImmutable(false);
        immutable = false;
        QFile::setPermissions(path, permissions);
    }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path;
    QFileDevice::Permissions permissions;
    bool immutable = false;
};
