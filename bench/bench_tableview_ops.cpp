// The view's table operations over a generated table (the tools/ generator, fixed seed) of
// 1,000,000 rows x 8 columns, loaded in Edit mode into a 1280 x 800 view:
//   1. upper-casing one whole column;
//   2. copying a 100,000 x 8 block and pasting it back further down;
//   3. sorting a selected column of 100,000 cells;
//   4. hiding the empty rows;
// then, on a second table of 10,000,000 rows x 4 columns, the live match highlights of one
// viewport after a jump to the middle of the table. Each step prints its wall time and peak
// resident memory.
// Usage: zbrx_bench_tableview_ops [--rows N] [--threads N] (1,000,000 rows by default; every
// core by default, --threads 1 for the one-thread figures). The second table has ten times
// the rows.

#include "benchsupport.h"
#include "core/context.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>

#include <climits>
#include <cstdio>
#include <memory>

namespace {

using BenchSupport::mib;
using BenchSupport::timedStep;
using ViewBenchTable::openView;

constexpr qint64 defaultRows = 1000000;
constexpr int blockRows = 100000;
constexpr quint64 seed = 11;

void select(TableModel *model, Range range)
{
    range.setMainCell(Range(range.startRow, range.startCol, 1));
    model->setSelection({ range }, true, true);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 10000000,
                                               "zbrx_bench_tableview_ops", rows))
        return 2;
    qint64 runPeak = 0;

    QTemporaryDir dir;
    {
        const QString path = dir.filePath(QStringLiteral("ops.csv"));
        if (!ViewBenchTable::writeTable(path, rows, 8, seed))
            return 1;
        std::unique_ptr<TableView> view;
        timedStep(
            "load", [&] { view = openView(path, rows); }, runPeak);
        if (!view)
            return 1;
        TableModel *model = view->tableModel();
        const int block = int(std::min<qint64>(blockRows, rows / 4));

        select(model, Range(1, RangeType::Column, 1));
        timedStep(
            "upper case, one whole column", [&] { view->upperCase(); }, runPeak);

        select(model, Range(0, 0, block - 1, 7, 1));
        timedStep(
            "copy, 100,000 x 8 block", [&] { view->copyCells(false); }, runPeak);
        select(model, Range(2 * block, 0, 2 * block, 0, 1));
        timedStep(
            "paste, 100,000 x 8 block", [&] { view->pasteCells(false); }, runPeak);

        select(model, Range(0, 2, block - 1, 2, 1));
        timedStep(
            "sort selected cells, 100,000 in a column", [&] { view->sortSelectedCells(false, 0); },
            runPeak);

        timedStep(
            "hide empty rows", [&] { view->hideEmptyRows(); }, runPeak);
        std::printf("undo steps %d\n", view->undoHistory()->count());
        QFile::remove(path);
    }
    {
        const qint64 bigRows = rows * 10;
        const QString path = dir.filePath(QStringLiteral("find.csv"));
        if (!ViewBenchTable::writeTable(path, bigRows, 4, seed))
            return 1;
        std::unique_ptr<TableView> view;
        timedStep(
            "load, second table", [&] { view = openView(path, bigRows); }, runPeak);
        if (!view)
            return 1;
        TableModel *model = view->tableModel();
        view->setContext(view->contextWord() | FIND_BAR_CONTEXT);
        view->scrollTo(model->index(int(bigRows / 2), 0), QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        FindReplaceQuery query;
        query.mode = 0;
        query.findText = QStringLiteral("a");
        query.highlightMatches = true;
        view->findReplaceQuery = query;
        timedStep(
            "match highlights, one viewport after a jump",
            [&] { view->updateFindReplaceMatches(); }, runPeak);
        std::printf("matches highlighted %zu\n", model->findReplaceMatches.size());
        QFile::remove(path);
    }
    std::printf("peak over the run %.1f MiB\n", mib(double(runPeak)));
    return 0;
}
