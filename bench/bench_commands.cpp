// The cost of command tables: the first one a process builds (which declares the definitions),
// every later one (a copy of the declared rows) and copies of a built table, as a window, view,
// header or preferences page makes them. Median and 95th percentile of 1,000 runs each; the
// first construction is timed in 1,000 fresh child processes of this program.

#include "commands/commandtable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 1000;

void report(const char *what, std::vector<qint64> nanos)
{
    std::sort(nanos.begin(), nanos.end());
    const auto at = [&nanos](double share) {
        return double(nanos[std::min(nanos.size() - 1, std::size_t(share * double(nanos.size())))])
            / 1000.0;
    };
    std::printf("%-28s median %9.1f us   p95 %9.1f us   (%zu runs)\n", what, at(0.5), at(0.95),
                nanos.size());
}

template<typename Work> std::vector<qint64> timed(Work work)
{
    std::vector<qint64> nanos;
    nanos.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        nanos.push_back(timer.nsecsElapsed());
    }
    return nanos;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--first")) {
        QElapsedTimer timer;
        timer.start();
        const CommandTable table;
        const qint64 elapsed = timer.nsecsElapsed();
        std::printf("%lld %zu\n", static_cast<long long>(elapsed), table.commands.size());
        return 0;
    }

    std::vector<qint64> first;
    first.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(app.applicationFilePath(), { QStringLiteral("--first") });
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            std::fprintf(stderr, "the child run failed\n");
            return 1;
        }
        first.push_back(child.readAllStandardOutput().split(' ').value(0).toLongLong());
    }
    report("first construction", first);

    report("later construction", timed([] {
               const CommandTable table;
               Q_UNUSED(table);
           }));
    const CommandTable source;
    report("copy", timed([&source] {
               const CommandTable copy(source);
               Q_UNUSED(copy);
           }));
    CommandTable target;
    report("assignment", timed([&source, &target] { target = source; }));
    return 0;
}
