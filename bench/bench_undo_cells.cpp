// Bulk cell-content and split commands on a generated table (fixed seed) of 200,000 rows x 10
// columns: 1,000,000 cells moved right by one (computed, run, undone), then a bulk split of
// 500,000 cells reading a,b,c with column insertion and its undo. Prints the stored runs.
// Usage: zbrx_bench_undo_cells [--rows N] (200000 by default)

#include "benchsupport.h"
#include "table/model/tablemodel.h"
#include "table/undo/cellcontentscommand.h"
#include "table/undo/splitjoincellscommand.h"
#include "table/undo/undopusher.h"
#include "undobenchtable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>

namespace {

using BenchSupport::mib;

// Also the width of the moved block: 100,000 rows times these 10 columns make the 1,000,000 cells
// in the step names, which are fixed text and do not follow this value.
constexpr int columns = 10;

// Highest peak seen so far. It has to live outside step, because each step resets the process peak
// to get a figure of its own.
qint64 runPeak = 0;

void step(const char *name, const std::function<void()> &work)
{
    // Memory used between two steps, such as while the split file is written, is folded in here;
    // the reset on the next line would lose it.
    runPeak = std::max(runPeak, BenchSupport::peakResidentBytes());
    BenchSupport::resetPeakResident();
    QElapsedTimer timer;
    timer.start();
    work();
    // The time is taken before the peak is read, so the memory query is not part of the measured
    // work.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const qint64 peak = BenchSupport::peakResidentBytes();
    runPeak = std::max(runPeak, peak);
    std::printf("%-44s %9.3f s   peak %8.1f MiB\n", name, seconds, mib(double(peak)));
    std::fflush(stdout);
}

// The bounds are inclusive, hence the minus ones: block(100000, 10) covers rows 0 to 99,999 and
// columns 0 to 9.
Range block(int rows, int cols)
{
    Range range(0, 0, rows - 1, cols - 1, 1);
    range.type = RangeType::Block;
    return range;
}

void load(TableModel &model, const QString &path)
{
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const qint64 rows
        = UndoBenchTable::rowsOption(200000, "zbrx_bench_undo_cells [--rows N]", 10000000);
    if (rows < 0)
        return 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.csv"));
    if (!dir.isValid() || !UndoBenchTable::write(path, rows, columns))
        return 1;

    {
        // The inner scope destroys this table and its history before the split table is loaded, so
        // the two are not held in memory together.
        TableModel model(true);
        step("load", [&] { load(model, path); });
        std::printf("table: %d rows x %d columns\n", model.getDataRowCount(),
                    model.getDataColCount());
        UndoPusher pusher(&model);
        const int moveRows = 100000;
        CellContentsCommand *move = nullptr;
        // Building the command is a step of its own, which keeps the cost of working out the
        // writes apart from the cost of applying them in the push.
        step("move 1,000,000 cells right: compute", [&] {
            move = new CellContentsCommand(&model, RangeVector { block(moveRows, columns) },
                                           CellContentsCommand::MoveRelative, 0, 1);
        });
        std::printf("stored runs: %zu\n", move->cellWrites.size());
        step("move 1,000,000 cells right: redo", [&] { pusher.push(move); });
        step("move 1,000,000 cells right: undo", [&] { pusher.undo(); });
    }

    // Half the rows hold a,b,c in their first five columns: 500,000 cells to split.
    const QString splitPath = dir.filePath(QStringLiteral("split.csv"));
    {
        // The file is closed, and so flushed, at the end of this scope, before the model loads it
        // by path.
        QFile file(splitPath);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(splitPath));
            return 1;
        }
        QByteArray line;
        for (qint64 row = 0; row < rows; ++row) {
            line.clear();
            for (int col = 0; col < columns; ++col) {
                if (col)
                    line += ',';
                // The quotes keep a,b,c as one cell. Without them such a line would parse into 5 x
                // 3 + 5 = 20 columns instead of 10.
                if (row < rows / 2 && col < 5)
                    line += "\"a,b,c\"";
                else
                    line += "r" + QByteArray::number(row) + "c" + QByteArray::number(col);
            }
            line += '\n';
            file.write(line);
        }
    }
    TableModel model(true);
    step("load the split table", [&] { load(model, splitPath); });
    UndoPusher pusher(&model);
    SplitJoinCellsCommand *split = nullptr;
    step("split 500,000 cells with insertion: prepare", [&] {
        // The block must match the condition used when writing the file: the first half of the
        // rows and the first five columns.
        split = new SplitJoinCellsCommand(&model, RangeVector { block(int(rows / 2), 5) },
                                          SplitJoinCellsCommand::SplitHorizontally,
                                          QStringLiteral(","), {}, true, true, false, true);
    });
    std::printf("stored runs: before %zu, after %zu\n", split->beforeValues.size(),
                split->afterValues.size());
    step("split 500,000 cells with insertion: redo", [&] { pusher.push(split); });
    // This size and the one printed after the undo show whether the columns added by the split are
    // gone again.
    std::printf("table after split: %d x %d\n", model.getDataRowCount(), model.getDataColCount());
    step("split 500,000 cells with insertion: undo", [&] { pusher.undo(); });
    std::printf("table after undo: %d x %d\n", model.getDataRowCount(), model.getDataColCount());
    std::printf("peak of the run: %.1f MiB\n", mib(double(runPeak)));
    return 0;
}
