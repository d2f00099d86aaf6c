// Select All Matches and Find All in a shown window over one generated table (rows of "id,word"
// where every tenth word is "needle", so 1,000,000 matches in 10,000,000 rows), each with the
// repaint after it; then the hidden-range answer "1-<rows>" that hides every row (the list
// built and pushed as one undo step), its undo, the frozen panes taking the rows back after
// the grid, and its redo. Prints time and peak resident memory
// of each step, and the longest stop of the GUI thread meanwhile, seen by a precise 5 ms timer: a
// step that serves events as it goes (a progress dialog's loop) is no stop.
//
// Usage: zbrx_bench_select_matches [--rows N] [--threads N]

#include "benchsupport.h"
#include "guistallmeter.h"
#include "windowbench.h"

#include "core/threadpool.h"
#include "find/findreplacetextedit.h"
#include "find/findreplacewidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool writeTable(const QString &path, qint64 rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    for (qint64 row = 0; row < rows; ++row) {
        chunk += QByteArray::number(row);
        chunk += row % 10 == 0 ? ",needle\n" : ",straw\n";
        if (chunk.size() > (1 << 20)) {
            if (file.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return file.write(chunk) == chunk.size() && file.commit();
}

// The step as BenchSupport::timedStep prints it, then the longest GUI stop it made.
void timedStepWithStops(const char *name, const std::function<void()> &work, qint64 &runPeak)
{
    GuiStallMeter meter;
    meter.start();
    BenchSupport::timedStep(name, work, runPeak);
    std::printf("    longest GUI stop %8.1f ms\n", meter.stopMs());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = 10000000;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 100000000,
                                               "zbrx_bench_select_matches", rows))
        return 2;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("matches.csv"));
    if (!dir.isValid() || !writeTable(path, rows))
        return 1;

    MainWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1200, 800);
    window.show();
    qint64 runPeak = 0;
    BenchSupport::timedStep(
        "load",
        [&] {
            window.openFiles({ path });
            WindowBench::waitForLoads(window, rows, 1);
        },
        runPeak);
    TableView *view = window.activeTable();
    PaneContainer *container = window.findChild<PaneContainer *>();
    if (!view || !container)
        return 1;
    FindReplaceWidget *bar = container->findReplaceWidget();
    window.commandFindPrompt();
    bar->findField()->setPlainText(QStringLiteral("needle"));
    bar->optionButton(FindReplaceWidget::WholeCellOption)->setChecked(true);
    QApplication::processEvents();

    // The viewport and both headers, as a scroll repaints them: the headers ask about the
    // selection too. The first paint after a step comes in the event-loop turn that ends the
    // step's stop measurement, so these lines show what each later paint costs.
    const auto repaint = [view] {
        view->viewport()->repaint();
        view->horizontalHeader()->viewport()->repaint();
        view->verticalHeader()->viewport()->repaint();
    };
    bool selected = false;
    timedStepWithStops(
        "select all matches", [&] { selected = window.commandSelectAllMatches(); }, runPeak);
    timedStepWithStops("  repaint after", repaint, runPeak);
    std::printf("  selected ranges %zu (%s)\n", view->tableModel()->selection.size(),
                selected ? "matched" : "no match");
    timedStepWithStops(
        "find all matches", [&] { window.commandFindAllMatches(); }, runPeak);
    timedStepWithStops("  repaint after", repaint, runPeak);

    // One selected cell, as after a click: the command maps the selection to the new rows.
    view->moveSelection(0, 0);
    const int first = view->tableModel()->rowNumberOffset;
    const QString answer = QStringLiteral("%1-%2").arg(first).arg(first + rows - 1);
    timedStepWithStops(
        "hide rows \"1-<rows>\"", [&] { window.onAddHiddenRangePromptReceived(answer); }, runPeak);
    std::printf("  hidden rows %zu\n", view->tableModel()->hiddenRows.size());
    timedStepWithStops(
        "  undo the hide", [&] { view->undo(); }, runPeak);
    std::printf("  hidden rows %zu\n", view->tableModel()->hiddenRows.size());
    // The frozen panes take so many rows in turns of their own after the grid.
    timedStepWithStops(
        "  the panes take the rows",
        [&] {
            while (view->paneSectionsLag())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        },
        runPeak);
    timedStepWithStops(
        "  redo the hide", [&] { view->redo(); }, runPeak);
    std::printf("  hidden rows %zu\n", view->tableModel()->hiddenRows.size());
    std::printf("run peak %.1f MiB\n", BenchSupport::mib(double(runPeak)));
    return 0;
}
