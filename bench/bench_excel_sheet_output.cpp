// Saving one read workbook sheet as a table file: a sheet of 100,000 rows x 10 columns
// (1,000,000 cells of short texts, every tenth empty) loaded into the private model and saved
// as comma-separated UTF-8, with a progress callback that never cancels. Prints the median and
// the 95th percentile of five runs after one that is not counted. The save runs on the
// caller's thread alone, so the thread count changes nothing.
// Usage: zbrx_bench_excel_sheet_output [--rows N] [--threads N] (100,000 rows by default)

#include "benchsupport.h"
#include "core/extensiondata.h"
#include "io/excelimport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qint64 rows = 100'000;
    if (!BenchSupport::startWithRowsAndThreads(QCoreApplication::arguments().mid(1), 1'000'000,
                                               "zbrx_bench_excel_sheet_output", rows))
        return 2;
    constexpr int columns = 10;
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    ExcelImport::Sheet sheet;
    sheet.name = QStringLiteral("Data");
    for (qint64 r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << ((r + c) % 10 == 9 ? QString() : QStringLiteral("v%1_%2").arg(r).arg(c));
        sheet.rows << row;
    }
    ExtensionData parameters;
    parameters.lineEnding = UNIX;
    const QString path = dir.filePath(QStringLiteral("sheet.csv"));
    int reports = 0;
    const auto progress = [&reports](float) {
        ++reports;
        return true;
    };
    const auto save
        = [&] { return ExcelImport::saveSheetAsCsv(sheet, path, parameters, progress); };
    if (!save())
        return 1;
    std::printf("sheet: %lld rows x %d columns (%lld cells)\n", static_cast<long long>(rows),
                columns, static_cast<long long>(rows * columns));
    if (!BenchSupport::timedRuns("saveSheetAsCsv", 5, save))
        return 1;
    std::printf("  file %.1f MiB, %d progress reports over the runs\n",
                BenchSupport::mib(double(QFileInfo(path).size())), reports);
    return 0;
}
