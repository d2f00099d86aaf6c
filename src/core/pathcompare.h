#pragma once

#include <QString>

// The form in which two paths are compared: empty for an empty (or blank) text, the canonical
// path of an existing file or folder (links resolved), else the cleaned absolute path.
QString normalizePathForCompare(const QString &path);

// Whether the path is the folder itself or lies below it. Both are normalised first; names
// compare as the platform's file system does, so on Linux "A" is not inside "a".
bool isPathInFolder(const QString &path, const QString &folder);

// The text under which a path is known as a file: its normalised form, case-folded where the
// file system folds case. Empty for an empty path. Two names of one file (a link, another
// spelling of the folder) give the same key.
QString pathIdentityKey(const QString &path);

// Whether both paths name the same file: canonical (else absolute) paths compared as the
// platform's file system compares names. An empty path names no file.
bool samePath(const QString &a, const QString &b);
