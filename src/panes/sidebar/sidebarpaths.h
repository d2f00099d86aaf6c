#pragma once

#include <QString>
#include <QStringList>

// Path helpers the side bar's lists and trees share.

// Empty stays empty; otherwise the absolute path of an existing file (links kept as they are),
// else the path unchanged, cleaned. The side bar's key for a table's file.
QString normalizedPath(const QString &path);

// Whether a file name passes the side bar's filters: every name for an empty list, "*" or "*.*";
// "*." stands for names without an extension, which includes names like ".gitignore".
bool matchesNameFilters(const QString &fileName, const QStringList &filters);
