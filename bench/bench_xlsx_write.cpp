// One generated table of numbers, texts and ISO dates written as an xlsx workbook, with date
// recognition off and on, as the Excel export does. Run by hand:
// zbrx_bench_xlsx_write [--rows N] [--threads N] (N rows of ten cells, 100,000 by default; the
// writer runs on one thread whatever the pool holds).
#include "benchsupport.h"
#include "io/excelexport.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>

namespace {

// Writes a generated CSV file, loads it into one TableModel and exports that model to xlsx twice,
// first without and then with date detection. Each export is timed as a whole and also split in
// two by its progress callback. The exports share the loaded model, so they differ only in the
// option and the output file.
constexpr int columns = 10;

// Columns 0-3 numbers, 4-6 texts, 7-8 ISO dates, 9 ISO date-times.
bool generate(const QString &path, qint64 rows)
{
    QByteArray csv;
    // Enough for the longest row: four numbers of 7 characters, three texts of 10, two dates of
    // 10, a date-time of 19, nine commas and the line end make 107 bytes.
    csv.reserve(rows * 120);
    quint64 state = 2024;
    const QDate base(2000, 1, 1);
    for (qint64 r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const quint64 random = BenchSupport::nextRandom(state);
            if (c)
                csv += ',';
            if (c < 4) {
                // QByteArray::number keeps six significant digits by default, so a draw of 1234567
                // is written as 12345.7, not 12345.67.
                csv += QByteArray::number(double(random % 10000000) / 100.0);
            } else if (c < 7) {
                csv += "item " + QByteArray::number(random % 100000);
            } else {
                // Days 0 to 8999 after the base, which is 2000-01-01 to 2024-08-21.
                const QDate day = base.addDays(qint64(random % 9000));
                csv += day.toString(Qt::ISODate).toLatin1();
                // Hours run from 10 to 21, so they have two digits without padding. The same draw
                // sets day and hour: 25 gives 2000-01-26T11:30:15.
                if (c == 9)
                    csv += 'T' + QByteArray::number(10 + random % 12) + ":30:15";
            }
        }
        csv += '\n';
    }
    QFile file(path);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qint64 rows = 100'000;
    if (!BenchSupport::startWithRowsAndThreads(app.arguments().mid(1), 10'000'000,
                                               "zbrx_bench_xlsx_write", rows))
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString csvPath = dir.filePath(QStringLiteral("table.csv"));
    qint64 peak = 0;
    bool ok = true;
    BenchSupport::timedStep(
        "generate table", [&] { ok = generate(csvPath, rows); }, peak);
    if (!ok)
        return 1;
    // Declared outside the load step because the sheet below keeps a pointer to it through both
    // exports.
    TableModel model(true);
    BenchSupport::timedStep(
        "load table",
        [&] {
            model.loadFile(csvPath, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                           RFC_4180, INT_MAX);
        },
        peak);
    ExcelExport::Sheet sheet;
    sheet.name = QStringLiteral("Data");
    sheet.model = &model;
    // Matches the year-month-day order of the generated dates.
    sheet.dateOrdering = YMD;
    // Counts taken from the model, so they show what was loaded rather than what was asked for.
    std::printf("%d rows x %d columns\n", model.getDataRowCount(), model.getDataColCount());
    for (const bool dates : { false, true }) {
        ExcelExport::Options options;
        options.detectDates = dates;
        const QString output = dir.filePath(dates ? QStringLiteral("dates-on.xlsx")
                                                  : QStringLiteral("dates-off.xlsx"));
        QString error;
        // The build callback's 1.0 ends the worksheets; the rest of the time is the ZIP step.
        QElapsedTimer timer;
        // Zero means that the callback has not reached 1.0 yet, so only the first such report is
        // recorded and later ones cannot move the split.
        double buildSeconds = 0;
        const ExcelExport::Progress build = [&](float fraction) {
            if (fraction >= 1.0f && buildSeconds == 0)
                buildSeconds = double(timer.nsecsElapsed()) / 1e9;
            return true;
        };
        BenchSupport::timedStep(
            dates ? "writeWorkbook, dates on" : "writeWorkbook, dates off",
            [&] {
                // Has to start before writeWorkbook, because the callback reads this timer.
                timer.start();
                ok = ExcelExport::writeWorkbook({ sheet }, output, options, &error, build);
            },
            peak);
        // With 1.0 reported at 3.2 s and 5 s in total, this prints 3.200 and 1.800. If 1.0 is
        // never reported, the whole time appears as packing.
        std::printf("  worksheets built in %.3f s, then packed in %.3f s\n", buildSeconds,
                    double(timer.nsecsElapsed()) / 1e9 - buildSeconds);
        // Checked after the timings are printed; a failure with dates off ends the run before the
        // export with dates on.
        if (!ok) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("  workbook %.1f MiB\n", BenchSupport::mib(double(QFileInfo(output).size())));
    }
    std::printf("run peak %.1f MiB\n", BenchSupport::mib(double(peak)));
    return 0;
}
