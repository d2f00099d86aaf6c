// Printing a table the size of the main window's large-table limit (4,000 rows x 20 columns,
// the tools/ generator with a fixed seed), loaded in Edit mode into a shown view, with the
// title, page numbers, the first row repeated as header row and both gridlines:
//   1. the whole print to a PDF file in a temporary folder (layout, painting and the writer);
//   2. the whole print to a QPicture, which is what one repaint of the print preview costs,
//      since the preview records every page the same way and keeps nothing between repaints.
// Each step prints the median and the 95th percentile of its runs after one that is not
// counted, and the number of pages. Printing runs on the GUI thread alone, so the thread count
// changes nothing; it is printed so that the figures sit beside the other benchmarks'.
// Usage: zbrx_bench_print_layout [--rows N] [--threads N] (4,000 rows by default)

#include "benchsupport.h"
#include "io/tableprinter.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 defaultRows = 4000;
constexpr int columns = 20;
constexpr int runs = 5;

void setOptions(TablePrinter &printer)
{
    printer.showTitle = true;
    printer.showPageNumbers = true;
    printer.showRowHeaders = true;
    printer.showRowGridlines = true;
    printer.showColumnGridlines = true;
}

bool printToPdf(TableView &view, const QString &path, qint64 &pages)
{
    TablePrinter printer(&view);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setOptions(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    printer.printTable(painter);
    pages = qint64(printer.rowBandList().size()) * qint64(printer.columnBandList().size());
    return painter.end();
}

bool printToPicture(TableView &view, qint64 &pages)
{
    TablePrinter printer(&view);
    setOptions(printer);
    QPicture picture;
    QPainter painter;
    if (!painter.begin(&picture))
        return false;
    printer.printTable(painter);
    pages = qint64(printer.rowBandList().size()) * qint64(printer.columnBandList().size());
    return painter.end() && picture.size() > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 1000000,
                                               "zbrx_bench_print_layout", rows))
        return 2;
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    const QString table = dir.filePath(QStringLiteral("table.csv"));
    if (!ViewBenchTable::writeTable(table, rows, columns, 159))
        return 1;
    const auto view = ViewBenchTable::openView(table, rows);
    if (!view)
        return 1;
    view->tableModel()->setNumHeaderRows(1);

    qint64 pages = 0;
    const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
    if (!printToPdf(*view, pdf, pages))
        return 1;
    if (!BenchSupport::timedRuns("print to PDF", runs,
                                 [&] { return printToPdf(*view, pdf, pages); }))
        return 1;
    std::printf("  %lld pages, PDF %.1f MiB\n", static_cast<long long>(pages),
                BenchSupport::mib(double(QFileInfo(pdf).size())));
    if (!BenchSupport::timedRuns("print to QPicture (one preview repaint)", runs,
                                 [&] { return printToPicture(*view, pages); }))
        return 1;
    std::printf("  %lld pages\n", static_cast<long long>(pages));
    return 0;
}
