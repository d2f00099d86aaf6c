// The cost of command tables: the first one a process builds (which declares the definitions),
// every later one (a copy of the declared rows) and copies of a built table, as a window, view,
// header or preferences page makes them; then a window's share: making its actions, one walk
// of its context word over every row, and retranslating in English and with a catalogue that
// translates every name. Median and 95th percentile of 1,000 runs each; the first construction
// is timed in 1,000 fresh child processes of this program. All of it runs on the GUI thread.

#include "commands/commandtable.h"
#include "core/context.h"
#include "support/contexttranslator.h"
#include "support/recordingcommandwindow.h"

#include <QApplication>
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

// The window's share, each run on a fresh copy of a built table.
void benchWindow(const CommandTable &source)
{
    std::vector<qint64> nanos;
    nanos.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        RecordingCommandWindow window;
        CommandTable table(source);
        QElapsedTimer timer;
        timer.start();
        table.createMainWindowActions(&window);
        nanos.push_back(timer.nsecsElapsed());
    }
    report("window actions", nanos);

    RecordingCommandWindow window;
    CommandTable table(source);
    table.createMainWindowActions(&window);
    // Two words that differ in many rows, so every walk changes actions.
    Context navigating = 0;
    addContextFlags(navigating, TABLE_NAVIGATION_CONTEXT);
    Context editing = 0;
    addContextFlags(editing, CELL_EDITING_CONTEXT);
    int walk = 0;
    report("context walk", timed([&] {
               const Context word = (walk++ % 2) ? editing : navigating;
               for (const Command &command : table.commands) {
                   if (command.action)
                       command.action->setEnabled(command.isEnabledIn(word));
               }
           }));

    report("retranslate, english", timed([&table] { table.retranslate(); }));
    ContextTranslator translator("Commands");
    for (const Command &command : table.commands) {
        translator.texts.insert(command.name, command.name + QStringLiteral(" (de)"));
        translator.texts.insert(command.category, command.category + QStringLiteral(" (de)"));
    }
    QCoreApplication::installTranslator(&translator);
    report("retranslate, translated", timed([&table] { table.retranslate(); }));
    QCoreApplication::removeTranslator(&translator);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--first") == 0) {
        QCoreApplication app(argc, argv);
        QElapsedTimer timer;
        timer.start();
        const CommandTable table;
        const qint64 elapsed = timer.nsecsElapsed();
        std::printf("%lld %zu\n", static_cast<long long>(elapsed), table.commands.size());
        return 0;
    }
    // The window's actions need widgets, and no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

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
    benchWindow(source);
    return 0;
}
