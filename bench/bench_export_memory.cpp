// The JSON and XML exports of a generated table of ten columns: time and the peak memory the
// export itself adds over the loaded table. The rows are written as they are made, so the
// added peak is bounded by a row and a write block, not by the table. The same table is then
// exported with a record path before its columns (keys left empty, so each row is a record)
// and paths below each record, whose records are written one at a time. Run by hand:
// zbrx_bench_export_memory [--rows N] [--threads N] (N rows of the tools/ generator with a
// fixed seed, 140,000 by default: about 18 MB; each export runs on one thread whatever the
// pool holds).
#include "benchsupport.h"
#include "csvgenerator.h"
#include "io/conversion.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qint64 rows = 140'000;
    if (!BenchSupport::startWithRowsAndThreads(app.arguments().mid(1), 10'000'000,
                                               "zbrx_bench_export_memory", rows))
        return 2;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("table.csv"));
    CsvGeneratorOptions generated;
    generated.seed = 195;
    generated.targetRows = rows;
    generated.quotedPercent = 10;
    if (!CsvGenerator(generated).writeToFile(source))
        return 1;
    // The same rows without quoted cells, so that each line is a row, behind a first column of
    // empty record keys: every row is a record of its own, numbered from 0. The header names
    // become paths below each record.
    const QString nestedSource = dir.filePath(QStringLiteral("nested.csv"));
    {
        const QString plain = dir.filePath(QStringLiteral("plain.csv"));
        generated.quotedPercent = 0;
        if (!CsvGenerator(generated).writeToFile(plain))
            return 1;
        QFile in(plain);
        QFile out(nestedSource);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return 1;
        in.readLine();
        QByteArray header = "records/";
        for (int c = 0; c < generated.columns; ++c)
            header += (c % 2 ? QByteArray(",item/field") : QByteArray(",v")) + QByteArray::number(c);
        out.write(header + '\n');
        while (!in.atEnd())
            out.write(',' + in.readLine());
    }
    bool ok = true;
    for (const QString &table : { source, nestedSource }) {
        const bool nested = table == nestedSource;
        TableModel model(true);
        model.loadFile(table, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                       RFC_4180, INT_MAX);
        if (!nested)
            std::printf("table: %lld rows x %d columns, %.1f MiB\n", rows, generated.columns,
                        BenchSupport::mib(double(QFileInfo(source).size())));
        for (const int type : { 4, 8 }) {
            const QString target
                = dir.filePath(type == 4 ? QStringLiteral("out.json") : QStringLiteral("out.xml"));
            BenchSupport::resetPeakResident();
            const qint64 before = BenchSupport::peakResidentBytes();
            QElapsedTimer timer;
            timer.start();
            Conversion conversion;
            const bool written = type == 4
                ? conversion.tableToJson(&model, target, UNIX, nullptr)
                : conversion.tableToXml(&model, target, UNIX, nullptr);
            const double elapsed = BenchSupport::milliseconds(timer);
            const qint64 added = BenchSupport::peakResidentBytes() - before;
            ok = ok && written;
            std::printf("%s%s export: %.0f ms, %.1f MiB written, peak added %.1f MiB%s\n",
                        type == 4 ? "JSON" : "XML", nested ? " with a record path" : "", elapsed,
                        BenchSupport::mib(double(QFileInfo(target).size())),
                        BenchSupport::mib(double(added)), written ? "" : " FAILED");
        }
    }
    return ok ? 0 : 1;
}
