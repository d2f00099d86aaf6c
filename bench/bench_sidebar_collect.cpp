// The side bar's file list for the go-to-file prompts and its height pass.
//   zbrx_bench_sidebar_collect
// Generates 1,000 folders of 100 small files each (10 groups of 100 folders), then times
// collectFolderFilePaths over all of them and one resizeTrees over a tree with every row of one
// group (10,000 files and their folders) visible. The walk runs on the calling thread only.

#include "commands/commandtable.h"
#include "panes/sidebar/sidebar.h"
#include "panes/sidebar/sidebarfolderproxymodel.h"
#include "panes/sidebar/sidebartreeview.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int groups = 10;
constexpr int foldersPerGroup = 100;
constexpr int filesPerFolder = 100;

bool generateTree(const QString &root)
{
    for (int g = 0; g < groups; ++g) {
        for (int d = 0; d < foldersPerGroup; ++d) {
            const QString folder = QStringLiteral("%1/g%2/f%3")
                                       .arg(root)
                                       .arg(g, 2, 10, QLatin1Char('0'))
                                       .arg(d, 3, 10, QLatin1Char('0'));
            if (!QDir().mkpath(folder))
                return false;
            for (int f = 0; f < filesPerFolder; ++f) {
                QFile file(
                    QStringLiteral("%1/data%2.csv").arg(folder).arg(f, 3, 10, QLatin1Char('0')));
                if (!file.open(QIODevice::WriteOnly) || file.write("a,b\n1,2\n") != 8)
                    return false;
            }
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

void benchCollect(const QString &root)
{
    CommandTable commands;
    SideBar bar(commands);
    bar.setFileExtensions({ csvRow() });
    bar.applyNameFilters();
    bar.openFolder(root);
    QStringList files;
    bar.collectFolderFilePaths(files); // warms the directory cache
    constexpr int runs = 3;
    QElapsedTimer timer;
    timer.start();
    for (int run = 0; run < runs; ++run)
        bar.collectFolderFilePaths(files);
    const double seconds = double(timer.nsecsElapsed()) / 1e9 / runs;
    std::printf("collectFolderFilePaths: %lld files in %.3f s, %.0f files/s (one thread)\n",
                static_cast<long long>(files.size()), seconds, double(files.size()) / seconds);
}

void benchResize(const QString &root)
{
    CommandTable commands;
    SideBar bar(commands);
    bar.setFileExtensions({ csvRow() });
    bar.applyNameFilters();
    const QString group = root + QStringLiteral("/g00");
    bar.openFolder(group);
    const SideBarFolderTree &record = bar.folderTreeRecords().front();
    // The model keeps inserting rows, so the folder row is held as a persistent index.
    const QPersistentModelIndex folderRow
        = record.tree->model()->index(0, 0, record.tree->rootIndex());
    const int expected = 1 + foldersPerGroup * (1 + filesPerFolder);
    const QDeadlineTimer deadline(120000);
    // Expanding a folder makes the model list it; wait until every row has arrived.
    while (SideBar::countVisibleRows(record.tree, record.tree->rootIndex()) < expected
           && !deadline.hasExpired()) {
        const QAbstractItemModel *model = record.tree->model();
        for (int row = 0; row < model->rowCount(folderRow); ++row)
            record.tree->expand(model->index(row, 0, folderRow));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    const int rows = SideBar::countVisibleRows(record.tree, record.tree->rootIndex());
    constexpr int runs = 20;
    QElapsedTimer timer;
    timer.start();
    for (int run = 0; run < runs; ++run)
        bar.resizeTrees();
    const double ms = double(timer.nsecsElapsed()) / 1e6 / runs;
    std::printf("resizeTrees: %d visible rows in %.3f ms (one thread)\n", rows, ms);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir scratch;
    const QString root = scratch.path() + QStringLiteral("/tree");
    QElapsedTimer timer;
    timer.start();
    if (!generateTree(root)) {
        std::printf("could not write the tree under %s\n", qPrintable(root));
        return 1;
    }
    std::printf("generated %d files in %d folders in %.1f s\n",
                groups * foldersPerGroup * filesPerFolder, groups * foldersPerGroup,
                double(timer.elapsed()) / 1000);
    benchCollect(root);
    benchResize(root);
    return 0;
}
