#pragma once

#include <QString>

// A cleaned path in folder for a new file or folder that does not exist yet: base name and
// suffix as given, else "base 2", "base 3", … before the suffix.
QString uniqueFilePath(const QString &folder, const QString &baseName, const QString &suffix);
