// One paint of the table view over a generated table (the tools/ generator, fixed seed),
// loaded in Edit mode into a 1280 x 800 view:
//   1. the load, with its wall time and peak resident memory;
//   2. a grab of the view with its headers, 50 times, plain;
//   3. the same with one whole column selected and 100 outlined ranges;
//   4. jumps to the last row and back (goToBottom, scrollToRow), one wheel notch in the middle
//      with snapping, each with the paint that follows, the paint after the jump, and
//      "Select Down to Bottom of Column" from row 0 with its time and peak memory;
//   5. plain again with every other row of the first 2,000 rows hidden, so that the row header
//      shows a gap marker at every visible row.
// Each paint step prints the median and the 95th percentile of its runs, after five grabs that
// are not counted.
// Usage: zbrx_bench_tableview_grid [--rows N] [--threads N] (10,000,000 rows by default;
// every core by default, --threads 1 for the one-thread figures)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BenchSupport::mib;
using BenchSupport::milliseconds;
using BenchSupport::timedRuns;

constexpr qint64 defaultRows = 10000000;
constexpr int columns = 4;
constexpr int runs = 50;
constexpr int warmUpRuns = 5;
constexpr int outlinedRanges = 100;
constexpr qint64 hiddenRowSpan = 2000;

// Median and 95th percentile of runs grabs of the view.
void paintStep(const char *name, TableView &view)
{
    // The first grabs fill the style's and the fonts' caches.
    for (int i = 0; i < warmUpRuns; ++i)
        view.grab();
    timedRuns(name, runs, [&view] { return !view.grab().isNull(); });
}

// Jumps, wheel steps and selection commands on the loaded table, each move timed with the
// paint that follows it.
void scrollSteps(TableView &view, TableModel *model, qint64 &runPeak)
{
    const int lastRow = model->getVisibleRowCount() - 1;
    const auto painted = [&view] { return !view.grab().isNull(); };
    bool atTop = true;
    timedRuns("goToBottom and back to the top, with the paint", runs, [&] {
        if (atTop)
            view.goToBottom();
        else
            view.goToTop();
        atTop = !atTop;
        return painted();
    });
    atTop = true;
    timedRuns("scrollToRow of the last row and of row 0, with the paint", runs, [&] {
        view.scrollToRow(atTop ? lastRow : 0, true, false);
        atTop = !atTop;
        return painted();
    });

    view.goToBottom();
    paintStep("paint after the jump to the last row", view);

    view.snapToRow = true;
    view.scrollToRow(lastRow / 2, false, false);
    QApplication::processEvents();
    bool down = true;
    timedRuns("one wheel notch in the middle with snapping, with the paint", runs, [&] {
        const QPointF at(view.viewport()->rect().center());
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(),
                          QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        down = !down;
        return painted();
    });

    Range start(0, 1, 1);
    model->setMainRange(start);
    BenchSupport::timedStep(
        "Select Down to Bottom of Column from row 0", [&] { view.selectDownToBottomOfColumn(); },
        runPeak);
    std::printf("  selection: %zu range(s), %d rows selected\n", model->selection.size(),
                model->selection.empty() ? 0 : model->selection.front().lastRowIndex() + 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 100000000,
                                               "zbrx_bench_tableview_grid", rows))
        return 2;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.csv"));
    if (!ViewBenchTable::writeTable(path, rows, columns, 7))
        return 1;

    BenchSupport::resetPeakResident();
    TableView view;
    auto *model = new TableModel(true);
    QElapsedTimer timer;
    timer.start();
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    view.setModel(model);
    view.setItemDelegate(new TableDelegate(&view));
    std::printf("load: %.3f s, peak %.1f MiB, %d x %d displayed\n", milliseconds(timer) / 1000.0,
                mib(double(BenchSupport::peakResidentBytes())), model->rowCount(),
                model->columnCount());
    if (model->getDataRowCount() < rows) {
        std::fprintf(stderr, "the table did not load\n");
        return 1;
    }
    view.resize(1280, 800);
    view.show();
    QApplication::processEvents();

    paintStep("paint, plain", view);

    Range column(1, RangeType::Column, 1);
    column.setMainCell(Range(0, 1, 1));
    model->setSelection({ column }, true, true);
    RangeVector outlines;
    for (int i = 0; i < outlinedRanges; ++i) {
        Range block(i * 2, i % columns, i * 2 + 1, i % columns, 1);
        block.type = RangeType::Block;
        outlines.push_back(block);
    }
    view.setHighlightedRanges(outlines);
    paintStep("paint, whole column selected and 100 outlines", view);

    qint64 runPeak = BenchSupport::peakResidentBytes();
    view.clearHighlightedRanges();
    scrollSteps(view, model, runPeak);

    // Header gap markers
    model->setSelection({ Range(0, 0, 1) }, true, true);
    std::vector<int> hidden;
    for (int row = 0; row < std::min<qint64>(rows, hiddenRowSpan); row += 2)
        hidden.push_back(row);
    model->setHiddenRows(hidden, true);
    view.scrollToTop();
    QApplication::processEvents();
    paintStep("paint, every other of the first 2,000 rows hidden", view);
    // End of header gap markers
    runPeak = std::max(runPeak, BenchSupport::peakResidentBytes());
    std::printf("peak over the run %.1f MiB\n", mib(double(runPeak)));
    return 0;
}
