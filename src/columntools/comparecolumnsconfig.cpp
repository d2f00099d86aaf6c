/*
 * Builds the key a text is compared by and looks up the size of a side's file on disk.
 */
#include "columntools/comparecolumnsconfig.h"

#include "table/model/tablemodel.h"

#include <QFileInfo>

QString CompareColumnsConfig::normalized(const QString &value) const
{
    return normalizeCompareValue(value, caseSensitive, trimWhitespace);
}

QString normalizeCompareValue(const QString &value, bool caseSensitive, bool trimWhitespace)
{
    QString key = trimWhitespace ? value.trimmed() : value;
    return caseSensitive ? key : std::move(key).toLower();
}

qint64 sourceFileSize(const CompareColumnSource &side)
{
    QString path = side.filePath;
    if (path.isEmpty() && side.tableModel)
        path = side.tableModel->filePath();
    // A table with no file ends here. The result is -1 and not 0, since 0 is the real size of an
    // empty file.
    if (path.isEmpty())
        return -1;
    const QFileInfo info(path);
    // Follows a link to what it names, as opening the file would.
    return info.exists() && info.isFile() ? info.size() : -1;
}
