// A read-only query over two open tables of 200,000 rows by 10 columns (generated, fixed seeds,
// loaded in Edit mode). Every query copies every open table into its in-memory database on
// the GUI thread, so the copy is timed on its own with a statement that reads nothing
// ("SELECT 1"), then the whole run of "SELECT COUNT(*) FROM csv". One thread only: the run
// never leaves the GUI thread.
// Usage: zbrx_bench_sqlquery [--rows N]

#include "benchsupport.h"
#include "sql/sqlqueryexecutor.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double bestOf(int runs, const std::vector<SqlQueryTable> &tables, const QString &query,
              SqlQueryResult &result)
{
    double best = -1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!SqlQueryExecutor::execute(tables, query, result)) {
            std::fprintf(stderr, "query failed: %s\n", qPrintable(result.errorMessage));
            return -1;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qint64 rows = 200000;
    const QStringList args = app.arguments();
    const qsizetype rowsAt = args.indexOf(QStringLiteral("--rows"));
    if (rowsAt > 0 && rowsAt + 1 < args.size())
        rows = args.at(rowsAt + 1).toLongLong();
    QTemporaryDir dir;
    const QString first = QDir(dir.path()).filePath(QStringLiteral("first.csv"));
    const QString second = QDir(dir.path()).filePath(QStringLiteral("second.csv"));
    if (!ViewBenchTable::writeTable(first, rows, 10, 137)
        || !ViewBenchTable::writeTable(second, rows, 10, 138))
        return 1;
    std::unique_ptr<TableView> a = ViewBenchTable::openView(first, rows);
    std::unique_ptr<TableView> b = ViewBenchTable::openView(second, rows);
    if (!a || !b)
        return 1;
    a->tableModel()->setNumHeaderRows(1);
    b->tableModel()->setNumHeaderRows(1);
    const std::vector<SqlQueryTable> tables
        = SqlQueryExecutor::collectTables({ a.get(), b.get() }, a.get());

    SqlQueryResult result;
    const double copy = bestOf(3, tables, QStringLiteral("SELECT 1"), result);
    const double count = bestOf(3, tables, QStringLiteral("SELECT COUNT(*) FROM csv"), result);
    if (copy < 0 || count < 0)
        return 1;
    std::printf("copy of both tables (SELECT 1), 1 thread: %.1f ms\n", copy);
    std::printf("SELECT COUNT(*) FROM csv, whole execute, 1 thread: %.1f ms (count %s)\n", count,
                qPrintable(result.rows.front().front()));
    return 0;
}
