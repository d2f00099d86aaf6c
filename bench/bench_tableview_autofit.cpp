// Auto-fit on the table view, on generated tables (the tools/ generator, fixed seed) loaded in
// Edit mode into a shown 1280 x 800 view:
//   1. the whole-table column fit of 1,000,000 x 10 at precision 500 and at precision 50;
//   2. the whole-table row fit with word wrap of 100,000 x 20;
//   3. applying 10,000,000 row heights in time slices, with the number of slices.
// The fits run on the GUI thread; --threads only changes the loads.
// Usage: zbrx_bench_tableview_autofit [--rows N] [--threads N] (N scales the first table's
// 1,000,000 rows; the others keep their ratio to it)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr qint64 defaultRows = 1000000;

// A shown view over a generated table of rows x columns.
std::unique_ptr<TableView> loadView(const QTemporaryDir &dir, qint64 rows, int columns,
                                    const char *name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!ViewBenchTable::writeTable(path, rows, columns, 11))
        return nullptr;
    QElapsedTimer timer;
    timer.start();
    auto view = ViewBenchTable::openView(path, rows);
    QFile::remove(path);
    if (!view)
        return nullptr;
    std::printf("load %lld x %d: %.3f s\n",
                static_cast<long long>(view->tableModel()->getDataRowCount()), columns,
                double(timer.nsecsElapsed()) / 1e9);
    return view;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 10000000,
                                               "zbrx_bench_tableview_autofit", rows))
        return 2;
    QTemporaryDir dir;
    qint64 runPeak = 0;

    if (auto view = loadView(dir, rows, 10, "columns.csv")) {
        for (int precision : { 500, 50 }) {
            view->horizontalHeader()->setResizeContentsPrecision(precision);
            const QByteArray name = "column fit, precision " + QByteArray::number(precision);
            BenchSupport::timedStep(
                name.constData(), [&view] { view->resizeColumnsToContents(); }, runPeak);
        }
    }

    if (auto view = loadView(dir, std::max<qint64>(1, rows / 10), 20, "rows.csv")) {
        view->autoFitRowHeight = true;
        view->setWordWrap(true);
        BenchSupport::timedStep(
            "row fit with wrap", [&view] { view->resizeRowsToContents(); }, runPeak);
    }

    if (auto view = loadView(dir, 1, 1, "one.csv")) {
        TableModel *model = view->tableModel();
        const int sections = int(std::min<qint64>(rows * 10, 100000000));
        view->setMinNumRows(sections);
        std::vector<int> sizes(std::size_t(model->rowCount()), 30);
        int slices = 0;
        QObject::connect(model, &TableModel::updateProgressSignal, model, [&slices] { ++slices; });
        model->initCellOperation(QStringLiteral("Applying sizes..."), {}, false, false);
        bool applied = false;
        BenchSupport::timedStep(
            "apply row heights", [&] { applied = view->applySectionSizes(sizes, Axis::Row); },
            runPeak);
        model->closeCellOperation();
        std::printf("%zu row heights in %d slices, %s\n", sizes.size(), slices,
                    applied ? "applied" : "cancelled");
    }
    std::printf("peak over the run %.1f MiB\n", BenchSupport::mib(double(runPeak)));
    return 0;
}
