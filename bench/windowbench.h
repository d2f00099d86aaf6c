#pragma once

// What the main-window benchmarks share: waiting until the window's tables have loaded.

#include "mainwindow/mainwindow.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>

namespace WindowBench {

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

} // namespace WindowBench
