// The column tools popup over generated tables in Edit storage: opening it on a numeric column
// short enough to be read whole (199,999 data rows) and on a long one that is sampled
// (2,000,000 data rows), and one values choice applied live to the long table. Timed on every
// core and on one thread.
// Usage: zbrx_bench_columntools_filters [--rows N] [--repeats N]

#include "benchsupport.h"
#include "columntools/columntoolsvaluelist.h"
#include "columntools/columntoolswidget.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

// "id,name,price" rows: eight names in turn, prices roughly normal around 500.
bool writeTable(const QString &path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    static const char *names[] = { "pear", "apple", "plum", "fig", "lime", "kiwi", "date", "yuzu" };
    // The fixed seed repeats the same prices on every run, so timings compare like with like.
    std::mt19937_64 random(147);
    std::normal_distribution<double> value(500.0, 120.0);
    QByteArray block = "id,name,price\n";
    for (int row = 0; row < rows; ++row) {
        block += QByteArray::number(row) + ',' + names[row % 8] + ','
            + QByteArray::number(value(random), 'f', 2) + '\n';
        // Flushing once the block passes 1 MiB keeps memory flat however many rows are asked for.
        if (block.size() > (1 << 20)) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    // Writes the rows left since the last flush; an empty block writes 0 bytes and still counts as
    // success.
    return file.write(block) == block.size();
}

struct Table
{
    TableModel *model = nullptr;
    std::unique_ptr<TableView> view;

    bool load(const QString &path, int rows)
    {
        // The file is closed when writeTable returns, so loadFile below reads all of it.
        if (!writeTable(path, rows))
            return false;
        view = std::make_unique<TableView>();
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        model->setNumHeaderRows(1);
        view->setModel(model);
        // The model's data row count includes the header line, so 199,999 generated rows must give
        // 200,000.
        return model->getDataRowCount() == rows + 1;
    }
};

double best(int repeats, const std::function<void()> &run)
{
    // -1 marks that no run has finished yet, and is what the caller gets when repeats is below 1.
    double fastest = -1;
    for (int r = 0; r < repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        run();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        fastest = fastest < 0 ? ms : std::min(fastest, ms);
    }
    return fastest;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rows = 2000000;
    int repeats = 3;
    if (!BenchSupport::Options("zbrx_bench_columntools_filters")
             .number("--rows", rows)
             .number("--repeats", repeats)
             .read(QApplication::arguments().mid(1)))
        return 2;
    QTemporaryDir dir;
    Table whole;
    Table sampled;
    // --rows changes the sampled table only. The || chain stops at the first failure, so no path
    // is built in an invalid folder.
    if (!dir.isValid() || !whole.load(dir.filePath(QStringLiteral("whole.csv")), 199999)
        || !sampled.load(dir.filePath(QStringLiteral("sampled.csv")), rows)) {
        std::fprintf(stderr, "the tables did not load\n");
        return 1;
    }
    const auto open = [](Table &table, bool expectSampled) {
        // Column 2 is the price. The popup is destroyed at the end of the lambda, so the timed
        // figure covers closing it as well as opening it. An unexpected reading is reported but
        // does not stop the run.
        auto popup
            = std::make_unique<ColumnToolsWidget>(nullptr, table.view.get(), 2, false, nullptr);
        if (!popup->numeric() || popup->isSampled() != expectSampled)
            std::fprintf(stderr, "unexpected column reading\n");
    };
    for (const int threads : { 0, 1 }) {
        ThreadPool::setThreadLimit(threads);
        std::printf("threads %2d: open, 199,999 rows read whole: %.0f ms\n",
                    ThreadPool::threadCount(), best(repeats, [&] { open(whole, false); }));
        std::printf("threads %2d: open, %d rows sampled: %.0f ms\n", ThreadPool::threadCount(),
                    rows, best(repeats, [&] { open(sampled, true); }));
        // One value unticked on the long table; ticking it again, untimed, removes the filter.
        double apply = -1;
        for (int r = 0; r < repeats; ++r) {
            // Column 1 is the name, with eight distinct values. The popup is built before the
            // timer starts, which leaves only the filtering in the figure.
            ColumnToolsWidget popup(nullptr, sampled.view.get(), 1, false, nullptr);
            QElapsedTimer timer;
            timer.start();
            popup.valuesList()->item(0)->setCheckState(Qt::Unchecked);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            // The names take turns, so each covers an eighth of the rows: 2,000,000 / 8 = 250,000
            // hidden. The count is exact for every name only when --rows is a multiple of 8; with
            // 10 rows the first two names occur twice and the others once.
            if (sampled.model->filteredOutRows().size() != std::size_t(rows / 8))
                std::fprintf(stderr, "the filter hid %zu rows\n",
                             sampled.model->filteredOutRows().size());
            // Ticking the value again gives the next repeat an unfiltered table to start from.
            popup.valuesList()->item(0)->setCheckState(Qt::Checked);
            apply = apply < 0 ? ms : std::min(apply, ms);
        }
        std::printf("threads %2d: one values apply, %d rows: %.0f ms\n", ThreadPool::threadCount(),
                    rows, apply);
        // A filter left behind would carry over into the one-thread pass, which would then time a
        // table with rows already hidden.
        if (sampled.model->filters.size() != 0)
            std::fprintf(stderr, "the filter stayed\n");
    }
    ThreadPool::setThreadLimit(0);
    return 0;
}
