// Reordering and concealing commands on a generated table (fixed seed) of 1,000,000 rows x 10
// columns: a row sort (built, run, undone, run again), 10,000 scattered rows moved down by one,
// 1,000 rows duplicated once, and a column filter hiding half the rows, applied and undone.
// Usage: zbrx_bench_undo_reorder [--rows N] (1000000 by default)

#include "benchsupport.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/duplicaterowscommand.h"
#include "table/undo/moverowsrelativecommand.h"
#include "table/undo/sortcommand.h"
#include "table/undo/undopusher.h"
#include "undobenchtable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>

namespace {

using BenchSupport::mib;

constexpr int columns = 10;

// The peak of the whole run survives the resets that give each step its own peak.
qint64 runPeak = 0;

void step(const char *name, const std::function<void()> &work)
{
    BenchSupport::timedStep(name, work, runPeak);
}

// Cells on every stride-th row, count of them.
RangeVector scatteredCells(int count, int stride)
{
    RangeVector cells;
    cells.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        cells.push_back(Range(i * stride, 1, 1));
    return cells;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const qint64 rows = UndoBenchTable::rowsOption(1000000, "zbrx_bench_undo_reorder [--rows N]");
    if (rows < 0)
        return 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reorder.csv"));
    if (!dir.isValid() || !UndoBenchTable::write(path, rows, columns))
        return 1;

    TableModel model(true);
    step("load", [&] {
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    });
    const int dataRows = model.getDataRowCount();
    std::printf("table: %d rows x %d columns\n", dataRows, model.getDataColCount());
    // The last column becomes 0, 1, 0, 1, ... so that a filter for "0" hides half the rows.
    Range parity(columns - 1, RangeType::Column, 1);
    parity.values.reserve(std::size_t(dataRows));
    for (int r = 0; r < dataRows; ++r)
        parity.values.push_back(r % 2 ? QStringLiteral("1") : QStringLiteral("0"));
    model.writeModelData(RangeVector { parity }, 0, Range(RangeType::None), false);
    UndoPusher pusher(&model);

    SortCommand *sort = nullptr;
    step("sort rows by column 1: build (indexes)", [&] {
        sort = new SortCommand(&model, SortKey { SortType::Descending, Axis::Row, 1 });
    });
    step("sort rows by column 1: redo", [&] { pusher.push(sort); });
    step("sort rows by column 1: undo", [&] { pusher.undo(); });
    step("sort rows by column 1: redo again", [&] { pusher.redo(); });
    // The moves below run on the loaded order; on a sorted table every single move rebuilds
    // the storage's row-order map.
    pusher.undo();
    pusher.stack().clear();

    const int stride = std::max(1, dataRows / 10000 - 1);
    step("move 10,000 scattered rows by +1: redo", [&] {
        pusher.push(new MoveRowsRelativeCommand(&model, scatteredCells(10000, stride), 1, true));
    });
    step("move 10,000 scattered rows by +1: undo", [&] { pusher.undo(); });
    pusher.stack().clear();

    step("duplicate 1,000 rows once: redo", [&] {
        pusher.push(new DuplicateRowsCommand(&model, scatteredCells(1000, dataRows / 1000), 1,
                                             false, true));
    });
    std::printf("rows after the duplicate: %d\n", model.getDataRowCount());
    step("duplicate 1,000 rows once: undo", [&] { pusher.undo(); });
    pusher.stack().clear();

    FilterData half;
    half.location = Range(columns - 1, RangeType::Column, 0);
    half.pattern = QStringLiteral("0");
    half.compile();
    step("column filter hiding half the rows: apply",
         [&] { pusher.push(new ApplyFiltersCommand(&model, model.selection, { half }, true)); });
    std::printf("rows hidden by the filter: %zu\n", model.filteredOutRows().size());
    step("column filter hiding half the rows: undo", [&] { pusher.undo(); });
    std::printf("peak of the run: %.1f MiB\n", mib(double(runPeak)));
    return 0;
}
