#pragma once

#include "fileops/mergefilesconfig.h"
#include "table/model/tablemodel.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Small CSV sources written into a test's own folder, and the merged table read back as text.
namespace MergeFixture {

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(dir.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    return path;
}

inline MergeFilesSource source(const QString &path, int headerRows = 1,
                               const QString &delimiter = QStringLiteral(","))
{
    MergeFilesSource entry;
    entry.path = path;
    entry.delimiter = delimiter;
    entry.headerRows = headerRows;
    return entry;
}

// Rows joined by new lines, cells by "|".
inline QString tableText(const TableModel &model)
{
    QStringList rows;
    for (int r = 0; r < model.getVisibleRowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.getVisibleColCount(); ++c)
            cells.append(model.data(model.index(r, c), Qt::DisplayRole).toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows.join(QLatin1Char('\n'));
}

} // namespace MergeFixture
