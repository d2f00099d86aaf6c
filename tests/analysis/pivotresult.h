/*
 * Runs one pivot request on a real worker thread, keeps what it hands over, and builds pivot
 * blocks from that without a pivot tab. compute has to succeed before block is called, since the
 * blocks are made from the stored answer. The free functions build a request and turn header
 * strips and bodies into lines of text that a test can compare.
 */
#pragma once

#include "analysis/pivottable.h"
#include "loadedtable.h"
#include "pivotrun.h"

#include <QMutex>
#include <QtTest>

#include <memory>

// A table's pivot result as the worker hands it over, and blocks built from it the way the
// pivot tab builds them.
struct PivotResult
{
    LoadedTable table;
    Answer answer;
    std::shared_ptr<bool> cancelFlag = std::make_shared<bool>(false);
    std::shared_ptr<QMutex> cancelMutex = std::make_shared<QMutex>();

    // False if the table does not load, if no answer arrives within 60 seconds, or if the worker
    // reports that it did not complete.
    bool compute(const QByteArray &csv, const PivotTableConfig &config)
    {
        if (!table.load(csv))
            return false;
        PivotRun run(table.model);
        // Connected before the request is sent, so the answer cannot be missed. Declared after
        // run, it is also destroyed before the worker's thread object.
        FinishedSpy finished(run.worker);
        run.send(&table.model, config);
        if (!QTest::qWaitFor([&finished] { return finished.count() == 1; }, 60000))
            return false;
        // Takes over the models too, so they outlive the run.
        answer = finished.take();
        return answer.completed;
    }

    // Row 0 is the header row, so its cells are the column titles, in the order of dataCols.
    QStringList dataColumnNames()
    {
        QStringList names;
        for (const int column : answer.config.dataCols)
            names.append(table.model.data(table.model.index(0, column)).toString());
        return names;
    }

    // The header set goes in as a plain pointer and stays owned by answer.
    std::unique_ptr<PivotTable> block(PivotTableDataType measure, int dataIndex,
                                      bool separators = false)
    {
        return std::make_unique<PivotTable>(answer.config, measure, dataColumnNames(), dataIndex,
                                            separators, answer.headerSet.get(), answer.map,
                                            answer.totals);
    }

    // Writes the flag under the mutex that goes with it.
    void setCanceled(bool canceled)
    {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = canceled;
    }
};

inline PivotTableConfig pivotRequest(std::vector<std::int32_t> left, std::vector<std::int32_t> top,
                                     std::vector<std::int32_t> data,
                                     std::vector<PivotTableDataType> measures, bool grandTotal)
{
    PivotTableConfig config;
    config.leftHeaderCols = std::move(left);
    config.topHeaderCols = std::move(top);
    config.dataCols = std::move(data);
    // Each measure can only switch its flag on, so order and repeats do not matter: { Sum, Mean,
    // Sum } sets showSum and showMean and leaves the other flags at their defaults.
    for (const PivotTableDataType measure : measures) {
        config.showSum = config.showSum || measure == PivotTableDataType::Sum;
        config.showMean = config.showMean || measure == PivotTableDataType::Mean;
        config.showMedian = config.showMedian || measure == PivotTableDataType::Median;
        config.showCount = config.showCount || measure == PivotTableDataType::Count;
        config.showVariance = config.showVariance || measure == PivotTableDataType::Variance;
        config.showStdDev = config.showStdDev || measure == PivotTableDataType::StdDev;
    }
    config.showGrandTotal = grandTotal;
    return config;
}

// A strip's or the body's texts, one string per row with "|" between the cells; a cell
// without an item reads as empty.
inline QStringList stripRows(const QTableWidget &strip)
{
    QStringList rows;
    for (int row = 0; row < strip.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < strip.columnCount(); ++column) {
            const QTableWidgetItem *item = strip.item(row, column);
            cells.append(item ? item->text() : QString());
        }
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// The same row format as stripRows, read from a model: cells "a", "" and "3" give "a||3".
inline QStringList bodyRows(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.data(model.index(row, column)).toString());
        rows.append(cells.join(u'|'));
    }
    return rows;
}
