// A read-only query over two open tables of 200,000 rows by 10 columns (generated, fixed seeds,
// loaded in Edit mode). Every query copies every open table into its in-memory database on
// the GUI thread, so the copy is timed on its own with a statement that reads nothing
// ("SELECT 1"), then the whole run of "SELECT COUNT(*) FROM csv". One thread only: the run
// never leaves the GUI thread.
// Then the query editor's rebuild of its schema tree and completion words for 20 open tables
// of 200 columns, and the refill of its saved-queries list from 500 saved files.
// Usage: zbrx_bench_sqlquery [--rows N]

#include "benchsupport.h"
#include "sql/filters/saveditemstore.h"
#include "sql/sqlqueryeditorwidget.h"
#include "sql/sqlqueryexecutor.h"
#include "table/storage/cellspanreader.h"
#include "texteditor/codeeditor.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

    // What reading every cell costs, without the database: the copy reads them as these views.
    QElapsedTimer readTimer;
    readTimer.start();
    qsizetype bytes = 0;
    for (const TableView *view : { a.get(), b.get() }) {
        const TableModel *model = view->tableModel();
        const TableData &data = model->tableData;
        CellSpanReader reader(data.container);
        for (int row = model->headerRowBound(); row < model->getDataRowCount(); ++row) {
            for (int col = 0; col < model->getDataColCount(); ++col)
                bytes += qsizetype(data.readRawCellSpan(row, col, reader).size());
        }
    }
    std::printf("reading every cell of both tables, 1 thread: %.1f ms (%lld bytes)\n",
                double(readTimer.nsecsElapsed()) / 1e6, static_cast<long long>(bytes));

    SqlQueryResult result;
    const double copy = bestOf(3, tables, QStringLiteral("SELECT 1"), result);
    const double count = bestOf(3, tables, QStringLiteral("SELECT COUNT(*) FROM csv"), result);
    if (copy < 0 || count < 0)
        return 1;
    a.reset();
    b.reset();
    std::printf("copy of both tables (SELECT 1), 1 thread: %.1f ms\n", copy);
    std::printf("SELECT COUNT(*) FROM csv, whole execute, 1 thread: %.1f ms (count %s)\n", count,
                qPrintable(result.rows.front().front()));

    // Twenty tables of 200 columns, each with its header row only.
    QByteArray header;
    for (int col = 0; col < 200; ++col)
        header += (col ? "," : "") + QByteArray("column_") + QByteArray::number(col);
    header += "\n1\n";
    std::vector<std::unique_ptr<TableView>> wide;
    std::vector<TableView *> wideViews;
    for (int t = 0; t < 20; ++t) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("wide%1.csv").arg(t));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size())
            return 1;
        file.close();
        wide.push_back(ViewBenchTable::openView(path, 1));
        if (!wide.back())
            return 1;
        wide.back()->tableModel()->setNumHeaderRows(1);
        wideViews.push_back(wide.back().get());
    }
    app.setProperty("zbrx_app_config_location",
                    QDir(dir.path()).filePath(QStringLiteral("config")));
    SqlQueryEditorWidget editor(Settings(), {}, nullptr, nullptr, false);
    editor.show();
    QApplication::processEvents();
    const std::vector<SqlQueryTable> wideTables
        = SqlQueryExecutor::collectTables(wideViews, wideViews.front());
    double rebuild = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        editor.setTables(wideTables);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        rebuild = rebuild < 0 ? ms : std::min(rebuild, ms);
    }
    std::printf("schema tree and completer for 20 tables x 200 columns, 1 thread: %.1f ms\n",
                rebuild);

    QDir().mkpath(SavedItemStore::sqlQueriesFolder());
    for (int i = 0; i < 500; ++i) {
        QFile file(QDir(SavedItemStore::sqlQueriesFolder())
                       .filePath(QStringLiteral("query %1.sql").arg(i)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("SELECT city, COUNT(*) FROM csv GROUP BY city\n");
    }
    double refill = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        editor.refreshSavedQueriesList();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        refill = refill < 0 ? ms : std::min(refill, ms);
    }
    std::printf("saved-queries list from 500 files, 1 thread: %.1f ms (%lld rows)\n", refill,
                static_cast<long long>(editor.savedQueryNames().size()));
    return 0;
}
