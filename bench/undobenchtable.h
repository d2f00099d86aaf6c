#pragma once

// The generated table and the --rows option the undo benchmarks share.

#include "csvgenerator.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace UndoBenchTable {

// The --rows value (fallback without one); -1, after printing usage, for a bad one.
inline qint64 rowsOption(qint64 fallback, const char *usage, qint64 maxRows = 100000000)
{
    qint64 rows = fallback;
    const QStringList args = QApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == QLatin1String("--rows") && i + 1 < args.size())
            rows = args[++i].toLongLong(&ok);
        if (!ok || rows < 100000 || rows > maxRows) {
            std::fprintf(stderr, "usage: %s\n", usage);
            return -1;
        }
    }
    return rows;
}

// A table of the fixed seed with a tenth of its fields quoted.
inline bool write(const QString &path, qint64 rows, int columns)
{
    CsvGeneratorOptions options;
    options.seed = 20261227;
    options.columns = columns;
    options.targetRows = rows;
    options.quotedPercent = 10;
    if (CsvGenerator(options).writeToFile(path))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}

} // namespace UndoBenchTable
