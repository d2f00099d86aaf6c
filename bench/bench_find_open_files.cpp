// Find in every open file: three generated tables (fixed seeds) opened in one window, then a
// find-all of a substring that about 1 % of the cells hold, picked from a sample of the first
// table. Prints the load time, the find's wall time and the number of matches.
//
// Usage: zbrx_bench_find_open_files [--rows N] [--threads N]

#include "benchsupport.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The three-letter piece whose share of the sampled cells comes nearest 1 %.
QString substringNearOnePercent(const QByteArray &sample)
{
    QHash<QString, int> cellsHolding;
    int cells = 0;
    for (const QByteArray &line : sample.split('\n')) {
        // The split knows no CSV quoting: a quoted cell with a comma in it counts as two, and the
        // text after the last line break counts as a cell too, so the shares are approximate.
        for (const QByteArray &cell : line.split(',')) {
            const QString text = QString::fromUtf8(cell).toLower();
            ++cells;
            QSet<QString> seen;
            for (qsizetype i = 0; i + 3 <= text.size(); ++i) {
                const QString piece = text.mid(i, 3);
                // A quote mark may belong to the file's quoting and not to the cell's value, so
                // pieces with one are skipped. The set makes this a count of cells, not of
                // occurrences: "banana" adds one to "ana", not two.
                if (!piece.contains(QLatin1Char('"')) && !seen.contains(piece)) {
                    seen.insert(piece);
                    ++cellsHolding[piece];
                }
            }
        }
    }
    QString best;
    double bestDistance = 1.0;
    for (auto it = cellsHolding.cbegin(); it != cellsHolding.cend(); ++it) {
        // A piece in 120 of 10,000 cells has distance 0.002, one in 70 has 0.003, so the first
        // wins. The comparison is strict, so on a tie the piece met first stays.
        const double distance = qAbs(double(it.value()) / qMax(cells, 1) - 0.01);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = it.key();
        }
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = 1000000;
    int threads = 0;
    if (!BenchSupport::Options("zbrx_bench_find_open_files")
             .number("--rows", rows)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    // The table jobs split their rows over the shared pool, whose limit this sets.
    if (threads > 0)
        ThreadPool::setThreadLimit(threads);
    // Declared before the window and so destroyed after it: the files stay on disk as long as the
    // window exists.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QStringList paths;
    QByteArray sample;
    for (int table = 0; table < 3; ++table) {
        CsvGeneratorOptions options;
        options.seed = 20261228 + table;
        options.targetRows = rows;
        options.targetBytes = 0;
        options.columns = 10;
        CsvGenerator generator(options);
        const QString path = dir.filePath(QStringLiteral("table%1.csv").arg(table));
        if (!generator.writeToFile(path))
            return 1;
        paths.append(path);
        // At most 2 MiB are read, so picking the needle costs the same however many rows are asked
        // for; the last line may be cut.
        if (table == 0) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                sample = file.read(2 << 20);
        }
    }
    const QString needle = substringNearOnePercent(sample);

    MainWindow window;
    // The window lives on the stack, so Qt must not delete it on close.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QElapsedTimer timer;
    timer.start();
    window.openFiles(paths);
    for (TableView *view : window.getAllTableViews()) {
        // Handles events in slices of up to 50 ms until the view is no longer busy. A view without
        // a model or a file path is not waited for.
        while (view->tableModel() && !view->tableModel()->filePath().isEmpty()
               && view->isBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::printf("rows %lld x 10 in 3 tables, threads %d, loaded in %.2f s\n",
                static_cast<long long>(rows), ThreadPool::threadCount(),
                double(timer.nsecsElapsed()) / 1e9);

    FindReplaceQuery query;
    query.mode = 2;
    query.findText = needle;
    PaneContainer *container = window.findChild<PaneContainer *>();
    if (!container)
        return 1;
    // The find takes no arguments, so the query has to be set before the call; setting it stays
    // outside the measured time.
    container->findReplaceWidget()->setFieldQuery(query);
    timer.restart();
    window.findAllOpenFilesMatches();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    qint64 matches = 0;
    for (const OpenFileFindResult &result :
         container->findResultsWidget()->allOpenFilesResults())
        matches += qint64(result.matches.size());
    // Three tables of ten columns make 30 cells per row asked for: 1,000,000 rows give 30,000,000
    // cells, and 300,000 matches print as 1.00 %.
    std::printf("find all \"%s\": %.2f s, %lld matching cells (%.2f %% of %lld)\n",
                needle.toUtf8().constData(), seconds, static_cast<long long>(matches),
                100.0 * double(matches) / double(rows * 30), static_cast<long long>(rows * 30));
    return 0;
}
