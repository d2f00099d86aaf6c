/*
 * Opens files only once they prove to be regular. Reading goes through openForReading, where Unix
 * opens first and inspects the descriptor while other platforms ask about the path; copyContents
 * reads through it too. Writing goes through writeTarget, which follows links step by step, and
 * openForWriting hands the result to a QSaveFile. A failure puts its reason in the caller's error
 * string, which may be null; success leaves that string as it was.
 */
#include "platform/platformregularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PlatformRegularFile {

namespace {

// Qt's own bound on a chain of links when it saves through one.
constexpr int maxLinkDepth = 128;

// Gives the free functions here a tr() with PlatformRegularFile as its translation context.
struct RegularFileText
{
    Q_DECLARE_TR_FUNCTIONS(PlatformRegularFile)
};

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QString notRegularFileText(const QString &path)
{
    return RegularFileText::tr("\"%1\" is not a regular file.").arg(QDir::toNativeSeparators(path));
}

Opened openForReading(QFile &file, const QString &path, QIODevice::OpenMode extraMode,
                      QString *error)
{
    if (file.isOpen())
        file.close();
    if (path.isEmpty()) {
        setError(error, RegularFileText::tr("No file name was given."));
        return Opened::Missing;
    }
#ifdef Q_OS_UNIX
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, and O_NOCTTY keeps a
    // terminal device from becoming this process's controlling terminal.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Saved first, because the stat() below may overwrite errno.
        const int code = errno;
        // A socket refuses to be opened at all (ENXIO): it is told as what it is.
        struct stat status
        {
        };
        if (code != ENOENT && ::stat(QFile::encodeName(path).constData(), &status) == 0
            && !S_ISREG(status.st_mode)) {
            setError(error, notRegularFileText(path));
            return Opened::NotRegular;
        }
        setError(error, QString::fromLocal8Bit(std::strerror(code)));
        // ENOTDIR counts as missing too: when "a" is a plain file, "a/b" cannot exist. Other
        // codes, such as EACCES, mean that something is there but cannot be opened.
        return code == ENOENT || code == ENOTDIR ? Opened::Missing : Opened::Failed;
    }
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0) {
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return Opened::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        setError(error, notRegularFileText(path));
        return Opened::NotRegular;
    }
    // Reads of a regular file never wait anyway; the flag only had to keep the open itself from
    // waiting.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    // On success AutoCloseHandle makes the QFile the owner of the descriptor; on failure it is
    // still closed here.
    if (!file.open(fd, QIODevice::ReadOnly | extraMode, QFileDevice::AutoCloseHandle)) {
        setError(error, file.errorString());
        ::close(fd);
        return Opened::Failed;
    }
    return Opened::Open;
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        setError(error, RegularFileText::tr("The file does not exist."));
        return Opened::Missing;
    }
    if (!info.isFile()) {
        setError(error, notRegularFileText(path));
        return Opened::NotRegular;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | extraMode)) {
        setError(error, file.errorString());
        return Opened::Failed;
    }
    return Opened::Open;
#endif
}

bool copyContents(const QString &source, QIODevice &target, QString *error)
{
    QFile file;
    if (openForReading(file, source, {}, error) != Opened::Open)
        return false;
    constexpr qint64 chunkBytes = qint64(1) << 20;
    QByteArray chunk;
    while (true) {
        // An empty chunk means either the end of the file or a read error, so the file's error
        // state is checked after the loop.
        chunk = file.read(chunkBytes);
        if (chunk.isEmpty())
            break;
        // A short write counts as a failure, since the rest of the chunk would be lost.
        if (target.write(chunk) != chunk.size()) {
            setError(error, target.errorString());
            return false;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

QString writeTarget(const QString &path, QString *error)
{
    if (path.isEmpty()) {
        setError(error, RegularFileText::tr("No file name was given."));
        return QString();
    }
    QFileInfo target(path);
    int depth = 0;
    while (target.isSymLink()) {
        // A chain of 128 links passes; the 129th link is refused, which also ends a loop of links.
        if (++depth > maxLinkDepth) {
            setError(error,
                     RegularFileText::tr("\"%1\" is a chain of links that does not end.")
                         .arg(QDir::toNativeSeparators(path)));
            return QString();
        }
        // symLinkTarget() gives an absolute path, so a relative link is resolved from its own
        // folder, not from the current directory.
        target.setFile(target.symLinkTarget());
    }
    // exists() follows nothing more here: the chain has ended, so this is the node itself.
    if (target.exists() && !target.isFile()) {
        setError(error, notRegularFileText(target.filePath()));
        return QString();
    }
    // An end that does not exist yet is accepted, so writing through a dangling link creates the
    // file it names.
    return target.filePath();
}

bool openForWriting(QSaveFile &file, const QString &path, QString *error)
{
    const QString target = writeTarget(path, error);
    if (target.isEmpty()) {
        file.setFileName(QString());
        return false;
    }
    file.setFileName(target);
    // Writing in place would truncate the old file before the new one is complete.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

} // namespace PlatformRegularFile
