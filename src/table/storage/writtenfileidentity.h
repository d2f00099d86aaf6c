#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Which file an open handle reads and the state its last write left it in: device, inode,
// size and modification time to the nanosecond. A save takes it from its own handle before the
// commit renames the file into place; a later open that finds the same tells that the path
// still names those written bytes, unchanged since.
struct WrittenFileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    // Nothing where the platform gives no inode, or for what is not a regular file.
    static std::optional<WrittenFileIdentity> of(int handle);
    // The same for the file a path names now, without opening it.
    static std::optional<WrittenFileIdentity> ofPath(const QString &path);
    bool operator==(const WrittenFileIdentity &other) const = default;
};
