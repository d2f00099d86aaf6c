// Switching the active table of a main window between two generated tables (the tools/
// generator, fixed seeds; 1,000,000 rows x 10 columns each by default) held in one pane:
// 1,000 switches, each setActiveTable with the status bar and title it refreshes, after ten
// that are not counted. Prints the mean and the worst switch.
// Usage: zbrx_bench_window_core [--rows N] [--threads N] (every core by default, --threads 1
// for the one-thread figures)

#include "benchsupport.h"
#include "mainwindow/mainwindow.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "viewbenchtable.h"
#include "windowbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 defaultRows = 1000000;
constexpr int columns = 10;
constexpr int switches = 1000;
constexpr int warmUpSwitches = 10;

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 100000000,
                                               "zbrx_bench_window_core", rows))
        return 2;

    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.csv"));
    const QString second = dir.filePath(QStringLiteral("second.csv"));
    if (!ViewBenchTable::writeTable(first, rows, columns, 11)
        || !ViewBenchTable::writeTable(second, rows, columns, 12))
        return 1;

    WindowBench::ShownWindow opened;
    MainWindow &window = opened.window;
    QElapsedTimer load;
    load.start();
    if (!window.openFiles({ first, second }) || !WindowBench::waitForLoads(window, rows, 2)) {
        std::fprintf(stderr, "the tables did not load\n");
        return 1;
    }
    std::printf("load of both: %.3f s\n", BenchSupport::milliseconds(load) / 1000.0);
    const std::vector<TableView *> views = window.getAllTableViews();
    TableView *a = views.at(0);
    TableView *b = views.at(1);

    for (int i = 0; i < warmUpSwitches; ++i)
        window.setActiveTable(i % 2 ? a : b);
    double total = 0;
    double worst = 0;
    for (int i = 0; i < switches; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.setActiveTable(i % 2 ? a : b);
        const double ms = BenchSupport::milliseconds(timer);
        total += ms;
        worst = std::max(worst, ms);
        // The statistics answers and repaints of one switch land before the next.
        QApplication::processEvents();
    }
    if (window.activeTable() != (switches % 2 ? b : a)) {
        std::fprintf(stderr, "the last switch did not land\n");
        return 1;
    }
    std::printf("setActiveTable with the status bar, %d switches: mean %.3f ms, worst %.3f ms\n",
                switches, total / switches, worst);
    return 0;
}
