#include "io/exportoutput.h"

#include "platform/platformregularfile.h"

bool ExportOutput::open(const QString &target)
{
    buffer.clear();
    failed = !PlatformRegularFile::openForWriting(file, target, nullptr);
    return !failed;
}

void ExportOutput::append(const QByteArray &bytes)
{
    if (failed)
        return;
    buffer += bytes;
    if (buffer.size() >= blockBytes)
        failed = !writeBuffer();
}

bool ExportOutput::writeBuffer()
{
    const bool written = file.write(buffer) == buffer.size();
    buffer.clear();
    return written;
}

bool ExportOutput::commit()
{
    // The save's commit does not look at the flush of its last buffered bytes, so a disk that
    // fills up there would pass: the flush is checked first.
    if (failed || !writeBuffer() || !file.flush() || !file.commit()) {
        cancel();
        return false;
    }
    return true;
}

void ExportOutput::cancel()
{
    failed = true;
    buffer.clear();
    file.cancelWriting();
}
