// The comparison window's request to shown result round trip, and its remove-rows and
// add-values actions with 10,000 values, on generated tables (fixed seed) of 1,000,000 rows x
// 10 columns, both open in one main window. The actions run on the GUI thread, so their wall
// time is what the user waits.
// Usage: zbrx_bench_compare_actions [--rows N] [--threads N] (1000000 rows by default)

#include "benchsupport.h"
#include "columntools/columnpickerwidget.h"
#include "columntools/comparecolumnswindow.h"
#include "csvgenerator.h"
#include "guistallmeter.h"
#include "mainwindow/mainwindow.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

qint64 runPeak = 0;

bool generate(const QString &path, qint64 rows, quint64 seed)
{
    CsvGeneratorOptions options;
    options.seed = seed;
    options.targetRows = rows;
    options.columns = 10;
    CsvGenerator generator(options);
    QString error;
    if (!generator.writeToFile(path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

bool waitForLoad(TableView *view, qint64 rows)
{
    QElapsedTimer clock;
    clock.start();
    while (view->isBusy() || view->tableModel()->getVisibleRowCount() < rows) {
        if (clock.elapsed() > 600000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

void waitForComparison(const CompareColumnsWindow *compare)
{
    while (compare->isComparing())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = 1000000;
    if (!BenchSupport::startWithRowsAndThreads(app.arguments().mid(1), 50000000,
                                               "zbrx_bench_compare_actions", rows))
        return 2;
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.filePath(QStringLiteral("root")).toUtf8());
    const QString pathA = dir.filePath(QStringLiteral("a.csv"));
    const QString pathB = dir.filePath(QStringLiteral("b.csv"));
    if (!generate(pathA, rows, 1) || !generate(pathB, rows, 1))
        return 1;

    MainWindow window;
    window.openCompareColumnsWindow();
    CompareColumnsWindow *compare = window.currentCompareColumnsWindow();
    TableView *a = nullptr;
    TableView *b = nullptr;
    BenchSupport::timedStep("open and load both tables", [&] {
        compare->picker(true)->setSourceFile(pathA);
        compare->picker(false)->setSourceFile(pathB);
        // B is asked for once A's load has ended.
        QElapsedTimer clock;
        clock.start();
        while (!(a = window.findTableViewByFilePath(pathA)) && clock.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (a && waitForLoad(a, rows)) {
            while (!(b = window.findTableViewByFilePath(pathB)) && clock.elapsed() < 600000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (b && !waitForLoad(b, rows))
                b = nullptr;
        }
    }, runPeak);
    if (!a || !b)
        return 1;
    // From the request on the GUI thread through the worker to the lists on display.
    // The sources' columns are read on their tables' workers, the GUI thread serving its loop.
    GuiStallMeter meter;
    meter.start();
    BenchSupport::timedStep("first comparison (request to shown result)", [&] {
        compare->picker(true)->columns()->selectRow(0);
        compare->picker(false)->columns()->selectRow(0);
        waitForComparison(compare);
    }, runPeak);
    std::printf("  longest GUI-thread stop %.0f ms\n", meter.stopMs());
    meter.start();
    BenchSupport::timedStep("comparison again (request to shown result)", [&] {
        compare->refreshSourcesAndCompare();
        waitForComparison(compare);
    }, runPeak);
    std::printf("  longest GUI-thread stop %.0f ms\n", meter.stopMs());
    std::printf("a only %lld, in both %lld, b only %lld\n",
                qlonglong(compare->shownResult().aOnly.size()),
                qlonglong(compare->shownResult().inBoth.size()),
                qlonglong(compare->shownResult().bOnly.size()));

    // Every hundredth data row's key, so the matches spread over the whole table.
    QStringList values;
    const TableModel *model = a->tableModel();
    for (int row = 1; row < model->getVisibleRowCount() && values.size() < 10000;
         row += std::max<int>(1, int(rows / 10000)))
        values.append(model->data(model->index(row, 0)).toString());
    std::printf("values %lld\n", qlonglong(values.size()));

    BenchSupport::timedStep("remove rows (10,000 values)",
                            [&] { window.onCompareColumnsRemoveRows(false, values); }, runPeak);
    BenchSupport::timedStep("undo last change",
                            [&] { window.onCompareColumnsUndoLastChange(); }, runPeak);
    BenchSupport::timedStep("add values (10,000 values)",
                            [&] { window.onCompareColumnsAddValues(false, values, false, false); },
                            runPeak);
    BenchSupport::timedStep("merge columns to B (10,000 values)",
                            [&] { window.onCompareColumnsAddValues(false, values, true, false); },
                            runPeak);
    BenchSupport::timedStep("undo all changes",
                            [&] { window.onCompareColumnsUndoAllChanges(); }, runPeak);
    std::printf("rows %lld, peak %.1f MiB\n", qlonglong(rows), BenchSupport::mib(double(runPeak)));
    return 0;
}
