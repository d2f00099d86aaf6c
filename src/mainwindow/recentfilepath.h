#pragma once

#include <QString>

// The form a path takes in the recent-files list: empty for blank text, the canonical path of
// an existing file, else the absolute path (or the text itself when even that is empty).
QString normalizeRecentFilePath(const QString &path);
