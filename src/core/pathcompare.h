#pragma once

#include <QString>

// The form in which two paths are compared: empty for an empty (or blank) text, the canonical
// path of an existing file or folder (links resolved), else the cleaned absolute path.
QString normalizePathForCompare(const QString &path);

// Whether the path is the folder itself or lies below it. Both are normalised first; names
// compare as the platform's file system does, so on Linux "A" is not inside "a".
bool isPathInFolder(const QString &path, const QString &folder);
