// Output of a command through the terminal into the shell terminal widget, and recolouring a
// document of many fragments.
//   zbrx_bench_terminal_output [MiB]

#include "csvgenerator.h"
#include "panes/terminal/terminaltext.h"
#include "panes/terminal/terminalwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>

namespace {

// Writes a generated CSV into a temporary folder, has the terminal cat it, and times from just
// before the launch until the terminal reports the command finished.
void benchOutput(qint64 mebibytes)
{
    // Declared before the terminal, so it is destroyed after it and the folder outlives the widget
    // working in it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data.csv"));
    CsvGeneratorOptions options;
    options.targetBytes = mebibytes << 20;
    CsvGenerator generator(options);
    if (!generator.writeToFile(path)) {
        std::printf("could not write %s\n", qPrintable(path));
        return;
    }
    // The rate uses the size really written, not the requested target.
    const double bytes = double(generator.bytesGenerated());

    TerminalWidget terminal;
    terminal.resize(800, 400);
    // The command names data.csv without a path, so it has to run in this folder.
    terminal.setWorkingDirectory(folder.path());
    terminal.clearTerminal();

    // The gap between two turns of a zero timer is the longest the event loop stayed busy.
    QElapsedTimer sinceTurn;
    qint64 longestTurnNs = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestTurnNs = qMax(longestTurnNs, sinceTurn.nsecsElapsed());
        sinceTurn.restart();
    });

    QElapsedTimer clock;
    clock.start();
    // Started before the probe and runCommand, so the first gap also counts the time spent in the
    // launch call.
    sinceTurn.start();
    probe.start(0);
    terminal.runCommand(QStringLiteral("cat data.csv"));
    while (terminal.isCommandRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    probe.stop();
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("cat of %.1f MiB through the terminal: %.2f s, %.1f MiB/s, longest event-loop "
                "turn %.1f ms, document %d characters\n",
                bytes / (1 << 20), seconds, bytes / (1 << 20) / seconds, longestTurnNs / 1e6,
                terminal.document()->characterCount());
}

void benchRecolor(int fragments)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const QColor colors[] = { Qt::green, Qt::white, Qt::red, Qt::cyan };
    for (int i = 0; i < fragments; ++i) {
        // Neighbours differ in format because Qt merges adjacent text of equal format into one
        // fragment. Kind and colour cycle together: i = 5 gives kind 2 and white.
        const auto kind = TerminalTextKind(1 + i % 4);
        cursor.insertText(i % 10 == 9 ? QStringLiteral("line end\n") : QStringLiteral("text "),
                          TerminalText::formatForKind(kind, colors[i % 4]));
    }
    QElapsedTimer clock;
    clock.start();
    // Yellow is none of the four colours inserted above, so a matching fragment really changes.
    TerminalText::recolorKind(&document, TerminalTextKind::Error, Qt::yellow);
    std::printf("recolour of one kind over %d fragments: %.1f ms\n", fragments,
                clock.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const qint64 mebibytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50;
    std::printf("the terminal runs on the GUI thread alone; one figure serves all thread "
                "counts\n");
    // Text that is not a number parses as 0, which, like a negative size, becomes 1 MiB here.
    benchOutput(qMax<qint64>(1, mebibytes));
    benchRecolor(100000);
    return 0;
}
