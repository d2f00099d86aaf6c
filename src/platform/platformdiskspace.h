#pragma once

#include <QString>
#include <QtGlobal>

// Free disk space as the file system reports it to this user.
namespace PlatformDiskSpace {

// Bytes this user may still write on the volume that holds folder, or -1 when the query fails.
qint64 availableBytes(const QString &folder);

// A fixed figure for tests of the callers, so that a folder can seem nearly full without
// filling a disk; availableBytes returns it for every folder until cleared.
void setTestOverride(qint64 bytes);
void clearTestOverride();

} // namespace PlatformDiskSpace
