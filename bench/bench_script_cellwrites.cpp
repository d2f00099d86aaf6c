// Script cell payloads and plug-in cell writes on a 1,000 x 1,000 block in a shuffled order
// (fixed seed): prepareSetCells of its 1,000,000 cells and prepareSetValues of one block of
// values, then pluginApplyCellWrites of 1,000,000 [row, col, value] writes over a 1,000 x 1,000
// Edit table of a window, timed as a whole and by phase: collecting, merging and the push (the
// old values read on the worker, then the write). The payloads are built before the clock
// starts. The preparations run on one thread (the model's worker for a large batch); the push
// uses the pool.
// Usage: zbrx_bench_script_cellwrites [--side N] [--threads N]

#include "benchsupport.h"
#include "guistallmeter.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/prompts/mainwindow_pluginwrites.h"
#include "mainwindow/tools/mainwindow_scriptcells.h"
#include "scripting/host/scriptcellvalues.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "windowbench.h"

#include <QUndoStack>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

bool writeTable(const QString &path, int side)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray line;
    for (int row = 0; row < side; ++row) {
        line.clear();
        for (int col = 0; col < side; ++col)
            line += (col ? "," : "") + QByteArray::number(row * side + col);
        line += '\n';
        if (file.write(line) != line.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    int side = 1000;
    int threads = 0;
    if (!BenchSupport::Options("zbrx_bench_script_cellwrites")
             .number("--side", side, 1, 5000)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    BenchSupport::limitThreads(threads);

    std::vector<std::pair<int, int>> order;
    order.reserve(std::size_t(side) * std::size_t(side));
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col)
            order.emplace_back(row, col);
    quint64 seed = 204;
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[BenchSupport::nextRandom(seed) % i]);
    QJsonArray cells;
    for (const auto &[row, col] : order)
        cells.append(QJsonObject { { "row", row }, { "col", col }, { "value", row + col } });
    const QJsonObject setCells { { "op", "set_cells" }, { "cells", cells } };
    cells = QJsonArray();

    QJsonArray rows;
    for (int row = 0; row < side; ++row) {
        QJsonArray values;
        for (int col = 0; col < side; ++col)
            values.append(QStringLiteral("v%1").arg(col));
        rows.append(values);
    }
    const QJsonObject setValues { { "range", QJsonObject { { "row", 0 }, { "col", 0 } } },
                                  { "values", rows } };
    rows = QJsonArray();

    qint64 peak = 0;
    bool ok = true;
    // The prepared texts are freed after the clock stops: a batch hands them on to its write.
    PreparedCellChanges changes;
    BenchSupport::timedStep(
        "prepareSetCells, shuffled block",
        [&] {
            ok = prepareSetCells(setCells, changes, {}).isEmpty()
                && changes.ranges.size() == std::size_t(side) && ok;
        },
        peak);
    changes = PreparedCellChanges();
    BenchSupport::timedStep(
        "prepareSetValues, one block",
        [&] {
            ok = prepareSetValues(setValues, changes, {}).isEmpty()
                && changes.valueCount == qint64(side) * side && ok;
        },
        peak);
    changes = PreparedCellChanges();

    QJsonArray writes;
    for (const auto &[row, col] : order)
        writes.append(QJsonArray { row, col, QStringLiteral("w%1").arg(row * side + col) });
    const QString writesJson
        = QString::fromUtf8(QJsonDocument(writes).toJson(QJsonDocument::Compact));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("block.csv"));
    if (!writeTable(path, side))
        return 1;
    WindowBench::ShownWindow opened;
    MainWindow &window = opened.window;
    if (!window.openFiles({ path }) || !WindowBench::waitForLoads(window, side, 1)) {
        std::fprintf(stderr, "the table did not load\n");
        return 1;
    }
    TableView *view = window.findTableViewByFilePath(path);
    if (!view)
        return 1;
    TableModel *model = view->tableModel();
    window.setActiveTable(view);
    const auto goOn = [](float) { return true; };
    const qint64 total = qint64(side) * side;
    std::vector<PluginCellWrite> collected;
    RangeVector ranges;
    BenchSupport::timedStep(
        "pluginApplyCellWrites phases: collect",
        [&] { ok = collectCellWrites(writes, collected, goOn) && ok; }, peak);
    BenchSupport::timedStep(
        "pluginApplyCellWrites phases: merge",
        [&] {
            qint64 distinct = 0;
            ok = mergeCellWrites(collected, model->rowCount(), model->columnCount(), ranges,
                                 distinct, goOn)
                && ranges.size() == std::size_t(side) && distinct == total && ok;
        },
        peak);
    BenchSupport::timedStep(
        "pluginApplyCellWrites phases: push",
        [&] {
            ok = pushPluginCellWrites(view, std::move(ranges), QStringLiteral("Fill"), total, true,
                                      0.4f)
                     .isEmpty()
                && ok;
        },
        peak);
    ok = ok && view->undoHistory()->canUndo();
    view->undoHistory()->undo();
    // The call's first step, on the GUI thread before any progress can show.
    BenchSupport::timedStep(
        "pluginApplyCellWrites: the payload parsed",
        [&] { ok = QJsonDocument::fromJson(writesJson.toUtf8()).array().size() == total && ok; },
        peak);
    GuiStallMeter stalls;
    stalls.start();
    BenchSupport::timedStep(
        "pluginApplyCellWrites, whole call",
        [&] {
            ok = window.pluginApplyCellWrites(writesJson, QStringLiteral("Fill")).isEmpty() && ok;
        },
        peak);
    std::printf("longest stop of the GUI thread during the call: %.0f ms\n", stalls.stopMs());
    ok = ok
        && model->data(model->index(side - 1, side - 1)) == QStringLiteral("w%1").arg(total - 1);
    view->setSynced();
    if (!ok)
        std::fprintf(stderr, "a step did not give the expected result\n");
    return ok ? 0 : 1;
}
