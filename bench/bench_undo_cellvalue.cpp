// Cell value commands on a generated table (fixed seed) of 1,000,000 rows x 10 columns: one
// progress-path edit of 1,000,000 cells (built, run, undone, run again), the "set_cells" record
// of a 100,000-cell block, and 10,000 single-cell commands pushed one by one and undone.
// Usage: zbrx_bench_undo_cellvalue [--rows N] (1000000 by default)

#include "benchsupport.h"
#include "undobenchtable.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/undopusher.h"

#include <QApplication>
#include <QJsonArray>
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

// With grid set, every cell gets its own QVariant: 10,000 rows make 10,000 vectors of 10 values.
// Otherwise the range carries the text once for the whole block, however many rows it spans.
Range block(int rows, const QString &text, bool grid)
{
    Range range(0, 0, rows - 1, columns - 1, 1);
    range.type = RangeType::Block;
    if (grid)
        range.blockValues.assign(std::size_t(rows), std::vector<QVariant>(columns, text));
    else
        range.value = text;
    return range;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const qint64 rows = UndoBenchTable::rowsOption(1000000, "zbrx_bench_undo_cellvalue [--rows N]");
    if (rows < 0)
        return 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("undo.csv"));
    if (!dir.isValid() || !UndoBenchTable::write(path, rows, columns))
        return 1;

    TableModel model(true);
    step("load", [&] {
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    });
    std::printf("table: %d rows x %d columns\n", model.getDataRowCount(), model.getDataColCount());
    // Declared after the model, so it is destroyed first, while the table its commands point to
    // still exists.
    UndoPusher pusher(&model);

    const int editRows = 100000;
    SetModelDataCommand *edit = nullptr;
    step("progress edit 1,000,000 cells: build", [&] {
        edit = new SetModelDataCommand(
            &model, RangeVector { block(editRows, QStringLiteral("v"), false) }, false, true);
        // Set before the push, because the push already runs the command.
        edit->progressLabel = QStringLiteral("Writing cells...");
    });
    step("progress edit 1,000,000 cells: redo", [&] { pusher.push(edit); });
    step("progress edit 1,000,000 cells: undo", [&] { pusher.undo(); });
    step("progress edit 1,000,000 cells: redo again", [&] { pusher.redo(); });
    // Clearing drops the command without undoing it. The first 100,000 rows therefore keep the
    // value v for the steps below, and the final undo loop meets only the single-cell commands.
    pusher.stack().clear();

    // This command is never pushed; it exists only so that cellsRecord can be called on it and
    // timed without an edit.
    TableUndoCommand recorder(&model, false);
    const RangeVector recordBlock { block(10000, QStringLiteral("w"), true) };
    qsizetype recorded = 0;
    step("cellsRecord of a 100,000-cell block", [&] {
        recorded
            = recorder.cellsRecord(recordBlock).value(QStringLiteral("cells")).toArray().size();
    });
    std::printf("cells recorded: %lld\n", qlonglong(recorded));

    const int singles = 10000;
    step("10,000 single-cell commands: push", [&] {
        for (int i = 0; i < singles; ++i) {
            // The edits are scattered 97 rows apart while the column cycles: i = 12 gives row
            // 1164, column 2. The largest product, 9,999 x 97 = 969,903, fits an int and stays
            // below the default 1,000,000 rows, so there no row is hit twice.
            Range cell(i * 97 % int(rows), i % columns, 1);
            cell.value = QString::number(i);
            pusher.push(new SetModelDataCommand(&model, RangeVector { cell }, false, true));
        }
    });
    step("10,000 single-cell commands: undo all", [&] {
        // Asking the stack instead of counting to 10,000 empties the undo side however many
        // entries the pushes made.
        while (pusher.stack().canUndo())
            pusher.undo();
    });
    std::printf("peak of the run: %.1f MiB\n", mib(double(runPeak)));
    return 0;
}
