// Opening generated tables (the tools/ generator, fixed seeds, 10 columns) of about 10, 20
// and 100 MiB through MainWindow::openFiles, with the free-memory figure forced high so that
// no question is asked. For each size: the time the screening (binary check), the delimiter
// and encoding detection and the memory estimate take on their own, the time openFiles
// blocks the GUI thread, and the time until the table has loaded and shows.
// Usage: zbrx_bench_open_flow [--threads N] (every core by default, --threads 1 for the
// one-thread figures)

#include "benchsupport.h"
#include "windowbench.h"
#include "core/utilities_detection.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformmemory.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int columns = 10;

// Rows for about the wanted size, scaled from a small sample of the same generator.
qint64 rowsFor(const QTemporaryDir &dir, qint64 bytes)
{
    const QString sample = dir.filePath(QStringLiteral("sample.csv"));
    constexpr qint64 sampleRows = 20000;
    if (!ViewBenchTable::writeTable(sample, sampleRows, columns, 7))
        return -1;
    const qint64 size = QFileInfo(sample).size();
    QFile::remove(sample);
    return size > 0 ? bytes * sampleRows / size : -1;
}

bool waitForLoad(TableView *view)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 600000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!view->isBusy() && view->isVisible())
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 unusedRows = 1;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 1,
                                               "zbrx_bench_open_flow", unusedRows))
        return 2;
    PlatformMemory::setTestOverrideMiB(1 << 30);

    QTemporaryDir dir;
    for (const int mebibytes : { 10, 20, 100 }) {
        const QString path = dir.filePath(QStringLiteral("open-%1.csv").arg(mebibytes));
        const qint64 rows = rowsFor(dir, qint64(mebibytes) << 20);
        if (rows <= 0 || !ViewBenchTable::writeTable(path, rows, columns, 11))
            return 1;
        WindowBench::ShownWindow opened;
        MainWindow &window = opened.window;

        QElapsedTimer checks;
        checks.start();
        const bool text = window.confirmOpenBinaryFile(path);
        const double screening = BenchSupport::milliseconds(checks);
        checks.restart();
        Utilities::detectDelimiter(path);
        Utilities::detectFileEncoding(path);
        const double detection = BenchSupport::milliseconds(checks);
        checks.restart();
        const int estimate = TableModel::estimateOpenMemoryMiB(path, EDIT);
        const double estimating = BenchSupport::milliseconds(checks);

        QElapsedTimer open;
        open.start();
        if (!text || !window.openFiles({ path })) {
            std::fprintf(stderr, "%s did not open\n", qPrintable(path));
            return 1;
        }
        const double blocked = BenchSupport::milliseconds(open);
        if (!waitForLoad(window.activeTable())) {
            std::fprintf(stderr, "%s did not load\n", qPrintable(path));
            return 1;
        }
        const double shown = BenchSupport::milliseconds(open);
        std::printf("%3d MiB (%.1f MiB, estimate %d MiB): screening %.2f ms, detection %.2f ms, "
                    "estimate %.2f ms; openFiles blocks %.1f ms; shown after %.1f ms\n",
                    mebibytes, BenchSupport::mib(double(QFileInfo(path).size())), estimate,
                    screening, detection, estimating, blocked, shown);
        QFile::remove(path);
    }
    return 0;
}
