#pragma once

// A table for the window benchmarks from the tools/ generator: to a number of rows when rows
// is positive, else to a size in bytes; with asciiOnly, no letter beyond ASCII. Prints the
// table's size and shape.

#include "benchsupport.h"
#include "csvgenerator.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace WindowBench {

inline bool generateTable(const QString &path, int columns, qint64 bytes, qint64 rows, quint64 seed,
                          qint64 &written, bool asciiOnly = false)
{
    CsvGeneratorOptions options;
    options.seed = seed;
    options.columns = columns;
    options.targetBytes = rows > 0 ? qint64(1) << 40 : bytes;
    options.targetRows = rows;
    if (asciiOnly)
        options.nonAscii = false;
    CsvGenerator generator(options);
    if (!generator.writeToFile(path))
        return false;
    written = generator.rowsGenerated();
    std::printf("table %s: %.1f MiB, %lld rows x %d columns%s\n",
                qPrintable(QFileInfo(path).fileName()),
                BenchSupport::mib(double(QFileInfo(path).size())), written, columns,
                asciiOnly ? ", ASCII only" : "");
    return true;
}

} // namespace WindowBench
