// Counting for a replace across open files: three generated tables (1,000,000 rows x 10
// columns each by default, every tenth row's first cell holding the match, so 100,000
// matches a table) open in one window; replaceAllOpenFilesMatches runs its find-all and
// count over all three and is answered "Do Not Replace", once with plain text and once with a
// regular expression. Prints the time and peak memory of each run.
// Usage: zbrx_bench_replace_all [--rows N] [--threads N] (every core by default, --threads 1
// for the one-thread figures)

#include "benchsupport.h"
#include "find/findreplacewidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "windowbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 defaultRows = 1000000;
constexpr int columns = 10;
constexpr int tables = 3;

bool writeTable(const QString &path, qint64 rows, int table)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray line;
    for (qint64 row = 0; row < rows; ++row) {
        line.clear();
        for (int col = 0; col < columns; ++col) {
            if (col)
                line += ',';
            if (col == 0 && row % 10 == 0)
                line += "needle";
            line += 't' + QByteArray::number(table) + 'r' + QByteArray::number(row) + 'c'
                + QByteArray::number(col);
        }
        line += '\n';
        if (file.write(line) != line.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 100000000,
                                               "zbrx_bench_replace_all", rows))
        return 2;

    QTemporaryDir dir;
    QStringList paths;
    for (int t = 0; t < tables; ++t) {
        paths << dir.filePath(QStringLiteral("table%1.csv").arg(t));
        if (!writeTable(paths.last(), rows, t))
            return 1;
    }
    WindowBench::ShownWindow opened;
    MainWindow &window = opened.window;
    if (!window.openFiles(paths) || !WindowBench::waitForLoads(window, rows, size_t(tables))) {
        std::fprintf(stderr, "the tables did not load\n");
        return 1;
    }

    qint64 runPeak = 0;
    const qint64 expected = tables * ((rows + 9) / 10);
    for (const bool regex : { false, true }) {
        FindReplaceQuery query;
        query.mode = 1;
        query.findText = regex ? QStringLiteral("ne+dle") : QStringLiteral("needle");
        query.replaceText = QStringLiteral("pin");
        query.regex = regex;
        window.paneGrid()->findReplaceWidget()->setFieldQuery(query);
        MsgBox::enableScriptedAnswers(
            { { QMessageBox::NoButton, QStringLiteral("Do Not Replace"), false } });
        BenchSupport::timedStep(regex ? "count, regular expression" : "count, plain text",
                                [&window] { window.replaceAllOpenFilesMatches(); }, runPeak);
        const auto boxes = MsgBox::takeTestRequests();
        const QString wanted = QStringLiteral("Make %1 replacements across %2 files?")
                                   .arg(expected)
                                   .arg(tables);
        if (boxes.size() != 1 || boxes.first().text != wanted) {
            std::fprintf(stderr, "unexpected count: %s\n",
                         boxes.isEmpty() ? "no box" : qPrintable(boxes.first().text));
            return 1;
        }
        MsgBox::disableTestSeam();
    }
    std::printf("peak of the run %.1f MiB\n", BenchSupport::mib(double(runPeak)));
    return 0;
}
