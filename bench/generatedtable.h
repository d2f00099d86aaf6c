#pragma once

// A table for the window benchmarks from the tools/ generator: to a number of rows when rows
// is positive, else to a size in bytes. Prints the table's size and shape.

#include "benchsupport.h"
#include "csvgenerator.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace WindowBench {

inline bool generateTable(const QString &path, int columns, qint64 bytes, qint64 rows,
                          quint64 seed, qint64 &written)
{
    CsvGeneratorOptions options;
    options.seed = seed;
    options.columns = columns;
    options.targetBytes = rows > 0 ? qint64(1) << 40 : bytes;
    options.targetRows = rows;
    CsvGenerator generator(options);
    if (!generator.writeToFile(path))
        return false;
    written = generator.rowsGenerated();
    std::printf("table %s: %.1f MiB, %lld rows x %d columns\n",
                qPrintable(QFileInfo(path).fileName()),
                BenchSupport::mib(double(QFileInfo(path).size())), written, columns);
    return true;
}

} // namespace WindowBench
