// A generated workbook of shared strings, numbers and a date column read whole, as the import
// window's workbook tab does. Run by hand: zbrx_bench_xlsx_read [--rows N] [--threads N]
// (N rows of ten cells; the reader runs on one thread whatever the pool holds).
#include "benchsupport.h"
#include "core/ziputils.h"
#include "io/excelimport.h"
#include "xlsxbenchpackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds the XML parts of a workbook in memory, writes them to a temporary directory, packs them
// into one archive and times ExcelImport::readWorkbook on it. Generating and reading are separate
// timed steps that share one peak variable, printed at the end. If either step fails, the run ends
// with exit code 1.
constexpr int columns = 10;

// Single letters only, so the column must be 0 to 25: 0 gives A and 9 gives J.
QString columnName(int column)
{
    return QString(QChar(u'A' + column));
}

// Columns 0-4 shared strings, 5-8 numbers, 9 a date: half strings, half numbers.
bool generate(const QString &base, qint64 rows, const QString &archive)
{
    QStringList files;
    const QByteArray &main = XlsxBenchPackage::mainNamespace;
    QByteArray strings = "<sst xmlns=\"" + main + "\">";
    const int distinct = 50'000;
    for (int i = 0; i < distinct; ++i)
        strings += "<si><t>text " + QByteArray::number(i) + "</t></si>";
    strings += "</sst>";
    QByteArray sheet = "<worksheet xmlns=\"" + main + "\"><sheetData>";
    // A rough size for a row of ten cells. It only saves regrowth; a longer sheet still fits,
    // because the array grows on append.
    sheet.reserve(rows * 330);
    quint64 state = 1155;
    // Counts from 1 because r goes straight into the row number and the cell references: column 2
    // of row 7 becomes C7.
    for (qint64 r = 1; r <= rows; ++r) {
        sheet += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 0; c < columns; ++c) {
            const QByteArray ref = columnName(c).toLatin1() + QByteArray::number(r);
            const quint64 random = BenchSupport::nextRandom(state);
            // The remainder keeps each index inside the shared string table: a draw of 123456
            // gives 23456, which is "text 23456". Numbers run from 0 to 9999.99. Date cells hold a
            // serial from 40000 to 49999, and their s="1" picks the second xf of the styles part,
            // whose format 14 is a built-in date format; without it they would be plain numbers.
            if (c < 5)
                sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number(random % distinct)
                    + "</v></c>";
            else if (c < 9)
                sheet += "<c r=\"" + ref + "\"><v>"
                    + QByteArray::number(double(random % 1000000) / 100.0) + "</v></c>";
            else
                sheet += "<c r=\"" + ref + "\" s=\"1\"><v>"
                    + QByteArray::number(40000 + random % 10000) + "</v></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    // The chain stops at the first part that fails. The same file list passes through each call
    // and then names what goes into the archive, so the parts have to come before the packing.
    const bool written = XlsxBenchPackage::writeWorkbookParts(base, files)
        && XlsxBenchPackage::writePart(base, QStringLiteral("xl/sharedStrings.xml"), strings, files)
        && XlsxBenchPackage::writePart(base, QStringLiteral("xl/styles.xml"),
                                       "<styleSheet xmlns=\"" + main
                                           + "\"><cellXfs><xf numFmtId=\"0\"/>"
                                             "<xf numFmtId=\"14\"/></cellXfs></styleSheet>",
                                       files)
        && XlsxBenchPackage::writePart(base, QStringLiteral("xl/worksheets/sheet1.xml"), sheet,
                                       files);
    return written && ZipUtils::createArchive(archive, files, base);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qint64 rows = 100'000;
    if (!BenchSupport::startWithRowsAndThreads(app.arguments().mid(1), 1'000'000,
                                               "zbrx_bench_xlsx_read", rows))
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString archive = dir.filePath(QStringLiteral("bench.xlsx"));
    qint64 peak = 0;
    bool ok = true;
    BenchSupport::timedStep(
        "generate workbook",
        [&] {
            ok = generate(dir.filePath(QStringLiteral("parts")), rows, archive);
            // Runs even after a failed generate, since ok is checked only after the step. The
            // archive lies outside this directory and stays for the read.
            QDir(dir.filePath(QStringLiteral("parts"))).removeRecursively();
        },
        peak);
    if (!ok)
        return 1;
    ExcelImport::Workbook workbook;
    QString error;
    BenchSupport::timedStep(
        "readWorkbook", [&] { ok = ExcelImport::readWorkbook(archive, &workbook, &error); }, peak);
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // first() and last() need at least one sheet, one row and one cell. The cell printed is column
    // 9 of the last row, the date.
    const ExcelImport::Sheet &sheet = workbook.sheets.first();
    std::printf("%lld rows x %d cells, last date %s\n", qint64(sheet.rows.size()), columns,
                qPrintable(sheet.rows.last().last()));
    std::printf("run peak %.1f MiB\n", BenchSupport::mib(double(peak)));
    return 0;
}
