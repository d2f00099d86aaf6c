// The memory the undo history keeps per step on a generated table (fixed seed) of N rows x 5
// columns in Edit mode: a whole-column edit, a column removal in link mode (the table as
// loaded) and in copy mode (the same column removed through the transposed table), and an
// upper-case transform over a selection of two columns and half the rows. For each step: the
// heap the push took, what the step itself holds (the heap its deletion gives back), the size
// the step reports, all three per cell, and the time of the push. Then three undo and redo
// cycles of the upper-case step: the time of each redo, and the heap and overlay values the
// cycles added.
// Usage: zbrx_bench_undo_memory [--rows N] [--threads N] (1000000 rows and all threads by default)

#include "benchsupport.h"
#include "table/model/tablemodel.h"
#include "table/storage/editabledatacontainer.h"
#include "table/undo/removecolscommand.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/undopusher.h"
#include "undobenchtable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>

#include <climits>
#include <cstdio>
#include <functional>

namespace {

using BenchSupport::mib;

constexpr int columns = 5;

// The heap in use: the arena's allocated blocks and the blocks mapped on their own.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

void report(const char *name, qint64 cells, qint64 pushed, qint64 held, qint64 reported,
            double seconds)
{
    const double n = double(std::max<qint64>(cells, 1));
    std::printf("%-34s cells %10lld  push %8.1f MiB (%6.1f B/cell)  step holds %8.1f MiB "
                "(%6.1f B/cell)  reports %6.1f B/cell  %7.3f s\n",
                name, qlonglong(cells), mib(double(pushed)), double(pushed) / n, mib(double(held)),
                double(held) / n, double(reported) / n, seconds);
    std::fflush(stdout);
}

// Pushes the command make builds, measures, then deletes the step and measures what that gave
// back. The table is put back by an undo first, so every step starts from the loaded table.
void measure(TableModel &model, const char *name, qint64 cells,
             const std::function<TableUndoCommand *()> &make)
{
    UndoPusher pusher(&model);
    malloc_trim(0);
    const qint64 before = heapInUse();
    QElapsedTimer timer;
    timer.start();
    TableUndoCommand *command = make();
    const bool pushed = pusher.push(command);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!pushed) {
        std::printf("%s: not pushed\n", name);
        return;
    }
    const qint64 afterPush = heapInUse();
    const qint64 reported = pusher.storedDataSize();
    pusher.undo();
    malloc_trim(0);
    const qint64 afterUndo = heapInUse();
    pusher.stack().clear();
    malloc_trim(0);
    const qint64 afterClear = heapInUse();
    report(name, cells, afterPush - before, afterUndo - afterClear, reported, seconds);
}

// Pushes the command make builds, then runs undo and redo cycles of it: the time of each redo,
// and the heap and overlay values after the last one, beside what the first run left.
void measureCycles(TableModel &model, const char *name, int cycles,
                   const std::function<TableUndoCommand *()> &make)
{
    UndoPusher pusher(&model);
    const EditableDataContainer *container = model.tableData.editableContainer();
    const auto values
        = [container] { return container ? qlonglong(container->overlayValueCount()) : 0LL; };
    if (!pusher.push(make())) {
        std::printf("%s: not pushed\n", name);
        return;
    }
    malloc_trim(0);
    const qint64 afterPush = heapInUse();
    const qlonglong valuesAfterPush = values();
    std::printf("%-34s", name);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        pusher.undo();
        QElapsedTimer timer;
        timer.start();
        pusher.redo();
        std::printf("  redo %d %6.3f s", cycle + 1, double(timer.nsecsElapsed()) / 1e9);
    }
    malloc_trim(0);
    std::printf("\n%-34s  heap %+8.1f MiB after %d cycles, overlay values %lld -> %lld\n", "",
                mib(double(heapInUse() - afterPush)), cycles, valuesAfterPush, values());
    std::fflush(stdout);
    pusher.undo();
    pusher.stack().clear();
}

Range wholeColumn(int col)
{
    return Range(0, col, INT_MAX, RangeType::Column, 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = 1000000;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 100000000,
                                               "zbrx_bench_undo_memory", rows))
        return 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memory.csv"));
    if (!dir.isValid() || !UndoBenchTable::write(path, rows, columns))
        return 1;

    TableModel model(true);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    const int dataRows = model.getDataRowCount();
    std::printf("table: %d rows x %d columns\n", dataRows, model.getDataColCount());

    measure(model, "whole-column edit", dataRows, [&] {
        Range column(0, 1, dataRows - 1, RangeType::Column, 1);
        column.values.reserve(std::size_t(dataRows));
        for (int row = 0; row < dataRows; ++row)
            column.values.emplace_back(QStringLiteral("v%1").arg(row % 1000));
        auto *command = new SetModelDataCommand(&model, RangeVector { column }, false, true);
        command->progressLabel = QStringLiteral("Writing cells...");
        return command;
    });

    measure(model, "column removal, link mode", dataRows,
            [&] { return new RemoveColsCommand(&model, RangeVector { wholeColumn(2) }, false); });

    model.transposeTable();
    measure(model, "column removal, copy mode", dataRows, [&] {
        return new RemoveRowsCommand(&model, RangeVector { Range(2, RangeType::Row, 1) }, false);
    });
    model.transposeTable();

    const int selectedRows = dataRows / 2;
    const auto upperCaseOfSelection = [&] {
        Range block(0, 3, selectedRows - 1, 4, 1);
        block.type = RangeType::Block;
        RangeVector cells { block };
        model.prepareCellTransform(
            &cells, [](const QString &text) { return text.toUpper(); }, false, 0, LLONG_MAX);
        auto *command = new SetModelDataCommand(&model, std::move(cells), false, false);
        command->progressLabel = QStringLiteral("Converting to upper case...");
        return command;
    };
    measure(model, "upper case over a selection", qint64(selectedRows) * 2, upperCaseOfSelection);
    measureCycles(model, "upper case, undo/redo cycles", 3, upperCaseOfSelection);
    return 0;
}
