// The find-all results list filled with generated matches: setResults (one table) and
// setAllOpenFilesResults (the same matches over three tables) with 10,000, 1,000,000 and
// 10,000,000 matches. Prints, per fill, the wall time of the fill in a shown list and the peak
// resident memory it added above the matches themselves. The fill runs on the GUI thread only,
// so there is no thread count to vary.
//
// Memory a fill frees stays with the process, so a later fill in the same run can show less;
// --fill single or --fill all runs one kind alone for clean memory figures.
//
// Usage: zbrx_bench_find_results [--max N] [--fill single|all]
//   N: the largest count to run, 10000000 by default

#include "benchsupport.h"
#include "find/findresultsmodel.h"
#include "find/findresultswidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <cstdio>

namespace {

// Matches over a table of 40 columns, row by row, with texts shared between matches as a
// search over repeated values gives them, kept for the first matches as a search keeps them.
FoundCells generatedMatches(qint64 first, qint64 count)
{
    const QStringList texts { QStringLiteral("Smith"), QStringLiteral("Anna Smith"),
                              QStringLiteral("Smithfield Road 12"), QStringLiteral("smith@x.org") };
    FoundCells results;
    results.cells.reserve(std::size_t(count));
    for (qint64 i = first; i < first + count; ++i) {
        results.cells.push_back({ int(i / 40) + 1, int(i % 40) + 1, 1 });
        if (std::size_t(i - first) < FoundCells::textedCount)
            results.texts.push_back(texts.at(int(i % texts.size())));
    }
    return results;
}

struct Figure
{
    double milliseconds = 0;
    qint64 addedBytes = 0;
    int rows = 0;
};

template<typename Fill> Figure measure(FindResultsWidget &list, Fill fill)
{
    QApplication::processEvents();
    BenchSupport::resetPeakResident();
    const qint64 before = BenchSupport::peakResidentBytes();
    QElapsedTimer timer;
    timer.start();
    fill();
    QApplication::processEvents();
    Figure figure;
    figure.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    figure.addedBytes = BenchSupport::peakResidentBytes() - before;
    figure.rows = list.resultsModel()->rowCount();
    return figure;
}

void print(const char *what, qint64 count, const Figure &figure)
{
    std::printf("%-24s %10lld matches: %9.1f ms, %7.1f MiB above the matches, %d rows\n", what,
                static_cast<long long>(count), figure.milliseconds,
                double(figure.addedBytes) / (1024.0 * 1024.0), figure.rows);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 maxCount = 10000000;
    bool runSingle = true;
    bool runAll = true;
    const QStringList args = QApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); i += 2) {
        const QString value = args.value(i + 1);
        if (args.at(i) == QLatin1String("--max") && value.toLongLong() > 0) {
            maxCount = value.toLongLong();
        } else if (args.at(i) == QLatin1String("--fill")
                   && (value == QLatin1String("single") || value == QLatin1String("all"))) {
            runSingle = value == QLatin1String("single");
            runAll = !runSingle;
        } else {
            std::fprintf(stderr, "usage: zbrx_bench_find_results [--max N] [--fill single|all]\n");
            return 2;
        }
    }
    std::printf("one match: %zu bytes\n", sizeof(FoundCell));

    FindResultsWidget list;
    list.resize(800, 200);
    list.show();
    for (const qint64 count : { qint64(10000), qint64(1000000), qint64(10000000) }) {
        if (count > maxCount)
            break;
        if (runSingle) {
            FoundCells single = generatedMatches(0, count);
            print("setResults", count, measure(list, [&] { list.setResults(std::move(single)); }));
            list.setResults({});
        }
        if (!runAll)
            continue;

        OpenFileFindResults files(3);
        for (qint64 i = 0; i < 3; ++i)
            files[std::size_t(i)].matches
                = generatedMatches(count * i / 3, count * (i + 1) / 3 - count * i / 3);
        for (size_t i = 0; i < files.size(); ++i)
            files[i].fileName = QStringLiteral("table%1.csv").arg(i + 1);
        print("setAllOpenFilesResults", count,
              measure(list, [&] { list.setAllOpenFilesResults(std::move(files)); }));
        list.setResults({});
    }
    return 0;
}
