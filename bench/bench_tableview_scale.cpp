// The view's cell operations over a whole generated table (the tools/ generator, fixed seed)
// of 1,000,000 rows x 6 columns, loaded in Edit mode into a shown 1280 x 800 view: Upper Case
// and Trim over the corner button's selection (the data and the padding), a series fill over
// the data, the paste of a 1,000,002-cell block of it, a Clear of the data, each followed by
// its undo and redo, then the header double-click sort of a column and its undo. Each line
// prints the wall time, the longest stop of the GUI thread (a precise 5 ms timer), the peak
// resident memory above what was in use before it and, for the operations, the undo history's
// growth per changed cell, and first the memory check's estimate per cell. An operation the memory
// check refuses prints the refusal, and its undo and redo are not run. Usage:
// zbrx_bench_tableview_scale [--rows N] [--threads N] (1,000,000 rows by default; every core by
// default, --threads 1 for the one-thread figures).

#include "benchsupport.h"
#include "guistallmeter.h"
#include "table/model/tablemodel.h"
#include "table/undo/undopusher.h"
#include "table/view/celloperationmemory.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr qint64 defaultRows = 1000000;
constexpr int columns = 6;
constexpr quint64 seed = 91;

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

void select(TableModel *model, Range range)
{
    range.type = RangeType::Block;
    range.setMainCell(Range(range.startRow, range.startCol, 1));
    model->setSelection({ range }, true, true);
}

// Until the document's jobs and the progress display are over and the repaint has run.
void waitIdle(TableModel *model)
{
    while (model->tableData.jobGate().isActive() || model->progressDialog)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
}

class Runner
{
public:
    explicit Runner(TableView &view)
        : view(view)
        , model(view.tableModel())
    { }

    // changedCells 0: an undo or a redo, whose history does not grow. False when the memory
    // check refused the step.
    bool step(const char *name, const std::function<void()> &work, qint64 changedCells)
    {
        const qint64 before = residentBytes();
        const qint64 storedBefore = view.undoPusher()->storedDataSize();
        BenchSupport::resetPeakResident();
        // A refusal (the memory check) is answered and printed instead of waiting on a box.
        MsgBox::enableTestSeam({ QMessageBox::Ok });
        QElapsedTimer timer;
        meter.start();
        timer.start();
        work();
        waitIdle(model);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        const double stallMs = meter.stopMs();
        const double peakAbove
            = BenchSupport::mib(double(BenchSupport::peakResidentBytes() - before));
        std::printf("%-34s %8.3f s   GUI stop %8.1f ms   peak +%8.1f MiB", name, seconds, stallMs,
                    peakAbove);
        if (changedCells > 0) {
            const qint64 stored = view.undoPusher()->storedDataSize() - storedBefore;
            std::printf("   history %6.1f B/cell", double(stored) / double(changedCells));
        }
        std::printf("\n");
        const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
        MsgBox::disableTestSeam();
        for (const MsgBox::Request &request : shown)
            std::printf("  refused: %s\n", qPrintable(request.text.simplified()));
        std::fflush(stdout);
        return shown.isEmpty();
    }

    void withUndoRedo(const char *name, const std::function<void()> &work, qint64 cells)
    {
        // An undo after a refused step would undo the one before it.
        if (!step(name, work, cells)) {
            std::printf("  undo, redo: skipped, the step was refused\n");
            std::fflush(stdout);
            return;
        }
        step(
            "  undo", [this] { view.undo(); }, 0);
        step(
            "  redo", [this] { view.redo(); }, 0);
    }

private:
    TableView &view;
    TableModel *model;
    GuiStallMeter meter;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 10000000,
                                               "zbrx_bench_tableview_scale", rows))
        return 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scale.csv"));
    if (!ViewBenchTable::writeTable(path, rows, columns, seed))
        return 1;
    qint64 runPeak = 0;
    std::unique_ptr<TableView> view;
    BenchSupport::timedStep(
        "load", [&] { view = ViewBenchTable::openView(path, rows); }, runPeak);
    if (!view)
        return 1;
    TableModel *model = view->tableModel();
    const int dataRows = model->getDataRowCount();
    const qint64 dataCells = qint64(dataRows) * columns;
    Runner run(*view);
    std::printf(
        "memory estimate per cell: %lld B writing texts, %lld B clearing (mean cell %lld "
        "B)\n",
        qint64(CellOperationMemory::bytesPerCell(*model, CellOperationMemory::Writes::Texts)),
        qint64(CellOperationMemory::bytesPerCell(*model, CellOperationMemory::Writes::EmptyTexts)),
        qint64(CellOperationMemory::averageCellBytes(*model)));

    const Range everything(0, 0, INT_MAX, INT_MAX, 1);
    select(model, everything);
    run.withUndoRedo(
        "upper case, corner selection", [&] { view->upperCase(); }, dataCells);
    select(model, everything);
    run.withUndoRedo(
        "trim, corner selection", [&] { view->trimSelectedCells(); }, dataCells);
    select(model, Range(0, 0, dataRows - 1, columns - 1, 1));
    run.withUndoRedo(
        "series fill, the data", [&] { view->fillSelectedCellsWithSeries("1 1", false, false); },
        dataCells);

    const int blockRows = std::min(dataRows / 2, 1000002 / columns);
    select(model, Range(0, 0, blockRows - 1, columns - 1, 1));
    view->copyCells(false);
    select(model, Range(dataRows - blockRows, 0, dataRows - blockRows, 0, 1));
    run.withUndoRedo(
        "paste, a block", [&] { view->pasteCells(false); }, qint64(blockRows) * columns);

    // After the paste: a paste of the cleared table would write empty cells over empty ones.
    select(model, Range(0, 0, dataRows - 1, columns - 1, 1));
    run.withUndoRedo(
        "clear, the data", [&] { view->deleteCells(); }, dataCells);

    run.step(
        "header sort, one column", [&] { view->onHorizontalSectionDoubleClicked(1); }, dataRows);
    run.step(
        "  undo", [&] { view->undo(); }, 0);
    std::printf("undo steps %d\n", view->undoHistory()->count());
    return 0;
}
