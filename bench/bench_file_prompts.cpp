// Opening the Go to File prompt over a side-bar folder of generated files.
//   zbrx_bench_file_prompts
// Generates 100 folders of 1,000 small files each (100,000 files) under one folder that the
// window's side bar opens, then times the file walk alone (collectFolderFilePaths on a side bar
// of its own over the same folder), the whole prompt opening (walk, one choice per file, the
// launcher built and presented) and the first keystroke typed into it. Everything runs on the
// GUI thread: one thread.

#include "commands/commandtable.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int folders = 100;
constexpr int filesPerFolder = 1000;

bool generateTree(const QString &root)
{
    for (int d = 0; d < folders; ++d) {
        const QString folder = QStringLiteral("%1/f%2").arg(root).arg(d, 3, 10, QLatin1Char('0'));
        if (!QDir().mkpath(folder))
            return false;
        for (int f = 0; f < filesPerFolder; ++f) {
            QFile file(QStringLiteral("%1/data%2.csv").arg(folder).arg(f, 4, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly) || file.write("a,b\n1,2\n") != 8)
                return false;
        }
    }
    return true;
}

ExtensionData csvRow()
{
    ExtensionData row;
    row.extension = QStringLiteral("csv");
    return row;
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !generateTree(dir.path())) {
        std::fprintf(stderr, "could not generate the files\n");
        return 1;
    }
    std::printf("one thread (the walk, the choices and the filter run on the GUI thread)\n");

    {
        CommandTable commands;
        SideBar bar(commands);
        bar.setFileExtensions({ csvRow() });
        bar.applyNameFilters();
        bar.openFolder(dir.path());
        QStringList files;
        bar.collectFolderFilePaths(files); // warms the directory cache
        files.clear();
        QElapsedTimer timer;
        timer.start();
        bar.collectFolderFilePaths(files);
        std::printf("collectFolderFilePaths: %lld files in %.1f ms\n",
                    static_cast<long long>(files.size()), msSince(timer));
    }

    MainWindow window;
    window.setFileExtensionOptions({ csvRow() });
    window.resize(1100, 700);
    window.show();
    if (!window.openFolder(dir.path())) {
        std::fprintf(stderr, "the side bar did not open the folder\n");
        return 1;
    }
    QApplication::processEvents();
    constexpr int runs = 3;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        window.onGoToFilePrompt();
        const double opened = msSince(timer);
        PaneView *pane = window.activePaneView();
        Launcher *launcher = pane ? pane->hostedLauncher() : nullptr;
        if (!launcher) {
            std::fprintf(stderr, "no launcher presented\n");
            return 1;
        }
        const std::size_t choices = launcher->optionData().size();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        timer.restart();
        QApplication::sendEvent(launcher->promptEditor(), &press);
        const double keystroke = msSince(timer);
        std::printf("run %d: Go to File opened with %zu choices in %.1f ms; first keystroke "
                    "%.1f ms\n",
                    run + 1, choices, opened, keystroke);
        launcher->closeLauncher();
        QApplication::processEvents();
    }
    return 0;
}
