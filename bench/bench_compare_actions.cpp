// The comparison window's remove-rows and add-values actions with 10,000 values on generated
// tables (fixed seed) of 1,000,000 rows x 10 columns, both open in one main window. These run
// on the GUI thread, so their wall time is what the user waits.
// Usage: zbrx_bench_compare_actions [--rows N] [--threads N] (1000000 rows by default)

#include "benchsupport.h"
#include "columntools/comparecolumnswindow.h"
#include "csvgenerator.h"
#include "mainwindow/mainwindow.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QElapsedTimer>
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
        window.onCompareColumnsOpenFile(true, pathA, 1);
        window.onCompareColumnsOpenFile(false, pathB, 2);
        a = window.findTableViewByFilePath(pathA);
        b = window.findTableViewByFilePath(pathB);
        if (a && b && (!waitForLoad(a, rows) || !waitForLoad(b, rows)))
            a = nullptr;
    }, runPeak);
    if (!a || !b)
        return 1;
    CompareColumnsConfig config = compare->config();
    config.sourceA.column = 0;
    config.sourceB.column = 0;
    config.sourceA.tableModel = a->tableModel();
    config.sourceB.tableModel = b->tableModel();
    BenchSupport::timedStep("first comparison", [&] { compare->setConfig(config); }, runPeak);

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
