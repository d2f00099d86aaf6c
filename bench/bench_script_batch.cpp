// Script batches on a window with two generated tables: 200,000 "set_cells" records of five
// cells each (1,000,000 cells) over a 200,000 x 5 Edit table, and 1,000 structural words
// (insertions and removals of rows and columns, in turn) over a 10,000-row table. The
// preparation pass is timed on its own first; the batch call then prepares again on the
// model's worker and applies, so its application is the difference of the two; the longest
// stop of the GUI thread during that call is printed after it. The structural batch runs first.
// Usage: zbrx_bench_script_batch [--rows N] [--threads N] (200000 rows by default)

#include "benchsupport.h"
#include "guistallmeter.h"
#include "mainwindow/mainwindow.h"
#include "scripting/host/scriptoperations.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "windowbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace {

constexpr int columns = 5;
constexpr qint64 structuralRows = 10000;
constexpr int structuralWords = 1000;

bool writeTable(const QString &path, qint64 rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray line;
    for (qint64 row = 0; row < rows; ++row) {
        line.clear();
        for (int col = 0; col < columns; ++col)
            line += (col ? "," : "") + QByteArray("r") + QByteArray::number(row) + "c"
                + QByteArray::number(col);
        line += '\n';
        if (file.write(line) != line.size())
            return false;
    }
    return true;
}

QJsonArray cellRecords(qint64 rows)
{
    QJsonArray batch;
    for (qint64 row = 0; row < rows; ++row) {
        QJsonArray cells;
        for (int col = 0; col < columns; ++col)
            cells.append(QJsonObject {
                { "row", row }, { "col", col }, { "value", QStringLiteral("n%1").arg(row) } });
        batch.append(QJsonObject { { "op", "set_cells" }, { "cells", cells } });
    }
    return batch;
}

QJsonArray structuralRecords()
{
    static const char *const words[]
        = { "insert_rows", "remove_rows", "insert_cols", "remove_cols" };
    QJsonArray batch;
    for (int i = 0; i < structuralWords; ++i) {
        const bool rows = i % 4 < 2;
        const QJsonObject range = rows
            ? QJsonObject { { "type", "row" }, { "row", (i * 37) % int(structuralRows) } }
            : QJsonObject { { "type", "column" }, { "col", 1 } };
        batch.append(QJsonObject { { "op", words[i % 4] }, { "ranges", QJsonArray { range } } });
    }
    return batch;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 rows = 200000;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 10000000,
                                               "zbrx_bench_script_batch", rows))
        return 2;

    QTemporaryDir dir;
    const QString cellsPath = dir.filePath(QStringLiteral("cells.csv"));
    const QString structuralPath = dir.filePath(QStringLiteral("structure.csv"));
    if (!writeTable(cellsPath, rows) || !writeTable(structuralPath, structuralRows))
        return 1;
    WindowBench::ShownWindow opened;
    MainWindow &window = opened.window;
    if (!window.openFiles({ cellsPath, structuralPath })
        || !WindowBench::waitForLoads(window, structuralRows, 2)) {
        std::fprintf(stderr, "the tables did not load\n");
        return 1;
    }
    TableView *cellsView = window.findTableViewByFilePath(cellsPath);
    TableView *structuralView = window.findTableViewByFilePath(structuralPath);
    if (!cellsView || !structuralView)
        return 1;

    qint64 runPeak = 0;
    bool right = true;
    const QJsonArray structural = structuralRecords();
    BenchSupport::timedStep(
        "1,000 structural words: preparation alone",
        [&] {
            QString error;
            std::map<int, PreparedCellChanges> prepared;
            right = prepareScriptOperations(
                        structural, error, prepared, [](float) { return true; },
                        structuralView->tableModel())
                && right;
        },
        runPeak);
    window.setActiveTable(structuralView);
    BenchSupport::timedStep(
        "1,000 structural words: batch",
        [&] { right = window.pluginApplyScriptOperations(structural).isEmpty() && right; },
        runPeak);
    const QJsonArray cells = cellRecords(rows);
    BenchSupport::timedStep(
        "1,000,000 cells: preparation alone",
        [&] {
            QString error;
            std::map<int, PreparedCellChanges> prepared;
            right = prepareScriptOperations(
                        cells, error, prepared, [](float) { return true; }, cellsView->tableModel())
                && prepared.size() == 1 && prepared.begin()->second.valueCount == rows * columns;
        },
        runPeak);
    window.setActiveTable(cellsView);
    // What the structural batch and the switch of tables left posted is handled first, so that
    // the stop measured is the batch's own.
    QElapsedTimer pending;
    pending.start();
    QApplication::processEvents();
    std::printf("events left pending before the cells batch: %lld ms\n",
                qlonglong(pending.elapsed()));
    GuiStallMeter stalls;
    stalls.start();
    BenchSupport::timedStep(
        "1,000,000 cells: batch (preparation on the worker, then application)",
        [&] { right = window.pluginApplyScriptOperations(cells).isEmpty() && right; }, runPeak);
    std::printf("longest stop of the GUI thread during the batch: %.0f ms\n", stalls.stopMs());
    right = right
        && cellsView->tableModel()->data(cellsView->tableModel()->index(int(rows) - 1, 4))
            == QStringLiteral("n%1").arg(rows - 1);

    std::printf("peak of the run %.1f MiB\n", BenchSupport::mib(double(runPeak)));
    cellsView->setSynced();
    structuralView->setSynced();
    if (!right)
        std::fprintf(stderr, "a batch did not give the expected table\n");
    return right ? 0 : 1;
}
