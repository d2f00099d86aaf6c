#pragma once

#include <QString>

// The form a path takes in the recent-files list: the form paths are compared in (empty for
// blank text, the canonical path of an existing file, else the cleaned absolute path).
QString normalizeRecentFilePath(const QString &path);
