#pragma once

// What the main-window benchmarks share: waiting until the window's tables have loaded, and
// timing a step with the longest stop of the GUI thread meanwhile.

#include "guistallmeter.h"
#include "mainwindow/mainwindow.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QPoint>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace WindowBench {

// The main window as a user first sees it, at the given size; closing it does not delete it, so
// the run can read it afterwards.
struct ShownWindow
{
    explicit ShownWindow(int width = 1280, int height = 800)
    {
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(width, height);
        window.show();
    }
    MainWindow window { Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig() };
};

// At least minTables tables, each loaded to the given number of rows, or a timeout.
inline bool waitForLoads(const MainWindow &window, qint64 rows, size_t minTables)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 600000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const std::vector<TableView *> views = window.getAllTableViews();
        const bool loaded = views.size() >= minTables
            && std::all_of(views.begin(), views.end(), [rows](TableView *view) {
                   return !view->isBusy() && view->tableModel()
                       && view->tableModel()->getDataRowCount() >= rows;
               });
        if (loaded)
            return true;
    }
    return false;
}

// Runs the event loop until done() holds or ten minutes passed, so the stall meter sees every
// stop the window makes meanwhile; whether done() held.
inline bool runUntil(const std::function<bool()> &done)
{
    constexpr qint64 timeoutMs = 600000;
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || timer.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start();
    if (!done())
        loop.exec();
    return done();
}

// Where a click on the header's section lands: its middle, as the user aims.
inline QPoint sectionCentre(const QHeaderView &header, int section)
{
    return QPoint(header.sectionViewportPosition(section) + header.sectionSize(section) / 2,
                  header.viewport()->height() / 2);
}

// One timed step: its time and its longest GUI-thread stop, printed by report.
struct Step
{
    explicit Step(const char *name)
        : name(name)
    {
        meter.start();
        timer.start();
    }
    void report(bool ok)
    {
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        std::printf("%-44s %8.3f s   longest GUI stop %8.1f ms%s\n", name, seconds,
                    meter.stopMs(), ok ? "" : "   (did not finish)");
        std::fflush(stdout);
    }
    const char *name;
    GuiStallMeter meter;
    QElapsedTimer timer;
};

} // namespace WindowBench
