// The empty-cell check before a join, and the series preview of one keystroke, over a main
// window's table of N rows x 2 columns (10,000,000 by default) whose first column is selected
// whole: the check of that column's joined cells with the one empty cell first and with it last,
// read on the GUI thread and on the model's worker behind the progress dialog, and one preview
// keystroke of "1 2" for the selected column. Each step runs three times; the best is printed.
// Usage: zbrx_bench_join_check [--rows N] [--threads N] (every core by default, --threads 1
// for the one-thread figures)

#include "benchsupport.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/slots/joinselection.h"
#include "windowbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int repeats = 3;

// Every row "v,x" but one, whose first cell is empty.
bool writeTable(const QString &path, qint64 rows, qint64 emptyRow)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray piece;
    for (qint64 row = 0; row < rows; ++row) {
        piece += row == emptyRow ? QByteArrayLiteral(",x\n") : QByteArrayLiteral("v,x\n");
        if (piece.size() >= (1 << 20)) {
            if (file.write(piece) != piece.size())
                return false;
            piece.clear();
        }
    }
    return file.write(piece) == piece.size();
}

double bestOf(const std::function<bool()> &step, bool &result)
{
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        result = step();
        best = std::min(best, BenchSupport::milliseconds(timer));
        QApplication::processEvents();
    }
    return best;
}

void selectFirstColumn(TableView *view)
{
    view->tableModel()->setMainRangeAndSelection(Range(0, 0, 1), { Range(0, RangeType::Column, 1) },
                                                 false);
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 rows = 10000000;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 50000000,
                                               "zbrx_bench_join_check", rows))
        return 2;

    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("empty-first.csv"));
    const QString last = dir.filePath(QStringLiteral("empty-last.csv"));
    if (!writeTable(first, rows, 0) || !writeTable(last, rows, rows - 1))
        return 1;

    WindowBench::ShownWindow opened(1200, 800);
    MainWindow &window = opened.window;
    for (const QString &path : { first, last }) {
        if (!window.openFiles({ path })) {
            std::fprintf(stderr, "%s did not open\n", qPrintable(path));
            return 1;
        }
        if (!WindowBench::waitForLoads(window, rows, 1)) {
            std::fprintf(stderr, "the table did not load\n");
            return 1;
        }
    }
    std::printf("%lld rows x 2 columns, first column selected\n", static_cast<long long>(rows));

    for (const QString &path : { first, last }) {
        TableView *view = window.findTableViewByFilePath(path);
        if (!view)
            return 1;
        window.setActiveTable(view);
        selectFirstColumn(view);
        TableModel &model = *view->tableModel();
        const QRegion region
            = JoinSelection::joinedCellsRegion(JoinSelection::selectedRegion(&model), Qt::Vertical);
        const char *where = path == first ? "empty cell first" : "empty cell last";
        bool found = false;
        const double here = bestOf(
            [&] { return JoinSelection::regionHasEmptyCell(model, region).value_or(false); },
            found);
        std::printf("check on the GUI thread, %s: %10.3f ms (found %d)\n", where, here, found);
        const double worker = bestOf(
            [&] { return JoinSelection::containsEmptyCells(model, Qt::Vertical).value_or(false); },
            found);
        std::printf("check on the worker, %s:     %10.3f ms (found %d)\n", where, worker, found);
    }

    TableView *view = window.findTableViewByFilePath(first);
    window.setActiveTable(view);
    selectFirstColumn(view);
    window.onFillSelectedCellsWithSeriesPrompt();
    bool shown = false;
    const double keystroke = bestOf(
        [&] { return window.onFillSelectedCellsWithSeriesPromptEdited(QStringLiteral("1 2")); },
        shown);
    std::printf("series preview keystroke, %d selected cells: %10.3f ms\n", window.promptCellCount,
                keystroke);
    return 0;
}
