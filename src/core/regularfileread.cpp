/*
 * Reads regular files into memory with an upper bound on size, reporting the outcome as a
 * RegularFileRead value. Both readers clear the caller's content, open the path through
 * openRegularFile and go on only if that succeeds. They differ in what a longer file means:
 * readRegularFile refuses it, readRegularFileHead returns its beginning.
 */
#include "core/regularfileread.h"

#include "platform/platformregularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

RegularFileRead readOpenFile(QFile &file, qint64 maxBytes, QByteArray &content)
{
    // One byte past the bound tells a file that grew after its size was looked at.
    content = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return RegularFileRead::Failed;
    // With a bound of 10, up to 11 bytes are requested: 10 received is a full read, 11 is too
    // large. The content is then cleared, so a cut-off file is not mistaken for a whole one.
    if (content.size() > maxBytes) {
        content.clear();
        return RegularFileRead::TooLarge;
    }
    return RegularFileRead::Read;
}

// Opens the path for reading only when it is a regular file; size gets its length then.
RegularFileRead openRegularFile(const QString &path, QFile &file, qint64 &size)
{
    switch (PlatformRegularFile::openForReading(file, path, {}, nullptr)) {
    case PlatformRegularFile::Opened::Open:
        size = file.size();
        // Read means only that the file is open here; nothing has been read yet.
        return RegularFileRead::Read;
    case PlatformRegularFile::Opened::Missing:
        return RegularFileRead::Missing;
    case PlatformRegularFile::Opened::NotRegular:
        return RegularFileRead::NotRegular;
    case PlatformRegularFile::Opened::Failed:
        break;
    }
    return RegularFileRead::Failed;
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
    // Refuses an oversized file before memory is spent on it; readOpenFile checks again against
    // the bytes really read.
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

QString regularFileRefusalText(RegularFileRead outcome, const QString &path, qint64 maxBytes)
{
    switch (outcome) {
    case RegularFileRead::Read:
    case RegularFileRead::Missing:
        break;
    case RegularFileRead::NotRegular:
        return PlatformRegularFile::notRegularFileText(path);
    case RegularFileRead::TooLarge:
        // The bound is shown in whole MiB, rounded down: 16777216 bytes appear as 16.
        return QCoreApplication::translate("RegularFileRead", "\"%1\" is larger than %2 MiB.")
            .arg(QDir::toNativeSeparators(path))
            .arg(maxBytes / (1024 * 1024));
    case RegularFileRead::Failed:
        return QCoreApplication::translate("RegularFileRead", "\"%1\" could not be read.")
            .arg(QDir::toNativeSeparators(path));
    }
    return QString();
}
