#pragma once

#include "analysis/loadedtable.h"
#include "charts/chartwidget.h"
#include "charts/chartwidgetworker.h"
#include "core/threadhandoff.h"

#include <QFile>
#include <QSemaphore>

#include <climits>
#include <memory>

// A table loaded from CSV text under a file name of the test's choosing, one header row, and
// its chart tab. The tab is built after the table and can be destroyed on its own.
struct ChartTab
{
    TableDataFixture files;
    std::unique_ptr<TableModel> model = std::make_unique<TableModel>(true);
    std::unique_ptr<ChartWidget> tab;

    bool load(const QByteArray &csv, const QString &name = QStringLiteral("table.csv"))
    {
        const QString path = files.write(name, csv);
        if (path.isEmpty())
            return false;
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        model->setNumHeaderRows(1);
        tab = std::make_unique<ChartWidget>(model.get(), Settings());
        tab->resize(900, 500);
        return model->rowCount() > 0;
    }
    bool loadFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && load(file.readAll(), QFileInfo(path).fileName());
    }

    // Selects one cell in each of the columns.
    void select(const QList<int> &columns)
    {
        QList<QPoint> cells;
        for (int column : columns)
            cells.append(QPoint(column, 1));
        selectCells(*model, cells);
    }
};

// Keeps the tab's worker thread busy, so that the requests sent meanwhile wait behind it in
// the order sent, as they would behind a long computation. Until release(), or, with
// untilCanceled, until the tab sets the shared cancel flag, as a long computation would
// notice it at its next check.
class HeldWorker
{
public:
    HeldWorker(ChartWidget &tab, bool untilCanceled)
    {
        ChartWidgetWorker *worker = tab.chartWorker();
        // Shared, as the worker may still be on its way out when this is gone.
        std::shared_ptr<Gates> held = gates;
        ThreadHandoff::post(worker, [held, worker, untilCanceled] {
            held->entered.release();
            while (!held->released.tryAcquire(1, 1))
                if (untilCanceled && worker->isCanceled())
                    return;
        });
        gates->entered.acquire();
    }
    ~HeldWorker() { release(); }
    HeldWorker(const HeldWorker &) = delete;
    HeldWorker &operator=(const HeldWorker &) = delete;

    void release()
    {
        if (!freed)
            gates->released.release();
        freed = true;
    }

private:
    struct Gates
    {
        QSemaphore entered;
        QSemaphore released;
    };
    std::shared_ptr<Gates> gates = std::make_shared<Gates>();
    bool freed = false;
};
