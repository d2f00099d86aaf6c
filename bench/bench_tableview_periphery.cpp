// What the table view does around the grid, over a generated table (the tools/ generator, fixed
// seed) of 10,000,000 rows x 4 columns, loaded in Edit mode into a 1280 x 800 view:
//   1. the auto-suggest values of a column (getSuggestions), which read at most 10,000 rows
//      whatever the table's size;
//   2. a middle-button fill drag of a series ("Item 7", '+') down 10,000 rows: the move that
//      takes it from 9,999 to 10,000 filled cells and back (each move of a long drag costs
//      about as much), then the release;
//   3. the accessible children of a full viewport, each read for its name and rectangle, after
//      each of 100 page steps down, with the event-loop pass that prunes the scrolled-out cells.
// Usage: zbrx_bench_tableview_periphery [--rows N] [--threads N] (10,000,000 rows by default;
// every core by default, --threads 1 for the one-thread figures)

#include "benchsupport.h"
#include "support/cellmouse.h"
#include "viewbenchtable.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

#include <algorithm>
#include <cstdio>

namespace {

using BenchSupport::mib;
using BenchSupport::milliseconds;
using BenchSupport::timedRuns;

constexpr qint64 defaultRows = 10000000;
constexpr int columns = 4;
constexpr int suggestionRuns = 20;
constexpr int fillRows = 10000;
constexpr int fillMoves = 20;
constexpr int scrollSteps = 100;

// Moves the running drag to the row, scrolled into view first as the drag's auto-scroll would.
void dragTo(TableView &view, int row)
{
    view.scrollTo(view.model()->index(row, 0));
    sendCellMouse(view, QEvent::MouseMove, row, 0, Qt::NoButton, Qt::MiddleButton);
}

void fillDrag(TableView &view, TableModel *model)
{
    view.scrollToTop();
    QApplication::processEvents();
    model->setData(model->index(0, 0), QStringLiteral("Item 7"), Qt::EditRole);
    sendCellMouse(view, QEvent::MouseButtonPress, 0, 0, Qt::MiddleButton, Qt::MiddleButton);
    // A series rather than copies: every cell gets a text of its own.
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    QApplication::sendEvent(&view, &plus);
    QElapsedTimer timer;
    timer.start();
    dragTo(view, fillRows - 1);
    std::printf("fill drag, first move to %d filled cells: %.2f ms\n", fillRows - 1,
                milliseconds(timer));
    // Back and forth over the last cell, so that every timed move adds or drops one cell.
    bool forward = true;
    timedRuns("fill drag, one move at 10,000 filled cells", fillMoves, [&] {
        dragTo(view, forward ? fillRows : fillRows - 1);
        forward = !forward;
        return true;
    });
    dragTo(view, fillRows);
    timer.restart();
    sendCellMouse(view, QEvent::MouseButtonRelease, fillRows, 0, Qt::MiddleButton, Qt::NoButton);
    std::printf("fill drag, release: %.2f ms; row %d reads '%s'\n", milliseconds(timer), fillRows,
                qPrintable(model->index(fillRows, 0).data().toString()));
}

void accessibleChildren(TableView &view)
{
    view.scrollToTop();
    QApplication::processEvents();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&view);
    if (!table) {
        std::printf("accessible children: no accessible table\n");
        return;
    }
    qint64 children = 0;
    qint64 textLength = 0;
    qint64 widths = 0;
    timedRuns("accessible children of the viewport after a page step", scrollSteps, [&] {
        view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
        const int count = table->childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface *child = table->child(i);
            if (!child)
                return false;
            textLength += child->text(QAccessible::Name).size();
            widths += child->rect().width();
        }
        children += count;
        return true;
    });
    std::printf("  %.1f children per step, %lld characters and %lld pixels of width read, top "
                "row %d\n",
                double(children) / scrollSteps, static_cast<long long>(textLength),
                static_cast<long long>(widths), view.rowAt(0));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 100000000,
                                               "zbrx_bench_tableview_periphery", rows))
        return 2;
    if (rows <= fillRows) {
        std::fprintf(stderr, "the fill drag needs more than %d rows\n", fillRows);
        return 2;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("periphery.csv"));
    if (!ViewBenchTable::writeTable(path, rows, columns, 7))
        return 1;
    std::unique_ptr<TableView> opened;
    qint64 runPeak = 0;
    BenchSupport::timedStep(
        "load", [&] { opened = ViewBenchTable::openView(path, rows); }, runPeak);
    QFile::remove(path);
    if (!opened)
        return 1;
    TableView &view = *opened;
    TableModel *model = view.tableModel();

    model->setNumHeaderRows(1);
    for (int col = 0; col < columns; ++col) {
        qsizetype values = 0;
        const QByteArray name = "getSuggestions, column " + QByteArray::number(col);
        timedRuns(name.constData(), suggestionRuns, [&] {
            values = view.getSuggestions(col, false).size();
            return values > 0;
        });
        std::printf("  %lld distinct values\n", static_cast<long long>(values));
    }

    fillDrag(view, model);
    accessibleChildren(view);
    runPeak = std::max(runPeak, BenchSupport::peakResidentBytes());
    std::printf("peak over the run %.1f MiB\n", mib(double(runPeak)));
    return 0;
}
