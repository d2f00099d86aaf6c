// Row and column commands on a generated table (fixed seed) of 2,000,000 rows x 10 columns in
// Edit mode: one row inserted at 1,000 anchors; 1,000 separated rows removed in link mode, 100
// of them with pending edits; 5 columns removed; 10,000 filtered-out rows removed. Each is built,
// run, undone and run again.
// Usage: zbrx_bench_undo_structure [--rows N] (2000000 by default)

#include "benchsupport.h"
#include "undobenchtable.h"
#include "table/model/tablemodel.h"
#include "table/undo/insertrowscommand.h"
#include "table/undo/removeallfilteredoutandhiddendatacommand.h"
#include "table/undo/removecolscommand.h"
#include "table/undo/removerowscommand.h"
#include "table/undo/undopusher.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using BenchSupport::mib;

constexpr int columns = 10;

qint64 runPeak = 0;

void step(const char *name, const std::function<void()> &work)
{
    BenchSupport::timedStep(name, work, runPeak);
}

// Build, redo (the push), undo and redo again of one command.
void cycle(UndoPusher &pusher, const char *name, const std::function<TableUndoCommand *()> &make)
{
    // Assigned inside the build step and pushed in the next one, so that construction and first
    // run are timed separately.
    TableUndoCommand *command = nullptr;
    const std::string prefix(name);
    // The joined string is a temporary that lives until the end of this statement, so the pointer
    // stays valid while the step runs and prints.
    step((prefix + ": build").c_str(), [&] { command = make(); });
    bool pushed = false;
    // The result is kept because a refused command leaves nothing to undo; the cycle then ends
    // early.
    step((prefix + ": redo").c_str(), [&] { pushed = pusher.push(command); });
    if (!pushed) {
        std::printf("%s: not pushed\n", name);
        return;
    }
    step((prefix + ": undo").c_str(), [&] { pusher.undo(); });
    step((prefix + ": redo again").c_str(), [&] { pusher.redo(); });
    // Clearing the stack does not revert anything, so this undo has to come first. It gives the
    // next cycle the same table to start from, and dataRows in main stays correct.
    step((prefix + ": undo again").c_str(), [&] { pusher.undo(); });
    pusher.stack().clear();
}

// Returns count rows in ascending order, evenly spaced from offset. spread(1000, 2000000, 3) has a
// stride of 2,000 and gives 3, 2003, up to 1,998,003. The stride is at least 2 to leave a gap
// between neighbours, and positions past the end are clamped to the last row. The count must not
// be zero, as it divides.
std::vector<int> spread(int count, int rows, int offset)
{
    std::vector<int> list;
    list.reserve(std::size_t(count));
    const int stride = std::max(2, rows / count);
    for (int i = 0; i < count; ++i)
        list.push_back(std::min(rows - 1, offset + i * stride));
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const qint64 rows = UndoBenchTable::rowsOption(2000000, "zbrx_bench_undo_structure [--rows N]");
    if (rows < 0)
        return 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("structure.csv"));
    if (!dir.isValid() || !UndoBenchTable::write(path, rows, columns))
        return 1;

    TableModel model(true);
    step("load", [&] {
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    });
    const int dataRows = model.getDataRowCount();
    std::printf("table: %d rows x %d columns\n", dataRows, model.getDataColCount());
    UndoPusher pusher(&model);

    RangeVector anchors;
    for (const int row : spread(1000, dataRows, 1))
        anchors.push_back(Range(row, 0, 1));
    cycle(pusher, "insert 1 row at 1,000 anchors",
          [&] { return new InsertRowsCommand(&model, anchors, 1, true, false); });

    const std::vector<int> removed = spread(1000, dataRows, 3);
    // Every tenth row of the list gets an edit, from removed[0] to removed[990], with the column
    // cycling through all ten. The edits must be in place before the command is built below.
    for (int i = 0; i < 100; ++i)
        model.setData(model.index(removed[std::size_t(i) * 10], i % columns),
                      QStringLiteral("pending"));
    cycle(pusher, "remove 1,000 rows, 100 with edits (link)", [&] {
        return new RemoveRowsCommand(&model, { Range(0, 0, 1) }, removed, false);
    });

    // No two of these columns are adjacent, so the removal takes out five separate pieces instead
    // of one run.
    cycle(pusher, "remove 5 columns", [&] {
        return new RemoveColsCommand(&model, { Range(0, 0, 1) }, { 1, 3, 5, 7, 9 }, false);
    });

    FilterData filter;
    filter.location = Range(0, RangeType::Column, 1);
    filter.pattern = QStringLiteral("#.");
    filter.compile();
    // The filtered-out rows are handed over as a list: with 2,000,000 rows, 5, 205, 405 and so on
    // up to 1,999,805.
    model.restoreFilterState({ filter }, spread(10000, dataRows, 5), {}, true);
    std::printf("filtered out: %d rows\n", dataRows - model.getVisibleRowCount());
    // This command is given no row list, unlike the row removal above, so the filter state has to
    // be set before it is built.
    cycle(pusher, "remove 10,000 filtered-out rows", [&] {
        return new RemoveAllFilteredOutAndHiddenDataCommand(&model, { Range(0, 0, 1) }, false);
    });
    std::printf("peak of the run: %.1f MiB\n", mib(double(runPeak)));
    return 0;
}
