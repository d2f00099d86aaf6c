// The preparation of script cell payloads: prepareSetCells of 1,000,000 cells of a 1,000 x
// 1,000 block in a shuffled order (fixed seed), and prepareSetValues of one 1,000 x 1,000 block
// of values. The payloads are built before the clock starts. Single-threaded by design: the
// preparation runs on one thread (the model's worker for a large batch).
// Usage: zbrx_bench_script_cellwrites [--side N]

#include "benchsupport.h"
#include "scripting/host/scriptcellvalues.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    int side = 1000;
    const int at = int(args.indexOf(QStringLiteral("--side")));
    if (at > 0 && at + 1 < args.size())
        side = std::clamp(args.at(at + 1).toInt(), 1, 5000);

    std::vector<std::pair<int, int>> order;
    order.reserve(std::size_t(side) * std::size_t(side));
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col)
            order.emplace_back(row, col);
    quint64 seed = 204;
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[BenchSupport::nextRandom(seed) % i]);
    QJsonArray cells;
    for (const auto &[row, col] : order)
        cells.append(QJsonObject { { "row", row }, { "col", col }, { "value", row + col } });
    const QJsonObject setCells { { "op", "set_cells" }, { "cells", cells } };
    cells = QJsonArray();

    QJsonArray rows;
    for (int row = 0; row < side; ++row) {
        QJsonArray values;
        for (int col = 0; col < side; ++col)
            values.append(QStringLiteral("v%1").arg(col));
        rows.append(values);
    }
    const QJsonObject setValues { { "range", QJsonObject { { "row", 0 }, { "col", 0 } } },
                                  { "values", rows } };
    rows = QJsonArray();

    qint64 peak = 0;
    bool ok = true;
    // The prepared texts are freed after the clock stops: a batch hands them on to its write.
    PreparedCellChanges changes;
    BenchSupport::timedStep(
        "prepareSetCells, shuffled block",
        [&] {
            ok = prepareSetCells(setCells, changes, {}).isEmpty()
                && changes.ranges.size() == std::size_t(side) && ok;
        },
        peak);
    changes = PreparedCellChanges();
    BenchSupport::timedStep(
        "prepareSetValues, one block",
        [&] {
            ok = prepareSetValues(setValues, changes, {}).isEmpty()
                && changes.valueCount == qint64(side) * side && ok;
        },
        peak);
    changes = PreparedCellChanges();
    return ok ? 0 : 1;
}
