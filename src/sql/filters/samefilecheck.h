#pragma once

#include <QString>

#include <optional>

// Whether two paths of the saved-items folders name one file. Saves and renames compare paths
// only through it, so that on a file system that ignores letter case "orders.sql" and
// "Orders.sql" are one file: a case-only rename is never refused as taken and never deletes
// the file it has just written.
class SameFileCheck
{
public:
    static bool same(const QString &first, const QString &second);
    // A form of the path that two paths naming one file share.
    static QString key(const QString &path);
    static bool ignoresCase();

    // Tests stand in for a file system with the other rule; std::nullopt gives back the
    // platform's own.
    static void overrideIgnoresCase(std::optional<bool> ignores);
};
